#pragma once

#include "assessment/ablauf.h"

#include <QLineF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

class QObject;
class QWidget;

namespace qavo {
class TForm1;
namespace ui {
class Leinwand;
}
namespace ablauf {
enum class Phase;
}
}  // namespace qavo

namespace qavo::test {

class TestUmgebung;
struct Fenster;

// One learner action, drawn once and replayable: the row of the action table,
// a target by its index in the row's list (menu entries, buttons, spin edits
// of the live window, in creation order), a point and a text.
struct Aktion {
    int art = 0;
    int ziel = 0;
    int x = 0;
    int y = 0;
    QString text;
};

// A row of the action table. wuerfeln draws the parameters; ausfuehren does
// it to the window and returns false where a learner could not do it now (a
// hidden button, a disabled menu, a window behind a modal dialog).
class Lauf;
struct Aktionsart {
    const char* name;
    int gewicht;
    void (*wuerfeln)(std::mt19937_64& g, Aktion& a);
    bool (*ausfuehren)(Lauf& l, const Aktion& a);
};

// The table; new rows go at the end, so that a recorded list keeps its meaning.
const std::vector<Aktionsart>& aktionstabelle();

// The ziel of a "Menüeintrag" action that chooses the entry now; -1 if it
// is out of reach.
int menueZiel(Lauf& l, const QObject* eintrag);

// Readable form of an action, as printed with a failing list.
QString beschreibung(const Aktion& a);

// The three screen classes: large, medium, small.
std::vector<QSize> alleSchirme();

// What a run remembers of the plot beyond the program state, as the program
// leaves it by its rules until its next redraw.
struct Bildgedaechtnis {
    // Strokes without horizontal extent that a release left in the picture,
    // their ends as the plot took them (fine positions, see Bildfeld::strich).
    std::vector<QLineF> striche;
    // A unit size was changed: that redraws the line of m_wert and b_wert
    // over whatever the view showed, a task's own picture too.
    bool einheitGeaendert = false;
};

// A fresh program with the learner's view of it: the main window shown and
// the information box closed; its dialogs answer later, as real ones do.
// Runs actions and checks the invariants after each. Each program the run
// starts takes the next screen of the list, round and round.
class Lauf {
public:
    explicit Lauf(std::vector<QSize> schirme = alleSchirme());
    ~Lauf();
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    TForm1& form();
    TestUmgebung& env();

    // Runs one action (a no-op where it is impossible now) and checks. Returns
    // the broken invariants, empty if all hold.
    QStringList schritt(const Aktion& a);
    bool ausgefuehrt() const { return ausgefuehrt_; }

    // The menu entries a learner can choose (no sub-menus, no separators),
    // the push buttons and the spin edits of the main window made so far, in
    // creation order.
    std::vector<QWidget*> knoepfe;
    std::vector<QWidget*> spinEdits;
    std::vector<QObject*> menueEintraege;

    bool mausUnten = false;  // the harness holds a mouse button, pressed over the plot
    bool tastenZug = false;  // a stroke the keyboard began on the plot is open
    Qt::MouseButton gehalten = Qt::LeftButton;
    // "Programmende" or the window's close command: the program is over and
    // a new one starts with the next action.
    bool beendet = false;
    void neuStarten();

    // The dialog a learner must answer first, or nullptr.
    QWidget* offenerDialog() const;
    // A message box, question, font or save dialog of the environment waits
    // for its answer; it is modal like the others.
    bool antwortOffen() const;

    // The screen of the program now running, as its index in the list; the
    // programs started so far.
    std::size_t schirmNr() const { return schirmNr_; }
    std::size_t starts() const { return starts_; }
    const std::vector<QSize>& schirme() const { return schirme_; }

