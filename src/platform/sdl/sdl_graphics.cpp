#include "platform/sdl/sdl_graphics.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace lagu::sdl {
namespace {

// Half the width of row dy of a disc of radius r: the disc holds the pixels whose centres lie
// within r + 1/2 of its centre (dx² + dy² <= r² + r); -1 for rows outside it.
int half_row(int r, int dy) {
    const long long room = static_cast<long long>(r) * r + r - static_cast<long long>(dy) * dy;
    if (room < 0) return -1;
    int h = static_cast<int>(std::sqrt(static_cast<double>(room)));
    while (static_cast<long long>(h + 1) * (h + 1) <= room) ++h;
    while (static_cast<long long>(h) * h > room) --h;
    return h;
}

}  // namespace

float layout_scale(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return 1;
    return std::min(static_cast<float>(w) / kLayoutW, static_cast<float>(h) / kLayoutH);
}

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, const AssetDir& assets,
                         std::span<const PictureInfo> pictures)
    : renderer_(renderer),
      pictures_(std::make_unique<PictureCache>(renderer, assets, pictures, kPictureBudget)),
      texts_(std::make_unique<TextCache>(renderer, kTextBudget)) {}

SdlGraphics::~SdlGraphics() {
    for (auto& [id, c] : canvases_) SDL_DestroyTexture(c.texture);
    texts_.reset();
    pictures_.reset();
    for (Font& f : fonts_) TTF_CloseFont(f.ttf);
}

bool SdlGraphics::add_font(std::string_view name, const std::string& file, int px) {
    TTF_Font* f = TTF_OpenFont(file.c_str(), px);
    if (!f) return false;
    fonts_.push_back(Font{std::string(name), f});
    return true;
}

void SdlGraphics::set_font(std::string_view font) {
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].name == font) font_ = i;
}

// ---- frames and screens ------------------------------------------------------------------

void SdlGraphics::begin_frame() {
    target_screen();
    const float scale = layout_scale(renderer_);
    if (scale != scale_) {
        // The window changed size: pictures on the screen are read again at the new scale.
        scale_ = scale;
        if (screen_) prefetch(*screen_);
        for (std::string_view name : shared_) pictures_->prefetch(name, scale_);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlGraphics::prefetch(const Screen& screen) {
    if (!screen.background.empty()) pictures_->prefetch(screen.background, scale_);
    for (const Placement& p : screen.placements)
        if (!p.picture.empty()) pictures_->prefetch(p.picture, scale_);
}

void SdlGraphics::screen_entered(const Screen& screen) {
    // Canvases belong to controls, and the controls of the old screen are gone by now.
    for (auto& [id, c] : canvases_) SDL_DestroyTexture(c.texture);
    canvases_.clear();
    target_screen();
    pictures_->next_screen(scale_);
    texts_->next_screen();
    screen_ = &screen;
    prefetch(screen);
    look_ahead_ = true;
}

void SdlGraphics::end_frame() {
    pictures_->collect_finished();
    // What the screens this one leads to will need loads once this screen is on show, so
    // that it does not compete with the screen's own first frame.
    if (look_ahead_ && screen_ && ahead_)
        for (std::string_view name : ahead_(*screen_)) pictures_->prefetch(name, 1.0f);
    look_ahead_ = false;
}

void SdlGraphics::warm_font() {
    if (fonts_.empty()) return;
    // Every glyph the lyrics use: printable ASCII and the five marks beyond it.
    std::string all;
    for (char c = ' '; c <= '~'; ++c) all += c;
    all += "\u2019\u201C\u201D\u2026\u203B";
    TTF_Font* f = fonts_[font_].ttf;
    int w = 0;
    TTF_SizeUTF8(f, all.c_str(), &w, nullptr);
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, all.c_str(), SDL_Color{255, 255, 255, 255}))
        SDL_FreeSurface(s);
}

void SdlGraphics::load_shared_pictures(std::span<const Screen> screens) {
    // A picture on three screens or more: the song screens' background and their buttons.
    std::map<std::string_view, int> uses;
    for (const Screen& s : screens) {
        std::set<std::string_view> on_screen{s.background};
        for (const Placement& p : s.placements) on_screen.insert(p.picture);
        for (std::string_view name : on_screen)
            if (!name.empty()) ++uses[name];
    }
    for (auto [name, n] : uses) {
        if (n < 3) continue;
        shared_.push_back(name);
        pictures_->keep(name);
        pictures_->prefetch(name, scale_);
    }
}

void SdlGraphics::lose_textures() {
    for (auto& [id, c] : canvases_) SDL_DestroyTexture(c.texture);
    canvases_.clear();
    target_ = nullptr;
    target_lost_ = false;
    SDL_SetRenderTarget(renderer_, nullptr);
    pictures_->drop_textures();
    texts_->drop_textures();
    if (screen_) prefetch(*screen_);
    for (std::string_view name : shared_) pictures_->prefetch(name, scale_);
}

