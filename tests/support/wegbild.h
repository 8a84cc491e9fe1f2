#pragma once

#include "model/loesungsweg.h"
#include "plot/plot.h"
#include "ui/leinwand.h"

namespace qavo::test {

// The worked solution as the plot's own routines draw it, the measure of
// what the window must show: the line, the slope triangle at the way's
// place, the points.
inline void wegZeichnen(ui::Leinwand& c, const plot::Geometrie& g, const Loesungsweg& w, bool beschriftung)
{
    auto wert = [](Bruchzahl q) { return static_cast<double>(q.z) / static_cast<double>(q.n); };
    plot::GeradeDaten d;
    d.m_wert = static_cast<double>(w.gleichung.m_zaehler) / w.gleichung.m_nenner;
    d.b_wert = static_cast<double>(w.gleichung.b_zaehler) / w.gleichung.b_nenner;
    d.beschriftung = beschriftung;
    plot::GeradeZeichnen(c, g, d);
    if (w.dreieck) {
        d.zaehler = w.dreieck->zaehler;
        d.nenner = w.dreieck->nenner;
        plot::SteigungsdreieckZeichnen(c, g, d, w.dreieck->teiler, wert(w.dreieck->x1));
    }
    for (const WegPunkt& p : w.punkte) plot::PunktMarkieren(c, g, p.buchstabe, wert(p.x), wert(p.y));
}

}  // namespace qavo::test
