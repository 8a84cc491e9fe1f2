#include "app/geraden.h"

#include "app/aufgabenansicht.h"
#include "app/aufgabenseite.h"
#include "app/auswertungsansicht.h"
#include "app/einfuehrungsansicht.h"
#include "app/hinweisansicht.h"
#include "app/lernsequenzansicht.h"
#include "app/neutralansicht.h"
#include "app/testseite.h"

#include "assessment/kontrolle.h"
#include "assessment/unit2.h"
#include "assessment/unit3.h"
#include "help/info.h"
#include "plot/plot.h"
#include "tasks/aufgabe.h"
#include "ui/bildfeld.h"
#include "ui/rahmen.h"
#include "ui/schriften.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace qavo {

namespace {

// The test's dialogs answer the test: every button goes through its flow.
auto testEreignis(Kontrolle& kontrolle, ablauf::Ereignis e)
{
    return [&kontrolle, e] { kontrolle.ereignis(e); };
}

}  // namespace

TForm1::TForm1(ui::Umgebung& umgebung, QWidget* eltern)
    : QMainWindow(eltern),
      umgebung_(umgebung),
      klasse_(schirmklasseFuer(umgebung.bildschirm().width())),
      aufgabenseite_(std::make_unique<Aufgabenseite>(*this))
{
    ui::stilbilderNichtBehalten();
    setWindowTitle(QStringLiteral("Qavo - lineare Funktionen"));
    setFont(ui::schriftPixel(QStringLiteral("System"), 13));
    komponentenErzeugen();
    menueErzeugen();
    FormCreate();
    neutral_->infoMachen(umgebung_.bildschirm(), this);
    testseite_ = std::make_unique<Testseite>(*this);
    kontrolle_ = std::make_unique<Kontrolle>(*testseite_, umgebung_.zufall());
    // Wired after the start-up values are written: a plot drawn before the
    // origin is known would never be shown.
    verbinden();
}

// The plot loses the focus when the closing window goes, after the task
// objects it reports to: it reports no more.
TForm1::~TForm1() { koordinaten_.Image1->disconnect(this); }

void TForm1::komponentenErzeugen()
{
    client_ = new QWidget(this);
    ui::setzeHintergrund(client_, ui::buttonFarbe());
    setCentralWidget(client_);

    neutral_ = std::make_unique<Neutralansicht>(client_);

    lernsequenz_ = std::make_unique<Lernsequenzansicht>(client_, klasse_);

    aufgabenpanel_ = std::make_unique<Aufgabenansicht>(client_, klasse_);
    // In the client area, which is always shown: a message also comes when
    // no task panel is.
    ansage = new ui::Ansage(client_);
    einfuehrung_ = std::make_unique<Einfuehrungsansicht>(client_, klasse_);
    auswertung_ = std::make_unique<Auswertungsansicht>(client_, klasse_);

    koordinaten_.machen(client_);

    hinweise_ = std::make_unique<Hinweisansicht>(client_, klasse_);

    // What a screen reader says for a control without a text of its own.
    client_->setAccessibleName(QStringLiteral("Hauptfenster"));

    tabFolgeSetzen();

    Timer1 = umgebung_.zeitgeber(true);
    Timer1->setzeIntervall(1500);
    Timer2 = umgebung_.zeitgeber(false);
}

void TForm1::tabFolgeSetzen()
{
    // Through the equation from left to right, the plot where a line is to
    // be drawn, then the task's buttons.
    std::vector<QWidget*> folge;
    if (lernsequenz_->gleichungGemacht()) {
        const auto felder = lernsequenz_->gleichungsfelder();
        folge.assign(felder.begin(), felder.end());
    }
    folge.insert(folge.end(), {koordinaten_.Image1, aufgabenpanel_->PruefTaste, aufgabenpanel_->bewerten,
                               aufgabenpanel_->ja, aufgabenpanel_->nein, aufgabenpanel_->n_versuch,
                               aufgabenpanel_->loesung, aufgabenpanel_->weiter, aufgabenpanel_->ende,
                               aufgabenpanel_->loesungsweg});
    // setTabOrder passes over a widget that takes no focus; the plot takes
    // it only while a line is to be drawn.
    koordinaten_.Image1->setFocusPolicy(Qt::TabFocus);
    for (std::size_t i = 1; i < folge.size(); ++i) setTabOrder(folge[i - 1], folge[i]);
    koordinaten_.Image1->setFocusPolicy(Qt::NoFocus);
}

