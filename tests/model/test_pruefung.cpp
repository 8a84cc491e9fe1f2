/*
 * Checks how answers are judged: typed equations, drawn lines and Ja/Nein answers. The judging
 * functions get plain values and return a result or an Urteil, whose text, colour, correctness and
 * follow-up keys have to fit together. For Ja/Nein the judgement also carries points and a report
 * piece, and jaNeinVerbuchen moves these into a Testbuch that already holds the task block. The
 * last test follows that path to the written lines. Apart from it the tests compare return values
 * and need no state.
 */
#include <QtTest>

#include <string>

#include "model/protokoll.h"
#include "model/pruefung.h"
#include "model/testbuch.h"
#include "testprogramm.h"

using namespace qavo;

namespace {
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
}  // namespace

// These declarations let addColumn and QFETCH carry the types as table columns. The macro has to
// stand outside a namespace, hence the full names.
Q_DECLARE_METATYPE(qavo::Gleichung)
Q_DECLARE_METATYPE(qavo::Pruefergebnis)
Q_DECLARE_METATYPE(qavo::Folgetasten)
Q_DECLARE_METATYPE(qavo::Farbe)

namespace QTest {
// Lets a failed QCOMPARE print the three colour values. The specialisation must come before the
// first comparison of two Farbe values, since that would already instantiate the general template.
// The returned string is allocated on the heap and belongs to the caller.
template <>
char* toString(const qavo::Farbe& f)
{
    return QTest::toString(QStringLiteral("rgb(%1, %2, %3)").arg(f.r).arg(f.g).arg(f.b));
}
}  // namespace QTest

class TestPruefung : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the rows of a test by name, in the slot with the same name plus _data.
    // Renaming one half of such a pair cuts the test off from its rows.
    void gleichungPruefen_data();
    void gleichungPruefen();
    void gleichungsUrteil_data();
    void gleichungsUrteil();
    void geradenUrteil_data();
    void geradenUrteil();
    void jaNein_data();
    void jaNein();
    void jaNeinImTestProtokolliert_data();
    void jaNeinImTestProtokolliert();
};

void TestPruefung::gleichungPruefen_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<Gleichung>("eingabe");
    QTest::addColumn<Gleichung>("loesung");
    QTest::addColumn<Pruefergebnis>("ergebnis");
    using P = Pruefergebnis;

    QTest::newRow("2: the canonical answer")
        << '2' << Gleichung{5, 4, 3, 2} << Gleichung{5, 4, 3, 2} << P::Richtig;
    // Unreduced fractions count as equal by value: 2 * 2 = 1 * 4. The next rows do the same for a
    // minus sign in the denominator and for two that cancel out.
    QTest::newRow("3: 2/4 for 1/2") << '3' << Gleichung{2, 4, 1, 1} << Gleichung{1, 2, 1, 1} << P::Richtig;
    QTest::newRow("4: 1/-2 for -1/2")
        << '4' << Gleichung{1, -2, 3, 1} << Gleichung{-1, 2, 3, 1} << P::Richtig;
    QTest::newRow("5: -1/-2 for 1/2")
        << '5' << Gleichung{-1, -2, -6, -4} << Gleichung{1, 2, 3, 2} << P::Richtig;
    QTest::newRow("6: 0/7 for 0/2") << '6' << Gleichung{1, 2, 0, 7} << Gleichung{1, 2, 0, 2} << P::Richtig;
    QTest::newRow("2: slope wrong") << '2' << Gleichung{1, 2, 3, 2} << Gleichung{5, 4, 3, 2} << P::Falsch;
    QTest::newRow("6: intercept wrong")
        << '6' << Gleichung{1, 2, -3, 1} << Gleichung{1, 2, 3, 1} << P::Falsch;
    QTest::newRow("5: sign swapped") << '5' << Gleichung{3, 2, 5, 2} << Gleichung{-3, 2, 5, 2} << P::Falsch;
    // Type 6 compares exactly: 67 * 3 = 201 but 2 * 100 = 200. Type 7 accepts the same fraction
    // further down.
    QTest::newRow("6: close is not enough")
        << '6' << Gleichung{67, 100, 1, 1} << Gleichung{2, 3, 1, 1} << P::Falsch;
    // A zero denominator has its own result and must be caught before the fractions are compared.
    // Cross products alone would accept 0/0 for 0/4, because 0 * 4 and 0 * 0 are both 0. The next
    // row has the same trap in the intercept, behind a correct slope.
    QTest::newRow("5: zero slope denominator")
        << '5' << Gleichung{0, 0, 5, 2} << Gleichung{0, 4, 5, 2} << P::DivisionDurchNull;
    QTest::newRow("4: zero intercept denominator, slope right")
        << '4' << Gleichung{1, 2, 0, 0} << Gleichung{1, 2, 0, 2} << P::DivisionDurchNull;
    // Type 7 allows a small deviation. 67/100 is about 0.0033 away from 2/3 and passes, 13/20 is
    // about 0.0167 away and fails, so the limit lies between the two. The slope rows test the same
    // with 0.0033 and 0.033 around 1/3.
    QTest::newRow("7: 67/100 for 2/3")
        << '7' << Gleichung{1, 2, 67, 100} << Gleichung{1, 2, 2, 3} << P::Richtig;
    QTest::newRow("7: 13/20 for 2/3") << '7' << Gleichung{1, 2, 13, 20} << Gleichung{1, 2, 2, 3} << P::Falsch;
    QTest::newRow("7: 33/100 for 1/3 in the slope")
        << '7' << Gleichung{33, 100, 5, 2} << Gleichung{1, 3, 5, 2} << P::Richtig;
    QTest::newRow("7: 3/10 for 1/3 in the slope")
        << '7' << Gleichung{3, 10, 5, 2} << Gleichung{1, 3, 5, 2} << P::Falsch;
    QTest::newRow("7: sign-swapped exact fraction")
        << '7' << Gleichung{2, -3, -5, -2} << Gleichung{-2, 3, 5, 2} << P::Richtig;
    QTest::newRow("7: zero denominator")
        << '7' << Gleichung{1, 2, 5, 0} << Gleichung{1, 2, 5, 2} << P::DivisionDurchNull;
}

