#include "zufallsbedienung.h"

#include "offeneaufgabe.h"

#include "assessment/kontrolle.h"
#include "assessment/unit2.h"
#include "assessment/unit3.h"
#include "fenster.h"
#include "plot/plot.h"
#include "sichtbar.h"
#include "ui/bildfeld.h"
#include "ui/leinwand.h"
#include "ui/steuerelemente.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

namespace qavo::test {

// Watches for event loops that run inside an action: a posted event is
// delivered by whatever loop runs first, and a nested one runs deeper than
// the test's own level.
class Schleifenwaechter : public QObject {
public:
    int basis = 0;
    bool inAktion = false;
    bool verschachtelt = false;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) return QObject::event(e);
        if (inAktion && QThread::currentThread()->loopLevel() > basis) {
            verschachtelt = true;
            // Ends the nested loop, so that the run goes on and reports it.
            QCoreApplication::exit(0);
        }
        return true;
    }
};

namespace {
Schleifenwaechter& waechter()
{
    static Schleifenwaechter w;
    return w;
}
}  // namespace

namespace {

// Where a save dialog's answer cannot be written.
const QString kUnbeschreibbar = QStringLiteral("/nicht/beschreibbar/");

// The texts a learner types: on the way to a number, beside it and beyond
// the 32-bit range.
const char* const kTexte[] = {
    "",
    "-",
    "+",
    "0",
    "1",
    "-1",
    "2",
    "3",
    "-4",
    "5",
    "7",
    "12",
    "-12",
    "100",
    "abc",
    "1a",
    "x-",
    " 4",
    "00",
    "-0",
    "999",
    "2147483647",
    "-2147483647",
    "2147483648",
    "-2147483648",
    "2147483649",
    "-2147483649",
    "12345678901",
    "-12345678901",
    "99999999999",
};

// Positions far outside the plot, in image pixels.
const int kWeit[] = {-2000000000, -100000, -5000, -1, 0, 1, 5000, 100000, 2000000000};

int bis(std::mt19937_64& g, int n) { return static_cast<int>(g() % static_cast<std::uint64_t>(n)); }

// A point: inside the image (ziel 0, x and y in thousandths of its size) or
// far outside it (ziel 1, image pixels).
void punktWuerfeln(std::mt19937_64& g, Aktion& a, bool auchAussen)
{
    if (auchAussen && bis(g, 4) == 0) {
        a.ziel = 1;
        a.x = bis(g, 2) ? kWeit[bis(g, std::size(kWeit))] : bis(g, 3000) - 1000;
        a.y = bis(g, 2) ? kWeit[bis(g, std::size(kWeit))] : bis(g, 3000) - 1000;
    } else {
        a.ziel = 0;
        a.x = bis(g, 1000);
        a.y = bis(g, 1000);
    }
}

QPoint bildpunkt(const TForm1& f, const Aktion& a)
{
    if (a.ziel == 1) {
        // A screen reports device pixels in int: far off, the logical
        // position is no further than that at the window's ratio (Qt maps
        // the position there and would overflow).
        const int weit = static_cast<int>((std::numeric_limits<int>::max() - 65536) / f.devicePixelRatioF());
        return {std::clamp(a.x, -weit, weit), std::clamp(a.y, -weit, weit)};
    }
    return {a.x * f.Image1->width() / 1000, a.y * f.Image1->height() / 1000};
}

bool frei(const Lauf& l) { return !l.beendet && !l.offenerDialog() && !l.antwortOffen(); }

bool bedienbar(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

bool programmBeendet(Lauf& l) { return l.form().kontrolle().ablauf().phase == ablauf::Phase::Programmende; }

// The menus a learner opens on the way to an entry, from the menu bar down;
// nullopt if a disabled entry on the way closes it off.
std::optional<std::vector<QMenu*>> menuePfad(QAction* eintrag, const QMenuBar* leiste)
{
    std::vector<QMenu*> pfad;
    for (QAction* a = eintrag;;) {
        if (!a->isEnabled() || !a->isVisible()) return std::nullopt;
        const QObjectList bei = a->associatedObjects();
        if (bei.contains(leiste)) return pfad;
        QMenu* in = nullptr;
        for (QObject* o : bei)
            if (auto* m = qobject_cast<QMenu*>(o)) in = m;
        if (!in) return std::nullopt;
        pfad.insert(pfad.begin(), in);
        a = in->menuAction();
    }
}

// The whole way through a menu: open each level, then choose the entry, or
// for a sub-menu open and close it again.
bool menueWaehlen(Lauf& l, QAction* eintrag)
{
    const std::optional<std::vector<QMenu*>> pfad = menuePfad(eintrag, l.form().menuBar());
    if (!pfad) return false;
    for (QMenu* m : *pfad) emit m->aboutToShow();
    if (QMenu* m = eintrag->menu()) {
        emit m->aboutToShow();
        emit m->aboutToHide();
    } else {
        eintrag->trigger();
    }
    for (auto it = pfad->rbegin(); it != pfad->rend(); ++it) emit(*it)->aboutToHide();
    return true;
}

// Rows of the action table.

void keineParameter(std::mt19937_64&, Aktion&) {}

void zielWuerfeln(std::mt19937_64& g, Aktion& a) { a.ziel = bis(g, 1000); }

// Mostly a dialog's first button ("nächste Aufgabe", "Auswertung zeigen"):
// a learner who cancels every other time never finishes a test.
void dialogZielWuerfeln(std::mt19937_64& g, Aktion& a) { a.ziel = bis(g, 4) == 0 ? bis(g, 1000) : 0; }

// Of the entries, buttons or spin edits a learner can use now, the one the
// action's ziel picks.
template <typename T, typename Frei>
T* waehlen(const std::vector<T*>& alle, int ziel, Frei frei)
{
    std::vector<T*> nutzbar;
    for (T* x : alle)
        if (frei(x)) nutzbar.push_back(x);
    return nutzbar.empty() ? nullptr : nutzbar[static_cast<std::size_t>(ziel) % nutzbar.size()];
}

bool menueAusfuehren(Lauf& l, const Aktion& a)
{
    if (!frei(l) || l.mausUnten) return false;
    QMenuBar* leiste = l.form().menuBar();
    QObject* o = waehlen(l.menueEintraege, a.ziel, [&](QObject* x) {
        return x != l.form().Programmende1 && menuePfad(static_cast<QAction*>(x), leiste).has_value();
    });
    if (!o || !menueWaehlen(l, static_cast<QAction*>(o))) return false;
    if (programmBeendet(l)) l.beendet = true;
    return true;
}

// "Programmende" has a row of its own, rarer than the other entries.
bool programmendeAusfuehren(Lauf& l, const Aktion&)
{
    if (!frei(l) || l.mausUnten || !menueWaehlen(l, l.form().Programmende1)) return false;
    l.beendet = programmBeendet(l);
    return true;
}

bool knopfAusfuehren(Lauf& l, const Aktion& a)
{
    if (!frei(l) || l.mausUnten) return false;
    QWidget* k = waehlen(l.knoepfe, a.ziel, bedienbar);
    if (!k) return false;
    QTest::mouseClick(k, Qt::LeftButton);
    return true;
}

// A key on a button: Space presses the focused button, also while the mouse
// button is held over the plot.
bool tasteAusfuehren(Lauf& l, const Aktion& a)
{
    if (!frei(l)) return false;
    QWidget* k = waehlen(l.knoepfe, a.ziel, bedienbar);
    if (!k) return false;
    k->setFocus();
    QTest::keyClick(k, Qt::Key_Space);
    return true;
}

void tippenWuerfeln(std::mt19937_64& g, Aktion& a)
{
    a.ziel = bis(g, 1000);
    if (bis(g, 3) == 0)
        a.text = QString::number(bis(g, 41) - 20);
    else
        a.text = QString::fromLatin1(kTexte[bis(g, std::size(kTexte))]);
}

bool tippenAusfuehren(Lauf& l, const Aktion& a)
{
    if (!frei(l) || l.mausUnten) return false;
    auto* s = static_cast<ui::SpinEdit*>(waehlen(l.spinEdits, a.ziel, bedienbar));
    if (!s) return false;
    tippe(s, a.text);
    return true;
}

void pfeilWuerfeln(std::mt19937_64& g, Aktion& a)
{
    a.ziel = bis(g, 1000);
    a.x = bis(g, 2);
}

bool pfeilAusfuehren(Lauf& l, const Aktion& a)
{
    if (!frei(l) || l.mausUnten) return false;
    auto* s = static_cast<ui::SpinEdit*>(waehlen(l.spinEdits, a.ziel, bedienbar));
    if (!s) return false;
    s->setFocus();
    QTest::keyClick(s, a.x ? Qt::Key_Up : Qt::Key_Down);
    return true;
}

void druckenWuerfeln(std::mt19937_64& g, Aktion& a)
{
    punktWuerfeln(g, a, false);
    a.text = bis(g, 5) == 0 ? QStringLiteral("rechts") : QStringLiteral("links");
}

Qt::MouseButton knopfVon(const Aktion& a)
{
    return a.text == QStringLiteral("rechts") ? Qt::RightButton : Qt::LeftButton;
}

bool mausRunterAusfuehren(Lauf& l, const Aktion& a)
{
    if (!frei(l) || l.mausUnten) return false;
    TForm1& f = l.form();
    if (!f.Image1->isVisible()) return false;
    l.gehalten = knopfVon(a);
    QTest::mousePress(f.Image1, l.gehalten, {}, bildpunkt(f, a));
    l.mausUnten = true;
    // A press where drawing is on takes over the keyboard's stroke.
    if (test::strich(f).maus_unten) l.tastenZug = false;
    return true;
}

void zugWuerfeln(std::mt19937_64& g, Aktion& a) { punktWuerfeln(g, a, true); }

bool mausZiehenAusfuehren(Lauf& l, const Aktion& a)
{
    if (!frei(l)) return false;
    TForm1& f = l.form();
    // Without a held button only moves over the image reach it.
    if (!l.mausUnten && (a.ziel == 1 || !f.Image1->isVisible())) return false;
    QTest::mouseMove(f.Image1, bildpunkt(f, a));
    return true;
}

bool mausHochAusfuehren(Lauf& l, const Aktion& a)
{
    if (l.beendet || !l.mausUnten) return false;
    TForm1& f = l.form();
    const bool zug = test::strich(f).maus_unten && test::strich(f).zeichnen_an;
    const std::optional<QLineF> segment = f.Image1->strich();
    QTest::mouseRelease(f.Image1, l.gehalten, {}, bildpunkt(f, a));
    l.mausUnten = false;
    // A stroke that ends in its start column has no slope: the program
    // leaves it in the picture until its next redraw.
    const aufgaben::Strich s = test::strich(f);
    if (zug && segment && !s.maus_unten && s.maus_x1 == s.maus_x2) l.bild.striche.push_back(*segment);
    return true;
}

bool tickAusfuehren(Lauf& l, ui::Zeitgeber* t)
{
    if (l.beendet || !t || !t->aktiv()) return false;
    static_cast<TestZeitgeber*>(t)->ticken();
    return true;
}

bool timer1Ausfuehren(Lauf& l, const Aktion&) { return tickAusfuehren(l, l.form().Timer1.get()); }
bool timer2Ausfuehren(Lauf& l, const Aktion&) { return tickAusfuehren(l, l.form().Timer2.get()); }

bool dialogKnopfAusfuehren(Lauf& l, const Aktion& a)
{
    QWidget* d = l.offenerDialog();
    if (l.beendet || !d || l.antwortOffen()) return false;
    std::vector<QPushButton*> knoepfe;
    for (QPushButton* k : d->findChildren<QPushButton*>())
        if (bedienbar(k)) knoepfe.push_back(k);
    if (knoepfe.empty()) return false;
    QTest::mouseClick(knoepfe[static_cast<std::size_t>(a.ziel) % knoepfe.size()], Qt::LeftButton);
    return true;
}

// The close command of the dialog's frame.
bool dialogSchliessenAusfuehren(Lauf& l, const Aktion&)
{
    QWidget* d = l.offenerDialog();
    if (l.beendet || !d || l.antwortOffen()) return false;
    d->close();
    return true;
}

bool fensterSchliessenAusfuehren(Lauf& l, const Aktion&)
{
    if (!frei(l) || l.mausUnten) return false;
    l.form().close();
    l.beendet = true;
    return true;
}

void schalterWuerfeln(std::mt19937_64& g, Aktion& a) { a.x = bis(g, 3) == 0; }

bool druckerFehlerAusfuehren(Lauf& l, const Aktion& a)
{
    if (l.beendet) return false;
    l.env().druckFehler = a.x != 0;
    return true;
}

bool druckerDaAusfuehren(Lauf& l, const Aktion& a)
{
    if (l.beendet) return false;
    l.env().drucker = a.x == 0;
    return true;
}

void schriftWuerfeln(std::mt19937_64& g, Aktion& a)
{
    const char* namen[] = {"", "Courier New", "Arial", "System", "Comic Sans MS"};
    a.text = QString::fromLatin1(namen[bis(g, std::size(namen))]);
    const int groessen[] = {1, 6, 8, 10, 12, 20, 72, 400};
    a.x = groessen[bis(g, std::size(groessen))];
}

bool schriftAntwortAusfuehren(Lauf& l, const Aktion& a)
{
    if (l.beendet) return false;
    if (a.text.isEmpty())
        l.env().schriftAntworten.push_front(std::nullopt);
    else
        l.env().schriftAntworten.push_front(QFont(a.text, a.x));
    return true;
}

void speicherWuerfeln(std::mt19937_64& g, Aktion& a) { a.x = bis(g, 3); }

bool speicherAntwortAusfuehren(Lauf& l, const Aktion& a)
{
    if (l.beendet) return false;
    std::optional<QString> p;
    if (a.x == 1) p = QStringLiteral("/tmp/auswertung.pdf");
    if (a.x == 2) p = kUnbeschreibbar + QStringLiteral("auswertung.pdf");
    l.env().speicherAntworten.push_front(p);
    return true;
}

bool frageAntwortAusfuehren(Lauf& l, const Aktion& a)
{
    if (l.beendet) return false;
    l.env().fragenAntworten.push_front(a.x != 0);
    return true;
}

// The environment's dialog that opened first gets its answer.
bool antwortAusfuehren(Lauf& l, const Aktion&) { return !l.beendet && l.env().zustellen(); }

// The window system closes the main window while a dialog waits.
bool schliessenBeiDialogAusfuehren(Lauf& l, const Aktion&)
{
    if (l.beendet || l.mausUnten || (!l.offenerDialog() && !l.antwortOffen())) return false;
    l.form().close();
    l.beendet = true;
    return true;
}

bool klicken(QPushButton* k)
{
    if (!bedienbar(k)) return false;
    QTest::mouseClick(k, Qt::LeftButton);
    return true;
}

// An image pixel as a position over the widget that shows the image; far off
// (a unit size typed beyond its range), no further than a screen reports.
QPoint aufBildfeld(const TForm1& f, double x, double y)
{
    const double mass = static_cast<double>(f.Image1->width()) / f.Image1->leinwand().breite();
    const double weit = (std::numeric_limits<int>::max() - 65536) / f.devicePixelRatioF();
    const auto bis = [weit](double v) { return static_cast<int>(std::lround(std::clamp(v, -weit, weit))); };
    return {bis(x * mass), bis(y * mass)};
}

// Drags the line of the equation the task gives, from x = -1 to x = 2.
void geradeZiehen(TForm1& f)
{
    const double m = static_cast<double>(f.lernsequenz().Zaehler->wert()) / f.lernsequenz().Nenner->wert();
    const double b =
        static_cast<double>(f.lernsequenz().b_wert_zaehler->wert()) / f.lernsequenz().b_wert_nenner->wert();
    const plot::Geometrie g = f.geometrie();
    auto punkt = [&](double x) {
        return aufBildfeld(f, static_cast<double>(g.px(x)), static_cast<double>(g.py(m * x + b)));
    };
    QTest::mousePress(f.Image1, Qt::LeftButton, {}, punkt(-1));
    QTest::mouseMove(f.Image1, punkt(2));
    QTest::mouseRelease(f.Image1, Qt::LeftButton, {}, punkt(2));
}

// Answers the open task, of the test or the practice: right, or with the
// check button ("Nein" where "Ja" is right) as it stands.
bool antworten(Lauf& l, bool richtig)
{
    TForm1& f = l.form();
    const Aufgabengaben gz = test::gaben(f);
    if (gz.aufgabentyp == '8')
        return klicken(richtig == gz.punkt_auf_gerade ? f.aufgabenpanel().ja : f.aufgabenpanel().nein);
    QPushButton* pruefen =
        bedienbar(f.aufgabenpanel().bewerten) ? f.aufgabenpanel().bewerten : f.aufgabenpanel().PruefTaste;
    if (!bedienbar(pruefen)) return false;
    if (richtig && gz.aufgabentyp == '1') {
        geradeZiehen(f);
    } else if (richtig) {
        tippe(f.lernsequenz().Zaehler, QString::number(gz.loes_m_zaehler));
        tippe(f.lernsequenz().Nenner, QString::number(gz.loes_m_nenner));
        tippe(f.lernsequenz().b_wert_zaehler, QString::number(gz.loes_b_zaehler));
        tippe(f.lernsequenz().b_wert_nenner, QString::number(gz.loes_b_nenner));
    }
    return klicken(pruefen);
}

void voranWuerfeln(std::mt19937_64& g, Aktion& a)
{
    a.ziel = bis(g, 1000);
    a.x = bis(g, 3);
}

// The learner who takes the test: the step that brings it on from where it
// stands, by mouse and keys. Without it a run rarely gets past the first
// tasks and never to the result dialog. In the result dialog it shows, prints,
// chooses the font or ends; two answers in three are right.
bool voranAusfuehren(Lauf& l, const Aktion& a)
{
    if (l.beendet) return false;
    TForm1& f = l.form();
    if (l.antwortOffen()) {
        // The printout's question mostly "Ja", the file mostly where it can
        // be written: so the save dialog and the failed file come often too.
        TestUmgebung& e = l.env();
        using Art = TestUmgebung::Dialogart;
        if (e.offen.front().art == Art::Frage) e.fragenAntworten.push_front(a.x != 0);
        if (e.offen.front().art == Art::Speicher)
            e.speicherAntworten.push_front(a.x == 2 ? kUnbeschreibbar + QStringLiteral("auswertung.pdf")
                                                    : QStringLiteral("/tmp/auswertung.pdf"));
        return e.zustellen();
    }
    if (l.mausUnten) {
        Aktion los;
        los.x = los.y = 500;
        return mausHochAusfuehren(l, los);
    }
    if (QWidget* d = l.offenerDialog()) {
        if (d == f.Form2) return klicken(f.Form2->Button1);
        if (d == f.Form3) {
            const int w = a.ziel % 20;
            return klicken(w < 5    ? f.Form3->AWzeigen
                           : w < 14 ? f.Form3->AWdrucken
                           : w < 17 ? f.Form3->DrFG
                                    : f.Form3->Button1);
        }
        const QList<QPushButton*> knoepfe = d->findChildren<QPushButton*>();
        return !knoepfe.isEmpty() && klicken(knoepfe.front());
    }
    using ablauf::Phase;
    switch (f.kontrolle().ablauf().phase) {
    case Phase::Auswertung: return klicken(f.auswertung().AWschliessen);
    case Phase::Rueckmeldung: return tickAusfuehren(l, f.Timer1.get());
    case Phase::AufgabeOffen: return antworten(l, a.x != 0);
    case Phase::Angeboten: return klicken(f.einfuehrung().lernerf_kontrolle);
    case Phase::KeinTest:
        // Out of the view that holds the menu (a practice task answered
        // right first, the notes); from the free menu only now and then into
        // the test: the learning sequence, the practice and the settings
        // need time of their own.
        for (QPushButton* k : {f.aufgabenpanel().ende, f.hinweise().hilfe, f.aufgabenpanel().loesung})
            if (klicken(k)) return true;
        if (bedienbar(f.aufgabenpanel().PruefTaste) || bedienbar(f.aufgabenpanel().ja))
            return antworten(l, true);
        return a.ziel % 6 == 0 && menueWaehlen(l, f.Lernerfolgskontrolle1);
    default: return false;
    }
}

// A unit size changed while the mouse holds a stroke on the plot: typed, or
// stepped by an arrow key.
void einheitWuerfeln(std::mt19937_64& g, Aktion& a)
{
    tippenWuerfeln(g, a);
    a.x = bis(g, 3);  // 0 typed, 1 up, 2 down
}

bool einheitBeiZugAusfuehren(Lauf& l, const Aktion& a)
{
    if (!frei(l) || !l.mausUnten) return false;
    TForm1& f = l.form();
    ui::SpinEdit* felder[] = {f.lernsequenz().exgr, f.lernsequenz().eygr};
    ui::SpinEdit* s = felder[a.ziel % 2];
    if (!s || !bedienbar(s)) return false;
    if (a.x == 0) {
        tippe(s, a.text);
    } else {
        s->setFocus();
        QTest::keyClick(s, a.x == 1 ? Qt::Key_Up : Qt::Key_Down);
    }
    return true;
}

// The main window's fields a learner can put the keyboard in: the spin
// edits and the text fields that show the program's own text, in creation
// order. The caption "Aufgabe :" and the usage notes are editable, as the
// program makes them: what a learner pastes there is the learner's own text,
// which no check of the program's sentences can judge.
std::vector<QWidget*> felder(Lauf& l)
{
    std::vector<QWidget*> alle(l.spinEdits.begin(), l.spinEdits.end());
    for (QWidget* w : l.form().findChildren<QWidget*>()) {
        auto* zeile = qobject_cast<QLineEdit*>(w);
        auto* kasten = qobject_cast<QPlainTextEdit*>(w);
        if ((zeile && zeile->isReadOnly() && !qobject_cast<ui::SpinEdit*>(w->parentWidget())) ||
            (kasten && kasten->isReadOnly()))
            alle.push_back(w);
    }
    return alle;
}

void enterWuerfeln(std::mt19937_64& g, Aktion& a)
{
    a.ziel = bis(g, 1000);
    a.x = bis(g, 2);  // the keypad's Enter, or Return
}

// Enter in any field, also while the mouse holds a stroke.
bool enterAusfuehren(Lauf& l, const Aktion& a)
{
    if (!frei(l)) return false;
    QWidget* w = waehlen(felder(l), a.ziel, bedienbar);
    if (!w) return false;
    w->setFocus();
    QTest::keyClick(w, a.x ? Qt::Key_Enter : Qt::Key_Return);
    return true;
}

void kontextWuerfeln(std::mt19937_64& g, Aktion& a)
{
    a.ziel = bis(g, 1000);
    a.x = bis(g, 12);  // the entry chosen; past the last one the menu is closed
}

// A field's context menu, Qt's own, with one of its entries chosen (undo,
// paste, delete, select all, step up and down ...) or closed unchosen. A
// spin edit runs its menu in a loop of its own, a text field pops it up.
bool kontextmenueAusfuehren(Lauf& l, const Aktion& a)
{
    if (!frei(l) || l.mausUnten) return false;
    QWidget* w = waehlen(felder(l), a.ziel, bedienbar);
    if (!w) return false;
    // Qt's menu loop is no loop of the program's: the watch sees this
    // action's posted event before it.
    QCoreApplication::sendPostedEvents(&waechter(), QEvent::User);
    const auto waehle = [x = a.x] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m) return;
        std::vector<QAction*> eintraege;
        for (QAction* e : m->actions())
            if (!e->isSeparator() && e->isEnabled()) eintraege.push_back(e);
        if (static_cast<std::size_t>(x) >= eintraege.size()) {
            m->close();
            return;
        }
        m->setActiveAction(eintraege[static_cast<std::size_t>(x)]);
        QTest::keyClick(m, Qt::Key_Return);
    };
    QWidget* ziel = qobject_cast<QPlainTextEdit*>(w) ? static_cast<QPlainTextEdit*>(w)->viewport() : w;
    QTimer::singleShot(0, qApp, waehle);
    w->setFocus();
    const QPoint p(ziel->width() / 2, ziel->height() / 2);
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, ziel->mapToGlobal(p));
    QApplication::sendEvent(ziel, &e);
    waehle();
    return true;
}

