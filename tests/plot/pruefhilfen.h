#pragma once

#include "ui/leinwand.h"

#include <QColor>
#include <QRect>
#include <QString>

namespace qavo::pruef {

inline const QColor kWeiss(255, 255, 255);
inline const QColor kSchwarz(0, 0, 0);
inline const QColor kSilber(192, 192, 192);
inline const QColor kGruen(0, 128, 0);
inline const QColor kBlau(0, 0, 255);
inline const QColor kRot(255, 0, 0);

// Pixels of the given colour inside r (clipped to the image).
inline int zaehle(const ui::Leinwand& c, const QRect& r, const QColor& farbe)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (c.pixel(x, y) == farbe) ++n;
    return n;
}

inline int zaehle(const ui::Leinwand& c, const QColor& farbe)
{
    return zaehle(c, QRect(0, 0, c.breite(), c.hoehe()), farbe);
}

// The box of a text the canvas would draw at (x, y) in the given font.
inline QRect textKasten(int x, int y, const QString& text, const QString& font, int punkte)
{
    ui::Leinwand m(1, 1);
    m.fontName = font;
    m.fontPunkte = punkte;
    return QRect(x, y, m.textBreite(text), m.textHoehe(text));
}

// Whether the box at (x, y) shows exactly `text` in `farbe` over white, as a
// fresh canvas renders it. Parts outside the image and silver grid dots (set
// after the labels) are skipped. A blank reference fails, so an empty box can
// never pass for a text.
inline bool zeigtText(const ui::Leinwand& c, int x, int y, const QString& text, const QString& font,
                      int punkte, const QColor& farbe)
{
    const QRect k = textKasten(0, 0, text, font, punkte);
    ui::Leinwand ref(k.width() + 1, k.height() + 1);
    ref.fontName = font;
    ref.fontPunkte = punkte;
    ref.fontFarbe = farbe;
    ref.textAus(0, 0, text);
    if (zaehle(ref, farbe) == 0) return false;
    for (int j = 0; j < k.height(); ++j)
        for (int i = 0; i < k.width(); ++i) {
            const QColor ist = c.pixel(x + i, y + j);
            if (ist.isValid() && ist != kSilber && ist != ref.pixel(i, j)) return false;
        }
    return true;
}

}  // namespace qavo::pruef
