// Drawing a 55-line wrapped text each frame on the software renderer, as a lyrics panel does:
// into a 400 x 400 canvas, scrolling a little and changing colour every frame.
//
//   App way      the backend's text cache: laid out once, each line rendered once to its own
//                texture when it first shows, only the visible lines drawn; the lines are
//                rewritten in a new colour when it changes (the software renderer's way) or,
//                as on a GPU renderer, modulated. Arguments: frames per colour change (1 as
//                hsv_drift_fast, 5 as hsv_drift, 100 as four_color_cycle) and the tint.
//   Tall texture the whole text rendered once to one tall texture, its visible part drawn
//                colour-modulated each frame
//   Naive        laid out by the shared rule and every line rendered anew in the colour, every
//                frame
//   SDL_ttf wrap SDL_ttf's own wrapped rendering of the whole text, every frame
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_graphics.h"
#include "runtime/text_layout.h"

namespace {

using lagu::Color;

// 55 lines of sing-along text in stanzas, with the app's line breaks and final '#'.
std::string lyrics() {
    static const char* verses[] = {
        "Twinkle, twinkle, little star,",   "How I wonder what you are!",
        "Up above the world so high,",      "Like a diamond in the sky.",
        "When the blazing sun is gone,",    "When he nothing shines upon,",
        "Then you show your little light,", "Twinkle, twinkle, all the night.",
        "  Then the traveller in the dark", "  Thanks you for your tiny spark;",
    };
    std::string text;
    for (int line = 0; line < 55; ++line) {
        if (line % 6 == 5) text += "\r\n";  // an empty line between stanzas
        else text += std::string(verses[line % 10]) + "\r\n";
    }
    return text + "#";
}

// The text colour of a frame, changing every `period` frames.
Color colour_of_frame(int frame, int period = 1) {
    const int step = frame / period;
    return {static_cast<std::uint8_t>(128 + (step * 7) % 128),
            static_cast<std::uint8_t>(128 + (step * 13) % 128), static_cast<std::uint8_t>(240)};
}

struct Scene {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* canvas = nullptr;
    TTF_Font* font = nullptr;
    std::string text = lyrics();
    int frame = 0;

    Scene() {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        window = SDL_CreateWindow("bench", 0, 0, 480, 800, 0);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        SDL_RenderSetLogicalSize(renderer, 480, 800);
        canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 400, 400);
        font = TTF_OpenFont(LAGU_BENCH_FONT, 22);
        if (!font) std::abort();
    }
    ~Scene() {
        TTF_CloseFont(font);
        SDL_DestroyTexture(canvas);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
    }
    // The text's offset this frame: the pointer drags it slowly through its whole height.
    int offset(int height) { return (frame * 3) % std::max(1, height - 400); }
    void begin() {
        SDL_SetRenderTarget(renderer, canvas);
        SDL_SetRenderDrawColor(renderer, 0, 0, 80, 255);
        SDL_RenderClear(renderer);
    }
    void end() {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderFlush(renderer);  // the renderer batches: count the drawing, not the queueing
        ++frame;
    }
    lagu::MeasureFn measure() {
        return [this](std::string_view s) {
            int w = 0;
            TTF_SizeUTF8(font, std::string(s).c_str(), &w, nullptr);
            return w;
        };
    }
};

void BM_TextAppWay(benchmark::State& state) {
    Scene scene;
    const int period = static_cast<int>(state.range(0));
    const auto tint = state.range(1) ? lagu::sdl::Tint::modulate : lagu::sdl::Tint::rewrite;
    lagu::sdl::TextCache cache(scene.renderer, 8u << 20, tint);
    const lagu::sdl::Font font{"lyrics", scene.font};
    const int height = cache.height(font, scene.text, 400);
    for (auto _ : state) {
        scene.begin();
        cache.draw(font, scene.text, 400, 0, -scene.offset(height),
                   colour_of_frame(scene.frame, period), 400);
        scene.end();
    }
    state.counters["lines"] = height / TTF_FontLineSkip(scene.font);
    state.SetLabel(std::string(tint == lagu::sdl::Tint::rewrite ? "rewrite" : "modulate") +
                   ", colour changes every " + std::to_string(period) + " frames");
}

void BM_TextTallTexture(benchmark::State& state) {
    Scene scene;
    const int skip = TTF_FontLineSkip(scene.font);
    const auto lines = lagu::layout_text(scene.text, 400, scene.measure(), skip);
    const int height = static_cast<int>(lines.size()) * skip;
    SDL_Surface* tall = SDL_CreateRGBSurfaceWithFormat(0, 400, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (const auto& l : lines) {
        if (l.text.find_first_not_of(' ') == std::string_view::npos) continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(scene.font, std::string(l.text).c_str(), {255, 255, 255, 255});
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect at{0, l.top, s->w, s->h};
        SDL_BlitSurface(s, nullptr, tall, &at);
        SDL_FreeSurface(s);
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(scene.renderer, tall);
    SDL_FreeSurface(tall);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        scene.begin();
        const Color c = colour_of_frame(scene.frame);
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        const SDL_Rect src{0, scene.offset(height), 400, 400};
        const SDL_Rect dst{0, 0, 400, 400};
        SDL_RenderCopy(scene.renderer, t, &src, &dst);
        scene.end();
    }
    SDL_DestroyTexture(t);
}

void BM_TextNaive(benchmark::State& state) {
    Scene scene;
    const int skip = TTF_FontLineSkip(scene.font);
    for (auto _ : state) {
        scene.begin();
        const Color c = colour_of_frame(scene.frame);
        const auto lines = lagu::layout_text(scene.text, 400, scene.measure(), skip);
        const int y = -scene.offset(static_cast<int>(lines.size()) * skip);
        for (const auto& l : lines) {
            if (l.text.empty()) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(scene.font, std::string(l.text).c_str(), {c.r, c.g, c.b, 255});
            if (!s) continue;
            SDL_Texture* t = SDL_CreateTextureFromSurface(scene.renderer, s);
            const SDL_Rect dst{0, y + l.top, s->w, s->h};
            SDL_RenderCopy(scene.renderer, t, nullptr, &dst);
            SDL_FreeSurface(s);
            SDL_DestroyTexture(t);  // SDL draws what is queued with it first
        }
        scene.end();
    }
}

void BM_TextSdlTtfWrapped(benchmark::State& state) {
    Scene scene;
    // SDL_ttf breaks only at LF: give it the text with LF line ends and no final '#'.
    std::string text;
    for (char ch : scene.text)
        if (ch != '\r' && ch != '#') text += ch;
    for (auto _ : state) {
        scene.begin();
        const Color c = colour_of_frame(scene.frame);
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(scene.font, text.c_str(), {c.r, c.g, c.b, 255}, 400);
        SDL_Texture* t = SDL_CreateTextureFromSurface(scene.renderer, s);
        const SDL_Rect src{0, scene.offset(s->h), 400, 400};
        const SDL_Rect dst{0, 0, 400, 400};
        SDL_RenderCopy(scene.renderer, t, &src, &dst);
        SDL_FreeSurface(s);
        scene.end();
        SDL_DestroyTexture(t);
    }
}

BENCHMARK(BM_TextAppWay)
    ->Args({1, 0})->Args({5, 0})->Args({100, 0})->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextTallTexture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextNaive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextSdlTtfWrapped)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
