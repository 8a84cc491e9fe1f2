#pragma once

#include <cstdint>
#include <string>

#include "model/bruch.h"

namespace qavo {

// What a sighted learner reads off a line shown in the plot, in words for a
// screen reader, and nothing more: never the equation itself. Two points of
// the line, each exact, so that slope and intercept follow from them as they
// do from the picture:
// - two grid points the line passes through inside the unit range
//   (|x| <= anz_x, |y| <= anz_y), the one nearest the y-axis and its
//   neighbour ("Gitterpunkte");
// - where the unit range holds fewer than two, the point where the line
//   meets the y-axis and the best one where it meets a vertical grid line,
//   both inside the unit range ("Punkte"). Best is the plainest y (whole,
//   then halves, thirds, quarters), then nearest the y-axis, then right of
//   it; a y is named only when it is whole, a half, a quarter or has the
//   intercept's denominator. Where the y-axis point lies outside, the two
//   best on vertical grid lines;
// - where even these are fewer than two (a unit size changed after the task
//   was posed), the points at x = 0 and one slope denominator along, on the
//   side nearer the plot, though outside it.
// Halves and quarters are written in decimals ("-0.25"), other values as
// fractions ("7/3"). Then whether the line rises or falls.
// Neither denominator may be 0; the values are those of a posed task (a few
// hundred at most), whose products fit 64 bits.
std::string geradeAblesen(const Gleichung& g, std::int32_t anz_x, std::int32_t anz_y);

}  // namespace qavo