std::size_t SdlGraphics::texture_bytes() const {
    std::size_t n = pictures_->bytes() + texts_->bytes();
    for (auto& [id, c] : canvases_) n += static_cast<std::size_t>(c.w) * c.h * 4;
    return n;
}

// ---- canvases ----------------------------------------------------------------------------

CanvasId SdlGraphics::create_canvas(std::string_view, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, std::max(1, w), std::max(1, h));
    if (!t) return 0;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // A new canvas starts opaque black; drawing then goes back where it went.
    SDL_Texture* was = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, t);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, was);
    const CanvasId id = next_canvas_++;
    canvases_[id] = Canvas{t, std::max(1, w), std::max(1, h)};
    return id;
}

bool SdlGraphics::canvas_exists(CanvasId canvas) const { return canvases_.count(canvas) > 0; }

void SdlGraphics::free_canvas(CanvasId canvas) {
    auto it = canvases_.find(canvas);
    if (it == canvases_.end()) return;
    if (target_ == &it->second) target_screen();
    SDL_DestroyTexture(it->second.texture);
    canvases_.erase(it);
}

void SdlGraphics::target_canvas(CanvasId canvas) {
    auto it = canvases_.find(canvas);
    if (it == canvases_.end()) {
        target_ = nullptr;
        target_lost_ = true;
        SDL_SetRenderTarget(renderer_, nullptr);
        return;
    }
    target_ = &it->second;
    target_lost_ = false;
    SDL_SetRenderTarget(renderer_, it->second.texture);
}

void SdlGraphics::target_screen() {
    target_ = nullptr;
    target_lost_ = false;
    SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlGraphics::draw_canvas(CanvasId canvas, int x, int y) {
    if (target_lost_) return;
    auto it = canvases_.find(canvas);
    if (it == canvases_.end() || target_ == &it->second) return;
    const SDL_Rect dst{x, y, it->second.w, it->second.h};
    SDL_RenderCopy(renderer_, it->second.texture, nullptr, &dst);
}

// ---- shapes ------------------------------------------------------------------------------

void SdlGraphics::apply_colour() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, colour_.r, colour_.g, colour_.b, 255);
}

void SdlGraphics::rect(int x1, int y1, int x2, int y2, bool outline) {
    if (target_lost_) return;
    apply_colour();
    const SDL_Rect r{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1,
                     std::abs(y2 - y1) + 1};
    if (outline) SDL_RenderDrawRect(renderer_, &r);
    else SDL_RenderFillRect(renderer_, &r);
}

void SdlGraphics::circle(int x, int y, int r, bool outline) {
    if (target_lost_ || r < 0) return;
    apply_colour();
    spans_.clear();
    for (int dy = -r; dy <= r; ++dy) {
        const int h = half_row(r, dy);
        if (!outline) {
            spans_.push_back({x - h, y + dy, 2 * h + 1, 1});
            continue;
        }
        // The ring is the disc's edge: its pixels with a neighbour outside the disc.
        const int inner = std::min(half_row(r, dy - 1), half_row(r, dy + 1));
        const int lo = std::clamp(inner + 1, 0, h);
        if (lo == 0) {
            spans_.push_back({x - h, y + dy, 2 * h + 1, 1});
        } else {
            spans_.push_back({x - h, y + dy, h - lo + 1, 1});
            spans_.push_back({x + lo, y + dy, h - lo + 1, 1});
        }
    }
    SDL_RenderFillRects(renderer_, spans_.data(), static_cast<int>(spans_.size()));
}

// ---- pictures and text -------------------------------------------------------------------

void SdlGraphics::picture(std::string_view name, int frame, int x, int y) {
    if (target_lost_) return;
    // On the screen a picture is read at the window's scale, so it stays sharp; in a canvas
    // at one pixel per layout pixel.
    const float scale = target_ ? 1.0f : scale_;
    SDL_Texture* t = pictures_->texture(name, frame, scale);
    if (!t) return;
    Size s = pictures_->size(name);
    if (s.w <= 0 || s.h <= 0) {
        SDL_QueryTexture(t, nullptr, nullptr, &s.w, &s.h);
        s.w = static_cast<int>(std::lround(s.w / scale));
        s.h = static_cast<int>(std::lround(s.h / scale));
    }
    const SDL_Rect dst{x, y, s.w, s.h};
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
}

Size SdlGraphics::picture_size(std::string_view name) const { return pictures_->size(name); }

void SdlGraphics::text(int x, int y, std::string_view text, int width) {
    if (target_lost_ || fonts_.empty()) return;
    const int clip_h = target_ ? target_->h : kLayoutH;
    texts_->draw(fonts_[font_], text, width, x, y, colour_, clip_h);
}

int SdlGraphics::text_height(std::string_view text, int width) {
    if (fonts_.empty()) return 0;
    return texts_->height(fonts_[font_], text, width);
}

}  // namespace lagu::sdl
