// Helpers of the backend's tests: a 480 x 800 offscreen window with the software renderer,
// pixels read back from it, and a folder of small asset files.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/sdl_graphics.h"

namespace lagu::sdl::test {

/// An RGB pixel as read back.
struct Pixel {
    int r = 0, g = 0, b = 0;
    friend bool operator==(Pixel, Pixel) = default;
};

inline std::ostream& operator<<(std::ostream& os, Pixel p) {
    return os << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

/// The screen's pixels, read once after drawing.
class Pixels {
public:
    Pixels(int w, int h, std::vector<std::uint32_t> argb) : w_(w), h_(h), argb_(std::move(argb)) {}
    Pixel at(int x, int y) const {
        const std::uint32_t v = argb_[static_cast<std::size_t>(y) * w_ + x];
        return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
                static_cast<int>(v & 0xff)};
    }
    bool lit(int x, int y) const { return at(x, y) != Pixel{}; }
    int w() const { return w_; }
    int h() const { return h_; }
    /// Pixels that are not black inside a rectangle (x, y, w, h).
    int lit_count(int x, int y, int w, int h) const {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) n += lit(i, j);
        return n;
    }

private:
    int w_, h_;
    std::vector<std::uint32_t> argb_;
};

/// Reads the whole screen (the renderer's default target).
inline Pixels read_screen(SDL_Renderer* renderer) {
    SDL_Texture* was = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
    SDL_SetRenderTarget(renderer, was);
    return Pixels(w, h, std::move(px));
}

/// A folder of asset files for one test, removed afterwards.
class AssetFolder {
public:
    AssetFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lagu-sdl-test-XXXXXX").string();
        root_ = mkdtemp(tmpl.data());
        std::filesystem::create_directories(root_ / "pictures");
        std::filesystem::create_directories(root_ / "fonts");
        std::filesystem::create_directories(root_ / "tracks");
        std::filesystem::copy_file(LAGU_TEST_FONT, root_ / "fonts" / "Andika-Regular.ttf");
        for (const auto& e : std::filesystem::directory_iterator(LAGU_TEST_TRACKS))
            if (e.path().extension() == ".ogg")
                std::filesystem::copy_file(e.path(), root_ / "tracks" / e.path().filename());
    }
    ~AssetFolder() { std::filesystem::remove_all(root_); }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    std::string root() const { return root_.string() + "/"; }
    /// Writes a file below the folder.
    void write(const std::string& relative, const std::string& contents) const {
        std::ofstream(root_ / relative, std::ios::binary) << contents;
    }
    /// A one-colour SVG square with a `fill` rectangle in its top-left quarter.
    void svg(const std::string& file, int w, int h, const std::string& colour,
             const std::string& corner = "") const {
        std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
                        "\" height=\"" + std::to_string(h) + "\"><rect x=\"0\" y=\"0\" width=\"" +
                        std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" +
                        colour + "\"/>";
        if (!corner.empty())
            s += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(w / 2) + "\" height=\"" +
                 std::to_string(h / 2) + "\" fill=\"" + corner + "\"/>";
        write("pictures/" + file, s + "</svg>");
    }

private:
    std::filesystem::path root_;
};

/// A 480 x 800 window on the offscreen driver, drawn with the software renderer at the
/// layout's logical size, with SDL_ttf and SDL_image started.
class Window {
public:
    explicit Window(int w = kLayoutW, int h = kLayoutH) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) ADD_FAILURE() << SDL_GetError();
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
        window_ = SDL_CreateWindow("test", 0, 0, w, h, 0);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        SDL_RenderSetLogicalSize(renderer_, kLayoutW, kLayoutH);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    ~Window() {
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    Pixels pixels() const { return read_screen(renderer_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace lagu::sdl::test
