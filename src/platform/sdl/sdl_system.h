// The small platform parts on SDL: the pointer, the device, the yes/no question and the
// browser.
#pragma once

#include <SDL.h>

#include <vector>

#include "runtime/platform.h"

namespace lagu::sdl {

/// Mouse and touch. SDL turns a touch into mouse events (its default, which the desktop app
/// sets explicitly), so only mouse events are read and a touch never counts twice. Event
/// coordinates arrive in layout pixels: the renderer maps them through its logical size.
class SdlPointer final : public Pointer {
public:
    /// Reads one event; others than mouse buttons and motion are ignored.
    void handle(const SDL_Event& e);
    std::vector<PointerEvent> take_transitions() override;
    bool held() const override { return held_; }
    int y() const override { return y_; }

private:
    std::vector<PointerEvent> pending_;
    bool held_ = false;
    int x_ = 0, y_ = 0;
};

/// The device the window is on.
class SdlDevice final : public Device {
public:
    explicit SdlDevice(SDL_Window* window, SDL_Renderer* renderer)
        : window_(window), renderer_(renderer) {}
    /// Android, iOS or other, from SDL_GetPlatform().
    OsKind os() const override;
    /// On a phone or tablet the display's size; on the desktop the window's drawing area
    /// (the layout scaled into the window), which stands for the display there.
    Size display() const override;
    /// Keeps the screen lit (SDL_DisableScreenSaver).
    void power_saving_off() override;
    bool power_saving() const { return power_saving_; }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool power_saving_ = true;
};

/// The operating system's kind for an SDL platform name.
OsKind os_kind(const char* platform_name);

/// A message box with Yes and No buttons (Return answers yes, Escape no).
class SdlDialog final : public Dialog {
public:
    explicit SdlDialog(SDL_Window* window) : window_(window) {}
    bool ask_yes_no(std::string_view text) override;

private:
    SDL_Window* window_;
};

/// SDL_OpenURL: the system's browser or store app.
class SdlBrowser final : public Browser {
public:
    void open(std::string_view url) override;
};

}  // namespace lagu::sdl
