// Sections: FreeType faces and glyph outlines | character data (UTF-8, entities, white space)
// | attribute parsing | the document scan that replaces <text> elements.
#include "svg_text_to_path_lib.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace lagu::svg_text {

namespace {

// ---------------------------------------------------------------------------------------------
// Glyph outlines

std::string format_number(double v) {
    // Two decimals are a hundredth of a pixel: finer than any rasteriser shows.
    double rounded = std::round(v * 100.0) / 100.0;
    // Negative zero compares equal to zero, so this assignment drops its sign: -0.004 rounds to -0
    // and is written as "0".
    if (rounded == 0.0) rounded = 0.0;  // no "-0"
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", rounded);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    // The zero-stripping loop cannot run past the decimal point, so 100.00 becomes "100." and then
    // "100", while 1.50 becomes "1.5".
    if (s.back() == '.') s.pop_back();
    return s;
}

// Collects FT_Outline_Decompose callbacks as SVG path commands, already scaled and flipped.
struct PathSink {
    std::string d;
    // The origin is the pen position on the baseline in pixels; scale is pixels per font unit.
    // outline() moves origin_x for each glyph, while origin_y and scale stay put for the run.
    double origin_x = 0, origin_y = 0, scale = 1;
    // True while a contour has been started but its "Z" is not yet written.
    bool open = false;

    // Font units grow upwards and SVG's y grows downwards, hence the minus: with origin_y 20 and
    // scale 0.01, a point at y 700 lands at 13.
    void point(const FT_Vector* p) {
        d += format_number(origin_x + static_cast<double>(p->x) * scale);
        d += ' ';
        d += format_number(origin_y - static_cast<double>(p->y) * scale);
    }
    void command(char c) {
        // Separates commands by one space but puts none before the first, so an untouched sink
        // stays an empty string that callers can test for.
        if (!d.empty()) d += ' ';
        d += c;
        d += ' ';
    }
    void close() {
        if (open) d += " Z";
        open = false;
    }
};

// FreeType has no callback for the end of a contour, so each new contour closes the one before it;
// outline() closes the last. Returning 0 tells FreeType to go on, here and in the other callbacks.
int on_move(const FT_Vector* to, void* user) {
    auto* sink = static_cast<PathSink*>(user);
    sink->close();
    sink->command('M');
    sink->point(to);
    sink->open = true;
    return 0;
}

int on_line(const FT_Vector* to, void* user) {
    auto* sink = static_cast<PathSink*>(user);
    sink->command('L');
    sink->point(to);
    return 0;
}

// A quadratic curve, the kind TrueType outlines use; both points are absolute, matching the
// capital Q.
int on_conic(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* sink = static_cast<PathSink*>(user);
    sink->command('Q');
    sink->point(control);
    sink->d += ' ';
    sink->point(to);
    return 0;
}

int on_cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* sink = static_cast<PathSink*>(user);
    sink->command('C');
    sink->point(c1);
    sink->d += ' ';
    sink->point(c2);
    sink->d += ' ';
    sink->point(to);
    return 0;
}

std::string code_point_name(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

}  // namespace

// Owns the FreeType handles. They start as null so that the destructor can clean up after a
// constructor that threw halfway, for instance with the regular face open and the bold one not.
struct FontPair::Impl {
    FT_Library library = nullptr;
    FT_Face regular = nullptr;
    FT_Face bold = nullptr;

    // The faces go before the library, because FT_Done_FreeType also destroys the faces still
    // attached to it and would leave these pointers dangling.
    ~Impl() {
        if (regular) FT_Done_Face(regular);
        if (bold) FT_Done_Face(bold);
        if (library) FT_Done_FreeType(library);
    }

    FT_Face face(bool want_bold) const { return want_bold ? bold : regular; }

