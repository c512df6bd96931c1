// Drawing on an SDL renderer: canvases are render-target textures, pictures come from the
// picture cache, wrapped text from the text cache. The drawing colour and the font are one
// state for the whole app, kept here and handed to SDL with every operation.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/asset_dir.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/text_cache.h"
#include "runtime/platform.h"
#include "runtime/stage.h"

namespace lagu::sdl {

/// Width and height of the layout every screen is drawn on.
inline constexpr int kLayoutW = 480;
inline constexpr int kLayoutH = 800;

/// Pictures that the controls of a screen, or of the screens it leads to, draw into canvases
/// (at one pixel per layout pixel): the backdrops of lyrics panels, loaded ahead.
using PicturesAhead = std::function<std::vector<std::string_view>(const Screen&)>;

/// Device pixels per layout pixel in the renderer's window: the layout scaled to fit it,
/// whatever the drawing goes into now.
float layout_scale(SDL_Renderer* renderer);

/// Texture memory that pictures and texts of earlier screens may keep, in bytes.
inline constexpr std::size_t kPictureBudget = 8u << 20;
inline constexpr std::size_t kTextBudget = 4u << 20;

class SdlGraphics final : public Graphics {
public:
    /// Draws with `renderer`, whose logical size is the layout; `pictures` is the picture table.
    SdlGraphics(SDL_Renderer* renderer, const AssetDir& assets, std::span<const PictureInfo> pictures);
    ~SdlGraphics() override;
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    CanvasId create_canvas(std::string_view owner, int w, int h) override;
    bool canvas_exists(CanvasId canvas) const override;
    void free_canvas(CanvasId canvas) override;
    void target_canvas(CanvasId canvas) override;
    void target_screen() override;
    void draw_canvas(CanvasId canvas, int x, int y) override;
    void set_colour(Color c) override { colour_ = c; }
    Color colour() const override { return colour_; }
    void set_font(std::string_view font) override;
    void rect(int x1, int y1, int x2, int y2, bool outline) override;
    void circle(int x, int y, int r, bool outline) override;
    void picture(std::string_view name, int frame, int x, int y) override;
    Size picture_size(std::string_view name) const override;
    void text(int x, int y, std::string_view text, int width) override;
    int text_height(std::string_view text, int width) override;

    /// Opens a TrueType font at `px` pixels under `name`; the first one opened is current
    /// until set_font() picks another. False when the file cannot be opened.
    bool add_font(std::string_view name, const std::string& file, int px);
    /// Starts a frame: drawing goes to the screen, which is cleared to black.
    void begin_frame();
    /// The frame is on the screen: pictures loaded meanwhile become textures now, in the
    /// frame's spare time rather than when the next screen starts.
    void end_frame();
    /// The controls of `screen` are about to be created: canvases of the controls that went
    /// are released, caches make room, and the screen's pictures start loading.
    void screen_entered(const Screen& screen);
    /// Starts loading, and keeps from then on, the pictures that many screens show, so that
    /// entering one of those screens finds them ready.
    void load_shared_pictures(std::span<const Screen> screens);
    /// Names, for each screen entered, canvas pictures to start loading ahead.
    void set_pictures_ahead(PicturesAhead ahead) { ahead_ = std::move(ahead); }
    /// Makes the glyphs of the current font ready, so that a text's first frame is not slow.
    void warm_font();
    /// The renderer lost its textures: every canvas is lost (its owner makes a new one), and
    /// pictures and texts are rebuilt from their sources when next drawn.
    void lose_textures();

    /// Device pixels per layout pixel on the screen now.
    float output_scale() const { return scale_; }
    /// Canvases alive now.
    int live_canvases() const { return static_cast<int>(canvases_.size()); }
    /// Texture memory of pictures, texts and canvases, in bytes.
    std::size_t texture_bytes() const;
    PictureCache& pictures() { return *pictures_; }
    TextCache& texts() { return *texts_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    struct Canvas {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    void apply_colour();
    void prefetch(const Screen& screen);

    SDL_Renderer* renderer_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<TextCache> texts_;
    std::map<CanvasId, Canvas> canvases_;
    CanvasId next_canvas_ = 1;
    std::vector<Font> fonts_;
    std::size_t font_ = 0;  // index into fonts_
    Color colour_{0, 0, 0};
    float scale_ = 1;
    const Canvas* target_ = nullptr;  // nullptr: the screen
    bool target_lost_ = false;        // drawing goes nowhere (into a canvas that is gone)
    const Screen* screen_ = nullptr;
    std::vector<std::string_view> shared_;
    PicturesAhead ahead_;
    bool look_ahead_ = false;  // a screen was entered and its look ahead is still to come
    std::vector<SDL_Rect> spans_;  // reused by circle()
};

}  // namespace lagu::sdl
