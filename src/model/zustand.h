#pragma once

#include <cstdint>

namespace qavo {

// The whole program state, one instance held by the main window. Field names
// are the program's own; integers are signed 32-bit, reals 64-bit.
struct ProgrammZustand {
    // Plot geometry in image pixels; the origin is fixed for the run.
    std::int32_t ursprung_x = 0;
    std::int32_t ursprung_y = 0;
    std::int32_t einheit_x = 0;  // pixels per unit, >= 5 once set
    std::int32_t einheit_y = 0;
    std::int32_t anz_x = 0;  // whole units from the origin to the right edge
    std::int32_t anz_y = 0;  // ... and to the bottom edge

    // Main window metrics by screen class.
    std::int32_t fenster_breite = 0;
    std::int32_t fenster_hoehe = 0;
    std::int32_t fenster_anhebung = 0;

    // The line drawn by the plot.
    double m_wert = 0.0;
    double b_wert = 0.0;
};

}  // namespace qavo