void TForm1::stapeln()
{
    // Later ones lie on top, as they would had all been made at start.
    for (QWidget* w : std::initializer_list<QWidget*>{
             neutral_->hintergrund, lernsequenz_->Panel1, aufgabenpanel_->uebPanel, ansage,
             aufgabenpanel_->Edit1, einfuehrung_->Memo1, einfuehrung_->lernerf_kontrolle,
             auswertung_->protokoll, auswertung_->ueberschrift, auswertung_->AWschliessen,
             einfuehrung_->lerfk_spaeter, koordinaten_.zhgr, lernsequenz_->exgr, lernsequenz_->eygr,
             aufgabenpanel_->aftext, hinweise_->hilfe, hinweise_->Memo2})
        if (w) w->raise();
}

void TForm1::gleichungsfelderMachen()
{
    Lernsequenzansicht& l = *lernsequenz_;
    if (l.gleichungGemacht()) return;
    l.gleichungMachen();
    tabFolgeSetzen();
    connect(l.Zaehler, &ui::SpinEdit::geaendert, this, &TForm1::ZaehlerChange);
    connect(l.Nenner, &ui::SpinEdit::geaendert, this, &TForm1::NennerChange);
    connect(l.b_wert_zaehler, &ui::SpinEdit::geaendert, this, &TForm1::b_wert_zaehlerChange);
    connect(l.b_wert_nenner, &ui::SpinEdit::geaendert, this, &TForm1::b_wert_nennerChange);
}

void TForm1::einheitenfelderMachen()
{
    Lernsequenzansicht& l = *lernsequenz_;
    if (l.einheitenGemacht()) return;
    l.einheitenMachen(geometrie().einheit_x, geometrie().einheit_y);
    connect(l.exgr, &ui::SpinEdit::geaendert, this, &TForm1::exgrChange);
    connect(l.eygr, &ui::SpinEdit::geaendert, this, &TForm1::eygrChange);
    stapeln();
}

template <class Ansicht>
void TForm1::machen(Ansicht& ansicht)
{
    ansicht.machen();
    stapeln();
}

template void TForm1::machen(Einfuehrungsansicht&);
template void TForm1::machen(Auswertungsansicht&);
template void TForm1::machen(Hinweisansicht&);

void TForm1::aufgabenfelderMachen()
{
    aufgabenpanel_->satzMachen();
    stapeln();
}

void TForm1::zwischendialogMachen()
{
    if (Form2) return;
    Form2 = new TForm2(umgebung_, this);
    connect(Form2, &TForm2::naechsteAufgabe, this,
            testEreignis(*kontrolle_, ablauf::Ereignis::NaechsteAufgabe));
    connect(Form2, &TForm2::abbrechen, this, [this] {
        kontrolle_->ereignis(ablauf::Ereignis::Abbrechen);
        ruhestellung(QStringLiteral("Die Lernerfolgskontrolle ist abgebrochen."));
    });
}

void TForm1::ergebnisdialogMachen()
{
    if (Form3) return;
    Form3 = new TForm3(umgebung_, this);
    connect(Form3, &TForm3::auswertungZeigen, this,
            testEreignis(*kontrolle_, ablauf::Ereignis::AuswertungZeigen));
    connect(Form3, &TForm3::auswertungDrucken, this,
            testEreignis(*kontrolle_, ablauf::Ereignis::AuswertungDrucken));
    connect(Form3, &TForm3::beenden, this, [this] {
        kontrolle_->ereignis(ablauf::Ereignis::Beenden);
        ruhestellung(QStringLiteral("Die Lernerfolgskontrolle ist beendet."));
    });
    connect(Form3, &TForm3::geschlossen, this, testEreignis(*kontrolle_, ablauf::Ereignis::ErgebnisdialogZu));
    connect(Form3, &TForm3::DrFGClick, this, testEreignis(*kontrolle_, ablauf::Ereignis::DruckerFontGroesse));
}

