/*
 * Each scheme advances its counters by one step and leaves the result in the shared state, from
 * which the next step continues. The single dispatcher hands the fixed colour on only to the
 * scheme that takes one.
 */
#include "lyrics/schemes.h"

namespace lagu {

void four_color_cycle(SchemeState& s) {
    s.text_color = colors::maroon;
    s.c += 1;
    if (s.c > 100 && s.c <= 200) s.text_color = colors::olive;
    if (s.c > 200 && s.c <= 300) s.text_color = colors::green;
    if (s.c > 300 && s.c < 400) s.text_color = colors::navy;
    // Maroon is already set when 400 wraps to 0, so it lasts 101 steps running and navy 99.
    if (s.c == 400) s.c = 0;
}

void hsv_drift(SchemeState& s) {
    s.text_color = hsv_to_rgb({s.b, s.a, 240});
    s.c += 1;
    // The colour is taken before the drift, so the first five steps share hue 10 and the sixth
    // uses 11.
    if (s.c % 5 == 0) {
        s.a += 3;
        s.b += 1;
    }
}

void hsv_drift_fast(SchemeState& s) {
    s.text_color = hsv_to_rgb({s.b, s.a, 240});
    s.a += 3;
    s.b += 1;
}

void fixed_color(SchemeState& s, Color colour) { s.text_color = colour; }

void steady_color(SchemeState&) {}

void step_scheme(Scheme scheme, Color colour, SchemeState& s) {
    switch (scheme) {
        case Scheme::four_color_cycle: return four_color_cycle(s);
        case Scheme::hsv_drift: return hsv_drift(s);
        case Scheme::hsv_drift_fast: return hsv_drift_fast(s);
        case Scheme::fixed_color: return fixed_color(s, colour);
        case Scheme::steady_color: return steady_color(s);
    }
}

}  // namespace lagu
