#include "ui/leinwand.h"

#include "ui/farbe.h"
#include "ui/schriften.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

namespace qavo::ui {

namespace {

using i128 = __int128;

bool in64(i128 v) { return v == static_cast<std::int64_t>(v); }

// Floor and ceiling of a / b for b > 0. Lines within the image's reach
// divide in 64 bits, which the processor does itself.
i128 abrunden(i128 a, i128 b)
{
    if (in64(a) && in64(b)) {
        const auto x = static_cast<std::int64_t>(a), y = static_cast<std::int64_t>(b);
        const std::int64_t q = x / y;
        return x % y != 0 && x < 0 ? q - 1 : q;
    }
    i128 q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

i128 aufrunden(i128 a, i128 b)
{
    if (in64(a) && in64(b)) {
        const auto x = static_cast<std::int64_t>(a), y = static_cast<std::int64_t>(b);
        const std::int64_t q = x / y;
        return x % y != 0 && x > 0 ? q + 1 : q;
    }
    i128 q = a / b;
    if (a % b != 0 && a > 0) ++q;
    return q;
}

std::int64_t saettigen(std::int64_t v)
{
    return std::clamp(v, -Leinwand::kLinienGrenze, Leinwand::kLinienGrenze);
}

double feinSaettigen(double v)
{
    if (std::isnan(v)) return 0;
    return std::clamp(v, -Leinwand::kFeinGrenze, Leinwand::kFeinGrenze);
}

std::int64_t alsInt64(i128 v)
{
    constexpr i128 lo = std::numeric_limits<std::int64_t>::min();
    constexpr i128 hi = std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::clamp(v, lo, hi));
}

// The ratio as p / q with the smallest q up to 480 that gives it to within
// a millionth of a pixel per q pixels.
void bruchVon(qreal r, int& p, int& q)
{
    if (!(r > 1.0)) {
        p = q = 1;
        return;
    }
    r = std::min(r, 16.0);
    for (q = 1; q <= 480; ++q) {
        const double pq = r * q;
        const double gerundet = std::round(pq);
        if (std::abs(pq - gerundet) <= 1e-6 * q) {
            p = static_cast<int>(gerundet);
            return;
        }
    }
    q = 480;
    p = static_cast<int>(std::lround(r * q));
}

// Copies the few pixels between two rows of a fill. A call of memmove per
// row costs more than the copy: the usual lengths are moved by fixed-size
// copies, which the compiler turns into plain loads and stores.
[[gnu::always_inline]] inline void kurzKopieren(const QRgb* von, std::size_t n, QRgb* nach)
{
    if (n >= 2 && n <= 4) {
        std::memcpy(nach, von, 2 * sizeof(QRgb));
        std::memcpy(nach + n - 2, von + n - 2, 2 * sizeof(QRgb));
    } else if (n >= 4 && n <= 8) {
        std::memcpy(nach, von, 4 * sizeof(QRgb));
        std::memcpy(nach + n - 4, von + n - 4, 4 * sizeof(QRgb));
    } else if (n == 1) {
        *nach = *von;
    } else {
        std::copy_n(von, n, nach);
    }
}

// A run of pixels in one colour, eight at a time: the compiler sets a
// loop of single pixels one by one.
void reiheSetzen(QRgb* z, std::size_t n, QRgb farbe)
{
    QRgb acht[8];
    std::fill_n(acht, 8, farbe);
    for (; n >= 8; n -= 8, z += 8) std::memcpy(z, acht, sizeof acht);
    for (; n > 0; --n) *z++ = farbe;
}

// The steps k in 0 .. d of a line whose minor offset at step k is
// r(k) = floor(k * dm / d + 1/2), for which lo <= r(k) <= hi. r is monotonic
// in k, so the answer is one interval; each bound is solved in closed form.
// Returns false if the interval is empty. |dm| <= d <= 2^61, so every product
// stays below 2^124.
bool nebenachseImBild(i128 d, i128 dm, i128 lo, i128 hi, i128& kVon, i128& kBis)
{
    kVon = 0;
    kBis = d;
    if (dm >= 0) {
        // r(k) >= lo  <=>  2 k dm >= d (2 lo - 1)
        if (lo > dm) return false;
        if (lo > 0) kVon = aufrunden(d * (2 * lo - 1), 2 * dm);
        // r(k) <= hi  <=>  2 k dm < d (2 hi + 1)
        if (hi < 0) return false;
        if (hi < dm) kBis = aufrunden(d * (2 * hi + 1), 2 * dm) - 1;
    } else {
        const i128 e = -dm;
        // r(k) >= lo  <=>  2 k e <= d (1 - 2 lo)
        if (lo > 0) return false;
        if (lo > -e) kBis = abrunden(d * (1 - 2 * lo), 2 * e);
        // r(k) <= hi  <=>  2 k e > d (-2 hi - 1)
        if (hi < -e) return false;
        if (hi < 0) kVon = abrunden(d * (-2 * hi - 1), 2 * e) + 1;
    }
    return kVon <= kBis;
}

// Sets a pixel in the pen colour: copied, or not-xor with what is there.
// The mode is part of the type, so that a line's walk carries no test of it.
template <bool Kopie>
struct Stift {
    static constexpr bool kopie = Kopie;
    uchar* daten;
    qsizetype zeilenBytes;
    QRgb farbe;
    void operator()(qsizetype px, qsizetype py) const
    {
        setze(reinterpret_cast<QRgb*>(daten + py * zeilenBytes)[px]);
    }
    void setze(QRgb& ziel) const { ziel = Kopie ? farbe : ~(ziel ^ farbe); }
};

// Calls f with the pen of the mode.
template <typename F>
void mitStift(uchar* daten, qsizetype zeilenBytes, QRgb farbe, bool kopie, F f)
{
    if (kopie)
        f(Stift<true>{daten, zeilenBytes, farbe});
    else
        f(Stift<false>{daten, zeilenBytes, farbe});
}

// A line of logical pixels on an image of the same pixels: the rule of
// linieZu, clipped in closed form.
template <typename S>
void pixelLinie(QImage& bild, const S& setze, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                std::int64_t y1)
{
    if (x0 == x1 && y0 == y1) return;
    const std::int64_t breite = bild.width();
    const std::int64_t hoehe = bild.height();

    // Axis-parallel strokes (frame, axes, ticks, legs) need no stepping.
    if (x0 == x1 || y0 == y1) {
        const bool waagerecht = y0 == y1;
        const std::int64_t fest = waagerecht ? y0 : x0;
        if (fest < 0 || fest >= (waagerecht ? hoehe : breite)) return;
        const std::int64_t von = waagerecht ? x0 : y0;
        const std::int64_t bis = waagerecht ? x1 : y1;
        // The start is set, the end not.
        const std::int64_t a = von < bis ? von : bis + 1;
        const std::int64_t b = von < bis ? bis - 1 : von;
        const std::int64_t ende = (waagerecht ? breite : hoehe) - 1;
        const std::int64_t von0 = std::max<std::int64_t>(a, 0), bis0 = std::min(b, ende);
        if (von0 > bis0) return;
        if (S::kopie && waagerecht) {
            reiheSetzen(reinterpret_cast<QRgb*>(setze.daten + fest * setze.zeilenBytes) + von0,
                        static_cast<std::size_t>(bis0 - von0 + 1), setze.farbe);
            return;
        }
        // Pixel to pixel along the line: one column apart, or one row.
        const qsizetype weiter = waagerecht ? 1 : setze.zeilenBytes / qsizetype{sizeof(QRgb)};
        QRgb* z = waagerecht ? &reinterpret_cast<QRgb*>(setze.daten + fest * setze.zeilenBytes)[von0]
                             : &reinterpret_cast<QRgb*>(setze.daten + von0 * setze.zeilenBytes)[fest];
        for (std::int64_t t = von0; t <= bis0; ++t, z += weiter) setze.setze(*z);
        return;
    }

    // Major axis t, minor axis m. P is the end with the smaller t; the pixel
    // at step k from P is (P.t + k, P.m + floor(k * dm / d + 1/2)), which
    // does not depend on the direction of drawing.
    const bool xHaupt = std::llabs(x1 - x0) >= std::llabs(y1 - y0);
    const i128 ta = xHaupt ? x0 : y0, ma = xHaupt ? y0 : x0;
    const i128 tb = xHaupt ? x1 : y1, mb = xHaupt ? y1 : x1;
    const bool abP = ta < tb;
    const i128 pt = abP ? ta : tb, pm = abP ? ma : mb;
    const i128 d = abP ? tb - ta : ta - tb;
    const i128 dm = abP ? mb - ma : ma - mb;
    const i128 haupt = xHaupt ? breite : hoehe;
    const i128 neben = xHaupt ? hoehe : breite;

    // The start pixel is set, the end pixel not.
    i128 kVon = abP ? 0 : 1;
    i128 kBis = abP ? d - 1 : d;
    kVon = std::max(kVon, -pt);
    kBis = std::min(kBis, haupt - 1 - pt);
    i128 nVon = 0, nBis = 0;
    if (!nebenachseImBild(d, dm, -pm, neben - 1 - pm, nVon, nBis)) return;
    kVon = std::max(kVon, nVon);
    kBis = std::min(kBis, nBis);
    if (kVon > kBis) return;

    // Walk the visible steps with the exact remainder of k * dm / d + 1/2.
    // With d <= 2^61 the remainder and its step stay within 64 bits.
    const std::int64_t nenner = static_cast<std::int64_t>(2 * d);
    const std::int64_t schritt = static_cast<std::int64_t>(2 * dm);
    const i128 zaehler = kVon * schritt + d;
    const i128 r0 = abrunden(zaehler, nenner);
    std::int64_t rest = static_cast<std::int64_t>(zaehler - r0 * nenner);
    const auto t0 = static_cast<qsizetype>(pt + kVon);
    const auto m0 = static_cast<qsizetype>(pm + r0);
    const auto schritte = static_cast<qsizetype>(kBis - kVon) + 1;
    // From pixel to pixel: one along the major axis, one across it.
    const qsizetype zeile = setze.zeilenBytes / qsizetype{sizeof(QRgb)};
    const qsizetype langs = xHaupt ? 1 : zeile;
    const qsizetype quer = xHaupt ? zeile : 1;
    QRgb* z = reinterpret_cast<QRgb*>(setze.daten) + (xHaupt ? m0 * zeile + t0 : t0 * zeile + m0);
    for (qsizetype k = 0; k < schritte; ++k, z += langs) {
        setze.setze(*z);
        rest += schritt;
        if (rest >= nenner) {
            rest -= nenner;
            z += quer;
        } else if (rest < 0) {
            rest += nenner;
            z -= quer;
        }
    }
}

// One end of a line at device resolution: where the ideal line passes, in
// units of 1/(2q) device pixel with device pixel i centred at i, and the
// device pixels along each axis that the end stands for, [von, bis).
struct GeraeteEnde {
    i128 x, y;
    i128 xVon, xBis, yVon, yBis;
};

// The walk along the major axis: at each step the band's pixels
// j + 1 .. j + dicke, then v grows by f dm / dt = s1 + s0 / dt.
template <typename Z, typename S>
void schreiten(const S& setze, bool xHaupt, i128 von, i128 bis, i128 j0, i128 k0, i128 rest0, i128 dt0,
               i128 f0, i128 s10, i128 s00, int dicke, i128 neben)
{
    Z j = static_cast<Z>(j0), k = static_cast<Z>(k0), rest = static_cast<Z>(rest0);
    const Z dt = static_cast<Z>(dt0), f = static_cast<Z>(f0), s1 = static_cast<Z>(s10),
            s0 = static_cast<Z>(s00);
    const Z letzteZeile = static_cast<Z>(neben - 1);
    const auto ende = static_cast<qsizetype>(bis);
    for (auto i = static_cast<qsizetype>(von); i < ende; ++i) {
        const Z erste = std::max<Z>(j + 1, 0);
        const Z letzte = std::min<Z>(j + dicke, letzteZeile);
        for (Z m = erste; m <= letzte; ++m)
            xHaupt ? setze(i, static_cast<qsizetype>(m)) : setze(static_cast<qsizetype>(m), i);
        rest += s0;
        if (rest >= dt) {
            rest -= dt;
            ++k;
        }
        k += s1;
        while (k >= f) {
            k -= f;
            ++j;
        }
        while (k < 0) {
            k += f;
            --j;
        }
    }
}

// A line at device resolution from a to b; (rx, ry) is its direction, b - a
// up to a positive factor, each part below 2^62. Along the major axis it
// covers a's pixels up to b's, b's excluded; across it the `dicke` device
// pixels whose centres lie within dicke/2 of the ideal line, the far edge
// included. f = 2q.
template <typename S>
void geraeteLinie(QImage& bild, const S& setze, const GeraeteEnde& a, const GeraeteEnde& b, i128 rx, i128 ry,
                  i128 f, int dicke)
{
    if (rx == 0 && ry == 0) return;
    const bool xHaupt = (rx < 0 ? -rx : rx) >= (ry < 0 ? -ry : ry);
    const i128 at = xHaupt ? a.x : a.y, am = xHaupt ? a.y : a.x;
    i128 dt = xHaupt ? rx : ry, dm = xHaupt ? ry : rx;
    const i128 haupt = xHaupt ? bild.width() : bild.height();
    const i128 neben = xHaupt ? bild.height() : bild.width();
    i128 von = 0, bis = 0;
    if (dt > 0) {
        von = xHaupt ? a.xVon : a.yVon;
        bis = xHaupt ? b.xVon : b.yVon;
    } else {
        von = xHaupt ? b.xBis : b.yBis;
        bis = xHaupt ? a.xBis : a.yBis;
        dt = -dt;
        dm = -dm;
    }
    von = std::max<i128>(von, 0);
    bis = std::min(bis, haupt);
    // Steps where the ideal line lies more than its band beyond the image
    // across set nothing; a line that crosses a short piece of the image is
    // walked only there. In floating point, with a margin of pixels, where
    // the ends are near enough for that to be exact to far less than a pixel.
    constexpr i128 nah = i128{1} << 40;
    const auto betrag = [](i128 v) { return v < 0 ? -v : v; };
    if (dm != 0 && betrag(at) < nah && betrag(am) < nah && dt < nah && betrag(dm) < nah) {
        const double df = static_cast<double>(f);
        const double steigung = static_cast<double>(dt) / static_cast<double>(dm);
        const auto haupt_bei = [&](double m) {
            return static_cast<double>(at) / df + (m - static_cast<double>(am) / df) * steigung;
        };
        const double i1 = haupt_bei(-dicke - 2.0), i2 = haupt_bei(static_cast<double>(neben) + dicke + 2.0);
        von = std::max(von, static_cast<i128>(std::floor(std::min(i1, i2))) - 2);
        bis = std::min(bis, static_cast<i128>(std::ceil(std::max(i1, i2))) + 3);
    }
    if (von >= bis) return;

    // The ideal minor coordinate at major pixel i is am + (f i - at) dm / dt;
    // the band's first pixel is floor((that - f dicke / 2) / f) + 1. Keep
    // v = that - f dicke / 2 as f j + k + rest / dt, 0 <= k < f, 0 <= rest < dt.
    const i128 weg = f * von - at;
    const i128 w1 = abrunden(weg, dt);
    const i128 w0 = weg - w1 * dt;  // 0 <= w0 < dt, so w0 * dm < 2^124
    const i128 bruch = w0 * dm;
    const i128 b1 = abrunden(bruch, dt);
    i128 rest = bruch - b1 * dt;
    const i128 v = am - f / 2 * dicke + w1 * dm + b1;
    i128 j = abrunden(v, f);
    i128 k = v - j * f;
    const i128 schritt = f * dm;
    const i128 s1 = abrunden(schritt, dt);
    const i128 s0 = schritt - s1 * dt;

    // Most lines fit the walk in 64 bits: ends within the image's reach.
    constexpr i128 grenze = i128{1} << 61;
    if (j > -grenze && j < grenze && dt < grenze)
        schreiten<std::int64_t>(setze, xHaupt, von, bis, j, k, rest, dt, f, s1, s0, dicke, neben);
    else
        schreiten<i128>(setze, xHaupt, von, bis, j, k, rest, dt, f, s1, s0, dicke, neben);
}

}  // namespace

Leinwand::Leinwand(int breite, int hoehe, qreal verhaeltnis)
    : breite_(std::max(breite, 1)), hoehe_(std::max(hoehe, 1))
{
    bruchVon(verhaeltnis, p_, q_);
    neuesBild();
}

void Leinwand::neuesBild()
{
    spalten_.resize(static_cast<std::size_t>(breite_) + 1);
    zeilen_.resize(static_cast<std::size_t>(hoehe_) + 1);
    for (int x = 0; x <= breite_; ++x) spalten_[static_cast<std::size_t>(x)] = static_cast<int>(geraet(x));
    for (int y = 0; y <= hoehe_; ++y) zeilen_[static_cast<std::size_t>(y)] = static_cast<int>(geraet(y));
    bild_ = QImage();
}

void Leinwand::weissesBild() const
{
    bild_ = QImage(spalten_.back(), zeilen_.back(), QImage::Format_RGB32);
    bild_.fill(rgb(farben::weiss));
    bild_.setDevicePixelRatio(verhaeltnis());
}

std::int64_t Leinwand::geraet(std::int64_t u) const
{
    if (p_ == q_) return u;
    return alsInt64(abrunden(i128{2} * p_ * u + q_, i128{2} * q_));
}

std::int64_t Leinwand::logisch(std::int64_t i) const
{
    // The largest x with D(x) <= i: r x + 1/2 < i + 1.
    if (p_ == q_) return i;
    return alsInt64(aufrunden((i128{2} * i + 1) * q_, i128{2} * p_) - 1);
}

void Leinwand::setzeVerhaeltnis(qreal verhaeltnis)
{
    int p = 1, q = 1;
    bruchVon(verhaeltnis, p, q);
    if (p == p_ && q == q_) return;
    // At ratio 1 nothing is recorded: the picture itself is what there is
    // to draw anew, scaled, until the next picture that covers it whole.
    if (!zeichnetAuf() && bildAngelegt()) schritte_.assign(1, Bild{bild_, p_, q_});
    p_ = p;
    q_ = q;
    neuesBild();
    for (const Schritt& s : schritte_) ausfuehren(s);
    if (!zeichnetAuf()) {
        schritte_.clear();
        imLauf_ = false;
    }
}

void Leinwand::setzeVorlaeufig(bool vorlaeufig)
{
    vorlaeufig_ = vorlaeufig;
    if (!zeichnetAuf()) {
        schritte_.clear();
        imLauf_ = false;
    }
}

void Leinwand::rechteckFuellen(int x1, int y1, int x2, int y2)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, breite_);
    y2 = std::min(y2, hoehe_);
    if (x1 >= x2 || y1 >= y2) return;
    zeichnen(Fuellen{QRect(x1, y1, x2 - x1, y2 - y1), pinselFarbe.rgb()});
}

