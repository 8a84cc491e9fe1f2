/*
 * Runs a test's flow one event at a time, without a window, and compares the effects of a step
 * with the expected list. Fahrer holds the flow's state and a scripted source of draws, passes
 * events to schritt and applies the returned effects to its own protocol, timer flags and book.
 * Later steps build on that state, so events have to come in a workable order: offer, start,
 * answer, let Timer1 run out, ask for the next task. Effects are compared as lines of text, which
 * checks their order as well as their fields. Two tests call reihenfolgeZiehen alone, once on the
 * script and once for an even spread.
 */
#include <QtTest>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "assessment/ablauf.h"
#include "model/auswertung.h"
#include "model/bewertung.h"
#include "model/protokoll.h"
#include "model/testbuch.h"
#include "model/zufall.h"
#include "testprogramm.h"

using namespace qavo;
using namespace qavo::ablauf;

namespace {

// An effect as one line of text: every field its kind uses, none other.
QString text(const Wirkung& w)
{
    // Without a default case, a compiler that warns about unhandled enumerators points here when a
    // kind of effect is added.
    switch (w.art) {
    case Art::AnsichtZuruecksetzen: return "AnsichtZuruecksetzen";
    case Art::MenueFreigeben: return w.an ? "MenueFreigeben(an)" : "MenueFreigeben(aus)";
    case Art::EinfuehrungZeigen: return "EinfuehrungZeigen";
    case Art::EinfuehrungVerbergen: return "EinfuehrungVerbergen";
    case Art::ProtokollLeeren: return "ProtokollLeeren";
    case Art::ProtokollZeile: return "ProtokollZeile(" + QString::fromStdString(w.zeile) + ")";
    case Art::AufgabeStellen: return QStringLiteral("AufgabeStellen(%1)").arg(QChar(w.typ));
    case Art::Timer1Starten: return QStringLiteral("Timer1Starten(%1)").arg(w.ms);
    case Art::Timer2Starten: return QStringLiteral("Timer2Starten(%1)").arg(w.ms);
    case Art::Timer2Stoppen: return "Timer2Stoppen";
    case Art::Form2Zeigen: return QStringLiteral("Form2Zeigen(%1)").arg(w.anzahl);
    case Art::ErgebnisdialogZeigen:
        return QStringLiteral("ErgebnisdialogZeigen(%1, %2)").arg(w.anzahl).arg(w.punkte);
    case Art::AuswertungZeigen: return "AuswertungZeigen";
    case Art::AuswertungVerbergen: return "AuswertungVerbergen";
    case Art::Drucken: return "Drucken";
    case Art::SchriftdialogOeffnen: return "SchriftdialogOeffnen";
    case Art::ProgrammBeenden: return "ProgrammBeenden";
    }
    // Reached only by a value that has no case above; the "?" then shows up in the compared list
    // and fails it.
    return "?";
}

// Keeps the order of the effects, so a QCOMPARE on the result also fails when the right effects
// come in the wrong sequence.
QStringList texte(const std::vector<Wirkung>& w)
{
    QStringList l;
    for (const Wirkung& x : w) l << text(x);
    return l;
}

// Builds the expected footer with the model's own functions, so it checks that the flow emits
// these lines, not how they are worded. The wording is pinned by the literal lines at the end of
// ganzerTest.
QStringList fusszeilenText(std::int32_t punkte)
{
    QStringList l;
    for (const std::string& f : protokollFusszeilen(punkte, NoteBerechnen(punkte)))
        l << "ProtokollZeile(" + QString::fromStdString(f) + ")";
    return l;
}

// Plays back the draws of the pair kinds' order, each from four values,
// which is all the test draws; anything else throws.
class ReihenfolgeZufall final : public Zufall {
public:
    explicit ReihenfolgeZufall(std::vector<std::int32_t> werte) : werte_(std::move(werte)) {}
    std::int32_t zahl(std::int32_t n) override
    {
        // Both throws end a test at the draw that departs from the script, instead of letting it
        // go on with a made-up value.
        if (n != 4) throw std::logic_error("a draw from other than four values");
        if (pos_ >= werte_.size()) throw std::logic_error("a draw past the script");
        return werte_[pos_++];
    }
    // The counterpart of the throw on a draw too many: true only if the code under test took no
    // fewer draws than the script holds.
    bool verbraucht() const { return pos_ == werte_.size(); }

private:
    std::vector<std::int32_t> werte_;
    std::size_t pos_ = 0;
};

// Order 7, 5, 4, 6, with a repeated draw of 7 and of 5 on the way.
const std::vector<std::int32_t> skript7546{3, 3, 1, 3, 0, 1, 2};
// Kind 1 opens and kind 8 closes, each kind twice in a row. The draws between count from kind 4: 3
// gives 7, 1 gives 5, 0 gives 4, 2 gives 6. The second 3, the third 3 and the second 1 hit kinds
// already placed and are passed over. Even the last free kind is drawn for: the 1 is rejected
// before the 2 places kind 6.
const std::string reihenfolge7546 = "117755446688";

// Points of a fully right answer of a kind.
std::int32_t vollePunkte(char typ)
{
    // Over a whole test each kind counts twice: 2 * (3 + 5 + 5 + 3 + 4 + 6) = 52, the total the
    // results below expect for a faultless run.
    switch (typ) {
    case '1':
    case '4': return 3;
    case '6': return 4;
    case '8': return 6;
    default: return 5;
    }
}

// The window's side, as a recording double: carries out the effects the way
// the main window does where the test's state depends on it (a posed task
// counts the book's aufgaben_nr, the protocol memo), and keeps the timers as
// flags that the test ticks by hand.
class Fahrer {
public:
    // The default script is enough for one start. A test that starts more than once has to pass a
    // longer one, or the next order draws past the end and throws.
    explicit Fahrer(std::vector<std::int32_t> skript = skript7546) : zufall(std::move(skript)) {}

