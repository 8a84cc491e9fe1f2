/*
 * Checks the text helpers that fixed-width columns are built from: padded numbers, runs of blanks,
 * character counts, filling to a width and fractions as decimals. The tables concentrate on the
 * edges, where text longer than its field must stay whole and lengths must count characters
 * instead of bytes. The helpers are called with plain values, so the rows do not depend on each
 * other.
 */
#include <QtTest>

#include <cstdint>
#include <limits>
#include <string>

#include "model/spaltentext.h"
#include "testprogramm.h"

using namespace qavo;

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

class TestSpaltentext : public QObject {
    Q_OBJECT

private slots:
    void zahlFormat_data();
    void zahlFormat();
    void leerzeichen_data();
    void leerzeichen();
    void zeichenAnzahl_data();
    void zeichenAnzahl();
    void aufBreite_data();
    void aufBreite();
    void dezimalText_data();
    void dezimalText();
};

void TestSpaltentext::zahlFormat_data()
{
    QTest::addColumn<int>("zahl");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Codes 2, 3 and 4 are minimum widths, with the sign counted as a character: -5 with code 3
    // gets one blank. The other codes tested, 5, 1, 0 and -3, add no blanks.
    QTest::newRow("7, code 2") << 7 << 2 << " 7";
    QTest::newRow("-7, code 2") << -7 << 2 << "-7";
    QTest::newRow("123, code 2 not cut") << 123 << 2 << "123";
    QTest::newRow("0, code 2") << 0 << 2 << " 0";
    QTest::newRow("5, code 3") << 5 << 3 << "  5";
    QTest::newRow("-5, code 3") << -5 << 3 << " -5";
    QTest::newRow("-12, code 3") << -12 << 3 << "-12";
    QTest::newRow("1234, code 3 not cut") << 1234 << 3 << "1234";
    QTest::newRow("5, code 4") << 5 << 4 << "   5";
    QTest::newRow("-5, code 4") << -5 << 4 << "  -5";
    QTest::newRow("12, code 4") << 12 << 4 << "  12";
    QTest::newRow("-123, code 4") << -123 << 4 << "-123";
    QTest::newRow("-1234, code 4 not cut") << -1234 << 4 << "-1234";
    QTest::newRow("5, code 5 no blanks") << 5 << 5 << "5";
    QTest::newRow("5, code 1 no blanks") << 5 << 1 << "5";
    QTest::newRow("-5, code 0 no blanks") << -5 << 0 << "-5";
    QTest::newRow("5, code -3 no blanks") << 5 << -3 << "5";
    // The smallest value has no positive counterpart in 32 bits, so a conversion that first
    // negates the number would overflow here.
    QTest::newRow("INT32_MIN, code 4") << std::numeric_limits<std::int32_t>::min() << 4 << "-2147483648";
    QTest::newRow("INT32_MAX, code 2") << std::numeric_limits<std::int32_t>::max() << 2 << "2147483647";
}

void TestSpaltentext::zahlFormat()
{
    QFETCH(int, zahl);
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(q(ZahlFormat(zahl, code)), text);
}

void TestSpaltentext::leerzeichen_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("laenge");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-3") << -3 << 0;
    QTest::newRow("INT32_MIN") << std::numeric_limits<std::int32_t>::min() << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("61") << 61 << 61;
}

void TestSpaltentext::leerzeichen()
{
    QFETCH(int, anzahl);
    QFETCH(int, laenge);
    const std::string s = Leerzeichen(anzahl);
    QCOMPARE(int(s.size()), laenge);
    // The search also returns npos for an empty string, so the check holds for zero and negative
    // counts.
    QCOMPARE(s.find_first_not_of(' '), std::string::npos);
}

void TestSpaltentext::zeichenAnzahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("ASCII") << "Nr. Aufgabe";
    QTest::newRow("two-byte characters") << "Ihre Lösung, Übungsaufgaben, Schließen";
    // Seven code points, but eight UTF-16 units and 14 UTF-8 bytes, so counting the wrong unit
    // shows up. The expected value comes from toUcs4, which has one element per code point.
    QTest::newRow("three- and four-byte characters") << "€ 5 → 😀";
}