void Leinwand::zeichnen(const Fuellen& f)
{
    bildAnlegen();
    fuellen(f.r, f.farbe);
    if (zeichnetAuf()) aufzeichnen(f);
}

void Leinwand::zeichnen(const Linie& l)
{
    bildAnlegen();
    linie(l);
    if (zeichnetAuf()) aufzeichnen(l);
}

void Leinwand::fuellen(const QRect& r, QRgb farbe)
{
    const int x1 = spalten_[static_cast<std::size_t>(r.left())];
    const int x2 = spalten_[static_cast<std::size_t>(r.right()) + 1];
    const int y1 = zeilen_[static_cast<std::size_t>(r.top())];
    const int y2 = zeilen_[static_cast<std::size_t>(r.bottom()) + 1];
    // memset and memcpy run at memory speed where a loop of 32-bit stores
    // does not: white (four equal bytes) is set bytewise, any other colour
    // fills one row that is then copied.
    uchar* daten = bild_.bits();
    const qsizetype zeilenBytes = bild_.bytesPerLine();
    const std::size_t bytes = static_cast<std::size_t>(x2 - x1) * sizeof(QRgb);
    auto zeile = [&](int y) { return daten + y * zeilenBytes + x1 * qsizetype{sizeof(QRgb)}; };
    const uchar byte = farbe & 0xff;
    if (farbe == 0x01010101u * byte) {
        // Rows that are nearly whole (the plot's clearing leaves only the
        // frame) are set as blocks of rows, the few pixels between them
        // kept aside: memset runs markedly faster on a long block than on
        // many rows of a few kilobytes. A block fits the second-level
        // cache, so that putting back what lay between its rows finds it
        // there.
        const std::size_t luecke = (static_cast<std::size_t>(zeilenBytes) - bytes) / sizeof(QRgb);
        if (y2 - y1 > 2 && luecke * sizeof(QRgb) * 8 <= bytes) {
            const int block = std::max(2, static_cast<int>(131072 / zeilenBytes));
            luecken_.resize(static_cast<std::size_t>(block - 1) * luecke);
            const qsizetype weiter = zeilenBytes / qsizetype{sizeof(QRgb)};
            for (int a = y1; a < y2; a += block) {
                const int b = std::min(a + block, y2);
                QRgb* const erste = reinterpret_cast<QRgb*>(zeile(a) + bytes);
                const QRgb* const ende = luecken_.data() + static_cast<std::size_t>(b - 1 - a) * luecke;
                QRgb* z = erste;
                for (QRgb* l = luecken_.data(); l != ende; l += luecke, z += weiter)
                    kurzKopieren(z, luecke, l);
                std::memset(
                    zeile(a), byte,
                    static_cast<std::size_t>(b - 1 - a) * static_cast<std::size_t>(zeilenBytes) + bytes);
                z = erste;
                for (const QRgb* l = luecken_.data(); l != ende; l += luecke, z += weiter)
                    kurzKopieren(l, luecke, z);
            }
            return;
        }
        for (int y = y1; y < y2; ++y) std::memset(zeile(y), byte, bytes);
        return;
    }
    reiheSetzen(reinterpret_cast<QRgb*>(zeile(y1)), static_cast<std::size_t>(x2 - x1), farbe);
    for (int y = y1 + 1; y < y2; ++y) std::memcpy(zeile(y), zeile(y1), bytes);
}

