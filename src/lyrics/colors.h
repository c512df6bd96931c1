// The named colours of the lyrics panels and the HSV conversion they use.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/types.h"

namespace lagu {

/// An HSV colour with hue, saturation and value each on a 0 to 255 scale (hue 255 is a full
/// turn of the colour circle). The drifting schemes let hue and saturation grow past 255.
struct Hsv {
    std::int64_t h = 0, s = 0, v = 0;
};

/// RGB of an HSV colour by the standard HSV model, scaled to 0 to 255.
/// - Hue counts hue * 360 / 255 degrees and wraps around the circle, so 256 comes just after
///   255 and the drift keeps going round the rainbow.
/// - Saturation and value above 255 count as 255 (full), below 0 as 0.
/// - Fractional components round to the nearest whole number, halves up.
constexpr Color hsv_to_rgb(Hsv c) {
    auto clamp = [](std::int64_t x) { return x < 0 ? 0.0 : x > 255 ? 1.0 : x / 255.0; };
    const double s = clamp(c.s), v = clamp(c.v);
    std::int64_t h = c.h % 255;
    if (h < 0) h += 255;
    const double deg = h * 360.0 / 255.0;
    const double sector = deg / 60.0;
    const int i = static_cast<int>(sector) % 6;
    const double f = sector - static_cast<int>(sector);
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r = 0, g = 0, b = 0;
    switch (i) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
    }
    auto to8 = [](double x) { return static_cast<std::uint8_t>(static_cast<int>(x * 255.0 + 0.5)); };
    return Color{to8(r), to8(g), to8(b)};
}

namespace colors {
inline constexpr Color maroon{128, 0, 0};
inline constexpr Color olive{128, 128, 0};
inline constexpr Color green{0, 128, 0};
inline constexpr Color navy{0, 0, 128};
inline constexpr Color purple{128, 0, 128};
inline constexpr Color red{255, 0, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color white{255, 255, 255};
/// HSV (0, 0, 240): the light grey every panel but one starts its text in.
inline constexpr Color light_grey = hsv_to_rgb({0, 0, 240});
/// HSV (0, 64, 128): the dusky rose background of 25 panels.
inline constexpr Color dusky_rose = hsv_to_rgb({0, 64, 128});
/// HSV (0, 64, 64): the one text colour of `obj_text_3little`.
inline constexpr Color dark_rose = hsv_to_rgb({0, 64, 64});
}  // namespace colors

/// No colour (a panel without a background colour, a scheme without a colour of its own).
inline constexpr std::optional<Color> kNoColor = std::nullopt;

}  // namespace lagu
