// Colour schemes: each is one step, run once per drawn frame after the text is drawn, that
// sets the text colour for the next frame.
#pragma once

#include <cstdint>

#include "lyrics/colors.h"

namespace lagu {

enum class Scheme { four_color_cycle, hsv_drift, hsv_drift_fast, fixed_color, steady_color };

/// What a scheme reads and changes: the text colour and the counters `c`, `a`, `b`.
/// The counters grow for as long as a panel lives, so they are 64-bit.
struct SchemeState {
    Color text_color = colors::light_grey;
    std::int64_t c = 0;   ///< frame counter
    std::int64_t a = 0;   ///< saturation of the drifting schemes
    std::int64_t b = 10;  ///< hue of the drifting schemes
};

/// maroon, olive, green, navy in turn, by `c`; one cycle is 400 frames.
void four_color_cycle(SchemeState& s);
/// HSV (`b`, `a`, 240), drifting every fifth frame.
void hsv_drift(SchemeState& s);
/// HSV (`b`, `a`, 240), drifting every frame.
void hsv_drift_fast(SchemeState& s);
/// The scheme's one colour.
void fixed_color(SchemeState& s, Color colour);
/// Leaves the text colour as it is.
void steady_color(SchemeState& s);

/// Runs the step of `scheme` (`colour` is the fixed colour of `fixed_color`).
void step_scheme(Scheme scheme, Color colour, SchemeState& s);

}  // namespace lagu
