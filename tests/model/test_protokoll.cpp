/*
 * Checks that a printed task report keeps its fixed character grid: heading, task column, answer
 * columns, points and footer have to stand at agreed positions. Task texts come back as blocks of
 * three lines, and the answer pieces are made to continue them. The helper zusammen joins both
 * through a Testbuch, so that positions are measured in the finished line. Task lines that take an
 * equation normally have 61 characters, those of the drawing task 47, and its answer pieces bring
 * the missing blanks along. The slots share no state, as each Testbuch is local.
 */
#include <QtTest>

#include <cstdint>
#include <string>

#include "model/protokoll.h"
#include "model/spaltentext.h"
#include "model/testbuch.h"
#include "testprogramm.h"

using namespace qavo;

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The text stands right-aligned so that its last character is at `ende`,
// with a blank in front.
bool endetBei(const QString& zeile, int ende, const QString& text)
{
    // With `ende` 68 and the text "-3" the start is 67 and the blank is looked for at 66. Without
    // that blank, "2" would also match the tail of "12". The order of the tests matters: a
    // negative start or a line that is too short ends the expression before at() is reached.
    const int anfang = ende - int(text.size()) + 1;
    return anfang > 0 && zeile.mid(anfang, text.size()) == text && zeile.at(anfang - 1) == QLatin1Char(' ');
}

ProtokollBlock aufgabeMit61()
{
    // Round brackets matter here: braces would make a list of two characters, code 61 and a blank,
    // in place of 61 blanks.
    const std::string zeile(61, ' ');
    return {zeile, zeile, zeile};
}

ProtokollBlock zusammen(ProtokollBlock aufgabe, const ProtokollBlock& antwort)
{
    // The task must be set first, because appending continues the lines that are already there.
    // Line n of the result is then task line n followed by answer line n.
    Testbuch buch;
    protokollSetzen(buch, std::move(aufgabe));
    protokollAnhaengen(buch, antwort);
    return {buch.prot_zeile1, buch.prot_zeile2, buch.prot_zeile3};
}

}  // namespace

Q_DECLARE_METATYPE(qavo::ProtokollBlock)
Q_DECLARE_METATYPE(qavo::Gleichung)

class TestProtokoll : public QObject {
    Q_OBJECT

private slots:
    void ueberschrift_data();
    void ueberschrift();
    void protokollSchreiben();
    void aufgabenspalten_data();
    void aufgabenspalten();
    void langeAufgabenzeileWirdNichtGekuerzt();
    void antwortspaltenGleichung_data();
    void antwortspaltenGleichung();
    void antwortspaltenGleichungWieEingegeben();
    void antwortspaltenZeichnen_data();
    void antwortspaltenZeichnen();
    void antwortstueckJaNein_data();
    void antwortstueckJaNein();
    void fusszeilen();
};

void TestProtokoll::ueberschrift_data()
{
    QTest::addColumn<QString>("wort");
    QTest::addColumn<int>("position");
    QTest::newRow("Nr.") << "Nr." << 0;
    QTest::newRow("Aufgabe") << "Aufgabe" << 4;
    QTest::newRow("Ihre Lösung") << "Ihre Lösung" << 62;
    QTest::newRow("richtige Lösung") << "richtige Lösung" << 84;
    // The word starts two columns before the points it heads. An answer piece has them at offset
    // 44, and 61 + 44 = 105.
    QTest::newRow("Punkte") << "Punkte" << 103;
}

void TestProtokoll::ueberschrift()
{
    QFETCH(QString, wort);
    QFETCH(int, position);
    // The qavo:: is required, as inside the class the plain name means the test slot.
    const QString kopf = q(qavo::ueberschrift);
    // The width is checked on the decoded QString and again on the UTF-8 bytes through
    // zeichenAnzahl. The heading has two ö of two bytes each, so a plain byte count would come out
    // two too high.
    QCOMPARE(kopf.size(), qsizetype(ueberschriftBreite));
    QCOMPARE(zeichenAnzahl(qavo::ueberschrift), std::size_t(ueberschriftBreite));
    QCOMPARE(kopf.indexOf(wort), qsizetype(position));
    // Only blanks between the words.
    QCOMPARE(kopf.simplified(), QStringLiteral("Nr. Aufgabe Ihre Lösung richtige Lösung Punkte"));
}