void TForm1::menueErzeugen()
{
    QMenuBar* leiste = menuBar();
    // The menu bar speaks in a plain menu font, not the window's bold
    // "System", and pads its entries narrowly: all seven entries must fit the
    // smallest window's 621 pixels.
    leiste->setFont(ui::schriftPixel(QStringLiteral("Arial"), 11));
    leiste->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 3px 4px; }"));
    auto eintrag = [](QWidget* in, const QString& text) {
        auto* a = new QAction(text, in);
        in->addAction(a);
        return a;
    };

    Lernsequenz1 = eintrag(leiste, QStringLiteral("Lernsequenz starten"));
    Lernsequenzbeenden1 = eintrag(leiste, QStringLiteral("Lernsequenz beenden"));

    // The task entries come from the table of task types, in its order, each
    // under the menu its place names; a submenu is made with its first entry.
    bungsaufgaben1 = leiste->addMenu(QStringLiteral("Übungsaufgaben"));
    auto untermenue = [](QMenu*& menue, QMenu* in, std::string_view name, std::string_view text) {
        if (!menue) {
            menue = in->addMenu(ui::text(text));
            menue->setObjectName(ui::text(name));
        }
        return menue;
    };
    for (std::size_t i = 0; i < aufgabentypen.size(); ++i) {
        const Aufgabentyp& t = aufgabentypen[i];
        QMenu* in = bungsaufgaben1;
        if (t.platz != MenuePlatz::Uebungsaufgaben) {
            untermenue(atyp21, bungsaufgaben1, zweiPunkteEintrag, zweiPunkteBeschriftung);
            in = t.platz == MenuePlatz::MitKoordinatensystem
                     ? untermenue(mitDarstellungimKoordinatensystem1, atyp21, mitKoordinatensystemEintrag,
                                  mitKoordinatensystemBeschriftung)
                     : untermenue(ohneDarstellungimKoordinatensystem1, atyp21, ohneKoordinatensystemEintrag,
                                  ohneKoordinatensystemBeschriftung);
        }
        QAction* a = eintrag(in, ui::text(t.beschriftung));
        a->setObjectName(ui::text(t.eintrag));
        atyp[i] = a;
    }

    Lernerfolgskontrolle1 = eintrag(leiste, QStringLiteral("Lernerfolgskontrolle"));

    Einstellungen1 = leiste->addMenu(QStringLiteral("Einstellungen"));
    Einheiten = eintrag(Einstellungen1, QStringLiteral("Einheitengröße "));
    Beschriftung = eintrag(Einstellungen1, QStringLiteral("Achsenbeschriftung"));
    Steigungsdreieck = eintrag(Einstellungen1, QStringLiteral("Steigungsdreieck"));
    Drucker1 = eintrag(Einstellungen1, QStringLiteral("Drucker ( Font und Größe )"));
    for (QAction* a : {Einheiten, Beschriftung, Steigungsdreieck}) a->setCheckable(true);
    Beschriftung->setChecked(true);

    Hilfe1 = leiste->addMenu(QStringLiteral("Hilfe"));
    sieheAnleitungstext1 = eintrag(Hilfe1, QStringLiteral("Nutzungshinweise"));
    N1 = Hilfe1->addSeparator();
    Info1 = eintrag(Hilfe1, QStringLiteral("Inf&o..."));

    Programmende1 = eintrag(leiste, QStringLiteral("Programmende"));

    // F10 as on every desktop, wherever the keyboard is in the window.
    auto* f10 = new QAction(this);
    f10->setShortcut(Qt::Key_F10);
    f10->setShortcutContext(Qt::WindowShortcut);
    addAction(f10);
    connect(f10, &QAction::triggered, this, &TForm1::menueOeffnen);
    leiste->installEventFilter(this);
    // An entry that opens nothing new leaves the keyboard where it was.
    connect(leiste, &QMenuBar::triggered, this, [this] { menueVerlassen(); });
}

void TForm1::menueVerlassen()
{
    if (!menuBar()->hasFocus()) return;
    QWidget* zurueck = vorDemMenue_ && vorDemMenue_->isVisible() ? vorDemMenue_.data() : client_;
    zurueck->setFocus(Qt::MenuBarFocusReason);
}

