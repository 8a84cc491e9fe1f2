#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qavo {

// The end of a test: grade, printout and the printer font's size.

// The grade text for the points out of the test's whole, from "ungenügend"
// to "sehr gut".
std::string_view NoteBerechnen(std::int32_t punkte);

// The lines of the printed evaluation: the title with date and time (as the
// system writes them), one blank, the heading, 109 minus signs, then every
// protocol line in order.
std::vector<std::string> ausdruckZeilen(std::string_view datum, std::string_view uhrzeit,
                                        const std::vector<std::string>& protokoll);

// The printer font's point size for a character-cell height in screen pixels
// at 96 dpi: three quarters of it, a half rounded away from zero (10 -> 8).
std::int32_t druckerPunktgroesse(std::int32_t zellenhoehe);

}  // namespace qavo
