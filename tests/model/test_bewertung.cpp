/*
 * Tests how an answer to a straight-line task is scored, worded and entered in the protocol.
 * bewertungBerechnen takes the kind of task, the entry, the solution and the two values of the
 * drawn line, and returns points, text, colour and a three-line block. bewertungVerbuchen then
 * adds the points to a Testbuch and appends the block to the task column, which protokollSetzen
 * must have put there first. One table covers the scoring by kind, another the column positions of
 * the joined lines. The other tests cover kinds that earn nothing, entries kept as typed, a task
 * with nothing drawn, and the running total.
 */
#include <QtTest>

#include <string>

#include "model/bewertung.h"
#include "model/protokoll.h"
#include "model/testbuch.h"
#include "testprogramm.h"

using namespace qavo;

namespace {

// Decoding the UTF-8 makes sizes and positions count characters, not bytes; a two-byte umlaut
// would otherwise shift the columns behind it.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The text stands right-aligned so that its last character is at `ende`,
// with a blank in front.
bool endetBei(const QString& zeile, int ende, const QString& text)
{
    // `ende` is a zero-based index: "-12" with ende 68 starts at 66 and needs its blank at 65.
    const int anfang = ende - int(text.size()) + 1;
    // anfang > 0 leaves room for the blank. On a line that is too short, mid() returns less than
    // the text, so the comparison fails before at() could read past the end. This relies on `text`
    // not being empty.
    return anfang > 0 && zeile.mid(anfang, text.size()) == text && zeile.at(anfang - 1) == QLatin1Char(' ');
}

// The task column a set-up of the kind leaves, at its normal line lengths.
ProtokollBlock aufgabenspalte(char typ)
{
    // The callers check only the width of this column and what is appended to it, so the arguments
    // have no bearing on the results. A kind without a case of its own gets the column of kind 7.
    switch (typ) {
    case '1': return aufgabenspalteTyp1(1, 1, 2, 3, 1);
    case '4': return aufgabenspalteTyp4(3, 2, 4, 1, 2);
    case '5': return aufgabenspalteTyp5(5, -3, 1, 4, -2);
    case '6': return aufgabenspalteTyp6(7, 2, -1, 3, 4);
    default: return aufgabenspalteTyp7(9);
    }
}

// An earlier line that the learner did not draw in this task.
constexpr double alteSteigung = 0.5;
// Slope and intercept equal the entry y = 1/2 x + 3 they are used with, so scoring by them alone
// would give 3 of 3 points instead of 0.
constexpr double alterAchsenabschnitt = 3.0;

}  // namespace

// Lets Gleichung serve as a column type for addColumn and QFETCH. The macro has to stand outside
// any namespace and ahead of that use.
Q_DECLARE_METATYPE(qavo::Gleichung)

class TestBewertung : public QObject {
    Q_OBJECT

private slots:
    void punkteUndText_data();
    void punkteUndText();
    void andereTypenWerdenNichtBewertet_data();
    void andereTypenWerdenNichtBewertet();
    void spaltenImRaster_data();
    void spaltenImRaster();
    void eingabeWieGetipptImProtokoll();
    void nichtsGezeichnetNullenImProtokoll();
    void verbuchen();
};

