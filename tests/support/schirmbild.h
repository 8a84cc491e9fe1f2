#pragma once

#include "ui/bildfeld.h"

#include <QImage>

#include <cmath>
#include <optional>
#include <tuple>

namespace qavo::test {

// What the plot shows, as its own paint puts it: the canvas with the
// dragged segment and the cross-hair over it, at device pixels. Grabbed
// again only when one of them changed, so that a test may read it pixel by
// pixel.
class Schirmbild {
public:
    const QImage& von(ui::Bildfeld& feld) const
    {
        const QImage& bild = feld.leinwand().bild();
        const Stand stand{bild.cacheKey(), feld.strich(), feld.fadenkreuz()};
        if (stand_ != stand) {
            schirm_ = feld.grab().toImage().convertToFormat(QImage::Format_RGB32);
            schirm_.setDevicePixelRatio(bild.devicePixelRatio());
            stand_ = stand;
        }
        return schirm_;
    }

    // The colour shown at logical pixel (x, y): the device pixel at its centre.
    QColor pixel(ui::Bildfeld& feld, int x, int y) const
    {
        const QImage& b = von(feld);
        const qreal r = b.devicePixelRatio();
        const QPoint p(static_cast<int>(std::floor((x + 0.5) * r)),
                       static_cast<int>(std::floor((y + 0.5) * r)));
        return b.rect().contains(p) ? b.pixelColor(p) : QColor();
    }

private:
    using Stand = std::tuple<qint64, std::optional<QLineF>, std::optional<QPoint>>;
    mutable std::optional<Stand> stand_;
    mutable QImage schirm_;
};

}  // namespace qavo::test
