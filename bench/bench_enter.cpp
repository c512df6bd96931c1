// Entering a song screen with the real app on the SDL backend (offscreen video, software
// renderer, dummy audio driver, the assets of the build tree): every creation handler and the
// first frame, pictures and text included, from the moment the move is asked for.
//
// Each song is entered from the list page that shows its button, after a look at that page.
// Three ways in: after other song screens (the pictures all song screens share are loaded,
// the song's own backdrop and lyrics are new), as the first song screen after start-up, and
// right after the renderer lost every texture (nothing is loaded).
//
// Counters (milliseconds from the request): total (mean and worst), track (when the song's
// track was started) and first_draw (when the first picture or text was drawn, which is where
// loading pictures and rendering text begins on the frame loop's thread); track_first_share is
// the share of entries whose track started before anything was drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/app.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/entry.h"
#include "platform/sdl/sdl_graphics.h"
#include "songs/catalogue.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Marks {
    std::optional<Clock::time_point> track, first_draw;
};

// The SDL audio, noting when a track starts.
class TimedAudio final : public lagu::Audio {
public:
    TimedAudio(lagu::Audio& a, Marks& m) : a_(a), m_(m) {}
    void play(std::string_view s) override { a_.play(s); }
    void play_track(std::string_view s, int p, bool loop) override {
        a_.play_track(s, p, loop);
        if (!m_.track) m_.track = Clock::now();
    }
    void stop(std::string_view s) override { a_.stop(s); }
    void stop_all() override { a_.stop_all(); }
    void pause_all() override { a_.pause_all(); }
    void resume_all() override { a_.resume_all(); }
    double length_seconds(std::string_view s) override { return a_.length_seconds(s); }

private:
    lagu::Audio& a_;
    Marks& m_;
};

// The SDL graphics, noting when the first picture or text is drawn.
class TimedGraphics final : public lagu::Graphics {
public:
    TimedGraphics(lagu::Graphics& g, Marks& m) : g_(g), m_(m) {}
    lagu::CanvasId create_canvas(std::string_view o, int w, int h) override { return g_.create_canvas(o, w, h); }
    bool canvas_exists(lagu::CanvasId c) const override { return g_.canvas_exists(c); }
    void free_canvas(lagu::CanvasId c) override { g_.free_canvas(c); }
    void target_canvas(lagu::CanvasId c) override { g_.target_canvas(c); }
    void target_screen() override { g_.target_screen(); }
    void draw_canvas(lagu::CanvasId c, int x, int y) override { g_.draw_canvas(c, x, y); }
    void set_colour(lagu::Color c) override { g_.set_colour(c); }
    lagu::Color colour() const override { return g_.colour(); }
    void set_font(std::string_view f) override { g_.set_font(f); }
    void rect(int a, int b, int c, int d, bool o) override { g_.rect(a, b, c, d, o); }
    void circle(int x, int y, int r, bool o) override { g_.circle(x, y, r, o); }
    void picture(std::string_view n, int f, int x, int y) override {
        mark();
        g_.picture(n, f, x, y);
    }
    lagu::Size picture_size(std::string_view n) const override { return g_.picture_size(n); }
    void text(int x, int y, std::string_view t, int w) override {
        mark();
        g_.text(x, y, t, w);
    }
    int text_height(std::string_view t, int w) override { return g_.text_height(t, w); }

private:
    void mark() {
        if (!m_.first_draw) m_.first_draw = Clock::now();
    }
    lagu::Graphics& g_;
    Marks& m_;
};

struct World {
    std::unique_ptr<lagu::sdl::Desktop> desktop;
    Marks marks;
    std::unique_ptr<TimedAudio> audio;
    std::unique_ptr<TimedGraphics> graphics;
    std::unique_ptr<lagu::Platform> platform;
    std::unique_ptr<lagu::App> app;

