/*
 * Draws wrapped text from cached line textures. Both measuring and drawing go through one lookup
 * that wraps a text on first use, while a line is rendered only once it is about to be visible.
 * Colour is applied either by modulating a white texture or by rewriting the pixels from stored
 * coverage. Texture memory is totalled per text and overall, and the texts longest unused are
 * evicted when a new screen starts.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>

#include "runtime/text_layout.h"

namespace lagu::sdl {
namespace {

// Texts of earlier screens kept at most, whatever their size.
constexpr std::size_t kMaxTexts = 32;

// SDL_ttf needs a terminated string, so each piece is copied into a buffer that the closure keeps
// and reuses. A piece that cannot be measured counts as width 0.
MeasureFn measure_with(TTF_Font* font) {
    return [font, buf = std::string()](std::string_view s) mutable {
        buf.assign(s);
        int w = 0;
        if (TTF_SizeUTF8(font, buf.c_str(), &w, nullptr) != 0) return 0;
        return w;
    };
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::size_t budget_bytes, Tint tint)
    : renderer_(renderer), budget_(budget_bytes), tint_(tint) {
    // After this tint_ is never automatic, which render() and draw() rely on: they test only for
    // modulate. If the renderer's info cannot be read, modulate is chosen.
    if (tint_ == Tint::automatic) {
        SDL_RendererInfo info{};
        const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                              std::string_view(info.name) == "software";
        tint_ = software ? Tint::rewrite : Tint::modulate;
    }
}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) release(e);
}

TextCache::Entry& TextCache::entry(const Font& font, std::string_view text, int width) {
    // Font name, width and text together form the key: font "a", width 200 and text "Hi" give a
    // prefix of 6 characters, then "Hi". The same text at another width is a separate entry, as
    // its line breaks may differ.
    key_.assign(font.name);
    key_ += '\x1f';
    key_ += std::to_string(width);
    key_ += '\x1f';
    const std::size_t prefix = key_.size();
    key_ += text;
    auto [it, fresh] = entries_.try_emplace(key_);
    Entry& e = it->second;
    // Measuring marks the text as used too, not just drawing, so next_screen() sees it as recent.
    e.screen = screen_;
    if (fresh && font.ttf) {
        // Lay out the copy held in the key, so that the lines stay valid with the entry.
        const std::string_view own = std::string_view(it->first).substr(prefix);
        e.line_height = TTF_FontLineSkip(font.ttf);
        // Glyphs can be taller than the line spacing, so the larger value decides when a line has
        // fully left the top.
        e.reach = std::max(e.line_height, TTF_FontHeight(font.ttf));
        for (const TextLine& l : layout_text(own, width, measure_with(font.ttf), e.line_height)) {
            Line line;
            line.text = l.text;
            line.top = l.top;
            e.lines.push_back(std::move(line));
        }
    }
    return e;
}

int TextCache::height(const Font& font, std::string_view text, int width) {
    const Entry& e = entry(font, text, width);
    return static_cast<int>(e.lines.size()) * e.line_height;
}

void TextCache::render(const Font& font, Entry& e, Line& line) {
    // Set before anything can fail, so a blank or failed line is not tried again every frame;
    // release() clears it.
    line.rendered = true;
    if (line.text.find_first_not_of(' ') == std::string_view::npos) return;  // nothing shows
    const std::string s(line.text);
    SDL_Surface* white = TTF_RenderUTF8_Blended(font.ttf, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!white) return;
    line.w = white->w;
    line.h = white->h;
    // Four bytes a pixel: a 100 x 20 line counts 8000, plus 2000 for its coverage when colours are
    // rewritten.
    std::size_t bytes = static_cast<std::size_t>(line.w) * line.h * 4;
    if (tint_ == Tint::modulate) {
        line.texture = SDL_CreateTextureFromSurface(renderer_, white);
    } else if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(white, SDL_PIXELFORMAT_ARGB8888, 0)) {
        // Keep the coverage; the texture is written in the colour when it is first drawn.
        line.coverage.resize(static_cast<std::size_t>(line.w) * line.h);
        for (int y = 0; y < line.h; ++y) {
            // Rows are stepped by pitch, in bytes, since a surface row may be padded beyond its
            // pixels.
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < line.w; ++x)
                line.coverage[static_cast<std::size_t>(y) * line.w + x] =
                    static_cast<std::uint8_t>(row[x] >> 24);
        }
        SDL_FreeSurface(argb);
        line.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, line.w, line.h);
        bytes += line.coverage.size();
    }
    SDL_FreeSurface(white);
    if (!line.texture) return;
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    e.bytes += bytes;
    bytes_ += bytes;
    ++lines_rendered_;
}

void TextCache::recolour(Line& line, Color colour) {
    void* pixels = nullptr;
    int pitch = 0;
    // On failure line.colour stays as it was, so the next draw tries again.
    if (SDL_LockTexture(line.texture, nullptr, &pixels, &pitch) != 0) return;
    // Each pixel is the coverage as alpha above the plain colour: coverage 128 in pure red gives
    // 0x80FF0000. Every pixel is written, because a locked texture's old contents cannot be relied
    // on.
    const std::uint32_t rgb = (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
    for (int y = 0; y < line.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
        const std::uint8_t* cover = line.coverage.data() + static_cast<std::size_t>(y) * line.w;
        for (int x = 0; x < line.w; ++x) row[x] = (std::uint32_t{cover[x]} << 24) | rgb;
    }
    SDL_UnlockTexture(line.texture);
    line.colour = colour;
    ++lines_recoloured_;
}

void TextCache::draw(const Font& font, std::string_view text, int width, int x, int y,
                     Color colour, int clip_h) {
    if (!font.ttf) return;
    Entry& e = entry(font, text, width);
    for (Line& line : e.lines) {
        const int top = y + line.top;
        if (top >= clip_h) break;  // lines only go down from here
        // With y = -30, a line at top 0 and reach 24 ends at -6 and is skipped without being
        // rendered.
        if (top + e.reach <= 0) continue;
        if (!line.rendered) render(font, e, line);
        if (!line.texture) continue;
        // The modulation is set on every draw, as the same texture may last have been drawn in
        // another colour. Rewriting touches every pixel, so it runs only when the colour differs
        // or none has been written yet.
        if (tint_ == Tint::modulate) SDL_SetTextureColorMod(line.texture, colour.r, colour.g, colour.b);
        else if (line.colour != colour) recolour(line, colour);
        const SDL_Rect dst{x, top, line.w, line.h};
        SDL_RenderCopy(renderer_, line.texture, nullptr, &dst);
    }
}

// Frees the textures but keeps the wrapped lines, so the entry can be rendered again. Zeroing
// e.bytes makes a second release subtract nothing from the total.
void TextCache::release(Entry& e) {
    for (Line& l : e.lines) {
        if (l.texture) SDL_DestroyTexture(l.texture);
        l.texture = nullptr;
        l.rendered = false;
        l.coverage = {};
        l.colour.reset();
    }
    bytes_ -= e.bytes;
    e.bytes = 0;
}

void TextCache::next_screen() {
    // Advancing first makes every entry older than the current screen, so even texts of the screen
    // just left may go, though the oldest go first.
    ++screen_;
    while (!entries_.empty() && (bytes_ > budget_ || entries_.size() > kMaxTexts)) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(), [](auto& a, auto& b) {
            return a.second.screen < b.second.screen;
        });
        release(oldest->second);
        entries_.erase(oldest);
    }
}

void TextCache::drop_textures() {
    // The entries stay, so the next draw renders the lines again without wrapping the text anew.
    for (auto& [key, e] : entries_) release(e);
}

}  // namespace lagu::sdl
