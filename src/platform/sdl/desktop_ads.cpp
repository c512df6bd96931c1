/*
 * Stands in for an advertising network by drawing a grey box with a caption where the banner would
 * be. rect_ is kept in layout pixels, while banner_size() and move_banner() speak display pixels,
 * so both convert through scale(). The caption is a texture that draw_overlay() makes when it
 * first needs it and reuses until lose_textures() drops it. Removing the banner only hides it, and
 * its place and caption stay.
 */
#include "platform/sdl/desktop_ads.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_graphics.h"

namespace lagu::sdl {

Size banner_layout_size(int size_code) {
    if (size_code == 6) return {kLayoutW, 50};
    return {320, 50};
}

DesktopAdKit::DesktopAdKit(SDL_Renderer* renderer, const std::string& label_font)
    : renderer_(renderer) {
    if (!label_font.empty()) font_ = TTF_OpenFont(label_font.c_str(), 16);
}

// Must run while the renderer and SDL_ttf are still up, since the label belongs to one and the
// font to the other.
DesktopAdKit::~DesktopAdKit() {
    if (label_) SDL_DestroyTexture(label_);
    if (font_) TTF_CloseFont(font_);
}

float DesktopAdKit::scale() const { return layout_scale(renderer_); }

// Sets only the size; the position stays that of the last move_banner().
void DesktopAdKit::add_banner(std::string_view, int size_code) {
    shown_ = true;
    size_code_ = size_code;
    const Size s = banner_layout_size(size_code);
    rect_.w = s.w;
    rect_.h = s.h;
    lose_textures();  // the label names the size
}

// At a scale of 2, a 320 x 50 banner reports 640 x 100.
Size DesktopAdKit::banner_size() const {
    if (!shown_) return {};
    const float s = scale();
    return {static_cast<int>(std::lround(rect_.w * s)), static_cast<int>(std::lround(rect_.h * s))};
}

// The inverse of banner_size(): at a scale of 2, display position (100, 200) is stored as (50,
// 100).
void DesktopAdKit::move_banner(int x, int y) {
    const float s = scale();
    rect_.x = static_cast<int>(std::lround(x / s));
    rect_.y = static_cast<int>(std::lround(y / s));
}

void DesktopAdKit::remove_banner() { shown_ = false; }

void DesktopAdKit::lose_textures() {
    if (label_) SDL_DestroyTexture(label_);
    label_ = nullptr;
}

void DesktopAdKit::draw_overlay() {
    if (!shown_) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 236, 236, 236, 255);
    SDL_RenderFillRect(renderer_, &rect_);
    SDL_SetRenderDrawColor(renderer_, 120, 120, 120, 255);
    SDL_RenderDrawRect(renderer_, &rect_);
    if (!font_) return;
    if (!label_) {
        const std::string text = "Ad banner " + std::to_string(rect_.w) + " x " +
                                 std::to_string(rect_.h) + " (size code " +
                                 std::to_string(size_code_) + ")";
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{90, 90, 90, 255})) {
            label_ = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
        }
        // A label that could not be made leaves the plain box, and the next draw tries again.
        if (!label_) return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(label_, nullptr, nullptr, &w, &h);
    // Centres the label: in a 320 x 50 box at (0, 0), a 200 x 20 label lands at (60, 15).
    const SDL_Rect dst{rect_.x + (rect_.w - w) / 2, rect_.y + (rect_.h - h) / 2, w, h};
    SDL_RenderCopy(renderer_, label_, nullptr, &dst);
}

}  // namespace lagu::sdl