void TestBewertung::punkteUndText_data()
{
    // Rows must supply their values in this order and with exactly these types, because Qt Test
    // checks them only at run time. That is why unused drawn values are written 0.0: a plain 0
    // would be an int.
    QTest::addColumn<char>("typ");
    QTest::addColumn<Gleichung>("eingabe");
    QTest::addColumn<Gleichung>("loesung");
    QTest::addColumn<double>("m_wert");
    QTest::addColumn<double>("b_wert");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("moeglich");
    QTest::addColumn<QString>("text");

    const QString richtig3 = "  Das ist richtig !  ( 3 von 3 Punkten )  ";
    const QString teil2von3 = "  Das ist teilweise richtig.  ( 2 von 3 Punkten )  ";
    const QString teil1von3 = "  Das ist teilweise richtig.  ( 1 von 3 Punkten )  ";
    const QString falsch3 = "  Das ist leider falsch.  ( 0 von 3 Punkten )  ";
    const QString richtig5 = "  Das ist richtig !  ( 5 von 5 Punkten )  ";
    const QString teil3von5 = "  Das ist teilweise richtig.  ( 3 von 5 Punkten )  ";
    const QString falsch5 = "  Das ist leider falsch.  ( 0 von 5 Punkten )  ";
    const QString richtig4 = "  Das ist richtig !  ( 4 von 4 Punkten )  ";
    const QString teil2von4 = "  Das ist teilweise richtig.  ( 2 von 4 Punkten )  ";
    const QString falsch4 = "  Das ist leider falsch.  ( 0 von 4 Punkten )  ";

    // Kind 1: the given y = 1/2 x + 3 against the drawn line.
    const Gleichung gegeben{1, 2, 3, 1};
    // In kind 1 `loesung` holds the drawn line as fractions, here 13/25 = 0.52. The score follows
    // m_wert and b_wert instead: with these same fractions, an m_wert of 0.55 loses the slope
    // points.
    const Gleichung gezeichnet{13, 25, 3, 1};
    QTest::newRow("1 beide") << '1' << gegeben << gezeichnet << 0.5 << 3.0 << 3 << 3 << richtig3;
    // A value counts when it is less than 0.04 off: 0.02 for the slope and 0.03 for the intercept
    // pass here, while 0.05 and 0.3 in the next rows do not. The slope is worth 2 points, the
    // intercept 1.
    QTest::newRow("1 0.52 und 3.03") << '1' << gegeben << gezeichnet << 0.52 << 3.03 << 3 << 3 << richtig3;
    QTest::newRow("1 nur m") << '1' << gegeben << gezeichnet << 0.52 << 3.3 << 2 << 3 << teil2von3;
    QTest::newRow("1 nur b, 0.55 zu weit")
        << '1' << gegeben << gezeichnet << 0.55 << 2.97 << 1 << 3 << teil1von3;
    QTest::newRow("1 keins") << '1' << gegeben << gezeichnet << -0.5 << 1.0 << 0 << 3 << falsch3;
    // A difference of exactly 0.04 (b = 0 against 0.04) is not below it.
    QTest::newRow("1 b genau 0.04 daneben")
        << '1' << Gleichung{1, 2, 0, 1} << gezeichnet << 0.5 << 0.04 << 2 << 3 << teil2von3;
    // Nothing drawn: the set-up zeroed the drawn fractions, while m_wert and
    // b_wert still hold an earlier line that matches the task exactly.
    QTest::newRow("1 nichts gezeichnet")
        << '1' << gegeben << Gleichung{} << alteSteigung << alterAchsenabschnitt << 0 << 3 << falsch3;

    // Kind 4: 3 points, the slope weighs 2.
    const Gleichung l4{3, 2, 1, 1};
    QTest::newRow("4 beide") << '4' << l4 << l4 << 0.0 << 0.0 << 3 << 3 << richtig3;
    // Fractions count by value, not by form: 6/4 equals 3/2 because 6 * 2 = 4 * 3, and -2/-2
    // equals 1/1.
    QTest::newRow("4 6/4 fuer 3/2") << '4' << Gleichung{6, 4, -2, -2} << l4 << 0.0 << 0.0 << 3 << 3
                                    << richtig3;
    QTest::newRow("4 nur m") << '4' << Gleichung{3, 2, 2, 1} << l4 << 0.0 << 0.0 << 2 << 3 << teil2von3;
    QTest::newRow("4 nur b") << '4' << Gleichung{2, 3, 1, 1} << l4 << 0.0 << 0.0 << 1 << 3 << teil1von3;
    QTest::newRow("4 keins") << '4' << Gleichung{2, 3, 2, 1} << l4 << 0.0 << 0.0 << 0 << 3 << falsch3;
    // The minus sign may stand in the numerator or in the denominator.
    QTest::newRow("4 1/-2 fuer -1/2")
        << '4' << Gleichung{1, -2, 1, 1} << Gleichung{-1, 2, 1, 1} << 0.0 << 0.0 << 3 << 3 << richtig3;
    // A zero denominator takes all points, here even the one for the correct intercept.
    QTest::newRow("4 m-Nenner 0, b richtig")
        << '4' << Gleichung{3, 0, 1, 1} << l4 << 0.0 << 0.0 << 0 << 3 << falsch3;

    // Kind 5: 5 points, either component alone 3.
    const Gleichung l5{-1, 4, 5, 2};
    // Full marks are not the sum of the parts: one component earns 3, both together earn 5, not 6.
    QTest::newRow("5 beide") << '5' << Gleichung{-2, 8, 5, 2} << l5 << 0.0 << 0.0 << 5 << 5 << richtig5;
    QTest::newRow("5 nur m") << '5' << Gleichung{-1, 4, 2, 5} << l5 << 0.0 << 0.0 << 3 << 5 << teil3von5;
    QTest::newRow("5 nur b") << '5' << Gleichung{1, 4, 5, 2} << l5 << 0.0 << 0.0 << 3 << 5 << teil3von5;
    QTest::newRow("5 keins") << '5' << Gleichung{1, 4, -5, 2} << l5 << 0.0 << 0.0 << 0 << 5 << falsch5;
    QTest::newRow("5 b-Nenner 0, m richtig")
        << '5' << Gleichung{-1, 4, 5, 0} << l5 << 0.0 << 0.0 << 0 << 5 << falsch5;

    // Kind 6: 4 points, either component alone 2.
    const Gleichung l6{3, 4, 0, 1};
    // 0/7 counts as 0/1, since both are zero.
    QTest::newRow("6 beide") << '6' << Gleichung{3, 4, 0, 7} << l6 << 0.0 << 0.0 << 4 << 4 << richtig4;
    QTest::newRow("6 nur m") << '6' << Gleichung{3, 4, 1, 1} << l6 << 0.0 << 0.0 << 2 << 4 << teil2von4;
    QTest::newRow("6 nur b") << '6' << Gleichung{4, 3, 0, 1} << l6 << 0.0 << 0.0 << 2 << 4 << teil2von4;
    QTest::newRow("6 keins") << '6' << Gleichung{4, 3, 1, 1} << l6 << 0.0 << 0.0 << 0 << 4 << falsch4;
    QTest::newRow("6 m-Nenner 0, b richtig")
        << '6' << Gleichung{3, 0, 0, 1} << l6 << 0.0 << 0.0 << 0 << 4 << falsch4;

    // Kind 7: within 0.01 in floating point, 5 points, either alone 3.
    const Gleichung l7{1, 3, -2, 3};
    // 33/100 is about 0.0033 away from 1/3 and passes, while 3/10 is about 0.033 away and fails.
    // For the intercept, -67/100 is close enough to -2/3 and -6/10 is not.
    QTest::newRow("7 33/100 fuer 1/3")
        << '7' << Gleichung{33, 100, -2, 3} << l7 << 0.0 << 0.0 << 5 << 5 << richtig5;
    QTest::newRow("7 3/10 fuer 1/3") << '7' << Gleichung{3, 10, -2, 3} << l7 << 0.0 << 0.0 << 3 << 5
                                     << teil3von5;
    QTest::newRow("7 nur m") << '7' << Gleichung{1, 3, -6, 10} << l7 << 0.0 << 0.0 << 3 << 5 << teil3von5;
    QTest::newRow("7 nur b, -67/100 fuer -2/3")
        << '7' << Gleichung{3, 10, -67, 100} << l7 << 0.0 << 0.0 << 3 << 5 << teil3von5;
    QTest::newRow("7 keins") << '7' << Gleichung{3, 10, -6, 10} << l7 << 0.0 << 0.0 << 0 << 5 << falsch5;
    QTest::newRow("7 m-Nenner 0, b richtig")
        << '7' << Gleichung{1, 0, -2, 3} << l7 << 0.0 << 0.0 << 0 << 5 << falsch5;
    QTest::newRow("7 b-Nenner 0, m richtig")
        << '7' << Gleichung{1, 3, -2, 0} << l7 << 0.0 << 0.0 << 0 << 5 << falsch5;
}

