/*
 * Maps world points to pixels; rows grow downward, so py subtracts where px adds.
 */
#include "plot/plot.h"

#include "model/bruch.h"

namespace qavo::plot {

Geometrie Geometrie::fuerBild(int breite, int hoehe, int einheit_x, int einheit_y)
{
    Geometrie g;
    g.breite = breite;
    g.hoehe = hoehe;
    g.ursprung_x = breite / 2;
    g.ursprung_y = hoehe / 2;
    g.einheit_x = einheit_x;
    g.einheit_y = einheit_y;
    // Neither unit may be 0. A partial unit is dropped: breite 401 and einheit_x 20 give 201 / 20
    // = 10.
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
    return ursprung_y - rundenHalbGerade(static_cast<double>(einheit_y) * y);
}

}  // namespace qavo::plot
