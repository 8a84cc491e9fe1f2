/*
 * Checks the worked solutions for tasks about straight lines: their German sentences, the
 * computations inside them and the points and slope triangle to be drawn. Fixed rows compare text
 * and drawing literally, while a long run over generated tasks checks properties that must hold
 * for any numbers. For that run the code has its own exact fractions and a small term evaluator,
 * so that the written arithmetic is recomputed from the text instead of being taken on trust. The
 * evaluator has a test of its own, because the property checks are worth no more than it is.
 */
#include <QtTest>

#include <cstdint>
#include <numeric>
#include <optional>
#include <string>

#include "lage.h"
#include "model/aufgabenstellung.h"
#include "model/aufgabentypen.h"
#include "model/loesungsweg.h"
#include "model/testbuch.h"
#include "model/wuerfeln.h"
#include "model/zufall.h"
#include "testprogramm.h"

using namespace qavo;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Exact rationals of the test's own, to check the way's arithmetic.
struct R {
    // A value need not be reduced or have a positive denominator; gleich copes with both. The
    // denominator must not be zero, though.
    std::int64_t z = 0;
    std::int64_t n = 1;
};
// Moves the sign into the numerator, then reduces: 4/-6 becomes -4/6 and, with the divisor 2,
// -2/3. Zero ends as 0/1. Callers must keep n nonzero, since 0/0 would divide by a gcd of 0.
R norm(std::int64_t z, std::int64_t n)
{
    if (n < 0) {
        z = -z;
        n = -n;
    }
    const std::int64_t g = std::gcd(z, n);
    return {z / g, n / g};
}
// Compares cross products, so 2/4 equals 1/2 without reducing either. A zero denominator would
// make unequal values look equal.
bool gleich(R a, R b) { return a.z * b.n == b.z * a.n; }

