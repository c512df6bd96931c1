// Wrapped text made cheap per frame: a text is laid out once by the shared line-breaking rule,
// and each line is rendered once, as glyph coverage, to a texture of its own the first time it
// shows. Drawing is then one copy per visible line. The drawing colour reaches the glyphs in
// one of two ways: on the software renderer, where colour modulation falls off SDL's fast
// blending path, a line's texture is rewritten from its coverage in the new colour whenever
// the colour changes (the colour schemes change it every frame at most, most of them far more
// rarely); on a GPU renderer, where modulation is free, a white texture is modulated. Both give
// the pixels of the glyphs rendered in that colour.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/types.h"

namespace lagu::sdl {

/// A font by name, as the drawing state holds it.
struct Font {
    std::string name;
    TTF_Font* ttf = nullptr;
};

/// How a line takes the drawing colour.
enum class Tint {
    automatic,  ///< rewrite on the software renderer, modulate on the others
    rewrite,    ///< the line's texture is rewritten in the colour when the colour changes
    modulate,   ///< one white texture per line, drawn with colour modulation
};

class TextCache {
public:
    /// `budget_bytes`: how much line texture memory texts of earlier screens may keep.
    TextCache(SDL_Renderer* renderer, std::size_t budget_bytes, Tint tint = Tint::automatic);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// Height of `text` wrapped at `width`: its number of lines times the font's line skip.
    int height(const Font& font, std::string_view text, int width);
    /// Draws `text` wrapped at `width` with its top-left corner at (x, y) in `colour`; lines
    /// wholly outside the rows 0 to clip_h - 1 of the target are neither rendered nor drawn.
    void draw(const Font& font, std::string_view text, int width, int x, int y, Color colour,
              int clip_h);

    /// A new screen begins: texts of earlier screens go, oldest first, while over budget.
    void next_screen();
    /// Forgets every line texture (the renderer lost them); lines render again when shown.
    void drop_textures();
    /// Line texture memory held now, in bytes.
    std::size_t bytes() const { return bytes_; }
    /// Lines rendered so far (a count that tests and benchmarks read).
    long lines_rendered() const { return lines_rendered_; }
    /// Line textures rewritten in a new colour so far.
    long lines_recoloured() const { return lines_recoloured_; }
    /// The way lines take the colour here: rewrite or modulate.
    Tint tint() const { return tint_; }

private:
    struct Line {
        std::string_view text;  // a slice of the entry's key
        int top = 0;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool rendered = false;
        std::vector<std::uint8_t> coverage;  // with Tint::rewrite: the glyphs' alpha, w x h
        std::optional<Color> colour;         // with Tint::rewrite: the colour it holds now
    };
    struct Entry {
        std::vector<Line> lines;
        int line_height = 0;
        int reach = 0;  // how far below its top a line's glyphs may reach
        std::size_t bytes = 0;
        long screen = 0;
    };
    Entry& entry(const Font& font, std::string_view text, int width);
    void render(const Font& font, Entry& e, Line& line);
    void recolour(Line& line, Color colour);
    void release(Entry& e);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    long screen_ = 0;
    long lines_rendered_ = 0;
    long lines_recoloured_ = 0;
    Tint tint_;
    std::string key_;  // reused for lookups
};

}  // namespace lagu::sdl
