/*
 * Checks how test::wuerfeln fills the four numbers zufall_1 to zufall_4 of a task for a given
 * type, plot range and test flag, and checks the table of task types that goes with it. The rules
 * for a valid draw stand in verletzung, which the tests with random sources apply after each draw.
 * Seeded sources are used for value sets and distribution, a limited source for ranges that hold
 * no allowed value, and a scripted source for the exact sequence of draws. The numbers are read as
 * two pairs, zufall_1 with zufall_2 and zufall_3 with zufall_4, and the second pair is partly
 * checked against the first.
 */
#include <QtTest>

#include <cstdint>
#include <numeric>
#include <set>
#include <string>

#include "lage.h"
#include "model/aufgabentypen.h"
#include "model/wuerfeln.h"
#include "model/zufall.h"
#include "skriptzufall.h"
#include "testprogramm.h"

using namespace qavo;
using qavo::test::BegrenzterZufall;
using qavo::test::Zug;
using qavo::test::ZugZufall;

namespace {

using Menge = std::set<std::int32_t>;

// Both ends belong to the set, and lo > hi gives an empty one. bereich(-2, 2, {0}) is {-2, -1, 1,
// 2}; values in ohne that lie outside the range change nothing.
Menge bereich(std::int32_t lo, std::int32_t hi, Menge ohne = {})
{
    Menge m;
    for (std::int32_t v = lo; v <= hi; ++v) {
        if (!ohne.count(v)) m.insert(v);
    }
    return m;
}

// A zero numerator passes with any denominator, because zero is not reduced: 0/6 stays 0/6,
// although gcd(0, 6) is 6. std::gcd ignores signs, so -4 and 6 give 2 and fail.
bool teilerfremd(std::int32_t z, std::int32_t n) { return z == 0 || std::gcd(z, n) == 1; }

// What a draw of the given type may give, by the table of resulting sets.
QString verletzung(char typ, bool klausur, std::int32_t ax, std::int32_t ay, const Aufgabengaben& z)
{
    const auto in = [](std::int32_t v, const Menge& m) { return m.count(v) == 1; };
    // For these types the first pair must come out as a fraction with a positive denominator in
    // lowest terms. Type 8 belongs here but not in kanonisch2, since its second pair is a point
    // whose x may be negative.
    const bool kanonisch1 = typ == '1' || typ == '6' || typ == '7' || typ == '8';
    const bool kanonisch2 = typ == '1' || typ == '6' || typ == '7';

    // The checks stop at the first broken rule and return its text; an empty string means the draw
    // is valid.
    if (!in(z.zufall_1, bereich(-ay, ay))) return "zufall_1 out of range";
    if (kanonisch1) {
        if (!in(z.zufall_2, bereich(1, ax))) return "zufall_2 not in [1, anz_x]";
        if (!teilerfremd(z.zufall_1, z.zufall_2)) return "first pair not reduced";
    } else if (!in(z.zufall_2, bereich(-ax, ax, {0}))) {
        return "zufall_2 not in [-anz_x, anz_x] without 0";
    }

    // Type 6 draws this number from a fixed range that does not depend on the plot. In type 8 the
    // y of B must differ from the y of A, so the allowed set depends on the zufall_1 of the same
    // draw.
    const Menge z3 = typ == '6'   ? bereich(-12, 12)
                     : typ == '8' ? bereich(-ay, ay, {z.zufall_1})
                                  : bereich(-ay, ay);
    if (!in(z.zufall_3, z3)) return "zufall_3 out of its set";

    // A type without a case leaves this set empty, so any zufall_4 is then reported as out of its
    // set.
    Menge z4;
    switch (typ) {
    case '1': z4 = {1, 2}; break;
    case '2':
    case '4': z4 = {-2, -1, 1, 2}; break;
    case '3':
    case '5':
    // The x of B may be neither 0 nor the x of A. With ax = 3 and zufall_2 = 2 the set is {-3, -2,
    // -1, 1, 3}.
    case '8': z4 = bereich(-ax, ax, {0, z.zufall_2}); break;
    case '6': z4 = {1, 2, 4, 5}; break;
    // The denominator 3 is allowed in practice only. A drawn 4 may still end as 2 or 1 after
    // reducing, so the set holds for the reduced value as well.
    case '7': z4 = klausur ? Menge{1, 2, 4} : Menge{1, 2, 3, 4}; break;
    }
    if (!in(z.zufall_4, z4)) return "zufall_4 out of its set";
    if (kanonisch2 && !teilerfremd(z.zufall_3, z.zufall_4)) return "second pair not reduced";
    return {};
}

}  // namespace