    World() {
        SDL_setenv_default("SDL_VIDEODRIVER", "offscreen");
        SDL_setenv_default("SDL_AUDIODRIVER", "dummy");
        lagu::sdl::DesktopOptions o;
        o.assets = LAGU_BENCH_ASSETS;
        o.unpaced = true;
        std::string error;
        desktop = lagu::sdl::Desktop::open(o, lagu::picture_table(), error);
        if (!desktop || !desktop->open_font(lagu::kLyricsFont, 22, error)) {
            std::cerr << error << "\n";
            std::exit(1);
        }
        lagu::Platform& p = desktop->platform();
        audio = std::make_unique<TimedAudio>(p.audio, marks);
        graphics = std::make_unique<TimedGraphics>(p.graphics, marks);
        platform = std::make_unique<lagu::Platform>(
            lagu::Platform{*audio, *graphics, p.pointer, p.device, p.dialog, p.browser, p.ads});
        app = std::make_unique<lagu::App>(*platform);
        desktop->attach(app->stage());
        desktop->load_ahead([this](const lagu::Screen& s) { return lagu::pictures_ahead(app->stage(), s); });
        desktop->run_frames(app->stage(), 2);
    }
    static void SDL_setenv_default(const char* name, const char* value) { setenv(name, value, 0); }
    // The list page that shows the song's button.
    std::string_view list_page_of(const lagu::SongEntry& song) const {
        for (const lagu::Screen& screen : app->stage().order())
            for (const lagu::Placement& p : screen.placements)
                if (p.control == song.list_button) return screen.id;
        return {};
    }
    // Runs frames at the screen's pace for `seconds`, as the person looks at the screen.
    void look_for(double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < until) {
            desktop->run_frames(app->stage(), 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
    }
    void go(std::string_view screen) {
        app->stage().request_goto(screen);
        desktop->run_frames(app->stage(), 1);
    }
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

enum class Start {
    after_other_songs,  // the songs one after another, each from its list page
    after_start_up,     // a fresh app: a second on the start screen, then a list page
    after_reset,        // every texture lost just before (a renderer reset)
};

struct Tally {
    double worst = 0, track_worst = 0, first_draw_best = 1e9, sum = 0;
    int track_first = 0;  // entries whose track started before anything was drawn
};

void enter_songs(benchmark::State& state, Start start) {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::size_t song = 0;
    Tally t;
    for (auto _ : state) {
        state.PauseTiming();
        const lagu::SongEntry& s = lagu::song_catalogue[song++ % lagu::song_catalogue.size()];
        if (start == Start::after_start_up) {
            world.reset();
            world = std::make_unique<World>();
            // A person needs a second or more for the two clicks that lead to a song.
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        World& w = *world;
        w.go(w.list_page_of(s));
        w.look_for(0.3);  // a child needs at least that long to pick a song
        if (start == Start::after_reset) w.desktop->graphics().lose_textures();
        w.marks = {};
        state.ResumeTiming();

        const auto t0 = Clock::now();
        w.go(s.screen);
        const auto t1 = Clock::now();

        state.PauseTiming();
        if (w.app->stage().screen().id != s.screen) state.SkipWithError("the song screen did not open");
        t.worst = std::max(t.worst, ms(t1 - t0));
        t.sum += ms(t1 - t0);
        if (w.marks.track) t.track_worst = std::max(t.track_worst, ms(*w.marks.track - t0));
        if (w.marks.first_draw)
            t.first_draw_best = std::min(t.first_draw_best, ms(*w.marks.first_draw - t0));
        if (w.marks.track && w.marks.first_draw && *w.marks.track < *w.marks.first_draw)
            ++t.track_first;
        state.ResumeTiming();
    }
    state.counters["total_mean_ms"] = t.sum / static_cast<double>(state.iterations());
    state.counters["total_worst_ms"] = t.worst;
    state.counters["track_worst_ms"] = t.track_worst;
    state.counters["first_draw_earliest_ms"] = t.first_draw_best;
    state.counters["track_first_share"] = t.track_first / static_cast<double>(state.iterations());
}

void BM_EnterSongScreen(benchmark::State& state) { enter_songs(state, Start::after_other_songs); }
void BM_EnterFirstSongScreen(benchmark::State& state) { enter_songs(state, Start::after_start_up); }
void BM_EnterSongScreenAfterReset(benchmark::State& state) { enter_songs(state, Start::after_reset); }

// Each of the 66 songs once: its own backdrop and lyrics are new every time.
BENCHMARK(BM_EnterSongScreen)->Iterations(66)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterFirstSongScreen)->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterSongScreenAfterReset)->Iterations(66)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