void Leinwand::setzePixel(int x, int y, QColor farbe)
{
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return;
    zeichnen(Fuellen{QRect(x, y, 1, 1), farbe.rgb()});
}

QColor Leinwand::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return {};
    bildAnlegen();
    const auto mitte = [this](int u) { return static_cast<int>((2 * std::int64_t{p_} * u + p_) / (2 * q_)); };
    return QColor(reinterpret_cast<const QRgb*>(bild_.constScanLine(mitte(y)))[mitte(x)]);
}

void Leinwand::Pixelschreiber::kreuzungen(std::span<const int> spalten, std::span<const int> zeilen,
                                          QRgb farbe)
{
    // The plot's columns lie in the image; others are left out first.
    const auto innen = [this](int x) { return static_cast<unsigned>(x) < breite_; };
    std::vector<int> auswahl;
    if (!std::all_of(spalten.begin(), spalten.end(), innen))
        std::copy_if(spalten.begin(), spalten.end(), std::back_inserter(auswahl), innen);
    const std::span<const int> drin = auswahl.empty() ? spalten : std::span<const int>(auswahl);
    // Above ratio 1 the device columns of those, listed once for all rows.
    std::vector<int> geraeteSpalten;
    for (int y : zeilen) {
        if (static_cast<unsigned>(y) >= hoehe_) continue;
        if (!spalten_) {
            QRgb* z = reinterpret_cast<QRgb*>(daten_ + static_cast<qsizetype>(y) * zeile_);
            for (int x : drin) z[x] = farbe;
            continue;
        }
        if (geraeteSpalten.empty())
            for (int x : drin)
                for (int i = spalten_[x]; i < spalten_[x + 1]; ++i) geraeteSpalten.push_back(i);
        for (int j = zeilen_[y]; j < zeilen_[y + 1]; ++j) {
            QRgb* z = reinterpret_cast<QRgb*>(daten_ + static_cast<qsizetype>(j) * zeile_);
            for (int i : geraeteSpalten) z[i] = farbe;
        }
    }
}