// Qt Test runs each private slot as a test and finds its table by the name with _data appended, so
// the two names must be changed together.
class TestWuerfeln : public QObject {
    Q_OBJECT

private slots:
    void wertemengen_data();
    void wertemengen();
    void anzXEins_data();
    void anzXEins();
    void endetImmer_data();
    void endetImmer();
    void skript_data();
    void skript();
    void unbekannterTypZiehtNichts();
    void gleichverteilt();
    void aufgabentypen();
};

void TestWuerfeln::wertemengen_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<bool>("klausur");
    QTest::addColumn<int>("ax");
    QTest::addColumn<int>("ay");
    QTest::addColumn<QList<int>>("alleZ4");  // every one must appear; empty: [-ax, ax] without 0

    // The empty list stands for a set that depends on ax, which wertemengen builds itself.
    const QList<int> xOhneNull;
    QTest::newRow("1") << '1' << false << 10 << 7 << QList<int>{1, 2};
    QTest::newRow("1 in the test") << '1' << true << 10 << 7 << QList<int>{1, 2};
    QTest::newRow("2") << '2' << false << 10 << 7 << QList<int>{-2, -1, 1, 2};
    QTest::newRow("3") << '3' << false << 10 << 7 << xOhneNull;
    QTest::newRow("4") << '4' << true << 12 << 9 << QList<int>{-2, -1, 1, 2};
    QTest::newRow("5") << '5' << true << 12 << 9 << xOhneNull;
    QTest::newRow("6") << '6' << true << 10 << 7 << QList<int>{1, 2, 4, 5};
    QTest::newRow("7 practice") << '7' << false << 10 << 7 << QList<int>{1, 2, 3, 4};
    QTest::newRow("7 test") << '7' << true << 10 << 7 << QList<int>{1, 2, 4};
    QTest::newRow("8") << '8' << true << 10 << 7 << xOhneNull;
    QTest::newRow("8 small plot") << '8' << false << 3 << 2 << xOhneNull;
    // With ay = 0 the intercept is always 0, yet all denominators must still turn up, which only
    // works if 0/n keeps its n. Type 8 has no such row, because its y of B would have no value
    // left in [0, 0] and is covered by endetImmer.
    QTest::newRow("1 no vertical room") << '1' << false << 4 << 0 << QList<int>{1, 2};
    QTest::newRow("5 no vertical room") << '5' << false << 4 << 0 << xOhneNull;
    QTest::newRow("6 no vertical room") << '6' << false << 4 << 0 << QList<int>{1, 2, 4, 5};
}