// The learner who shows the unit sizes in the learning sequence: they stay
// shown into the test, where they can change under an open task.
bool einheitenZeigenAusfuehren(Lauf& l, const Aktion&)
{
    if (!frei(l) || l.mausUnten) return false;
    TForm1& f = l.form();
    if (f.Einheiten->isChecked()) return false;
    if (!f.Einheiten->isEnabled() && !menueWaehlen(l, f.Lernsequenz1)) return false;
    return menueWaehlen(l, f.Einheiten);
}

void plottasteWuerfeln(std::mt19937_64& g, Aktion& a)
{
    a.x = bis(g, 9);  // arrows, Shift+arrows share 0..3 (a.y), Space, Enter, Escape
    a.y = bis(g, 2);
}

// The keyboard on the plot where a line is to be drawn: the arrows (with
// Shift a pixel), Space and Enter set the stroke's ends, Escape drops it.
bool plottasteAusfuehren(Lauf& l, const Aktion& a)
{
    if (!frei(l)) return false;
    TForm1& f = l.form();
    QWidget* bild = f.Image1;
    if (!bedienbar(bild) || !(bild->focusPolicy() & Qt::TabFocus)) return false;
    if (!bild->hasFocus()) bild->setFocus(Qt::TabFocusReason);
    const Qt::Key tasten[] = {Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Left,
                              Qt::Key_Right, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape};
    const bool pfeil = a.x < 6;
    const Qt::Key t = pfeil ? tasten[a.x % 4] : tasten[a.x];
    const bool zug = test::strich(f).maus_unten && test::strich(f).zeichnen_an;
    const std::optional<QLineF> segment = f.Image1->strich();
    QTest::keyClick(bild, t, pfeil && a.y ? Qt::ShiftModifier : Qt::NoModifier);
    if (t == Qt::Key_Space || t == Qt::Key_Return) {
        const aufgaben::Strich s = test::strich(f);
        if (s.maus_unten) l.tastenZug = true;
        // Set in its start column, the stroke has no slope and stays in the
        // picture, as a mouse's does.
        if (zug && segment && !s.maus_unten && s.maus_x1 == s.maus_x2) l.bild.striche.push_back(*segment);
    }
    return true;
}

}  // namespace