Leinwand::Pixelschreiber Leinwand::pixelschreiber()
{
    Pixelschreiber s;
    s.daten_ = bild_.bits();
    s.zeile_ = bild_.bytesPerLine();
    s.breite_ = static_cast<unsigned>(breite_);
    s.hoehe_ = static_cast<unsigned>(hoehe_);
    if (p_ != q_) {
        s.spalten_ = spalten_.data();
        s.zeilen_ = zeilen_.data();
    }
    return s;
}

void Leinwand::pixelweiseAufgezeichnet(std::function<void(Pixelschreiber&)> zeichnen)
{
    Schritt s = Punkte{std::move(zeichnen)};
    ausfuehren(s);
    aufzeichnen(std::move(s));
}

void Leinwand::bewegeZu(std::int64_t x, std::int64_t y)
{
    pos_ = Ende{saettigen(x), saettigen(y), 0, 0, false};
}

void Leinwand::bewegeZu(QPointF fein)
{
    pos_ = Ende{0, 0, feinSaettigen(fein.x()), feinSaettigen(fein.y()), true};
}

void Leinwand::linieZu(std::int64_t x, std::int64_t y)
{
    if (!pos_.fein && !zeichnetAuf()) {
        // Between logical pixels with nothing to record: straight to the
        // pixels, the ends read one by one as bewegeZu stored them.
        const std::int64_t x0 = pos_.x, y0 = pos_.y;
        x = saettigen(x);
        y = saettigen(y);
        pos_.x = x;
        pos_.y = y;
        bildAnlegen();
        mitStift(bild_.bits(), bild_.bytesPerLine(), stiftFarbe.rgb(), stiftModus == StiftModus::Kopie,
                 [&](const auto& setze) { pixelLinie(bild_, setze, x0, y0, x, y); });
        return;
    }
    const Ende a = pos_;
    bewegeZu(x, y);
    if (a == pos_) return;
    zeichnen(Linie{a, pos_, stiftFarbe.rgb(), stiftModus});
}

