#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>

namespace qavo::ui {

// A pixel canvas the program writes itself: no antialiasing, no Qt guesses
// about where a pixel lands. Coordinates are image pixels; everything is
// clipped at the image edges. Line coordinates are 64-bit so that a caller can
// pass the far-off end of a steep line without overflow; only the part inside
// the image is rasterised.
class Leinwand {
public:
    enum class StiftModus { Kopie, NichtXor };

    Leinwand(int breite, int hoehe);

    int breite() const { return bild_.width(); }
    int hoehe() const { return bild_.height(); }
    const QImage& bild() const { return bild_; }

    // Pen, brush and font state, as the drawing routines leave it for the next.
    QColor stiftFarbe = Qt::black;
    StiftModus stiftModus = StiftModus::Kopie;
    QColor pinselFarbe = Qt::white;
    QString fontName = QStringLiteral("Arial");
    int fontPunkte = 8;  // points at 96 dpi
    QColor fontFarbe = Qt::black;

    // Fills columns x1 .. x2-1 and rows y1 .. y2-1 with the brush colour.
    void rechteckFuellen(int x1, int y1, int x2, int y2);
    void setzePixel(int x, int y, QColor farbe);
    QColor pixel(int x, int y) const;

    void bewegeZu(std::int64_t x, std::int64_t y);
    // Sets every pixel from the current position to (x, y), the end pixel
    // excluded, in the pen colour and mode; the end becomes the position.
    void linieZu(std::int64_t x, std::int64_t y);

    // Text with the top-left corner of its box at (x, y), in the canvas font
    // and font colour, over an opaque box in the brush colour.
    void textAus(int x, int y, const QString& text);
    int textBreite(const QString& text) const;
    int textHoehe(const QString& text) const;

private:
    QImage bild_;
    std::int64_t pos_x_ = 0;
    std::int64_t pos_y_ = 0;
};

}  // namespace qavo::ui