void TestPruefung::gleichungPruefen()
{
    QFETCH(char, typ);
    QFETCH(Gleichung, eingabe);
    QFETCH(Gleichung, loesung);
    QFETCH(Pruefergebnis, ergebnis);
    QCOMPARE(qavo::gleichungPruefen(typ, eingabe, loesung), ergebnis);
}

void TestPruefung::gleichungsUrteil_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<bool>("richtig");
    QTest::addColumn<QString>("text");
    for (const char typ : {'2', '3', '4', '5', '6', '7'}) {
        QTest::addRow("%c right", typ) << typ << true << "  Das ist richtig !  ";
    }
    // The wrong text differs by type in its padding: two blanks on either side for 2 to 5, one for
    // 6 and 7. The comparison is exact, so the groups need separate loops.
    for (const char typ : {'2', '3', '4', '5'}) {
        QTest::addRow("%c wrong", typ) << typ << false << "  Die Gleichung ist falsch.  ";
    }
    for (const char typ : {'6', '7'}) {
        QTest::addRow("%c wrong", typ) << typ << false << " Die Gleichung ist falsch. ";
    }
}

void TestPruefung::gleichungsUrteil()
{
    QFETCH(char, typ);
    QFETCH(bool, richtig);
    QFETCH(QString, text);
    const Urteil u = qavo::gleichungsUrteil(typ, richtig);
    QCOMPARE(u.richtig, richtig);
    QCOMPARE(q(u.text), text);
    // The brackets around Farbe{...} are needed because the preprocessor would otherwise take the
    // commas inside the braces as further macro arguments.
    QCOMPARE(u.farbe, richtig ? (Farbe{0, 255, 0}) : (Farbe{255, 0, 0}));
    QCOMPARE(u.folge, richtig ? Folgetasten::NeueAufgabeUndEnde : Folgetasten::NeuerVersuchUndLoesung);
}

