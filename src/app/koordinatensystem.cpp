#include "app/koordinatensystem.h"

#include <algorithm>

namespace qavo {

namespace {

constexpr std::int32_t kKleinsteEinheit = 5;

}  // namespace

void Koordinatensystem::einrichten(int breite, int hoehe, std::int32_t einheit)
{
    g_ = plot::Geometrie::fuerBild(breite, hoehe, einheit, einheit);
}

void Koordinatensystem::einheitXSetzen(std::int32_t wert)
{
    g_.einheit_x = std::max(wert, kKleinsteEinheit);
    g_.anz_x = (g_.breite - g_.ursprung_x) / g_.einheit_x;
}

void Koordinatensystem::einheitYSetzen(std::int32_t wert)
{
    g_.einheit_y = std::max(wert, kKleinsteEinheit);
    g_.anz_y = (g_.hoehe - g_.ursprung_y) / g_.einheit_y;
}

void Koordinatensystem::geradeSetzen(double m_wert, double b_wert)
{
    m_wert_ = m_wert;
    b_wert_ = b_wert;
}

}  // namespace qavo
