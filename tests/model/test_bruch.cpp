/*
 * Pins down 32-bit fraction arithmetic with table-driven Qt tests: greatest common divisor,
 * reduction, moving the sign into the numerator, half-to-even rounding and equality by value. Each
 * _data slot fills a table, and Qt Test then runs the slot of the same name once per row, which
 * fetches its cells by column name. Many rows sit at the edges of int32, where negating or
 * multiplying leaves the range. Reduction and sign handling are tested alone first, then chained
 * in both orders. The sign test also relies on gleicherWert, so a change there can make both tests
 * fail.
 */
#include <QtTest>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "model/bruch.h"
#include "testprogramm.h"

using namespace qavo;

namespace {
// Its magnitude, 2147483648, is one more than MAX, so -MIN has no int32 result. That is why it
// recurs in the tables below.
constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
}  // namespace

// Some slots carry the name of the function they test. Inside the class the member hides the free
// function, hence the qavo:: prefix in those bodies; Kuerzen and VorzeichenNormieren differ in
// case and need none.
class TestBruch : public QObject {
    Q_OBJECT

private slots:
    void ggT_data();
    void ggT();
    void kuerzen_data();
    void kuerzen();
    void vorzeichenNormieren_data();
    void vorzeichenNormieren();
    void kanonischInBeidenReihenfolgen_data();
    void kanonischInBeidenReihenfolgen();
    void kanonischeFormRundherum();
    void rundenHalbGerade_data();
    void rundenHalbGerade();
    void rundenHalbGeradeReell_data();
    void rundenHalbGeradeReell();
    void gleicherWert_data();
    void gleicherWert();
};

// The columns are 64-bit because the divisor is taken of magnitudes, and |INT32_MIN| does not fit
// into 32 bits.
void TestBruch::ggT_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("ergebnis");
    QTest::newRow("4,6 swaps first") << qint64(4) << qint64(6) << qint64(2);
    QTest::newRow("6,4") << qint64(6) << qint64(4) << qint64(2);
    QTest::newRow("equal") << qint64(7) << qint64(7) << qint64(7);
    QTest::newRow("coprime") << qint64(1) << qint64(9) << qint64(1);
    // By remainders: 1071 mod 462 = 147, 462 mod 147 = 21, 147 mod 21 = 0, so 21.
    QTest::newRow("several steps") << qint64(1071) << qint64(462) << qint64(21);
    // Neighbouring Fibonacci numbers are the slowest input for Euclid's algorithm, since nearly
    // every quotient is 1.
    QTest::newRow("consecutive Fibonacci") << qint64(1134903170) << qint64(1836311903) << qint64(1);
    QTest::newRow("|INT32_MIN| with a power of two") << qint64(2147483648) << qint64(1024) << qint64(1024);
    QTest::newRow("|INT32_MIN| with itself")
        << qint64(2147483648) << qint64(2147483648) << qint64(2147483648);
    QTest::newRow("|INT32_MIN| with INT32_MAX") << qint64(2147483648) << qint64(MAX) << qint64(1);
}

void TestBruch::ggT()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, ergebnis);
    QCOMPARE(qavo::ggT(a, b), ergebnis);
}

// Reduction divides both parts by a positive divisor, so each sign stays where it was: 6/-4 has
// the divisor 2 and becomes 3/-2.
void TestBruch::kuerzen_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("zErwartet");
    QTest::addColumn<int>("nErwartet");
    QTest::newRow("sign stays with the denominator") << 6 << -4 << 3 << -2;
    QTest::newRow("sign stays with the numerator") << -12 << 18 << -2 << 3;
    QTest::newRow("both negative stay negative") << -8 << -12 << -2 << -3;
    QTest::newRow("already reduced") << 5 << 7 << 5 << 7;
    QTest::newRow("whole number") << 12 << 4 << 3 << 1;
    // The divisor of 0 and 4 is 4, so plain division would give 0/-1. Keeping 0/-4 is what lets
    // both call orders in kanonischInBeidenReihenfolgen end at 0/4.
    QTest::newRow("zero numerator not reduced") << 0 << -4 << 0 << -4;
    QTest::newRow("zero denominator untouched") << 5 << 0 << 5 << 0;
    QTest::newRow("0/0 untouched") << 0 << 0 << 0 << 0;
    QTest::newRow("INT32_MIN / 1") << MIN << 1 << MIN << 1;
    QTest::newRow("INT32_MIN / -1") << MIN << -1 << MIN << -1;
    QTest::newRow("INT32_MIN / 6") << MIN << 6 << -1073741824 << 3;
    // The common divisor here is 2147483648 itself, which an int32 cannot hold.
    QTest::newRow("INT32_MIN / INT32_MIN") << MIN << MIN << -1 << -1;
    QTest::newRow("4 / INT32_MIN") << 4 << MIN << 1 << -536870912;
    QTest::newRow("INT32_MAX / INT32_MAX") << MAX << MAX << 1 << 1;
    // The magnitudes are consecutive integers, so they share no divisor but 1.
    QTest::newRow("INT32_MIN / INT32_MAX coprime") << MIN << MAX << MIN << MAX;
}

