#pragma once

#include <cstdint>

namespace qavo {

class Zufall;
struct Aufgabengaben;

// lo + r.zahl(hi - lo + 1): uniform in [lo, hi], hi >= lo.
std::int32_t zufallZwischen(Zufall& r, std::int32_t lo, std::int32_t hi);

// Draws zufall_1 .. zufall_4 for the task type gaben.aufgabentyp ('1' ..
// '8'), for a plot of anz_x and anz_y whole units from the origin and
// (type '7') whether the test poses it (klausur). Any other code changes
// nothing. A negative anz counts as 0. Where a range would leave no allowed
// value (anz_x = 0, or type '8' with anz_y = 0) it is widened to ±1, so the
// draw always ends; points may then lie one unit outside the plot.
void AufgabeWuerfeln(Aufgabengaben& gaben, std::int32_t anz_x, std::int32_t anz_y, Zufall& r, bool klausur);

}  // namespace qavo
