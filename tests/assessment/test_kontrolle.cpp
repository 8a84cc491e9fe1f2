// The test's driver on a recording view, without a window: every effect of
// the flow reaches the view as its call, in order, and a printout holds back
// what follows it until the learner is through with it.
#include <QtTest>

#include <functional>
#include <string>

#include "assessment/kontrolle.h"
#include "assessment/testansicht.h"
#include "model/testbuch.h"
#include "model/zufall.h"
#include "testprogramm.h"

using namespace qavo;
using ablauf::Ereignis;

namespace {

// Turns each call into a line of text with its arguments, so a test can compare whole sequences.
// It shows nothing and sends no events back; the test sends those itself.
class Aufzeichnung final : public Testansicht {
public:
    QStringList rufe;
    // What the driver wants done after the printout. It is kept and not run, so the test decides
    // when printing is over.
    std::function<void()> druckDanach;
    const Testbuch* buch = nullptr;  // the book of the task posed last

    void AnsichtZuruecksetzen() override { rufe << "AnsichtZuruecksetzen"; }
    void MenueFreigeben(bool frei) override { rufe << (frei ? "MenueFreigeben(an)" : "MenueFreigeben(aus)"); }
    void einfuehrungZeigen(std::span<const std::string_view> zeilen) override
    {
        rufe << QStringLiteral("einfuehrungZeigen(%1)").arg(zeilen.size());
    }
    void einfuehrungVerbergen() override { rufe << "einfuehrungVerbergen"; }
    void protokollLeeren() override { rufe << "protokollLeeren"; }
    // Notes only that a line came, not its text; test_ablauf.cpp compares the wording.
    void protokollZeile(std::string_view) override { rufe << "protokollZeile"; }
    void aufgabeStellen(char typ, Testbuch& b) override
    {
        rufe << QStringLiteral("aufgabeStellen(%1)").arg(QChar(typ));
        // Keeps the address, not a copy, so a test can tell whether it is the driver's own book.
        buch = &b;
    }
    void timer1Starten(std::int32_t ms) override { rufe << QStringLiteral("timer1Starten(%1)").arg(ms); }
    void timer2Starten(std::int32_t ms) override { rufe << QStringLiteral("timer2Starten(%1)").arg(ms); }
    void timer2Stoppen() override { rufe << "timer2Stoppen"; }
    void zwischendialogZeigen(std::int32_t rest) override
    {
        rufe << QStringLiteral("zwischendialogZeigen(%1)").arg(rest);
    }
    void ergebnisdialogZeigen(std::int32_t anzahl, std::int32_t punkte) override
    {
        rufe << QStringLiteral("ergebnisdialogZeigen(%1, %2)").arg(anzahl).arg(punkte);
    }
    void auswertungZeigen() override { rufe << "auswertungZeigen"; }
    void auswertungVerbergen() override { rufe << "auswertungVerbergen"; }
    void auswertungDrucken(std::function<void()> danach) override
    {
        rufe << "auswertungDrucken";
        druckDanach = std::move(danach);
    }
    void schriftdialogOeffnen() override { rufe << "schriftdialogOeffnen"; }
    void programmBeenden() override { rufe << "programmBeenden"; }

    // The calls since the last look.
    QStringList neu()
    {
        // If four calls were seen and three came since, this returns the last three and moves the
        // mark to seven.
        QStringList r = rufe.mid(gesehen_);
        gesehen_ = rufe.size();
        return r;
    }

private:
    qsizetype gesehen_ = 0;
};

struct Lauf {
    Aufzeichnung ansicht;
    MersenneZufall zufall{7};
    // Declared last because members are initialised in this order: the view and the random source
    // must exist before the driver gets references to them.
    Kontrolle kontrolle{ansicht, zufall};