bool TForm1::eventFilter(QObject* o, QEvent* e)
{
    if (o == menuBar() && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && menuBar()->activeAction()) {
        menuBar()->setActiveAction(nullptr);
        menueVerlassen();
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

void TForm1::verbinden()
{
    connect(Programmende1, &QAction::triggered, this, &TForm1::Programmende1Click);
    connect(Info1, &QAction::triggered, this, &TForm1::Info1Click);

    connect(Lernerfolgskontrolle1, &QAction::triggered, this, &TForm1::Lernerfolgskontrolle1Click);
    connect(einfuehrung_->lerfk_spaeter, &QPushButton::clicked, this, &TForm1::lerfk_spaeterClick);
    connect(einfuehrung_->lernerf_kontrolle, &QPushButton::clicked, this, &TForm1::lernerf_kontrolleClick);
    connect(aufgabenpanel_->bewerten, &QPushButton::clicked, this, &TForm1::bewertenClick);
    connect(auswertung_->AWschliessen, &QPushButton::clicked, this, &TForm1::AWschliessenClick);
    connect(Drucker1, &QAction::triggered, this, &TForm1::Drucker1Click);
    Timer1->beimTick = [this] { Timer1Timer(); };
    Timer2->beimTick = [this] { Timer2Timer(); };

    connect(Lernsequenz1, &QAction::triggered, this, &TForm1::Lernsequenz1Click);
    connect(Lernsequenzbeenden1, &QAction::triggered, this, &TForm1::Lernsequenzbeenden1Click);

    connect(Einheiten, &QAction::triggered, this, &TForm1::EinheitenClick);
    connect(Beschriftung, &QAction::triggered, this, &TForm1::BeschriftungClick);
    connect(Steigungsdreieck, &QAction::triggered, this, &TForm1::SteigungsdreieckClick);

    connect(sieheAnleitungstext1, &QAction::triggered, this, &TForm1::sieheAnleitungstext1Click);
    connect(hinweise_->hilfe, &QPushButton::clicked, this, &TForm1::hilfeClick);

    connect(bungsaufgaben1, &QMenu::aboutToShow, this, &TForm1::bungsaufgaben1Click);
    for (std::size_t i = 0; i < atyp.size(); ++i)
        connect(atyp[i], &QAction::triggered, this, aufgabeHandler[i]);
    connect(koordinaten_.Image1, &ui::Bildfeld::mausRunter, this,
            [this](Qt::MouseButton, int x, int y) { Image1MouseDown(x, y); });
    connect(koordinaten_.Image1, &ui::Bildfeld::mausBewegt, this, &TForm1::Image1MouseMove);
    connect(koordinaten_.Image1, &ui::Bildfeld::mausHoch, this, [this] { Image1MouseUp(); });
    connect(koordinaten_.Image1, &ui::Bildfeld::taste, this, &TForm1::Image1KeyDown);
    connect(koordinaten_.Image1, &ui::Bildfeld::fokus, this, &TForm1::Image1Fokus);
    connect(aufgabenpanel_->PruefTaste, &QPushButton::clicked, this, &TForm1::PruefTasteClick);
    connect(aufgabenpanel_->n_versuch, &QPushButton::clicked, this, &TForm1::n_versuchClick);
    connect(aufgabenpanel_->loesung, &QPushButton::clicked, this, &TForm1::loesungClick);
    connect(aufgabenpanel_->weiter, &QPushButton::clicked, this, &TForm1::weiterClick);
    connect(aufgabenpanel_->ende, &QPushButton::clicked, this, &TForm1::endeClick);
    connect(aufgabenpanel_->loesungsweg, &QPushButton::clicked, this, &TForm1::loesungswegClick);
    connect(aufgabenpanel_->ja, &QPushButton::clicked, this, &TForm1::jaClick);
    connect(aufgabenpanel_->nein, &QPushButton::clicked, this, &TForm1::neinClick);

    // After each of these has done its step, the task's lines are laid out.
    for (QAction* a : atyp) connect(a, &QAction::triggered, this, &TForm1::aufgabeAnordnen);
    for (QPushButton* k : {aufgabenpanel_->PruefTaste, aufgabenpanel_->n_versuch, aufgabenpanel_->loesung,
                           aufgabenpanel_->weiter, aufgabenpanel_->ja, aufgabenpanel_->nein,
                           aufgabenpanel_->bewerten, aufgabenpanel_->loesungsweg})
        connect(k, &QPushButton::clicked, this, &TForm1::aufgabeAnordnen);
}

void TForm1::FormCreate()
{
    const Fenstermasse& masse = fenstermasse[klasse_];
    const int W = masse.fenster_breite;
    const int H = masse.fenster_hoehe;

    koordinaten_.anordnen(klasse_);
    PanelUnterBild();

    aufgabenpanel_->knoepfeVerteilen();

    lernsequenz_->anordnen();
    Einheiten->setChecked(false);

    koordinaten_.einrichten(masse.einheit);

    Timer1->stoppen();
    Timer2->stoppen();

    // The printer takes the dialog font's name, and its size number as the
    // character-cell height.
    FontDialog1Font = QFont(QStringLiteral("Courier"), 10);
    DruckerFont = QFont(FontDialog1Font.family());
    DruckerFont.setPixelSize(FontDialog1Font.pointSize());
    // The random source was seeded by the environment when it was made.

    // Until the first activation sizes it exactly, open at about the right size.
    resize(W, H);
    // Hidden before the window first shows: a control shown then would lay
    // out its text, in fonts of its own, for a view the start never paints.
    neutralVerbergen();
}

void TForm1::FormActivate()
{
    fensterPlatzieren();

    AnsichtZuruecksetzen();
    umgebung_.modalZeigen(*neutral_->InfoBox, nullptr);
}

void TForm1::fensterPlatzieren()
{
    const QSize schirm = umgebung_.bildschirm();
    const Fenstermasse& m = fenstermasse[klasse_];
    const QRect aussen((schirm.width() - m.fenster_breite) / 2,
                       (schirm.height() - m.fenster_hoehe) / 2 - m.fenster_anhebung, m.fenster_breite,
                       m.fenster_hoehe);
    ui::aussenPlatzieren(this, [aussen](QMargins) { return aussen; });
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
}

void TForm1::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // The window manager frames the window, or the learner resizes it, while
    // the notes are open (shown, the menu closed off): "Fenster schließen"
    // stays reachable. At start-up the notes are not open yet.
    if (hinweise_->offen() && !Hilfe1->menuAction()->isEnabled()) hinweise_->anordnen(client_->height());
}

void TForm1::keyPressEvent(QKeyEvent* e)
{
    // Enter in the equation panel checks the answer with whichever check
    // button the task shows, where the open task takes it as its answer.
    // Elsewhere it is no answer: in a unit-size field it only confirms the
    // size, which holds as typed.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && aufgabe_ && aufgabe_->enterPrueft()) {
        const QWidget* fokus = QApplication::focusWidget();
        const auto felder = lernsequenz_->gleichungsfelder();
        const bool imGleichungsfeld =
            fokus && std::any_of(felder.begin(), felder.end(), [fokus](const ui::SpinEdit* s) {
                return s && (s == fokus || s->isAncestorOf(fokus));
            });
        if (imGleichungsfeld)
            for (QPushButton* k : {aufgabenpanel_->PruefTaste, aufgabenpanel_->bewerten})
                if (k->isVisible() && k->isEnabled()) {
                    k->click();
                    return;
                }
    }
    QMainWindow::keyPressEvent(e);
}