// Over many seeded draws every number stays in its set, and every value of
// each set turns up.
void TestWuerfeln::wertemengen()
{
    QFETCH(char, typ);
    QFETCH(bool, klausur);
    QFETCH(int, ax);
    QFETCH(int, ay);
    QFETCH(QList<int>, alleZ4);

    test::Lage z;
    z.aufgabentyp = typ;
    z.anz_x = ax;
    z.anz_y = ay;
    // The type is added to the seed so that the types do not all run on the same sequence.
    MersenneZufall r(4711u + std::uint64_t(typ));

    Menge z1, z2, z3, z4;
    for (int i = 0; i < 4000; ++i) {
        test::wuerfeln(z, r, klausur);
        const QString fehler = verletzung(typ, klausur, ax, ay, z);
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1 in %2 %3 %4 %5")
                                                  .arg(fehler)
                                                  .arg(z.zufall_1)
                                                  .arg(z.zufall_2)
                                                  .arg(z.zufall_3)
                                                  .arg(z.zufall_4)));
        z1.insert(z.zufall_1);
        z2.insert(z.zufall_2);
        z3.insert(z.zufall_3);
        z4.insert(z.zufall_4);
    }

    const bool kanonisch1 = typ == '1' || typ == '6' || typ == '7' || typ == '8';
    QCOMPARE(z1, bereich(-ay, ay));
    QCOMPARE(z2, kanonisch1 ? bereich(1, ax) : bereich(-ax, ax, {0}));
    // The exclusions that apply within one draw vanish over many: type 8 never repeats the y of A
    // in B, but as A changes, each y occurs for B at some point. The full range is therefore
    // expected here, and likewise for zufall_4 below.
    QCOMPARE(z3, typ == '6' ? bereich(-12, 12) : bereich(-ay, ay));
    QCOMPARE(z4, alleZ4.isEmpty() ? bereich(-ax, ax, {0}) : Menge(alleZ4.begin(), alleZ4.end()));
}

void TestWuerfeln::anzXEins_data()
{
    QTest::addColumn<char>("typ");
    QTest::newRow("3") << '3';
    QTest::newRow("5") << '5';
    QTest::newRow("8") << '8';
}

void TestWuerfeln::anzXEins()
{
    QFETCH(char, typ);
    test::Lage z;
    z.aufgabentyp = typ;
    z.anz_x = 1;
    z.anz_y = 6;
    MersenneZufall r(99);
    Menge paare;
    for (int i = 0; i < 500; ++i) {
        test::wuerfeln(z, r, false);
        // With anz_x = 1 only -1 and 1 are left as x, and B may not take the x of A, so each draw
        // must use both. Comparing as sets leaves the order open.
        QCOMPARE(Menge({z.zufall_2, z.zufall_4}), Menge({-1, 1}));
        // The first pair of type 8 has a positive denominator, which fixes A at 1 and B at -1.
        if (typ == '8') QCOMPARE(z.zufall_2, 1);
        paare.insert(z.zufall_2);
    }
    // Both orders occur where the pair is not normalised.
    QCOMPARE(int(paare.size()), typ == '8' ? 1 : 2);
}

void TestWuerfeln::endetImmer_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<int>("ax");
    QTest::addColumn<int>("ay");
    for (char typ = '1'; typ <= '8'; ++typ) {
        QTest::addRow("%c, anz_x 0", typ) << typ << 0 << 5;
    }
    QTest::newRow("3, anz_x negative") << '3' << -2 << 5;
    QTest::newRow("8, anz_y 0") << '8' << 5 << 0;
    QTest::newRow("8, both 0") << '8' << 0 << 0;
    QTest::newRow("5, both 0") << '5' << 0 << 0;
}

