// One song screen's frame on the software renderer (SDL's offscreen video driver), with the
// longest lyrics text of the app, as the desktop runs a frame: begin, the stage's frame,
// present, end.
//
//   BM_BareFrame          clear, one 400 x 400 canvas drawn, present: the least a frame costs
//   BM_PanelFrame/S/D     the app's way: the real lyrics panel on a one-screen stage, drawn by
//                         SdlGraphics. S is the panel style: 0 the text's own panel, 1 to 3 the
//                         same text in styles whose colour changes every 100 frames, every
//                         fifth frame and every frame. D 1: the pointer drags the text up and
//                         down, 4 pixels a frame.
//   BM_PanelFrameNaive/D  the same panel with its text laid out and every line rendered by
//                         SDL_ttf anew each frame, nothing kept
//   BM_PanelFrameNaiveWrapped  the same, with SDL_ttf's own wrapped rendering of the whole
//                         text each frame (it measures the rest of the text for every line)
//   BM_PanelFrameNoText   the same panel with no text drawn: the part of its frame that no way
//                         of drawing text changes
//   BM_SongScreenFrame    the app's whole song screen of that text: background, controls, panel
//
// Counters give each part's microseconds per frame (clear, the canvas's fill, pictures, text,
// canvas to screen, frame outline and knob, present) and lines rendered or recoloured per
// frame. A summary after the table holds the medians against the targets: the app's frame
// (its own style, pointer still) at most 4 times the bare frame, and at least 5 times cheaper
// than the naive frame.
//
// Sections: the drawing - the window - the frames - summary and main.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/pictures.h"
#include "lyrics/lyrics_panel.h"
#include "lyrics/lyrics_texts.h"
#include "lyrics/panel_style.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sim/sim_platform.h"
#include "runtime/text_layout.h"
#include "songs/catalogue.h"

namespace lagu::sdl {
namespace {

/// The lyrics font's size in pixels, as the app opens it.
constexpr int kFontPx = 22;

/// The catalogue's song with the longest lyrics text, in bytes.
const SongEntry& longest_song() {
    const SongEntry* best = &song_catalogue.front();
    for (const SongEntry& song : song_catalogue)
        if (lyrics_text(song.panel).size() > lyrics_text(best->panel).size()) best = &song;
    return *best;
}

/// Panel styles the longest text is drawn in: its own, then one per rate of colour change.
struct StyleCase {
    std::string_view panel;
    const char* label;
};
std::array<StyleCase, 4> style_cases() {
    return {{{longest_song().panel, "own style"},
             {"lirik_balonku", "four_color_cycle: new colour every 100 frames"},
             {"obj_text_london", "hsv_drift: new colour every 5th frame"},
             {"obj_text_abc", "hsv_drift_fast: new colour every frame"}}};
}

// ---- the drawing -------------------------------------------------------------------------

/// What a frame's time goes to: the parts of a frame, as the summary and the counters name them.
enum Part { kClear, kFill, kPictures, kText, kCanvas, kShapes, kPresent, kParts };
constexpr const char* kPartNames[kParts] = {"clear",  "fill",   "pictures", "text",
                                            "canvas", "shapes", "present"};

/// How the text is drawn: the backend's way, naively (laid out by the app's rule, every line
/// rendered anew), by SDL_ttf's own wrapped rendering of the whole text anew, or not at all
/// (what the rest of the frame costs).
enum class TextWay { cached, naive, naive_wrapped, none };

/// The backend's graphics as the controls see them, adding up the wall time of each part of
/// the frame. With the naive ways the text is laid out and rendered by SDL_ttf anew on every
/// call, drawn, and thrown away.
class Drawing final : public Graphics {
public:
    Drawing(SdlGraphics& g, TTF_Font* font, TextWay way) : g_(g), font_(font), way_(way) {}