// Evaluates a term as the way writes it: whole numbers and decimals, the
// operators + - · / and parentheses; nullopt for anything else (a letter,
// a division by zero).
class Rechner {
public:
    // Good for one evaluation: the cursor i_ just moves forward, so a second call of wert() would
    // start at the end of the text and return nullopt.
    explicit Rechner(const QString& t) : t_(t) {}
    // Recursive descent with one method per precedence level: summe calls produkt, produkt calls
    // faktor, and faktor returns to summe for a parenthesis.
    std::optional<R> wert()
    {
        auto r = summe();
        leer();
        // Text left over counts as a failure. Without this test "3 x" would pass as 3.
        if (!r || i_ != t_.size()) return std::nullopt;
        return r;
    }

private:
    void leer()
    {
        while (i_ < t_.size() && t_[i_] == QLatin1Char(' ')) ++i_;
    }
    // Takes c if it comes next after any spaces. On a mismatch just spaces have been consumed, so
    // the caller can go on to try another operator at the same place.
    bool nimm(QChar c)
    {
        leer();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    // The loop folds from left to right, so 5 - 2 - 1 is (5 - 2) - 1 = 2. It ends at the first
    // character that is neither plus nor minus, such as a closing parenthesis, and leaves that to
    // the caller.
    std::optional<R> summe()
    {
        auto a = produkt();
        while (a) {
            if (nimm(QLatin1Char('+'))) {
                auto b = produkt();
                if (!b) return std::nullopt;
                // Reducing after each step keeps the 64-bit products small.
                a = norm(a->z * b->n + b->z * a->n, a->n * b->n);
            } else if (nimm(QLatin1Char('-'))) {
                auto b = produkt();
                if (!b) return std::nullopt;
                a = norm(a->z * b->n - b->z * a->n, a->n * b->n);
            } else {
                break;
            }
        }
        return a;
    }
    // Product and quotient share one level and also fold from the left: 5/2·3 is (5/2)·3 = 15/2,
    // not 5/(2·3).
    std::optional<R> produkt()
    {
        auto a = faktor();
        while (a) {
            // The middle dot is not ASCII, so it is given by its code point, not as a Latin-1
            // character literal.
            if (nimm(QChar(0x00B7))) {
                auto b = faktor();
                if (!b) return std::nullopt;
                a = norm(a->z * b->z, a->n * b->n);
            } else if (nimm(QLatin1Char('/'))) {
                auto b = faktor();
                // A zero divisor would become a zero denominator, which norm and gleich do not
                // allow.
                if (!b || b->z == 0) return std::nullopt;
                // Multiplies by the reciprocal. With a negative divisor the new denominator is
                // negative until norm moves the sign: (5/2)/(-1) gives 5/-2, then -5/2.
                a = norm(a->z * b->n, a->n * b->z);
            } else {
                break;
            }
        }
        return a;
    }
    // A minus applies to the next factor alone, so -2/(-2) reads as (-2)/(-2) = 1.
    std::optional<R> faktor()
    {
        if (nimm(QLatin1Char('-'))) {
            auto a = faktor();
            if (a) a->z = -a->z;
            return a;
        }
        if (nimm(QLatin1Char('('))) {
            auto a = summe();
            // The closing parenthesis is required; if summe failed inside, the result is nullopt
            // either way.
            if (!nimm(QLatin1Char(')'))) return std::nullopt;
            return a;
        }
        leer();
        std::int64_t z = 0, n = 1;
        const qsizetype anfang = i_;
        bool komma = false;
        // Digits build one integer, and each digit after the point multiplies the denominator by
        // 10: 2.50 becomes 250/100, reduced to 5/2. A second point ends the number and so makes
        // wert() fail on the remainder.
        while (i_ < t_.size() && (t_[i_].isDigit() || (!komma && t_[i_] == QLatin1Char('.')))) {
            if (t_[i_] == QLatin1Char('.')) {
                komma = true;
            } else {
                z = z * 10 + t_[i_].digitValue();
                if (komma) n *= 10;
            }
            ++i_;
        }
        // Nothing was read, so a letter, an operator or the end of the text stands where a number
        // should be.
        if (i_ == anfang) return std::nullopt;
        return norm(z, n);
    }

    QString t_;
    qsizetype i_ = 0;
};

// Builds a new Rechner for each term, as the cursor is not reset.
std::optional<R> rechne(const std::string& s) { return Rechner(q(s)).wert(); }

// Copies without reducing; results are meant for gleich and norm.
R alsR(Bruchzahl b) { return {b.z, b.n}; }

// m and b of the sentence "Gleichung: y = M·x + B" (or "- B").
std::optional<std::pair<R, R>> gleichungLesen(const std::string& satz)
{
    const QString s = q(satz);
    const QString vorn = QStringLiteral("Gleichung: y = ");
    const qsizetype mal = s.indexOf(QStringLiteral("·x "));
    if (!s.startsWith(vorn) || mal < 0) return std::nullopt;
    const auto m = Rechner(s.mid(vorn.size(), mal - vorn.size())).wert();
    const QString rest = s.mid(mal + 3);
    const auto b = Rechner(rest.mid(2)).wert();
    // The length is tested before rest[0] is read, so a sentence that stops after the x is
    // rejected without reading past its end.
    if (!m || !b || rest.size() < 3 || (rest[0] != QLatin1Char('+') && rest[0] != QLatin1Char('-')))
        return std::nullopt;
    R bb = *b;
    // The operator carries the sign of the intercept: "4·x - 5" means b = -5.
    if (rest[0] == QLatin1Char('-')) bb.z = -bb.z;
    return std::pair{*m, bb};
}

// Tests y = m·x + b without rounding. With m = -2/5, b = 2 and x = 5 this is -10/5 + 2 = 0, so (5
// | 0) lies on the line. The denominators in g may be negative, but not zero.
bool aufDerGeraden(const Gleichung& g, R x, R y)
{
    const R m = norm(g.m_zaehler, g.m_nenner);
    const R b = norm(g.b_zaehler, g.b_nenner);
    const R mx = norm(m.z * x.z, m.n * x.n);
    return gleich(y, norm(mx.z * b.n + b.z * mx.n, mx.n * b.n));
}

// Compares by value, so a slope of 2/2 matches 1/1.
bool gleicheGleichung(const Gleichung& a, const Gleichung& b)
{
    return gleicherWert(a.m_zaehler, a.m_nenner, b.m_zaehler, b.m_nenner) &&
           gleicherWert(a.b_zaehler, a.b_nenner, b.b_zaehler, b.b_nenner);
}

// The steps of one way joined, one a line, for a readable failure.
QString alle(const Loesungsweg& w)
{
    QStringList s;
    for (const Schritt& x : w.schritte) s << q(x.text);
    return s.join(QLatin1Char('\n'));
}

}  // namespace

