/*
 * Checks how a posed line task is turned into its exact answer, its wording and its protocol
 * lines, and how a drawn stroke is read back as a line. Tests over fixed rows take four drawn
 * numbers, whose roles depend on the task type, and compare fractions, reals and texts with
 * expected values. Sweeps over seeded or enumerated input check the results with integer
 * arithmetic instead. Where a function draws numbers itself, a scripted source fixes the draws,
 * and the test then asks whether the script was used up. Answer fields start at 99, so a test can
 * tell a field that was written from one left alone.
 */
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <set>
#include <string>

#include "lage.h"
#include "model/aufgabengaben.h"
#include "model/aufgabenstellung.h"
#include "model/bruch.h"
#include "model/testbuch.h"
#include "model/wuerfeln.h"
#include "model/zufall.h"
#include "skriptzufall.h"
#include "testprogramm.h"

using namespace qavo;
using qavo::test::Zug;
using qavo::test::ZugZufall;

namespace {

// The functions tested here return std::string; as a QString the text fits the table columns and
// is printed readably when a comparison fails.
QString q(const std::string& s) { return QString::fromStdString(s); }
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The sign belongs to the numerator, so a denominator of zero or below fails. Zero passes with any
// positive denominator: 0/4 and 0/2 are expected answers here. std::gcd works on absolute values,
// so -3/2 passes and -2/4 does not.
bool kanonisch(std::int32_t z, std::int32_t n) { return n > 0 && (z == 0 || std::gcd(z, n) == 1); }

// y == m·x + b for whole x and y = yz/yn, exactly.
bool aufGerade(const Gleichung& g, std::int64_t x, std::int64_t yz, std::int64_t yn)
{
    // Multiplying out the denominators avoids any rounding and holds for negative denominators
    // too. For 5/4 x + 3/2 at x = 2, y = 4 the left side is 4·4·2 = 32 and the right side 5·2·2 +
    // 3·4 = 32.
    return yz * g.m_nenner * g.b_nenner == (g.m_zaehler * x * g.b_nenner + g.b_zaehler * g.m_nenner) * yn;
}

// The list needs at least four entries, in the order they are drawn. For types 2 to 6 and 8 the
// first two are y and then x of A. The last two are the fraction for B's y on the y-axis (2, 4), y
// and x of B (3, 5, 8) or the slope as a fraction (6). Types 1 and 7 take slope and intercept as
// two fractions.
Aufgabengaben gaben(char typ, const QList<int>& zufall)
{
    Aufgabengaben z;
    z.aufgabentyp = typ;
    z.zufall_1 = zufall.at(0);
    z.zufall_2 = zufall.at(1);
    z.zufall_3 = zufall.at(2);
    z.zufall_4 = zufall.at(3);
    // Marks for what a set-up must leave alone.
    z.loes_m_zaehler = z.loes_m_nenner = z.loes_b_zaehler = z.loes_b_nenner = 99;
    return z;
}

}  // namespace

// Lets both types be columns of a data table. The macro has to stand outside any namespace and
// before the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(qavo::Gleichung)
Q_DECLARE_METATYPE(qavo::Punkt)

class TestAufgabenstellung : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row, so the two names must stay in step.
    void loesung_data();
    void loesung();
    void loesungGehtDurchDiePunkte_data();
    void loesungGehtDurchDiePunkte();
    void punktC_data();
    void punktC();
    void punktCLiegtGenauDannAufDerGeraden();
    void punktCX();
    void aufgabentexte_data();
    void aufgabentexte();
    void aufgabeBerechnen_data();
    // This slot has the same name as the function it tests and hides it inside the class, which is
    // why the bodies below call qavo::aufgabeBerechnen with its namespace.
    void aufgabeBerechnen();
    void aufgabeBerechnenImTest_data();
    void aufgabeBerechnenImTest();
    void aufgabeBerechnenGeraden();
    void strich_data();
    void strich();
    void strichGrenzfaelle();
};