const std::vector<Aktionsart>& aktionstabelle()
{
    // Weights in thousandths. Ending the program is rare, so that a run gets
    // through whole tests; timer ticks and dialog answers are frequent, as
    // the test waits for them.
    static const std::vector<Aktionsart> tabelle{
        {"Menüeintrag", 120, zielWuerfeln, menueAusfuehren},
        {"Knopf", 200, zielWuerfeln, knopfAusfuehren},
        {"Tippen", 180, tippenWuerfeln, tippenAusfuehren},
        {"Pfeiltaste", 30, pfeilWuerfeln, pfeilAusfuehren},
        {"Maus drücken", 40, druckenWuerfeln, mausRunterAusfuehren},
        {"Maus ziehen", 80, zugWuerfeln, mausZiehenAusfuehren},
        {"Maus loslassen", 40, zugWuerfeln, mausHochAusfuehren},
        {"Timer1 tickt", 60, keineParameter, timer1Ausfuehren},
        {"Timer2 tickt", 60, keineParameter, timer2Ausfuehren},
        {"Dialogknopf", 80, dialogZielWuerfeln, dialogKnopfAusfuehren},
        {"Dialog schließen", 20, keineParameter, dialogSchliessenAusfuehren},
        {"Hauptfenster schließen", 1, keineParameter, fensterSchliessenAusfuehren},
        {"Drucker fällt aus", 10, schalterWuerfeln, druckerFehlerAusfuehren},
        {"kein Drucker", 10, schalterWuerfeln, druckerDaAusfuehren},
        {"Schriftdialog antwortet", 10, schriftWuerfeln, schriftAntwortAusfuehren},
        {"Speicherdialog antwortet", 10, speicherWuerfeln, speicherAntwortAusfuehren},
        {"Frage antwortet", 10, schalterWuerfeln, frageAntwortAusfuehren},
        {"Programmende", 2, keineParameter, programmendeAusfuehren},
        {"Leertaste auf Knopf", 30, zielWuerfeln, tasteAusfuehren},
        {"Antwort kommt", 40, keineParameter, antwortAusfuehren},
        {"Test voran", 250, voranWuerfeln, voranAusfuehren},
        {"Hauptfenster schließen bei offenem Dialog", 1, keineParameter, schliessenBeiDialogAusfuehren},
        {"Einheit bei gehaltener Maus", 15, einheitWuerfeln, einheitBeiZugAusfuehren},
        {"Enter in einem Feld", 20, enterWuerfeln, enterAusfuehren},
        {"Kontextmenü", 10, kontextWuerfeln, kontextmenueAusfuehren},
        {"Taste auf dem Bild", 50, plottasteWuerfeln, plottasteAusfuehren},
        {"Einheitengröße zeigen", 10, keineParameter, einheitenZeigenAusfuehren},
    };
    return tabelle;
}

