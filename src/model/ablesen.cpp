#include "model/ablesen.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "model/spaltentext.h"

namespace qavo {

namespace {

struct Gitterpunkt {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// y of the line at a whole x, if it is whole: (mz·x·bn + bz·mn) / (mn·bn).
std::optional<std::int64_t> ganzesY(const Gleichung& g, std::int64_t x)
{
    const std::int64_t zaehler =
        std::int64_t{g.m_zaehler} * x * g.b_nenner + std::int64_t{g.b_zaehler} * g.m_nenner;
    const std::int64_t nenner = std::int64_t{g.m_nenner} * g.b_nenner;
    if (nenner == 0 || zaehler % nenner != 0) return std::nullopt;
    return zaehler / nenner;
}

std::string punkt(const std::string& x, const std::string& y) { return "(" + x + " | " + y + ")"; }

// A coordinate to one decimal, "etwa" in front where that is not exact.
std::string ungefaehr(std::int64_t zaehler, std::int64_t nenner)
{
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    const bool genau = (zaehler * 10) % nenner == 0;
    const std::int64_t zehntel = rundenHalbGerade(zaehler * 10, nenner);
    std::string t = dezimalText(static_cast<std::int32_t>(zehntel), 10, 1);
    return genau ? t : "etwa " + t;
}

}  // namespace

std::string geradeAblesen(const Gleichung& g, std::int32_t anz_x, std::int32_t anz_y)
{
    std::vector<Gitterpunkt> gitter;
    for (std::int64_t x = -anz_x; x <= anz_x; ++x) {
        const std::optional<std::int64_t> y = ganzesY(g, x);
        if (y && std::llabs(*y) <= anz_y) gitter.push_back({x, *y});
    }
    const bool steigt = (std::int64_t{g.m_zaehler} * g.m_nenner) > 0;
    const std::string richtung = g.m_zaehler == 0 ? ", waagerecht" : (steigt ? ", steigend" : ", fallend");

    if (gitter.size() >= 2) {
        // The grid point nearest the y-axis, and the one next to it.
        std::size_t a = 0;
        for (std::size_t i = 1; i < gitter.size(); ++i)
            if (std::llabs(gitter[i].x) < std::llabs(gitter[a].x)) a = i;
        const std::size_t b = a + 1 < gitter.size() ? a + 1 : a - 1;
        const Gitterpunkt& p = gitter[std::min(a, b)];
        const Gitterpunkt& q = gitter[std::max(a, b)];
        return "Gerade durch die Gitterpunkte " + punkt(std::to_string(p.x), std::to_string(p.y)) + " und " +
               punkt(std::to_string(q.x), std::to_string(q.y)) + richtung;
    }

    // y = (mz·x·bn + bz·mn) / (mn·bn) at x = 0 and at x = ±mn.
    const std::int64_t nenner = std::int64_t{g.m_nenner} * g.b_nenner;
    const std::int64_t schritt = std::llabs(g.m_nenner);
    auto yBei = [&](std::int64_t x) {
        return std::int64_t{g.m_zaehler} * x * g.b_nenner + std::int64_t{g.b_zaehler} * g.m_nenner;
    };
    // To the right, unless the line leaves the plot there sooner than to the left.
    const std::int64_t rechts = std::llabs(yBei(schritt)), links = std::llabs(yBei(-schritt));
    const bool rechtsImBild = rechts <= std::llabs(nenner) * anz_y;
    const std::int64_t x1 = rechtsImBild || rechts <= links ? schritt : -schritt;
    const std::string p = punkt("0", ungefaehr(yBei(0), nenner));
    const std::string q = punkt(std::to_string(x1), ungefaehr(yBei(x1), nenner));
    return "Gerade durch die Punkte " + (x1 < 0 ? q + " und " + p : p + " und " + q) + richtung;
}

}  // namespace qavo
