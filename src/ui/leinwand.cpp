#include "ui/leinwand.h"

#include "ui/farbe.h"
#include "ui/schriften.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qavo::ui {

namespace {

using i128 = __int128;

// Floor and ceiling of a / b for b > 0.
i128 abrunden(i128 a, i128 b)
{
    i128 q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

i128 aufrunden(i128 a, i128 b)
{
    i128 q = a / b;
    if (a % b != 0 && a > 0) ++q;
    return q;
}

std::int64_t saettigen(std::int64_t v)
{
    return std::clamp(v, -Leinwand::kLinienGrenze, Leinwand::kLinienGrenze);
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

}  // namespace

Leinwand::Leinwand(int breite, int hoehe)
    : bild_(std::max(breite, 1), std::max(hoehe, 1), QImage::Format_RGB32)
{
    bild_.fill(rgb(farben::weiss));
}

void Leinwand::rechteckFuellen(int x1, int y1, int x2, int y2)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, breite());
    y2 = std::min(y2, hoehe());
    if (x1 >= x2 || y1 >= y2) return;
    // memset and memcpy run at memory speed where a loop of 32-bit stores
    // does not: white (four equal bytes) is set bytewise, any other colour
    // fills one row that is then copied.
    uchar* daten = bild_.bits();
    const qsizetype zeilenBytes = bild_.bytesPerLine();
    const QRgb farbe = pinselFarbe.rgb();
    const std::size_t bytes = static_cast<std::size_t>(x2 - x1) * sizeof(QRgb);
    auto zeile = [&](int y) { return daten + y * zeilenBytes + x1 * qsizetype{sizeof(QRgb)}; };
    const uchar byte = farbe & 0xff;
    if (farbe == 0x01010101u * byte) {
        for (int y = y1; y < y2; ++y) std::memset(zeile(y), byte, bytes);
        return;
    }
    std::fill_n(reinterpret_cast<QRgb*>(zeile(y1)), x2 - x1, farbe);
    for (int y = y1 + 1; y < y2; ++y) std::memcpy(zeile(y), zeile(y1), bytes);
}

void Leinwand::setzePixel(int x, int y, QColor farbe) { pixelschreiber().setze(x, y, farbe.rgb()); }

QColor Leinwand::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= breite() || y >= hoehe()) return {};
    return QColor(reinterpret_cast<const QRgb*>(bild_.constScanLine(y))[x]);
}

Leinwand::Pixelschreiber Leinwand::pixelschreiber()
{
    Pixelschreiber s;
    s.daten_ = bild_.bits();
    s.zeile_ = bild_.bytesPerLine();
    s.breite_ = static_cast<unsigned>(bild_.width());
    s.hoehe_ = static_cast<unsigned>(bild_.height());
    return s;
}

void Leinwand::bewegeZu(std::int64_t x, std::int64_t y)
{
    pos_x_ = saettigen(x);
    pos_y_ = saettigen(y);
}