void TestBewertung::punkteUndText()
{
    QFETCH(char, typ);
    QFETCH(Gleichung, eingabe);
    QFETCH(Gleichung, loesung);
    QFETCH(double, m_wert);
    QFETCH(double, b_wert);
    QFETCH(int, punkte);
    QFETCH(int, moeglich);
    QFETCH(QString, text);

    const Bewertung b = bewertungBerechnen(typ, eingabe, loesung, m_wert, b_wert);
    QCOMPARE(b.punkte, punkte);
    QCOMPARE(b.moeglich, moeglich);
    QCOMPARE(q(b.text), text);
    // A partly right answer already gets the colour of a right one; only 0 points lead to
    // farbeFalsch.
    QVERIFY(b.farbe == (punkte > 0 ? farbeRichtig : farbeFalsch));
    // The protocol's points column says the same as the verdict.
    QVERIFY(q(b.protokoll.zeile2).endsWith(QStringLiteral(" %1/%2").arg(punkte).arg(moeglich)));
}

void TestBewertung::andereTypenWerdenNichtBewertet_data()
{
    QTest::addColumn<char>("typ");
    QTest::newRow("2") << '2';
    QTest::newRow("3") << '3';
    QTest::newRow("8") << '8';
    QTest::newRow("keine Aufgabe") << '\0';
}

