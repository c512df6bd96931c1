// Every picture the app draws, with the size it is drawn at.
#pragma once

#include <span>
#include <string_view>

#include "runtime/types.h"

namespace lagu {

/// Control pictures, screen backgrounds, song list buttons and panel backdrops. Backdrops
/// have size {0, 0}: they are drawn at the size their art has.
std::span<const PictureInfo> picture_table();
/// The entry of a picture; nullptr for an unknown name.
const PictureInfo* find_picture(std::string_view name);
/// Size of a picture for pointer bounds ({0, 0} when unknown or sized by its art).
Size picture_size(std::string_view name);

}  // namespace lagu