void Leinwand::linieZu(QPointF fein)
{
    const Ende a = pos_;
    bewegeZu(fein);
    if (a == pos_) return;
    zeichnen(Linie{a, pos_, stiftFarbe.rgb(), stiftModus});
}

namespace {

// A line between two device pixels of the image: at ratio 1 the rule of
// logical pixels, above it the band of geraeteLinie.
template <typename S>
void feineLinie(QImage& bild, const S& setze, std::int64_t ax, std::int64_t ay, std::int64_t bx,
                std::int64_t by, int p, int q)
{
    if (p == q) {
        pixelLinie(bild, setze, ax, ay, bx, by);
        return;
    }
    const i128 f = i128{2} * q;
    const GeraeteEnde a{f * ax, f * ay, ax, i128{ax} + 1, ay, i128{ay} + 1};
    const GeraeteEnde b{f * bx, f * by, bx, i128{bx} + 1, by, i128{by} + 1};
    geraeteLinie(bild, setze, a, b, i128{bx} - ax, i128{by} - ay, f, std::max(1, p / q));
}

}  // namespace

std::int64_t Leinwand::geraetVonFein(double v) const
{
    return static_cast<std::int64_t>(std::floor(feinSaettigen(v) * verhaeltnis() + 0.5));
}

void Leinwand::linieUeber(QImage& ziel, QPoint ecke, QPointF a, QPointF b, QRgb farbe) const
{
    const Stift<false> setze{ziel.bits(), ziel.bytesPerLine(), farbe};
    feineLinie(ziel, setze, geraetVonFein(a.x()) - ecke.x(), geraetVonFein(a.y()) - ecke.y(),
               geraetVonFein(b.x()) - ecke.x(), geraetVonFein(b.y()) - ecke.y(), p_, q_);
}

QRegion Leinwand::linienGebiet(QPointF a, QPointF b) const
{
    QRegion gebiet;
    for (const QRect& stueck : linienStuecke(a, b)) gebiet += stueck;
    return gebiet;
}

std::vector<QRect> Leinwand::linienStuecke(QPointF a, QPointF b) const
{
    const std::int64_t ax = geraetVonFein(a.x()), ay = geraetVonFein(a.y());
    const std::int64_t bx = geraetVonFein(b.x()), by = geraetVonFein(b.y());
    if (ax == bx && ay == by) return {};
    const std::int64_t breite = spalten_.back(), hoehe = zeilen_.back();
    const bool xHaupt = std::llabs(bx - ax) >= std::llabs(by - ay);
    const std::int64_t at = xHaupt ? ax : ay, am = xHaupt ? ay : ax;
    const std::int64_t bt = xHaupt ? bx : by, bm = xHaupt ? by : bx;
    const std::int64_t haupt = xHaupt ? breite : hoehe;
    const std::int64_t neben = xHaupt ? hoehe : breite;
    // Pixels lie within half the band of the ideal line, and the ideal line
    // within a pixel of the straight interpolation; so a piece's rectangle
    // is its interpolated minor range, widened by the band and a pixel.
    const std::int64_t rand = std::max(1, p_ / q_) + 1;
    const std::int64_t von = std::max<std::int64_t>(std::min(at, bt), 0);
    const std::int64_t bis = std::min<std::int64_t>(std::max(at, bt) + 1, haupt);
    const double steigung = static_cast<double>(bm - am) / static_cast<double>(bt - at);
    // Few pieces: a region of many rectangles costs more to build and to
    // repaint than the pixels a longer piece adds.
    const std::int64_t kStueck = std::max<std::int64_t>(16, (bis - von + 8) / 9);
    std::vector<QRect> stuecke;
    for (std::int64_t t = von; t < bis; t += kStueck) {
        const std::int64_t t1 = std::min(t + kStueck, bis);
        const double m0 = static_cast<double>(am) + steigung * static_cast<double>(t - at);
        const double m1 = static_cast<double>(am) + steigung * static_cast<double>(t1 - at);
        const auto mVon =
            std::max<std::int64_t>(static_cast<std::int64_t>(std::floor(std::min(m0, m1))) - rand, 0);
        const auto mBis =
            std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(std::max(m0, m1))) + rand + 1, neben);
        if (mVon >= mBis) continue;
        const int t0 = static_cast<int>(t), laenge = static_cast<int>(t1 - t);
        const int m = static_cast<int>(mVon), quer = static_cast<int>(mBis - mVon);
        stuecke.push_back(xHaupt ? QRect(t0, m, laenge, quer) : QRect(m, t0, quer, laenge));
    }
    return stuecke;
}

