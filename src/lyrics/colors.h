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

/// A hue or saturation beyond the 0 to 255 scale, folded back into it: it runs up to 255,
/// back down to 0 and up again (256 is 254, 510 is 0), so a colour that drifts past the end
/// of the scale keeps changing smoothly instead of jumping.
constexpr std::int64_t fold_255(std::int64_t x) {
    x %= 510;
    if (x < 0) x += 510;
    return x <= 255 ? x : 510 - x;
}

/// RGB of an HSV colour by the standard HSV model, scaled to 0 to 255.
/// - Hue counts hue * 360 / 255 degrees; hue and saturation above 255 fold back (fold_255).
///   The drifting schemes let both grow for as long as a panel lives: folded, their text
///   sweeps back and forth through the pale and bright tints, and saturation is low whenever
///   the hue passes the deep blues, so light text stays light on dark backdrops.
/// - Value is clamped to 0 to 255.
/// - Fractional components round to the nearest whole number, halves up.
constexpr Color hsv_to_rgb(Hsv c) {
    const double s = static_cast<double>(fold_255(c.s)) / 255.0;
    const double v = static_cast<double>(c.v < 0 ? 0 : c.v > 255 ? 255 : c.v) / 255.0;
    const double deg = static_cast<double>(fold_255(c.h)) * 360.0 / 255.0;
    const double sector = deg >= 360.0 ? 0.0 : deg / 60.0;
    const int i = static_cast<int>(sector);
    const double f = sector - i;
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
