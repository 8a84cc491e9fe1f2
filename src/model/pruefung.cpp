/*
 * Judges the learner's answers and turns them into verdicts with text, colour and the buttons that
 * follow. A typed equation goes through gleichungPruefen, whose result then selects the verdict in
 * gleichungsUrteil; a drawn line is judged in one step by geradenUrteil. For Ja/Nein answers in
 * the test, jaNeinBewerten also supplies points and a protocol piece, which jaNeinVerbuchen books.
 */
#include "model/pruefung.h"

#include <cmath>

#include "model/aufgabentypen.h"
#include "model/protokoll.h"
#include "model/testbuch.h"

namespace qavo {

namespace {

constexpr bool jaNeinPunkteWieInDerTabelle()
{
    for (const Aufgabentyp& t : aufgabentypen)
        if (t.familie == Familie::PunktPruefen && t.imTest && t.punkteMoeglich != jaNeinPunkte) return false;
    return true;
}
// Stops the build when table and constant disagree. The texts with "6 von 6" and "6/6" are not
// covered and must be changed by hand.
static_assert(jaNeinPunkteWieInDerTabelle(), "the Ja/Nein verdicts name their points");

bool nah(std::int32_t z1, std::int32_t n1, std::int32_t z2, std::int32_t n2)
{
    // Converted before dividing, since integer division would turn 1/3 and 2/3 both into 0. For
    // 1/3, 33/100 is near (off by about 0.003), 3/10 is not (0.033).
    return std::fabs(double(z1) / double(n1) - double(z2) / double(n2)) < 0.01;
}

}  // namespace

Pruefergebnis gleichungPruefen(char typ, const Gleichung& eingabe, const Gleichung& loesung)
{
    // Must precede the comparisons, which divide by these values. The denominators of loesung are
    // not checked here.
    if (eingabe.m_nenner == 0 || eingabe.b_nenner == 0) return Pruefergebnis::DivisionDurchNull;
    const Aufgabentyp* t = aufgabentypVon(typ);
    bool richtig = false;
    // An unknown type has no table entry and is compared exactly.
    if (t && t->abgelesen) {
        richtig = nah(eingabe.m_zaehler, eingabe.m_nenner, loesung.m_zaehler, loesung.m_nenner) &&
                  nah(eingabe.b_zaehler, eingabe.b_nenner, loesung.b_zaehler, loesung.b_nenner);
    } else {
        richtig = gleicherWert(eingabe.m_zaehler, eingabe.m_nenner, loesung.m_zaehler, loesung.m_nenner) &&
                  gleicherWert(eingabe.b_zaehler, eingabe.b_nenner, loesung.b_zaehler, loesung.b_nenner);
    }
    return richtig ? Pruefergebnis::Richtig : Pruefergebnis::Falsch;
}

Urteil gleichungsUrteil(char typ, bool richtig)
{
    if (richtig) return {true, "  Das ist richtig !  ", farbeRichtig, Folgetasten::NeueAufgabeUndEnde};
    const Aufgabentyp* t = aufgabentypVon(typ);
    const bool breit = t && t->breitesUrteil;
    return {false, breit ? "  Die Gleichung ist falsch.  " : " Die Gleichung ist falsch. ", farbeFalsch,
            Folgetasten::NeuerVersuchUndLoesung};
}

Urteil geradenUrteil(double me, double be, double m_wert, double b_wert, bool gezeichnet)
{
    const Folgetasten nochmal = Folgetasten::NeuerVersuchUndLoesung;
    const Urteil falsch{false, " Die Gerade ist falsch. ", farbeFalsch, nochmal};
    // Tested first, because m_wert and b_wert may still belong to an earlier line.
    if (!gezeichnet) return falsch;
    const double dm = std::fabs(me - m_wert);
    const double db = std::fabs(be - b_wert);
    if (dm < 0.04 && db < 0.04)
        return {true, "  Das ist richtig !  ", farbeRichtig, Folgetasten::NeueAufgabeUndEnde};
    if (dm < 0.1 && db < 0.1)
        return {false, " Die Gerade ist etwas ungenau gezeichnet. ", farbeUngenau, nochmal};
    // The larger difference decides: 0.05 was caught above, 0.15 falls through to "sehr ungenau",
    // 0.3 is wrong even if the other value fits perfectly.
    if (dm >= 0.25 || db >= 0.25) return falsch;
    return {false, " Die Gerade ist sehr ungenau gezeichnet. ", farbeUngenau, nochmal};
}

JaNeinUrteil jaNeinBewerten(bool antwortJa, bool punktAufGerade, bool klausur)
{
    // "Nein" is right when the point is off the line, so equality covers both answers.
    const bool richtig = antwortJa == punktAufGerade;
    JaNeinUrteil u;
    u.urteil.richtig = richtig;
    u.urteil.farbe = richtig ? farbeRichtig : farbeFalsch;
    if (klausur) {
        u.urteil.text = richtig ? "  Das war richtig.  ( 6 von 6 Punkten )  "
                                : "  Das war leider falsch.  ( 0 von 6 Punkten )  ";
        u.urteil.folge = Folgetasten::Keine;
        u.punkte = richtig ? jaNeinPunkte : 0;
        u.protokollstueck = antwortstueckJaNein(antwortJa, richtig);
        return u;
    }
    // In practice the points stay 0 and the piece empty.
    u.urteil.folge = Folgetasten::NeueAufgabeUndEnde;
    if (antwortJa) {
        u.urteil.text = richtig ? "  Die Antwort \"ja\" war richtig.  "
                                : "  Die Antwort \"ja\" war falsch. Der Punkt liegt nicht auf der Geraden.  ";
    } else {
        u.urteil.text = richtig ? "  Die Antwort \"nein\" war richtig.  "
                                : "  Die Antwort \"nein\" war falsch. Der Punkt liegt auf der Geraden.  ";
    }
    return u;
}

void jaNeinVerbuchen(Testbuch& buch, const JaNeinUrteil& u)
{
    buch.punkte += u.punkte;
    buch.prot_zeile3 += u.protokollstueck;
}

}  // namespace qavo
