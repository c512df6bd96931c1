// The text-to-path converter: lettering becomes glyph paths that sit where the text stood,
// everything else in the picture is left alone, and input it cannot honour is refused.
#include "svg_text_to_path_lib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <regex>
#include <string>

namespace {

using lagu::svg_text::convert_text_to_paths;
using lagu::svg_text::ConversionError;
using lagu::svg_text::FontPair;

// The fonts are loaded on the first call and kept for the rest of the run, so the tests share one
// pair and the returned reference stays valid.
const FontPair& andika() {
    static const FontPair fonts(LAGU_ANDIKA_REGULAR, LAGU_ANDIKA_BOLD);
    return fonts;
}

std::string picture(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"100\" "
           "viewBox=\"0 0 400 100\">\n" + body + "\n</svg>\n";
}

// Every <path .../> element of a converted document.
std::vector<std::string> paths_of(const std::string& svg) {
    std::vector<std::string> found;
    // A match ends at the first closing bracket, so this works for self-closing paths whose
    // attribute values contain no such bracket.
    static const std::regex path_element("<path [^>]*/>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path_element);
         it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

std::string attribute(const std::string& element, const std::string& name) {
    std::smatch m;
    // The leading space keeps a short name from matching the tail of a longer one, as d would in
    // id. The name goes into the pattern as it is, so it must hold no characters with a special
    // meaning in a regex.
    std::regex pattern(" " + name + "=\"([^\"]*)\"");
    return std::regex_search(element, m, pattern) ? m[1].str() : std::string();
}

struct Bounds {
    // The box starts inside out, so the first coordinate replaces both sides. The other members
    // are derived from left, which must therefore stay the first one declared.
    double left = std::numeric_limits<double>::max(), right = -left;
    double top = left, bottom = -left;
    double centre_x() const { return (left + right) / 2; }
};

// Bounds of path data made of absolute M L Q C commands and Z, control points included.
Bounds bounds_of(const std::string& d) {
    Bounds b;
    // M, L, Q and C all take coordinate pairs, so flipping this flag after each number is enough.
    // A command with single values, such as H or V, would put the two axes out of step.
    bool is_x = true;
    const char* p = d.c_str();
    while (*p) {
        if (std::isalpha(static_cast<unsigned char>(*p)) || *p == ' ') {
            ++p;
            continue;
        }
        char* end = nullptr;
        double v = std::strtod(p, &end);
        EXPECT_NE(end, p) << "unreadable path data at: " << p;
        // EXPECT_NE records the failure and carries on. Without this break p would not advance and
        // the loop would not end.
        if (end == p) break;
        p = end;
        if (is_x) {
            b.left = std::min(b.left, v);
            b.right = std::max(b.right, v);
        } else {
            b.top = std::min(b.top, v);
            b.bottom = std::max(b.bottom, v);
        }
        is_x = !is_x;
    }
    return b;
}

Bounds bounds_of_only_path(const std::string& svg) {
    auto paths = paths_of(svg);
    EXPECT_EQ(paths.size(), 1u) << svg;
    return paths.empty() ? Bounds{} : bounds_of(attribute(paths[0], "d"));
}

TEST(SvgTextToPath, TextBecomesAPathWithItsPaint) {
    std::string in = picture(
        "<rect x=\"0\" y=\"0\" width=\"400\" height=\"100\" fill=\"#fff\"/>\n"
        "<text x=\"20\" y=\"70\" font-size=\"40\" fill=\"#2b2d42\" stroke=\"#ffffff\" "
        "stroke-width=\"3\" font-weight=\"bold\">Balonku</text>");
    std::string out = convert_text_to_paths(in, andika());

    EXPECT_EQ(out.find("<text"), std::string::npos);
    EXPECT_NE(out.find("<rect x=\"0\" y=\"0\" width=\"400\" height=\"100\" fill=\"#fff\"/>\n"),
              std::string::npos);
    auto paths = paths_of(out);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(attribute(paths[0], "fill"), "#2b2d42");
    EXPECT_EQ(attribute(paths[0], "stroke"), "#ffffff");
    EXPECT_EQ(attribute(paths[0], "stroke-width"), "3");

    // Glyphs stand on the baseline and rise above it (y grows downwards in SVG), starting
    // near x and about as tall as a capital at 40 px.
    Bounds b = bounds_of(attribute(paths[0], "d"));
    // Works because Balonku has no letter that hangs below the line. The 1.5 leaves room for round
    // letters that dip slightly under it.
    EXPECT_NEAR(b.bottom, 70, 1.5);
    EXPECT_GT(b.top, 70 - 40);
    EXPECT_LT(b.top, 70 - 20);
    EXPECT_GE(b.left, 20);
    EXPECT_LT(b.left, 26);
    EXPECT_GT(b.right - b.left, 100);  // seven letters at 40 px
}

TEST(SvgTextToPath, AnchorPlacesTheRunAroundX) {
    struct Case {
        const char* anchor;
        // Picks the side of the outline that must land on x: left for start, centre for middle,
        // right for end. The check needs its tolerance of 2.5 because glyphs carry a little space
        // at their sides, so the ink does not fill the run exactly.
        double (*edge)(const Bounds&);
    };
    const Case cases[] = {
        {"start", [](const Bounds& b) { return b.left; }},
        {"middle", [](const Bounds& b) { return b.centre_x(); }},
        {"end", [](const Bounds& b) { return b.right; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        std::string in = picture(std::string("<text x=\"200\" y=\"60\" font-size=\"32\" ") +
                                 "text-anchor=\"" + c.anchor + "\">Nursery Rhymes</text>");
        Bounds b = bounds_of_only_path(convert_text_to_paths(in, andika()));
        EXPECT_NEAR(c.edge(b), 200, 2.5);
    }
}

TEST(SvgTextToPath, SizeScalesTheOutline) {
    Bounds small = bounds_of_only_path(convert_text_to_paths(
        picture("<text x=\"10\" y=\"50\" font-size=\"20\">Lagu</text>"), andika()));
    Bounds large = bounds_of_only_path(convert_text_to_paths(
        picture("<text x=\"10\" y=\"50\" font-size=\"40\">Lagu</text>"), andika()));
    // Widths and rises above the baseline are compared, since x and y are the same in both
    // pictures and would distort a ratio of plain coordinates.
    EXPECT_NEAR((large.right - large.left) / (small.right - small.left), 2.0, 0.02);
    EXPECT_NEAR((50 - large.top) / (50 - small.top), 2.0, 0.02);
}

TEST(SvgTextToPath, BoldPicksTheBoldFace) {
    auto d_of = [](const char* weight) {
        std::string in = picture(std::string("<text x=\"0\" y=\"50\" font-size=\"30\" "
                                             "font-weight=\"") + weight + "\">Home</text>");
        return attribute(paths_of(convert_text_to_paths(in, andika())).at(0), "d");
    };
    EXPECT_NE(d_of("bold"), d_of("normal"));
    EXPECT_EQ(d_of("bold"), d_of("700"));
    // Both runs start at x 0, so the right edge alone shows which is wider.
    EXPECT_GT(bounds_of(d_of("bold")).right, bounds_of(d_of("normal")).right);
}

// Characters written in different ways must give the very same outline.
TEST(SvgTextToPath, CharactersAreDecodedBeforeLayout) {
    struct Case {
        const char* written;
        const char* plain;
    };
    const Case cases[] = {
        {"Tom &amp; Jerry", "Tom & Jerry"},      {"1 &lt; 2 &gt; 0", "1 < 2 > 0"},
        {"&quot;Hi&quot; &apos;yo&apos;", "\"Hi\" 'yo'"},
        {"Caf&#233;", "Caf\xC3\xA9"},            {"Caf&#xE9;", "Caf\xC3\xA9"},
        {"  Ten\n    Little\tFingers ", "Ten Little Fingers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        std::string d_written = attribute(
            paths_of(convert_text_to_paths(
                         picture(std::string("<text x=\"5\" y=\"50\" font-size=\"24\">") +
                                 c.written + "</text>"),
                         andika()))
                .at(0),
            "d");
        // The expected outline comes straight from the font, with the characters decoded here, so
        // the comparison covers the converter's decoding and whitespace handling and not the shape
        // of the glyphs.
        std::u32string plain;
        for (const char* p = c.plain; *p; ++p) {
            auto byte = static_cast<unsigned char>(*p);
            // C3 opens a two-byte UTF-8 character and is the only such lead byte in the table. For
            // C3 A9, C0 | (A9 & 3F) is C0 | 29, which gives E9, an e with an acute accent. The
            // extra ++p steps over the second byte.
            if (byte == 0xC3) plain += static_cast<char32_t>(0xC0 | (p[1] & 0x3F)), ++p;
            else plain += static_cast<char32_t>(byte);
        }
        EXPECT_EQ(d_written, andika().outline(plain, false, 5, 50, 24, nullptr));
    }
}

TEST(SvgTextToPath, PicturesWithoutTextAreCopiedUnchanged) {
    std::string in =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"80\" viewBox=\"0 0 80 80\">\n"
        "  <!-- a <text> in a comment is not lettering -->\n"
        "  <defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#fa0\"/></linearGradient></defs>\n"
        "  <g transform=\"translate(4 4)\"><circle cx=\"36\" cy=\"36\" r=\"30\" fill=\"url(#g)\" data-x='a>b'/></g>\n"
        "</svg>";
    // Equality to the last byte covers what a parse and rewrite could alter: the carriage return
    // on the first line, the comment with a text tag in it, the bracket inside a quoted attribute
    // and the missing final line break.
    EXPECT_EQ(convert_text_to_paths(in, andika()), in);
}

TEST(SvgTextToPath, UnsupportedInputIsRefused) {
    struct Case {
        const char* why;
        const char* body;
    };
    // In the invalid UTF-8 row, C3 promises a continuation byte and the bracket after it is not
    // one. The character in the row above it decodes properly and is refused because the font has
    // no glyph for it.
    const Case cases[] = {
        {"tspan inside text", "<text x=\"0\" y=\"20\" font-size=\"20\">a<tspan>b</tspan></text>"},
        {"tspan elsewhere", "<tspan>b</tspan>"},
        {"unknown entity", "<text x=\"0\" y=\"20\" font-size=\"20\">&nbsp;</text>"},
        {"bare ampersand", "<text x=\"0\" y=\"20\" font-size=\"20\">a & b</text>"},
        {"no font size", "<text x=\"0\" y=\"20\">a</text>"},
        {"font size in em", "<text x=\"0\" y=\"20\" font-size=\"2em\">a</text>"},
        {"list of x positions", "<text x=\"0 10\" y=\"20\" font-size=\"20\">ab</text>"},
        {"style attribute", "<text x=\"0\" y=\"20\" font-size=\"20\" style=\"fill:red\">a</text>"},
        {"unknown anchor", "<text x=\"0\" y=\"20\" font-size=\"20\" text-anchor=\"left\">a</text>"},
        {"unclosed text", "<text x=\"0\" y=\"20\" font-size=\"20\">a"},
        {"glyph the font lacks", "<text x=\"0\" y=\"20\" font-size=\"20\">&#x1F3B5;</text>"},
        {"invalid UTF-8", "<text x=\"0\" y=\"20\" font-size=\"20\">\xC3(</text>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        try {
            convert_text_to_paths(picture(c.body), andika());
            // Reached when nothing was thrown. An exception of another type is not caught here and
            // fails the test by itself.
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& e) {
            // The body stands on the second line of the fixture.
            EXPECT_EQ(std::string(e.what()).rfind("line 2: ", 0), 0u) << e.what();
        }
    }
}

TEST(SvgTextToPath, EveryTextOfAPictureIsConverted) {
    std::string in = picture(
        "<g transform=\"translate(10 0)\">\n"
        "<text x=\"0\" y=\"30\" font-size=\"20\" fill=\"#111\">Halaman 1 dari 6</text>\n"
        "</g>\n"
        "<text x=\"0\" y=\"80\" font-size=\"20\" fill=\"#222\" opacity=\"0.5\">Lagu</text>\n"
        "<text x=\"0\" y=\"90\" font-size=\"20\">   </text>");
    std::string out = convert_text_to_paths(in, andika());
    auto paths = paths_of(out);
    ASSERT_EQ(paths.size(), 2u);  // the blank one leaves nothing behind
    // Paths come out in the order of the texts, so index 0 is the text in the group and index 1
    // the one after it.
    EXPECT_EQ(attribute(paths[0], "fill"), "#111");
    EXPECT_EQ(attribute(paths[1], "fill"), "#222");
    EXPECT_EQ(attribute(paths[1], "opacity"), "0.5");
    // The path must stay inside its group, or the group's shift of 10 would no longer apply to it.
    EXPECT_NE(out.find("<g transform=\"translate(10 0)\">\n<path "), std::string::npos);
    EXPECT_EQ(out.find("<text"), std::string::npos);
}

}  // namespace
