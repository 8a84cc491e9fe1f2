#pragma once

#include <cstdint>

namespace qavo {

// A fraction is a numerator/denominator pair of the caller's own variables.
// Canonical form: Kuerzen and VorzeichenNormieren applied, in either order.
// A zero numerator keeps its denominator (0/-6 becomes 0/6, not 0/1), and a
// zero denominator is never touched.

// Greatest common divisor by Euclid, larger value first. Meant for positive
// arguments; 64-bit so that |INT32_MIN| fits. ggT(a, 0) is a.
std::int64_t ggT(std::int64_t a, std::int64_t b);

// Divides both members by the gcd of their absolute values; signs stay.
// No-op when either member is 0. Defined for every 32-bit input.
void Kuerzen(std::int32_t& zaehler, std::int32_t& nenner);

// Negates both members when the denominator is negative.
// Where negating would overflow (a member is INT32_MIN) the fraction is first
// reduced, which keeps its value: INT32_MIN/-2 becomes 1073741824/1 and
// 0/INT32_MIN becomes 0/1. If even the reduced fraction has no 32-bit form
// with a positive denominator (INT32_MIN/-1, 5/INT32_MIN, INT32_MIN/-3) it is
// left unchanged, value intact but its denominator still negative.
void VorzeichenNormieren(std::int32_t& zaehler, std::int32_t& nenner);

// Round(zaehler / nenner) exactly: nearest whole number, a half to the even
// neighbour (5/2 -> 2, 7/2 -> 4, -5/2 -> -2). nenner must not be 0;
// |zaehler| and |nenner| below 2^62 (products of 32-bit values fit).
std::int64_t rundenHalbGerade(std::int64_t zaehler, std::int64_t nenner);

// Round(v), the same rule for a real: a half to the even neighbour. Saturated
// to ±2^53 (beyond it every double is whole already), so that no pixel sum
// with a 32-bit origin can overflow; NaN gives 0.
std::int64_t rundenHalbGerade(double v);
// The same, saturated to -INT32_MAX .. INT32_MAX (so it can be negated).
std::int32_t rundenInt32(double v);

// Exact equality by value (cross-multiplied in 64-bit): 2/4 == 1/2,
// 1/-2 == -1/2. A zero denominator on either side is never equal.
bool gleicherWert(std::int32_t z1, std::int32_t n1, std::int32_t z2, std::int32_t n2);

// A line y = m·x + b with slope and intercept as fractions, in the order of
// the equation panel and of loes_m_zaehler .. loes_b_nenner.
struct Gleichung {
    std::int32_t m_zaehler = 0;
    std::int32_t m_nenner = 0;
    std::int32_t b_zaehler = 0;
    std::int32_t b_nenner = 0;
    friend bool operator==(const Gleichung&, const Gleichung&) = default;
};

}  // namespace qavo