void TestProtokoll::protokollSchreiben()
{
    Testbuch buch;
    buch.prot_zeile1 = "eins";
    buch.prot_zeile2 = "zwei";
    buch.prot_zeile3 = "drei";
    const auto zeilen = ProtokollSchreiben(buch);
    QCOMPARE(zeilen.size(), std::size_t(5));
    QCOMPARE(q(zeilen[0]), QStringLiteral("eins"));
    QCOMPARE(q(zeilen[1]), QStringLiteral("zwei"));
    QCOMPARE(q(zeilen[2]), QStringLiteral("drei"));
    QCOMPARE(q(zeilen[3]), QStringLiteral(" "));
    QCOMPARE(q(zeilen[4]), QStringLiteral(" "));
    // The block stays in the state for a later look.
    QCOMPARE(q(buch.prot_zeile3), QStringLiteral("drei"));
}

void TestProtokoll::aufgabenspalten_data()
{
    QTest::addColumn<ProtokollBlock>("block");
    QTest::addColumn<QString>("zeile1");
    QTest::addColumn<QString>("zeile2");
    QTest::addColumn<QString>("zeile3");

    // Kind 1 spreads the fractions over three lines, numerators above the dashes and denominators
    // below. Numbers are right-aligned in three characters, so -3 fills 36 to 38 over the first
    // dashes and 1 ends at 46 over the second. The line length is 36 + 3 + 5 + 3 = 47.
    QTest::newRow("kind 1, task 5, y = -3/4 x + 1/2")
        << aufgabenspalteTyp1(5, -3, 4, 1, 2) << blanks(36) + " -3" + blanks(5) + "  1"
        << " 5. Zeichnen Sie die Gerade zu  y = --- x + ---" << blanks(36) + "  4" + blanks(5) + "  2";
    QTest::newRow("kind 1, task 12, three-character numbers")
        << aufgabenspalteTyp1(12, -10, 7, 0, 1) << blanks(36) + "-10" + blanks(5) + "  0"
        << "12. Zeichnen Sie die Gerade zu  y = --- x + ---" << blanks(36) + "  7" + blanks(5) + "  1";
    // B's y is passed as the fraction 3/2 and printed as 1.5. The text has 57 characters, and 4
    // blanks fill it up to 61.
    QTest::newRow("kind 4, first task, B at a half")
        << aufgabenspalteTyp4(1, 3, -2, 3, 2)
        << " 1.  Gegeben sind die Punkte A( 3 | -2 ) und B( 0 | 1.5 )" + blanks(4)
        << "     Wie lautet die Gleichung der Geraden durch A und B ?" + blanks(4) << blanks(61);
    QTest::newRow("kind 4, B's y -4/-2 as a whole number")
        << aufgabenspalteTyp4(2, -1, 0, -4, -2)
        << " 2.  Gegeben sind die Punkte A( -1 | 0 ) und B( 0 | 2 )" + blanks(6)
        << "     Wie lautet die Gleichung der Geraden durch A und B ?" + blanks(4) << blanks(61);
    QTest::newRow("kind 5") << aufgabenspalteTyp5(12, 3, -2, -1, 4)
                            << "12.  Gegeben sind die Punkte A ( 3 | -2 ) und B ( -1 | 4 )" + blanks(3)
                            << "     Wie lautet die Gleichung der Geraden durch A und B ?" + blanks(4)
                            << blanks(61);
    QTest::newRow("kind 6, task 3, m = 1/2")
        << aufgabenspalteTyp6(3, 2, -1, 1, 2) << " 3.  Gegeben sind der Punkt A( 2 | -1 ) und " + blanks(17)
        << "     die Steigung m = 0.50" + blanks(35)
        << "     Wie lautet die Gleichung der Geraden ?" + blanks(18);
    QTest::newRow("kind 6, whole slope")
        << aufgabenspalteTyp6(4, 1, 0, -3, 1) << " 4.  Gegeben sind der Punkt A( 1 | 0 ) und " + blanks(18)
        << "     die Steigung m = -3" + blanks(37)
        << "     Wie lautet die Gleichung der Geraden ?" + blanks(18);
    QTest::newRow("kind 7, task 10") << aufgabenspalteTyp7(10) << blanks(61)
                                     << "10. Gleichung einer vorgegebenen Geraden" + blanks(21) << blanks(61);
    QTest::newRow("kind 8: points not padded")
        << aufgabenspalteTyp8(2, 1, -3, -5, -2, -17, 0)
        << " 2.  Gegeben sind die Punkte A( 1 | -3 ),  B( -5 | -2 )"
        << "     und C( -17 | 0 )"
        << "     Liegt der Punkt C auf der Geraden durch A und B ?" + blanks(7);
}