class TestLoesungsweg : public QObject {
    Q_OBJECT

private slots:
    void saetze_data();
    void saetze();
    void gezeichnet_data();
    void gezeichnet();
    void ueberVieleAufgaben_data();
    void ueberVieleAufgaben();
    void rechnerRechnetRichtig();
    void ohneArtKeinWeg();
};

// Hand-written ways: typ, z1 .. z4, C, anz_x, anz_y, the sentences.
void TestLoesungsweg::saetze_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<QList<int>>("gaben");  // z1, z2, z3, z4, x_C, y_C, anz_x, anz_y
    QTest::addColumn<QStringList>("erwartet");

    // For kind '1' the first two numbers are the slope and the next two the intercept: m = -2/5
    // and b = 2/1. From S (0 | 2), 5 to the right and 2 down, comes P (5 | 0).
    QTest::newRow("1: falling, to the right")
        << '1' << QList<int>{-2, 5, 2, 1, 0, 0, 11, 6}
        << QStringList{
               "Der y-Achsenabschnitt ist b = 2: Die Gerade schneidet die y-Achse im Punkt S (0 | 2).",
               "Die Steigung ist m = -2/5: Von S (0 | 2) aus 5 Einheiten nach rechts und 2 Einheiten "
               "nach unten liegt der Punkt P (5 | 0).",
               "Die Gerade geht durch S (0 | 2) und P (5 | 0)."};
    // To the right would come (1 | 7), above the 5 units of the plot, so the step goes to (-1 |
    // 1).
    QTest::newRow("1: to the left where the right leaves the plot")
        << '1' << QList<int>{3, 1, 4, 1, 0, 0, 11, 5}
        << QStringList{
               "Der y-Achsenabschnitt ist b = 4: Die Gerade schneidet die y-Achse im Punkt S (0 | 4).",
               "Die Steigung ist m = 3: Von S (0 | 4) aus 1 Einheit nach links und 3 Einheiten nach "
               "unten liegt der Punkt P (-1 | 1).",
               "Die Gerade geht durch S (0 | 4) und P (-1 | 1)."};
    // With a slope of 0/3 the run is still 3 units, but the sentence drops its vertical part.
    QTest::newRow("1: zero slope, half intercept")
        << '1' << QList<int>{0, 3, -3, 2, 0, 0, 11, 5}
        << QStringList{
               "Der y-Achsenabschnitt ist b = -3/2: Die Gerade schneidet die y-Achse im Punkt S (0 | "
               "-3/2).",
               "Die Steigung ist m = 0: Von S (0 | -3/2) aus 3 Einheiten nach rechts liegt der Punkt P "
               "(3 | -3/2).",
               "Die Gerade geht durch S (0 | -3/2) und P (3 | -3/2)."};
    QTest::newRow("1: through the origin")
        << '1' << QList<int>{1, 2, 0, 1, 0, 0, 11, 6}
        << QStringList{
               "Der y-Achsenabschnitt ist b = 0: Die Gerade schneidet die y-Achse im Punkt S (0 | 0).",
               "Die Steigung ist m = 1/2: Von S (0 | 0) aus 2 Einheiten nach rechts und 1 Einheit nach "
               "oben liegt der Punkt P (2 | 1).",
               "Die Gerade geht durch S (0 | 0) und P (2 | 1)."};
    // For the kinds given by points, y comes before x: {-1, 1, 3, 2} means A (1 | -1) and B (2 |
    // 3).
    QTest::newRow("3: slope with denominator 1")
        << '3' << QList<int>{-1, 1, 3, 2, 0, 0, 11, 6}
        << QStringList{"Abgelesen: A (1 | -1) und B (2 | 3).",
                       "Steigung: m = (3 - (-1)) / (2 - 1) = 4/1 = 4.",
                       "y-Achsenabschnitt: b = y_A - m·x_A = -1 - 4·1 = -5.", "Gleichung: y = 4·x - 5"};
    // Same numbers as for kind '3', but here the last two are a fraction: B sits on the y-axis at
    // 3/2, so b is read off, not computed.
    QTest::newRow("2: B a half on the y-axis")
        << '2' << QList<int>{-1, 1, 3, 2, 0, 0, 11, 6}
        << QStringList{"Abgelesen: A (1 | -1) und B (0 | 3/2).",
                       "Steigung: m = (3/2 - (-1)) / (0 - 1) = (5/2)/(-1) = -5/2.",
                       "B liegt auf der y-Achse: b = 3/2.", "Gleichung: y = -5/2·x + 3/2"};
    // Same task as the row above, with the coordinate shown as a decimal; the way must then lead
    // from 1.5 to 3/2.
    QTest::newRow("4: B given as a decimal")
        << '4' << QList<int>{-1, 1, 3, 2, 0, 0, 11, 6}
        << QStringList{"Gegeben: A (1 | -1) und B (0 | 1.5).",
                       "Steigung: m = (3/2 - (-1)) / (0 - 1) = (5/2)/(-1) = -5/2.",
                       "B liegt auf der y-Achse: b = 1.5 = 3/2.", "Gleichung: y = -5/2·x + 3/2"};
    // The intercept -4/-2 appears as 2, and the slope 1 is still written out as "1·x".
    QTest::newRow("4: B drawn -4/-2, negative dx")
        << '4' << QList<int>{4, 2, -4, -2, 0, 0, 11, 6}
        << QStringList{"Gegeben: A (2 | 4) und B (0 | 2).", "Steigung: m = (2 - 4) / (0 - 2) = -2/(-2) = 1.",
                       "B liegt auf der y-Achse: b = 2.", "Gleichung: y = 1·x + 2"};
    QTest::newRow("5: through the origin")
        << '5' << QList<int>{4, 2, -2, -1, 0, 0, 11, 6}
        << QStringList{"Gegeben: A (2 | 4) und B (-1 | -2).",
                       "Steigung: m = (-2 - 4) / (-1 - 2) = -6/(-3) = 2.",
                       "y-Achsenabschnitt: b = y_A - m·x_A = 4 - 2·2 = 0.", "Gleichung: y = 2·x + 0"};
    // Neither the zero slope nor its product is dropped: the sentences keep "0·(-4)" and "0·x".
    QTest::newRow("5: horizontal") << '5' << QList<int>{-3, -4, -3, 5, 0, 0, 11, 6}
                                   << QStringList{"Gegeben: A (-4 | -3) und B (5 | -3).",
                                                  "Steigung: m = (-3 - (-3)) / (5 - (-4)) = 0/9 = 0.",
                                                  "y-Achsenabschnitt: b = y_A - m·x_A = -3 - 0·(-4) = -3.",
                                                  "Gleichung: y = 0·x - 3"};
    // Mixed layout: the first two numbers are the point, y first, and the last two the slope -5/1.
    QTest::newRow("6: whole slope") << '6' << QList<int>{2, 11, -5, 1, 0, 0, 11, 6}
                                    << QStringList{"Gegeben: m = -5 und A (11 | 2).",
                                                   "b = y_A - m·x_A = 2 - (-5)·11 = 57.",
                                                   "Gleichung: y = -5·x + 57"};
    QTest::newRow("6: slope in halves")
        << '6' << QList<int>{1, 3, 5, 2, 0, 0, 11, 6}
        << QStringList{"Gegeben: m = 2.50 = 5/2 und A (3 | 1).", "b = y_A - m·x_A = 1 - 5/2·3 = -13/2.",
                       "Gleichung: y = 5/2·x - 13/2"};
    QTest::newRow("7: intercept on the grid")
        << '7' << QList<int>{3, 7, 1, 1, 0, 0, 11, 6}
        << QStringList{"Die Gerade geht durch die Gitterpunkte P (0 | 1) und Q (7 | 4).",
                       "Steigung: 7 Einheiten nach rechts, 3 Einheiten nach oben: m = 3/7.",
                       "y-Achsenabschnitt: b = 1 - 3/7·0 = 1.", "Gleichung: y = 3/7·x + 1"};
    // At x = 0 the line is at 1/2, off the grid, so the first usable grid points are (1 | 1) and
    // (3 | 2).
    QTest::newRow("7: intercept off the grid")
        << '7' << QList<int>{1, 2, 1, 2, 0, 0, 11, 6}
        << QStringList{"Die Gerade geht durch die Gitterpunkte P (1 | 1) und Q (3 | 2).",
                       "Steigung: 2 Einheiten nach rechts, 1 Einheit nach oben: m = 1/2.",
                       "y-Achsenabschnitt: b = 1 - 1/2·1 = 1/2.", "Gleichung: y = 1/2·x + 1/2"};
    QTest::newRow("7: falling") << '7' << QList<int>{-2, 3, 5, 1, 0, 0, 11, 5}
                                << QStringList{
                                       "Die Gerade geht durch die Gitterpunkte P (0 | 5) und Q (3 | 3).",
                                       "Steigung: 3 Einheiten nach rechts, 2 Einheiten nach unten: m = -2/3.",
                                       "y-Achsenabschnitt: b = 5 - (-2/3)·0 = 5.",
                                       "Gleichung: y = -2/3·x + 5"};
    // The next grid point to the right, (1 | 6), lies outside 5 units. The pair is taken from the
    // left, and b is computed from Q, where x is 0.
    QTest::newRow("7: the second grid point to the left")
        << '7' << QList<int>{1, 1, 5, 1, 0, 0, 11, 5}
        << QStringList{"Die Gerade geht durch die Gitterpunkte P (-1 | 4) und Q (0 | 5).",
                       "Steigung: 1 Einheit nach rechts, 1 Einheit nach oben: m = 1.",
                       "y-Achsenabschnitt: b = 5 - 1·0 = 5.", "Gleichung: y = 1·x + 5"};
    // A whole y would need 2x + 5 to be divisible by 10, but that sum is odd for a whole x. The
    // way falls back to points with half coordinates.
    QTest::newRow("7: no two grid points")
        << '7' << QList<int>{1, 5, 1, 2, 0, 0, 11, 6}
        << QStringList{"Die Gerade geht durch die Punkte P (0 | 1/2) und Q (5 | 3/2).",
                       "Steigung: 5 Einheiten nach rechts, 1 Einheit nach oben: m = 1/5.",
                       "y-Achsenabschnitt: b = 1/2 - 1/5·0 = 1/2.", "Gleichung: y = 1/5·x + 1/2"};
    // Last two sizes aside, the numbers after B are C, here with x first: (-17 | 0). Inserting
    // gives 17/6 - 17/6 = 0, which matches its y.
    QTest::newRow("8: C on the line")
        << '8' << QList<int>{-3, 1, -2, -5, -17, 0, 11, 6}
        << QStringList{"Gegeben: A (1 | -3), B (-5 | -2) und C (-17 | 0).",
                       "Steigung: m = (-2 - (-3)) / (-5 - 1) = 1/(-6) = -1/6.",
                       "y-Achsenabschnitt: b = y_A - m·x_A = -3 - (-1/6)·1 = -17/6.",
                       "Gleichung: y = -1/6·x - 17/6",
                       "C einsetzen: (-1/6)·(-17) - 17/6 = 0.",
                       "Das ist die y-Koordinate von C: C liegt auf der Geraden."};
    QTest::newRow("8: C off the line")
        << '8' << QList<int>{0, 1, 1, 3, 2, 0, 11, 6}
        << QStringList{"Gegeben: A (1 | 0), B (3 | 1) und C (2 | 0).",
                       "Steigung: m = (1 - 0) / (3 - 1) = 1/2.",
                       "y-Achsenabschnitt: b = y_A - m·x_A = 0 - 1/2·1 = -1/2.",
                       "Gleichung: y = 1/2·x - 1/2",
                       "C einsetzen: 1/2·2 - 1/2 = 1/2.",
                       "Das ist nicht 0, die y-Koordinate von C: C liegt nicht auf der Geraden."};
}

