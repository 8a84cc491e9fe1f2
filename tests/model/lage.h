#pragma once

#include "model/aufgabengaben.h"
#include "model/wuerfeln.h"

#include <cstdint>

namespace qavo::test {

// A task's givens with the size of the plot they are drawn for.
struct Lage : Aufgabengaben {
    std::int32_t anz_x = 0;
    std::int32_t anz_y = 0;
};

inline void wuerfeln(Lage& l, Zufall& r, bool klausur) { AufgabeWuerfeln(l, l.anz_x, l.anz_y, r, klausur); }

}  // namespace qavo::test
