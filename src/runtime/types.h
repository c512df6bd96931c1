// Small value types shared by the runtime, the platforms and the app.
#pragma once

#include <cstdint>
#include <string_view>

namespace lagu {

/// An RGB colour, each component 0 to 255.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Color, Color) = default;
};

/// Kind of operating system the device reports.
enum class OsKind { android, ios, other };

/// A picture the app can draw: its asset name, its size in layout pixels and its still frames.
struct PictureInfo {
    std::string_view name;
    int w = 0, h = 0;
    int frames = 1;  ///< 1 for a plain picture; 2 for the two-frame toggles.
};

/// Width and height in layout pixels.
struct Size {
    int w = 0, h = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

}  // namespace lagu