// Joining the steps makes a missing or extra sentence fail as well, and the failure shows the
// whole way. Each row must supply eight numbers, since they are picked by index.
void TestLoesungsweg::saetze()
{
    QFETCH(char, typ);
    QFETCH(QList<int>, gaben);
    QFETCH(QStringList, erwartet);
    const Loesungsweg w = loesungswegBerechnen(
        {typ, gaben[0], gaben[1], gaben[2], gaben[3], {gaben[4], gaben[5]}, gaben[6], gaben[7]});
    QCOMPARE(alle(w), erwartet.join(QLatin1Char('\n')));
}

// What the way draws: its points with their letters, and the triangle.
void TestLoesungsweg::gezeichnet_data()
{
    QTest::addColumn<char>("typ");
    // Six numbers here, not eight: C is left out, and gezeichnet() passes an empty one.
    QTest::addColumn<QList<int>>("gaben");    // z1, z2, z3, z4, anz_x, anz_y
    QTest::addColumn<QString>("punkte");      // "S 0 2/1, P 5 0/1"
    QTest::addColumn<QList<int>>("dreieck");  // x1 (z, n), y1 (z, n), zaehler, nenner, teiler; empty: none

    // The triangle starts at (0 | 2) with a run of 5 and a rise of -2, both divided by 1, so its
    // other corner is P (5 | 0).
    QTest::newRow("1") << '1' << QList<int>{-2, 5, 2, 1, 11, 6} << "S 0 2, P 5 0"
                       << QList<int>{0, 1, 2, 1, -2, 5, 1};
    // The starting corner is the left one, here P and not S, so the run stays positive.
    QTest::newRow("1 to the left") << '1' << QList<int>{3, 1, 4, 1, 11, 5} << "S 0 4, P -1 1"
                                   << QList<int>{-1, 1, 1, 1, 3, 1, 1};
    QTest::newRow("1 horizontal: no triangle")
        << '1' << QList<int>{0, 3, 1, 1, 11, 5} << "S 0 1, P 3 1" << QList<int>{};
    // Legs are stored as integers over a common divisor: a run of 2/2 and a rise of -5/2 lead from
    // (0 | 3/2) to (1 | -1).
    QTest::newRow("2: legs over 2") << '2' << QList<int>{-1, 1, 3, 2, 11, 6} << "A 1 -1, B 0 3/2"
                                    << QList<int>{0, 1, 3, 2, -5, 2, 2};
    QTest::newRow("3: with S") << '3' << QList<int>{-1, 1, 3, 2, 11, 6} << "A 1 -1, B 2 3, S 0 -5"
                               << QList<int>{1, 1, -1, 1, 4, 1, 1};
    // The slope is -10, so the line meets the y-axis at 5 + 100 = 105, far outside 6 units, and S
    // is not among the points.
    QTest::newRow("3: S beyond the plot")
        << '3' << QList<int>{5, 10, -5, 11, 11, 6} << "A 10 5, B 11 -5" << QList<int>{10, 1, 5, 1, -10, 1, 1};
    QTest::newRow("7") << '7' << QList<int>{3, 7, 1, 1, 11, 6} << "P 0 1, Q 7 4"
                       << QList<int>{0, 1, 1, 1, 3, 7, 1};
    QTest::newRow("5: text only") << '5' << QList<int>{-1, 1, 3, 2, 11, 6} << "" << QList<int>{};
    QTest::newRow("6: text only") << '6' << QList<int>{2, 11, -5, 1, 11, 6} << "" << QList<int>{};
}