// The first row reads A (2 | 4), B (0 | 3/2): the slope is (4 - 1.5) / 2 = 1.25 = 5/4. Numerator
// and denominator are listed separately because a zero keeps the denominator it was computed with,
// for example 0/4 for two points four apart in x.
void TestAufgabenstellung::loesung_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<QList<int>>("zufall");  // zufall_1 .. zufall_4
    QTest::addColumn<Gleichung>("bruch");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("b");

    QTest::newRow("2: B at 1.5") << '2' << QList<int>{4, 2, 3, 2} << Gleichung{5, 4, 3, 2} << 1.25 << 1.5;
    // A (-5 | -1) and B (0 | 3/2) give (-1·2 - 3) / (-5·2) = -5/-10, which has to come out as 1/2
    // with a positive denominator.
    QTest::newRow("2: B at 1.5, slope reduced and sign moved")
        << '2' << QList<int>{-1, -5, 3, 2} << Gleichung{1, 2, 3, 2} << 0.5 << 1.5;
    QTest::newRow("2: B at -3/-2") << '2' << QList<int>{4, 2, -3, -2} << Gleichung{5, 4, 3, 2} << 1.25 << 1.5;
    QTest::newRow("4: B at -4/-2 gives b 2/1")
        << '4' << QList<int>{3, 1, -4, -2} << Gleichung{1, 1, 2, 1} << 1.0 << 2.0;
    QTest::newRow("4: B at 3/-2 gives b -3/2")
        << '4' << QList<int>{-3, 4, 3, -2} << Gleichung{-3, 8, -3, 2} << -0.375 << -1.5;
    QTest::newRow("4: B at 0/-2 keeps b 0/2")
        << '4' << QList<int>{3, -3, 0, -2} << Gleichung{-1, 1, 0, 2} << -1.0 << 0.0;
    QTest::newRow("3: equal y gives m 0/4")
        << '3' << QList<int>{3, -2, 3, 2} << Gleichung{0, 4, 3, 1} << 0.0 << 3.0;
    // Here x of B minus x of A is -4; the expected 0/4 shows that the sign is dropped from the
    // denominator even when the numerator is zero.
    QTest::newRow("3: equal y, B left of A")
        << '3' << QList<int>{-1, 2, -1, -2} << Gleichung{0, 4, -1, 1} << 0.0 << -1.0;
    QTest::newRow("5: A (3 | -2), B (-1 | 4)")
        << '5' << QList<int>{-2, 3, 4, -1} << Gleichung{-3, 2, 5, 2} << -1.5 << 2.5;
    QTest::newRow("6: A (2 | -1), m 1/2")
        << '6' << QList<int>{-1, 2, 1, 2} << Gleichung{1, 2, -2, 1} << 0.5 << -2.0;
    // A (2 | 1) with slope 1/2 gives b = (1·2 - 1·2) / 2 = 0/2, and the 2 stays.
    QTest::newRow("6: b of 0 keeps its denominator")
        << '6' << QList<int>{1, 2, 1, 2} << Gleichung{1, 2, 0, 2} << 0.5 << 0.0;
    QTest::newRow("6: slope 0") << '6' << QList<int>{3, 4, 0, 1} << Gleichung{0, 1, 3, 1} << 0.0 << 3.0;
    // The slope is 1/-6, so the sign moves up to -1/6, and b = -3 + 1/6 = -17/6.
    QTest::newRow("8: line through A (1 | -3), B (-5 | -2)")
        << '8' << QList<int>{-3, 1, -2, -5} << Gleichung{-1, 6, -17, 6} << -1.0 / 6.0 << -17.0 / 6.0;
}

// QCOMPARE on doubles uses a relative tolerance, so a row that expects 0.0 leaves no room for a
// rounding residue.
void TestAufgabenstellung::loesung()
{
    QFETCH(char, typ);
    QFETCH(QList<int>, zufall);
    QFETCH(Gleichung, bruch);
    QFETCH(double, m);
    QFETCH(double, b);
    const Loesung l = loesungBerechnen(typ, zufall[0], zufall[1], zufall[2], zufall[3]);
    QCOMPARE(l.bruch, bruch);
    QCOMPARE(l.m_wert, m);
    QCOMPARE(l.b_wert, b);
}

// Types 1 and 7 have no row, since their numbers are slope and intercept already;
// aufgabeBerechnenGeraden covers them.
void TestAufgabenstellung::loesungGehtDurchDiePunkte_data()
{
    QTest::addColumn<char>("typ");
    for (const char typ : {'2', '3', '4', '5', '6', '8'}) QTest::addRow("%c", typ) << typ;
}

