#pragma once

#include <cstdint>

namespace qavo {

// A task's givens and its correct answer, as its set-up draws and computes
// them; the task object holds them. aufgabentyp is '1'..'8'. Points are
// A (zufall_2 | zufall_1) and B (zufall_4 | zufall_3); a line or slope is
// zufall_1/zufall_2 (and zufall_3/zufall_4).
struct Aufgabengaben {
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
};

}  // namespace qavo
