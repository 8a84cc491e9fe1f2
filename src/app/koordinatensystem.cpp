/*
 * Builds the plot's panel and image, fits them to the screen class and keeps scale and line as
 * plain numbers. machen() has to run first, then anordnen(), then einrichten(), which reads the
 * size the image was given. The setters store without drawing, so a caller redraws afterwards.
 */
#include "app/koordinatensystem.h"

#include "ui/bildfeld.h"
#include "ui/steuerelemente.h"

#include <algorithm>

namespace qavo {

namespace {

constexpr std::int32_t kKleinsteEinheit = 5;

}  // namespace

void Koordinatensystem::machen(QWidget* client)
{
    zhgr = new ui::Panel(client);
    Image1 = new ui::Bildfeld(1, 1, zhgr);
    Image1->move(4, 4);
    // What a screen reader says for controls without a text of their own.
    zhgr->setAccessibleName(QStringLiteral("Koordinatensystem"));
    Image1->setAccessibleName(QStringLiteral("Koordinatensystem"));
}

void Koordinatensystem::anordnen(Schirmklasse klasse)
{
    const Plaetze& p = plaetze[klasse];
    zhgr->setGeometry(p.panel);
    Image1->neueGroesse(p.bildGroesse.width(), p.bildGroesse.height());
    Image1->move(p.bild);
}

void Koordinatensystem::einrichten(std::int32_t einheit)
{
    g_ = plot::Geometrie::fuerBild(Image1->width(), Image1->height(), einheit, einheit);
}

void Koordinatensystem::einheitXSetzen(std::int32_t wert)
{
    // Raised to the minimum before it divides below, so an entry of 0 becomes 5. With 250 pixels
    // right of the origin, a unit of 24 gives 10 whole units.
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