// Over many generated tasks the canonical answer passes exactly through
// the given points, and the reals agree with the fractions.
void TestAufgabenstellung::loesungGehtDurchDiePunkte()
{
    QFETCH(char, typ);
    test::Lage z;
    z.aufgabentyp = typ;
    // wuerfeln passes the plot size stored in z on to the generator, so both counts have to be set
    // before the first draw.
    z.anz_x = 12;
    z.anz_y = 9;
    // The fixed seed repeats the same tasks on each run, so a failure can be reproduced.
    MersenneZufall r(31337);
    for (int i = 0; i < 3000; ++i) {
        test::wuerfeln(z, r, false);
        const Loesung l = loesungBerechnen(typ, z.zufall_1, z.zufall_2, z.zufall_3, z.zufall_4);
        const Gleichung& g = l.bruch;
        // Names the four drawn numbers in a failure message; they can be copied as a new row into
        // loesung_data.
        const QByteArray fall = QStringLiteral("%1 %2 %3 %4")
                                    .arg(z.zufall_1)
                                    .arg(z.zufall_2)
                                    .arg(z.zufall_3)
                                    .arg(z.zufall_4)
                                    .toLatin1();

        QVERIFY2(kanonisch(g.m_zaehler, g.m_nenner), fall.constData());
        QVERIFY2(kanonisch(g.b_zaehler, g.b_nenner) || (g.b_zaehler == 0 && g.b_nenner > 0),
                 fall.constData());
        // A is (zufall_2 | zufall_1): the y value is drawn before the x value. Swapping the two
        // arguments would test a different point.
        QVERIFY2(aufGerade(g, z.zufall_2, z.zufall_1, 1), fall.constData());
        // B lies on the y-axis and its y is a fraction whose denominator may be negative, so it is
        // passed as numerator and denominator rather than divided.
        if (typ == '2' || typ == '4') QVERIFY2(aufGerade(g, 0, z.zufall_3, z.zufall_4), fall.constData());
        if (typ == '3' || typ == '5' || typ == '8')
            QVERIFY2(aufGerade(g, z.zufall_4, z.zufall_3, 1), fall.constData());
        // The slope of type 6 may be drawn unreduced, such as -2/4, while the answer holds -1/2.
        // The two are therefore compared by value, not part by part.
        if (typ == '6')
            QVERIFY2(gleicherWert(g.m_zaehler, g.m_nenner, z.zufall_3, z.zufall_4), fall.constData());
        // An absolute tolerance is used because the reals may be zero or close to it, where the
        // relative comparison of QCOMPARE would reject a tiny residue.
        QVERIFY2(qAbs(l.m_wert - double(g.m_zaehler) / g.m_nenner) < 1e-9, fall.constData());
        QVERIFY2(qAbs(l.b_wert - double(g.b_zaehler) / g.b_nenner) < 1e-9, fall.constData());
    }
}

// w is the exact y of the line at cx, and cy is w rounded to the nearest whole number, with halves
// going to the even neighbour. For A (1 | 0), B (3 | 1) the line gives 0.5 at x = 2 and 1.5 at x =
// 4, so cy is 0 and 2. The flag is true just where nothing was rounded.
void TestAufgabenstellung::punktC_data()
{
    QTest::addColumn<Punkt>("a");
    QTest::addColumn<Punkt>("b");
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("cy");
    QTest::addColumn<bool>("auf");
    QTest::newRow("w = 0 on the line") << Punkt{1, -3} << Punkt{-5, -2} << -17 << 0 << true;
    QTest::newRow("w = 0.5 rounds to 0") << Punkt{1, 0} << Punkt{3, 1} << 2 << 0 << false;
    QTest::newRow("w = 1.5 rounds to 2") << Punkt{1, 0} << Punkt{3, 1} << 4 << 2 << false;
    QTest::newRow("w = 2 on the line") << Punkt{1, 0} << Punkt{3, 1} << 5 << 2 << true;
    QTest::newRow("w = -2.5 rounds to -2") << Punkt{1, 0} << Punkt{3, -1} << 6 << -2 << false;
    QTest::newRow("w = -3.5 rounds to -4") << Punkt{1, 0} << Punkt{3, -1} << 8 << -4 << false;
    QTest::newRow("w = -1/3 rounds to 0") << Punkt{1, 0} << Punkt{4, -1} << 2 << 0 << false;
    // B lies left of A, so the division is 2·(-1) / (-3): a negative divisor must round like a
    // positive one.
    QTest::newRow("w = 2/3 left of A rounds to 1") << Punkt{4, 0} << Punkt{1, -1} << 6 << 1 << false;
    QTest::newRow("steep line far out") << Punkt{1, 2} << Punkt{2, 9} << -20 << -145 << true;
}

void TestAufgabenstellung::punktC()
{
    QFETCH(Punkt, a);
    QFETCH(Punkt, b);
    QFETCH(int, cx);
    QFETCH(int, cy);
    QFETCH(bool, auf);
    const PunktC c = punktCBerechnen(a, b, cx);
    QCOMPARE(c.c.x, cx);
    QCOMPARE(c.c.y, cy);
    QCOMPARE(c.aufGerade, auf);
    // The line through B and A is the same line.
    const PunktC umgekehrt = punktCBerechnen(b, a, cx);
    // Swapping the points measures from the other end, so the whole y has to be rounded, not just
    // the offset. With A (1 | 0), B (3 | 1) and cx = 4, the offset is 1.5 from A but 0.5 from B.
    // Rounding the offset alone would give 2 from A and 1 + 0 = 1 from B.
    QCOMPARE(umgekehrt.c, c.c);
    QCOMPARE(umgekehrt.aufGerade, auf);
}

