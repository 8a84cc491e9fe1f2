#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace qavo::ui {

// A pixel canvas the program writes itself: no antialiasing, no Qt guesses
// about where a pixel lands. Coordinates are image pixels; everything is
// clipped at the image edges. Line coordinates are 64-bit so that a caller can
// pass the far-off end of a steep line without overflow; only the part inside
// the image is rasterised.
class Leinwand {
public:
    enum class StiftModus { Kopie, NichtXor };

    // Line coordinates beyond this are saturated; within it every line is
    // rasterised exactly (clipping then fits in 128 bits, stepping in 64).
    static constexpr std::int64_t kLinienGrenze = std::int64_t{1} << 60;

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
    // Sets one pixel in the given colour whatever the pen mode.
    void setzePixel(int x, int y, QColor farbe);
    // The colour of a pixel; an invalid colour outside the image.
    QColor pixel(int x, int y) const;

    void bewegeZu(std::int64_t x, std::int64_t y);
    // Sets every pixel from the current position to (x, y), the end pixel
    // excluded, in the pen colour and mode; the end becomes the position.
    // Along the major axis each step gets the pixel nearest the exact line,
    // a tie going to the larger minor coordinate; so the same pixels are set
    // whichever end the line starts from.
    void linieZu(std::int64_t x, std::int64_t y);

    // Text with the top-left corner of its box at (x, y), in the canvas font
    // and font colour, over an opaque box in the brush colour. The box is
    // textBreite x textHoehe; glyphs are rendered without antialiasing.
    void textAus(int x, int y, const QString& text);
    int textBreite(const QString& text) const;
    int textHoehe(const QString& text) const;

    // Single-pixel stores for dense loops such as the grid dots: the image
    // is detached once when the writer is made, then each store is a bounds
    // check and a write. Valid until the next other call on the canvas.
    class Pixelschreiber {
    public:
        void setze(int x, int y, QRgb farbe)
        {
            if (static_cast<unsigned>(x) < breite_ && static_cast<unsigned>(y) < hoehe_)
                reinterpret_cast<QRgb*>(daten_ + static_cast<qsizetype>(y) * zeile_)[x] = farbe;
        }

    private:
        friend class Leinwand;
        uchar* daten_ = nullptr;
        qsizetype zeile_ = 0;  // bytes per line
        unsigned breite_ = 0;
        unsigned hoehe_ = 0;
    };
    Pixelschreiber pixelschreiber();

    // Font name, points and text of a rendered text.
    struct Schriftschluessel {
        QString name;
        int punkte = 0;
        QString text;
        bool operator==(const Schriftschluessel&) const = default;
    };

private:
    // A rendered text: 1 where a glyph covers the pixel, row by row.
    struct Schriftbild {
        int breite = 0;
        int hoehe = 0;
        std::vector<std::uint8_t> maske;
    };
    const Schriftbild& schriftbild(const QString& text) const;

    QImage bild_;
    std::int64_t pos_x_ = 0;
    std::int64_t pos_y_ = 0;
    // The axis labels repeat on every redraw; rendering them once keeps a
    // redraw cheap.
    mutable QHash<Schriftschluessel, Schriftbild> schriftbilder_;
};

size_t qHash(const Leinwand::Schriftschluessel& s, size_t saat = 0) noexcept;

}  // namespace qavo::ui
