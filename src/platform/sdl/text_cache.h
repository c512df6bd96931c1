// Wrapped text made cheap per frame: a text is laid out once by the shared line-breaking rule,
// and each line is rendered once, as white glyph coverage, to a texture of its own the first
// time it shows. Drawing is then one colour-modulated copy per visible line, which gives the
// same pixels as rendering the glyphs in that colour.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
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

class TextCache {
public:
    /// `budget_bytes`: how much line texture memory texts of earlier screens may keep.
    TextCache(SDL_Renderer* renderer, std::size_t budget_bytes);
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

private:
    struct Line {
        std::string_view text;  // a slice of the entry's key
        int top = 0;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool rendered = false;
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
    void release(Entry& e);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    long screen_ = 0;
    long lines_rendered_ = 0;
    std::string key_;  // reused for lookups
};

}  // namespace lagu::sdl