// An empty column is an expectation too: without points there must be no drawing and no
// description, and without numbers no triangle.
void TestLoesungsweg::gezeichnet()
{
    QFETCH(char, typ);
    QFETCH(QList<int>, gaben);
    QFETCH(QString, punkte);
    QFETCH(QList<int>, dreieck);
    const Loesungsweg w =
        loesungswegBerechnen({typ, gaben[0], gaben[1], gaben[2], gaben[3], {}, gaben[4], gaben[5]});
    QStringList p;
    for (const WegPunkt& x : w.punkte)
        p << QStringLiteral("%1 %2 %3")
                 .arg(QChar::fromLatin1(x.buchstabe), q(bruchText(x.x)), q(bruchText(x.y)));
    QCOMPARE(p.join(QStringLiteral(", ")), punkte);
    QCOMPARE(w.zeichnen, !punkte.isEmpty());
    QCOMPARE(w.beschreibung.empty(), punkte.isEmpty());
    QCOMPARE(w.dreieck.has_value(), !dreieck.isEmpty());
    if (!w.dreieck) return;
    const WegDreieck& d = *w.dreieck;
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // argument at the commas inside the braces.
    QCOMPARE((QList<int>{int(d.x1.z), int(d.x1.n), int(d.y1.z), int(d.y1.n), d.zaehler, d.nenner, d.teiler}),
             dreieck);
}