    // Loads the unscaled outline of one glyph; font units, y up.
    void load(FT_Face f, FT_UInt glyph, char32_t c) const {
        // FT_LOAD_NO_SCALE leaves outline and advance in font units, so no pixel size has to be
        // set on the face. The result sits in the face's single glyph slot and lasts only until
        // the next load.
        if (FT_Load_Glyph(f, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
            throw ConversionError("cannot load the glyph of " + code_point_name(c));
    }

    // Walks the run glyph by glyph; `visit(glyph slot, pen x in font units)` for each.
    template <typename Visit>
    long layout(std::u32string_view text, bool want_bold, Visit visit) const {
        // Const here does not mean untouched: loading overwrites the slot of the shared face, so
        // one FontPair must not be used from two threads at once.
        FT_Face f = face(want_bold);
        long pen = 0;
        FT_UInt previous = 0;
        for (char32_t c : text) {
            FT_UInt glyph = FT_Get_Char_Index(f, c);
            // FreeType returns index 0 for a character the font does not map. Throwing keeps
            // placeholder boxes out of the picture.
            if (glyph == 0)
                throw ConversionError("the font has no glyph for " + code_point_name(c));
            // Kerning belongs to a pair, so the first glyph has none. It shifts the pen before the
            // visit: advances 600 and 500 with kerning -40 give pens 0 and 560 and a width of
            // 1060.
            if (previous != 0 && FT_HAS_KERNING(f)) {
                FT_Vector kern{};
                if (FT_Get_Kerning(f, previous, glyph, FT_KERNING_UNSCALED, &kern) == 0)
                    pen += kern.x;
            }
            load(f, glyph, c);
            visit(f->glyph, pen);
            // The slot still holds this glyph here, which requires that visit loads no other glyph
            // from the same face.
            pen += f->glyph->advance.x;
            previous = glyph;
        }
        return pen;
    }
};

FontPair::FontPair(const std::string& regular_path, const std::string& bold_path)
    : impl_(std::make_unique<Impl>()) {
    // impl_ is already built at this point, so if any of these checks throws, its destructor still
    // releases what was opened.
    if (FT_Init_FreeType(&impl_->library)) throw ConversionError("FreeType did not start");
    if (FT_New_Face(impl_->library, regular_path.c_str(), 0, &impl_->regular))
        throw ConversionError("cannot open the font " + regular_path);
    if (FT_New_Face(impl_->library, bold_path.c_str(), 0, &impl_->bold))
        throw ConversionError("cannot open the font " + bold_path);
    // Bitmap-only fonts have neither outlines to convert nor a meaningful units_per_EM, which
    // outline() and measure() divide by.
    if (!FT_IS_SCALABLE(impl_->regular) || !FT_IS_SCALABLE(impl_->bold))
        throw ConversionError("the fonts must be outline fonts");
}

// Defined here, where Impl is complete; unique_ptr could not delete it from the header's forward
// declaration.
FontPair::~FontPair() = default;

std::string FontPair::outline(std::u32string_view text, bool bold, double x, double y,
                              double font_size, double* advance) const {
    FT_Face f = impl_->face(bold);
    // Pixels per font unit: at size 16 with 2048 units per em, 1024 units come to 8 pixels.
    const double scale = font_size / f->units_per_EM;
    // Zero initialisation also clears the shift and delta fields, so FreeType hands the callbacks
    // unaltered coordinates.
    FT_Outline_Funcs funcs{};
    funcs.move_to = on_move;
    funcs.line_to = on_line;
    funcs.conic_to = on_conic;
    funcs.cubic_to = on_cubic;
    PathSink sink;
    sink.scale = scale;
    sink.origin_y = y;
    long width = impl_->layout(text, bold, [&](FT_GlyphSlot slot, long pen) {
        // A glyph in another format adds nothing to the path, but layout() still moves the pen by
        // its advance.
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
        sink.origin_x = x + static_cast<double>(pen) * scale;
        if (FT_Outline_Decompose(&slot->outline, &funcs, &sink))
            throw ConversionError("cannot decompose a glyph outline");
        // Ends the glyph's last contour. A space has no contours, so nothing is open and the path
        // gains nothing.
        sink.close();
    });
    if (advance) *advance = static_cast<double>(width) * scale;
    return sink.d;
}

double FontPair::measure(std::u32string_view text, bool bold, double font_size) const {
    FT_Face f = impl_->face(bold);
    // Runs the same layout as outline() with a visitor that does nothing, so kerning and missing
    // glyphs are treated alike and the width matches what is later drawn.
    long width = impl_->layout(text, bold, [](FT_GlyphSlot, long) {});
    return static_cast<double>(width) * font_size / f->units_per_EM;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Character data

// Decodes UTF-8 with the five XML entities and numeric character references.
std::u32string decode_characters(std::string_view s) {
    static const std::map<std::string_view, char32_t> named = {
        {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}};
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        auto byte = static_cast<unsigned char>(s[i]);
        if (byte == '&') {
            // The limit keeps a stray '&' from pairing with a semicolon far along in the text; the
            // longest plain reference, "&#x10FFFF;", has its semicolon only 9 places on.
            size_t semi = s.find(';', i);
            if (semi == std::string_view::npos || semi - i > 12)
                throw ConversionError("an '&' that starts no entity");
            std::string_view name = s.substr(i + 1, semi - i - 1);
            if (!name.empty() && name[0] == '#') {
                int base = 10;
                std::string_view digits = name.substr(1);
                if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
                    base = 16;
                    digits.remove_prefix(1);
                }
                unsigned long value = 0;
                auto [end, ec] =
                    std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
                // The whole digit string must be consumed, so "&#12a;" fails, as do an empty
                // number, one that overflows, zero, and values beyond Unicode's last code point.
                // "&#x41;" is read in base 16 as 65, the letter A.
                if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size() ||
                    value == 0 || value > 0x10FFFF)
                    throw ConversionError("a bad character reference &" + std::string(name) +
                                          ";");
                out += static_cast<char32_t>(value);
            } else {
                auto it = named.find(name);
                if (it == named.end())
                    throw ConversionError("an unknown entity &" + std::string(name) + ";");
                out += it->second;
            }
            i = semi + 1;
            continue;
        }
        // The leading byte's high bits give the sequence length; 0 marks a byte that cannot start
        // a character, such as a stray continuation byte.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3
                                     : (byte >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > s.size()) throw ConversionError("text that is not UTF-8");
        // The mask strips the length bits, and each following byte adds six more. For C3 A9 the
        // length is 2, C3 & 1F is 3, and (3 << 6) | 29 gives E9, the letter é.
        char32_t c = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(s[i + k]);
            if ((next >> 6) != 0x2) throw ConversionError("text that is not UTF-8");
            c = (c << 6) | (next & 0x3F);
        }
        // Indexed by length: the smallest value that needs that many bytes. It rejects overlong
        // forms, such as C0 80 for zero; the surrogate range is refused because UTF-8 may not
        // encode it.
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            throw ConversionError("text that is not UTF-8");
        out += c;
        i += length;
    }
    return out;
}

