/*
 * Sounds the click and requests the song's screen, for press() and release() alike.
 */
#include "songs/song_list_button.h"

#include "runtime/stage.h"

namespace lagu {

void SongListButton::open() {
    audio().play(kListClick);
    stage().request_goto(song_.screen);
}

}  // namespace lagu