void TestPruefung::geradenUrteil_data()
{
    QTest::addColumn<double>("me");
    QTest::addColumn<double>("be");
    QTest::addColumn<double>("m");  // the drawn line
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("gezeichnet");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Farbe>("farbe");

    const QString richtig = "  Das ist richtig !  ";
    const QString etwas = " Die Gerade ist etwas ungenau gezeichnet. ";
    const QString sehr = " Die Gerade ist sehr ungenau gezeichnet. ";
    const QString falsch = " Die Gerade ist falsch. ";
    const Farbe lime{0, 255, 0}, fuchsia{255, 0, 255}, rot{255, 0, 0};

    // The distance between drawn and expected value picks the band: 0.02 is right, 0.06 slightly
    // off, 0.2 far off, and from 0.25 on the line is wrong.
    QTest::newRow("1/2: 0.52") << 0.5 << 1.0 << 0.52 << 1.0 << true << richtig << lime;
    QTest::newRow("1/2: 0.56") << 0.5 << 1.0 << 0.56 << 1.0 << true << etwas << fuchsia;
    QTest::newRow("1/2: 0.7") << 0.5 << 1.0 << 0.7 << 1.0 << true << sehr << fuchsia;
    QTest::newRow("1/2: 0.75, exactly 0.25 off") << 0.5 << 1.0 << 0.75 << 1.0 << true << falsch << rot;
    // The worse of the two distances decides. A slope 0.05 off would alone be slightly inaccurate,
    // but the intercept is 0.3 off.
    QTest::newRow("slope 0.05 and intercept 0.3 off") << 0.5 << 1.0 << 0.55 << 1.3 << true << falsch << rot;
    // On and beside each threshold, slope and intercept alike.
    QTest::newRow("m 0.0399") << 0.0 << 0.0 << 0.0399 << 0.0 << true << richtig << lime;
    // A distance equal to a limit falls into the worse band. The expected values are zero in these
    // rows, so the distance is exactly the number written; subtracting from another value could
    // round it to either side of the limit.
    QTest::newRow("m 0.04") << 0.0 << 0.0 << 0.04 << 0.0 << true << etwas << fuchsia;
    QTest::newRow("b 0.0399") << 0.0 << 0.0 << 0.0 << -0.0399 << true << richtig << lime;
    QTest::newRow("b 0.04") << 0.0 << 0.0 << 0.0 << -0.04 << true << etwas << fuchsia;
    QTest::newRow("m 0.0999") << 0.0 << 0.0 << 0.0999 << 0.0 << true << etwas << fuchsia;
    QTest::newRow("m 0.1") << 0.0 << 0.0 << 0.1 << 0.0 << true << sehr << fuchsia;
    QTest::newRow("b 0.1") << 0.0 << 0.0 << 0.0 << 0.1 << true << sehr << fuchsia;
    QTest::newRow("m 0.2499") << 0.0 << 0.0 << 0.2499 << 0.0 << true << sehr << fuchsia;
    QTest::newRow("b 0.2499, m 0.1") << 0.0 << 0.0 << 0.1 << 0.2499 << true << sehr << fuchsia;
    QTest::newRow("m 0.25") << 0.0 << 0.0 << 0.25 << 0.0 << true << falsch << rot;
    QTest::newRow("b 0.25") << 0.0 << 0.0 << 0.0 << 0.25 << true << falsch << rot;
    // The line some earlier activity left matches, but none was drawn.
    QTest::newRow("nothing drawn") << 0.5 << 1.0 << 0.5 << 1.0 << false << falsch << rot;
}

void TestPruefung::geradenUrteil()
{
    QFETCH(double, me);
    QFETCH(double, be);
    QFETCH(double, m);
    QFETCH(double, b);
    QFETCH(bool, gezeichnet);
    QFETCH(QString, text);
    QFETCH(Farbe, farbe);
    const Urteil u = qavo::geradenUrteil(me, be, m, b, gezeichnet);
    QCOMPARE(q(u.text), text);
    QCOMPARE(u.farbe, farbe);
    // Only the best band counts as right. Both inaccurate bands offer a new try and the solution,
    // just as a wrong line does.
    QCOMPARE(u.richtig, text == "  Das ist richtig !  ");
    QCOMPARE(u.folge, u.richtig ? Folgetasten::NeueAufgabeUndEnde : Folgetasten::NeuerVersuchUndLoesung);
}

