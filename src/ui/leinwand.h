#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <variant>
#include <vector>

namespace qavo::ui {

// A pixel canvas the program writes itself: no antialiasing, no Qt guesses
// about where a pixel lands. Coordinates are logical pixels; everything is
// clipped at the image edges. Line coordinates are 64-bit so that a caller can
// pass the far-off end of a steep line without overflow; only the part inside
// the image is rasterised.
//
// The image itself has device pixels: a ratio r >= 1 (the screen's device
// pixel ratio, held as a fraction p/q) gives logical pixel x the device
// columns D(x) .. D(x+1)-1 with D(u) = floor(r u + 1/2), and rows alike.
// Fills, single pixels, axis-parallel lines and text boxes cover exactly the
// device pixels of their logical pixels; other lines run at device resolution
// along the ideal line through the centres of their end pixels, floor(r)
// device pixels thick across their major axis; text is rendered at device
// resolution. At r = 1 device and logical pixels are the same.
//
// Above ratio 1 the canvas keeps what it was asked to draw since the last
// picture that covers it whole, so that it can draw it all anew at another
// ratio when its window moves to another screen. At ratio 1 it keeps
// nothing, so that the ordinary screen pays nothing for that: moved to a
// screen that scales, its picture shows scaled, each device pixel in the
// colour of its logical pixel, until the next picture that covers it whole.
class Leinwand {
public:
    enum class StiftModus { Kopie, NichtXor };

    // Line coordinates beyond this are saturated; within it every line is
    // rasterised exactly (clipping then fits in 128 bits, stepping in 64).
    static constexpr std::int64_t kLinienGrenze = std::int64_t{1} << 60;
    // Fine positions (see bewegeZu) beyond this many logical pixels are
    // saturated.
    static constexpr double kFeinGrenze = 1099511627776.0;  // 2^40
    // Recorded drawing steps beyond this are kept as one picture, which a
    // ratio change then scales instead of drawing anew.
    static constexpr std::size_t kSchrittGrenze = 100000;

    Leinwand(int breite, int hoehe, qreal verhaeltnis = 1.0);

    int breite() const { return breite_; }  // logical pixels
    int hoehe() const { return hoehe_; }
    // The image in device pixels, its devicePixelRatio the canvas ratio.
    const QImage& bild() const
    {
        bildAnlegen();
        return bild_;
    }
    // Whether the image has been made yet (see bildAnlegen).
    bool bildAngelegt() const { return !bild_.isNull(); }

    // The ratio as used: Qt's ratio below 1 counts as 1, above 16 as 16, and
    // a ratio is taken as the nearest fraction with a denominator up to 480
    // (screens scale by 1/96ths or 1/120ths).
    qreal verhaeltnis() const { return static_cast<qreal>(p_) / q_; }
    // Redraws everything recorded at the new ratio (from ratio 1: the
    // picture, scaled); nothing if it is the same.
    void setzeVerhaeltnis(qreal verhaeltnis);
    // While the ratio is a guess (a widget not yet shown knows no screen),
    // the canvas records at ratio 1 too, so that the first real ratio draws
    // it all anew; known for good at ratio 1, the record goes.
    void setzeVorlaeufig(bool vorlaeufig);
    // D(u): the first device column (or row) of logical column u.
    std::int64_t geraet(std::int64_t u) const;
    // The logical column (or row) whose device pixels hold device column i.
    std::int64_t logisch(std::int64_t i) const;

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
    // The colour of a pixel (the device pixel at its centre); an invalid
    // colour outside the image.
    QColor pixel(int x, int y) const;

    void bewegeZu(std::int64_t x, std::int64_t y);
    // A fine position: a point in fractional logical pixels that stands for
    // the device pixel D(x), D(y) (for the pointer: the device pixel under
    // it). At ratio 1 it is the logical pixel nearest to it.
    void bewegeZu(QPointF fein);
    // Sets every pixel from the current position to (x, y), the end pixel
    // excluded, in the pen colour and mode; the end becomes the position.
    // Along the major axis each step gets the pixel nearest the exact line,
    // a tie going to the larger minor coordinate; so the same pixels are set
    // whichever end the line starts from. Each device pixel is set at most
    // once, so a line drawn twice in not-xor leaves the picture as it was.
    void linieZu(std::int64_t x, std::int64_t y);
    // The same to a fine position; a line between a fine and a logical
    // position takes the logical one as the fine position (x, y).
    void linieZu(QPointF fein);

