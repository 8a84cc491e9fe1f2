/*
 * Exact fraction arithmetic on 32-bit pairs, with rounding of quotients and reals. Values are
 * widened to 64 bits before they are negated or multiplied, so INT32_MIN does no harm on the way.
 * Reducing and sign normalising change the caller's variables in place and both rest on ggT; the
 * 32-bit rounding narrows the result of the real one.
 */
#include "model/bruch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qavo {

namespace {

constexpr std::int64_t int32Min = std::numeric_limits<std::int32_t>::min();

std::int64_t betrag(std::int64_t v) { return v < 0 ? -v : v; }

}  // namespace

std::int64_t ggT(std::int64_t a, std::int64_t b)
{
    // Swaps at most once: a remainder is smaller than its divisor, so later calls are already
    // ordered. ggT(4, 6) becomes ggT(6, 4), then ggT(4, 2), which returns 2.
    if (b > a) return ggT(b, a);
    if (b == 0) return a;
    const std::int64_t r = a % b;
    if (r == 0) return b;
    return ggT(b, r);
}

void Kuerzen(std::int32_t& zaehler, std::int32_t& nenner)
{
    // Two zeros would give a gcd of 0 and a division by it.
    if (zaehler == 0 || nenner == 0) return;
    const std::int64_t g = ggT(betrag(zaehler), betrag(nenner));
    // Dividing shrinks the magnitude and keeps the sign, so the quotients fit.
    zaehler = static_cast<std::int32_t>(zaehler / g);
    nenner = static_cast<std::int32_t>(nenner / g);
}

void VorzeichenNormieren(std::int32_t& zaehler, std::int32_t& nenner)
{
    if (nenner >= 0) return;
    std::int64_t z = zaehler;
    std::int64_t n = nenner;
    // Only these extremes are reduced; 2/-4 simply becomes -2/4.
    if (z == int32Min || n == int32Min) {
        // ggT(0, |n|) is |n|, so a zero numerator ends as 0/-1.
        const std::int64_t g = ggT(betrag(z), betrag(n));
        z /= g;
        n /= g;
        // Still INT32_MIN only if the gcd was 1: no positive-denominator form.
        if (z == int32Min || n == int32Min) return;
    }
    zaehler = static_cast<std::int32_t>(-z);
    nenner = static_cast<std::int32_t>(-n);
}

std::int64_t rundenHalbGerade(std::int64_t zaehler, std::int64_t nenner)
{
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    std::int64_t q = zaehler / nenner;
    std::int64_t rest = zaehler % nenner;
    // -5/2 truncates to q = -2, rest = -1; this makes it -3 and 1, a tie with q odd, so the result
    // is -2.
    if (rest < 0) {  // floor instead of truncation
        --q;
        rest += nenner;
    }
    if (2 * rest > nenner || (2 * rest == nenner && q % 2 != 0)) ++q;
    return q;
}

std::int64_t rundenHalbGerade(double v)
{
    constexpr double grenze = 9007199254740992.0;  // 2^53
    if (std::isnan(v)) return 0;
    // Both limits, infinities included, must be caught before the cast, which is undefined for a
    // double out of range.
    if (v >= grenze) return static_cast<std::int64_t>(grenze);
    if (v <= -grenze) return -static_cast<std::int64_t>(grenze);
    const double unten = std::floor(v);
    const double rest = v - unten;  // exact below 2^53
    auto r = static_cast<std::int64_t>(unten);
    if (rest > 0.5 || (rest == 0.5 && (r & 1) != 0)) ++r;
    return r;
}

std::int32_t rundenInt32(double v)
{
    constexpr std::int64_t grenze = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(rundenHalbGerade(v), -grenze, grenze));
}

bool gleicherWert(std::int32_t z1, std::int32_t n1, std::int32_t z2, std::int32_t n2)
{
    if (n1 == 0 || n2 == 0) return false;
    // Each product is at most 2^62 in magnitude, so neither overflows.
    return static_cast<std::int64_t>(z1) * n2 == static_cast<std::int64_t>(z2) * n1;
}

}  // namespace qavo