// Every kind over many generated tasks, in the unit ranges of the three
// screen classes: the way ends with the task's solution, every computation
// it writes is exact, and what it draws lies on that line inside the plot.
void TestLoesungsweg::ueberVieleAufgaben_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<int>("anz_x");
    QTest::addColumn<int>("anz_y");
    QTest::addColumn<bool>("klausur");
    for (const Aufgabentyp& t : aufgabentypen)
        for (auto [ax, ay] : {std::pair{11, 5}, std::pair{12, 6}, std::pair{11, 6}, std::pair{90, 52}})
            for (bool k : {false, true}) {
                // Combines each kind with four plot sizes; the exam variant is added just for
                // kinds that occur in a test.
                if (k && !t.imTest) continue;
                QTest::addRow("%c %dx%d%s", t.code, ax, ay, k ? " test" : "") << t.code << ax << ay << k;
            }
}

void TestLoesungsweg::ueberVieleAufgaben()
{
    QFETCH(char, typ);
    QFETCH(int, anz_x);
    QFETCH(int, anz_y);
    QFETCH(bool, klausur);
    const Aufgabentyp& art = *aufgabentypVon(typ);
    // A fixed seed makes a failing row repeatable. It depends on the kind and the width, so rows
    // that differ just in height or exam mode start from the same seed.
    MersenneZufall r(4711 + static_cast<unsigned>(typ) * 31 + static_cast<unsigned>(anz_x));
    for (int i = 0; i < 3000; ++i) {
        test::Lage z;
        Testbuch buch;
        z.aufgabentyp = typ;
        z.anz_x = anz_x;
        z.anz_y = anz_y;
        // Kind and plot size must be set before this call. The task computed next supplies C,
        // which the way needs along with the four numbers.
        test::wuerfeln(z, r, klausur);
        const Aufgabenstellung s = aufgabeBerechnen(z, r, klausur ? &buch : nullptr);
        const Loesungsweg w =
            loesungswegBerechnen({typ, z.zufall_1, z.zufall_2, z.zufall_3, z.zufall_4, s.c, anz_x, anz_y});
        // Kept in a variable because the checks below pass a pointer into it as their failure
        // message.
        const QByteArray wo = alle(w).toUtf8();

        Gleichung soll;
        // Where the task states the equation, its four numbers are the expected result. Otherwise
        // the solution functions supply it, and comparison is by value, since the fractions may be
        // unreduced.
        if (art.gegeben == Gegeben::Gleichung)
            soll = {z.zufall_1, z.zufall_2, z.zufall_3, z.zufall_4};
        else if (art.gegeben == Gegeben::DreiPunkte)
            soll = loesungBerechnen(typ, z.zufall_1, z.zufall_2, z.zufall_3, z.zufall_4).bruch;
        else
            soll = loesungVon(z);
        QVERIFY2(gleicheGleichung(w.gleichung, soll), wo.constData());
        QVERIFY2(w.gleichung.m_nenner > 0 && w.gleichung.b_nenner > 0, wo.constData());
        if (art.gegeben == Gegeben::DreiPunkte) QCOMPARE(w.aufGerade, std::optional(z.punkt_auf_gerade));

        // The sentence that gives the equation says the same line; kind '1'
        // ends with the two points the line goes through instead.
        bool gleichungGesagt = false;
        for (const Schritt& x : w.schritte) {
            if (const auto g = gleichungLesen(x.text)) {
                gleichungGesagt = true;
                QVERIFY2(gleich(g->first, norm(soll.m_zaehler, soll.m_nenner)), wo.constData());
                QVERIFY2(gleich(g->second, norm(soll.b_zaehler, soll.b_nenner)), wo.constData());
            }
            // Each computation: the terms as the sentence writes them, all equal.
            if (x.rechnung.empty()) continue;
            // The stored terms must also stand in the sentence as written: "4/1" and "4" have to
            // appear as "4/1 = 4".
            std::string kette;
            for (const std::string& t : x.rechnung) kette += (kette.empty() ? "" : " = ") + t;
            QVERIFY2(x.text.find(kette) != std::string::npos, wo.constData());
            // The first term is the yardstick for the others. A term with letters would evaluate
            // to nullopt and fail, so formulas like "y_A - m·x_A" may stand in the text but not in
            // this list.
            const std::optional<R> erst = rechne(x.rechnung.front());
            QVERIFY2(erst, wo.constData());
            for (const std::string& t : x.rechnung) {
                const std::optional<R> v = rechne(t);
                QVERIFY2(v && gleich(*v, *erst), (t + " in\n" + wo.toStdString()).c_str());
            }
        }
        QCOMPARE(gleichungGesagt, art.gegeben != Gegeben::Gleichung);

        // Drawn only where the task has a plot, and all of it on the line
        // and inside the plot's unit range.
        QCOMPARE(w.zeichnen, art.bild != Bild::Keins);
        for (const WegPunkt& p : w.punkte) {
            QVERIFY2(aufDerGeraden(w.gleichung, alsR(p.x), alsR(p.y)), wo.constData());
            // The bound |x| <= anz_x multiplied by the denominator, which avoids division: 3/2
            // against 6 becomes 3 <= 12. It requires a positive denominator.
            QVERIFY2(std::abs(p.x.z) <= std::int64_t{anz_x} * p.x.n, wo.constData());
            QVERIFY2(std::abs(p.y.z) <= std::int64_t{anz_y} * p.y.n, wo.constData());
        }
        if (w.zeichnen) QVERIFY2(w.punkte.size() >= 2, wo.constData());
        if (w.dreieck) {
            const WegDreieck& d = *w.dreieck;
            QVERIFY2(d.nenner > 0 && d.teiler > 0, wo.constData());
            // The divisor cancels in rise over run, so the slope can be compared without it.
            QVERIFY2(gleicherWert(d.zaehler, d.nenner, w.gleichung.m_zaehler, w.gleichung.m_nenner),
                     wo.constData());
            QVERIFY2(aufDerGeraden(w.gleichung, alsR(d.x1), alsR(d.y1)), wo.constData());
            // Both corners on the line are points the way marks.
            const R x2 = norm(d.x1.z * d.teiler + d.nenner * d.x1.n, d.x1.n * d.teiler);
            // Adds a leg to the first corner. For y1 = 3/2 and a rise of -5/2 this is (3·2 - 5·2)
            // / (2·2) = -4/4 = -1.
            const R y2 = norm(d.y1.z * d.teiler + d.zaehler * d.y1.n, d.y1.n * d.teiler);
            int getroffen = 0;
            for (const WegPunkt& p : w.punkte)
                getroffen += (gleich(alsR(p.x), alsR(d.x1)) && gleich(alsR(p.y), alsR(d.y1))) +
                             (gleich(alsR(p.x), x2) && gleich(alsR(p.y), y2));
            // Each match of a marked point with a corner adds 1, so the two corners together must
            // be hit exactly twice.
            QVERIFY2(getroffen == 2, wo.constData());
        } else if (w.zeichnen) {
            // A drawing may lack its triangle just when the line is horizontal, where there is no
            // vertical leg.
            QVERIFY2(w.gleichung.m_zaehler == 0, wo.constData());
        }
    }
}

