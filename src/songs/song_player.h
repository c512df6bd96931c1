// Song players: start a song's track as its screen starts and, with autoplay on, move on to
// another screen when the track has run its length.
#pragma once

#include "runtime/control.h"
#include "shell/app_state.h"
#include "songs/catalogue.h"

namespace lagu {

/// Priority of every song track.
inline constexpr int kTrackPriority = 10;

/// Frames the autoplay timer counts for a track of `seconds` at `fps`.
std::int64_t autoplay_frames(int fps, double seconds);

/// `song_player`: one class for the chaining, jumping and plain kinds.
class SongPlayer final : public Control {
public:
    SongPlayer(AppState& app, const SongEntry& song, PlayerDef def)
        : app_(app), song_(song), def_(def) {}
    void create() override;
    void timer() override;

    /// Length of the track read on creation, in seconds (0 for a plain player).
    double length() const { return length_; }

private:
    AppState& app_;
    const SongEntry& song_;
    PlayerDef def_;
    double length_ = 0;
};

}  // namespace lagu
