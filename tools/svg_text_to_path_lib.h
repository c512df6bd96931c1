// Turns the <text> elements of an SVG picture into <path> elements of glyph outlines, so that a
// rasteriser without text support (SDL2_image's) draws the lettering.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lagu::svg_text {

/// Input the converter cannot turn into paths (a tspan, an unknown attribute, a missing glyph);
/// the message names the line of the document.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The two faces text is set in: regular, and bold for font-weight="bold".
class FontPair {
public:
    /// Opens both font files; throws ConversionError naming a file FreeType cannot open.
    FontPair(const std::string& regular_path, const std::string& bold_path);
    ~FontPair();
    FontPair(const FontPair&) = delete;
    FontPair& operator=(const FontPair&) = delete;

    /// The outline of `text` (UTF-8) as SVG path data, in pixels: the baseline starts at
    /// (x, y), y grows downwards, `font_size` is the em size in pixels. `advance` receives the
    /// width of the run in pixels (advances plus kerning).
    std::string outline(std::u32string_view text, bool bold, double x, double y,
                        double font_size, double* advance) const;

    /// Width of `text` in pixels at `font_size`, as outline() lays it out.
    double measure(std::u32string_view text, bool bold, double font_size) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Copies an SVG document and replaces each <text ...>chars</text> with a <path> of its glyphs.
/// Supported text attributes: x, y (baseline, px), font-size (px), fill, stroke, stroke-width,
/// text-anchor (start, middle, end), font-weight (normal, bold), font-family (ignored: the
/// faces are fixed), and id, opacity, fill-opacity, stroke-opacity, stroke-linejoin,
/// stroke-linecap and transform, which carry over to the path. A document without text comes
/// back byte for byte. Throws ConversionError for anything else (tspan, nested elements,
/// unknown entities or attributes, characters the fonts lack).
std::string convert_text_to_paths(std::string_view svg, const FontPair& fonts);

}  // namespace lagu::svg_text