    Bildgedaechtnis bild;

private:
    void verzeichnen();
    void spinEditsVerzeichnen();
    QStringList schrittImLauf(const Aktion& a);
    std::vector<QSize> schirme_;
    std::size_t starts_ = 0;
    std::size_t schirmNr_ = 0;
    std::unique_ptr<Fenster> f_;
    std::unique_ptr<ui::Leinwand> soll_;  // the clean redraw, reused for its rendered glyphs
    int basisEbene_ = 0;
    bool ausgefuehrt_ = false;
};

// The invariants of the program state that hold after every action, as
// messages for the broken ones.
QStringList invariantenPruefen(TForm1& form);
// The part of them on the test's counters, which the phase machine holds.
QStringList testzaehlerPruefen(const ablauf::Testablauf& t);

// The plot equals a clean redraw of the state: the state's scene drawn by the
// plot's own routines into a canvas in its start-up pen, font and brush, then
// the dragged segment and the left strokes inverted over it as the program
// draws them. No other red pixel. soll is the canvas to draw into; what the
// memory holds is forgotten once the program has redrawn the state's scene.
QStringList bildPruefen(TForm1& form, ui::Leinwand& soll, Bildgedaechtnis& gedaechtnis);

// The driver and the phase machine agree: Timer1 runs exactly in the
// feedback phase, Timer2 exactly while minutes are left, Form2 shows exactly
// between tasks, Form3 exactly in the result phase outside a printout, the
// evaluation exactly in its phase.
QStringList ablaufPruefen(TForm1& form, bool druckLaeuft);

// The phase's name as the program's source spells it.
QString phasenName(ablauf::Phase p);

// Protocol memo lines: a leading " ", then blocks of three lines and two " "
// whose points stand at column 105, then at most the three footer lines.
// Returns what is wrong, empty if nothing.
QString protokollPruefen(const QStringList& zeilen);

// Draws actions from the seed one at a time: the first n are those of
// folgeWuerfeln(saat, n), so a run needs not hold its list to shrink a failure.
class Wuerfel {
public:
    explicit Wuerfel(std::uint64_t saat);
    Aktion naechste();

private:
    std::mt19937_64 g_;
    int summe_ = 0;  // of the table's weights
};

// Draws n actions from the seed.
std::vector<Aktion> folgeWuerfeln(std::uint64_t saat, std::size_t n);

struct Ergebnis {
    std::size_t ausgefuehrt = 0;       // actions run
    std::size_t wirksam = 0;           // of which a learner could do
    std::size_t fehlerBei = SIZE_MAX;  // index of the first failing action
    // The action that started the program it failed in, and its screen:
    // nothing before it reaches the failure.
    std::size_t programmBei = 0;
    QSize schirm;
    QStringList fehler;
    // Where the run went: actions after which the test stood in each phase,
    // by the phase's number; rows of the table run; printouts made.
    std::vector<std::size_t> phasen;
    std::vector<std::size_t> zeilen;
    std::size_t drucke = 0;
    // Actions after which a dialog of the environment stood open: the
    // printout's question (no printer, or the file could not be written),
    // the save dialog, the font dialog, a message box.
    std::size_t frageOffen = 0;
    std::size_t speicherOffen = 0;
    std::size_t schriftOffen = 0;
    std::size_t meldungOffen = 0;
    // Actions per screen, by its index in the list.
    std::vector<std::size_t> schirme;
};

// Runs the actions in one fresh program; stops at the first broken invariant
// or thrown exception. fortschritt, if set, is called after each action.
Ergebnis ausfuehren(const std::vector<Aktion>& folge,
                    const std::function<void(std::size_t)>& fortschritt = {},
                    const std::vector<QSize>& schirme = alleSchirme());
// The same for n actions taken one by one from the source, as they are run.
Ergebnis ausfuehren(std::size_t n, const std::function<Aktion()>& quelle,
                    const std::function<void(std::size_t)>& fortschritt = {},
                    const std::vector<QSize>& schirme = alleSchirme());

// The shortest list found that still fails, and the one screen it fails on:
// the actions of the failing program up to the failure, then delta debugging
// over them down to single actions.
struct Gekuerzt {
    std::vector<Aktion> folge;
    QSize schirm;
};
Gekuerzt schrumpfen(std::vector<Aktion> folge, const std::vector<QSize>& schirme = alleSchirme());

}  // namespace qavo::test
