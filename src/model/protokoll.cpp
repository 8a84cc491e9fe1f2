/*
 * Builds the test protocol's fixed-width text, three lines per task. An aufgabenspalte function
 * makes the task column, protokollSetzen stores it in the Testbuch, the answer pieces are appended
 * to the same lines, and ProtokollSchreiben hands the block out. Columns line up because the
 * lengths add up: an answer piece starts with the blanks that carry on from its task column's
 * width, so a changed width or literal on one side must be matched on the other.
 */
#include "model/protokoll.h"

#include "model/aufgabentypen.h"
#include "model/spaltentext.h"
#include "model/testbuch.h"

namespace qavo {

namespace {

// Four characters for numbers up to 99: 7 gives " 7. ".
std::string nummer(std::int32_t nr) { return ZahlFormat(nr, 2) + ". "; }

std::string txt(std::int32_t v) { return std::to_string(v); }

// A point as the protocol writes it: "( x | y )".
std::string klammer(std::int32_t x, std::int32_t y) { return "( " + txt(x) + " | " + txt(y) + " )"; }

// Padding never cuts, so a text over 61 characters keeps its length and pushes the answer columns
// to the right.
std::string gepolstert(std::string zeile) { return aufBreite(std::move(zeile), aufgabenspalteBreite); }

// Five blanks align the question with the text after the number: four characters from nummer and
// one blank.
const std::string wieLautetAB = "     Wie lautet die Gleichung der Geraden durch A und B ?";

}  // namespace

void protokollSetzen(Testbuch& buch, ProtokollBlock aufgabe)
{
    // Replaces the previous block, so that one must have been fetched with ProtokollSchreiben
    // before the next task is set.
    buch.prot_zeile1 = std::move(aufgabe.zeile1);
    buch.prot_zeile2 = std::move(aufgabe.zeile2);
    buch.prot_zeile3 = std::move(aufgabe.zeile3);
}

void protokollAnhaengen(Testbuch& buch, const ProtokollBlock& antwort)
{
    // Plain concatenation without a position check: the task block must already be there, at the
    // width the piece expects (47 for kind 1, 61 for kinds 4 to 7).
    buch.prot_zeile1 += antwort.zeile1;
    buch.prot_zeile2 += antwort.zeile2;
    buch.prot_zeile3 += antwort.zeile3;
}

std::array<std::string, 5> ProtokollSchreiben(const Testbuch& buch)
{
    // These are copies; the book keeps its block until the next protokollSetzen.
    return {buch.prot_zeile1, buch.prot_zeile2, buch.prot_zeile3, " ", " "};
}

ProtokollBlock aufgabenspalteTyp1(std::int32_t nr, std::int32_t z1, std::int32_t z2, std::int32_t z3,
                                  std::int32_t z4)
{
    // The numbers stand over and under the bars at 36 .. 38 and 44 .. 46.
    return {
        Leerzeichen(36) + ZahlFormat(z1, 3) + "     " + ZahlFormat(z3, 3),
        ZahlFormat(nr, 2) + ". Zeichnen Sie die Gerade zu  y = --- x + ---",
        Leerzeichen(36) + ZahlFormat(z2, 3) + "     " + ZahlFormat(z4, 3),
    };
}

ProtokollBlock aufgabenspalteTyp4(std::int32_t nr, std::int32_t a_x, std::int32_t a_y, std::int32_t b_zaehler,
                                  std::int32_t b_nenner)
{
    // One decimal writes halves exactly: 3/2 becomes "1.5", 4/2 becomes "2". The blank third line
    // is needed at full width because the answer's denominators are appended to it.
    return {
        gepolstert(nummer(nr) + " Gegeben sind die Punkte A( " + txt(a_x) + " | " + txt(a_y) +
                   " ) und B( 0 | " + dezimalText(b_zaehler, b_nenner, 1) + " )"),
        gepolstert(wieLautetAB),
        Leerzeichen(aufgabenspalteBreite),
    };
}

ProtokollBlock aufgabenspalteTyp5(std::int32_t nr, std::int32_t a_x, std::int32_t a_y, std::int32_t b_x,
                                  std::int32_t b_y)
{
    return {
        gepolstert(nummer(nr) + " Gegeben sind die Punkte A " + klammer(a_x, a_y) + " und B " +
                   klammer(b_x, b_y)),
        gepolstert(wieLautetAB),
        Leerzeichen(aufgabenspalteBreite),
    };
}

ProtokollBlock aufgabenspalteTyp6(std::int32_t nr, std::int32_t a_x, std::int32_t a_y, std::int32_t m_zaehler,
                                  std::int32_t m_nenner)
{
    // Two decimals write halves, quarters and fifths exactly: 1/4 becomes "0.25", -1/5 becomes
    // "-0.20".
    return {
        gepolstert(nummer(nr) + " Gegeben sind der Punkt A" + klammer(a_x, a_y) + " und "),
        gepolstert("     die Steigung m = " + dezimalText(m_zaehler, m_nenner, 2)),
        gepolstert("     Wie lautet die Gleichung der Geraden ?"),
    };
}

ProtokollBlock aufgabenspalteTyp7(std::int32_t nr)
{
    return {
        Leerzeichen(aufgabenspalteBreite),
        gepolstert(ZahlFormat(nr, 2) + ". Gleichung einer vorgegebenen Geraden"),
        Leerzeichen(aufgabenspalteBreite),
    };
}

ProtokollBlock aufgabenspalteTyp8(std::int32_t nr, std::int32_t a_x, std::int32_t a_y, std::int32_t b_x,
                                  std::int32_t b_y, std::int32_t c_x, std::int32_t c_y)
{
    return {
        nummer(nr) + " Gegeben sind die Punkte A" + klammer(a_x, a_y) + ",  B" + klammer(b_x, b_y),
        "     und C" + klammer(c_x, c_y),
        gepolstert("     Liegt der Punkt C auf der Geraden durch A und B ?"),
    };
}

ProtokollBlock antwortspaltenGleichung(const Gleichung& eingabe, const Gleichung& loesung,
                                       std::int32_t punkteErreicht, std::int32_t moeglich)
{
    const bool ganzRichtig = punkteErreicht == moeglich;
    ProtokollBlock b{
        "    " + ZahlFormat(eingabe.m_zaehler, 4) + "    " + ZahlFormat(eingabe.b_zaehler, 4),
        ganzRichtig ? " y = --- x + ---       -------------->      "
                    : " y = --- x + ---       y = --- x + ---      ",
        "    " + ZahlFormat(eingabe.m_nenner, 4) + "    " + ZahlFormat(eingabe.b_nenner, 4),
    };
    if (!ganzRichtig) {
        b.zeile1 +=
            Leerzeichen(11) + ZahlFormat(loesung.m_zaehler, 3) + "     " + ZahlFormat(loesung.b_zaehler, 3);
        b.zeile3 +=
            Leerzeichen(11) + ZahlFormat(loesung.m_nenner, 3) + "     " + ZahlFormat(loesung.b_nenner, 3);
    }
    b.zeile2 += txt(punkteErreicht) + "/" + txt(moeglich);
    return b;
}

ProtokollBlock antwortspaltenZeichnen(const Gleichung& gezeichnet, std::int32_t punkteErreicht)
{
    // The kind 1 task lines are 47 characters; the blanks bring them to 62.
    const bool ganzRichtig = punkteErreicht == 3;
    // After 47 + 18 = 65 characters comes a field of 4, whose last three places lie over the bar
    // at 66 .. 68; the first leaves room for a sign.
    return {
        Leerzeichen(18) + ZahlFormat(gezeichnet.m_zaehler, 4) + "    " + ZahlFormat(gezeichnet.b_zaehler, 4),
        Leerzeichen(15) +
            (ganzRichtig ? "y = --- x + ---       -------------->      "
                         : "y = --- x + ---       siehe Aufgabenst.    ") +
            txt(punkteErreicht) + "/3",
        Leerzeichen(18) + ZahlFormat(gezeichnet.m_nenner, 4) + "    " + ZahlFormat(gezeichnet.b_nenner, 4),
    };
}

std::string_view antwortstueckJaNein(bool antwortJa, bool richtig)
{
    // The points are spelled out in these literals, so they must change together with
    // jaNeinPunkte. Being literals, they stay valid for the returned view.
    if (antwortJa) {
        return richtig ? " ja                    -------------->      6/6"
                       : " ja                    nein                 0/6";
    }
    return richtig ? " nein                  -------------->      6/6"
                   : " nein                  ja                   0/6";
}

std::array<std::string, 3> protokollFusszeilen(std::int32_t punkteErreicht, std::string_view note)
{
    const std::string einzug = Leerzeichen(spalteIhreLoesung);
    // 47 dashes from column 62 end at 108, the last column of the heading.
    return {
        einzug + std::string(47, '-'),
        einzug + "erreichte Punktzahl:  " + txt(punkteErreicht) + "/" + txt(testplan::punkte),
        einzug + "entspricht der Note:  " + std::string(note),
    };
}

}  // namespace qavo