// SVG's default white-space handling as browsers apply it: line breaks and tabs become
// spaces, runs of spaces shrink to one, both ends are trimmed. Runs on the raw characters, so
// a space written as a character reference survives.
std::string collapse_white_space(std::string_view raw) {
    std::string out;
    bool pending_space = false;
    for (char c : raw) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // A space is only noted here and written when another character follows, which trims
            // the end; with nothing written yet it is not even noted, which trims the start. "  a
            // \n b " becomes "a b".
            pending_space = !out.empty();
            continue;
        }
        if (pending_space) out += ' ';
        pending_space = false;
        out += c;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Attributes

struct Attribute {
    std::string name;
    std::string raw;  // as written, entities undecoded: copied verbatim to the path
};

bool is_name_char(char c) {
    // The cast matters: isalnum is undefined for the negative values a plain char can take on
    // non-ASCII bytes.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
           c == '.';
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads the attributes of a start tag from `pos` (just after the element name) to its '>'.
// Leaves `pos` after the '>' and reports whether the tag closed itself ("/>").
std::vector<Attribute> read_attributes(std::string_view doc, size_t& pos, bool& self_closing) {
    // Each pass either returns, throws or consumes one complete name="value" pair, so the loop
    // cannot stall.
    std::vector<Attribute> attributes;
    while (true) {
        while (pos < doc.size() && is_space(doc[pos])) ++pos;
        if (pos >= doc.size()) throw ConversionError("a tag that never ends");
        if (doc[pos] == '>') {
            ++pos;
            self_closing = false;
            return attributes;
        }
        if (doc.substr(pos, 2) == "/>") {
            pos += 2;
            self_closing = true;
            return attributes;
        }
        size_t start = pos;
        while (pos < doc.size() && is_name_char(doc[pos])) ++pos;
        // Nothing was consumed, as with a stray '/' or '<' in the tag; without the throw there
        // would be an attribute with an empty name.
        if (pos == start) throw ConversionError("a tag it cannot parse");
        Attribute a{std::string(doc.substr(start, pos - start)), {}};
        while (pos < doc.size() && is_space(doc[pos])) ++pos;
        if (pos >= doc.size() || doc[pos] != '=')
            throw ConversionError("attribute " + a.name + " has no value");
        ++pos;
        while (pos < doc.size() && is_space(doc[pos])) ++pos;
        if (pos >= doc.size() || (doc[pos] != '"' && doc[pos] != '\''))
            throw ConversionError("attribute " + a.name + " has no quoted value");
        // Only the same quote character ends the value, so the other kind, or a '>', may appear
        // inside it.
        char quote = doc[pos++];
        size_t end = doc.find(quote, pos);
        if (end == std::string_view::npos)
            throw ConversionError("attribute " + a.name + " never ends");
        a.raw = std::string(doc.substr(pos, end - pos));
        pos = end + 1;
        attributes.push_back(std::move(a));
    }
}

// For attributes whose value the converter itself interprets. Entities are resolved first, so a
// reference to an ASCII character counts as that character.
std::string decoded(const Attribute& a) {
    std::u32string chars = decode_characters(a.raw);
    std::string out;
    for (char32_t c : chars) {
        if (c > 0x7F) throw ConversionError("attribute " + a.name + " is not plain ASCII");
        out += static_cast<char>(c);
    }
    return out;
}

double parse_length(const Attribute& a) {
    std::string v = decoded(a);
    std::string_view s = v;
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    // Requiring more than two characters leaves a bare "px" in place, which then fails as a
    // number.
    if (s.size() > 2 && s.substr(s.size() - 2) == "px") s.remove_suffix(2);
    // from_chars accepts a leading minus but not a plus, so the plus is removed by hand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must fill the whole string, so "12px" passes while "12em", "50%" and the list "10
    // 20" do not. The isfinite test is needed because from_chars also reads "inf" and "nan".
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(value))
        throw ConversionError("attribute " + a.name + "=\"" + a.raw +
                              "\" is not one length in pixels");
    return value;
}