void Leinwand::linieZu(std::int64_t x, std::int64_t y)
{
    const std::int64_t x0 = pos_x_;
    const std::int64_t y0 = pos_y_;
    bewegeZu(x, y);
    const std::int64_t x1 = pos_x_;
    const std::int64_t y1 = pos_y_;
    if (x0 == x1 && y0 == y1) return;

    const QRgb stift = stiftFarbe.rgb();
    const bool kopie = stiftModus == StiftModus::Kopie;
    uchar* daten = bild_.bits();
    const qsizetype zeilenBytes = bild_.bytesPerLine();
    auto setze = [&](qsizetype px, qsizetype py) {
        QRgb& ziel = reinterpret_cast<QRgb*>(daten + py * zeilenBytes)[px];
        ziel = kopie ? stift : ~(ziel ^ stift);
    };

    // Axis-parallel strokes (frame, axes, ticks, legs) need no stepping.
    if (x0 == x1 || y0 == y1) {
        const bool waagerecht = y0 == y1;
        const std::int64_t fest = waagerecht ? y0 : x0;
        if (fest < 0 || fest >= (waagerecht ? hoehe() : breite())) return;
        const std::int64_t von = waagerecht ? x0 : y0;
        const std::int64_t bis = waagerecht ? x1 : y1;
        // The start is set, the end not.
        const std::int64_t a = von < bis ? von : bis + 1;
        const std::int64_t b = von < bis ? bis - 1 : von;
        const std::int64_t ende = (waagerecht ? breite() : hoehe()) - 1;
        for (std::int64_t t = std::max<std::int64_t>(a, 0); t <= std::min(b, ende); ++t)
            waagerecht ? setze(t, fest) : setze(fest, t);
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
    const i128 haupt = xHaupt ? breite() : hoehe();
    const i128 neben = xHaupt ? hoehe() : breite();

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
    auto t = static_cast<qsizetype>(pt + kVon);
    auto m = static_cast<qsizetype>(pm + r0);
    const auto tEnde = static_cast<qsizetype>(pt + kBis);
    for (; t <= tEnde; ++t) {
        xHaupt ? setze(t, m) : setze(m, t);
        rest += schritt;
        if (rest >= nenner) {
            rest -= nenner;
            ++m;
        } else if (rest < 0) {
            rest += nenner;
            --m;
        }
    }
}

const Leinwand::Schriftbild& Leinwand::schriftbild(const QString& text) const
{
    Schriftschluessel schluessel{fontName, fontPunkte, text};
    auto it = schriftbilder_.constFind(schluessel);
    if (it != schriftbilder_.constEnd()) return *it;

    QFont schrift = schriftPunkte(fontName, fontPunkte);
    schrift.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrik(schrift);
    Schriftbild sb;
    sb.breite = metrik.horizontalAdvance(text);
    sb.hoehe = metrik.height();
    sb.maske.assign(static_cast<std::size_t>(sb.breite) * static_cast<std::size_t>(sb.hoehe), 0);
    if (sb.breite > 0 && sb.hoehe > 0) {
        QImage vorlage(sb.breite, sb.hoehe, QImage::Format_RGB32);
        vorlage.fill(rgb(farben::weiss));
        {
            QPainter p(&vorlage);
            p.setFont(schrift);
            p.setPen(farbe(farben::schwarz));
            p.drawText(0, metrik.ascent(), text);
        }
        for (int y = 0; y < sb.hoehe; ++y) {
            const QRgb* zeile = reinterpret_cast<const QRgb*>(vorlage.constScanLine(y));
            for (int x = 0; x < sb.breite; ++x)
                sb.maske[static_cast<std::size_t>(y * sb.breite + x)] = qGray(zeile[x]) < 128;
        }
    }
    // Bounded: a program run shows a few dozen distinct texts.
    if (schriftbilder_.size() >= 512) schriftbilder_.clear();
    return *schriftbilder_.insert(std::move(schluessel), std::move(sb));
}

size_t qHash(const Leinwand::Schriftschluessel& s, size_t saat) noexcept
{
    return qHashMulti(saat, s.name, s.punkte, s.text);
}

void Leinwand::textAus(int x, int y, const QString& text)
{
    const Schriftbild& sb = schriftbild(text);
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = static_cast<int>(std::min<qint64>(qint64{x} + sb.breite, breite()));
    const int y1 = static_cast<int>(std::min<qint64>(qint64{y} + sb.hoehe, hoehe()));
    const QRgb schrift = fontFarbe.rgb();
    const QRgb grund = pinselFarbe.rgb();
    for (int zy = y0; zy < y1; ++zy) {
        QRgb* zeile = reinterpret_cast<QRgb*>(bild_.scanLine(zy));
        const std::uint8_t* maske = sb.maske.data() + static_cast<std::size_t>(zy - y) * sb.breite;
        for (int zx = x0; zx < x1; ++zx) zeile[zx] = maske[zx - x] ? schrift : grund;
    }
}

int Leinwand::textBreite(const QString& text) const { return schriftbild(text).breite; }

int Leinwand::textHoehe(const QString& text) const { return schriftbild(text).hoehe; }

}  // namespace qavo::ui