// C is on the line exactly when flagged, and never further than half a unit
// from it vertically.
void TestAufgabenstellung::punktCLiegtGenauDannAufDerGeraden()
{
    int aufGeradeZahl = 0;
    for (std::int32_t ax = 1; ax <= 4; ++ax) {
        for (std::int32_t ay = -3; ay <= 3; ++ay) {
            for (std::int32_t bx = -5; bx <= 5; ++bx) {
                // Two points with the same x give a vertical line, which has no y for a chosen x.
                if (bx == ax) continue;
                for (std::int32_t by = -4; by <= 4; ++by) {
                    // Steps of 3 from -20 end at 19 and pass through 1 and 4, so C also falls on
                    // the x of A for some points; there it must coincide with A and count as on
                    // the line.
                    for (std::int32_t cx = -20; cx <= 20; cx += 3) {
                        const PunktC c = punktCBerechnen({ax, ay}, {bx, by}, cx);
                        const std::int64_t dx = bx - ax, dy = by - ay;
                        // (y_C - y_A)·dx against (x_C - x_A)·dy, scaled by 2
                        const std::int64_t abweichung = 2 * ((c.c.y - ay) * dx - (cx - ax) * dy);
                        QCOMPARE(c.aufGerade, abweichung == 0);
                        // Divided by 2·|dx|, this says that C is at most half a unit off. A tie
                        // reaches the limit: A (1 | 0), B (3 | 1), C (4 | 2) gives 2·(2·2 - 3·1) =
                        // 2, and dx is 2.
                        QVERIFY(qAbs(abweichung) <= qAbs(dx));
                        aufGeradeZahl += c.aufGerade;
                    }
                }
            }
        }
    }
    // Guards against a sweep that never meets the flagged case and would then show nothing about
    // it.
    QVERIFY(aufGeradeZahl > 0);
}

void TestAufgabenstellung::punktCX()
{
    // The x values of A and B are 3 and -5, so the first three draws must be thrown away and 7
    // taken. The script also insists that each draw asks for the range [-20, 20], which is 41
    // values.
    ZugZufall skript({{20, 3}, {20, -5}, {20, 3}, {20, 7}});
    QCOMPARE(punktCXWuerfeln({3, 1}, {-5, 0}, skript), 7);
    QVERIFY(skript.verbraucht());

    MersenneZufall r(8);
    // The 3000 draws spread over 39 allowed values, about 77 each, so comparing the whole sets
    // shows both that 3 and -5 never appear and that the ends -20 and 20 can be reached.
    std::set<std::int32_t> gesehen;
    for (int i = 0; i < 3000; ++i) gesehen.insert(punktCXWuerfeln({3, 1}, {-5, 0}, r));
    std::set<std::int32_t> erwartet;
    for (std::int32_t x = -20; x <= 20; ++x) {
        if (x != 3 && x != -5) erwartet.insert(x);
    }
    QCOMPARE(gesehen, erwartet);
}

// The texts are built here while the table is filled, so the slot itself compares plain strings.
// Type 4 writes B's y as briefly as it can (1.5, 2, 0); type 6 writes two decimals unless the
// denominator is 1.
void TestAufgabenstellung::aufgabentexte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("erwartet");
    // Ending shared by types 4 and 5. It starts with the closing bracket, so those rows stop right
    // after the y value of B.
    const QString frage = " ).  Wie lautet die Gleichung der Geraden durch A und B ?";
    QTest::newRow("4: B at a half") << q(aufgabentextTyp4({2, 4}, 3, 2))
                                    << " Gegeben sind die Punkte A ( 2 | 4 ) und B ( 0 | 1.5" + frage;
    QTest::newRow("4: B at a negative half")
        << q(aufgabentextTyp4({2, 4}, 1, -2))
        << " Gegeben sind die Punkte A ( 2 | 4 ) und B ( 0 | -0.5" + frage;
    QTest::newRow("4: B at 3/-2") << q(aufgabentextTyp4({4, -3}, 3, -2))
                                  << " Gegeben sind die Punkte A ( 4 | -3 ) und B ( 0 | -1.5" + frage;
    QTest::newRow("4: B at -4/-2") << q(aufgabentextTyp4({-7, 0}, -4, -2))
                                   << " Gegeben sind die Punkte A ( -7 | 0 ) und B ( 0 | 2" + frage;
    // As a floating-point division, 0 / -2 gives negative zero; the text has to read 0 without a
    // sign.
    QTest::newRow("4: B at 0/-2") << q(aufgabentextTyp4({1, -1}, 0, -2))
                                  << " Gegeben sind die Punkte A ( 1 | -1 ) und B ( 0 | 0" + frage;
    QTest::newRow("5") << q(aufgabentextTyp5({3, -2}, {-1, 4}))
                       << " Gegeben sind die Punkte A ( 3 | -2 ) und B ( -1 | 4" + frage;
    QTest::newRow("6: slope 5/2") << q(aufgabentextTyp6({1, 2}, 5, 2))
                                  << " Gegeben sind der Punkt A ( 1 | 2 ) und die Steigung m = 2.50 .  Wie "
                                     "lautet die Gleichung der Geraden ?";
    QTest::newRow("6: slope -3") << q(aufgabentextTyp6({4, -3}, -3, 1))
                                 << " Gegeben sind der Punkt A ( 4 | -3 ) und die Steigung m = -3 .  Wie "
                                    "lautet die Gleichung der Geraden ?";
    QTest::newRow("6: slope -1/4") << q(aufgabentextTyp6({1, 0}, -1, 4))
                                   << " Gegeben sind der Punkt A ( 1 | 0 ) und die Steigung m = -0.25 .  Wie "
                                      "lautet die Gleichung der Geraden ?";
    QTest::newRow("6: slope 6/5, two decimals")
        << q(aufgabentextTyp6({2, -1}, 6, 5))
        << " Gegeben sind der Punkt A ( 2 | -1 ) und die Steigung m = 1.20 .  "
           "Wie lautet die Gleichung der Geraden ?";
    QTest::newRow("6: slope -2/4 as drawn")
        << q(aufgabentextTyp6({2, -1}, -2, 4))
        << " Gegeben sind der Punkt A ( 2 | -1 ) und die Steigung m = -0.50 .  "
           "Wie lautet die Gleichung der Geraden ?";
    QTest::newRow("6: slope 12/5") << q(aufgabentextTyp6({1, 0}, 12, 5))
                                   << " Gegeben sind der Punkt A ( 1 | 0 ) und die Steigung m = 2.40 .  Wie "
                                      "lautet die Gleichung der Geraden ?";
    QTest::newRow("8")
        << q(aufgabentextTyp8({1, -3}, {-5, -2}, {-17, 0}))
        << " Gegeben sind die Punkte A ( 1 | -3 ),  B ( -5 | -2 ) und C ( -17 | 0 ).  Liegt der Punkt C "
           "auf der Geraden durch A und B ?";
}