// Attributes copied from the text element to its path, in the order written out.
constexpr std::string_view carried_over[] = {
    "id",           "fill",           "fill-opacity",    "stroke", "stroke-width",
    "stroke-opacity", "stroke-linejoin", "stroke-linecap", "opacity", "transform"};

// One <text> element turned into its replacement (empty when it holds no visible characters).
std::string text_to_path(const std::vector<Attribute>& attributes, std::string_view content,
                         const FontPair& fonts) {
    double x = 0, y = 0;
    // Optional so that a missing font-size can be told from a given one; it is an error, since the
    // converter reads no inherited styles. x and y simply default to 0.
    std::optional<double> font_size;
    bool bold = false;
    enum class Anchor { start, middle, end } anchor = Anchor::start;
    std::map<std::string, std::string> carried;
    for (const Attribute& a : attributes) {
        if (a.name == "x") {
            x = parse_length(a);
        } else if (a.name == "y") {
            y = parse_length(a);
        } else if (a.name == "font-size") {
            font_size = parse_length(a);
            if (*font_size <= 0) throw ConversionError("font-size must be above zero");
        } else if (a.name == "font-weight") {
            std::string v = decoded(a);
            if (v == "bold" || v == "700") bold = true;
            else if (v == "normal" || v == "400") bold = false;
            else throw ConversionError("font-weight \"" + v + "\" (use normal or bold)");
        } else if (a.name == "text-anchor") {
            std::string v = decoded(a);
            if (v == "start") anchor = Anchor::start;
            else if (v == "middle") anchor = Anchor::middle;
            else if (v == "end") anchor = Anchor::end;
            else throw ConversionError("text-anchor \"" + v + "\" (use start, middle or end)");
        } else if (a.name == "font-family") {
            // The faces are fixed by the command line.
        } else if (std::find(std::begin(carried_over), std::end(carried_over), a.name) !=
                   std::end(carried_over)) {
            // Kept in its raw form, since it is written back into markup; decoding here would put
            // bare '&' or '<' characters into the output.
            carried[a.name] = a.raw;
        } else {
            // Refuses rather than drops what it does not know, so a picture never silently loses
            // styling. A new attribute needs either a branch above or an entry in carried_over.
            throw ConversionError("attribute " + a.name + " on <text> is not supported");
        }
    }
    if (!font_size) throw ConversionError("a <text> without font-size");

    std::u32string chars = decode_characters(collapse_white_space(content));
    // An empty return makes the caller drop the whole element, its id included.
    if (chars.empty()) return {};
    // The anchor shifts the start by the run's width, so the width must be known before outlining.
    // With x 100 and width 40, the text starts at 100, 80 or 60 for start, middle and end.
    double width = fonts.measure(chars, bold, *font_size);
    double start_x = anchor == Anchor::start ? x : anchor == Anchor::middle ? x - width / 2
                                                                             : x - width;
    std::string d = fonts.outline(chars, bold, start_x, y, *font_size, nullptr);
    // Characters without contours, such as a lone "&#32;", survive the trimming but yield no path
    // data.
    if (d.empty()) return {};

    std::string path = "<path d=\"" + d + "\"";
    // Walks the fixed list instead of the map, so the output order depends neither on the source
    // nor on the alphabet.
    for (std::string_view name : carried_over) {
        auto it = carried.find(std::string(name));
        if (it != carried.end()) path += " " + it->first + "=\"" + it->second + "\"";
    }
    path += "/>";
    return path;
}