void Leinwand::linie(const Linie& l)
{
    mitStift(bild_.bits(), bild_.bytesPerLine(), l.farbe, l.modus == StiftModus::Kopie,
             [&](const auto& setze) { linieMit(setze, l); });
}

template <typename S>
void Leinwand::linieMit(const S& setze, const Linie& l)
{
    if (l.a.fein || l.b.fein) {
        // A fine end, or a logical end beside one, as the device pixel it stands for.
        auto geraetePixel = [this](const Ende& e, bool xAchse) {
            return geraetVonFein(e.fein ? (xAchse ? e.fx : e.fy) : static_cast<double>(xAchse ? e.x : e.y));
        };
        feineLinie(bild_, setze, geraetePixel(l.a, true), geraetePixel(l.a, false), geraetePixel(l.b, true),
                   geraetePixel(l.b, false), p_, q_);
        return;
    }
    if (p_ == q_) {
        pixelLinie(bild_, setze, l.a.x, l.a.y, l.b.x, l.b.y);
        return;
    }

    if (l.a.x == l.b.x || l.a.y == l.b.y) {
        // Axis-parallel: the device pixels of the logical pixels it sets.
        const bool waagerecht = l.a.y == l.b.y;
        const std::int64_t fest = waagerecht ? l.a.y : l.a.x;
        const int anzahl = waagerecht ? hoehe_ : breite_;
        if (fest < 0 || fest >= anzahl) return;
        const std::int64_t von = waagerecht ? l.a.x : l.a.y;
        const std::int64_t bis = waagerecht ? l.b.x : l.b.y;
        const int laenge = waagerecht ? breite_ : hoehe_;
        const auto a = static_cast<int>(std::clamp<std::int64_t>(von < bis ? von : bis + 1, 0, laenge));
        const auto b = static_cast<int>(std::clamp<std::int64_t>(von < bis ? bis : von + 1, 0, laenge));
        const std::vector<int>& langs = waagerecht ? spalten_ : zeilen_;
        const std::vector<int>& quer = waagerecht ? zeilen_ : spalten_;
        const int m0 = quer[static_cast<std::size_t>(fest)], m1 = quer[static_cast<std::size_t>(fest) + 1];
        const int t0 = langs[static_cast<std::size_t>(a)], t1 = langs[static_cast<std::size_t>(b)];
        auto zeile = [&](int j) { return reinterpret_cast<QRgb*>(setze.daten + j * setze.zeilenBytes); };
        if (waagerecht) {
            for (int m = m0; m < m1; ++m) {
                QRgb* z = zeile(m);
                if constexpr (S::kopie)
                    reiheSetzen(z + t0, static_cast<std::size_t>(t1 - t0), setze.farbe);
                else
                    for (int t = t0; t < t1; ++t) setze.setze(z[t]);
            }
            return;
        }
        const qsizetype weiter = setze.zeilenBytes / qsizetype{sizeof(QRgb)};
        QRgb* z = zeile(t0) + m0;
        for (int t = t0; t < t1; ++t, z += weiter)
            for (int m = 0; m < m1 - m0; ++m) setze.setze(z[m]);
        return;
    }

    const i128 f = i128{2} * q_;
    auto ende = [&](const Ende& e) {
        return GeraeteEnde{i128{p_} * (2 * i128{e.x} + 1) - q_,
                           i128{p_} * (2 * i128{e.y} + 1) - q_,
                           geraet(e.x),
                           geraet(e.x + 1),
                           geraet(e.y),
                           geraet(e.y + 1)};
    };
    geraeteLinie(bild_, setze, ende(l.a), ende(l.b), i128{l.b.x} - l.a.x, i128{l.b.y} - l.a.y, f,
                 std::max(1, p_ / q_));
}

const Leinwand::Schriftbildzeiger& Leinwand::schriftbild(const QString& name, int punkte, const QString& text,
                                                         int p, int q) const
{
    std::size_t h = static_cast<std::size_t>(punkte) * 31u + static_cast<std::size_t>(p) * 7u +
                    static_cast<std::size_t>(q) + static_cast<std::size_t>(text.size()) * 131u;
    for (const QChar c : text) h = h * 33u + c.unicode();
    Zuletzt& z = zuletzt_[h % zuletzt_.size()];
    const Schriftschluessel& k = z.schluessel;
    if (z.bild && k.punkte == punkte && k.p == p && k.q == q && k.text == text && k.name == name)
        return z.bild;
    z.bild = schriftbildSuchen(name, punkte, text, p, q);
    z.schluessel = Schriftschluessel{name, punkte, p, q, text};
    return z.bild;
}

