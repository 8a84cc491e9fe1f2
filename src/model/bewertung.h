#pragma once

#include <cstdint>
#include <string_view>

#include "model/bruch.h"
#include "model/protokoll.h"
#include "model/pruefung.h"

namespace qavo {

struct Testbuch;

// The score of one test answer of kinds '1' and '4' .. '7' ("Bewerten").
struct Bewertung {
    std::int32_t punkte = 0;
    std::int32_t moeglich = 0;  // 0 for a kind that is not scored here
    std::string_view text;      // for aufgabe_z2; its blanks pad the coloured box
    Farbe farbe;                // lime for any points, red for none
    ProtokollBlock protokoll;   // answer columns, appended to prot_zeile1 .. 3
};

// eingabe is what the equation panel holds: the learner's entry, or in kind
// '1' the task's given equation. loesung is the correct equation, or in kind
// '1' the drawn line's fractions, with m_wert and b_wert that line as reals.
// A kind '1' task with nothing drawn (the set-up left the drawn slope's
// denominator at 0) scores 0: m_wert and b_wert then still hold an older
// line. A zero denominator in the entry of kinds '4' .. '7' scores 0.
Bewertung bewertungBerechnen(char typ, const Gleichung& eingabe, const Gleichung& loesung, double m_wert,
                             double b_wert);

// Adds the points to punkte and appends the answer columns to prot_zeile1
// .. 3; the block is then ready for ProtokollSchreiben.
void bewertungVerbuchen(Testbuch& buch, const Bewertung& b);

}  // namespace qavo
