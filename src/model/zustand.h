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

    // Equation entry: last handled denominators decide the step over 0.
    std::int32_t alt_nenner = 0;
    std::int32_t alt_b_nenner = 0;

    // Tasks. aufgabentyp is '1'..'8', or '\0' before any task.
    char aufgabentyp = '\0';
    std::int32_t zufall_1 = 0;
    std::int32_t zufall_2 = 0;
    std::int32_t zufall_3 = 0;
    std::int32_t zufall_4 = 0;
    std::int32_t loes_m_zaehler = 0;
    std::int32_t loes_m_nenner = 0;
    std::int32_t loes_b_zaehler = 0;
    std::int32_t loes_b_nenner = 0;
    bool punkt_auf_gerade = false;

    // Drawing a line with the mouse, in image pixels.
    bool zeichnen_an = false;
    bool maus_unten = false;
    std::int32_t maus_x1 = 0;
    std::int32_t maus_y1 = 0;
    std::int32_t maus_x2 = 0;
    std::int32_t maus_y2 = 0;
};

}  // namespace qavo