// Ranges without an allowed value are widened to ±1 and nothing else.
void TestWuerfeln::endetImmer()
{
    QFETCH(char, typ);
    QFETCH(int, ax);
    QFETCH(int, ay);
    test::Lage z;
    z.aufgabentyp = typ;
    z.anz_x = ax;
    z.anz_y = ay;
    // The limits expected after widening: anz_x = -2 counts as 1, while a negative anz_y would
    // count as 0.
    const std::int32_t axWeit = std::max(ax, 1);
    const std::int32_t ayEff = std::max(ay, 0);
    // 300 tasks need far fewer than 100000 draws when every loop can end.
    BegrenzterZufall r(2024, 100000);
    Menge z2, z3;
    for (int i = 0; i < 300; ++i) {
        try {
            test::wuerfeln(z, r, false);
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        // Only type 8 widens anz_y, and only for the y of B. Passing 1 here would also let
        // zufall_1 = 1 through, so zufall_1 is checked against ayEff separately below.
        const QString fehler = verletzung(typ, false, axWeit, typ == '8' ? std::max(ay, 1) : ayEff, z);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        QVERIFY(z.zufall_2 != 0);
        QVERIFY(z.zufall_4 != 0);
        QVERIFY(z.zufall_1 >= -ayEff && z.zufall_1 <= ayEff);  // step 1 is never widened
        z2.insert(z.zufall_2);
        z3.insert(z.zufall_3);
    }
    const bool kanonisch1 = typ == '1' || typ == '6' || typ == '7' || typ == '8';
    // Without horizontal room the x of A can only be -1 or 1, and normalising turns both into 1.
    if (ax <= 0) QCOMPARE(z2, kanonisch1 ? Menge({1}) : Menge({-1, 1}));
    // The y of A is 0 here and B must differ from it, so 0 drops out of [-1, 1].
    if (typ == '8' && ay == 0) QCOMPARE(z3, Menge({-1, 1}));
}

void TestWuerfeln::skript_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<bool>("klausur");
    QTest::addColumn<int>("ax");
    QTest::addColumn<int>("ay");
    QTest::addColumn<QList<Zug>>("zuege");  // {k, v}: the draw in [-k, k] gives v
    QTest::addColumn<QList<int>>("ergebnis");

    // Traced: -4/-6 becomes 4/6 and then 2/3. For the second pair the denominator 0 is rejected
    // and drawn again, and 3/-2 becomes -3/2.
    QTest::newRow("1: pairs normalised, then reduced")
        << '1' << false << 10 << 7 << QList<Zug>{{7, -4}, {10, -6}, {7, 3}, {2, 0}, {2, -2}}
        << QList<int>{2, 3, -3, 2};
    QTest::newRow("2: x of A never 0, pairs kept as drawn")
        << '2' << false << 10 << 7 << QList<Zug>{{7, 4}, {10, 0}, {10, 0}, {10, -2}, {7, -5}, {2, -1}}
        << QList<int>{4, -2, -5, -1};
    // The draws 2 (the x of A) and 0 are rejected before -1 is taken, and only the x is drawn
    // again, not the y.
    QTest::newRow("3: x of B neither 0 nor x of A, equal y allowed")
        << '3' << false << 10 << 7 << QList<Zug>{{7, 1}, {10, 2}, {7, 1}, {10, 2}, {10, 0}, {10, -1}}
        << QList<int>{1, 2, 1, -1};
    QTest::newRow("4: B's y as a fraction -4/-2 kept")
        << '4' << true << 10 << 7 << QList<Zug>{{7, -4}, {10, 3}, {7, -4}, {2, -2}}
        << QList<int>{-4, 3, -4, -2};
    QTest::newRow("5: extremes of the ranges")
        << '5' << true << 10 << 7 << QList<Zug>{{7, 0}, {10, -10}, {7, 7}, {10, -10}, {10, 10}}
        << QList<int>{0, -10, 7, 10};
    // 0/-6 becomes 0/6, not 0/1. The second denominator is drawn from [-5, 5], where 3, 0 and -3
    // are rejected, so 5/2 remains.
    QTest::newRow("6: A on the x-axis only loses its sign")
        << '6' << false << 10 << 7 << QList<Zug>{{7, 0}, {10, -6}, {12, 5}, {5, 3}, {5, 0}, {5, -3}, {5, 2}}
        << QList<int>{0, 6, 5, 2};
    // 3/9 becomes 1/3, and -12/-4 becomes 3/1. Rejection looks at the denominator as drawn,
    // reduction comes afterwards.
    QTest::newRow("6: both pairs normalised and reduced")
        << '6' << true << 10 << 7 << QList<Zug>{{7, 3}, {10, 9}, {12, -12}, {5, -4}}
        << QList<int>{1, 3, 3, 1};
    QTest::newRow("7 practice: denominator 3 allowed")
        << '7' << false << 10 << 7 << QList<Zug>{{7, 2}, {10, 1}, {7, -2}, {4, 0}, {4, 3}}
        << QList<int>{2, 1, -2, 3};
    QTest::newRow("7 test: denominators -3, 0, 3 rejected")
        << '7' << true << 10 << 7 << QList<Zug>{{7, 2}, {10, 1}, {7, 2}, {4, 3}, {4, -3}, {4, 0}, {4, -4}}
        << QList<int>{2, 1, -1, 2};
    // A is 4/2, reduced to 2/1. B's y = 2 is therefore rejected, while 4, the y first drawn for A,
    // is accepted; in the same way x = 1 is rejected because it is the reduced x of A.
    QTest::newRow("8: y of B compared with A's reduced y")
        << '8' << true << 10 << 7 << QList<Zug>{{7, 4}, {10, 2}, {7, 2}, {7, 4}, {10, 1}, {10, 0}, {10, -3}}
        << QList<int>{2, 1, 4, -3};
    QTest::newRow("8 with anz_y 0: y of B from [-1, 1]")
        << '8' << false << 4 << 0 << QList<Zug>{{0, 0}, {4, -2}, {1, 0}, {1, 1}, {4, 1}}
        << QList<int>{0, 2, 1, 1};
    // The range is widened for both x draws: A rejects 0 and takes -1, B rejects -1 and 0 and
    // takes 1. The y draws keep their range [-2, 2].
    QTest::newRow("3 with anz_x 0: x draws from [-1, 1]")
        << '3' << false << 0 << 2 << QList<Zug>{{2, 1}, {1, 0}, {1, -1}, {2, -2}, {1, -1}, {1, 0}, {1, 1}}
        << QList<int>{1, -1, -2, 1};
    QTest::newRow("1 with anz_y 0: zero intercept keeps its denominator")
        << '1' << false << 3 << 0 << QList<Zug>{{0, 0}, {3, -3}, {0, 0}, {2, -2}} << QList<int>{0, 3, 0, 2};
}