    QStringList los(Ereignis e)
    {
        kontrolle.ereignis(e);
        // Returns the calls this event caused, provided the earlier ones were fetched; a los
        // before it does that.
        return ansicht.neu();
    }
    // Every task answered, each followed by its feedback time and the dialog.
    void bisZumErgebnis()
    {
        los(Ereignis::Anbieten);
        los(Ereignis::Starten);
        for (int i = 0; i < 12; ++i) {
            los(Ereignis::Bewertet);
            los(Ereignis::Timer1);
            // The twelfth answer leads straight to the result, with no dialog to leave.
            if (i < 11) los(Ereignis::NaechsteAufgabe);
        }
    }
};

}  // namespace

class TestKontrolle : public QObject {
    Q_OBJECT

private slots:
    void vomAngebotZurZweitenAufgabe();
    void druckenHaeltDenRestZurueck();
    void druckerschriftNurAusDemErgebnisdialog();
    void programmende();
};

void TestKontrolle::vomAngebotZurZweitenAufgabe()
{
    Lauf l;
    QCOMPARE(l.los(Ereignis::Anbieten), QStringList({"AnsichtZuruecksetzen", "MenueFreigeben(aus)",
                                                     "einfuehrungZeigen(8)", "protokollLeeren"}));
    QCOMPARE(l.los(Ereignis::Starten), QStringList({"AnsichtZuruecksetzen", "timer2Starten(60000)",
                                                    "protokollZeile", "aufgabeStellen(1)"}));
    // The task books in the test's own book.
    QCOMPARE(l.ansicht.buch, &l.kontrolle.ablauf().buch);
    // Cleared so that the check at the end shows the second task was handed the book again, and
    // not the pointer left from the first.
    l.ansicht.buch = nullptr;
    QCOMPARE(l.los(Ereignis::Bewertet), QStringList({"timer1Starten(1500)"}));
    QCOMPARE(l.los(Ereignis::Timer1), QStringList({"AnsichtZuruecksetzen", "zwischendialogZeigen(11)"}));
    // Kind 1 again whatever the seed draws, since both tasks of kind 1 open the order.
    QCOMPARE(l.los(Ereignis::NaechsteAufgabe), QStringList({"aufgabeStellen(1)"}));
    QCOMPARE(l.ansicht.buch, &l.kontrolle.ablauf().buch);
}

// The flow returns printing, freeing the menu and the dialog as one list. The driver must stop
// after the first and pass on the other two only when the callback runs.
void TestKontrolle::druckenHaeltDenRestZurueck()
{
    Lauf l;
    l.bisZumErgebnis();
    QCOMPARE(l.los(Ereignis::AuswertungDrucken), QStringList({"auswertungDrucken"}));
    // Calling an empty std::function throws, so its presence is checked first.
    QVERIFY(l.ansicht.druckDanach);
    l.ansicht.druckDanach();
    QCOMPARE(l.ansicht.neu(), QStringList({"MenueFreigeben(an)", "ergebnisdialogZeigen(12, 0)"}));
}

void TestKontrolle::druckerschriftNurAusDemErgebnisdialog()
{
    Lauf l;
    // Before a test there is no result dialog, and the event has to pass without a call.
    QVERIFY(l.los(Ereignis::DruckerFontGroesse).isEmpty());
    l.bisZumErgebnis();
    QCOMPARE(l.los(Ereignis::DruckerFontGroesse), QStringList({"schriftdialogOeffnen"}));
    // The font dialog opens on top of the result and does not end it.
    QCOMPARE(l.kontrolle.ablauf().phase, ablauf::Phase::Ergebnisdialog);
}

void TestKontrolle::programmende()
{
    Lauf l;
    l.los(Ereignis::Anbieten);
    // Quitting while a test is merely offered gives this single call, with no step to hide the
    // introduction or free the menu.
    QCOMPARE(l.los(Ereignis::Programmende), QStringList({"programmBeenden"}));
    QCOMPARE(l.kontrolle.ablauf().phase, ablauf::Phase::Programmende);
}

QAVO_TEST_GUILESS_MAIN(TestKontrolle)
#include "test_kontrolle.moc"