    CanvasId create_canvas(std::string_view owner, int w, int h) override {
        return g_.create_canvas(owner, w, h);
    }
    bool canvas_exists(CanvasId c) const override { return g_.canvas_exists(c); }
    void free_canvas(CanvasId c) override { g_.free_canvas(c); }
    void target_canvas(CanvasId c) override { g_.target_canvas(c); }
    void target_screen() override { g_.target_screen(); }
    void draw_canvas(CanvasId c, int x, int y) override {
        Timed t(*this, kCanvas);
        g_.draw_canvas(c, x, y);
    }
    void set_colour(Color c) override { g_.set_colour(c); }
    Color colour() const override { return g_.colour(); }
    void set_font(std::string_view font) override { g_.set_font(font); }
    void rect(int x1, int y1, int x2, int y2, bool outline) override {
        Timed t(*this, outline ? kShapes : kFill);
        g_.rect(x1, y1, x2, y2, outline);
    }
    void circle(int x, int y, int r, bool outline) override {
        Timed t(*this, kShapes);
        g_.circle(x, y, r, outline);
    }
    void picture(std::string_view name, int frame, int x, int y) override {
        Timed t(*this, kPictures);
        g_.picture(name, frame, x, y);
    }
    Size picture_size(std::string_view name) const override { return g_.picture_size(name); }
    int text_height(std::string_view text, int width) override {
        return g_.text_height(text, width);
    }
    void text(int x, int y, std::string_view text, int width) override {
        Timed t(*this, kText);
        if (way_ == TextWay::cached) g_.text(x, y, text, width);
        if (way_ == TextWay::naive) naive_text(x, y, text, width);
        if (way_ == TextWay::naive_wrapped) wrapped_text(x, y, text, width);
    }

    /// Adds the time of a part drawn outside the controls (clearing, presenting).
    void add(Part part, double us) { us_[part] += us; }
    /// Microseconds spent in each part since the last reset.
    const std::array<double, kParts>& parts() const { return us_; }
    void reset() { us_.fill(0); }

private:
    using Clock = std::chrono::steady_clock;
    struct Timed {
        Timed(Drawing& d, Part p) : d_(d), p_(p), t0_(Clock::now()) {}
        ~Timed() {
            d_.add(p_, std::chrono::duration<double, std::micro>(Clock::now() - t0_).count());
        }
        Drawing& d_;
        Part p_;
        Clock::time_point t0_;
    };

    void naive_text(int x, int y, std::string_view text, int width) {
        const Color c = g_.colour();
        const auto lines = layout_text(
            text, width,
            [this](std::string_view s) {
                int w = 0;
                TTF_SizeUTF8(font_, std::string(s).c_str(), &w, nullptr);
                return w;
            },
            TTF_FontLineSkip(font_));
        for (const TextLine& line : lines) {
            if (line.text.find_first_not_of(' ') == std::string_view::npos) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(font_, std::string(line.text).c_str(),
                                                    SDL_Color{c.r, c.g, c.b, 255});
            if (!s) continue;
            SDL_Texture* t = SDL_CreateTextureFromSurface(g_.renderer(), s);
            const SDL_Rect dst{x, y + line.top, s->w, s->h};
            SDL_RenderCopy(g_.renderer(), t, nullptr, &dst);
            SDL_FreeSurface(s);
            SDL_DestroyTexture(t);  // SDL draws what is queued with the texture first
        }
    }

    void wrapped_text(int x, int y, std::string_view text, int width) {
        // SDL_ttf breaks lines only at LF: it gets the text with LF for each line break.
        std::string lf;
        for (char ch : text)
            if (ch != '\r') lf += ch == '#' ? '\n' : ch;
        const Color c = g_.colour();
        SDL_Surface* s =
            TTF_RenderUTF8_Blended_Wrapped(font_, lf.c_str(), SDL_Color{c.r, c.g, c.b, 255}, width);
        if (!s) return;
        SDL_Texture* t = SDL_CreateTextureFromSurface(g_.renderer(), s);
        const SDL_Rect dst{x, y, s->w, s->h};
        SDL_RenderCopy(g_.renderer(), t, nullptr, &dst);
        SDL_FreeSurface(s);
        SDL_DestroyTexture(t);
    }