void TForm1::menueOeffnen()
{
    QMenuBar* leiste = menuBar();
    const QList<QAction*> eintraege = leiste->actions();
    const bool frei =
        std::any_of(eintraege.begin(), eintraege.end(), [](QAction* a) { return a->isEnabled(); });
    if (frei) {
        // The first entry highlighted and the bar holding the keyboard: the
        // arrows walk the bar and open its menus, Enter chooses, Escape goes
        // back to where the keyboard was.
        vorDemMenue_ = QApplication::focusWidget();
        leiste->setFocus(Qt::MenuBarFocusReason);
        leiste->setActiveAction(
            *std::find_if(eintraege.begin(), eintraege.end(), [](QAction* a) { return a->isEnabled(); }));
        return;
    }
    QString zurueck;
    for (QPushButton* k :
         {aufgabenpanel_->ende, einfuehrung_->lerfk_spaeter, hinweise_->hilfe, auswertung_->AWschliessen})
        if (k->isVisible()) {
            zurueck = QStringLiteral(" Zurück geht es mit „%1“.").arg(k->text());
            break;
        }
    const ablauf::Phase phase = kontrolle_->ablauf().phase;
    if (phase != ablauf::Phase::KeinTest && phase != ablauf::Phase::Angeboten)
        ansage->sagen(QStringLiteral("Das Menü ist gesperrt, solange die Lernerfolgskontrolle läuft.") +
                      zurueck);
    else if (aufgabe_ && zurueck.isEmpty())
        ansage->sagen(
            QStringLiteral("Das Menü ist gesperrt, solange die Aufgabe offen ist. Zurück geht es nach "
                           "der Antwort mit „Ende“."));
    else
        ansage->sagen(QStringLiteral("Das Menü ist gesperrt.") + zurueck);
}

// Closing by the window frame ends every wait of the test, as
// "Programmende" does, and stops its timers.
void TForm1::closeEvent(QCloseEvent* e)
{
    e->accept();
    Timer1->stoppen();
    Timer2->stoppen();
    kontrolle_->ereignis(ablauf::Ereignis::Programmende);
}

void TForm1::Programmende1Click() { kontrolle_->ereignis(ablauf::Ereignis::Programmende); }

void TForm1::Info1Click() { umgebung_.modalZeigen(*neutral_->InfoBox, nullptr); }

}  // namespace qavo