// The exact order of draws, their ranges and the rejections.
void TestWuerfeln::skript()
{
    QFETCH(char, typ);
    QFETCH(bool, klausur);
    QFETCH(int, ax);
    QFETCH(int, ay);
    QFETCH(QList<Zug>, zuege);
    QFETCH(QList<int>, ergebnis);

    test::Lage z;
    z.aufgabentyp = typ;
    z.anz_x = ax;
    z.anz_y = ay;
    ZugZufall r(zuege);
    try {
        test::wuerfeln(z, r, klausur);
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
    // Draws left over mean that a rejection expected by the row did not happen, even if the four
    // numbers match.
    QVERIFY(r.verbraucht());
    // The extra parentheses keep the preprocessor from splitting the macro arguments at the commas
    // inside the braces.
    QCOMPARE((QList<int>{z.zufall_1, z.zufall_2, z.zufall_3, z.zufall_4}), ergebnis);
}

void TestWuerfeln::unbekannterTypZiehtNichts()
{
    for (const char typ : {'\0', '0', '9', 'a'}) {
        test::Lage z;
        z.aufgabentyp = typ;
        z.anz_x = 5;
        z.anz_y = 5;
        // Four different values outside [-5, 5], so that overwriting or swapping any of them shows
        // in the comparison.
        z.zufall_1 = 11;
        z.zufall_2 = 12;
        z.zufall_3 = 13;
        z.zufall_4 = 14;
        ZugZufall r({});
        try {
            test::wuerfeln(z, r, false);
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QCOMPARE((QList<int>{z.zufall_1, z.zufall_2, z.zufall_3, z.zufall_4}), (QList<int>{11, 12, 13, 14}));
    }
}

// Rejecting 0 leaves the x of A uniform over the other 20 values.
void TestWuerfeln::gleichverteilt()
{
    test::Lage z;
    // Type 2 keeps its pairs as drawn. In a type that reduces, small denominators would be more
    // frequent and zufall_2 would not be uniform.
    z.aufgabentyp = '2';
    z.anz_x = 10;
    z.anz_y = 7;
    MersenneZufall r(123456789);
    constexpr int ziehungen = 20000;
    QMap<int, int> haeufigkeit;
    for (int i = 0; i < ziehungen; ++i) {
        test::wuerfeln(z, r, false);
        ++haeufigkeit[z.zufall_2];
    }
    // The map holds only values that occurred, so a missing one would add nothing to the sum
    // below; this check catches it.
    QCOMPARE(haeufigkeit.size(), 20);
    const double erwartet = ziehungen / 20.0;
    double chiQuadrat = 0.0;
    // 1000 hits are expected per value; a value with 1100 hits adds 100 * 100 / 1000 = 10 to the
    // sum.
    for (const int n : haeufigkeit) chiQuadrat += (n - erwartet) * (n - erwartet) / erwartet;
    // 19 degrees of freedom: 43.8 is exceeded by chance once in a thousand.
    QVERIFY2(chiQuadrat < 43.8, qPrintable(QString::number(chiQuadrat)));
}

void TestWuerfeln::aufgabentypen()
{
    QCOMPARE(qavo::aufgabentypen.size(), std::size_t(8));
    for (std::size_t i = 0; i < qavo::aufgabentypen.size(); ++i) {
        const Aufgabentyp& t = qavo::aufgabentypen[i];
        QCOMPARE(t.code, char('1' + i));
        QCOMPARE(std::string(t.eintrag), "atyp" + std::string(1, t.code));
        // Compares addresses: the lookup must return the table entry itself, not an equal copy.
        QCOMPARE(aufgabentypVon(t.code), &t);
        // Only the two-point kinds shown in the plot stay out of the test.
        QCOMPARE(t.imTest, t.code != '2' && t.code != '3');
    }
    QCOMPARE(aufgabentypVon('\0'), nullptr);
    QCOMPARE(aufgabentypVon('9'), nullptr);

    // The arrow captions line up by their inner blanks.
    const auto blanksVorPfeil = [](std::string_view s, std::string_view wort) {
        const std::size_t ende = wort.size();
        if (s.substr(0, ende) != wort) return std::size_t(0);
        return s.find("-->") - ende;
    };
    // The arrows do not start at the same character position (23, 19, 25 and 22), so these counts
    // cannot be worked out from the lengths of the words.
    QCOMPARE(blanksVorPfeil(aufgabentypVon('1')->beschriftung, "Gleichung"), std::size_t(14));
    QCOMPARE(blanksVorPfeil(aufgabentypVon('6')->beschriftung, "Punkt + Steigung"), std::size_t(3));
    QCOMPARE(blanksVorPfeil(aufgabentypVon('7')->beschriftung, "Gerade"), std::size_t(19));
    QCOMPARE(blanksVorPfeil(zweiPunkteBeschriftung, "zwei Punkte"), std::size_t(11));
    for (const std::string_view s : {aufgabentypVon('1')->beschriftung, aufgabentypVon('6')->beschriftung,
                                     aufgabentypVon('7')->beschriftung, zweiPunkteBeschriftung}) {
        QVERIFY(s.find("-->   ") != std::string_view::npos);
        // The arrow takes offsets 0 to 2 and the three blanks 3 to 5. A last blank at offset 5
        // means that exactly one word without blanks follows.
        QCOMPARE(s.find_last_of(' ') - s.find("-->"), std::size_t(5));
    }
    QCOMPARE(aufgabentypVon('8')->beschriftung, std::string_view("Liegt ein Punkt auf der Geraden ?"));
    QCOMPARE(aufgabentypVon('2')->platz, MenuePlatz::MitKoordinatensystem);
    QCOMPARE(aufgabentypVon('3')->platz, MenuePlatz::MitKoordinatensystem);
    QCOMPARE(aufgabentypVon('4')->platz, MenuePlatz::OhneKoordinatensystem);
    QCOMPARE(aufgabentypVon('5')->platz, MenuePlatz::OhneKoordinatensystem);
}

// The class with Q_OBJECT is defined in this source file, so the moc output must be included after
// it; otherwise its meta-object code is missing when linking.
QAVO_TEST_GUILESS_MAIN(TestWuerfeln)
#include "test_wuerfeln.moc"