void TestPruefung::jaNein_data()
{
    QTest::addColumn<bool>("antwortJa");
    QTest::addColumn<bool>("aufGerade");
    QTest::addColumn<bool>("klausur");
    QTest::addColumn<bool>("richtig");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("stueck");

    // An answer is right when antwortJa equals aufGerade. Practice gives 0 points and an empty
    // piece even then, so that nothing reaches the report.
    QTest::newRow("practice ja, on the line")
        << true << true << false << true << "  Die Antwort \"ja\" war richtig.  " << 0 << "";
    QTest::newRow("practice ja, off the line")
        << true << false << false << false
        << "  Die Antwort \"ja\" war falsch. Der Punkt liegt nicht auf der Geraden.  " << 0 << "";
    QTest::newRow("practice nein, off the line")
        << false << false << false << true << "  Die Antwort \"nein\" war richtig.  " << 0 << "";
    QTest::newRow("practice nein, on the line")
        << false << true << false << false
        << "  Die Antwort \"nein\" war falsch. Der Punkt liegt auf der Geraden.  " << 0 << "";
    QTest::newRow("test ja, on the line")
        << true << true << true << true << "  Das war richtig.  ( 6 von 6 Punkten )  " << 6
        << " ja                    -------------->      6/6";
    QTest::newRow("test ja, off the line")
        << true << false << true << false << "  Das war leider falsch.  ( 0 von 6 Punkten )  " << 0
        << " ja                    nein                 0/6";
    QTest::newRow("test nein, off the line")
        << false << false << true << true << "  Das war richtig.  ( 6 von 6 Punkten )  " << 6
        << " nein                  -------------->      6/6";
    QTest::newRow("test nein, on the line")
        << false << true << true << false << "  Das war leider falsch.  ( 0 von 6 Punkten )  " << 0
        << " nein                  ja                   0/6";
}

void TestPruefung::jaNein()
{
    QFETCH(bool, antwortJa);
    QFETCH(bool, aufGerade);
    QFETCH(bool, klausur);
    QFETCH(bool, richtig);
    QFETCH(QString, text);
    QFETCH(int, punkte);
    QFETCH(QString, stueck);

    const JaNeinUrteil u = jaNeinBewerten(antwortJa, aufGerade, klausur);
    QCOMPARE(u.urteil.richtig, richtig);
    QCOMPARE(q(u.urteil.text), text);
    QCOMPARE(u.urteil.farbe, richtig ? (Farbe{0, 255, 0}) : (Farbe{255, 0, 0}));
    // No Wrong state in type 8: practice always offers the next task.
    QCOMPARE(u.urteil.folge, klausur ? Folgetasten::Keine : Folgetasten::NeueAufgabeUndEnde);
    QCOMPARE(u.punkte, punkte);
    QCOMPARE(q(u.protokollstueck), stueck);
}

void TestPruefung::jaNeinImTestProtokolliert_data()
{
    QTest::addColumn<bool>("antwortJa");
    QTest::addColumn<bool>("aufGerade");
    QTest::addColumn<int>("zuwachs");
    QTest::newRow("right") << false << false << 6;
    QTest::newRow("wrong") << true << false << 0;
}

// A scored Ja/Nein adds its points once and completes line 3 only; the
// block then written is five lines.
void TestPruefung::jaNeinImTestProtokolliert()
{
    QFETCH(bool, antwortJa);
    QFETCH(bool, aufGerade);
    QFETCH(int, zuwachs);

    Testbuch buch;
    // Starting from 17 tells adding from overwriting: a right answer must give 23, a wrong one
    // must leave 17.
    buch.punkte = 17;
    protokollSetzen(buch, aufgabenspalteTyp8(4, 1, 0, 3, 1, 4, 2));
    // These are copies taken before the booking. References would follow the Testbuch and make the
    // later comparisons hold whatever happened to the lines.
    const std::string zeile1 = buch.prot_zeile1, zeile2 = buch.prot_zeile2;

    // The task block has to be set by now, because the piece continues its third line. The true
    // marks the answer as a test answer; in practice there would be no points or piece to book.
    jaNeinVerbuchen(buch, jaNeinBewerten(antwortJa, aufGerade, true));
    const auto zeilen = ProtokollSchreiben(buch);

    QCOMPARE(buch.punkte, 17 + zuwachs);
    QCOMPARE(buch.prot_zeile1, zeile1);
    QCOMPARE(buch.prot_zeile2, zeile2);
    QCOMPARE(buch.prot_zeile3.size(), std::size_t(61 + 47));
    // Reading from the points column to the end of the line also shows that the piece was appended
    // once.
    QCOMPARE(q(buch.prot_zeile3).mid(spaltePunkte), QStringLiteral("%1/6").arg(zuwachs));
    QCOMPARE(zeilen.size(), std::size_t(5));
    QCOMPARE(zeilen[0], zeile1);
    QCOMPARE(zeilen[2], buch.prot_zeile3);
    QCOMPARE(zeilen[3], std::string(" "));
    QCOMPARE(zeilen[4], std::string(" "));
}

QAVO_TEST_GUILESS_MAIN(TestPruefung)
#include "test_pruefung.moc"
