#pragma once

#include <cstdint>

namespace qavo::ui {
class Leinwand;
}

namespace qavo::plot {

// World-to-pixel transform of the plot: the image size, the origin and the
// unit sizes in pixels.
struct Geometrie {
    int breite = 0;  // image width W in pixels
    int hoehe = 0;   // image height H
    int ursprung_x = 0;
    int ursprung_y = 0;
    int einheit_x = 1;
    int einheit_y = 1;
    int anz_x = 0;
    int anz_y = 0;

    // The start-up rules for an image and unit sizes: origin at the centre
    // (width and height div 2), whole units that fit toward the right and
    // bottom edges.
    static Geometrie fuerBild(int breite, int hoehe, int einheit_x, int einheit_y);

    // Column and row of a world point: origin plus the product rounded half
    // to even. 64-bit, so a far-off point cannot overflow.
    std::int64_t px(double x) const;
    std::int64_t py(double y) const;
};

// What the line drawing reads besides the geometry.
struct GeradeDaten {
    double m_wert = 0.0;
    double b_wert = 0.0;
    bool beschriftung = true;       // axis labels
    bool steigungsdreieck = false;  // draw the slope triangle
    std::int32_t zaehler = 0;       // Z and N of the slope triangle's legs
    std::int32_t nenner = 1;
};

void BildLoeschen(ui::Leinwand& c);
void AchsenZeichnen(ui::Leinwand& c, const Geometrie& g, bool beschriftung);
bool ImBild(const Geometrie& g, double x1, double x2, double y1, double y2);
void GeradeZeichnen(ui::Leinwand& c, const Geometrie& g, const GeradeDaten& d);
void PunktMarkieren(ui::Leinwand& c, const Geometrie& g, char buchstabe, double x, double y);
// The slope triangle of d's line at a given place: its left corner on the
// line at x1, its legs |nenner|/w and |zaehler|/w with their labels, in
// blue. GeradeZeichnen draws the same triangle where its search finds room.
void SteigungsdreieckZeichnen(ui::Leinwand& c, const Geometrie& g, const GeradeDaten& d, int w, double x1);

}  // namespace qavo::plot