// Counts as a fixed-width font shows them: one per code point.
void TestSpaltentext::zeichenAnzahl()
{
    QFETCH(QString, text);
    const QByteArray utf8 = text.toUtf8();
    QCOMPARE(qavo::zeichenAnzahl(std::string_view(utf8.constData(), std::size_t(utf8.size()))),
             std::size_t(text.toUcs4().size()));
}

void TestSpaltentext::aufBreite_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("breite");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("filled") << "ab" << 5 << "ab   ";
    QTest::newRow("exact") << "abcde" << 5 << "abcde";
    QTest::newRow("longer, not cut") << "abcdefg" << 5 << "abcdefg";
    // Six characters in seven bytes: counting bytes would add one blank in place of two.
    QTest::newRow("umlaut counts once") << "Lösung" << 8 << "Lösung  ";
    QTest::newRow("umlaut exact") << "Lösung" << 6 << "Lösung";
}

void TestSpaltentext::aufBreite()
{
    QFETCH(QString, text);
    QFETCH(int, breite);
    QFETCH(QString, ergebnis);
    QCOMPARE(q(qavo::aufBreite(text.toStdString(), breite)), ergebnis);
}

void TestSpaltentext::dezimalText_data()
{
    QTest::addColumn<int>("zaehler");
    QTest::addColumn<int>("nenner");
    QTest::addColumn<int>("stellen");
    QTest::addColumn<QString>("text");
    // A quotient without remainder is printed without decimals, whatever `stellen` asks for.
    QTest::newRow("whole") << 4 << 2 << 1 << "2";
    QTest::newRow("whole from negatives") << -4 << -2 << 1 << "2";
    // The negative denominator must not produce "-0".
    QTest::newRow("0/-2 plain zero") << 0 << -2 << 1 << "0";
    QTest::newRow("half") << 3 << 2 << 1 << "1.5";
    QTest::newRow("negative half") << -1 << 2 << 1 << "-0.5";
    QTest::newRow("half, sign in the denominator") << 1 << -2 << 1 << "-0.5";
    QTest::newRow("half, both negative") << -3 << -2 << 1 << "1.5";
    QTest::newRow("larger half") << -21 << 2 << 1 << "-10.5";
    QTest::newRow("slope 5/2") << 5 << 2 << 2 << "2.50";
    QTest::newRow("slope -3") << -3 << 1 << 2 << "-3";
    QTest::newRow("slope 1/4") << 1 << 4 << 2 << "0.25";
    QTest::newRow("slope -3/2") << -3 << 2 << 2 << "-1.50";
    QTest::newRow("slope 12/5") << 12 << 5 << 2 << "2.40";
    QTest::newRow("slope 1/5") << 1 << 5 << 2 << "0.20";
    QTest::newRow("slope -1/5") << -1 << 5 << 2 << "-0.20";
    QTest::newRow("slope -11/4") << -11 << 4 << 2 << "-2.75";
    QTest::newRow("repeating, rounded") << 2 << 3 << 2 << "0.67";
    // 0.125 is exact in binary, so this is a true tie, and it goes to the even digit 2. The next
    // row has the tie 3.5, where the even neighbour is 4.
    QTest::newRow("exact half of the last place to even") << 1 << 8 << 2 << "0.12";
    QTest::newRow("no decimals asked") << 7 << 2 << 0 << "4";
    // Without a value to print the result is empty text, so the caller gets no number and no
    // error.
    QTest::newRow("zero denominator") << 1 << 0 << 2 << "";
}

void TestSpaltentext::dezimalText()
{
    QFETCH(int, zaehler);
    QFETCH(int, nenner);
    QFETCH(int, stellen);
    QFETCH(QString, text);
    QCOMPARE(q(qavo::dezimalText(zaehler, nenner, stellen)), text);
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
// Without it the class's meta-object code would be missing when linking.
QAVO_TEST_GUILESS_MAIN(TestSpaltentext)
#include "test_spaltentext.moc"