void TestLoesungsweg::rechnerRechnetRichtig()
{
    // The test's own calculator, on the forms the way writes.
    QCOMPARE(rechne("(3 - (-1)) / (2 - 1)")->z, 4);
    // Covers a negative divisor in parentheses, then precedence, signed factors and decimals in
    // the lines after it.
    QVERIFY(gleich(*rechne("(5/2)/(-1)"), {-5, 2}));
    QVERIFY(gleich(*rechne("1 - 3/7·0"), {1, 1}));
    QVERIFY(gleich(*rechne("(-1/6)·(-17) - 17/6"), {0, 1}));
    QVERIFY(gleich(*rechne("2.50"), {5, 2}));
    // Rejection matters as much as the values: a term that cannot be evaluated has to come back
    // empty, never as some number.
    QVERIFY(!rechne("y_A - m·x_A"));
    QVERIFY(!rechne("1/0"));
}

// An unknown kind must yield an empty way that asks for no drawing, even with usable numbers.
void TestLoesungsweg::ohneArtKeinWeg()
{
    const Loesungsweg w = loesungswegBerechnen({'9', 1, 2, 3, 4, {}, 11, 6});
    QVERIFY(w.schritte.empty());
    QVERIFY(!w.zeichnen);
}

QAVO_TEST_GUILESS_MAIN(TestLoesungsweg)
#include "test_loesungsweg.moc"
