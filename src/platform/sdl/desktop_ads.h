// The ad kit of the desktop build. There is no advertising network on the desktop: the kit
// only shows where a banner would stand, as a plain labelled placeholder. A phone or tablet
// build puts its network's kit behind the same AdKit interface instead.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "runtime/platform.h"

namespace lagu::sdl {

/// Banner size of a size code in layout pixels: 1 is the standard 320 x 50 banner, 6 a banner
/// as wide as the display and 50 high; other codes get the standard banner.
Size banner_layout_size(int size_code);

class DesktopAdKit final : public AdKit {
public:
    /// Draws with `renderer`; the label is set in the font file `label_font` (none: no label).
    DesktopAdKit(SDL_Renderer* renderer, const std::string& label_font);
    ~DesktopAdKit() override;
    DesktopAdKit(const DesktopAdKit&) = delete;
    DesktopAdKit& operator=(const DesktopAdKit&) = delete;

    void init(std::string_view) override {}
    void add_banner(std::string_view unit, int size_code) override;
    /// The banner's size in display pixels; {0, 0} while no banner is added.
    Size banner_size() const override;
    void move_banner(int x, int y) override;
    void remove_banner() override;
    void load_interstitial() override {}
    /// Interstitials are asked for only on phones and tablets: nothing shows on the desktop.
    void show_interstitial() override {}

    /// Draws the banner over the frame the app has drawn (the screen must be the target).
    void draw_overlay();
    /// The renderer lost its textures: the label is made again when next drawn.
    void lose_textures();
    bool banner_shown() const { return shown_; }
    /// Where the banner is drawn, in layout pixels.
    SDL_Rect banner_rect() const { return rect_; }

private:
    float scale() const;
    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
    SDL_Texture* label_ = nullptr;
    bool shown_ = false;
    int size_code_ = 0;
    SDL_Rect rect_{0, 0, 0, 0};
};

}  // namespace lagu::sdl