void TestProtokoll::aufgabenspalten()
{
    QFETCH(ProtokollBlock, block);
    QFETCH(QString, zeile1);
    QFETCH(QString, zeile2);
    QFETCH(QString, zeile3);
    QCOMPARE(q(block.zeile1), zeile1);
    QCOMPARE(q(block.zeile2), zeile2);
    QCOMPARE(q(block.zeile3), zeile3);
}

// Three-character values push the first line of kind 5 past its column.
void TestProtokoll::langeAufgabenzeileWirdNichtGekuerzt()
{
    const ProtokollBlock b = aufgabenspalteTyp5(10, -10, -10, 10, -10);
    QCOMPARE(q(b.zeile1), QStringLiteral("10.  Gegeben sind die Punkte A ( -10 | -10 ) und B ( 10 | -10 )"));
    QVERIFY(b.zeile1.size() > std::size_t(aufgabenspalteBreite));
    QCOMPARE(b.zeile2.size(), std::size_t(aufgabenspalteBreite));
}

void TestProtokoll::antwortspaltenGleichung_data()
{
    QTest::addColumn<Gleichung>("eingabe");
    QTest::addColumn<Gleichung>("loesung");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("moeglich");

    // The braces run m_zaehler, m_nenner, b_zaehler, b_nenner, so this is y = -3/2 x + 5/2. Equal
    // values for `punkte` and `moeglich` make the test expect the arrow.
    QTest::newRow("kind 5 fully right") << Gleichung{-3, 2, 5, 2} << Gleichung{-3, 2, 5, 2} << 5 << 5;
    QTest::newRow("kind 4 partial") << Gleichung{1, 2, 7, 1} << Gleichung{1, 2, -3, 1} << 2 << 3;
    QTest::newRow("kind 6 wrong, four-character entry")
        << Gleichung{-120, 1000, 0, 7} << Gleichung{-12, 5, 10, 1} << 0 << 4;
    QTest::newRow("kind 7 zero denominator") << Gleichung{2, 0, 1, 3} << Gleichung{2, 3, 1, 4} << 0 << 5;
}