// Kuerzen changes its arguments in place, so it works on copies of the fetched values.
void TestBruch::kuerzen()
{
    QFETCH(int, z);
    QFETCH(int, n);
    QFETCH(int, zErwartet);
    QFETCH(int, nErwartet);
    std::int32_t zz = z;
    std::int32_t nn = n;
    Kuerzen(zz, nn);
    QCOMPARE(zz, zErwartet);
    QCOMPARE(nn, nErwartet);
}

// A negative denominator flips both signs and normally nothing is reduced: 6/-4 becomes -6/4.
// Reduction comes in just where the flip would leave the int32 range.
void TestBruch::vorzeichenNormieren_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("zErwartet");
    QTest::addColumn<int>("nErwartet");
    QTest::newRow("negative denominator") << 3 << -2 << -3 << 2;
    QTest::newRow("both negative") << -3 << -2 << 3 << 2;
    QTest::newRow("positive denominator untouched") << -3 << 2 << -3 << 2;
    QTest::newRow("not reduced") << 6 << -4 << -6 << 4;
    QTest::newRow("zero numerator keeps its denominator") << 0 << -6 << 0 << 6;
    QTest::newRow("zero denominator untouched") << -5 << 0 << -5 << 0;
    QTest::newRow("INT32_MAX / -1") << MAX << -1 << -MAX << 1;
    QTest::newRow("-INT32_MAX / -INT32_MAX") << -MAX << -MAX << MAX << MAX;
    QTest::newRow("INT32_MIN numerator, positive denominator") << MIN << 3 << MIN << 3;
    // Negating would overflow: reduced first, value kept.
    QTest::newRow("INT32_MIN / -2 reduced first") << MIN << -2 << 1073741824 << 1;
    // The divisor 2 gives -1073741824/-3, and now both signs can be flipped.
    QTest::newRow("INT32_MIN / -6 reduced first") << MIN << -6 << 1073741824 << 3;
    QTest::newRow("6 / INT32_MIN reduced first") << 6 << MIN << -3 << 1073741824;
    QTest::newRow("INT32_MIN / INT32_MIN") << MIN << MIN << 1 << 1;
    // Unlike 0/-6, which keeps its 6, this denominator cannot be negated; dividing by the common
    // divisor 2147483648 leaves 0/-1, then 0/1.
    QTest::newRow("0 / INT32_MIN") << 0 << MIN << 0 << 1;
    // No 32-bit form with a positive denominator: left as it is.
    QTest::newRow("INT32_MIN / -1 unchanged") << MIN << -1 << MIN << -1;
    // 3 does not divide 2147483648, so reducing cannot help and the numerator would have to be
    // 2147483648.
    QTest::newRow("INT32_MIN / -3 unchanged") << MIN << -3 << MIN << -3;
    QTest::newRow("5 / INT32_MIN unchanged") << 5 << MIN << 5 << MIN;
    QTest::newRow("-1 / INT32_MIN unchanged") << -1 << MIN << -1 << MIN;
}

// Besides the exact form, the result is compared by value with the input. Zero denominators are
// left out of that check because gleicherWert reports them as unequal even to themselves.
void TestBruch::vorzeichenNormieren()
{
    QFETCH(int, z);
    QFETCH(int, n);
    QFETCH(int, zErwartet);
    QFETCH(int, nErwartet);
    std::int32_t zz = z;
    std::int32_t nn = n;
    VorzeichenNormieren(zz, nn);
    QCOMPARE(zz, zErwartet);
    QCOMPARE(nn, nErwartet);
    // Whatever the form, the value is the one given.
    if (n != 0) QVERIFY(qavo::gleicherWert(zz, nn, z, n));
}