void TestBewertung::andereTypenWerdenNichtBewertet()
{
    QFETCH(char, typ);
    // Entry and solution are the same, and 0.5 and 0.75 are their values 1/2 and 3/4. A scored
    // kind would give full points, so the zeros below come from the kind alone.
    const Gleichung g{1, 2, 3, 4};
    const Bewertung b = bewertungBerechnen(typ, g, g, 0.5, 0.75);
    QCOMPARE(b.punkte, 0);
    QCOMPARE(b.moeglich, 0);
    QVERIFY(b.text.empty());
    QVERIFY(b.protokoll == ProtokollBlock{});
}

void TestBewertung::spaltenImRaster_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<Gleichung>("eingabe");
    QTest::addColumn<Gleichung>("loesung");
    QTest::addColumn<double>("m_wert");
    // ganzRichtig selects which solution column is expected. It is also compared with the points,
    // so a row that stops fitting its name fails.
    QTest::addColumn<bool>("ganzRichtig");

    QTest::newRow("1 ganz richtig") << '1' << Gleichung{1, 2, 3, 1} << Gleichung{1, 2, 3, 1} << 0.5 << true;
    // The slope 1/2 is 0.1 away from the drawn 3/5 and fails, the intercepts agree: 1 of 3 points.
    QTest::newRow("1 teilweise") << '1' << Gleichung{1, 2, 3, 1} << Gleichung{3, 5, 3, 1} << 0.6 << false;
    // -12/4 equals -3/1 and is fully right, yet the column must still show -12 and 4.
    QTest::newRow("4 ganz richtig") << '4' << Gleichung{-12, 4, 1, 2} << Gleichung{-3, 1, 1, 2} << 0.0
                                    << true;
    QTest::newRow("4 teilweise") << '4' << Gleichung{-3, 1, 1, 3} << Gleichung{-3, 1, 1, 2} << 0.0 << false;
    QTest::newRow("5 falsch") << '5' << Gleichung{2, 7, 1, 1} << Gleichung{-3, 7, 10, 7} << 0.0 << false;
    QTest::newRow("6 ganz richtig") << '6' << Gleichung{3, 4, -5, 2} << Gleichung{3, 4, -5, 2} << 0.0 << true;
    QTest::newRow("7 teilweise") << '7' << Gleichung{1, 3, 1, 1} << Gleichung{1, 3, -1, 1} << 0.0 << false;
}

void TestBewertung::spaltenImRaster()
{
    QFETCH(char, typ);
    QFETCH(Gleichung, eingabe);
    QFETCH(Gleichung, loesung);
    QFETCH(double, m_wert);
    QFETCH(bool, ganzRichtig);

    Testbuch buch;
    protokollSetzen(buch, aufgabenspalte(typ));
    // Kind 1 has its own width constant. The width is checked before booking because the rest is
    // appended behind it, and one missing blank would shift the later columns.
    const int aufgabeBreite = typ == '1' ? zeichenspalteBreite : aufgabenspalteBreite;
    QCOMPARE(q(buch.prot_zeile2).size(), qsizetype(aufgabeBreite));

    // The numerator alone can stand for the drawn intercept because both kind 1 rows have b_nenner
    // 1.
    const Bewertung b = bewertungBerechnen(typ, eingabe, loesung, m_wert, loesung.b_zaehler);
    QCOMPARE(b.punkte == b.moeglich, ganzRichtig);
    bewertungVerbuchen(buch, b);
    const QString z1 = q(buch.prot_zeile1);
    const QString z2 = q(buch.prot_zeile2);
    const QString z3 = q(buch.prot_zeile3);

    // "Ihre Lösung": in kind 1 the drawn line, otherwise the entry.
    const Gleichung ihre = typ == '1' ? loesung : eingabe;
    QCOMPARE(z2.mid(spalteIhreLoesung, 15), QStringLiteral("y = --- x + ---"));
    // Numbers are pinned by their last digit and grow to the left: -12 fills 66 to 68. Numerators
    // stand in the first line, denominators in the third.
    QVERIFY(endetBei(z1, 68, QString::number(ihre.m_zaehler)));
    QVERIFY(endetBei(z1, 76, QString::number(ihre.b_zaehler)));
    QVERIFY(endetBei(z3, 68, QString::number(ihre.m_nenner)));
    QVERIFY(endetBei(z3, 76, QString::number(ihre.b_nenner)));

    // "richtige Lösung": the arrow when fully right, else the correct line.
    if (ganzRichtig) {
        QCOMPARE(z2.mid(spalteRichtigeLoesung, 15), QStringLiteral("-------------->"));
        // The intercept's last digit is at index 76, so a length of 77 shows that nothing follows
        // it in the solution column.
        QCOMPARE(z1.size(), qsizetype(77));
        QCOMPARE(z3.size(), qsizetype(77));
    } else if (typ == '1') {
        QCOMPARE(z2.mid(spalteRichtigeLoesung, 17), QStringLiteral("siehe Aufgabenst."));
        QCOMPARE(z1.size(), qsizetype(77));
    } else {
        QCOMPARE(z2.mid(spalteRichtigeLoesung, 15), QStringLiteral("y = --- x + ---"));
        // The solution's numbers stand 22 characters to the right of the entry's: 68 + 22 = 90 and
        // 76 + 22 = 98.
        QVERIFY(endetBei(z1, 90, QString::number(loesung.m_zaehler)));
        QVERIFY(endetBei(z1, 98, QString::number(loesung.b_zaehler)));
        QVERIFY(endetBei(z3, 90, QString::number(loesung.m_nenner)));
        QVERIFY(endetBei(z3, 98, QString::number(loesung.b_nenner)));
    }
    // mid() without a length takes the rest of the line, so the points must also be the last thing
    // in it.
    QCOMPARE(z2.mid(spaltePunkte), QStringLiteral("%1/%2").arg(b.punkte).arg(b.moeglich));
}