    Testablauf t;
    ReihenfolgeZufall zufall;

    std::vector<std::string> protokoll;
    std::string gestellt;             // kinds in the order posed
    std::vector<std::int32_t> form2;  // tasks left, each time Form2 was shown
    bool timer1 = false;
    bool timer2 = false;

    // The way in for events: schritt changes the state and decides on the effects, and they are
    // applied only after it has returned. A task number counted here is therefore seen by the next
    // event, not by the one that posed the task.
    std::vector<Wirkung> los(Ereignis e)
    {
        std::vector<Wirkung> w = schritt(t, e, zufall);
        for (const Wirkung& x : w) ausfuehren(x);
        return w;
    }

    // The answer handler of the open task: books its score and writes the
    // block, then the event reaches the test.
    std::vector<Wirkung> antworten(std::int32_t punkte)
    {
        // Bewertet carries no score of its own, so the points have to be in t.buch before the
        // event is sent.
        Bewertung b;
        b.punkte = punkte;
        bewertungVerbuchen(t.buch, b);
        for (const std::string& zeile : ProtokollSchreiben(t.buch)) protokoll.push_back(zeile);
        return los(Ereignis::Bewertet);
    }

    std::vector<Wirkung> timer1Ablauf()
    {
        // Guards the tests themselves: a feedback time that was never started cannot run out.
        // Tests that want a stray Timer1 event send it through los instead.
        if (!timer1) throw std::logic_error("Timer1 is not running");
        // Cleared before the event, as the timer fires once; if the effects started it again, that
        // would stay recorded.
        timer1 = false;
        return los(Ereignis::Timer1);
    }

    // Ticks Timer2 while it runs; returns the effects of the last tick.
    std::vector<Wirkung> minuten(int n)
    {
        // Stays empty if Timer2 is not running at all. If it stops early, the loop ends on that
        // tick and returns its Timer2Stoppen, so an empty result for 29 minutes also shows that
        // the time did not run out before.
        std::vector<Wirkung> w;
        for (int i = 0; i < n && timer2; ++i) w = los(Ereignis::Timer2);
        return w;
    }

    void starten()
    {
        los(Ereignis::Anbieten);
        los(Ereignis::Starten);
    }

    // Answers the open task fully right and lets its feedback time run out.
    void aufgabeErledigen()
    {
        // Needs a posed task that is still unanswered: the score follows the kind posed last, and
        // back() on an empty string is undefined.
        antworten(vollePunkte(gestellt.back()));
        timer1Ablauf();
    }

