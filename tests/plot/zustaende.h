#pragma once

#include "plot/plot.h"
#include "ui/leinwand.h"

#include <QString>
#include <QStringList>

namespace qavo::pruef {

// Pictures of the plot in the large class (901 x 521), each drawn by the
// plot routines as the program draws them.
struct Zustand {
    const char* name;
    int einheit;
    int zaehler;
    int nenner;
    double b;
    bool dreieck;
    bool beschriftung;
    int marken;  // how many of the points A, B, C are marked
};

inline const Zustand kZustaende[] = {
    {"dreieck_3_4", 40, 3, 4, 0.0, true, true, 0},  {"dreieck_3_-2", 40, 3, -2, 0.0, true, true, 0},
    {"marken", 40, 1, 2, 1.0, false, true, 3},      {"einheit_5", 5, -7, 3, 2.5, false, true, 0},
    {"einheit_160", 160, 1, 3, 0.5, true, true, 1}, {"steil_ohne_zahlen", 40, 40, 1, 0.0, false, false, 0},
};

inline plot::Geometrie geometrieVon(const Zustand& z)
{
    return plot::Geometrie::fuerBild(901, 521, z.einheit, z.einheit);
}

inline void zeichne(ui::Leinwand& c, const Zustand& z)
{
    const plot::Geometrie g = geometrieVon(z);
    plot::GeradeDaten d;
    d.m_wert = static_cast<double>(z.zaehler) / z.nenner;
    d.b_wert = z.b;
    d.zaehler = z.zaehler;
    d.nenner = z.nenner;
    d.steigungsdreieck = z.dreieck;
    d.beschriftung = z.beschriftung;
    plot::GeradeZeichnen(c, g, d);
    const double punkte[3][2] = {{2, 3}, {-4, -1}, {1, -1}};
    for (int i = 0; i < z.marken; ++i) plot::PunktMarkieren(c, g, char('A' + i), punkte[i][0], punkte[i][1]);
}

}  // namespace qavo::pruef
