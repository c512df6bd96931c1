// The app's configuration: the screen order, each screen's frame rate and background, and the
// controls on each screen with their positions on the 480 x 800 layout.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "runtime/stage.h"
#include "songs/catalogue.h"

namespace lagu {

/// Frame rate of every screen.
inline constexpr int kFrameRate = 30;

/// The songs of a collection in the order of its list pages and its song screens: the first
/// and last songs of each autoplay cycle stand at its ends, the rest by title.
std::vector<const SongEntry*> song_order(Collection collection);
/// Songs on each list page of a collection.
int songs_per_page(Collection collection);

/// Every screen once, in the screen order; the first is the screen the app starts on.
std::vector<Screen> build_screens();

}  // namespace lagu
