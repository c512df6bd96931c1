// The app's window on SDL2: it opens SDL, the window, the renderer and the audio device,
// bundles the SDL implementations of the platform interfaces, and runs the frame loop. This
// header is the backend's face to the composition root and needs no SDL header itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform.h"
#include "runtime/stage.h"
#include "runtime/types.h"

struct SDL_Window;

namespace lagu::sdl {

class SdlAudio;
class SdlGraphics;
class SdlPointer;
class SdlDevice;
class DesktopAdKit;

/// How the window opens.
struct DesktopOptions {
    /// The asset folder; empty for "assets/" beside the executable.
    std::string assets;
    /// SDL's offscreen video and disk audio drivers: no window shows and no sound is heard.
    bool headless = false;
    /// With `headless`: what was heard is written to this WAV file when the desktop closes.
    std::string heard_wav;
    /// Frames follow each other without waiting for their time (walks for measurements).
    bool unpaced = false;
};

class Desktop {
public:
    /// Opens SDL, the window, its renderer and the audio device (silent when there is none).
    /// nullptr with `error` set when no window can be had at all.
    static std::unique_ptr<Desktop> open(const DesktopOptions& options,
                                         std::span<const PictureInfo> pictures, std::string& error);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// The SDL implementations of every platform interface.
    Platform& platform();
    /// True when SDL found no display and chose its offscreen driver by itself.
    bool no_display() const;
    /// The asset folder in use, ending in '/'.
    const std::string& asset_root() const;

    /// Files the app needs that are missing or unreadable, as one message naming each; empty
    /// when everything is there. Checks the picture table, every picture the screens of
    /// `stage` name, every sound and the lyrics font.
    std::string check_assets(std::span<const PictureInfo> pictures,
                             std::span<const std::string_view> sounds, const Stage& stage) const;
    /// Opens the lyrics font of the asset folder at `px` pixels under `name`.
    bool open_font(std::string_view name, int px, std::string& error);

    /// Lets the desktop follow the stage: each screen's pictures load when it is entered.
    void attach(Stage& stage);
    /// Names, for each screen entered, pictures drawn into canvases (one pixel per layout
    /// pixel) that it or the screens it leads to will draw, to load them ahead.
    void load_ahead(std::function<std::vector<std::string_view>(const Screen&)> pictures);
    /// Runs the app until it ends, its window is closed or the system ends it.
    void run(Stage& stage);
    /// Runs at most `frames` frames; false once the app has ended or the window was closed.
    bool run_frames(Stage& stage, int frames);

    /// Queues a left-button press / release at a layout position, as a click arrives.
    void push_press(int x, int y);
    void push_release(int x, int y);
    /// Queues a pointer move to a layout position.
    void push_move(int x, int y);
    /// Writes what the window shows now as a PNG file.
    bool save_screenshot(const std::string& file) const;

    /// Milliseconds from open() to the first frame on the screen; negative before it.
    double first_frame_ms() const;
    /// Wall-clock time of the first frame on the screen, in nanoseconds since 1970.
    std::int64_t first_frame_unix_ns() const;
    /// Texture memory held by pictures, texts and canvases, in bytes.
    std::size_t texture_bytes() const;

    SDL_Window* window() const;
    SdlAudio& audio();
    SdlGraphics& graphics();
    SdlPointer& pointer();
    SdlDevice& device();
    DesktopAdKit& ads();

private:
    struct Impl;
    explicit Desktop(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

/// Writes raw samples (as SDL's disk audio driver writes them) as a WAV file.
bool write_wav(const std::string& raw_file, const std::string& wav_file, int rate, int channels,
               int bytes_per_sample);

}  // namespace lagu::sdl
