/*
 * Flips a play setting, or the held state of all audio, and shows the result on the control. A
 * setting toggle keeps no state of its own and works on the shared AppState through bound(), while
 * the pause control keeps playing_ and resets it in create().
 */
#include "shell/toggles.h"

#include "shell/startup.h"

namespace lagu {

// Returns a reference, so an assignment to bound() writes straight into the shared settings.
int& SettingToggle::bound() {
    switch (row_.setting) {
        case Setting::snd: return app_.play.snd;
        case Setting::loop: return app_.play.loop;
        case Setting::auto_: break;
    }
    return app_.play.auto_;
}

void SettingToggle::create() {
    // Pictures never animate here, so holding the frame is all that stopping it takes.
    set_frame(bound() == 1 ? 0 : 1);
}

void SettingToggle::press() {
    const bool autoplay = row_.setting == Setting::auto_;
    if (bound() == 1) {
        set_frame(1);
        bound() = 0;
        if (autoplay) app_.play.loop = 0;
    } else {
        set_frame(0);
        bound() = 1;
        // Autoplay sets loop to its own new value, whatever loop was before.
        if (autoplay) app_.play.loop = 1;
    }
    // Runs after the flip, so snd already holds the new value.
    if (row_.setting == Setting::snd) {
        if (app_.play.snd == 0) audio().stop(kBackgroundMusic);
        else audio().play(kBackgroundMusic);
    }
}

void PauseControl::create() {
    playing_ = 1;
    set_picture(kPausePicture);
}

void PauseControl::press() {
    if (playing_ == 1) {
        audio().pause_all();
        set_picture(kPlayPicture);
        playing_ = 0;
    } else {
        audio().resume_all();
        playing_ = 1;
        set_picture(kPausePicture);
    }
}

}  // namespace lagu
