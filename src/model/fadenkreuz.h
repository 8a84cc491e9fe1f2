#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qavo {

// The cross-hair with which a line is drawn by keyboard: a pixel of the
// plot image, column x to the right and row y downward as the mouse's.
struct Kreuzpixel {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Kreuzpixel&, const Kreuzpixel&) = default;
};

enum class Richtung { Links, Rechts, Hoch, Runter };

// One step of the cross-hair: one unit (einheit_x or einheit_y pixels), or
// with fein one pixel. A step that would leave the image (breite x hoehe
// pixels) is not taken: nullopt, so that a unit step never ends between
// grid lines.
std::optional<Kreuzpixel> kreuzSchritt(Kreuzpixel p, Richtung r, bool fein, std::int32_t einheit_x,
                                       std::int32_t einheit_y, std::int32_t breite, std::int32_t hoehe);

// A pixel's coordinates as a screen reader speaks them: "x 2, y minus 1".
// Values between grid lines are given in hundredths, the resolution in which
// the program keeps a drawn intercept, rounded half to even with a decimal
// comma ("x 0,53"); units must be positive.
std::string kreuzText(Kreuzpixel p, std::int32_t ursprung_x, std::int32_t ursprung_y, std::int32_t einheit_x,
                      std::int32_t einheit_y);

}  // namespace qavo