int menueZiel(Lauf& l, const QObject* eintrag)
{
    int i = 0;
    for (QObject* o : l.menueEintraege) {
        if (o == l.form().Programmende1 || !menuePfad(static_cast<QAction*>(o), l.form().menuBar())) continue;
        if (o == eintrag) return i;
        ++i;
    }
    return -1;
}

QString beschreibung(const Aktion& a)
{
    const Aktionsart& art = aktionstabelle().at(static_cast<std::size_t>(a.art));
    QString s = QString::fromUtf8(art.name);
    s += QStringLiteral(" ziel=%1 x=%2 y=%3").arg(a.ziel).arg(a.x).arg(a.y);
    if (!a.text.isNull()) s += QStringLiteral(" text=\"%1\"").arg(a.text);
    return s;
}

std::vector<QSize> alleSchirme() { return {QSize(1280, 1024), QSize(800, 600), QSize(640, 480)}; }

Lauf::Lauf(std::vector<QSize> schirme) : schirme_(std::move(schirme)) { neuStarten(); }

Lauf::~Lauf() = default;

TForm1& Lauf::form() { return f_->form; }

TestUmgebung& Lauf::env() { return f_->env; }

void Lauf::neuStarten()
{
    f_.reset();
    schirmNr_ = starts_++ % schirme_.size();
    f_ = std::make_unique<Fenster>(schirme_[schirmNr_]);
    f_->env.unbeschreibbar = kUnbeschreibbar;
    f_->env.spaeter = true;
    // Sized by the check to the program's canvas.
    soll_ = std::make_unique<ui::Leinwand>(1, 1);
    mausUnten = false;
    tastenZug = false;
    beendet = false;
    bild = {};
    verzeichnen();
}

