// Sections: opening SDL - events and the app's lifecycle - the frame loop - screenshots and
// recorded sound.
#include "platform/sdl/desktop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include "platform/sdl/desktop_ads.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/sdl_system.h"

namespace lagu::sdl {
namespace {

using Clock = std::chrono::steady_clock;

bool is_phone_or_tablet() { return os_kind(SDL_GetPlatform()) != OsKind::other; }

bool headless_driver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// A window that fits the desktop: the layout at one pixel per layout pixel, or smaller when
// the desktop is smaller.
SDL_Point window_size() {
    SDL_Rect usable{0, 0, kLayoutW, kLayoutH};
    if (headless_driver(SDL_GetCurrentVideoDriver()) || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return {kLayoutW, kLayoutH};
    const double fit = std::min({1.0, 0.92 * usable.w / kLayoutW, 0.92 * usable.h / kLayoutH});
    return {std::max(120, static_cast<int>(kLayoutW * fit)),
            std::max(200, static_cast<int>(kLayoutH * fit))};
}

}  // namespace

// ---- opening SDL -------------------------------------------------------------------------

struct Desktop::Impl final : StageObserver {
    DesktopOptions options;
    AssetDir assets{""};
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool sdl_up = false;
    bool no_display = false;
    std::unique_ptr<SdlGraphics> graphics;
    std::unique_ptr<SdlAudio> audio;
    SdlPointer pointer;
    std::unique_ptr<SdlDevice> device;
    std::unique_ptr<SdlDialog> dialog;
    SdlBrowser browser;
    std::unique_ptr<DesktopAdKit> ads;
    std::unique_ptr<Platform> platform;
    StageObserver* chained = nullptr;

    bool shared_loading = false;
    bool closed = false;  // the window was closed or the system ends the app
    bool background = false;
    Clock::time_point opened = Clock::now();
    std::optional<Clock::time_point> first_frame;
    std::int64_t first_frame_unix_ns = 0;
    std::optional<Clock::time_point> next_frame;

    ~Impl() override;
    bool open(std::string& error, std::span<const PictureInfo> pictures);
    void handle(const SDL_Event& e);
    void pump();
    bool step(Stage& stage);
    void pace(int fps);

    // StageObserver: the desktop's own part, then whoever observed the stage before.
    void screen_entered(const Screen& s) override {
        graphics->screen_entered(s);
        if (chained) chained->screen_entered(s);
    }
    void timer_armed(const Control& c, std::int64_t f) override {
        if (chained) chained->timer_armed(c, f);
    }
    void frame_set(const Control& c, int n) override {
        if (chained) chained->frame_set(c, n);
    }
    void picture_set(const Control& c, std::string_view p) override {
        if (chained) chained->picture_set(c, p);
    }
    void handler_done() override {
        if (chained) chained->handler_done();
    }
    void quit() override {
        if (chained) chained->quit();
    }
};

bool Desktop::Impl::open(std::string& error, std::span<const PictureInfo> pictures) {
    const std::string raw = options.heard_wav + ".raw";
    if (options.headless) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    }
    const char* asked_driver = SDL_getenv("SDL_VIDEODRIVER");
    const bool driver_asked = asked_driver && *asked_driver;

    // The screen saver stays as the system has it until the app switches it off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A touch arrives as mouse events, and mouse events make no touches: one or the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android: deliver the background events to the loop at once instead of blocking in
    // SDL's event pump, so the app holds its own sounds and stops drawing itself.
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");  // phones and tablets: the layout is portrait
    if (!is_phone_or_tablet()) {
        // The desktop draws with the software renderer, which presents straight to the
        // window surface: cheaper to present, and tens of megabytes smaller than a GL context.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

#ifdef __GLIBC__
    // Each thread that reads pictures would get a malloc arena of its own, which keeps the
    // memory it freed: two arenas serve as well and hold megabytes less.
    mallopt(M_ARENA_MAX, 2);
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("Lagu cannot open a window: ") + SDL_GetError();
        return false;
    }
    sdl_up = true;
    no_display = !driver_asked && headless_driver(SDL_GetCurrentVideoDriver());

    if (options.assets.empty()) {
        // Beside the executable; on Android, where there is no such folder, a relative path
        // that SDL_RWFromFile finds among the package's assets.
        char* base = SDL_GetBasePath();
        assets = AssetDir(std::string(base ? base : "") + "assets/");
        SDL_free(base);
    } else {
        assets = AssetDir(options.assets);
    }

