#pragma once

#include <cstdint>

namespace qavo {

class Zufall;
struct ProgrammZustand;

// lo + r.zahl(hi - lo + 1): uniform in [lo, hi], hi >= lo.
std::int32_t zufallZwischen(Zufall& r, std::int32_t lo, std::int32_t hi);

// Draws zufall_1 .. zufall_4 for the task type z.aufgabentyp ('1' .. '8'),
// reading anz_x, anz_y and (type '7') whether the test poses it
// (klausur). Any other code changes
// nothing. A negative anz counts as 0. Where a range would leave no allowed
// value (anz_x = 0, or type '8' with anz_y = 0) it is widened to ±1, so the
// draw always ends; points may then lie one unit outside the plot.
void AufgabeWuerfeln(ProgrammZustand& z, Zufall& r, bool klausur);

}  // namespace qavo
