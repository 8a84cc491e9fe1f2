#include "model/bewertung.h"

#include <array>
#include <cmath>

#include "model/aufgabentypen.h"
#include "model/testbuch.h"

namespace qavo {

namespace {

struct Verdikt {
    std::int32_t moeglich;
    std::int32_t punkte;
    std::string_view text;
};

constexpr std::array<Verdikt, 10> verdikte{{
    {3, 3, "  Das ist richtig !  ( 3 von 3 Punkten )  "},
    {3, 2, "  Das ist teilweise richtig.  ( 2 von 3 Punkten )  "},
    {3, 1, "  Das ist teilweise richtig.  ( 1 von 3 Punkten )  "},
    {3, 0, "  Das ist leider falsch.  ( 0 von 3 Punkten )  "},
    {5, 5, "  Das ist richtig !  ( 5 von 5 Punkten )  "},
    {5, 3, "  Das ist teilweise richtig.  ( 3 von 5 Punkten )  "},
    {5, 0, "  Das ist leider falsch.  ( 0 von 5 Punkten )  "},
    {4, 4, "  Das ist richtig !  ( 4 von 4 Punkten )  "},
    {4, 2, "  Das ist teilweise richtig.  ( 2 von 4 Punkten )  "},
    {4, 0, "  Das ist leider falsch.  ( 0 von 4 Punkten )  "},
}};

std::string_view verdiktText(std::int32_t moeglich, std::int32_t punkte)
{
    for (const Verdikt& v : verdikte) {
        if (v.moeglich == moeglich && v.punkte == punkte) return v.text;
    }
    return {};
}

double quotient(std::int32_t zaehler, std::int32_t nenner) { return double(zaehler) / double(nenner); }

// One component by the practice check's own rule for the kind (exact, or
// within 0.01 in kind '7'): the other component is made equal on both sides.
bool richtig(char typ, std::int32_t zaehler, std::int32_t nenner, std::int32_t loesZaehler,
             std::int32_t loesNenner)
{
    return gleichungPruefen(typ, {zaehler, nenner, 0, 1}, {loesZaehler, loesNenner, 0, 1}) ==
           Pruefergebnis::Richtig;
}

// Points for the two components: all of the kind's points for both, else
// the slope's or the intercept's share; the shares of kinds '1' and '4'
// add up to the whole, the others' do not.
std::int32_t punkteFuer(const Aufgabentyp& t, bool mRichtig, bool bRichtig)
{
    if (mRichtig && bRichtig) return t.punkteMoeglich;
    return (mRichtig ? t.punkteSteigung : 0) + (bRichtig ? t.punkteAbschnitt : 0);
}

}  // namespace

Bewertung bewertungBerechnen(char typ, const Gleichung& eingabe, const Gleichung& loesung, double m_wert,
                             double b_wert)
{
    Bewertung b;
    const Aufgabentyp* t = aufgabentypVon(typ);
    // Kind '8' is scored by its Ja/Nein answer, the others not at all.
    if (!t || !t->imTest || t->familie == Familie::PunktPruefen) return b;
    b.moeglich = t->punkteMoeglich;

    bool mRichtig = false;
    bool bRichtig = false;
    const bool gezeichnet = t->familie == Familie::GeradeZeichnen;
    if (gezeichnet) {
        if (loesung.m_nenner != 0) {
            mRichtig = std::fabs(quotient(eingabe.m_zaehler, eingabe.m_nenner) - m_wert) < 0.04;
            bRichtig = std::fabs(quotient(eingabe.b_zaehler, eingabe.b_nenner) - b_wert) < 0.04;
        }
    } else if (eingabe.m_nenner != 0 && eingabe.b_nenner != 0) {
        mRichtig = richtig(typ, eingabe.m_zaehler, eingabe.m_nenner, loesung.m_zaehler, loesung.m_nenner);
        bRichtig = richtig(typ, eingabe.b_zaehler, eingabe.b_nenner, loesung.b_zaehler, loesung.b_nenner);
    }

    b.punkte = punkteFuer(*t, mRichtig, bRichtig);
    b.text = verdiktText(b.moeglich, b.punkte);
    b.farbe = b.punkte > 0 ? farbeRichtig : farbeFalsch;
    b.protokoll = gezeichnet ? antwortspaltenZeichnen(loesung, b.punkte)
                             : antwortspaltenGleichung(eingabe, loesung, b.punkte, b.moeglich);
    return b;
}

void bewertungVerbuchen(Testbuch& buch, const Bewertung& b)
{
    buch.punkte += b.punkte;
    protokollAnhaengen(buch, b.protokoll);
}

}  // namespace qavo
