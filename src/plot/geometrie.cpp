/*
 * Builds the plot's transform from the program state or an image size and maps world points to
 * pixels.
 */
#include "plot/plot.h"

#include "model/bruch.h"
#include "model/zustand.h"

namespace qavo::plot {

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
    // Only whole units count: width 401 with unit 20 puts the origin at 200 and gives 201 / 20 =
    // 10. The unit must not be 0.
    g.anz_x = (breite - g.ursprung_x) / einheit_x;
    g.anz_y = (hoehe - g.ursprung_y) / einheit_y;
    return g;
}

std::int64_t Geometrie::px(double x) const
{
    return ursprung_x + rundenHalbGerade(static_cast<double>(einheit_x) * x);
}

std::int64_t Geometrie::py(double y) const
{
    // Rows grow downward, hence the minus.
    return ursprung_y - rundenHalbGerade(static_cast<double>(einheit_y) * y);
}

}  // namespace qavo::plot