    SdlGraphics& g_;
    TTF_Font* font_;
    TextWay way_;
    std::array<double, kParts> us_{};
};

// ---- the window --------------------------------------------------------------------------

/// A 480 x 800 window on the offscreen driver with the software renderer, set up as the
/// desktop app sets up its own, the backend's graphics with the lyrics font, and the
/// recording platform for the rest. Stages drawn with it tell the graphics of each screen
/// they enter, as the desktop does.
class Session final : public StageObserver {
public:
    explicit Session(TextWay way) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        window_ = SDL_CreateWindow("bench", 0, 0, kLayoutW, kLayoutH, 0);
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        SDL_RenderSetLogicalSize(renderer_, kLayoutW, kLayoutH);
        graphics_ = std::make_unique<SdlGraphics>(renderer_, assets_, picture_table());
        font_ = TTF_OpenFont(LAGU_BENCH_FONT, kFontPx);
        if (!font_ || !graphics_->add_font(kLyricsFont, LAGU_BENCH_FONT, kFontPx)) {
            std::fprintf(stderr, "bench_panel: cannot open the font %s\n", LAGU_BENCH_FONT);
            std::exit(1);
        }
        drawing_ = std::make_unique<Drawing>(*graphics_, font_, way);
        platform_ = std::make_unique<Platform>(Platform{
            sim_.audio, *drawing_, sim_.pointer, sim_.device, sim_.dialog, sim_.browser, sim_.ads});
    }
    ~Session() override {
        drawing_.reset();
        graphics_.reset();
        TTF_CloseFont(font_);
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        TTF_Quit();
        SDL_Quit();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void screen_entered(const Screen& s) override { graphics_->screen_entered(s); }

    /// One frame of `stage`, as the desktop runs it.
    void frame(Stage& stage) {
        auto t0 = Clock::now();
        graphics_->begin_frame();
        auto t1 = Clock::now();
        stage.run_frame();
        graphics_->target_screen();
        auto t2 = Clock::now();
        SDL_RenderPresent(renderer_);
        graphics_->end_frame();
        drawing_->add(kClear, us(t0, t1));
        drawing_->add(kPresent, us(t2, Clock::now()));
    }

    /// Puts each part's time per frame, since the last reset, into the benchmark's counters.
    void count_parts(benchmark::State& state) const {
        for (int p = 0; p < kParts; ++p)
            state.counters[std::string(kPartNames[p]) + "_us"] =
                benchmark::Counter(drawing_->parts()[p], benchmark::Counter::kAvgIterations);
    }

    Platform& platform() { return *platform_; }
    sim::SimPlatform& sim() { return sim_; }
    SdlGraphics& graphics() { return *graphics_; }
    Drawing& drawing() { return *drawing_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    using Clock = std::chrono::steady_clock;
    static double us(Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::micro>(b - a).count();
    }
    // The built pictures (lettering set as outlines) when they are there, else the sources.
    static std::string asset_root() {
        const std::string built = LAGU_BENCH_BUILT_ASSETS;
        return std::filesystem::exists(built + "pictures") ? built : LAGU_BENCH_SOURCE_ASSETS;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    AssetDir assets_{asset_root()};
    std::unique_ptr<SdlGraphics> graphics_;
    TTF_Font* font_ = nullptr;
    std::unique_ptr<Drawing> drawing_;
    sim::SimPlatform sim_{[](std::string_view) { return Size{}; }};
    std::unique_ptr<Platform> platform_;
};

// ---- the frames --------------------------------------------------------------------------

/// A stage of one screen holding one lyrics panel: the longest text in the style of `panel`.
std::unique_ptr<Stage> panel_stage(Session& session, std::string_view panel) {
    const std::string_view text = lyrics_text(longest_song().panel);
    auto stage = std::make_unique<Stage>(
        session.platform(), std::vector<Screen>{Screen{"song", 30, {}, {{panel, 40, 75}}}},
        [panel, text](std::string_view) {
            return std::make_unique<LyricsPanel>(*panel_style(panel), text);
        });
    stage->set_observer(&session);
    return stage;
}

/// Where a dragging pointer is on frame n: down the panel and back up, 4 pixels a frame.
int drag_y(long n) {
    const long phase = (n * 4) % 800;
    return 75 + static_cast<int>(phase < 400 ? phase : 800 - phase);
}

/// Frames of a panel, still or dragged; after one sweep of warming up (every line of the
/// text has shown once), each iteration is one frame.
void run_panel(benchmark::State& state, std::string_view panel, TextWay way, bool drag) {
    Session session(way);
    auto stage = panel_stage(session, panel);
    sim::SimPointer& pointer = session.sim().pointer;
    long n = 0;
    auto step = [&] {
        if (drag) pointer.move_to(440, drag_y(n));
        session.frame(*stage);
        ++n;
    };
    if (drag) pointer.press_at(440, drag_y(0));
    for (int i = 0; i < 200; ++i) step();
    const TextCache& texts = session.graphics().texts();
    const long rendered = texts.lines_rendered(), recoloured = texts.lines_recoloured();
    session.drawing().reset();
    for (auto _ : state) step();
    session.count_parts(state);
    state.counters["lines_rendered"] = benchmark::Counter(
        static_cast<double>(texts.lines_rendered() - rendered), benchmark::Counter::kAvgIterations);
    state.counters["lines_recoloured"] =
        benchmark::Counter(static_cast<double>(texts.lines_recoloured() - recoloured),
                           benchmark::Counter::kAvgIterations);
}

void BM_BareFrame(benchmark::State& state) {
    Session session(TextWay::cached);
    SdlGraphics& g = session.graphics();
    const CanvasId canvas = g.create_canvas("bare", 400, 400);
    g.target_canvas(canvas);
    g.set_colour({255, 255, 255});
    g.rect(0, 0, 400, 400, false);
    g.target_screen();
    for (auto _ : state) {
        g.begin_frame();
        g.draw_canvas(canvas, 40, 75);
        SDL_RenderPresent(session.renderer());
    }
}

void BM_PanelFrame(benchmark::State& state) {
    const StyleCase style = style_cases()[static_cast<std::size_t>(state.range(0))];
    const bool drag = state.range(1) != 0;
    run_panel(state, style.panel, TextWay::cached, drag);
    state.SetLabel(std::string(style.panel) + " (" + style.label + ")" + (drag ? ", dragged" : ""));
}

void BM_PanelFrameNaive(benchmark::State& state) {
    const bool drag = state.range(0) != 0;
    run_panel(state, longest_song().panel, TextWay::naive, drag);
    state.SetLabel(std::string(longest_song().panel) + (drag ? ", dragged" : ""));
}

void BM_PanelFrameNaiveWrapped(benchmark::State& state) {
    run_panel(state, longest_song().panel, TextWay::naive_wrapped, false);
    state.SetLabel(std::string(longest_song().panel) + ", SDL_ttf wraps and renders it all");
}

// The same panel with no text drawn: what the rest of its frame costs, whichever way the text
// is drawn.
void BM_PanelFrameNoText(benchmark::State& state) {
    run_panel(state, longest_song().panel, TextWay::none, false);
    state.SetLabel(std::string(longest_song().panel) + ", text not drawn");
}

void BM_SongScreenFrame(benchmark::State& state) {
    Session session(TextWay::cached);
    App app(session.platform());
    Stage& stage = app.stage();
    stage.set_observer(&session);
    session.frame(stage);  // the start screen
    stage.request_goto(longest_song().screen);
    stage.apply_pending();
    for (int i = 0; i < 200; ++i) session.frame(stage);
    session.drawing().reset();
    for (auto _ : state) session.frame(stage);
    session.count_parts(state);
    state.SetLabel(std::string(longest_song().screen));
}

constexpr int kRepetitions = 5;

BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK(BM_PanelFrame)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"style", "drag"})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_PanelFrameNaive)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("drag")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_PanelFrameNaiveWrapped)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_PanelFrameNoText)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_SongScreenFrame)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);