    // Answers `n` tasks, leaving the dialog after the last one open.
    void aufgabenErledigen(int n)
    {
        for (int i = 0; i < n; ++i) {
            // The first task is already open when this is called, so only the later ones have to
            // be asked for. With n = 0 nothing happens, and with n = 12 the run ends in the result
            // dialog, as no dialog between tasks follows the twelfth.
            if (i > 0) los(Ereignis::NaechsteAufgabe);
            aufgabeErledigen();
        }
    }

private:
    void ausfuehren(const Wirkung& w)
    {
        switch (w.art) {
        case Art::ProtokollLeeren: protokoll.clear(); break;
        case Art::ProtokollZeile: protokoll.push_back(w.zeile); break;
        case Art::AufgabeStellen:
            // Checks in every run that the feedback time is over before a new task appears.
            if (timer1) throw std::logic_error("a task posed while Timer1 runs");
            gestellt += w.typ;
            // The flow does not count posed tasks itself; without this step aufgaben_nr would stay
            // at the 0 set by the offer.
            ++t.buch.aufgaben_nr;
            break;
        case Art::Timer1Starten: timer1 = true; break;
        // Starting a timer that already runs leaves the flag as it is; that the minutes begin anew
        // shows in rest_minuten.
        case Art::Timer2Starten: timer2 = true; break;
        case Art::Timer2Stoppen: timer2 = false; break;
        case Art::Form2Zeigen: form2.push_back(w.anzahl); break;
        // The other effects concern only the window and leave nothing behind that a later step
        // depends on.
        default: break;
        }
    }
};

}  // namespace

// Lets Phase serve as a column type for addColumn and QFETCH. The macro has to stand at global
// scope, hence after the unnamed namespace and with the full name.
Q_DECLARE_METATYPE(qavo::ablauf::Phase)

class TestAblauf : public QObject {
    Q_OBJECT

private slots:
    void anbietenUndSpaeter();
    void startSetztZurueck();
    void ganzerTest();
    void abbrechen_data();
    void abbrechen();
    void schliessenVonForm2ZaehltAlsWeiter();
    void zeitUm_data();
    void zeitUm();
    void zeitUmNachDerZwoelftenAntwort();
    void programmende_data();
    void programmende();
    void zweiterTestStartetDieMinutenNeu();
    void minutenLaufenNachDemTestAus();
    void ergebnisdialog();
    void ereignisseAusserDerReiheAendernNichts();
    void reihenfolgeMitWiederholtenZuegen();
    void reihenfolgeGleichverteilt();
};

void TestAblauf::anbietenUndSpaeter()
{
    Fahrer f;
    // Leftovers of an earlier test. The number is reset by the flow itself, the protocol by the
    // driver when it carries out ProtokollLeeren.
    f.t.buch.aufgaben_nr = 12;
    f.protokoll = {"alt"};
    QCOMPARE(texte(f.los(Ereignis::Anbieten)), QStringList({"AnsichtZuruecksetzen", "MenueFreigeben(aus)",
                                                            "EinfuehrungZeigen", "ProtokollLeeren"}));
    QCOMPARE(f.t.buch.aufgaben_nr, 0);
    QVERIFY(f.protokoll.empty());
    QCOMPARE(f.t.phase, Phase::Angeboten);

    QCOMPARE(texte(f.los(Ereignis::Spaeter)), QStringList({"EinfuehrungVerbergen", "MenueFreigeben(an)"}));
    QCOMPARE(f.t.phase, Phase::KeinTest);
    QVERIFY(f.gestellt.empty());
}

// Puts used-up values into the state between offer and start, so the checks show that Starten
// itself resets them and does not rely on Anbieten having done so.
void TestAblauf::startSetztZurueck()
{
    Fahrer f;
    f.los(Ereignis::Anbieten);
    // What an earlier test left behind.
    f.t.buch.punkte = 40;
    f.t.rest_aufgaben = 0;
    f.t.rest_minuten = 0;
    f.t.zeit_um = true;
    f.t.abbruch = true;

    QCOMPARE(texte(f.los(Ereignis::Starten)), QStringList({"AnsichtZuruecksetzen", "Timer2Starten(60000)",
                                                           "ProtokollZeile( )", "AufgabeStellen(1)"}));
    QCOMPARE(f.t.buch.punkte, 0);
    QCOMPARE(f.t.rest_aufgaben, 12);
    QCOMPARE(f.t.rest_minuten, 30);
    QVERIFY(!f.t.zeit_um);
    QVERIFY(!f.t.abbruch);
    QCOMPARE(f.t.phase, Phase::AufgabeOffen);
}