void TestBewertung::eingabeWieGetipptImProtokoll()
{
    // 6/4 and -2/-2 count for 3/2 and 1/1 and are written as typed.
    const Bewertung b = bewertungBerechnen('4', {6, 4, -2, -2}, {3, 2, 1, 1}, 0.0, 0.0);
    QCOMPARE(b.punkte, 3);
    // The block starts at its own index 0, so the numbers end at 7 and 15. Behind 61 characters of
    // task column these become 68 and 76.
    QCOMPARE(q(b.protokoll.zeile1), QStringLiteral("       6      -2"));
    QCOMPARE(q(b.protokoll.zeile3), QStringLiteral("       4      -2"));
}

void TestBewertung::nichtsGezeichnetNullenImProtokoll()
{
    const Bewertung b =
        bewertungBerechnen('1', {1, 2, 3, 1}, Gleichung{}, alteSteigung, alterAchsenabschnitt);
    QCOMPARE(b.punkte, 0);
    Testbuch buch;
    protokollSetzen(buch, aufgabenspalte('1'));
    bewertungVerbuchen(buch, b);
    const QString z1 = q(buch.prot_zeile1);
    const QString z3 = q(buch.prot_zeile3);
    // The protocol shows the zeroed fractions, not the earlier line, so the denominators appear as
    // 0 too.
    QVERIFY(endetBei(z1, 68, "0"));
    QVERIFY(endetBei(z1, 76, "0"));
    QVERIFY(endetBei(z3, 68, "0"));
    QVERIFY(endetBei(z3, 76, "0"));
    // The reference takes 17 characters and 4 blanks follow, so the points begin 21 characters
    // after the start of this column.
    QCOMPARE(q(buch.prot_zeile2).mid(spalteRichtigeLoesung), QStringLiteral("siehe Aufgabenst.    0/3"));
}

void TestBewertung::verbuchen()
{
    Testbuch buch;
    // A start value other than 0 shows that points are added and not simply set: 7 + 3 = 10.
    buch.punkte = 7;
    protokollSetzen(buch, aufgabenspalteTyp5(4, 1, 2, 3, 4));
    // The task lines are kept before booking, because bewertungVerbuchen extends the lines in
    // `buch` itself.
    const ProtokollBlock aufgabe{buch.prot_zeile1, buch.prot_zeile2, buch.prot_zeile3};

    // The slope 1/1 is right and the intercept 0/1 against 1/1 is wrong, which earns 3 of 5 in
    // kind 5.
    const Bewertung b = bewertungBerechnen('5', {1, 1, 0, 1}, {1, 1, 1, 1}, 0.0, 0.0);
    QCOMPARE(b.punkte, 3);
    bewertungVerbuchen(buch, b);

    QCOMPARE(buch.punkte, 10);
    QCOMPARE(buch.prot_zeile1, aufgabe.zeile1 + b.protokoll.zeile1);
    QCOMPARE(buch.prot_zeile2, aufgabe.zeile2 + b.protokoll.zeile2);
    QCOMPARE(buch.prot_zeile3, aufgabe.zeile3 + b.protokoll.zeile3);
}

QAVO_TEST_GUILESS_MAIN(TestBewertung)
#include "test_bewertung.moc"
