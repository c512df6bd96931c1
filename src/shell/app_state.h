// App-wide state: the play settings and the banner identifier. One AppState lives as long as
// the app and is passed by reference to the controls that read or write it; nothing of it is
// ever stored.
#pragma once

#include <string>

namespace lagu {

/// The three play settings, each 0 or 1. A setting is tested by asking whether it equals 1.
struct PlaySettings {
    int snd = 1;   ///< 1: the background music `bg_sound` is wanted
    int loop = 1;  ///< 1: song tracks loop instead of playing once
    int auto_ = 0; ///< `auto` (a C++ keyword): 1 moves each song screen on when its track ends
    friend bool operator==(const PlaySettings&, const PlaySettings&) = default;
};

struct AppState {
    PlaySettings play;
    /// Unit identifier of the last banner placement created.
    std::string BANNER_ID;
};

}  // namespace lagu
