#pragma once

#include "app/koordinatensystem.h"
#include "app/schirmklasse.h"
#include "model/aufgabentypen.h"

#include <QFont>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QRect;

namespace qavo::ui {
class Ansage;
class Bildfeld;
class Label;
class Memo;
class Panel;
class Satzfeld;
class SpinEdit;
class Umgebung;
class Zeitgeber;
class Zeile;
}  // namespace qavo::ui

namespace qavo::aufgaben {
class Aufgabe;
}

namespace qavo {

class Kontrolle;
class Aufgabenansicht;
class Auswertungsansicht;
class Einfuehrungsansicht;
class Hinweisansicht;
class Lernsequenzansicht;
class Neutralansicht;
class Testansicht;
struct Testbuch;
class TForm2;
class TForm3;
class TInfoBox;

// The main window (unit Geraden). Controls are owned by their Qt parents;
// the plot's geometry and line are the window's own, each view's and task's
// state is theirs.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // umgebung must outlive the window.
    explicit TForm1(ui::Umgebung& umgebung, QWidget* eltern = nullptr);
    ~TForm1() override;

    // The window's own controls; the views' are theirs (see stapeln()).
    ui::Ansage* ansage = nullptr;  // verdicts and what opens, for a screen reader
    ui::Panel* zhgr = nullptr;
    ui::Bildfeld* Image1 = nullptr;
    std::unique_ptr<ui::Zeitgeber> Timer1;  // one-shot, 1500 ms: the step between test tasks
    std::unique_ptr<ui::Zeitgeber> Timer2;  // periodic: the test's minute clock
    QFont FontDialog1Font;                  // the font dialog's current choice
    QFont DruckerFont;                      // the printer's font; pixelSize carries its height

    // Menu entries.
    QAction* Lernsequenz1 = nullptr;
    QAction* Lernsequenzbeenden1 = nullptr;
    QMenu* bungsaufgaben1 = nullptr;
    QMenu* atyp21 = nullptr;
    QMenu* mitDarstellungimKoordinatensystem1 = nullptr;
    QMenu* ohneDarstellungimKoordinatensystem1 = nullptr;
    // The task kinds' entries, indexed as the table of kinds, and under
    // their own names.
    std::array<QAction*, aufgabentypen.size()> atyp{};
    QAction*& atyp1 = atyp[0];
    QAction*& atyp2 = atyp[1];
    QAction*& atyp3 = atyp[2];
    QAction*& atyp4 = atyp[3];
    QAction*& atyp5 = atyp[4];
    QAction*& atyp6 = atyp[5];
    QAction*& atyp7 = atyp[6];
    QAction*& atyp8 = atyp[7];
    QAction* Lernerfolgskontrolle1 = nullptr;
    QMenu* Einstellungen1 = nullptr;
    QAction* Einheiten = nullptr;
    QAction* Beschriftung = nullptr;
    QAction* Steigungsdreieck = nullptr;
    QAction* Drucker1 = nullptr;
    QMenu* Hilfe1 = nullptr;
    QAction* sieheAnleitungstext1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Info1 = nullptr;
    QAction* Programmende1 = nullptr;

    // The test's dialogs, made and wired when first shown, by these; once.
    TForm2* Form2 = nullptr;  // between the test's tasks
    TForm3* Form3 = nullptr;  // the test's result
    void zwischendialogMachen();
    void ergebnisdialogMachen();

    // Start-up and end.
    void FormCreate();
    void FormActivate();
    void Programmende1Click();
    void Info1Click();
    bool aktiviert() const { return aktiviert_; }

    // View and layout helpers.
    void AnsichtZuruecksetzen();
    void MenueFreigeben(bool frei);
    void PanelUnterText();

    // The plot: its geometry and the line it draws, as set by the start-up,
    // the unit sizes, the equation and a drawn line; clear, axes, full
    // redraw, markers.
    const Koordinatensystem& koordinatensystem() const { return koordinaten_; }
    plot::Geometrie geometrie() const { return koordinaten_.geometrie(); }
    void BildLoeschen();
    void AchsenZeichnen();
    void GeradeZeichnen();
    void PunktMarkieren(char buchstabe, double x, double y);

    // Equation entry and the learning sequence.
    void ZaehlerChange();
    void NennerChange();
    void b_wert_zaehlerChange();
    void b_wert_nennerChange();
    void Lernsequenz1Click();
    void Lernsequenzbeenden1Click();

