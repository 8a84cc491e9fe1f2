/*
 * Turns the numbers drawn for a task into what is posed and what counts as correct.
 * aufgabeBerechnen leads: it looks up the task type, takes a protocol number in test mode, has
 * loesungBerechnen work out the line as doubles and as a reduced fraction, and returns text, marks
 * or a third point for the screen. The correct answer goes back into the caller's Aufgabengaben,
 * so those must already hold the drawn numbers. strichAuswerten stands apart from that path and
 * brings a line drawn in pixels into the same Gleichung form.
 */
#include "model/aufgabenstellung.h"

#include "model/aufgabengaben.h"
#include "model/aufgabentypen.h"
#include "model/protokoll.h"
#include "model/spaltentext.h"
#include "model/testbuch.h"
#include "model/wuerfeln.h"
#include "model/zufall.h"

#include <algorithm>
#include <limits>

namespace qavo {

namespace {

// Both fractions reduced first, then given a positive denominator.
Gleichung kuerzenUndNormieren(Gleichung g)
{
    Kuerzen(g.m_zaehler, g.m_nenner);
    Kuerzen(g.b_zaehler, g.b_nenner);
    VorzeichenNormieren(g.m_zaehler, g.m_nenner);
    VorzeichenNormieren(g.b_zaehler, g.b_nenner);
    return g;
}

std::string txt(std::int32_t v) { return std::to_string(v); }

// These are built during static initialisation, so the text functions below must not be called
// from another source file's static initialisers.
const std::string gegebenPunkte = " Gegeben sind die Punkte A ( ";
const std::string frageAB = " ).  Wie lautet die Gleichung der Geraden durch A und B ?";

}  // namespace

// Slope and intercept are found twice: as doubles, and as integer fractions that never pass
// through a rounded value. The caller keeps the divisors from 0: z2 and z4 with B on the y-axis,
// z4 - z2 with two or three points, z4 with a given slope. The integer products are formed in 32
// bits, so the givens have to stay small.
Loesung loesungBerechnen(char typ, std::int32_t z1, std::int32_t z2, std::int32_t z3, std::int32_t z4)
{
    const Aufgabentyp* t = aufgabentypVon(typ);
    const double d1 = z1, d2 = z2, d3 = z3, d4 = z4;
    Loesung l;
    // An unknown code is treated like Gegeben::Gleichung and gets the default Loesung. In the
    // other cases t is therefore not null and may be dereferenced.
    switch (t ? t->gegeben : Gegeben::Gleichung) {
    case Gegeben::ZweiPunkteBAufYAchse:
        // A = (z2 | z1), B = (0 | z3/z4).
        l.m_wert = (d1 - d3 / d4) / d2;
        l.b_wert = d3 / d4;
        // Both parts of the slope are multiplied by z4 to clear the inner fraction. A (2 | 3) and
        // B (0 | 1/2) give (3·2 - 1) / (2·2) = 5/4, matching (3 - 0.5) / 2 = 1.25.
        l.bruch = {z1 * z4 - z3, z2 * z4, z3, z4};
        break;
    case Gegeben::ZweiPunkte:
    case Gegeben::DreiPunkte: {
        // A = (z2 | z1), B = (z4 | z3).
        const std::int32_t dy = z3 - z1;
        const std::int32_t dx = z4 - z2;
        const double m = double(dy) / double(dx);
        l.m_wert = m;
        // Both forms equal y_A - m·x_A, but they round differently: the first divides once at the
        // end, the second multiplies the already rounded m. Merging them can change the last bits
        // of b_wert.
        l.b_wert = t->gegeben == Gegeben::DreiPunkte ? (double(dx) * d1 - double(dy) * d2) / double(dx)
                                                     : d1 - m * d2;
        // A (1 | 2) and B (3 | 8): dy = 6, dx = 2, so m = 6/2 and b = (2·2 - 6·1)/2 = -2/2,
        // reduced below to 3/1 and -1/1.
        l.bruch = {dy, dx, dx * z1 - dy * z2, dx};
        break;
    }
    case Gegeben::PunktUndSteigung:
        // A = (z2 | z1), m = z3/z4.
        l.m_wert = d3 / d4;
        l.b_wert = (d1 * d4 - d3 * d2) / d4;
        // A (2 | 5) with m = 3/4 gives b = (5·4 - 3·2)/4 = 14/4, reduced to 7/2.
        l.bruch = {z3, z4, z1 * z4 - z3 * z2, z4};
        break;
    case Gegeben::Gleichung:
    case Gegeben::Gerade: return l;
    }
    l.bruch = kuerzenUndNormieren(l.bruch);
    return l;
}

// a.x and b.x must differ, since dx divides. A (1 | 2), B (3 | 3) and c_x = 4 give anstieg = 3 and
// dx = 2: the remainder is 1, so C is off the line, and its y of 7/2 is rounded to 4. With c_x = 5
// the division is exact and C (5 | 4) lies on it.
PunktC punktCBerechnen(Punkt a, Punkt b, std::int32_t c_x)
{
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t anstieg = (std::int64_t{c_x} - a.x) * dy;
    // w = y_A + anstieg/dx, kept exact as (y_A·dx + anstieg) / dx.
    PunktC p;
    // Decided before rounding. Where a remainder is left, the line has no whole y at c_x, so the
    // rounded C cannot fall on it by accident.
    p.aufGerade = anstieg % dx == 0;
    p.c = {c_x, static_cast<std::int32_t>(rundenHalbGerade(std::int64_t{a.y} * dx + anstieg, dx))};
    return p;
}

// Redraws while C would share its x with A or B, because it would then be that very point and the
// question would answer itself. The number of draws taken from r therefore varies.
std::int32_t punktCXWuerfeln(Punkt a, Punkt b, Zufall& r)
{
    std::int32_t x;
    do {
        x = zufallZwischen(r, -20, 20);
    } while (x == a.x || x == b.x);
    return x;
}

// The last argument of dezimalText is the number of decimals: 3/2 is written 1.5. A quarter would
// need two, as the slope in aufgabentextTyp6 has.
std::string aufgabentextTyp4(Punkt a, std::int32_t b_zaehler, std::int32_t b_nenner)
{
    return gegebenPunkte + txt(a.x) + " | " + txt(a.y) + " ) und B ( 0 | " +
           dezimalText(b_zaehler, b_nenner, 1) + frageAB;
}

std::string aufgabentextTyp5(Punkt a, Punkt b)
{
    return gegebenPunkte + txt(a.x) + " | " + txt(a.y) + " ) und B ( " + txt(b.x) + " | " + txt(b.y) +
           frageAB;
}

std::string aufgabentextTyp6(Punkt a, std::int32_t m_zaehler, std::int32_t m_nenner)
{
    return " Gegeben sind der Punkt A ( " + txt(a.x) + " | " + txt(a.y) +
           " ) und die Steigung m = " + dezimalText(m_zaehler, m_nenner, 2) +
           " .  Wie lautet die Gleichung der Geraden ?";
}

std::string aufgabentextTyp8(Punkt a, Punkt b, Punkt c)
{
    return gegebenPunkte + txt(a.x) + " | " + txt(a.y) + " ),  B ( " + txt(b.x) + " | " + txt(b.y) +
           " ) und C ( " + txt(c.x) + " | " + txt(c.y) +
           " ).  Liegt der Punkt C auf der Geraden durch A und B ?";
}

// Relies on the member order of Gleichung: slope numerator and denominator, then those of the
// intercept. loesungSetzen is the inverse.
Gleichung loesungVon(const Aufgabengaben& gaben)
{
    return {gaben.loes_m_zaehler, gaben.loes_m_nenner, gaben.loes_b_zaehler, gaben.loes_b_nenner};
}

void loesungSetzen(Aufgabengaben& gaben, const Gleichung& g)
{
    gaben.loes_m_zaehler = g.m_zaehler;
    gaben.loes_m_nenner = g.m_nenner;
    gaben.loes_b_zaehler = g.b_zaehler;
    gaben.loes_b_nenner = g.b_nenner;
}

namespace {

struct Glied {
    std::int32_t zaehler = 0;
    std::int32_t nenner = 0;
};

// A reduced fraction with a positive denominator that may need more than 32
// bits: both members divided by the smallest k that makes them fit, rounded
// half to even; the denominator stays >= 1.
Glied verkleinert(std::int64_t zaehler, std::int64_t nenner)
{
    constexpr std::int64_t grenze = std::numeric_limits<std::int32_t>::max();
    const std::int64_t groesster = std::max(zaehler < 0 ? -zaehler : zaehler, nenner);
    if (groesster <= grenze) return {static_cast<std::int32_t>(zaehler), static_cast<std::int32_t>(nenner)};
    // One more than the whole quotient, so the larger member ends up within the limit. For
    // 4294967296 the quotient is 2 and k is 3, giving 1431655765.
    const std::int64_t k = groesster / grenze + 1;
    // A denominator small beside its numerator could round to 0; the lower bound of 1 prevents
    // that.
    return {static_cast<std::int32_t>(rundenHalbGerade(zaehler, k)),
            static_cast<std::int32_t>(std::max<std::int64_t>(rundenHalbGerade(nenner, k), 1))};
}

}  // namespace

// Pixel y grows downwards, hence y1 - y2 and ursprung_y - y1. Origin (80, 220), units 20 and 10,
// stroke (100, 200) to (160, 170): slope (30·20)/(60·10) = 1, start point (1 | 2), intercept 2 -
// 1·1 = 1. The units must not be 0; a vertical stroke has no slope and yields nullopt.
std::optional<GezeichneteGerade> strichAuswerten(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                                 std::int32_t y2, std::int32_t ursprung_x,
                                                 std::int32_t ursprung_y, std::int32_t einheit_x,
                                                 std::int32_t einheit_y)
{
    if (x2 == x1) return std::nullopt;
    const std::int64_t dx = std::int64_t{x2} - x1;
    const std::int64_t dy = std::int64_t{y1} - y2;
    // Below 2^33 · 2^31 = 2^64 / 2: the products fit.
    std::int64_t mz = dy * einheit_x;
    std::int64_t mn = dx * einheit_y;

    GezeichneteGerade g;
    g.m_wert = static_cast<double>(mz) / static_cast<double>(mn);
    const double sx = static_cast<double>(std::int64_t{x1} - ursprung_x) / einheit_x;
    const double sy = static_cast<double>(std::int64_t{ursprung_y} - y1) / einheit_y;
    g.b_wert = sy - g.m_wert * sx;

    // Reduce and make the denominator positive in 64-bit, then fit 32 bits.
    // A zero slope keeps its denominator, as Kuerzen leaves it.
    const std::int64_t t = mz == 0 ? 1 : ggT(mz < 0 ? -mz : mz, mn < 0 ? -mn : mn);
    if (t > 1) {
        mz /= t;
        mn /= t;
    }
    if (mn < 0) {
        mz = -mz;
        mn = -mn;
    }
    const Glied m = verkleinert(mz, mn);
    g.bruch.m_zaehler = m.zaehler;
    g.bruch.m_nenner = m.nenner;
    // The intercept's fraction is kept only to hundredths: 0.333 becomes 33/100, while b_wert
    // stays unrounded.
    g.bruch.b_zaehler = rundenInt32(g.b_wert * 100.0);
    g.bruch.b_nenner = 100;
    // Needed although the slope was reduced above: the rounding in verkleinert can leave a new
    // common factor.
    Kuerzen(g.bruch.m_zaehler, g.bruch.m_nenner);
    Kuerzen(g.bruch.b_zaehler, g.bruch.b_nenner);
    VorzeichenNormieren(g.bruch.m_zaehler, g.bruch.m_nenner);
    VorzeichenNormieren(g.bruch.b_zaehler, g.bruch.b_nenner);
    return g;
}

// buch may be null, which means no protocol. An unknown type returns before anything is counted or
// changed. Only the three-point kind draws from r.
Aufgabenstellung aufgabeBerechnen(Aufgabengaben& gaben, Zufall& r, Testbuch* buch)
{
    const Aufgabentyp* t = aufgabentypVon(gaben.aufgabentyp);
    if (!t) return {};
    // Test mode: the task's number and its column of the protocol.
    Testbuch* protokoll = t->imTest ? buch : nullptr;
    // Raised before use, so a counter at 0 numbers the first task 1. Types not meant for the test
    // leave it alone.
    const std::int32_t nr = protokoll ? ++protokoll->aufgaben_nr : 0;

    if (t->gegeben == Gegeben::Gleichung) {
        // No line drawn yet; m_wert and b_wert keep the line drawn last.
        loesungSetzen(gaben, {});
        if (protokoll)
            protokollSetzen(*protokoll, aufgabenspalteTyp1(nr, gaben.zufall_1, gaben.zufall_2, gaben.zufall_3,
                                                           gaben.zufall_4));
        return {};
    }
    Aufgabenstellung s;
    s.mitGerade = true;
    if (t->gegeben == Gegeben::Gerade) {
        // The cast forces a floating-point division; as integers 1/2 would give 0.
        s.m_wert = static_cast<double>(gaben.zufall_1) / gaben.zufall_2;
        s.b_wert = static_cast<double>(gaben.zufall_3) / gaben.zufall_4;
        loesungSetzen(gaben,
                      kuerzenUndNormieren({gaben.zufall_1, gaben.zufall_2, gaben.zufall_3, gaben.zufall_4}));
        if (protokoll) protokollSetzen(*protokoll, aufgabenspalteTyp7(nr));
        return s;
    }

    // The y value is drawn first: zufall_1 = 3 and zufall_2 = 2 mean A (2 | 3).
    const Punkt a{gaben.zufall_2, gaben.zufall_1};
    const Punkt b{gaben.zufall_4, gaben.zufall_3};  // two or three given points
    const Loesung l =
        loesungBerechnen(t->code, gaben.zufall_1, gaben.zufall_2, gaben.zufall_3, gaben.zufall_4);
    s.m_wert = l.m_wert;
    s.b_wert = l.b_wert;

    if (t->gegeben == Gegeben::DreiPunkte) {
        const PunktC c = punktCBerechnen(a, b, punktCXWuerfeln(a, b, r));
        // For this kind the answer is this yes or no; the loes_ fields are left as they came in.
        gaben.punkt_auf_gerade = c.aufGerade;
        s.c = c.c;
        s.text = aufgabentextTyp8(a, b, c.c);
        if (protokoll) protokollSetzen(*protokoll, aufgabenspalteTyp8(nr, a.x, a.y, b.x, b.y, s.c.x, s.c.y));
        return s;
    }

    loesungSetzen(gaben, l.bruch);
    // The givens stand in Edit1 where the plot is hidden, else as marks.
    const bool alsText = t->bild == Bild::Keins;
    const bool markiert = t->bild == Bild::Punkte;
    switch (t->gegeben) {
    case Gegeben::ZweiPunkteBAufYAchse:
        if (alsText) s.text = aufgabentextTyp4(a, gaben.zufall_3, gaben.zufall_4);
        if (markiert)
            s.marken = {{'A', double(a.x), double(a.y)}, {'B', 0.0, double(gaben.zufall_3) / gaben.zufall_4}};
        if (protokoll)
            protokollSetzen(*protokoll, aufgabenspalteTyp4(nr, a.x, a.y, gaben.zufall_3, gaben.zufall_4));
        break;
    case Gegeben::ZweiPunkte:
        if (alsText) s.text = aufgabentextTyp5(a, b);
        if (markiert) s.marken = {{'A', double(a.x), double(a.y)}, {'B', double(b.x), double(b.y)}};
        if (protokoll) protokollSetzen(*protokoll, aufgabenspalteTyp5(nr, a.x, a.y, b.x, b.y));
        break;
    // The kinds with an equation, a line or three points have returned above, so only
    // Gegeben::PunktUndSteigung arrives here.
    default:  // a point and the slope
        if (alsText) s.text = aufgabentextTyp6(a, gaben.zufall_3, gaben.zufall_4);
        if (protokoll)
            protokollSetzen(*protokoll, aufgabenspalteTyp6(nr, a.x, a.y, gaben.zufall_3, gaben.zufall_4));
        break;
    }
    return s;
}

}  // namespace qavo