void TestAufgabenstellung::aufgabentexte()
{
    QFETCH(QString, text);
    QFETCH(QString, erwartet);
    QCOMPARE(text, erwartet);
}

// In these rows the only draw a set-up makes is the x of C for type 8. The others carry an empty
// script, so a draw they should not make throws. Types 2 and 3 expect an empty text.
void TestAufgabenstellung::aufgabeBerechnen_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<QList<int>>("zufall");
    QTest::addColumn<QList<Zug>>("zuege");  // x of C
    QTest::addColumn<QString>("text");
    QTest::addColumn<Gleichung>("loes");
    QTest::addColumn<bool>("aufGerade");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("b");

    QTest::newRow("2") << '2' << QList<int>{4, 2, 3, 2} << QList<Zug>{} << QString() << Gleichung{5, 4, 3, 2}
                       << false << 1.25 << 1.5;
    QTest::newRow("3") << '3' << QList<int>{3, -2, 3, 2} << QList<Zug>{} << QString() << Gleichung{0, 4, 3, 1}
                       << false << 0.0 << 3.0;
    QTest::newRow("4")
        << '4' << QList<int>{3, -3, 0, -2} << QList<Zug>{}
        << " Gegeben sind die Punkte A ( -3 | 3 ) und B ( 0 | 0 ).  Wie lautet die Gleichung der Geraden "
           "durch A und B ?"
        << Gleichung{-1, 1, 0, 2} << false << -1.0 << 0.0;
    QTest::newRow("5")
        << '5' << QList<int>{-2, 3, 4, -1} << QList<Zug>{}
        << " Gegeben sind die Punkte A ( 3 | -2 ) und B ( -1 | 4 ).  Wie lautet die Gleichung der Geraden "
           "durch A und B ?"
        << Gleichung{-3, 2, 5, 2} << false << -1.5 << 2.5;
    QTest::newRow("6")
        << '6' << QList<int>{-1, 2, 1, 2} << QList<Zug>{}
        << " Gegeben sind der Punkt A ( 2 | -1 ) und die Steigung m = 0.50 .  Wie lautet die Gleichung "
           "der Geraden ?"
        << Gleichung{1, 2, -2, 1} << false << 0.5 << -2.0;
    // The draws 1 and 3 are the x values of A and B and are rejected; 5 gives y = (5 - 1) / 2 = 2
    // exactly. The expected 99s are the marks from gaben, which type 8 leaves in place.
    QTest::newRow("8: C on the line, x of C redrawn off A and B")
        << '8' << QList<int>{0, 1, 1, 3} << QList<Zug>{{20, 1}, {20, 3}, {20, 5}}
        << " Gegeben sind die Punkte A ( 1 | 0 ),  B ( 3 | 1 ) und C ( 5 | 2 ).  Liegt der Punkt C auf der "
           "Geraden "
           "durch A und B ?"
        << Gleichung{99, 99, 99, 99} << true << 0.5 << -0.5;
    // At x = 4 the line has y = 1.5, which rounds to 2, so C is half a unit above the line.
    QTest::newRow("8: C off the line")
        << '8' << QList<int>{0, 1, 1, 3} << QList<Zug>{{20, 4}}
        << " Gegeben sind die Punkte A ( 1 | 0 ),  B ( 3 | 1 ) und C ( 4 | 2 ).  Liegt der Punkt C auf der "
           "Geraden "
           "durch A und B ?"
        << Gleichung{99, 99, 99, 99} << false << 0.5 << -0.5;
}