    // Plot settings.
    void exgrChange();
    void eygrChange();
    void EinheitenClick();
    void BeschriftungClick();
    void SteigungsdreieckClick();
    // A plot setting changed: the plot drawn anew through the open task.
    void plotNeuZeichnen();

    // Usage notes.
    void sieheAnleitungstext1Click();
    void hilfeClick();

    // Practice tasks: set-ups, drawing a line with the mouse, checking and
    // navigation. Each forwards to the open task.
    void bungsaufgaben1Click();
    void atyp1Click();
    void atyp2Click();
    void atyp3Click();
    void atyp4Click();
    void atyp5Click();
    void atyp6Click();
    void atyp7Click();
    void atyp8Click();
    // Poses a task of the kind; buch: the test's, or nullptr for practice.
    void AufgabeStellen(char typ, Testbuch* buch);
    void Image1MouseDown(int x, int y);
    void Image1MouseMove(int x, int y);
    void Image1MouseUp();
    // The keyboard on the plot: its keys, and its focus coming and going.
    void Image1KeyDown(QKeyEvent* e);
    void Image1Fokus(bool hat);
    void PruefTasteClick();
    void n_versuchClick();
    void loesungClick();
    void weiterClick();
    void endeClick();
    void loesungswegClick();
    void jaClick();
    void neinClick();

    // Back where the menu leads on: the keyboard on the client area, and wo
    // (where the learner now is) told with the way to the menu.
    void ruhestellung(const QString& wo);
    // F10: the menu bar takes the keyboard as with Alt; while it is
    // disabled the learner is told why and how back.
    void menueOeffnen();
    // The keyboard back from the menu bar to where F10 found it.
    void menueVerlassen();

    // The test protocol memo: appends the current task's block.
    void ProtokollSchreiben(const Testbuch& buch);

    // The learning-success test: offer, start, scoring, the two timers, the
    // evaluation and its printout. The flow itself is `kontrolle()`.
    void Lernerfolgskontrolle1Click();
    void lerfk_spaeterClick();
    void lernerf_kontrolleClick();
    void bewertenClick();
    void Timer1Timer();
    void Timer2Timer();
    void AWschliessenClick();
    void Drucker1Click();
    // Prints the evaluation; where no printer takes it, offers a PDF file.
    // danach runs once when the learner is through with it.
    void AuswertungDrucken(std::function<void()> danach);
    Kontrolle& kontrolle() { return *kontrolle_; }
    // The open task, if any: what it holds is read through its interface.
    const aufgaben::Aufgabe* offeneAufgabe() const { return aufgabe_.get(); }
    // The window as the test's driver sees it: what poses a test task.
    Testansicht& testansicht();

    ui::Umgebung& umgebung() { return umgebung_; }

