/*
 * Puts sound into a known state while a screen's controls are being created.
 */
#include "shell/startup.h"

namespace lagu {

void StartupController::create() {
    // Silence comes first, so that the music started below keeps playing.
    audio().stop_all();
    app_.play.snd = 1;
    app_.play.loop = 1;
    app_.play.auto_ = 0;
    OsKind os = platform().device.os();
    if (os == OsKind::android || os == OsKind::ios) platform().device.power_saving_off();
    platform().ads.remove_banner();
    if (app_.play.snd == 1) audio().play(kBackgroundMusic);
}

void SoundStop::create() { audio().stop_all(); }

}  // namespace lagu
