/*
 * Tests how points become a grade, how a finished protocol becomes the lines of the printout, and
 * how a height becomes a printer point size. Grade and size run from data tables, one call per
 * row. The printout is checked twice: line by line with a tiny protocol, then with a full-length
 * one whose footer carries the grade for 38 points.
 */
#include <QtTest>

#include <string>
#include <vector>

#include "model/auswertung.h"
#include "model/protokoll.h"
#include "testprogramm.h"

using namespace qavo;

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

class TestAuswertung : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs private slots as tests, and a slot ending in _data fills the table for the slot
    // of the same name. Renaming only one of the two breaks the pair.
    void note_data();
    void note();
    void ausdruck();
    void ausdruckEinesGanzenTests();
    void druckerPunktgroesse_data();
    void druckerPunktgroesse();
};

void TestAuswertung::note_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("note");
    // The rows hold the first and last point count of each grade band, so a limit shifted by one
    // fails. The bands join without a gap from 0 to 52, and x in the remarks is points divided by
    // 52, as in 26 / 52 = 0.5.
    const struct {
        int punkte;
        const char* note;
    } zeilen[] = {
        {0, "ungenügend"},
        {10, "ungenügend"},
        {11, "mangelhaft (minus)"},
        {15, "mangelhaft (minus)"},
        {16, "mangelhaft"},
        {19, "mangelhaft"},
        {20, "mangelhaft (plus)"},
        {23, "mangelhaft (plus)"},
        {24, "ausreichend (minus)"},
        {25, "ausreichend (minus)"},
        {26, "ausreichend"},  // x = 0.5 exactly: the upper band
        {28, "ausreichend"},
        {29, "ausreichend (plus)"},
        {31, "ausreichend (plus)"},
        {32, "befriedigend (minus)"},
        {33, "befriedigend (minus)"},
        {34, "befriedigend"},
        {36, "befriedigend"},
        {37, "befriedigend (plus)"},
        {38, "befriedigend (plus)"},
        {39, "gut (minus)"},  // x = 0.75 exactly: the upper band
        {41, "gut (minus)"},
        {42, "gut"},
        {44, "gut"},
        {45, "gut (plus)"},
        {46, "gut (plus)"},
        {47, "sehr gut (minus)"},
        {49, "sehr gut (minus)"},
        {50, "sehr gut"},
        {52, "sehr gut"},
    };
    for (const auto& z : zeilen) QTest::addRow("%d", z.punkte) << z.punkte << QString::fromUtf8(z.note);
}

void TestAuswertung::note()
{
    QFETCH(int, punkte);
    QFETCH(QString, note);
    QCOMPARE(q(NoteBerechnen(punkte)), note);
}

void TestAuswertung::ausdruck()
{
    const std::vector<std::string> protokoll{" ", "erste Zeile", "zweite Zeile"};
    const std::vector<std::string> zeilen = ausdruckZeilen("15.12.2026", "23:59:58", protokoll);

    // Four header lines come first: title, blank, heading and dashes. The protocol follows
    // unchanged, including its own blank first line.
    QCOMPARE(zeilen.size(), protokoll.size() + 4);
    QCOMPARE(zeilen[0], std::string("Lernerfolgskontrolle am 15.12.2026 ( 23:59:58 Uhr )"));
    QCOMPARE(zeilen[1], std::string(" "));
    QCOMPARE(zeilen[2], std::string(ueberschrift));
    QCOMPARE(zeilen[3], std::string(109, '-'));
    QCOMPARE(std::vector<std::string>(zeilen.begin() + 4, zeilen.end()), protokoll);
}

void TestAuswertung::ausdruckEinesGanzenTests()
{
    // One blank line, twelve blocks of five, three footer lines.
    std::vector<std::string> protokoll{" "};
    for (int i = 0; i < 12 * 5; ++i) protokoll.push_back("Zeile " + std::to_string(i));
    for (const std::string& f : protokollFusszeilen(38, NoteBerechnen(38))) protokoll.push_back(f);
    // 1 + 12 * 5 + 3 = 64; the four header lines then make 68.
    QCOMPARE(protokoll.size(), std::size_t(64));

    const std::vector<std::string> zeilen = ausdruckZeilen("1.2.2027", "8:05:00", protokoll);
    QCOMPARE(zeilen.size(), std::size_t(68));
    // 38 is the upper end of the band 37 to 38. The grade has to be the very last line, so nothing
    // may follow the footer.
    QCOMPARE(zeilen.back(), std::string(62, ' ').append("entspricht der Note:  befriedigend (plus)"));
}

void TestAuswertung::druckerPunktgroesse_data()
{
    // The size is three quarters of the height, rounded to the nearest whole number with halves
    // going away from zero. 14 * 0.75 = 10.5 gives 11, where rounding to even would give 10.
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("punkte");
    QTest::newRow("Start 10") << 10 << 8;  // 7.5
    QTest::newRow("14") << 14 << 11;       // 10.5: away from zero, not to even
    QTest::newRow("6") << 6 << 5;          // 4.5
    QTest::newRow("13") << 13 << 10;       // 9.75
    QTest::newRow("12") << 12 << 9;        // exact
    QTest::newRow("16") << 16 << 12;
    QTest::newRow("1") << 1 << 1;  // 0.75
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-6") << -6 << -5;  // -4.5
}

void TestAuswertung::druckerPunktgroesse()
{
    QFETCH(int, hoehe);
    QFETCH(int, punkte);
    QCOMPARE(qavo::druckerPunktgroesse(hoehe), punkte);
}

QAVO_TEST_GUILESS_MAIN(TestAuswertung)
#include "test_auswertung.moc"