    const SDL_Point size = window_size();
    const Uint32 flags = is_phone_or_tablet() ? SDL_WINDOW_FULLSCREEN | SDL_WINDOW_ALLOW_HIGHDPI
                                              : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow("Lagu", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!window || !renderer) {
        error = std::string("Lagu cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_RenderSetLogicalSize(renderer, kLayoutW, kLayoutH);
    if (TTF_Init() != 0) {
        error = std::string("Lagu cannot start its font renderer: ") + TTF_GetError();
        return false;
    }
    IMG_Init(IMG_INIT_PNG);

    graphics = std::make_unique<SdlGraphics>(renderer, assets, pictures);
    audio = std::make_unique<SdlAudio>(assets);
    device = std::make_unique<SdlDevice>(window, renderer);
    dialog = std::make_unique<SdlDialog>(window);
    ads = std::make_unique<DesktopAdKit>(renderer, assets.font_file());
    platform = std::make_unique<Platform>(
        Platform{*audio, *graphics, pointer, *device, *dialog, browser, *ads});
    return true;
}

Desktop::Impl::~Impl() {
    const SdlAudio::Format heard = audio ? audio->format() : SdlAudio::Format{};
    platform.reset();
    ads.reset();
    graphics.reset();
    audio.reset();  // closes the device, so the disk driver's file is complete
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (sdl_up) {
        IMG_Quit();
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
    if (options.headless && !options.heard_wav.empty()) {
        const std::string raw = options.heard_wav + ".raw";
        if (heard.rate > 0)
            write_wav(raw, options.heard_wav, heard.rate, heard.channels, heard.bytes_per_sample);
        std::remove(raw.c_str());
    }
}

std::unique_ptr<Desktop> Desktop::open(const DesktopOptions& options,
                                       std::span<const PictureInfo> pictures, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    if (!impl->open(error, pictures)) return nullptr;
    return std::unique_ptr<Desktop>(new Desktop(std::move(impl)));
}

Desktop::Desktop(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Desktop::~Desktop() = default;

Platform& Desktop::platform() { return *impl_->platform; }
bool Desktop::no_display() const { return impl_->no_display; }
const std::string& Desktop::asset_root() const { return impl_->assets.root(); }
SDL_Window* Desktop::window() const { return impl_->window; }
SdlAudio& Desktop::audio() { return *impl_->audio; }
SdlGraphics& Desktop::graphics() { return *impl_->graphics; }
SdlPointer& Desktop::pointer() { return impl_->pointer; }
SdlDevice& Desktop::device() { return *impl_->device; }
DesktopAdKit& Desktop::ads() { return *impl_->ads; }
std::size_t Desktop::texture_bytes() const { return impl_->graphics->texture_bytes(); }

std::string Desktop::check_assets(std::span<const PictureInfo> pictures,
                                  std::span<const std::string_view> sounds,
                                  const Stage& stage) const {
    std::vector<std::string_view> named;
    for (const Screen& s : stage.order()) {
        named.push_back(s.background);
        for (const Placement& p : s.placements) named.push_back(p.picture);
    }
    const auto missing = missing_assets(impl_->assets, pictures, named, sounds);
    return missing.empty() ? std::string() : missing_assets_message(impl_->assets, missing);
}

bool Desktop::open_font(std::string_view name, int px, std::string& error) {
    const std::string file = impl_->assets.font_file();
    if (impl_->graphics->add_font(name, file, px)) return true;
    error = "Lagu cannot open its font " + file + ": " + TTF_GetError();
    return false;
}

// ---- events and the app's lifecycle ------------------------------------------------------

void Desktop::Impl::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            closed = true;
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            // Hold what plays and stop drawing; SDL would resume its audio device on its own
            // when the app comes back, so the app holds its sounds itself.
            if (!background) audio->hold_for_background();
            background = true;
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            if (background) audio->resume_from_background();
            background = false;
            next_frame.reset();
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            graphics->lose_textures();
            ads->lose_textures();
            return;
        default:
            if (!background) pointer.handle(e);
            return;
    }
}

void Desktop::Impl::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

// ---- the frame loop ----------------------------------------------------------------------

void Desktop::Impl::pace(int fps) {
    if (options.unpaced) return;
    const auto period = std::chrono::nanoseconds(1'000'000'000LL / std::max(1, fps));
    const auto now = Clock::now();
    next_frame = next_frame ? *next_frame + period : now + period;
    // A late frame moves the schedule on: frames are never skipped to catch up, since the
    // app's timers count frames.
    if (*next_frame <= now) next_frame = now;
    else std::this_thread::sleep_until(*next_frame);
}

bool Desktop::Impl::step(Stage& stage) {
    pump();
    if (closed || stage.ended()) return false;
    if (background) {
        // Nothing is drawn until the app is back in front: wait for the next event.
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 1000 / std::max(1, stage.fps()))) {
            handle(e);
            pump();
        }
        if (closed) return false;
        if (background) return true;
    }
    graphics->begin_frame();
    stage.run_frame();
    graphics->target_screen();
    ads->draw_overlay();
    SDL_RenderPresent(renderer);
    graphics->end_frame();
    if (!shared_loading) {
        // Once the first frame shows, the pictures many screens share load in the background,
        // and the font's glyphs are made ready.
        shared_loading = true;
        graphics->load_shared_pictures(stage.order());
        graphics->warm_font();
    }
    if (!first_frame) {
        first_frame = Clock::now();
        first_frame_unix_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
    }
    if (stage.ended()) return false;
    pace(stage.fps());
    return true;
}

void Desktop::attach(Stage& stage) {
    if (stage.observer() != impl_.get()) impl_->chained = stage.observer();
    stage.set_observer(impl_.get());
}

void Desktop::load_ahead(std::function<std::vector<std::string_view>(const Screen&)> pictures) {
    impl_->graphics->set_pictures_ahead(std::move(pictures));
}

void Desktop::run(Stage& stage) {
    while (impl_->step(stage)) {
    }
}

bool Desktop::run_frames(Stage& stage, int frames) {
    for (int i = 0; i < frames; ++i)
        if (!impl_->step(stage)) return false;
    return true;
}

double Desktop::first_frame_ms() const {
    if (!impl_->first_frame) return -1;
    return std::chrono::duration<double, std::milli>(*impl_->first_frame - impl_->opened).count();
}

std::int64_t Desktop::first_frame_unix_ns() const { return impl_->first_frame_unix_ns; }

// ---- clicks, screenshots and recorded sound ----------------------------------------------

namespace {

SDL_Point to_window(SDL_Renderer* renderer, int x, int y) {
    SDL_Point p{0, 0};
    // The middle of the layout pixel, so that mapping back lands on the same pixel.
    SDL_RenderLogicalToWindow(renderer, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                              &p.x, &p.y);
    return p;
}

void push_button(SDL_Window* window, SDL_Renderer* renderer, int x, int y, bool down) {
    const SDL_Point w = to_window(renderer, x, y);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = w.x;
    e.button.y = w.y;
    SDL_PushEvent(&e);
}

void put_u32(std::ofstream& out, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
    out.write(b, 4);
}

void put_u16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

}  // namespace

void Desktop::push_press(int x, int y) { push_button(impl_->window, impl_->renderer, x, y, true); }
void Desktop::push_release(int x, int y) {
    push_button(impl_->window, impl_->renderer, x, y, false);
}

void Desktop::push_move(int x, int y) {
    const SDL_Point w = to_window(impl_->renderer, x, y);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(impl_->window);
    e.motion.x = w.x;
    e.motion.y = w.y;
    SDL_PushEvent(&e);
}

bool Desktop::save_screenshot(const std::string& file) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_SetRenderTarget(impl_->renderer, nullptr);
    // The whole window, letterbox included: reading ignores the logical size only without it.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(impl_->renderer, &lw, &lh);
    SDL_RenderSetLogicalSize(impl_->renderer, 0, 0);
    SDL_RenderSetViewport(impl_->renderer, nullptr);
    const bool read = SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           s->pixels, s->pitch) == 0;
    SDL_RenderSetLogicalSize(impl_->renderer, lw, lh);
    const bool saved = read && IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return saved;
}

bool write_wav(const std::string& raw_file, const std::string& wav_file, int rate, int channels,
               int bytes_per_sample) {
    std::ifstream in(raw_file, std::ios::binary);
    if (!in) return false;
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(wav_file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto size = static_cast<std::uint32_t>(data.size());
    const auto block = static_cast<std::uint16_t>(channels * bytes_per_sample);
    out.write("RIFF", 4);
    put_u32(out, 36 + size);
    out.write("WAVEfmt ", 8);
    put_u32(out, 16);
    put_u16(out, 1);  // integer PCM
    put_u16(out, static_cast<std::uint16_t>(channels));
    put_u32(out, static_cast<std::uint32_t>(rate));
    put_u32(out, static_cast<std::uint32_t>(rate) * block);
    put_u16(out, block);
    put_u16(out, static_cast<std::uint16_t>(bytes_per_sample * 8));
    out.write("data", 4);
    put_u32(out, size);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

}  // namespace lagu::sdl
