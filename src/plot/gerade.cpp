#include "plot/plot.h"

#include "model/bruch.h"
#include "ui/farbe.h"
#include "ui/leinwand.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qavo::plot {

namespace {

const QColor kGruen = ui::farbe(farben::gruen);
const QColor kBlau = ui::farbe(farben::blau);
const QColor kRot = ui::farbe(farben::rot);
const QColor kSchwarz = ui::farbe(farben::schwarz);

// Unrounded end rows beyond this are moved along the line before they become
// integers. A 32-bit slope over the widest image stays below 2^45, so the
// program's own lines are drawn from their true end rows.
constexpr double kZeilenGrenze = 1125899906842624.0;  // 2^50

int alsInt(std::int64_t v)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The segment from (x0, z0) to (x1, z1), pixel columns and unrounded rows,
// cut to the rows within the limit; false if nothing of it is left.
bool zeilenBegrenzen(double& x0, double& z0, double& x1, double& z1)
{
    if (!std::isfinite(z0) || !std::isfinite(z1)) return false;
    auto schneiden = [&](double& xa, double& za, double xb, double zb) {
        const double grenze = za > 0 ? kZeilenGrenze : -kZeilenGrenze;
        xa += (xb - xa) * (grenze - za) / (zb - za);
        za = grenze;
    };
    if (std::abs(z0) > kZeilenGrenze) {
        if (std::abs(z1) > kZeilenGrenze && (z0 > 0) == (z1 > 0)) return false;
        schneiden(x0, z0, x1, z1);
    }
    if (std::abs(z1) > kZeilenGrenze) schneiden(x1, z1, x0, z0);
    return true;
}

// A leg length N / w or Z / w: whole numbers right-aligned in a field of 2,
// others with two decimals (which always fill a field of 4). An exact half
// in the third decimal (only with w = 8) goes to the even neighbour, as
// Round does everywhere here.
QString schenkelText(std::int32_t zahl, int w)
{
    const std::int64_t betrag = std::llabs(static_cast<std::int64_t>(zahl));
    if (betrag % w == 0) return QStringLiteral("%1").arg(betrag / w, 2);
    const std::int64_t hundertstel = rundenHalbGerade(betrag * 100, w);
    return QStringLiteral("%1.%2").arg(hundertstel / 100).arg(hundertstel % 100, 2, 10, QLatin1Char('0'));
}

// ImBild, inline where the triangle's search asks it for every candidate.
bool imBild(const Geometrie& g, double x1, double x2, double y1, double y2)
{
    const double ax = g.anz_x;
    const double ay = g.anz_y;
    return -ax <= x1 && x1 <= ax && -ax <= x2 && x2 <= ax && -ay <= y1 && y1 <= ay && -ay <= y2 && y2 <= ay;
}

struct Dreieck {
    int w = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

bool dreieckSuchen(const Geometrie& g, const GeradeDaten& d, Dreieck& t)
{
    const double ax = g.anz_x;
    const double ay = g.anz_y;
    // A pass moves its candidates along the line: x1 and x2 by whole units
    // the pass's way, the heights with them the way of the slope's sign. A
    // bound broken the way they move stays broken for the rest of the pass,
    // so the pass ends there and takes the candidate it would have taken.
    const int neigung = d.m_wert > 0 ? 1 : d.m_wert < 0 ? -1 : 0;
    const bool stetig = std::isfinite(d.m_wert) && std::isfinite(d.b_wert);
    // 1: this candidate fits; -1: none further in the pass does; 0: try on.
    // dx is the leg |nenner| / w, divided once for the pass.
    auto probe = [&](int w, double x1, double dx, int richtung) {
        const double x2 = x1 + dx;
        const double y1 = d.m_wert * x1 + d.b_wert;
        const double y2 = d.m_wert * x2 + d.b_wert;
        if (imBild(g, x1, x2, y1, y2)) {
            t = {w, x1, x2, y1, y2};
            return 1;
        }
        if (!stetig) return 0;
        const bool xWeg = richtung < 0 ? x1 < -ax || x2 < -ax : x1 > ax || x2 > ax;
        const int hoehen = richtung * neigung;
        const bool yWeg = hoehen < 0   ? y1 < -ay || y2 < -ay
                          : hoehen > 0 ? y1 > ay || y2 > ay
                                       : y1 < -ay || y1 > ay || y2 < -ay || y2 > ay;
        return xWeg || yWeg ? -1 : 0;
    };
    for (int w = 1; w <= 9; ++w) {
        const double dx = std::abs(static_cast<double>(d.nenner)) / w;
        for (int x1 = 0; x1 >= -g.anz_x; --x1) {
            const int p = probe(w, x1, dx, -1);
            if (p > 0) return true;
            if (p < 0) break;
        }
    }
    for (int w = 1; w <= 9; ++w) {
        const double dx = std::abs(static_cast<double>(d.nenner)) / w;
        for (int x1 = 0; x1 == 0 || x1 + dx <= g.anz_x; ++x1) {
            const int p = probe(w, x1, dx, 1);
            if (p > 0) return true;
            if (p < 0) break;
        }
    }
    return false;
}

void dreieckZeichnen(ui::Leinwand& c, const Geometrie& g, const GeradeDaten& d, const Dreieck& t)
{
    const double ex = g.einheit_x;
    const double ey = g.einheit_y;
    const double ox = g.ursprung_x;

    if (d.nenner > 0) {
        // Right by the denominator, then up or down by the numerator.
        c.bewegeZu(g.px(t.x1), g.py(t.y1));
        c.linieZu(g.px(t.x2) + 1, g.py(t.y1));
        c.bewegeZu(g.px(t.x2), g.py(t.y2));
        c.linieZu(g.px(t.x2), g.py(t.y1));
    } else {
        // Up or down by the numerator first, then right to the line.
        c.bewegeZu(g.px(t.x2), g.py(t.y2));
        c.linieZu(g.px(t.x1) - 1, g.py(t.y2));
        c.bewegeZu(g.px(t.x1), g.py(t.y1));
        c.linieZu(g.px(t.x1), g.py(t.y2));
    }

    // The horizontal leg is the lower side exactly when Z >= 0; its text,
    // 14 pixels high, goes just below it or above it.
    const bool steigt = d.m_wert >= 0;
    const std::int64_t zeile =
        d.zaehler >= 0 ? (steigt ? g.py(t.y1) : g.py(t.y2)) + 1 : (steigt ? g.py(t.y2) : g.py(t.y1)) - 14;
    c.textAus(alsInt(rundenHalbGerade(ex * (t.x1 + t.x2) / 2 + ox - 5)), alsInt(zeile),
              schenkelText(d.nenner, t.w));

    const std::int64_t mitte = g.ursprung_y - rundenHalbGerade(ey * t.y1 + ey * (t.y2 - t.y1) / 2 + 7);
    const std::int64_t spalte =
        d.nenner > 0 ? rundenHalbGerade(ex * t.x2 + ox + 4) : rundenHalbGerade(ex * t.x1 + ox - 17);
    c.textAus(alsInt(spalte), alsInt(mitte), schenkelText(d.zaehler, t.w));
}

}  // namespace

bool ImBild(const Geometrie& g, double x1, double x2, double y1, double y2)
{
    return imBild(g, x1, x2, y1, y2);
}

void GeradeZeichnen(ui::Leinwand& c, const Geometrie& g, const GeradeDaten& d)
{
    BildLoeschen(c);
    AchsenZeichnen(c, g, d.beschriftung);

    // World x of the first and last pixel column; the end rows come from the
    // slope directly, however far outside the image they lie.
    const double ex = g.einheit_x;
    const double ey = g.einheit_y;
    const double xl = -static_cast<double>(g.ursprung_x) / ex;
    const double xr = static_cast<double>(g.breite - 1 - g.ursprung_x) / ex;
    const double yl = d.m_wert * xl + d.b_wert;
    const double yr = d.m_wert * xr + d.b_wert;
    // AchsenZeichnen has set the copying pen.
    c.stiftFarbe = kGruen;
    double s0 = 0, z0 = g.ursprung_y - ey * yl;
    double s1 = g.breite - 1, z1 = g.ursprung_y - ey * yr;
    if (std::abs(z0) <= kZeilenGrenze && std::abs(z1) <= kZeilenGrenze) {
        c.bewegeZu(0, g.ursprung_y - rundenHalbGerade(ey * yl));
        c.linieZu(g.breite - 1, g.ursprung_y - rundenHalbGerade(ey * yr));
    } else if (zeilenBegrenzen(s0, z0, s1, z1)) {
        c.bewegeZu(rundenHalbGerade(s0), rundenHalbGerade(z0));
        c.linieZu(rundenHalbGerade(s1), rundenHalbGerade(z1));
    }

    if (!d.steigungsdreieck) return;
    c.stiftFarbe = kBlau;
    c.fontFarbe = kBlau;
    Dreieck t;
    if (dreieckSuchen(g, d, t)) dreieckZeichnen(c, g, d, t);
    c.fontFarbe = kSchwarz;
}

void SteigungsdreieckZeichnen(ui::Leinwand& c, const Geometrie& g, const GeradeDaten& d, int w, double x1)
{
    const double x2 = x1 + std::abs(static_cast<double>(d.nenner)) / w;
    c.stiftFarbe = kBlau;
    c.stiftModus = ui::Leinwand::StiftModus::Kopie;
    c.fontFarbe = kBlau;
    dreieckZeichnen(c, g, d, {w, x1, x2, d.m_wert * x1 + d.b_wert, d.m_wert * x2 + d.b_wert});
    c.fontFarbe = kSchwarz;
}

void PunktMarkieren(ui::Leinwand& c, const Geometrie& g, char buchstabe, double x, double y)
{
    c.stiftFarbe = kRot;
    c.stiftModus = ui::Leinwand::StiftModus::Kopie;
    const std::int64_t cx = g.px(x);
    const std::int64_t cy = g.py(y);
    const std::int64_t ecken[4][2] = {{-4, -4}, {4, 4}, {-4, 4}, {4, -4}};
    for (const auto& e : ecken) {
        c.bewegeZu(cx, cy);
        c.linieZu(cx + e[0], cy + e[1]);
    }
    c.fontName = QStringLiteral("System");
    c.fontPunkte = 10;
    c.fontFarbe = kRot;
    c.textAus(alsInt(cx - 16), alsInt(cy - 8), QString(QLatin1Char(buchstabe)));
    c.fontPunkte = 8;
    c.fontFarbe = kSchwarz;
    c.fontName = QStringLiteral("Arial");
}

}  // namespace qavo::plot