// The answer columns land on the grid behind a 61-character task column.
void TestProtokoll::antwortspaltenGleichung()
{
    QFETCH(Gleichung, eingabe);
    QFETCH(Gleichung, loesung);
    QFETCH(int, punkte);
    QFETCH(int, moeglich);
    const bool ganzRichtig = punkte == moeglich;

    const ProtokollBlock b =
        zusammen(aufgabeMit61(), qavo::antwortspaltenGleichung(eingabe, loesung, punkte, moeglich));
    const QString z1 = q(b.zeile1), z2 = q(b.zeile2), z3 = q(b.zeile3);

    // With the equation at 62 its dashes cover 66 to 68 and 74 to 76, which is why the typed
    // numbers below must end at 68 and 76. The second equation starts at 84, so the solution's
    // numbers end at 90 and 98.
    QCOMPARE(z2.mid(spalteIhreLoesung, 15), QStringLiteral("y = --- x + ---"));
    QCOMPARE(z2.mid(spalteRichtigeLoesung, 15),
             ganzRichtig ? QStringLiteral("-------------->") : QStringLiteral("y = --- x + ---"));
    QCOMPARE(z2.mid(spaltePunkte), QStringLiteral("%1/%2").arg(punkte).arg(moeglich));
    // The gaps run from 77 to 83 and from 99 to 104. Testing them catches text that spills out of
    // its column, which the comparisons above would miss.
    QCOMPARE(z2.mid(77, 7), blanks(7));
    QCOMPARE(z2.mid(99, 6), blanks(6));

    QVERIFY(endetBei(z1, 68, QString::number(eingabe.m_zaehler)));
    QVERIFY(endetBei(z1, 76, QString::number(eingabe.b_zaehler)));
    QVERIFY(endetBei(z3, 68, QString::number(eingabe.m_nenner)));
    QVERIFY(endetBei(z3, 76, QString::number(eingabe.b_nenner)));
    if (ganzRichtig) {
        QCOMPARE(z1.size(), qsizetype(77));
        QCOMPARE(z3.size(), qsizetype(77));
    } else {
        QVERIFY(endetBei(z1, 90, QString::number(loesung.m_zaehler)));
        QVERIFY(endetBei(z1, 98, QString::number(loesung.b_zaehler)));
        QVERIFY(endetBei(z3, 90, QString::number(loesung.m_nenner)));
        QVERIFY(endetBei(z3, 98, QString::number(loesung.b_nenner)));
        QCOMPARE(z1.size(), qsizetype(99));
    }
    QCOMPARE(z1.left(61), blanks(61));
}

// Typed numbers are written as they were typed; a longer one shifts the
// rest of its line instead of being cut.
void TestProtokoll::antwortspaltenGleichungWieEingegeben()
{
    const ProtokollBlock b = qavo::antwortspaltenGleichung({6, 4, -12345, 1}, {3, 2, 5, 1}, 3, 5);
    QCOMPARE(q(b.zeile1), QStringLiteral("       6    -12345             3       5"));
    QCOMPARE(q(b.zeile2), QStringLiteral(" y = --- x + ---       y = --- x + ---      3/5"));
    QCOMPARE(q(b.zeile3), QStringLiteral("       4       1             2       1"));
}

void TestProtokoll::antwortspaltenZeichnen_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("richtigeSpalte");
    QTest::newRow("fully right") << 3 << "-------------->";
    QTest::newRow("slope only") << 2 << "siehe Aufgabenst.";
    QTest::newRow("nothing right") << 0 << "siehe Aufgabenst.";
}