// ---- summary and main --------------------------------------------------------------------

/// A benchmark's medians over its repetitions: real time and counters, in microseconds.
struct Medians {
    double us = 0;
    std::map<std::string, double> counters;
};

/// The console's table, keeping each benchmark's medians by its name and arguments
/// ("BM_PanelFrame/style:0/drag:0").
class MedianReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
            Medians& m = medians_[r.run_name.function_name +
                                  (r.run_name.args.empty() ? "" : "/" + r.run_name.args)];
            m.us = r.GetAdjustedRealTime();
            for (const auto& [name, c] : r.counters) m.counters[name] = c.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::map<std::string, Medians>& medians() const { return medians_; }

private:
    std::map<std::string, Medians> medians_;
};

void print_summary(const std::map<std::string, Medians>& m) {
    auto get = [&m](const std::string& name) {
        auto it = m.find(name);
        return it == m.end() ? Medians{} : it->second;
    };
    const Medians bare = get("BM_BareFrame"), app = get("BM_PanelFrame/style:0/drag:0"),
                  naive = get("BM_PanelFrameNaive/drag:0"), rest = get("BM_PanelFrameNoText");
    const SongEntry& song = longest_song();
    std::printf("\nLongest lyrics text: %.*s, %zu bytes, on %.*s.\n",
                static_cast<int>(song.panel.size()), song.panel.data(),
                lyrics_text(song.panel).size(), static_cast<int>(song.screen.size()),
                song.screen.data());
    if (bare.us <= 0 || app.us <= 0 || naive.us <= 0) {
        std::printf(
            "The summary needs BM_BareFrame, BM_PanelFrame/style:0/drag:0 and "
            "BM_PanelFrameNaive/drag:0.\n");
        return;
    }
    std::printf("App's frame / bare frame:  %5.2f  (target at most 4):  %s\n", app.us / bare.us,
                app.us <= 4 * bare.us ? "met" : "MISSED");
    std::printf("Naive frame / app's frame: %5.2f  (target at least 5): %s\n", naive.us / app.us,
                naive.us >= 5 * app.us ? "met" : "MISSED");
    if (const Medians wrapped = get("BM_PanelFrameNaiveWrapped"); wrapped.us > 0)
        std::printf("SDL_ttf-wrapped naive frame / app's frame: %5.2f\n", wrapped.us / app.us);
    if (rest.us > 0)
        std::printf(
            "Naive frame / panel frame without text: %5.2f (the most any way of drawing "
            "the text can reach)\n",
            naive.us / rest.us);

    std::printf("\nMedian microseconds per frame, and what they go to:\n%-30s %7s", "", "frame");
    for (const char* part : kPartNames) std::printf(" %8s", part);
    std::printf("  x bare\n");
    for (const auto& [name, med] : m) {
        std::printf("%-30s %7.0f", name.c_str(), med.us);
        for (const char* part : kPartNames) {
            auto c = med.counters.find(std::string(part) + "_us");
            if (c == med.counters.end())
                std::printf(" %8s", "");
            else
                std::printf(" %8.0f", c->second);
        }
        std::printf("  %6.2f\n", med.us / bare.us);
    }
}

}  // namespace
}  // namespace lagu::sdl

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    lagu::sdl::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    lagu::sdl::print_summary(reporter.medians());
    return 0;
}