Leinwand::Schriftbildzeiger Leinwand::schriftbildSuchen(const QString& name, int punkte, const QString& text,
                                                        int p, int q) const
{
    Schriftschluessel schluessel{name, punkte, p, q, text};
    auto it = schriftbilder_.constFind(schluessel);
    if (it != schriftbilder_.constEnd()) return *it;

    QFont schrift = schriftPunkte(name, punkte);
    schrift.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrik(schrift);
    const double r = static_cast<double>(p) / q;
    // The logical box, and the device pixels that can fall into it.
    const int breite = metrik.horizontalAdvance(text);
    const int hoehe = metrik.height();
    Schriftbild sb;
    sb.breite = static_cast<int>(std::ceil(breite * r));
    sb.hoehe = static_cast<int>(std::ceil(hoehe * r));
    sb.maske.assign(static_cast<std::size_t>(sb.breite) * static_cast<std::size_t>(sb.hoehe), 0);
    if (sb.breite > 0 && sb.hoehe > 0) {
        QImage vorlage(sb.breite, sb.hoehe, QImage::Format_RGB32);
        vorlage.setDevicePixelRatio(r);
        vorlage.fill(rgb(farben::weiss));
        {
            QPainter maler(&vorlage);
            maler.setFont(schrift);
            maler.setPen(farbe(farben::schwarz));
            maler.drawText(0, metrik.ascent(), text);
        }
        for (int y = 0; y < sb.hoehe; ++y) {
            const QRgb* zeile = reinterpret_cast<const QRgb*>(vorlage.constScanLine(y));
            for (int x = 0; x < sb.breite; ++x)
                sb.maske[static_cast<std::size_t>(y * sb.breite + x)] = qGray(zeile[x]) < 128;
        }
    }
    if (p == q) {
        sb.breite = breite;
        sb.hoehe = hoehe;
    }
    // Bounded: a program run shows a few dozen distinct texts.
    if (schriftbilder_.size() >= 512) schriftbilder_.clear();
    auto bild = std::make_shared<const Schriftbild>(std::move(sb));
    schriftbilder_.insert(std::move(schluessel), bild);
    return bild;
}

size_t qHash(const Leinwand::Schriftschluessel& s, size_t saat) noexcept
{
    return qHashMulti(saat, s.name, s.punkte, s.p, s.q, s.text);
}

void Leinwand::textAus(int x, int y, const QString& text)
{
    const Schriftbildzeiger& einfach = schriftbild(fontName, fontPunkte, text, 1, 1);
    if (!zeichnetAuf()) {
        bildAnlegen();
        textKopieren(x, y, *einfach, *einfach, fontFarbe.rgb(), pinselFarbe.rgb());
        return;
    }
    Schritt s = Text{x, y, text, fontName, fontPunkte, fontFarbe.rgb(), pinselFarbe.rgb(), einfach};
    ausfuehren(s);
    aufzeichnen(std::move(s));
}

void Leinwand::text(const Text& t)
{
    const Schriftbildzeiger geraete = p_ == q_ ? t.einfach : schriftbild(t.font, t.punkte, t.text, p_, q_);
    textKopieren(t.x, t.y, *t.einfach, *geraete, t.farbe, t.grund);
}

void Leinwand::textKopieren(int x, int y, const Schriftbild& logisch, const Schriftbild& sb, QRgb vorn,
                            QRgb grund)
{
    // The box's device pixels, cut to the image.
    const std::int64_t gx = geraet(x), gy = geraet(y);
    // Far-off boxes lie beyond int at ratios above 1: clamp before narrowing.
    const auto x0 = static_cast<int>(std::clamp<std::int64_t>(gx, 0, bild_.width()));
    const auto y0 = static_cast<int>(std::clamp<std::int64_t>(gy, 0, bild_.height()));
    const auto x1 = static_cast<int>(
        std::clamp<std::int64_t>(geraet(std::int64_t{x} + logisch.breite), 0, bild_.width()));
    const auto y1 = static_cast<int>(
        std::clamp<std::int64_t>(geraet(std::int64_t{y} + logisch.hoehe), 0, bild_.height()));
    if (x0 >= x1 || y0 >= y1) return;
    // The mask's width: the device box is at most a pixel wider.
    const int mb = p_ == q_ ? logisch.breite : sb.breite;
    const int mh = p_ == q_ ? logisch.hoehe : sb.hoehe;
    const std::size_t fb = static_cast<std::size_t>(mb) + 1;
    if (sb.farbig.empty() || sb.vorn != vorn || sb.grund != grund) {
        sb.farbig.assign(fb * (static_cast<std::size_t>(mh) + 1), grund);
        for (int my = 0; my < mh; ++my)
            for (int mx = 0; mx < mb; ++mx)
                if (sb.maske[static_cast<std::size_t>(my * mb + mx)] != 0)
                    sb.farbig[static_cast<std::size_t>(my) * fb + static_cast<std::size_t>(mx)] = vorn;
        sb.vorn = vorn;
        sb.grund = grund;
    }
    uchar* daten = bild_.bits();
    const qsizetype zeilenBytes = bild_.bytesPerLine();
    const auto mx0 = static_cast<std::size_t>(x0 - gx);
    const auto bytes = static_cast<std::size_t>(x1 - x0) * sizeof(QRgb);
    for (int zy = y0; zy < y1; ++zy) {
        const auto my = static_cast<std::size_t>(std::min<std::int64_t>(zy - gy, mh));
        std::memcpy(daten + zy * zeilenBytes + x0 * qsizetype{sizeof(QRgb)}, sb.farbig.data() + my * fb + mx0,
                    bytes);
    }
}

int Leinwand::textBreite(const QString& text) const
{
    return schriftbild(fontName, fontPunkte, text, 1, 1)->breite;
}

int Leinwand::textHoehe(const QString& text) const
{
    return schriftbild(fontName, fontPunkte, text, 1, 1)->hoehe;
}

void Leinwand::ausfuehren(const Schritt& s)
{
    bildAnlegen();
    if (const auto* f = std::get_if<Fuellen>(&s)) {
        fuellen(f->r, f->farbe);
    } else if (const auto* l = std::get_if<Linie>(&s)) {
        linie(*l);
    } else if (const auto* t = std::get_if<Text>(&s)) {
        text(*t);
    } else if (const auto* pw = std::get_if<Punkte>(&s)) {
        Pixelschreiber schreiber = pixelschreiber();
        pw->zeichnen(schreiber);
    } else if (const auto* b = std::get_if<Bild>(&s)) {
        // Each device pixel takes the colour the old image has at the
        // centre of its logical pixel.
        if (b->p == p_ && b->q == q_) {
            bild_ = b->bild;
            return;
        }
        for (int j = 0; j < bild_.height(); ++j) {
            const std::int64_t ly = logisch(j);
            const auto qy = static_cast<int>((2 * std::int64_t{b->p} * ly + b->p) / (2 * b->q));
            const QRgb* quelle = reinterpret_cast<const QRgb*>(b->bild.constScanLine(qy));
            QRgb* ziel = reinterpret_cast<QRgb*>(bild_.scanLine(j));
            for (int i = 0; i < bild_.width(); ++i) {
                const std::int64_t lx = logisch(i);
                ziel[i] = quelle[(2 * std::int64_t{b->p} * lx + b->p) / (2 * b->q)];
            }
        }
    }
}

