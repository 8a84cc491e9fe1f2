#include "plot/plot.h"

#include "ui/farbe.h"
#include "ui/leinwand.h"

#include <QString>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace qavo::plot {

namespace {

// Units that carry a number, as long as they are not the last unit.
constexpr int kBeschriftet[] = {1, 2, 3, 4, 5, 10, 15, 20, 30, 40};

// The last unit stays without a number even if it is in the list: with anz = 10, the numbers 1 to
// 5 appear but 10 does not.
bool beschriftet(int n, int anz)
{
    if (n >= anz) return false;
    for (int k : kBeschriftet)
        if (k == n) return true;
    return false;
}

// The text of a label n, -40 <= n <= 40, made once: every redraw writes the
// same few dozen.
const QString& zahl(int n)
{
    static const std::array<QString, 81> texte = [] {
        std::array<QString, 81> t;
        for (int i = -40; i <= 40; ++i) t[static_cast<std::size_t>(i + 40)] = QString::number(i);
        return t;
    }();
    return texte[static_cast<std::size_t>(n + 40)];
}

// Pen strokes with both ends included.
void senkrecht(ui::Leinwand& c, int x, int yVon, int yBis)
{
    c.bewegeZu(x, yVon);
    // linieZu leaves out its end pixel, hence the + 1: a tick from oy - 1 to oy + 1 covers three
    // rows.
    c.linieZu(x, yBis + 1);
}

void waagerecht(ui::Leinwand& c, int y, int xVon, int xBis)
{
    c.bewegeZu(xVon, y);
    c.linieZu(xBis + 1, y);
}

}  // namespace

// The brush knows no pen mode: the fill is the same after any caller.
void BildLoeschen(ui::Leinwand& c)
{
    c.pinselFarbe = ui::farbe(farben::weiss);
    // Starts at pixel 1, so row 0 and column 0 are left to the frame.
    c.rechteckFuellen(1, 1, c.breite() - 1, c.hoehe() - 1);
}

void AchsenZeichnen(ui::Leinwand& c, const Geometrie& g, bool beschriftung)
{
    const int w = g.breite;
    const int h = g.hoehe;
    const int ox = g.ursprung_x;
    const int oy = g.ursprung_y;
    const int ex = g.einheit_x;
    const int ey = g.einheit_y;
    const int hx = ex / 2;
    const int hy = ey / 2;

    c.fontName = QStringLiteral("Arial");
    c.fontPunkte = 8;
    c.stiftFarbe = ui::farbe(farben::schwarz);
    c.stiftModus = ui::Leinwand::StiftModus::Kopie;

    c.bewegeZu(0, 0);
    c.linieZu(w - 1, 0);
    c.linieZu(w - 1, h - 1);
    c.linieZu(0, h - 1);
    c.linieZu(0, 0);

    c.bewegeZu(ox, 1);
    c.linieZu(ox, h);
    c.bewegeZu(ox - 4, 5);
    c.linieZu(ox, 1);
    c.linieZu(ox + 5, 6);
    c.textAus(ox + 6, 3, QStringLiteral("y"));

    c.bewegeZu(1, oy);
    c.linieZu(w, oy);
    c.textAus(w - 10, oy + 4, QStringLiteral("x"));
    c.bewegeZu(w - 6, oy - 4);
    c.linieZu(w - 2, oy);
    c.linieZu(w - 7, oy + 5);

    for (int n = 1; n <= g.anz_x; ++n) {
        senkrecht(c, ox + n * ex - hx, oy - 1, oy + 1);
        senkrecht(c, ox + n * ex, oy - 2, oy + 2);
        senkrecht(c, ox - n * ex + hx, oy - 1, oy + 1);
        senkrecht(c, ox - n * ex, oy - 2, oy + 2);
        if (beschriftung && beschriftet(n, g.anz_x)) {
            c.textAus(ox + n * ex - 2, oy + 4, zahl(n));
            c.textAus(ox - n * ex - 5, oy + 4, zahl(-n));
        }
    }

    for (int n = 1; n <= g.anz_y; ++n) {
        waagerecht(c, oy - n * ey + hy, ox - 1, ox + 1);
        waagerecht(c, oy - n * ey, ox - 2, ox + 2);
        waagerecht(c, oy + n * ey - hy, ox - 1, ox + 1);
        waagerecht(c, oy + n * ey, ox - 2, ox + 2);
        if (beschriftung && beschriftet(n, g.anz_y)) {
            c.textAus(ox + 6, oy - n * ey - 8, zahl(n));
            c.textAus(ox + 6, oy + n * ey - 8, zahl(-n));
        }
    }

    // Every half and whole column with every half and whole row in silver;
    // then the whole-unit crossings turn black. A half column never falls
    // on a whole one (hx < ex), so the order within each colour is free.
    c.pixelweise([g, ox, oy, ex, ey, hx, hy](ui::Leinwand::Pixelschreiber& s) {
        // Half and whole columns, then whole ones; rows alike: in one block.
        const auto nx = static_cast<std::size_t>(std::max(g.anz_x, 0));
        const auto ny = static_cast<std::size_t>(std::max(g.anz_y, 0));
        std::vector<int> lage(6 * (nx + ny));
        const std::span<int> spalten(lage.data(), 4 * nx), ganzeSpalten(lage.data() + 4 * nx, 2 * nx);
        const std::span<int> zeilen(lage.data() + 6 * nx, 4 * ny),
            ganzeZeilen(lage.data() + 6 * nx + 4 * ny, 2 * ny);
        // Each whole unit on both sides of the origin, with the half unit
        // towards the origin before it.
        auto lagen = [](std::span<int> halbe, std::span<int> ganze, std::size_t n, int o, int e, int halb) {
            for (std::size_t i = 0; i < n; ++i) {
                const int plus = o + static_cast<int>(i + 1) * e;
                const int minus = o - static_cast<int>(i + 1) * e;
                halbe[4 * i] = plus - halb;
                halbe[4 * i + 1] = plus;
                halbe[4 * i + 2] = minus + halb;
                halbe[4 * i + 3] = minus;
                ganze[2 * i] = plus;
                ganze[2 * i + 1] = minus;
            }
        };
        lagen(spalten, ganzeSpalten, nx, ox, ex, hx);
        lagen(zeilen, ganzeZeilen, ny, oy, ey, hy);
        s.kreuzungen(spalten, zeilen, ui::rgb(farben::silber));
        s.kreuzungen(ganzeSpalten, ganzeZeilen, ui::rgb(farben::schwarz));
    });
}

}  // namespace qavo::plot
