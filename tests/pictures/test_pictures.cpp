// The pictures in the build tree against the picture table: every picture the app draws is
// there, loads and has its size; every backdrop fits its panel; the backdrops of the outlined
// panels cover the whole canvas; and no picture source lies unused beside them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/pictures.h"
#include "lyrics/panel_style.h"

namespace lagu {
// How the test names its cases' parameters.
void PrintTo(const PictureInfo& p, std::ostream* os) { *os << p.name; }
void PrintTo(const PanelStyle& s, std::ostream* os) { *os << s.panel << " (" << s.backdrop << ")"; }
}  // namespace lagu

namespace {

namespace fs = std::filesystem;

constexpr int kCanvas = 400;  ///< side of a lyrics panel's canvas, pixels

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// The files a picture is drawn from: NAME.svg, or NAME.0.svg, NAME.1.svg ... for frames.
std::vector<std::string> file_names(const lagu::PictureInfo& p) {
    const std::string name(p.name);
    if (p.frames <= 1) return {name + ".svg"};
    std::vector<std::string> out;
    for (int i = 0; i < p.frames; ++i) out.push_back(name + "." + std::to_string(i) + ".svg");
    return out;
}

Surface load_built(std::string_view file) {
    const std::string path = std::string(LAGU_BUILT_PICTURES) + "/" + std::string(file);
    Surface s(IMG_Load(path.c_str()));
    EXPECT_TRUE(s) << path << " does not load: " << IMG_GetError();
    return s;
}

std::vector<lagu::PictureInfo> table() {
    const auto t = lagu::picture_table();
    return {t.begin(), t.end()};
}

std::string test_name(std::string_view name) {
    std::string out(name);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
        '_');
    return out;
}

// ---- every picture of the table ------------------------------------------------------------

class PictureFile : public testing::TestWithParam<lagu::PictureInfo> {};

TEST_P(PictureFile, IsBuiltFromItsSourceLoadsAndHasItsSize) {
    const lagu::PictureInfo& p = GetParam();
    for (const std::string& file : file_names(p)) {
        SCOPED_TRACE(file);
        // A build-tree copy left over from a removed source would hide the loss.
        EXPECT_TRUE(fs::exists(fs::path(LAGU_SOURCE_PICTURES) / file)) << "no source";
        ASSERT_TRUE(fs::exists(fs::path(LAGU_BUILT_PICTURES) / file)) << "not built";
        const Surface s = load_built(file);
        ASSERT_TRUE(s);
        if (p.w != 0) {
            EXPECT_EQ(s->w, p.w) << "width";
        }
        if (p.h != 0) {
            EXPECT_EQ(s->h, p.h) << "height";
        }
    }
}

std::string picture_case(const testing::TestParamInfo<lagu::PictureInfo>& p) {
    return test_name(p.param.name);
}

INSTANTIATE_TEST_SUITE_P(Table, PictureFile, testing::ValuesIn(table()), picture_case);

// ---- backdrops -----------------------------------------------------------------------------

class Backdrop : public testing::TestWithParam<lagu::PanelStyle> {};

TEST_P(Backdrop, FitsInsideItsPanelFromItsOffset) {
    const lagu::PanelStyle& style = GetParam();
    const Surface s = load_built(std::string(style.backdrop) + ".svg");
    ASSERT_TRUE(s);
    EXPECT_LE(s->w, kCanvas - style.backdrop_x) << style.backdrop << " at x " << style.backdrop_x;
    EXPECT_LE(s->h, kCanvas - style.backdrop_y) << style.backdrop << " at y " << style.backdrop_y;
}

std::string panel_case(const testing::TestParamInfo<lagu::PanelStyle>& p) {
    return test_name(p.param.panel);
}

INSTANTIATE_TEST_SUITE_P(Panels, Backdrop, testing::ValuesIn(lagu::panel_styles), panel_case);

/// Pixels of a picture that are not fully opaque, and the first of them.
struct SeeThrough {
    int count = 0;
    int first_x = -1, first_y = -1;
};

SeeThrough see_through(SDL_Surface* loaded) {
    Surface s(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SeeThrough out;
    if (!s || SDL_LockSurface(s.get()) != 0) return {-1};
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            if (row[x * 4 + 3] == 255) continue;
            if (out.count++ == 0) out.first_x = x, out.first_y = y;
        }
    }
    SDL_UnlockSurface(s.get());
    return out;
}

TEST(Backdrops, OfTheOutlinedPanelsCoverTheWholeCanvasOpaque) {
    // An outlined panel does not clear its canvas: wherever its backdrop leaves a pixel
    // uncovered or see-through, earlier frames' lyrics show and smear as the text scrolls.
    int outlined = 0;
    for (const lagu::PanelStyle& style : lagu::panel_styles) {
        if (style.background_mode == lagu::BackgroundMode::fill) continue;
        ++outlined;
        SCOPED_TRACE(std::string(style.panel) + ": " + std::string(style.backdrop));
        EXPECT_EQ(style.backdrop_x, 0);
        EXPECT_EQ(style.backdrop_y, 0);
        const Surface s = load_built(std::string(style.backdrop) + ".svg");
        if (!s) continue;
        EXPECT_EQ(s->w, kCanvas);
        EXPECT_EQ(s->h, kCanvas);
        const SeeThrough t = see_through(s.get());
        EXPECT_EQ(t.count, 0) << "first at (" << t.first_x << ", " << t.first_y << ")";
    }
    EXPECT_GT(outlined, 0) << "no outlined panel: the check above ran on nothing";
}

// ---- sources -------------------------------------------------------------------------------

TEST(PictureSources, EveryOneIsNamedInTheTable) {
    std::vector<std::string> named;
    for (const lagu::PictureInfo& p : lagu::picture_table())
        for (const std::string& file : file_names(p)) named.push_back(file);
    std::vector<std::string> strays;
    for (const fs::directory_entry& e : fs::directory_iterator(LAGU_SOURCE_PICTURES)) {
        const std::string file = e.path().filename().string();
        if (e.path().extension() != ".svg") continue;
        if (std::find(named.begin(), named.end(), file) == named.end()) strays.push_back(file);
    }
    std::sort(strays.begin(), strays.end());
    EXPECT_TRUE(strays.empty()) << "not in the picture table: " << testing::PrintToString(strays);
}

}  // namespace
