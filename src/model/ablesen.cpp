#include "model/ablesen.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "model/spaltentext.h"

namespace qavo {

namespace {

// A point of the line at a whole x; y = yz / yn reduced, yn > 0.
struct Punkt {
    std::int64_t x = 0;
    std::int64_t yz = 0;
    std::int64_t yn = 1;
};

Punkt punktBei(const Gleichung& g, std::int64_t x)
{
    // y = (mz·x·bn + bz·mn) / (mn·bn)
    std::int64_t z = std::int64_t{g.m_zaehler} * x * g.b_nenner + std::int64_t{g.b_zaehler} * g.m_nenner;
    std::int64_t n = std::int64_t{g.m_nenner} * g.b_nenner;
    if (n < 0) {
        z = -z;
        n = -n;
    }
    // ggT(0, n) is n: a y of 0 becomes 0/1.
    const std::int64_t t = ggT(std::llabs(z), n);
    return {x, z / t, n / t};
}

bool imBereich(const Punkt& p, std::int64_t anz_x, std::int64_t anz_y)
{
    return std::llabs(p.x) <= anz_x && std::llabs(p.yz) <= anz_y * p.yn;
}

// Plainest y first, then nearest the y-axis, then right of it.
bool besser(const Punkt& a, const Punkt& b)
{
    return std::tuple(a.yn, std::llabs(a.x), a.x < 0) < std::tuple(b.yn, std::llabs(b.x), b.x < 0);
}

// The picture shows halves and quarters by its ticks and dots; decimals
// write them exactly. Anything else only a fraction writes exactly.
std::string zahlText(std::int64_t z, std::int64_t n)
{
    const auto zaehler = static_cast<std::int32_t>(z);
    const auto nenner = static_cast<std::int32_t>(n);
    if (n == 1) return std::to_string(z);
    if (n == 2) return dezimalText(zaehler, nenner, 1);
    if (n == 4) return dezimalText(zaehler, nenner, 2);
    return std::to_string(z) + "/" + std::to_string(n);
}

std::string punktText(const Punkt& p)
{
    return "(" + std::to_string(p.x) + " | " + zahlText(p.yz, p.yn) + ")";
}

std::string zweiPunkte(const char* wort, Punkt p, Punkt q)
{
    if (q.x < p.x) std::swap(p, q);
    return std::string("Gerade durch die ") + wort + " " + punktText(p) + " und " + punktText(q);
}

}  // namespace

std::string geradeAblesen(const Gleichung& g, std::int32_t anz_x, std::int32_t anz_y)
{
    const std::string richtung =
        g.m_zaehler == 0 ? ", waagerecht"
                         : ((std::int64_t{g.m_zaehler} * g.m_nenner) > 0 ? ", steigend" : ", fallend");
    const std::int64_t b_nenner = std::llabs(g.b_nenner);

    std::vector<Punkt> gitter;
    std::vector<Punkt> lesbar;
    for (std::int64_t x = -std::int64_t{anz_x}; x <= anz_x; ++x) {
        const Punkt p = punktBei(g, x);
        if (!imBereich(p, anz_x, anz_y)) continue;
        if (p.yn == 1) gitter.push_back(p);
        if (4 % p.yn == 0 || b_nenner % p.yn == 0) lesbar.push_back(p);
    }

    if (gitter.size() >= 2) {
        // The grid point nearest the y-axis, and the one next to it.
        std::size_t a = 0;
        for (std::size_t i = 1; i < gitter.size(); ++i)
            if (std::llabs(gitter[i].x) < std::llabs(gitter[a].x)) a = i;
        const std::size_t b = a + 1 < gitter.size() ? a + 1 : a - 1;
        return zweiPunkte("Gitterpunkte", gitter[a], gitter[b]) + richtung;
    }

    if (lesbar.size() >= 2) {
        // The y-axis point, where the plot shows it, is readable (its y has
        // the intercept's denominator) and is named whether or not it is
        // the plainest.
        const auto achse =
            std::find_if(lesbar.begin(), lesbar.end(), [](const Punkt& p) { return p.x == 0; });
        Punkt erster;
        if (achse != lesbar.end()) {
            erster = *achse;
            lesbar.erase(achse);
        } else {
            const auto e = std::min_element(lesbar.begin(), lesbar.end(), besser);
            erster = *e;
            lesbar.erase(e);
        }
        return zweiPunkte("Punkte", erster, *std::min_element(lesbar.begin(), lesbar.end(), besser)) +
               richtung;
    }

    // One slope denominator along, y changes by the whole numerator, so its
    // denominator stays the intercept's. The side where y is smaller in size
    // lies nearer the plot.
    const std::int64_t schritt = std::llabs(g.m_nenner);
    const Punkt achse = punktBei(g, 0);
    const Punkt rechts = punktBei(g, schritt), links = punktBei(g, -schritt);
    const bool nachRechts = std::llabs(rechts.yz) * links.yn <= std::llabs(links.yz) * rechts.yn;
    return zweiPunkte("Punkte", achse, nachRechts ? rechts : links) + richtung;
}

}  // namespace qavo
