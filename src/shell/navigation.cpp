/*
 * Turns presses and releases into stage requests and sound calls. A request is only recorded, so
 * the rest of the handler still runs on the old screen and the move follows after it returns.
 */
#include "shell/navigation.h"

#include "runtime/stage.h"
#include "shell/startup.h"

namespace lagu {

void BackButton::press() {
    stage().request_previous();
    audio().stop_all();
}

void NextButton::press() {
    stage().request_next();
    audio().stop_all();
}

void ReplayButton::press() { stage().request_restart(); }

void ExitButton::press() {
    if (platform().dialog.ask_yes_no(kExitQuestion)) stage().request_quit();
}

void ScreenButton::press() {
    if (row_.trigger == Trigger::press) stage().request_goto(row_.target);
}

void ScreenButton::release() {
    if (row_.trigger == Trigger::release) stage().request_goto(row_.target);
}

void HomeButton::release() {
    audio().stop_all();
    // Follows stop_all(), which would otherwise stop this music too.
    if (app_.play.snd == 1) audio().play(kBackgroundMusic);
    stage().request_goto(row_.target);
}

}  // namespace lagu