void Leinwand::aufzeichnen(Schritt s)
{
    // Not-xor lines that follow one another commute, and each undoes
    // itself: a line drawn again takes back its first drawing. A dragged
    // segment is taken back right after it was shown, so only the last few
    // are looked at.
    if (const auto* l = std::get_if<Linie>(&s); l && l->modus == StiftModus::NichtXor) {
        const std::size_t bis = schritte_.size() > 4 ? schritte_.size() - 4 : 0;
        for (std::size_t k = schritte_.size(); k-- > bis;) {
            const auto* v = std::get_if<Linie>(&schritte_[k]);
            if (!v || v->modus != StiftModus::NichtXor) break;
            if (v->a == l->a && v->b == l->b && v->farbe == l->farbe) {
                schritte_.erase(schritte_.begin() + static_cast<std::ptrdiff_t>(k));
                imLauf_ = false;
                return;
            }
        }
    }

    // The rectangle a step covers whole in copy mode, whatever lay there.
    const QRect bildRechteck(0, 0, breite_, hoehe_);
    auto deckt = [&](const Schritt& t) -> std::optional<QRect> {
        if (const auto* f = std::get_if<Fuellen>(&t)) return f->r;
        if (const auto* l = std::get_if<Linie>(&t)) {
            if (l->modus != StiftModus::Kopie || l->a.fein || l->b.fein) return std::nullopt;
            if (l->a.x != l->b.x && l->a.y != l->b.y) return std::nullopt;
            const std::int64_t x0 = std::min(l->a.x, l->b.x), x1 = std::max(l->a.x, l->b.x);
            const std::int64_t y0 = std::min(l->a.y, l->b.y), y1 = std::max(l->a.y, l->b.y);
            // The start's pixel in, the end's out.
            const bool vorwaerts = l->a.x < l->b.x || l->a.y < l->b.y;
            const std::int64_t versatz = vorwaerts ? 0 : 1;
            const bool waagerecht = l->a.y == l->b.y;
            const std::int64_t links = std::max<std::int64_t>(waagerecht ? x0 + versatz : x0, 0);
            const std::int64_t rechts = std::min<std::int64_t>(waagerecht ? x1 + versatz : x1 + 1, breite_);
            const std::int64_t oben = std::max<std::int64_t>(waagerecht ? y0 : y0 + versatz, 0);
            const std::int64_t unten = std::min<std::int64_t>(waagerecht ? y1 + 1 : y1 + versatz, hoehe_);
            if (links >= rechts || oben >= unten) return QRect();
            return QRect(static_cast<int>(links), static_cast<int>(oben), static_cast<int>(rechts - links),
                         static_cast<int>(unten - oben));
        }
        if (const auto* tx = std::get_if<Text>(&t)) {
            // A far-off box ends beyond int; cut it in 64 bits.
            const Schriftbildzeiger& sb = tx->einfach;
            const std::int64_t links = std::max<std::int64_t>(tx->x, 0);
            const std::int64_t oben = std::max<std::int64_t>(tx->y, 0);
            const std::int64_t rechts = std::min<std::int64_t>(std::int64_t{tx->x} + sb->breite, breite_);
            const std::int64_t unten = std::min<std::int64_t>(std::int64_t{tx->y} + sb->hoehe, hoehe_);
            if (links >= rechts || oben >= unten) return QRect();
            return QRect(static_cast<int>(links), static_cast<int>(oben), static_cast<int>(rechts - links),
                         static_cast<int>(unten - oben));
        }
        if (std::holds_alternative<Bild>(t)) return bildRechteck;
        return std::nullopt;
    };
    const std::optional<QRect> r = deckt(s);
    if (!r) {
        imLauf_ = false;
    } else {
        if (!imLauf_) {
            imLauf_ = true;
            laufAnfang_ = schritte_.size();
            laufFlaeche_ = 0;
        }
        laufFlaeche_ += std::int64_t{r->width()} * r->height();
    }
    schritte_.push_back(std::move(s));

    // A run that covers the whole canvas makes everything before it moot.
    // The shortest end of the run that still does is kept.
    if (imLauf_ && laufAnfang_ > 0 && laufFlaeche_ >= std::int64_t{breite_} * hoehe_) {
        // What is still open, as disjoint rectangles: a handful, cut
        // without the allocations of a region.
        offen_.assign(1, bildRechteck);
        for (std::size_t k = schritte_.size(); k-- > laufAnfang_;) {
            const QRect d = *deckt(schritte_[k]);
            rest_.clear();
            for (const QRect& o : offen_) {
                const QRect i = o & d;
                if (i.isEmpty()) {
                    rest_.push_back(o);
                    continue;
                }
                // Above and below the cut across o's width, left and right of it within its rows.
                if (i.top() > o.top()) rest_.emplace_back(o.left(), o.top(), o.width(), i.top() - o.top());
                if (i.bottom() < o.bottom())
                    rest_.emplace_back(o.left(), i.bottom() + 1, o.width(), o.bottom() - i.bottom());
                if (i.left() > o.left())
                    rest_.emplace_back(o.left(), i.top(), i.left() - o.left(), i.height());
                if (i.right() < o.right())
                    rest_.emplace_back(i.right() + 1, i.top(), o.right() - i.right(), i.height());
            }
            offen_.swap(rest_);
            if (offen_.empty()) {
                schritte_.erase(schritte_.begin(), schritte_.begin() + static_cast<std::ptrdiff_t>(k));
                laufAnfang_ = 0;
                break;
            }
        }
    }

    if (schritte_.size() > kSchrittGrenze) {
        schritte_.clear();
        schritte_.push_back(Bild{bild_, p_, q_});
        imLauf_ = false;
    }
}

}  // namespace qavo::ui