// Behind the 47-character lines of kind 1 the pieces start with more blanks
// and land on the same grid.
void TestProtokoll::antwortspaltenZeichnen()
{
    QFETCH(int, punkte);
    QFETCH(QString, richtigeSpalte);
    const Gleichung gezeichnet{-7, 5, 33, 100};
    const ProtokollBlock aufgabe = aufgabenspalteTyp1(5, -3, 4, 1, 2);
    // Since these lines end 61 - 47 = 14 columns early, the drawing pieces need 14 more leading
    // blanks than the equation pieces.
    QCOMPARE(int(aufgabe.zeile2.size()), zeichenspalteBreite);

    const ProtokollBlock b = zusammen(aufgabe, qavo::antwortspaltenZeichnen(gezeichnet, punkte));
    const QString z1 = q(b.zeile1), z2 = q(b.zeile2), z3 = q(b.zeile3);
    QCOMPARE(z2.mid(spalteIhreLoesung, 15), QStringLiteral("y = --- x + ---"));
    QCOMPARE(z2.mid(spalteRichtigeLoesung, richtigeSpalte.size()), richtigeSpalte);
    QCOMPARE(z2.mid(spaltePunkte), QStringLiteral("%1/3").arg(punkte));
    QVERIFY(endetBei(z1, 68, "-7"));
    QVERIFY(endetBei(z1, 76, "33"));
    QVERIFY(endetBei(z3, 68, "5"));
    QVERIFY(endetBei(z3, 76, "100"));
    QCOMPARE(z1.size(), qsizetype(77));
    // The reference has 17 characters, two more than the arrow, and runs from 84 to 100. Four
    // blanks remain before the points at 105.
    if (punkte < 3) QCOMPARE(z2.indexOf("siehe Aufgabenst.") + 16, qsizetype(100));
}

void TestProtokoll::antwortstueckJaNein_data()
{
    QTest::addColumn<bool>("antwortJa");
    QTest::addColumn<bool>("richtig");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("richtigeSpalte");
    QTest::addColumn<QString>("punkte");
    QTest::newRow("ja, right") << true << true << "ja"
                               << "-------------->"
                               << "6/6";
    QTest::newRow("ja, wrong") << true << false << "ja"
                               << "nein"
                               << "0/6";
    QTest::newRow("nein, right") << false << true << "nein"
                                 << "-------------->"
                                 << "6/6";
    QTest::newRow("nein, wrong") << false << false << "nein"
                                 << "ja"
                                 << "0/6";
}

void TestProtokoll::antwortstueckJaNein()
{
    QFETCH(bool, antwortJa);
    QFETCH(bool, richtig);
    QFETCH(QString, antwort);
    QFETCH(QString, richtigeSpalte);
    QFETCH(QString, punkte);

    const std::string_view stueck = qavo::antwortstueckJaNein(antwortJa, richtig);
    QCOMPARE(stueck.size(), std::size_t(47));
    const ProtokollBlock aufgabe = aufgabenspalteTyp8(6, 1, 0, 3, 1, 4, 2);
    QCOMPARE(aufgabe.zeile3.size(), std::size_t(aufgabenspalteBreite));
    const QString zeile = q(aufgabe.zeile3) + q(stueck);

    QCOMPARE(zeile.size(), qsizetype(108));
    // section(' ', 0, 0) takes the text up to the first blank. A piece shifted to the right would
    // give an empty word here, one shifted to the left would lose its first letter, so word and
    // column are tested together.
    QCOMPARE(zeile.mid(spalteIhreLoesung).section(' ', 0, 0), antwort);
    QCOMPARE(zeile.mid(spalteRichtigeLoesung).section(' ', 0, 0), richtigeSpalte);
    QCOMPARE(zeile.mid(spaltePunkte), punkte);
    QCOMPARE(zeile.simplified(), "Liegt der Punkt C auf der Geraden durch A und B ? " + antwort + " " +
                                     richtigeSpalte + " " + punkte);
}

void TestProtokoll::fusszeilen()
{
    const auto zeilen = protokollFusszeilen(38, "gut");
    // The 62 blanks put the footer under the first answer column, and 47 dashes bring the rule to
    // 109 characters.
    QCOMPARE(q(zeilen[0]), blanks(62) + QString(47, QLatin1Char('-')));
    QCOMPARE(q(zeilen[1]), blanks(62) + "erreichte Punktzahl:  38/52");
    QCOMPARE(q(zeilen[2]), blanks(62) + "entspricht der Note:  gut");
    // The rule ends under the last character of the heading.
    QCOMPARE(q(zeilen[0]).size(), qsizetype(ueberschriftBreite));
}

QAVO_TEST_GUILESS_MAIN(TestProtokoll)
#include "test_protokoll.moc"