void Lauf::verzeichnen()
{
    TForm1& f = form();
    knoepfe.clear();
    menueEintraege.clear();
    for (QPushButton* k : f.findChildren<QPushButton*>())
        if (k->window() == &f) knoepfe.push_back(k);
    spinEditsVerzeichnen();
    // Every entry, sub-menus included: opening one is an action of its own.
    std::function<void(const QList<QAction*>&)> sammeln = [&](const QList<QAction*>& aktionen) {
        for (QAction* a : aktionen) {
            if (a->isSeparator()) continue;
            menueEintraege.push_back(a);
            if (a->menu()) sammeln(a->menu()->actions());
        }
    };
    sammeln(f.menuBar()->actions());
}

// The window makes its text fields when their view first opens: the list
// follows it before every action.
void Lauf::spinEditsVerzeichnen()
{
    spinEdits.clear();
    for (ui::SpinEdit* s : form().findChildren<ui::SpinEdit*>())
        if (s->window() == &form()) spinEdits.push_back(s);
}

bool Lauf::antwortOffen() const { return !f_->env.offen.empty(); }

QWidget* Lauf::offenerDialog() const
{
    for (auto it = f_->env.gezeigt.rbegin(); it != f_->env.gezeigt.rend(); ++it)
        if (*it && (*it)->isVisible()) return it->data();
    return QApplication::activeModalWidget();
}

