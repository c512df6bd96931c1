#include "songs/song_player.h"

#include <cmath>

#include "runtime/stage.h"

namespace lagu {

std::int64_t autoplay_frames(int fps, double seconds) {
    // A count that is not whole goes to the nearest frame, and at least one frame, so a very
    // short track still moves on.
    double frames = std::round(static_cast<double>(fps) * seconds);
    if (!(frames >= 1)) return 1;
    return static_cast<std::int64_t>(frames);
}

void SongPlayer::create() {
    const bool times = def_.kind != PlayerKind::plain;
    audio().stop_all();
    if (times) length_ = audio().length_seconds(song_.track);
    audio().play_track(song_.track, kTrackPriority, app_.play.loop == 1);
    if (times && app_.play.auto_ == 1) arm_timer(autoplay_frames(stage().fps(), length_));
}

void SongPlayer::timer() {
    if (def_.kind == PlayerKind::jumping) stage().request_goto(def_.jump_to);
    else stage().request_next();
}

}  // namespace lagu