// ---------------------------------------------------------------------------------------------
// The document scan

size_t line_of(std::string_view doc, size_t pos) {
    return 1 + static_cast<size_t>(std::count(doc.begin(), doc.begin() + pos, '\n'));
}

// The element name of the tag starting at `lt` ('<'), or empty for a closing tag or markup
// declaration.
std::string_view element_name(std::string_view doc, size_t lt) {
    size_t pos = lt + 1;
    size_t start = pos;
    while (pos < doc.size() && is_name_char(doc[pos])) ++pos;
    return doc.substr(start, pos - start);
}

// Skips a tag from its '<' to just after its '>', minding quoted attribute values.
size_t skip_tag(std::string_view doc, size_t lt) {
    char quote = 0;
    for (size_t pos = lt + 1; pos < doc.size(); ++pos) {
        char c = doc[pos];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return pos + 1;
        }
    }
    throw ConversionError("a tag that never ends");
}

// Callers pass a position after the opening mark, so its own characters cannot serve as part of
// the terminator: "<!-->" does not count as a finished comment.
size_t skip_past(std::string_view doc, size_t from, std::string_view terminator) {
    size_t end = doc.find(terminator, from);
    if (end == std::string_view::npos)
        throw ConversionError("a " + std::string(doc.substr(from, 4)) + " that never ends");
    return end + terminator.size();
}

}  // namespace

std::string convert_text_to_paths(std::string_view doc, const FontPair& fonts) {
    std::string out;
    out.reserve(doc.size());
    size_t copied = 0;  // doc[copied, pos) is still to be copied
    size_t pos = 0;
    size_t where = 0;   // start of the construct being read, for error messages
    try {
        while ((pos = doc.find('<', pos)) != std::string_view::npos) {
            where = pos;
            // Comments and CDATA sections must be recognised before any element name is read, or a
            // "<text" quoted inside one would be converted.
            if (doc.substr(pos, 4) == "<!--") {
                pos = skip_past(doc, pos + 4, "-->");
                continue;
            }
            if (doc.substr(pos, 9) == "<![CDATA[") {
                pos = skip_past(doc, pos + 9, "]]>");
                continue;
            }
            std::string_view name = element_name(doc, pos);
            if (name == "tspan" || name == "textPath" || name == "tref")
                throw ConversionError("<" + std::string(name) + "> is not supported");
            if (name != "text") {
                // Skips just the tag, not the element, so that text nested in groups is still
                // found.
                pos = skip_tag(doc, pos);
                continue;
            }

            size_t element_start = pos;
            size_t cursor = pos + 1 + name.size();
            bool self_closing = false;
            std::vector<Attribute> attributes = read_attributes(doc, cursor, self_closing);
            std::string_view content;
            if (!self_closing) {
                // Character data cannot hold a bare '<', so the next one must begin the closing
                // tag; anything else there is nested markup and is refused below.
                size_t content_end = doc.find('<', cursor);
                if (content_end == std::string_view::npos)
                    throw ConversionError("a <text> that never ends");
                content = doc.substr(cursor, content_end - cursor);
                if (doc.substr(content_end, 6) != "</text") {
                    if (doc.substr(content_end, 2) == "</")
                        throw ConversionError("a <text> without its </text>");
                    where = content_end;
                    std::string_view inner = element_name(doc, content_end);
                    throw ConversionError(
                        inner.empty() ? std::string("markup inside <text>")
                                      : "<" + std::string(inner) + "> inside <text> is not supported");
                }
                // Six characters is the length of "</text". The match above would also accept
                // "</textPath", but the check for '>' after optional space rejects it.
                cursor = content_end + 6;
                while (cursor < doc.size() && is_space(doc[cursor])) ++cursor;
                if (cursor >= doc.size() || doc[cursor] != '>')
                    throw ConversionError("a </text> it cannot parse");
                ++cursor;
            }
            // Copies the untouched stretch before the element, then the replacement. Both
            // positions then move past the element, so its source is neither copied nor scanned
            // again.
            out.append(doc.substr(copied, element_start - copied));
            out += text_to_path(attributes, content, fonts);
            copied = pos = cursor;
        }
    } catch (const ConversionError& e) {
        // Adds the line in one place, so the helpers can throw without knowing their position.
        // Here "where" still marks the construct that was being read.
        throw ConversionError("line " + std::to_string(line_of(doc, where)) + ": " + e.what());
    }
    // The remainder after the last replaced element; with no such element copied is still 0 and
    // the whole document goes through unchanged.
    out.append(doc.substr(copied));
    return out;
}

}  // namespace lagu::svg_text
