// Where the app finds its assets, and the start-up check that every one of them is there.
// Files are read through SDL_RWops, which on Android also reaches into the app's package.
//
// Layout of the asset folder:
//   pictures/NAME.svg (or NAME.png)         a one-frame picture
//   pictures/NAME.0.svg, pictures/NAME.1.svg  the two still frames of a two-frame picture
//   tracks/NAME.ogg                         every sound, song tracks and short sounds alike
//   fonts/Andika-Regular.ttf                the lyrics font
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace lagu::sdl {

/// The asset folder of the app.
class AssetDir {
public:
    explicit AssetDir(std::string root);

    /// The folder itself, ending in '/'.
    const std::string& root() const { return root_; }
    /// File of still frame `frame` of a picture that has `frames` frames: the SVG when it
    /// exists, else the PNG, else the SVG's path (so a message can name it).
    std::string picture_file(std::string_view name, int frame, int frames) const;
    /// File of a sound.
    std::string track_file(std::string_view sound) const;
    /// File of the lyrics font.
    std::string font_file() const;

private:
    std::string root_;
};

/// Files the app needs that are missing or unreadable, relative to the asset folder, sorted.
/// `pictures` is the picture table; `extra_pictures` names pictures the screens use that
/// the table may lack (they count as one-frame pictures); `sounds` is every sound.
std::vector<std::string> missing_assets(const AssetDir& dir, std::span<const PictureInfo> pictures,
                                        std::span<const std::string_view> extra_pictures,
                                        std::span<const std::string_view> sounds);

/// One message naming every missing file and what to do about it.
std::string missing_assets_message(const AssetDir& dir, const std::vector<std::string>& missing);

/// The size an SVG document gives on its root element: width and height in pixels, else the
/// viewBox's; nullopt when it gives neither.
std::optional<Size> svg_declared_size(std::string_view svg);

/// Length of an Ogg Vorbis file in seconds, from the granule position of its last page;
/// nullopt when the file is not one.
std::optional<double> ogg_vorbis_seconds(const std::string& file);

/// True when the file opens and holds at least one byte.
bool readable_file(const std::string& file);

/// The whole file; nullopt when it cannot be read.
std::optional<std::string> read_file(const std::string& file);

}  // namespace lagu::sdl
