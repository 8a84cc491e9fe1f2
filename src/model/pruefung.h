#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/bruch.h"
#include "model/farben.h"

namespace qavo {

struct Testbuch;

// Verdict backgrounds.
inline constexpr Farbe farbeRichtig = farben::lime;
inline constexpr Farbe farbeFalsch = farben::rot;
inline constexpr Farbe farbeUngenau = farben::fuchsia;  // a drawn line near the right one

// The buttons a verdict leaves in the task panel.
enum class Folgetasten {
    NeueAufgabeUndEnde,      // weiter, ende
    NeuerVersuchUndLoesung,  // n_versuch, loesung
    Keine,                   // the test carries on by itself
};

struct Urteil {
    bool richtig = false;
    std::string_view text;  // for the label; its blanks pad the coloured box
    Farbe farbe;
    Folgetasten folge = Folgetasten::Keine;
};

// The message box of a zero denominator in a typed equation.
inline constexpr std::string_view divisionDurchNullTitel = "Fehler";
inline constexpr std::string_view divisionDurchNullText = "Division durch Null !";

// "überprüfen" on a typed equation, types '2' to '7'.
enum class Pruefergebnis { Richtig, Falsch, DivisionDurchNull };
// Types '2' .. '6': exact by value, so 2/4 and -1/-2 count for 1/2. Type '7':
// each quotient within 0.01 of the correct one, in floating point.
// Any zero denominator in the entry: DivisionDurchNull (nothing is judged).
Pruefergebnis gleichungPruefen(char typ, const Gleichung& eingabe, const Gleichung& loesung);
// Text, colour and next buttons of a judged typed equation, types '2' .. '7'.
Urteil gleichungsUrteil(char typ, bool richtig);

// "überprüfen" on a drawn line, type '1': the given equation me, be against
// the drawn line m_wert, b_wert, by the differences of slope and intercept
// (0.04 right, 0.1 a little inexact, 0.25 and more wrong, else very
// inexact). gezeichnet is false while no line was drawn in this task: that
// is judged as a wrong line, never the line some earlier activity left.
Urteil geradenUrteil(double me, double be, double m_wert, double b_wert, bool gezeichnet);
// Type '1': the drawn line's slope fraction has denominator 0 until a
// stroke with a slope is drawn in the task.
inline bool linieGezeichnet(const Gleichung& gezeichnet) { return gezeichnet.m_nenner != 0; }

// Type '8': "Ja" or "Nein" against punkt_auf_gerade. A right answer in the
// test scores all of its points, as its verdict says.
inline constexpr std::int32_t jaNeinPunkte = 6;

struct JaNeinUrteil {
    Urteil urteil;                     // shown in aufgabe_z2
    std::int32_t punkte = 0;           // test mode: jaNeinPunkte when right, else 0
    std::string_view protokollstueck;  // test mode: appended to prot_zeile3
};
JaNeinUrteil jaNeinBewerten(bool antwortJa, bool punktAufGerade, bool klausur);
// Test mode: adds the points to punkte and appends the piece to prot_zeile3;
// the block is then ready for ProtokollSchreiben.
void jaNeinVerbuchen(Testbuch& buch, const JaNeinUrteil& u);

}  // namespace qavo