// The expected form must not depend on which step runs first. For 6/-4 one order goes through 3/-2
// and the other through -6/4, and both end at -3/2.
void TestBruch::kanonischInBeidenReihenfolgen_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("zErwartet");
    QTest::addColumn<int>("nErwartet");
    QTest::newRow("6/-4") << 6 << -4 << -3 << 2;
    QTest::newRow("-12/18") << -12 << 18 << -2 << 3;
    QTest::newRow("-8/-12") << -8 << -12 << 2 << 3;
    QTest::newRow("0/-4 is final as 0/4") << 0 << -4 << 0 << 4;
    QTest::newRow("5/0") << 5 << 0 << 5 << 0;
    QTest::newRow("INT32_MIN/-2") << MIN << -2 << 1073741824 << 1;
    QTest::newRow("INT32_MIN/-6") << MIN << -6 << 1073741824 << 3;
    QTest::newRow("6/INT32_MIN") << 6 << MIN << -3 << 1073741824;
    QTest::newRow("INT32_MIN/INT32_MIN") << MIN << MIN << 1 << 1;
    QTest::newRow("0/INT32_MIN") << 0 << MIN << 0 << 1;
    // Neither step can change this one: the divisor is 1 and the flipped numerator would not fit.
    QTest::newRow("INT32_MIN/-1") << MIN << -1 << MIN << -1;
    QTest::newRow("5/INT32_MIN") << 5 << MIN << 5 << MIN;
}

void TestBruch::kanonischInBeidenReihenfolgen()
{
    QFETCH(int, z);
    QFETCH(int, n);
    QFETCH(int, zErwartet);
    QFETCH(int, nErwartet);

    // Each order starts from its own fresh copy, since both functions overwrite their arguments.
    std::int32_t z1 = z, n1 = n;
    Kuerzen(z1, n1);
    VorzeichenNormieren(z1, n1);
    std::int32_t z2 = z, n2 = n;
    VorzeichenNormieren(z2, n2);
    Kuerzen(z2, n2);

    QCOMPARE(z1, zErwartet);
    QCOMPARE(n1, nErwartet);
    QCOMPARE(z2, zErwartet);
    QCOMPARE(n2, nErwartet);
}

// Every small fraction ends positive-denominator and coprime, value kept.
void TestBruch::kanonischeFormRundherum()
{
    // The range stays far from the int32 limits, so the exceptions that keep a negative
    // denominator cannot occur here.
    for (std::int32_t z = -30; z <= 30; ++z) {
        for (std::int32_t n = -30; n <= 30; ++n) {
            if (n == 0) continue;
            std::int32_t zz = z, nn = n;
            Kuerzen(zz, nn);
            VorzeichenNormieren(zz, nn);
            QVERIFY2(nn > 0, qPrintable(QStringLiteral("%1/%2").arg(z).arg(n)));
            if (z == 0) {
                QCOMPARE(zz, 0);
                // Zero loses the sign of its denominator but is not reduced: 0/-4 ends as 0/4, not
                // 0/1.
                QCOMPARE(nn, std::abs(n));
            } else {
                // Uses std::gcd instead of qavo::ggT, so the check does not depend on the
                // project's own divisor function.
                QCOMPARE(std::gcd(zz, nn), 1);
                // Equal cross products mean equal values: for 6/-4 and -3/2, -3·(-4) = 12 = 6·2.
                QCOMPARE(qint64(zz) * n, qint64(z) * nn);
            }
        }
    }
}

// A tie goes to the even neighbour, so 5/2 gives 2 while 7/2 gives 4; anything else goes to the
// nearest integer, whatever the sign.
void TestBruch::rundenHalbGerade_data()
{
    QTest::addColumn<qint64>("z");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("ergebnis");
    QTest::newRow("2.5 -> 2") << qint64(5) << qint64(2) << qint64(2);
    QTest::newRow("3.5 -> 4") << qint64(7) << qint64(2) << qint64(4);
    QTest::newRow("-2.5 -> -2") << qint64(-5) << qint64(2) << qint64(-2);
    QTest::newRow("-3.5 -> -4") << qint64(-7) << qint64(2) << qint64(-4);
    QTest::newRow("0.5 -> 0") << qint64(1) << qint64(2) << qint64(0);
    QTest::newRow("-0.5 -> 0") << qint64(-1) << qint64(2) << qint64(0);
    QTest::newRow("1.5 -> 2") << qint64(3) << qint64(2) << qint64(2);
    QTest::newRow("negative denominator 2.5") << qint64(-5) << qint64(-2) << qint64(2);
    QTest::newRow("1/3 down") << qint64(1) << qint64(3) << qint64(0);
    QTest::newRow("2/3 up") << qint64(2) << qint64(3) << qint64(1);
    QTest::newRow("-2/3 down to -1") << qint64(-2) << qint64(3) << qint64(-1);
    QTest::newRow("-1/3 up to 0") << qint64(-1) << qint64(3) << qint64(0);
    QTest::newRow("whole") << qint64(-12) << qint64(4) << qint64(-3);
    // Input and result both exceed 32 bits: -6442450944 / 2 = -3221225472.
    QTest::newRow("32-bit product") << qint64(MIN) * 3 << qint64(2) << qint64(MIN) * 3 / 2;
}

