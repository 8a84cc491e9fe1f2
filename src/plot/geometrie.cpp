#include "plot/plot.h"

#include "model/zustand.h"

#include <cmath>

namespace qavo::plot {

namespace {

// Beyond 2^53 every double is a whole number already, and no pixel sum
// with a 32-bit origin can come near the 64-bit limit.
constexpr double kGrenze = 9007199254740992.0;  // 2^53

}  // namespace

std::int64_t runden(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= kGrenze) return static_cast<std::int64_t>(kGrenze);
    if (v <= -kGrenze) return -static_cast<std::int64_t>(kGrenze);
    const double unten = std::floor(v);
    const double rest = v - unten;  // exact below 2^53
    auto r = static_cast<std::int64_t>(unten);
    if (rest > 0.5 || (rest == 0.5 && (r & 1) != 0)) ++r;
    return r;
}

Geometrie Geometrie::aus(const ProgrammZustand& z, int breite, int hoehe)
{
    Geometrie g;
    g.breite = breite;
    g.hoehe = hoehe;
    g.ursprung_x = z.ursprung_x;
    g.ursprung_y = z.ursprung_y;
    g.einheit_x = z.einheit_x;
    g.einheit_y = z.einheit_y;
    g.anz_x = z.anz_x;
    g.anz_y = z.anz_y;
    return g;
}

Geometrie Geometrie::fuerBild(int breite, int hoehe, int einheit_x, int einheit_y)
{
    Geometrie g;
    g.breite = breite;
    g.hoehe = hoehe;
    g.ursprung_x = breite / 2;
    g.ursprung_y = hoehe / 2;
    g.einheit_x = einheit_x;
    g.einheit_y = einheit_y;
    g.anz_x = (breite - g.ursprung_x) / einheit_x;
    g.anz_y = (hoehe - g.ursprung_y) / einheit_y;
    return g;
}

std::int64_t Geometrie::px(double x) const { return ursprung_x + runden(static_cast<double>(einheit_x) * x); }

std::int64_t Geometrie::py(double y) const { return ursprung_y - runden(static_cast<double>(einheit_y) * y); }

}  // namespace qavo::plot