// The state a practice set-up leaves; type 8 keeps the answer fractions
// and points of the task before.
void TestAufgabenstellung::aufgabeBerechnen()
{
    QFETCH(char, typ);
    QFETCH(QList<int>, zufall);
    QFETCH(QList<Zug>, zuege);
    QFETCH(QString, text);
    QFETCH(Gleichung, loes);
    QFETCH(bool, aufGerade);
    QFETCH(double, m);
    QFETCH(double, b);

    Aufgabengaben z = gaben(typ, zufall);
    // Starts with the opposite of the expected flag, so a type 8 row passes only if the set-up
    // really writes it.
    z.punkt_auf_gerade = !aufGerade;
    ZugZufall r(zuege);
    Aufgabenstellung s;
    try {
        // The scripted source throws on a wrong or surplus draw; the catch below turns that into a
        // failure of this row with the message of the draw.
        s = qavo::aufgabeBerechnen(z, r, nullptr);
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
    // Too few draws do not throw, so a skipped draw shows up only here.
    QVERIFY(r.verbraucht());
    QCOMPARE(q(s.text), text);
    // The extra brackets are needed: the preprocessor does not treat braces as grouping and would
    // split the macro argument at the commas.
    QCOMPARE((Gleichung{z.loes_m_zaehler, z.loes_m_nenner, z.loes_b_zaehler, z.loes_b_nenner}), loes);
    QVERIFY(s.mitGerade);
    QCOMPARE(s.m_wert, m);
    QCOMPARE(s.b_wert, b);
    // For the other types the column is just a filler and the flag is not looked at.
    if (typ == '8') QCOMPARE(z.punkt_auf_gerade, aufGerade);
}

// The lines are compared blank for blank, trailing ones included. Most are padded to 61
// characters, for example 57 of text and 4 blanks in the first row, but the lines of type 1 and
// the first two of type 8 are not. The space between the point's letter and its bracket also
// differs: type 5 has one, types 4, 6 and 8 have none.
void TestAufgabenstellung::aufgabeBerechnenImTest_data()
{
    QTest::addColumn<char>("typ");
    // Number of tasks posed before this one; the protocol shows the next number, right-aligned in
    // two places (" 1." after 0, "10." after 9).
    QTest::addColumn<int>("nrVorher");
    QTest::addColumn<QList<int>>("zufall");
    QTest::addColumn<QList<Zug>>("zuege");
    QTest::addColumn<QString>("zeile1");
    QTest::addColumn<QString>("zeile2");
    QTest::addColumn<QString>("zeile3");

    const QString wieLautet = "     Wie lautet die Gleichung der Geraden durch A und B ?" + blanks(4);
    QTest::newRow("4, first task") << '4' << 0 << QList<int>{-2, 3, 3, 2} << QList<Zug>{}
                                   << " 1.  Gegeben sind die Punkte A( 3 | -2 ) und B( 0 | 1.5 )" + blanks(4)
                                   << wieLautet << blanks(61);
    QTest::newRow("5") << '5' << 6 << QList<int>{-2, 3, 4, -1} << QList<Zug>{}
                       << " 7.  Gegeben sind die Punkte A ( 3 | -2 ) und B ( -1 | 4 )" + blanks(3)
                       << wieLautet << blanks(61);
    QTest::newRow("6, third task") << '6' << 2 << QList<int>{-1, 2, 1, 2} << QList<Zug>{}
                                   << " 3.  Gegeben sind der Punkt A( 2 | -1 ) und " + blanks(17)
                                   << "     die Steigung m = 0.50" + blanks(35)
                                   << "     Wie lautet die Gleichung der Geraden ?" + blanks(18);
    // The fractions span three lines, so numerators and denominators have to stand above and below
    // their dashes: 36 characters lead up to the first "---", and the 5 blanks match " x + "
    // between the two.
    QTest::newRow("1: -3/4 and 1/2 as task 5")
        << '1' << 4 << QList<int>{-3, 4, 1, 2} << QList<Zug>{} << blanks(36) + " -3" + blanks(5) + "  1"
        << " 5. Zeichnen Sie die Gerade zu  y = --- x + ---" << blanks(36) + "  4" + blanks(5) + "  2";
    QTest::newRow("7 as task 10") << '7' << 9 << QList<int>{-2, 3, 5, 2} << QList<Zug>{} << blanks(61)
                                  << "10. Gleichung einer vorgegebenen Geraden" + blanks(21) << blanks(61);
    QTest::newRow("8") << '8' << 9 << QList<int>{-3, 1, -2, -5} << QList<Zug>{{20, -17}}
                       << "10.  Gegeben sind die Punkte A( 1 | -3 ),  B( -5 | -2 )"
                       << "     und C( -17 | 0 )"
                       << "     Liegt der Punkt C auf der Geraden durch A und B ?" + blanks(7);
}

void TestAufgabenstellung::aufgabeBerechnenImTest()
{
    QFETCH(char, typ);
    QFETCH(int, nrVorher);
    QFETCH(QList<int>, zufall);
    QFETCH(QList<Zug>, zuege);
    QFETCH(QString, zeile1);
    QFETCH(QString, zeile2);
    QFETCH(QString, zeile3);

    Aufgabengaben z = gaben(typ, zufall);
    Testbuch buch;
    buch.aufgaben_nr = nrVorher;
    ZugZufall r(zuege);
    try {
        qavo::aufgabeBerechnen(z, r, &buch);
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
    // The count goes up by exactly one for each task that enters the protocol.
    QCOMPARE(buch.aufgaben_nr, nrVorher + 1);
    QCOMPARE(q(buch.prot_zeile1), zeile1);
    QCOMPARE(q(buch.prot_zeile2), zeile2);
    QCOMPARE(q(buch.prot_zeile3), zeile3);
}

// Kind '1' poses with no line drawn and keeps the line drawn last; kind '7'
// draws the task's own line; the plot-only kinds in test mode leave the count
// and the protocol alone.
void TestAufgabenstellung::aufgabeBerechnenGeraden()
{
    {
        Aufgabengaben z = gaben('1', {1, 2, 3, 4});
        ZugZufall r({});
        const Aufgabenstellung s = qavo::aufgabeBerechnen(z, r, nullptr);
        QVERIFY(s.text.empty());
        QVERIFY(!s.mitGerade);
        // The answer is reset to default fractions: the 99 marks must be gone, unlike in type 8,
        // which keeps them.
        QCOMPARE((Gleichung{z.loes_m_zaehler, z.loes_m_nenner, z.loes_b_zaehler, z.loes_b_nenner}),
                 Gleichung{});
    }
    {
        Aufgabengaben z = gaben('7', {-2, 3, 5, 2});
        ZugZufall r({});
        const Aufgabenstellung s = qavo::aufgabeBerechnen(z, r, nullptr);
        QVERIFY(s.text.empty());
        QVERIFY(s.mitGerade);
        QCOMPARE(s.m_wert, -2.0 / 3.0);
        QCOMPARE(s.b_wert, 2.5);
        QCOMPARE((Gleichung{z.loes_m_zaehler, z.loes_m_nenner, z.loes_b_zaehler, z.loes_b_nenner}),
                 (Gleichung{-2, 3, 5, 2}));
    }
    {
        // A horizontal line keeps the drawn denominator of its zero slope.
        Aufgabengaben z = gaben('7', {0, 5, -1, 4});
        ZugZufall r({});
        qavo::aufgabeBerechnen(z, r, nullptr);
        QCOMPARE((Gleichung{z.loes_m_zaehler, z.loes_m_nenner, z.loes_b_zaehler, z.loes_b_nenner}),
                 (Gleichung{0, 5, -1, 4}));
    }
    for (const char typ : {'\0', '9'}) {
        // Neither value is a task type with a set-up of its own here, so even the mark in the
        // answer has to survive.
        Aufgabengaben z = gaben(typ, {1, 2, 3, 4});
        Testbuch buch;
        ZugZufall r({});
        const Aufgabenstellung s = qavo::aufgabeBerechnen(z, r, &buch);
        QVERIFY(s.text.empty());
        QVERIFY(!s.mitGerade);
        QCOMPARE(z.loes_m_zaehler, 99);
        QCOMPARE(buch.aufgaben_nr, 0);
    }
    // Types 2 and 3 have no question text in practice either; in test mode they must not use up a
    // task number.
    for (const char typ : {'2', '3'}) {
        Aufgabengaben z = gaben(typ, {1, 2, 3, 4});
        Testbuch buch;
        ZugZufall r({});
        qavo::aufgabeBerechnen(z, r, &buch);
        QCOMPARE(buch.aufgaben_nr, 0);
        QVERIFY(buch.prot_zeile1.empty());
    }
}

// A stroke from (x1, y1) to (x2, y2) over a plot with its origin at
// (200, 150).
void TestAufgabenstellung::strich_data()
{
    // Pixel y grows downwards, so a rising line has the smaller y at its right end. With units of
    // 40 the end (280, 110) is 80 right and 40 up from the origin, the point (2 | 1). The
    // intercept is fitted to hundredths and then reduced, but a zero stays 0/100.
    QTest::addColumn<QList<int>>("strich");   // x1, y1, x2, y2
    QTest::addColumn<QList<int>>("einheit");  // einheit_x, einheit_y
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("b");
    QTest::addColumn<Gleichung>("bruch");

    QTest::newRow("origin to (2 | 1)")
        << QList<int>{200, 150, 280, 110} << QList<int>{40, 40} << 0.5 << 0.0 << Gleichung{1, 2, 0, 100};
    QTest::newRow("right to left: same line")
        << QList<int>{280, 110, 200, 150} << QList<int>{40, 40} << 0.5 << 0.0 << Gleichung{1, 2, 0, 100};
    QTest::newRow("units 30 x 40, 30 right and 40 up")
        << QList<int>{200, 150, 230, 110} << QList<int>{30, 40} << 1.0 << 0.0 << Gleichung{1, 1, 0, 100};
    // 5 px of 40 are 0.125, or 12.5 hundredths; the tie goes to the even 12, and 12/100 reduces to
    // 3/25. The zero slope keeps its unreduced denominator, 40 px · unit 40 = 1600.
    QTest::newRow("on the y-axis 5 px up: 12.5 hundredths round to 12")
        << QList<int>{200, 145, 240, 145} << QList<int>{40, 40} << 0.0 << 0.125 << Gleichung{0, 1600, 3, 25};
    QTest::newRow("falling, start left of the axis")
        << QList<int>{160, 110, 240, 190} << QList<int>{40, 40} << -1.0 << 0.0 << Gleichung{-1, 1, 0, 100};
    // 15 px of 40 are 37.5 hundredths; here the even neighbour is 38, so 38/100 becomes 19/50.
    QTest::newRow("intercept 0.375 rounds to 38 hundredths")
        << QList<int>{200, 135, 208, 135} << QList<int>{40, 40} << 0.0 << 0.375 << Gleichung{0, 320, 19, 50};
}

void TestAufgabenstellung::strich()
{
    QFETCH(QList<int>, strich);
    QFETCH(QList<int>, einheit);
    QFETCH(double, m);
    QFETCH(double, b);
    QFETCH(Gleichung, bruch);

    const auto g =
        strichAuswerten(strich[0], strich[1], strich[2], strich[3], 200, 150, einheit[0], einheit[1]);
    // Has to come before the accesses below: a failed QVERIFY leaves the slot, so an empty result
    // is never dereferenced.
    QVERIFY(g.has_value());
    QCOMPARE(g->m_wert, m);
    QCOMPARE(g->b_wert, b);
    QCOMPARE(g->bruch, bruch);
}

// No slope without horizontal extent; far-off positions overflow nothing.
void TestAufgabenstellung::strichGrenzfaelle()
{
    // A click without movement and a vertical stroke both have no horizontal extent and must give
    // no line at all.
    QVERIFY(!strichAuswerten(10, 10, 10, 10, 200, 150, 40, 40));
    QVERIFY(!strichAuswerten(10, 10, 10, 300, 200, 150, 40, 40));

    constexpr std::int32_t gross = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t klein = std::numeric_limits<std::int32_t>::min();
    // dy · einheit_x is about 2^31 · 2^31: no 32-bit product survives that.
    const auto steil = strichAuswerten(0, gross, 1, klein, 200, 150, gross, 1);
    QVERIFY(steil.has_value());
    QVERIFY(std::isfinite(steil->m_wert) && std::isfinite(steil->b_wert));
    // The stroke climbs 2^32 - 1 pixels over one pixel, and the units scale that by 2^31 - 1, so
    // the slope is about 9.22e18, just below 2^63.
    QVERIFY(steil->m_wert > 9e18);
    QVERIFY(steil->bruch.m_nenner > 0);
    QVERIFY(steil->bruch.m_zaehler > 0);
    // The fitted fraction keeps the slope's size to within the scaling.
    QVERIFY(double(steil->bruch.m_zaehler) / steil->bruch.m_nenner > 1e9);
    QCOMPARE(steil->bruch.b_nenner > 0, true);

    // Both extents are 2^32 - 1 pixels, so they cancel and the units decide: -160/5 = -32. The
    // stroke runs right and down, hence the minus sign, and the fraction must reduce to exactly
    // -32/1 despite the huge products.
    const auto weit = strichAuswerten(klein, klein, gross, gross, 200, 150, 160, 5);
    QVERIFY(weit.has_value());
    QCOMPARE(weit->m_wert, -32.0);
    QCOMPARE(weit->bruch.m_zaehler, -32);
    QCOMPARE(weit->bruch.m_nenner, 1);
    QVERIFY(std::isfinite(weit->b_wert));
}

// The moc file is included after this because the class with Q_OBJECT is defined in a source file,
// not in a header.
QAVO_TEST_GUILESS_MAIN(TestAufgabenstellung)
#include "test_aufgabenstellung.moc"