// Each action runs from the application's event loop, as a handler does in
// the program. The loop is entered anew for every action: "Programmende"
// ends it for good, and a loop that was ended once lets no nested loop run,
// which would hide one.
QStringList Lauf::schritt(const Aktion& a)
{
    if (beendet) neuStarten();
    QStringList fehler;
    QTimer::singleShot(0, qApp, [&] {
        fehler = schrittImLauf(a);
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    return fehler;
}

QStringList Lauf::schrittImLauf(const Aktion& a)
{
    basisEbene_ = QThread::currentThread()->loopLevel();
    // A dialog that asks gets the answer an action queued last, else "Nein",
    // "Abbrechen": defaults wait at the back, so that a printout that asks
    // again and again always meets one.
    TestUmgebung& e = env();
    while (e.fragenAntworten.size() < 4) e.fragenAntworten.push_back(false);
    while (e.schriftAntworten.size() < 4) e.schriftAntworten.push_back(std::nullopt);
    while (e.speicherAntworten.size() < 4) e.speicherAntworten.push_back(std::nullopt);

    spinEditsVerzeichnen();
    // A unit size's text changed in the action, by whatever path (pulled
    // into its range when its field lost the keyboard, say): that redraws.
    // Typed over with the same text, it passes through others on the way.
    const auto einheiten = [this] {
        QStringList t;
        for (const ui::SpinEdit* s : {form().lernsequenz().exgr, form().lernsequenz().eygr})
            if (s) t << s->text();
        return t;
    };
    const QStringList einheitenVorher = einheiten();
    bool einheitGetippt = false;
    std::vector<QMetaObject::Connection> einheitenWachen;
    for (ui::SpinEdit* s : {form().lernsequenz().exgr, form().lernsequenz().eygr})
        if (s)
            einheitenWachen.push_back(QObject::connect(s, &ui::SpinEdit::geaendert, s,
                                                       [&einheitGetippt] { einheitGetippt = true; }));
    QStringList fehler;
    Schleifenwaechter& w = waechter();
    w.basis = basisEbene_;
    w.verschachtelt = false;
    w.inAktion = true;
    QCoreApplication::postEvent(&w, new QEvent(QEvent::User));
    std::feclearexcept(FE_ALL_EXCEPT);
    try {
        ausgefuehrt_ = aktionstabelle().at(static_cast<std::size_t>(a.art)).ausfuehren(*this, a);
    } catch (const std::exception& x) {
        fehler << QStringLiteral("Ausnahme: %1").arg(QString::fromUtf8(x.what()));
    }
    const bool nullNenner = std::fetestexcept(FE_DIVBYZERO | FE_INVALID);
    // The event loop between two learner actions.
    QCoreApplication::sendPostedEvents();
    w.inAktion = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QMetaObject::Connection& c : einheitenWachen) QObject::disconnect(c);

    if (w.verschachtelt) fehler << QStringLiteral("eine Ereignisschleife lief in der Aktion");
    if (QThread::currentThread()->loopLevel() != basisEbene_)
        fehler << QStringLiteral("Ereignisschleife auf Ebene %1").arg(QThread::currentThread()->loopLevel());
    if (nullNenner) fehler << QStringLiteral("Division durch 0 oder ungültige Gleitkommaoperation");
    if (!beendet) {
        TForm1& f = form();
        if (einheitGetippt || einheiten() != einheitenVorher) bild.einheitGeaendert = true;
        fehler << invariantenPruefen(f);
        fehler << bildPruefen(f, *soll_, bild);
        using Art = TestUmgebung::Dialogart;
        fehler << ablaufPruefen(f, e.offenArt(Art::Frage) || e.offenArt(Art::Speicher));
        // Every control inside the client area, every sentence whole, no
        // control over another's text: in the window and the dialog shown.
        for (QWidget* fenster :
             {static_cast<QWidget*>(&f), static_cast<QWidget*>(f.Form2), static_cast<QWidget*>(f.Form3)})
            if (fenster && fenster->isVisible()) fehler << sichtbarFehler(fenster);
        // A drag over the plot lasts from a press to its release; without a
        // held button no move may draw, and the canvas copies.
        if (!test::strich(form()).maus_unten) tastenZug = false;
        if (test::strich(form()).maus_unten && !mausUnten && !tastenZug)
            fehler << QStringLiteral("maus_unten ohne gedrückte Maustaste");
        if (!mausUnten && form().Image1->leinwand().stiftModus != ui::Leinwand::StiftModus::Kopie)
            fehler << QStringLiteral("Stiftmodus nicht Kopie ohne gedrückte Maustaste");
    }
    return fehler;
}

namespace {

bool sichtbar(const QWidget* w) { return w && w->isVisible(); }

}  // namespace

QStringList testzaehlerPruefen(const ablauf::Testablauf& t)
{
    QStringList fehler;
    const std::int32_t punkte = t.buch.punkte;
    if (punkte < 0 || punkte > 52) fehler << QStringLiteral("punkte = %1").arg(punkte);
    if (t.rest_aufgaben < 0 || t.rest_aufgaben > 12)
        fehler << QStringLiteral("rest_aufgaben = %1").arg(t.rest_aufgaben);
    return fehler;
}

QStringList invariantenPruefen(TForm1& f)
{
    QStringList fehler;
    const Koordinatensystem& k = f.koordinatensystem();
    if (!std::isfinite(k.m_wert())) fehler << QStringLiteral("m_wert = %1").arg(k.m_wert());
    if (!std::isfinite(k.b_wert())) fehler << QStringLiteral("b_wert = %1").arg(k.b_wert());
    fehler << testzaehlerPruefen(f.kontrolle().ablauf());

    // The seven top-level entries, all alike, disabled exactly while a task,
    // the test (its offer included), the evaluation or the usage notes show.
    // Behind the result dialog either is right: the loop around it frees the
    // menu bar only after its first showing.
    using ablauf::Phase;
    const Phase phase = f.kontrolle().ablauf().phase;
    const bool test = phase == Phase::Angeboten || phase == Phase::AufgabeOffen ||
                      phase == Phase::Rueckmeldung || phase == Phase::Zwischendialog;
    const bool gesperrt = sichtbar(f.aufgabenpanel().uebPanel) || sichtbar(f.hinweise().Memo2) ||
                          sichtbar(f.auswertung().protokoll) || test;
    const QList<QAction*> oben = f.menuBar()->actions();
    for (QAction* a : oben) {
        if (a->isEnabled() != oben.front()->isEnabled())
            fehler << QStringLiteral("Menü \"%1\" und \"%2\" verschieden frei")
                          .arg(a->text(), oben.front()->text());
        if (phase != Phase::Ergebnisdialog && a->isEnabled() == gesperrt)
            fehler << QStringLiteral("Menü \"%1\" ist %2, soll %3 sein")
                          .arg(a->text(),
                               a->isEnabled() ? QStringLiteral("frei") : QStringLiteral("gesperrt"),
                               gesperrt ? QStringLiteral("gesperrt") : QStringLiteral("frei"));
    }

    const QString p = protokollPruefen(f.auswertung().zeilen());
    if (!p.isEmpty()) fehler << p;
    return fehler;
}

QString protokollPruefen(const QStringList& zeilen)
{
    if (zeilen.isEmpty()) return {};
    if (zeilen.front() != QStringLiteral(" "))
        return QStringLiteral("Protokoll: erste Zeile ist nicht \" \"");
    static const QRegularExpression punkte(QStringLiteral("^[0-9]/[0-9]$"));
    static const QRegularExpression fuss(QStringLiteral("^ {62}\\S"));
    qsizetype i = 1;
    while (i < zeilen.size()) {
        // The footer: its three lines start at column 62 and end the protocol.
        if (fuss.match(zeilen[i]).hasMatch() && zeilen.size() - i == 3) {
            for (qsizetype k = i; k < zeilen.size(); ++k)
                if (!fuss.match(zeilen[k]).hasMatch())
                    return QStringLiteral("Protokoll: Fußzeile %1 nicht ab Spalte 62").arg(k);
            return {};
        }
        if (zeilen.size() - i < 5)
            return QStringLiteral("Protokoll: Block ab Zeile %1 hat keine fünf Zeilen").arg(i);
        if (zeilen[i + 3] != QStringLiteral(" ") || zeilen[i + 4] != QStringLiteral(" "))
            return QStringLiteral("Protokoll: Block ab Zeile %1 endet nicht mit zwei Zeilen \" \"").arg(i);
        // Line 2 carries the points (kinds 1, 4 to 7), or line 3 (kind 8).
        const bool z2 = punkte.match(zeilen[i + 1].mid(105)).hasMatch();
        const bool z3 = punkte.match(zeilen[i + 2].mid(105)).hasMatch();
        if (z2 == z3)
            return QStringLiteral("Protokoll: Block ab Zeile %1 hat keine Punkte an Spalte 105").arg(i);
        i += 5;
    }
    return {};
}

Wuerfel::Wuerfel(std::uint64_t saat) : g_(saat)
{
    for (const Aktionsart& a : aktionstabelle()) summe_ += a.gewicht;
}

Aktion Wuerfel::naechste()
{
    const std::vector<Aktionsart>& tabelle = aktionstabelle();
    int r = bis(g_, summe_);
    Aktion a;
    while (r >= tabelle[static_cast<std::size_t>(a.art)].gewicht)
        r -= tabelle[static_cast<std::size_t>(a.art++)].gewicht;
    tabelle[static_cast<std::size_t>(a.art)].wuerfeln(g_, a);
    return a;
}

std::vector<Aktion> folgeWuerfeln(std::uint64_t saat, std::size_t n)
{
    Wuerfel w(saat);
    std::vector<Aktion> folge;
    folge.reserve(n);
    for (std::size_t k = 0; k < n; ++k) folge.push_back(w.naechste());
    return folge;
}

Ergebnis ausfuehren(const std::vector<Aktion>& folge, const std::function<void(std::size_t)>& fortschritt,
                    const std::vector<QSize>& schirme)
{
    std::size_t k = 0;
    return ausfuehren(
        folge.size(), [&] { return folge[k++]; }, fortschritt, schirme);
}

Ergebnis ausfuehren(std::size_t n, const std::function<Aktion()>& quelle,
                    const std::function<void(std::size_t)>& fortschritt, const std::vector<QSize>& schirme)
{
    Ergebnis e;
    e.phasen.assign(static_cast<std::size_t>(ablauf::Phase::Programmende) + 1, 0);
    e.zeilen.assign(aktionstabelle().size(), 0);
    e.schirme.assign(schirme.size(), 0);
    Lauf l(schirme);
    for (std::size_t k = 0; k < n; ++k) {
        const Aktion a = quelle();
        const std::size_t vorher = l.beendet ? 0 : l.env().gedruckt.size();
        const std::size_t starts = l.starts();
        const QStringList f = l.schritt(a);
        if (l.starts() != starts) e.programmBei = k;
        ++e.ausgefuehrt;
        if (l.ausgefuehrt()) {
            ++e.wirksam;
            ++e.zeilen[static_cast<std::size_t>(a.art)];
        }
        ++e.phasen[static_cast<std::size_t>(l.form().kontrolle().ablauf().phase)];
        ++e.schirme[l.schirmNr()];
        e.drucke += l.env().gedruckt.size() - vorher;
        using Art = TestUmgebung::Dialogart;
        e.frageOffen += l.env().offenArt(Art::Frage);
        e.speicherOffen += l.env().offenArt(Art::Speicher);
        e.schriftOffen += l.env().offenArt(Art::Schrift);
        e.meldungOffen += l.env().offenArt(Art::Meldung);
        if (fortschritt) fortschritt(k);
        if (!f.isEmpty()) {
            e.fehlerBei = k;
            e.fehler = f;
            e.schirm = l.schirme()[l.schirmNr()];
            break;
        }
    }
    return e;
}

namespace {

// Delta debugging over the list on the given screens.
std::vector<Aktion> schrumpfenAuf(std::vector<Aktion> folge, const std::vector<QSize>& schirme)
{
    // Drop chunks, halving their size while nothing drops.
    std::size_t stueck = folge.size() / 2;
    while (stueck >= 1) {
        bool kleiner = false;
        for (std::size_t von = 0; von + stueck <= folge.size() && folge.size() > 1;) {
            std::vector<Aktion> probe(folge.begin(), folge.begin() + static_cast<std::ptrdiff_t>(von));
            probe.insert(probe.end(), folge.begin() + static_cast<std::ptrdiff_t>(von + stueck), folge.end());
            const Ergebnis r = ausfuehren(probe, {}, schirme);
            if (!r.fehler.isEmpty()) {
                probe.resize(r.fehlerBei + 1);
                folge = std::move(probe);
                kleiner = true;
            } else {
                von += stueck;
            }
        }
        if (!kleiner)
            stueck /= 2;
        else
            stueck = std::min(stueck, folge.size() / 2 == 0 ? std::size_t{1} : folge.size() / 2);
    }
    // Dropping chunks stops where no single action can go; a fault that
    // needs only one action before the failing one may still hide in fewer.
    if (folge.size() > 2) {
        if (!ausfuehren({folge.back()}, {}, schirme).fehler.isEmpty()) return {folge.back()};
        for (std::size_t i = 0; i + 1 < folge.size(); ++i)
            if (!ausfuehren({folge[i], folge.back()}, {}, schirme).fehler.isEmpty())
                return {folge[i], folge.back()};
    }
    return folge;
}

}  // namespace

Gekuerzt schrumpfen(std::vector<Aktion> folge, const std::vector<QSize>& schirme)
{
    const Ergebnis e = ausfuehren(folge, {}, schirme);
    if (e.fehler.isEmpty()) return {folge, schirme.front()};
    folge.resize(e.fehlerBei + 1);
    const std::vector<QSize> einer{e.schirm};
    std::vector<Aktion> ab(folge.begin() + static_cast<std::ptrdiff_t>(e.programmBei), folge.end());
    // The program it failed in alone, on its screen; the whole prefix where
    // that does not fail (a fault that outlives its program).
    if (!ausfuehren(ab, {}, einer).fehler.isEmpty()) return {schrumpfenAuf(std::move(ab), einer), e.schirm};
    return {schrumpfenAuf(std::move(folge), schirme), schirme.front()};
}

}  // namespace qavo::test