void TestBruch::rundenHalbGerade()
{
    QFETCH(qint64, z);
    QFETCH(qint64, n);
    QFETCH(qint64, ergebnis);
    QCOMPARE(qavo::rundenHalbGerade(z, n), ergebnis);
}

// Covers the overload that takes one double. It has to handle values no integer fraction can
// express: infinity, NaN and magnitudes too large for the result type.
void TestBruch::rundenHalbGeradeReell_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<qint64>("erwartet");
    QTest::newRow("2.5") << 2.5 << qint64(2);
    QTest::newRow("3.5") << 3.5 << qint64(4);
    QTest::newRow("-2.5") << -2.5 << qint64(-2);
    QTest::newRow("-3.5") << -3.5 << qint64(-4);
    // This is the largest double below 0.5. Rounding by adding 0.5 and taking the floor would give
    // 1, because the sum itself rounds up to 1.0.
    QTest::newRow("0.4999") << 0.49999999999999994 << qint64(0);
    QTest::newRow("-0.51") << -0.51 << qint64(-1);
    // Already whole, yet adding 0.5 would be a tie between neighbouring doubles and end one too
    // high.
    QTest::newRow("2^52+1") << 4503599627370497.0 << qint64(4503599627370497);
    QTest::newRow("Milliarden") << -85899345880.5 << qint64(-85899345880);
    // Results are limited to ±2^53; converting such a double straight to an integer would be
    // undefined behaviour.
    QTest::newRow("sehr gross") << 1e300 << qint64(9007199254740992);
    QTest::newRow("minus unendlich") << -std::numeric_limits<double>::infinity() << qint64(-9007199254740992);
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
}

void TestBruch::rundenHalbGeradeReell()
{
    QFETCH(double, wert);
    QFETCH(qint64, erwartet);
    QCOMPARE(qavo::rundenHalbGerade(wert), erwartet);
}

// Cross products decide equality, so neither reduction nor the place of the sign matters.
void TestBruch::gleicherWert_data()
{
    QTest::addColumn<int>("z1");
    QTest::addColumn<int>("n1");
    QTest::addColumn<int>("z2");
    QTest::addColumn<int>("n2");
    QTest::addColumn<bool>("gleich");
    QTest::newRow("unreduced") << 2 << 4 << 1 << 2 << true;
    QTest::newRow("sign in the denominator") << 1 << -2 << -1 << 2 << true;
    QTest::newRow("both signs negative") << -1 << -2 << 1 << 2 << true;
    QTest::newRow("opposite values") << 1 << 2 << -1 << 2 << false;
    // 67·3 = 201 against 2·100 = 200: the smallest possible difference must still count.
    QTest::newRow("close but not equal") << 67 << 100 << 2 << 3 << false;
    QTest::newRow("zeros with other denominators") << 0 << 7 << 0 << 2 << true;
    QTest::newRow("zero against a negative zero form") << 0 << -7 << 0 << 2 << true;
    // Both cross products are 0 here and would look equal, so a zero denominator needs its own
    // test.
    QTest::newRow("zero denominator left") << 1 << 0 << 1 << 0 << false;
    QTest::newRow("zero denominator right") << 0 << 5 << 0 << 0 << false;
    QTest::newRow("extremes equal") << MIN << -1 << MIN << -1 << true;
    QTest::newRow("INT32_MIN/-2 equals 2^30/1") << MIN << -2 << 1073741824 << 1 << true;
    QTest::newRow("products beyond 32 bits differ") << MAX << MIN << MIN << MAX << false;
    // Halving both parts of 2147483646/-2147483648 gives the right-hand side; the products need 64
    // bits.
    QTest::newRow("products beyond 32 bits equal") << MAX - 1 << MIN << 1073741823 << -1073741824 << true;
}

// Runs each pair both ways round, since equality must be symmetric.
void TestBruch::gleicherWert()
{
    QFETCH(int, z1);
    QFETCH(int, n1);
    QFETCH(int, z2);
    QFETCH(int, n2);
    QFETCH(bool, gleich);
    QCOMPARE(qavo::gleicherWert(z1, n1, z2, n2), gleich);
    QCOMPARE(qavo::gleicherWert(z2, n2, z1, n1), gleich);
}

// The .moc include after this line holds the meta-object code for the Q_OBJECT class; a class
// defined in a .cpp needs it there to link.
QAVO_TEST_GUILESS_MAIN(TestBruch)
#include "test_bruch.moc"
