/*
 * Connects the runtime's pointer, device, dialog and browser interfaces to SDL calls. Pointer
 * events update a current state and also queue up presses and releases, which the app collects in
 * batches. The other classes hold no queue and ask SDL afresh on each call.
 */
#include "platform/sdl/sdl_system.h"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/sdl/sdl_graphics.h"

namespace lagu::sdl {

// ---- pointer -----------------------------------------------------------------------------

void SdlPointer::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) return;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            x_ = e.button.x;
            y_ = e.button.y;
            held_ = down;
            // Queued as well as stored, because a press and release arriving between two
            // collections would leave held_ false, as if nothing had happened.
            pending_.push_back({down ? PointerEvent::Kind::press : PointerEvent::Kind::release, x_, y_});
            return;
        }
        case SDL_MOUSEMOTION:
            x_ = e.motion.x;
            y_ = e.motion.y;
            return;
        default:
            return;
    }
}

std::vector<PointerEvent> SdlPointer::take_transitions() {
    std::vector<PointerEvent> out;
    // Swapping empties the queue, so each transition is handed out once.
    out.swap(pending_);
    return out;
}

// ---- device ------------------------------------------------------------------------------

OsKind os_kind(const char* platform_name) {
    if (std::strcmp(platform_name, "Android") == 0) return OsKind::android;
    if (std::strcmp(platform_name, "iOS") == 0) return OsKind::ios;
    return OsKind::other;
}

OsKind SdlDevice::os() const { return os_kind(SDL_GetPlatform()); }

Size SdlDevice::display() const {
    if (os() != OsKind::other) {
        SDL_DisplayMode mode{};
        // SDL gives a negative index when it cannot tell the window's display; display 0 is then
        // asked. If the mode cannot be read, the layout size below is returned instead.
        if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0)
            return {mode.w, mode.h};
    }
    // A 960 x 1200 window gives min(2, 1.5) = 1.5, so 720 x 1200.
    const float s = layout_scale(renderer_);
    return {static_cast<int>(std::lround(kLayoutW * s)), static_cast<int>(std::lround(kLayoutH * s))};
}

void SdlDevice::power_saving_off() {
    SDL_DisableScreenSaver();
    power_saving_ = false;
}

// ---- dialog and browser ------------------------------------------------------------------

bool SdlDialog::ask_yes_no(std::string_view text) {
    const std::string message(text);
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window_, "Lagu", message.c_str(),
                                 2, buttons, nullptr};
    // Only button id 1 means yes; a box that cannot be shown, or is closed without a button,
    // counts as no.
    int answer = 0;
    if (SDL_ShowMessageBox(&box, &answer) != 0) return false;
    return answer == 1;
}

void SdlBrowser::open(std::string_view url) { SDL_OpenURL(std::string(url).c_str()); }

}  // namespace lagu::sdl