    // What a line between two fine positions would set in not-xor in
    // `farbe`, done on ziel instead, whose pixel (0, 0) is the canvas's
    // device pixel ecke; only what falls in ziel is set. The canvas is left
    // as it is: so a line shows over the picture without being part of it.
    void linieUeber(QImage& ziel, QPoint ecke, QPointF a, QPointF b, QRgb farbe) const;
    // Device rectangles inside the image that hold every pixel of that
    // line: short pieces along it, so that showing it anew copies little
    // more than the line itself.
    QRegion linienGebiet(QPointF a, QPointF b) const;
    // The same as the pieces themselves, which overlap where they meet.
    std::vector<QRect> linienStuecke(QPointF a, QPointF b) const;

    // Text with the top-left corner of its box at (x, y), in the canvas font
    // and font colour, over an opaque box in the brush colour. The box is
    // textBreite x textHoehe logical pixels; glyphs are rendered without
    // antialiasing, at device resolution.
    void textAus(int x, int y, const QString& text);
    int textBreite(const QString& text) const;
    int textHoehe(const QString& text) const;

    // Single-pixel stores for dense loops such as the grid dots: each store
    // is a bounds check and a write of the logical pixel's device pixels.
    class Pixelschreiber {
    public:
        void setze(int x, int y, QRgb farbe)
        {
            if (static_cast<unsigned>(x) >= breite_ || static_cast<unsigned>(y) >= hoehe_) return;
            if (!spalten_) {
                reinterpret_cast<QRgb*>(daten_ + static_cast<qsizetype>(y) * zeile_)[x] = farbe;
                return;
            }
            for (int j = zeilen_[y]; j < zeilen_[y + 1]; ++j) {
                QRgb* z = reinterpret_cast<QRgb*>(daten_ + static_cast<qsizetype>(j) * zeile_);
                for (int i = spalten_[x]; i < spalten_[x + 1]; ++i) z[i] = farbe;
            }
        }
        // Sets every crossing of the columns and rows given, as setze does
        // each, row by row.
        void kreuzungen(std::span<const int> spalten, std::span<const int> zeilen, QRgb farbe);

    private:
        friend class Leinwand;
        uchar* daten_ = nullptr;
        qsizetype zeile_ = 0;  // bytes per line
        unsigned breite_ = 0;  // logical
        unsigned hoehe_ = 0;
        // D(x) for x = 0 .. breite (and rows alike); null at ratio 1.
        const int* spalten_ = nullptr;
        const int* zeilen_ = nullptr;
    };
    // Runs zeichnen with a writer of single pixels, now and, above ratio 1,
    // again whenever the canvas is drawn anew: it must hold by value what it
    // draws.
    template <typename F>
    void pixelweise(F zeichnen)
    {
        if (zeichnetAuf()) {
            pixelweiseAufgezeichnet(std::move(zeichnen));
            return;
        }
        bildAnlegen();
        Pixelschreiber schreiber = pixelschreiber();
        zeichnen(schreiber);
    }

    // Recorded steps since the last picture that covered the canvas whole;
    // none at ratio 1.
    std::size_t aufgezeichnet() const { return schritte_.size(); }

    // Font name, points, ratio and text of a rendered text.
    struct Schriftschluessel {
        QString name;
        int punkte = 0;
        int p = 1;
        int q = 1;
        QString text;
        bool operator==(const Schriftschluessel&) const = default;
    };

private:
    // A line end: a logical pixel, or a fine position.
    struct Ende {
        std::int64_t x = 0;
        std::int64_t y = 0;
        double fx = 0;
        double fy = 0;
        bool fein = false;
        bool operator==(const Ende&) const = default;
    };
    struct Fuellen {
        QRect r;  // logical, clipped
        QRgb farbe;
    };
    struct Linie {
        Ende a, b;
        QRgb farbe;
        StiftModus modus;
    };
    struct Schriftbild;
    struct Text {
        int x, y;
        QString text, font;
        int punkte;
        QRgb farbe, grund;
        // Its picture at ratio 1, which gives the box: looked up once.
        std::shared_ptr<const Schriftbild> einfach;
    };
    struct Punkte {
        std::function<void(Pixelschreiber&)> zeichnen;
    };
    // What the record was folded into when it grew too long: the image and
    // the ratio it has.
    struct Bild {
        QImage bild;
        int p, q;
    };
    using Schritt = std::variant<Fuellen, Linie, Text, Punkte, Bild>;