    // The views, each with its controls.
    Neutralansicht& neutral() const { return *neutral_; }
    Hinweisansicht& hinweise() const { return *hinweise_; }
    Einfuehrungsansicht& einfuehrung() const { return *einfuehrung_; }
    Auswertungsansicht& auswertung() const { return *auswertung_; }
    Lernsequenzansicht& lernsequenz() const { return *lernsequenz_; }
    Aufgabenansicht& aufgabenpanel() const { return *aufgabenpanel_; }
    // The menu entry of a task kind; nullptr for a code without a kind.
    QAction* aufgabeAction(char typ) const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The equation panel under the plot.
    void PanelUnterBild();
    // After every step of a task: the task text line as high as its sentence
    // needs, the panels under it, and the task panel's lines where each can
    // be read whole. Lines stand where the task put them while they fit;
    // otherwise they are broken into lines that flow from the panel's top,
    // beside the buttons where they reach down to them.
    void aufgabeAnordnen();
    // The drawn line's equation in words, for the plot's description.
    QString geradenText() const;
    // A task just posed: the keyboard where its answer begins, and what a
    // sighted learner sees of it told to a screen reader.
    void aufgabeVorstellen();
    // The equation panel's four values as an equation, "y = 3/4·x - 1/2".
    QString gleichungText() const;
    // Outer size and place of the window, frame included, now and once the
    // window manager has framed it.
    void fensterPlatzieren();
    void komponentenErzeugen();
    // The views' controls made when first needed, wired and stacked; once:
    // the equation's spin edits, the unit sizes, a task's sentence.
    void gleichungsfelderMachen();
    void einheitenfelderMachen();
    void aufgabenfelderMachen();
    // A view's controls made when it first opens, stacked in their place.
    template <class Ansicht>
    void machen(Ansicht& ansicht);
    // The client area's controls stacked in their order of creation, the
    // ones made so far: the same whatever view was opened first.
    void stapeln();
    // The keyboard's way through the equation, the plot and the task's
    // buttons, with the equation's fields once they are made.
    void tabFolgeSetzen();
    void menueErzeugen();
    // Hides what the neutral view does not show.
    void neutralVerbergen();
    void verbinden();
    // A denominator's change: step over 0, its quotient into m_wert (or with
    // bWert, b_wert), redraw.
    void nennerChange(const ui::SpinEdit* zaehler, ui::SpinEdit* nenner, std::int32_t& alt, bool bWert);
    // Spreads two buttons over uebPanel with equal gaps (rounding down).
    void paarVerteilen(QPushButton* a, QPushButton* b);
    // "Lösungsweg" beside the right one of the follow-up buttons where the
    // task panel has room, else above it.
    void wegKnopfSetzen(const QPushButton* rechts);
    // The steps' place: under the panels, or over the plot clear of the
    // rectangles (in plot pixels) that the way drew, its first `punkte`
    // the marked points.
    void wegtextSetzen(const std::vector<QRect>& freihalten, std::size_t punkte);
    void aufgabeWaehlen(char typ);
    // "Ja" or "Nein": the open task answered, and the test told of it.
    void antworten(bool jaGesagt);
    // The set-up handler of each kind, indexed as the table of kinds.
    static constexpr std::array<void (TForm1::*)(), aufgabentypen.size()> aufgabeHandler{
        &TForm1::atyp1Click, &TForm1::atyp2Click, &TForm1::atyp3Click, &TForm1::atyp4Click,
        &TForm1::atyp5Click, &TForm1::atyp6Click, &TForm1::atyp7Click, &TForm1::atyp8Click};
    // Ends the open task, if any: what it holds (a stroke) ends with it.
    void aufgabeVerlassen();
    // The window as the task objects and the test's driver see it.
    class Aufgabenseite;
    class Testseite;

    // Where the task put each of aufgabe, aufgabe_z2, aufgabe_z3, and the
    // top at which aufgabeAnordnen last let it flow (-1: not flowed).
    struct Zeilenplatz {
        int teilY = 0;
        int flussY = -1;
    };
    std::array<Zeilenplatz, 3> zeilenplaetze_{};

    // The window's outer size, frame included, how far above the screen's
    // centre it stands, and the plot's unit size at start, per screen class.
    struct Fenstermasse {
        int fenster_breite = 0;
        int fenster_hoehe = 0;
        int fenster_anhebung = 0;
        std::int32_t einheit = 0;
    };
    static constexpr JeKlasse<Fenstermasse> fenstermasse{{{
        {621, 410, 10, 24},
        {789, 530, 10, 30},
        {951, 690, 20, 40},
    }}};

    ui::Umgebung& umgebung_;
    Schirmklasse klasse_;
    Koordinatensystem koordinaten_;
    // Made with the client area, in the order of their controls.
    std::unique_ptr<Neutralansicht> neutral_;
    std::unique_ptr<Lernsequenzansicht> lernsequenz_;
    std::unique_ptr<Aufgabenansicht> aufgabenpanel_;
    std::unique_ptr<Einfuehrungsansicht> einfuehrung_;
    std::unique_ptr<Auswertungsansicht> auswertung_;
    std::unique_ptr<Hinweisansicht> hinweise_;
    std::unique_ptr<Aufgabenseite> aufgabenseite_;
    // The open task; made by its set-up, gone with the view it lives in.
    std::unique_ptr<aufgaben::Aufgabe> aufgabe_;
    std::unique_ptr<Testseite> testseite_;
    std::unique_ptr<Kontrolle> kontrolle_;
    QWidget* client_ = nullptr;
    QPointer<QWidget> vorDemMenue_;  // where the keyboard was when F10 opened the menu
    bool aktiviert_ = false;
    // The learning sequence's equation: the denominators last handled, which
    // decide the step over 0.
    std::int32_t alt_nenner = 0;
    std::int32_t alt_b_nenner = 0;
};

}  // namespace qavo
