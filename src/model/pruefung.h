#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/bruch.h"
#include "model/farben.h"

namespace qavo {

struct ProgrammZustand;

// Verdict backgrounds.
inline constexpr Farbe farbeRichtig = farben::lime;
inline constexpr Farbe farbeFalsch = farben::rot;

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

// Type '8': "Ja" or "Nein" against punkt_auf_gerade.
struct JaNeinUrteil {
    Urteil urteil;                     // shown in aufgabe_z2
    std::int32_t punkte = 0;           // test mode: 6 when right, else 0
    std::string_view protokollstueck;  // test mode: appended to prot_zeile3
};
JaNeinUrteil jaNeinBewerten(bool antwortJa, bool punktAufGerade, bool klausur);
// Test mode: adds the points to punkte and appends the piece to prot_zeile3;
// the block is then ready for ProtokollSchreiben.
void jaNeinVerbuchen(ProgrammZustand& z, const JaNeinUrteil& u);

}  // namespace qavo