    // A rendered text: 1 where a glyph covers the pixel, row by row.
    struct Schriftbild {
        int breite = 0;
        int hoehe = 0;
        std::vector<std::uint8_t> maske;
        // The mask in the colours it was last drawn in, a column and a row
        // of background wider, so that a text is copied row by row; labels
        // come in the same colours redraw after redraw.
        mutable std::vector<QRgb> farbig;
        mutable QRgb vorn = 0;
        mutable QRgb grund = 0;
    };
    // Shared with the cache, so that a later lookup, which may insert or
    // clear, never frees a picture still in use.
    using Schriftbildzeiger = std::shared_ptr<const Schriftbild>;
    // The picture of a text, as long as no other is looked up.
    const Schriftbildzeiger& schriftbild(const QString& name, int punkte, const QString& text, int p,
                                         int q) const;
    Schriftbildzeiger schriftbildSuchen(const QString& name, int punkte, const QString& text, int p,
                                        int q) const;

    bool zeichnetAuf() const { return p_ != q_ || vorlaeufig_; }
    // Draws a step and, where it records, records it.
    void zeichnen(const Fuellen& f);
    void zeichnen(const Linie& l);
    void pixelweiseAufgezeichnet(std::function<void(Pixelschreiber&)> zeichnen);
    void aufzeichnen(Schritt s);
    void ausfuehren(const Schritt& s);
    void fuellen(const QRect& r, QRgb farbe);
    void linie(const Linie& l);
    template <typename S>
    void linieMit(const S& setze, const Linie& l);
    // The device pixel a fine coordinate stands for.
    std::int64_t geraetVonFein(double v) const;
    void text(const Text& t);
    // A text's box at (x, y): logisch gives its size, sb its glyphs at the
    // canvas ratio.
    void textKopieren(int x, int y, const Schriftbild& logisch, const Schriftbild& sb, QRgb vorn, QRgb grund);
    Pixelschreiber pixelschreiber();
    void neuesBild();
    // The image is made when it is first drawn on or looked at: a plot that
    // stays hidden costs no memory.
    void bildAnlegen() const
    {
        if (bild_.isNull()) weissesBild();
    }
    void weissesBild() const;

    int breite_ = 1;
    int hoehe_ = 1;
    int p_ = 1;  // ratio p / q
    int q_ = 1;
    bool vorlaeufig_ = false;
    std::vector<int> spalten_;  // D(0 .. breite), D(0 .. hoehe)
    std::vector<int> zeilen_;
    mutable QImage bild_;
    Ende pos_;
    std::vector<Schritt> schritte_;
    // Start of the trailing run of steps that each cover a rectangle
    // whole in copy mode, and the sum of their areas.
    std::size_t laufAnfang_ = 0;
    bool imLauf_ = false;
    std::int64_t laufFlaeche_ = 0;
    // Kept between redraws for the test whether a run covers the canvas.
    std::vector<QRect> offen_, rest_;
    // The axis labels repeat on every redraw; rendering them once keeps a
    // redraw cheap.
    mutable QHash<Schriftschluessel, Schriftbildzeiger> schriftbilder_;
    // In front of it the last texts looked up, by a cheap hash of their key:
    // a redraw writes the labels of the last one, and the table's lookup
    // copies and hashes its key.
    struct Zuletzt {
        Schriftschluessel schluessel;
        Schriftbildzeiger bild;
    };
    mutable std::array<Zuletzt, 256> zuletzt_;
    // The pixels between the rows of a fill, kept aside while it is set.
    std::vector<QRgb> luecken_;
};

size_t qHash(const Leinwand::Schriftschluessel& s, size_t saat = 0) noexcept;

}  // namespace qavo::ui