void TestAblauf::ganzerTest()
{
    Fahrer f;
    f.starten();
    std::int32_t summe = 0;
    for (int i = 1; i <= 12; ++i) {
        // Holds only because the driver counts each posed task; i runs from 1, like the task
        // number.
        QCOMPARE(f.t.buch.aufgaben_nr, i);
        QCOMPARE(f.t.phase, Phase::AufgabeOffen);
        // Every kind fully right, except a wrong "Ja"/"Nein" in both kind 8 tasks.
        const std::int32_t punkte = f.gestellt.back() == '8' ? 0 : vollePunkte(f.gestellt.back());
        summe += punkte;
        QCOMPARE(texte(f.antworten(punkte)), QStringList({"Timer1Starten(1500)"}));
        QCOMPARE(f.t.rest_aufgaben, 12 - i);
        QCOMPARE(f.t.phase, Phase::Rueckmeldung);

        const QStringList nachTimer1 = texte(f.timer1Ablauf());
        if (i < 12) {
            QCOMPARE(nachTimer1,
                     QStringList({"AnsichtZuruecksetzen", QStringLiteral("Form2Zeigen(%1)").arg(12 - i)}));
            const QStringList weiter = texte(f.los(Ereignis::NaechsteAufgabe));
            // The order is indexed from 0 and tasks are counted from 1, so index i names the task
            // after the one just answered: i = 2 gives '7', the kind of the third task.
            QCOMPARE(weiter,
                     QStringList(
                         {QStringLiteral("AufgabeStellen(%1)").arg(QChar(reihenfolge7546[std::size_t(i)]))}));
        } else {
            // No dialog after the twelfth answer: straight to the result part.
            QCOMPARE(nachTimer1, QStringList({"AnsichtZuruecksetzen"})
                                     << fusszeilenText(40) << "ErgebnisdialogZeigen(12, 40)");
        }
    }
    // The full 52 less the 2 * 6 points of the two kind 8 tasks.
    QCOMPARE(summe, 40);
    QCOMPARE(f.t.buch.punkte, 40);
    QCOMPARE(f.gestellt, reihenfolge7546);
    // The whole test needs no draw beyond the seven for its order.
    QVERIFY(f.zufall.verbraucht());
    // Eleven dialogs for twelve tasks, the last naming one task left.
    QCOMPARE(f.form2, (std::vector<std::int32_t>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    QCOMPARE(f.t.note, std::string("gut (minus)"));
    QCOMPARE(f.t.phase, Phase::Ergebnisdialog);
    // Counts the blank line from the start, the blocks of the twelve answers and the footer; the
    // last three lines, 61 to 63, are compared word for word.
    QCOMPARE(f.protokoll.size(), std::size_t(64));
    QCOMPARE(f.protokoll[61], std::string(62, ' ') + std::string(47, '-'));
    QCOMPARE(f.protokoll[62], std::string(62, ' ') + "erreichte Punktzahl:  40/52");
    QCOMPARE(f.protokoll[63], std::string(62, ' ') + "entspricht der Note:  gut (minus)");
}

void TestAblauf::abbrechen_data()
{
    QTest::addColumn<int>("nach");
    QTest::newRow("nach der ersten") << 1;
    QTest::newRow("nach der fuenften") << 5;
    QTest::newRow("nach der elften") << 11;
}

// Cancels from the dialog between tasks, since aufgabenErledigen leaves it open. The 11 is the
// last point where that is possible.
void TestAblauf::abbrechen()
{
    QFETCH(int, nach);
    Fahrer f;
    f.starten();
    f.aufgabenErledigen(nach);
    const std::size_t zeilen = f.protokoll.size();

    QCOMPARE(texte(f.los(Ereignis::Abbrechen)), QStringList({"MenueFreigeben(an)"}));
    QVERIFY(f.t.abbruch);
    QCOMPARE(f.t.phase, Phase::KeinTest);
    // No further task was posed on the way out.
    QCOMPARE(int(f.gestellt.size()), nach);
    QCOMPARE(f.protokoll.size(), zeilen);  // no footer
    QVERIFY(f.t.note.empty());
    // The menu is free again: the test can be offered anew.
    QCOMPARE(texte(f.los(Ereignis::Anbieten)).first(), QStringLiteral("AnsichtZuruecksetzen"));
}

void TestAblauf::schliessenVonForm2ZaehltAlsWeiter()
{
    // The dialog's close command reaches the test as NaechsteAufgabe; the
    // dialog after the last-but-one task names one task left.
    Fahrer f;
    f.starten();
    f.aufgabenErledigen(11);
    QCOMPARE(f.form2.back(), 1);
    QCOMPARE(texte(f.los(Ereignis::NaechsteAufgabe)), QStringList({"AufgabeStellen(8)"}));
    QVERIFY(!f.t.abbruch);
}

void TestAblauf::zeitUm_data()
{
    QTest::addColumn<Phase>("wann");
    QTest::addColumn<int>("zuvor");  // tasks answered before the open one
    QTest::newRow("Aufgabe offen") << Phase::AufgabeOffen << 6;
    QTest::newRow("Rueckmeldung") << Phase::Rueckmeldung << 6;
    QTest::newRow("Form2 offen") << Phase::Zwischendialog << 6;
    // With no answers before it, the flow still has to wait for the open task, so the result
    // counts one task and not none.
    QTest::newRow("erste Aufgabe offen") << Phase::AufgabeOffen << 0;
}

// Lets the time run out in each phase a task passes through. The test then ends at the next
// request for a task, not at the tick. In the first row six full answers bring 26 points and the
// seventh, a kind 4 task, 2 more: the dialog names 5 tasks left and the result reads (7, 28).
void TestAblauf::zeitUm()
{
    QFETCH(Phase, wann);
    QFETCH(int, zuvor);
    Fahrer f;
    f.starten();
    f.aufgabenErledigen(zuvor);
    // After aufgabenErledigen the dialog is open, so the next task has to be requested; with zuvor
    // = 0 the first one is open from the start.
    if (zuvor > 0) f.los(Ereignis::NaechsteAufgabe);
    if (wann != Phase::AufgabeOffen) f.antworten(vollePunkte(f.gestellt.back()));
    if (wann == Phase::Zwischendialog) f.timer1Ablauf();
    QCOMPARE(f.t.phase, wann);

    // The 29 ticks pass without effects and leave one minute; the next tick brings rest_minuten to
    // 0 and is the one that stops the timer.
    QVERIFY(f.minuten(29).empty());
    QVERIFY(!f.t.zeit_um);
    QCOMPARE(texte(f.minuten(1)), QStringList({"Timer2Stoppen"}));
    QVERIFY(f.t.zeit_um);
    QCOMPARE(f.t.rest_minuten, 0);
    QCOMPARE(f.t.phase, wann);  // nothing is interrupted

    // The open task is still scored and its dialog still names the tasks left.
    if (wann == Phase::AufgabeOffen) {
        QCOMPARE(texte(f.antworten(2)), QStringList({"Timer1Starten(1500)"}));
    }
    // In the Zwischendialog row the feedback time has already run out, and timer1Ablauf would
    // throw.
    if (wann != Phase::Zwischendialog) f.timer1Ablauf();
    const int beantwortet = zuvor + 1;
    QCOMPARE(f.form2.back(), 12 - beantwortet);
    QCOMPARE(int(f.form2.size()), beantwortet);

    const std::int32_t punkte = f.t.buch.punkte;
    // The same event that otherwise poses a task now leads to the footer and the result.
    QCOMPARE(texte(f.los(Ereignis::NaechsteAufgabe)),
             fusszeilenText(punkte)
                 << QStringLiteral("ErgebnisdialogZeigen(%1, %2)").arg(beantwortet).arg(punkte));
    QCOMPARE(int(f.gestellt.size()), beantwortet);
    QCOMPARE(f.t.phase, Phase::Ergebnisdialog);
}

void TestAblauf::zeitUmNachDerZwoelftenAntwort()
{
    // The time runs out during the last feedback: no dialog, the result part.
    Fahrer f;
    f.starten();
    f.aufgabenErledigen(11);
    f.los(Ereignis::NaechsteAufgabe);
    // Full points for the closing kind 8 task: 46 from the first eleven and 6 here make the 52
    // expected below.
    f.antworten(6);
    f.minuten(30);
    QVERIFY(f.t.zeit_um);
    QCOMPARE(texte(f.timer1Ablauf()).last(), QStringLiteral("ErgebnisdialogZeigen(12, 52)"));
    QCOMPARE(int(f.form2.size()), 11);
}

void TestAblauf::programmende_data()
{
    QTest::addColumn<Phase>("wann");
    QTest::newRow("kein Test") << Phase::KeinTest;
    QTest::newRow("angeboten") << Phase::Angeboten;
    QTest::newRow("Aufgabe offen") << Phase::AufgabeOffen;
    QTest::newRow("Rueckmeldung") << Phase::Rueckmeldung;
    QTest::newRow("Form2 offen") << Phase::Zwischendialog;
    QTest::newRow("Ergebnisdialog") << Phase::Ergebnisdialog;
    QTest::newRow("Auswertung") << Phase::Auswertung;
}

// Brings the flow into the phase of the row, then quits. Every phase must give the same single
// effect, without a footer or a result dialog.
void TestAblauf::programmende()
{
    QFETCH(Phase, wann);
    Fahrer f;
    if (wann != Phase::KeinTest) f.los(Ereignis::Anbieten);
    // The comparisons rely on the order in which Phase lists its values: the phases of a running
    // test from AufgabeOffen on, then Ergebnisdialog and Auswertung after them.
    if (wann >= Phase::AufgabeOffen) {
        f.los(Ereignis::Starten);
        // Three tasks leave the dialog between tasks open, which is already the Zwischendialog
        // row; twelve lead to the result dialog.
        f.aufgabenErledigen(wann >= Phase::Ergebnisdialog ? 12 : 3);
        if (wann == Phase::AufgabeOffen) f.los(Ereignis::NaechsteAufgabe);
        if (wann == Phase::Rueckmeldung) {
            f.los(Ereignis::NaechsteAufgabe);
            f.antworten(1);
        }
        if (wann == Phase::Auswertung) f.los(Ereignis::AuswertungZeigen);
    }
    // Confirms the setup, so that a wrong path to the phase is not taken for a fault in quitting.
    QCOMPARE(f.t.phase, wann);

    QCOMPARE(texte(f.los(Ereignis::Programmende)), QStringList({"ProgrammBeenden"}));
    QCOMPARE(f.t.phase, Phase::Programmende);

    // Every wait has ended: whatever arrives later changes nothing.
    const Testablauf vorher = f.t;
    const std::size_t gestellt = f.gestellt.size();
    for (Ereignis e : {Ereignis::Bewertet, Ereignis::Timer1, Ereignis::Timer2, Ereignis::NaechsteAufgabe,
                       Ereignis::Abbrechen, Ereignis::AuswertungSchliessen, Ereignis::ErgebnisdialogZu,
                       Ereignis::Beenden, Ereignis::Anbieten, Ereignis::Starten, Ereignis::Programmende}) {
        QVERIFY2(f.los(e).empty(), qPrintable(QStringLiteral("event %1").arg(int(e))));
    }
    QCOMPARE(f.gestellt.size(), gestellt);
    // An empty list of effects is not enough here: an ordinary minute also returns none while it
    // lowers rest_minuten, so the counters are compared as well.
    QCOMPARE(f.t.rest_minuten, vorher.rest_minuten);
    QCOMPARE(f.t.rest_aufgaben, vorher.rest_aufgaben);
    QCOMPARE(f.t.phase, Phase::Programmende);
}

void TestAblauf::zweiterTestStartetDieMinutenNeu()
{
    // Three tests are started, and each takes four draws, 7, 5, 4, 6 without a repeat.
    Fahrer f({3, 1, 0, 2, 3, 1, 0, 2, 3, 1, 0, 2});
    f.starten();
    f.aufgabenErledigen(1);
    f.minuten(17);
    f.los(Ereignis::Abbrechen);
    QVERIFY(f.timer2);  // runs on after the cancelled test
    QCOMPARE(f.t.rest_minuten, 13);

    f.los(Ereignis::Anbieten);
    const QStringList start = texte(f.los(Ereignis::Starten));
    QVERIFY(start.contains("Timer2Starten(60000)"));
    QCOMPARE(f.t.rest_minuten, 30);
    // Had the 13 minutes left over from the first test been kept, the 13th tick would have stopped
    // the timer and this list would not be empty.
    QVERIFY(f.minuten(29).empty());
    QVERIFY(!f.t.zeit_um);
    QCOMPARE(texte(f.minuten(1)), QStringList({"Timer2Stoppen"}));
    QVERIFY(f.t.zeit_um);

    // A third test after the time ran out: zeit_um is off again.
    f.antworten(3);
    f.timer1Ablauf();
    f.los(Ereignis::NaechsteAufgabe);
    // The request before this one led to the result dialog, because the time was up; Beenden
    // closes the test so that it can be offered again.
    f.los(Ereignis::Beenden);
    f.starten();
    QVERIFY(!f.t.zeit_um);
    QVERIFY(f.timer2);
    QCOMPARE(f.gestellt.back(), '1');
}

// Neither the result nor Beenden stops Timer2. The 10 minutes in the result dialog and the 20
// after it add up to 30, and the last tick still sets zeit_um although no test is running.
void TestAblauf::minutenLaufenNachDemTestAus()
{
    Fahrer f;
    f.starten();
    f.aufgabenErledigen(12);
    f.minuten(10);
    f.los(Ereignis::Beenden);
    QCOMPARE(f.t.phase, Phase::KeinTest);
    QVERIFY(f.minuten(19).empty());
    QVERIFY(!f.t.zeit_um);
    QCOMPARE(texte(f.minuten(1)), QStringList({"Timer2Stoppen"}));
    QVERIFY(f.t.zeit_um);
    QCOMPARE(f.t.phase, Phase::KeinTest);
}

// Walks through the result dialog's commands. Printing, closing the evaluation and closing the
// dialog itself all bring the dialog back with the same numbers; only Beenden leaves the phase for
// KeinTest.
void TestAblauf::ergebnisdialog()
{
    Fahrer f;
    f.starten();
    f.aufgabenErledigen(12);
    QCOMPARE(f.t.phase, Phase::Ergebnisdialog);
    const QString dialog = "ErgebnisdialogZeigen(12, 52)";

    QCOMPARE(texte(f.los(Ereignis::DruckerFontGroesse)), QStringList({"SchriftdialogOeffnen"}));
    QCOMPARE(f.t.phase, Phase::Ergebnisdialog);

    QCOMPARE(texte(f.los(Ereignis::AuswertungZeigen)),
             QStringList({"MenueFreigeben(aus)", "AuswertungZeigen"}));
    QCOMPARE(f.t.phase, Phase::Auswertung);
    // The dialog is not shown meanwhile: its buttons cannot reach the test.
    QVERIFY(f.los(Ereignis::Beenden).empty());
    QVERIFY(f.los(Ereignis::DruckerFontGroesse).empty());
    QCOMPARE(texte(f.los(Ereignis::AuswertungSchliessen)),
             QStringList({"AuswertungVerbergen", "MenueFreigeben(an)", dialog}));
    QCOMPARE(f.t.phase, Phase::Ergebnisdialog);
    // Shown a second time, the evaluation waits again.
    f.los(Ereignis::AuswertungZeigen);
    QCOMPARE(f.t.phase, Phase::Auswertung);
    f.los(Ereignis::AuswertungSchliessen);
    QCOMPARE(f.t.phase, Phase::Ergebnisdialog);

    QCOMPARE(texte(f.los(Ereignis::AuswertungDrucken)),
             QStringList({"Drucken", "MenueFreigeben(an)", dialog}));
    QCOMPARE(f.t.phase, Phase::Ergebnisdialog);
    QCOMPARE(texte(f.los(Ereignis::ErgebnisdialogZu)), QStringList({"MenueFreigeben(an)", dialog}));
    QCOMPARE(f.t.phase, Phase::Ergebnisdialog);
    // The evaluation is not open now, so closing it must not show the dialog once more.
    QVERIFY(f.los(Ereignis::AuswertungSchliessen).empty());

    QCOMPARE(texte(f.los(Ereignis::Beenden)), QStringList({"MenueFreigeben(an)"}));
    QCOMPARE(f.t.phase, Phase::KeinTest);
    QVERIFY(f.los(Ereignis::AuswertungDrucken).empty());
    // The grade outlasts the end of the test.
    QCOMPARE(f.t.note, std::string("sehr gut"));
}

void TestAblauf::ereignisseAusserDerReiheAendernNichts()
{
    Fahrer f;
    QVERIFY(f.los(Ereignis::Starten).empty());  // not offered
    QVERIFY(f.los(Ereignis::Spaeter).empty());
    QCOMPARE(f.t.phase, Phase::KeinTest);

    f.starten();
    QVERIFY(f.los(Ereignis::Anbieten).empty());
    // Sent through los, as timer1Ablauf would throw with the timer not running.
    QVERIFY(f.los(Ereignis::Timer1).empty());
    QVERIFY(f.los(Ereignis::NaechsteAufgabe).empty());
    QCOMPARE(f.t.rest_aufgaben, 12);
    QCOMPARE(f.t.phase, Phase::AufgabeOffen);

    f.antworten(3);
    QVERIFY(f.los(Ereignis::Bewertet).empty());  // a second click
    // Counted twice, the answer would have left 10.
    QCOMPARE(f.t.rest_aufgaben, 11);
    QVERIFY(f.los(Ereignis::NaechsteAufgabe).empty());
    QCOMPARE(f.t.phase, Phase::Rueckmeldung);
    f.timer1Ablauf();
    QVERIFY(f.los(Ereignis::Timer1).empty());
    QCOMPARE(f.form2.size(), std::size_t(1));
    QCOMPARE(f.gestellt.size(), std::size_t(1));
}

void TestAblauf::reihenfolgeMitWiederholtenZuegen()
{
    ReihenfolgeZufall zufall(skript7546);
    // Tests the drawing on its own; ganzerTest covers the same order as the flow uses it.
    const auto r = reihenfolgeZiehen(zufall);
    QCOMPARE(std::string(r.begin(), r.end()), reihenfolge7546);
    QVERIFY(zufall.verbraucht());
}

void TestAblauf::reihenfolgeGleichverteilt()
{
    // 24000 orders from a seeded source; every one of the 24 orders of the
    // four pair kinds expected 1000 times. For this fixed seed the
    // chi-square statistic (23 degrees of freedom) is far below the bound;
    // a biased draw (say, the next free kind on a repeat) exceeds it by far.
    MersenneZufall zufall(20261215);
    constexpr int ziehungen = 24000;
    std::map<std::string, int> anzahl;
    for (int i = 0; i < ziehungen; ++i) {
        const auto r = reihenfolgeZiehen(zufall);
        const std::string s(r.begin(), r.end());
        QCOMPARE(s.substr(0, 2), std::string("11"));
        QCOMPARE(s.substr(10), std::string("88"));
        // Takes the first task of each pair as the key: "117755446688" counts under "7546".
        ++anzahl[std::string{s[2], s[4], s[6], s[8]}];
    }
    // Each of the 4! = 24 possible orders turned up at least once.
    QCOMPARE(anzahl.size(), std::size_t(24));
    double chiQuadrat = 0;
    const double erwartet = ziehungen / 24.0;
    for (const auto& [folge, n] : anzahl) {
        // Sorting shows that a key holds each pair kind exactly once, so 24 keys really are the 24
        // orders.
        std::string sortiert = folge;
        std::sort(sortiert.begin(), sortiert.end());
        QCOMPARE(sortiert, std::string("4567"));
        // An order drawn 1040 times instead of 1000 adds 40 * 40 / 1000 = 1.6.
        chiQuadrat += (n - erwartet) * (n - erwartet) / erwartet;
    }
    qInfo("chi-square %.1f", chiQuadrat);
    QVERIFY2(chiQuadrat < 60.0, qPrintable(QString::number(chiQuadrat)));
}

QAVO_TEST_GUILESS_MAIN(TestAblauf)
#include "test_ablauf.moc"
