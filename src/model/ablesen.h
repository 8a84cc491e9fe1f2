#pragma once

#include <cstdint>
#include <string>

#include "model/bruch.h"

namespace qavo {

// What a sighted learner reads off a line shown in the plot, in words for a
// screen reader, and nothing more: never the equation itself. Two grid
// points the line passes through inside the plot's unit range (|x| <= anz_x,
// |y| <= anz_y), the one nearest the y-axis and its neighbour; where the plot
// shows fewer than two, the points at x = 0 and one denominator of the slope
// along, to one decimal ("etwa" where that rounds), to the right unless the
// line leaves the plot there sooner than to the left. Then whether the line
// rises or falls. The slope's denominator must not be 0.
std::string geradeAblesen(const Gleichung& g, std::int32_t anz_x, std::int32_t anz_y);

}  // namespace qavo
