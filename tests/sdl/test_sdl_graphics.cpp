// Drawing on the software renderer, read back pixel by pixel: rectangles and circles, canvases,
// pictures and wrapped text.
#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "runtime/text_layout.h"
#include "sdl_fixture.h"

namespace lagu::sdl::test {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};

// Each test gets a new window, asset folder and SdlGraphics. Tests draw through g_, then read the
// window's pixels back and compare them with exact colours or counts of lit pixels, so a shape
// that is one pixel off makes them fail.
class GraphicsTest : public ::testing::Test {
protected:
    // Pictures of the table: a sized one, a two-frame toggle, one sized by its art, a PNG.
    const std::array<PictureInfo, 4> table_{{
        {"white_box", 50, 50},
        {"toggle", 40, 40, 2},
        {"art_sized", 0, 0},
        {"png_box", 20, 20},
    }};

    void SetUp() override {
        assets_.svg("white_box.svg", 100, 100, "#ffffff");
        assets_.svg("toggle.0.svg", 40, 40, "#ff0000");
        assets_.svg("toggle.1.svg", 40, 40, "#0000ff");
        assets_.svg("art_sized.svg", 30, 20, "#00ff00");
        // The PNG is made here, as a plain yellow square. The surface has its own pixel format, so
        // SDL_MapRGB has to be given that format.
        SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(png, nullptr, SDL_MapRGB(png->format, 255, 255, 0));
        IMG_SavePNG(png, (assets_.root() + "pictures/png_box.png").c_str());
        SDL_FreeSurface(png);
        g_ = std::make_unique<SdlGraphics>(window_.renderer(), dir_, table_);
        ASSERT_TRUE(g_->add_font("lyrics", LAGU_TEST_FONT, 22));
        // Leaves the screen black, which the tests need because they count every pixel that is not
        // black as drawn.
        g_->begin_frame();
    }
    void clear() { g_->begin_frame(); }
    Pixels pixels() { return window_.pixels(); }
    // Every lit pixel of the screen.
    std::set<std::pair<int, int>> lit_set() {
        Pixels p = pixels();
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < p.h(); ++y)
            for (int x = 0; x < p.w(); ++x)
                if (p.lit(x, y)) out.insert({x, y});
        return out;
    }

    // The order of these members matters: they are destroyed from the last to the first, so g_
    // goes before the window whose renderer its textures belong to.
    Window window_;
    AssetFolder assets_;
    AssetDir dir_{assets_.root()};
    std::unique_ptr<SdlGraphics> g_;
};

// ---- rectangles and circles --------------------------------------------------------------

struct RectCase {
    // The two corners may come in either order, and both belong to the rectangle.
    bool outline;
    int x1, y1, x2, y2;
};

TEST_F(GraphicsTest, RectanglesIncludeBothCorners) {
    const RectCase cases[] = {
        {true, 39, 74, 440, 475},  // the lyrics panel's frame
        {false, 0, 0, 400, 400},   // a canvas background, both corners included
        {false, 10, 10, 20, 15},
        {true, 120, 130, 100, 105},  // corners given the other way round
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.outline ? "outline " : "fill ") << c.x1 << " "
                                          << c.y1 << " " << c.x2 << " " << c.y2);
        clear();
        g_->set_colour(kRed);
        g_->rect(c.x1, c.y1, c.x2, c.y2, c.outline);
        const Pixels p = pixels();
        // The corners are sorted here, so that the last case, from (120, 130) to (100, 105), is
        // checked as 100 to 120 by 105 to 130.
        const int l = std::min(c.x1, c.x2), r = std::max(c.x1, c.x2);
        const int t = std::min(c.y1, c.y2), b = std::max(c.y1, c.y2);
        for (auto [x, y] : {std::pair{l, t}, {r, t}, {l, b}, {r, b}})
            EXPECT_EQ(p.at(x, y), (Pixel{255, 0, 0})) << "corner " << x << "," << y;
        // Both corners count, hence the + 1: from 10 to 20 is 11 pixels and from 10 to 15 is 6, so
        // the small filled case lights 66.
        const int w = r - l + 1, h = b - t + 1;
        // The counted area reaches two pixels beyond the rectangle, so paint that spills over the
        // edge spoils the count. At the screen's corner the start is held to 0.
        const int lit = p.lit_count(std::max(0, l - 2), std::max(0, t - 2), w + 4, h + 4);
        // An outline has two rows and two columns that share four corner pixels. For 21 by 26 that
        // is 2 * 47 - 4 = 90.
        EXPECT_EQ(lit, c.outline ? 2 * (w + h) - 4 : w * h);
        if (c.outline) {
            EXPECT_FALSE(p.lit(l + 1, t + 1));
        }
    }
}

TEST_F(GraphicsTest, CircleOutlineIsTheEdgeOfTheFilledCircle) {
    // Radius 0 is the smallest case and gives a single pixel.
    for (int r : {0, 1, 3, 8, 20}) {
        SCOPED_TRACE(::testing::Message() << "radius " << r);
        const int cx = 100, cy = 120;
        clear();
        g_->set_colour(kRed);
        g_->circle(cx, cy, r, false);
        const auto disc = lit_set();
        clear();
        g_->circle(cx, cy, r, true);
        const auto ring = lit_set();

        // The disc: symmetric, reaching exactly r from the centre along both axes.
        for (auto [x, y] : disc) {
            const int dx = x - cx, dy = y - cy;
            // Mirroring across the vertical axis and swapping the two offsets is enough: repeated,
            // these two steps produce all eight symmetric positions of a pixel.
            EXPECT_TRUE(disc.count({cx - dx, cy + dy}) && disc.count({cx + dy, cy + dx}))
                << "asymmetric at " << dx << "," << dy;
            // This is the whole-number form of "no further than r + 0.5 from the centre", as (r +
            // 0.5) squared is r * r + r + 0.25. For radius 3 the limit is 12: offset (2, 2) gives
            // 8 and may be lit, (3, 2) gives 13 and may not.
            EXPECT_LE(dx * dx + dy * dy, r * r + r);
        }
        for (auto [x, y] : {std::pair{cx + r, cy}, {cx - r, cy}, {cx, cy + r}, {cx, cy - r}})
            EXPECT_TRUE(disc.count({x, y}));
        EXPECT_FALSE(disc.count({cx + r + 1, cy}));

        // The ring: the disc's pixels that have a neighbour outside the disc, nothing else.
        std::set<std::pair<int, int>> edge;
        for (auto [x, y] : disc)
            if (!disc.count({x + 1, y}) || !disc.count({x - 1, y}) || !disc.count({x, y + 1}) ||
                !disc.count({x, y - 1}))
                edge.insert({x, y});
        EXPECT_EQ(ring, edge);
        // For radius 0 the centre is itself the edge, so a hollow middle is only asked of larger
        // circles.
        if (r >= 2) {
            EXPECT_FALSE(ring.count({cx, cy}));
        }
    }
}

TEST_F(GraphicsTest, TheDrawingColourStaysTheAppsAcrossCanvasesAndFrames) {
    g_->set_colour(kGreen);
    // Making a canvas clears it in black: the app's colour must still hold afterwards.
    const CanvasId c = g_->create_canvas("panel", 10, 10);
    g_->rect(0, 0, 4, 4, false);
    // The new frame wipes the rectangle above. What counts is that beginning a frame, which clears
    // in black, leaves the drawing colour alone.
    clear();  // a new frame
    g_->rect(5, 5, 6, 6, false);
    g_->target_canvas(c);
    g_->rect(0, 0, 9, 9, false);
    g_->target_screen();
    g_->draw_canvas(c, 50, 50);
    const Pixels p = pixels();
    EXPECT_EQ(g_->colour(), kGreen);
    EXPECT_EQ(p.at(5, 5), (Pixel{0, 255, 0}));
    // The canvas stands at (50, 50), so this is its own pixel (5, 5), drawn in the green that was
    // set before the canvas existed.
    EXPECT_EQ(p.at(55, 55), (Pixel{0, 255, 0}));
}

// ---- canvases ----------------------------------------------------------------------------

TEST_F(GraphicsTest, CanvasIsDrawnWithItsCornerAtThePositionAndCutsOffWhatFallsOutside) {
    // The canvas has pixels 0 to 399 each way, so (399, 399) is its last one.
    const CanvasId c = g_->create_canvas("panel", 400, 400);
    ASSERT_TRUE(g_->canvas_exists(c));
    g_->target_canvas(c);
    g_->set_colour({0, 0, 200});
    g_->rect(-50, -50, 900, 900, false);  // far beyond the canvas
    g_->set_colour(kRed);
    // A rectangle whose corners coincide is one pixel. Red and green mark the first and last pixel
    // of the canvas, so an error of one in its position shows.
    g_->rect(0, 0, 0, 0, false);
    g_->set_colour(kGreen);
    g_->rect(399, 399, 399, 399, false);
    g_->target_screen();
    g_->draw_canvas(c, 40, 75);

    const Pixels p = pixels();
    EXPECT_EQ(p.at(40, 75), (Pixel{255, 0, 0}));
    // 40 + 399 = 439 and 75 + 399 = 474: the green mark must land exactly here.
    EXPECT_EQ(p.at(439, 474), (Pixel{0, 255, 0}));
    EXPECT_EQ(p.at(200, 200), (Pixel{0, 0, 200}));
    // These four pixels lie just outside the canvas, two beside each marked corner. They stay
    // black only if the oversized blue fill was cut at the canvas edge.
    for (auto [x, y] : {std::pair{39, 75}, {40, 74}, {440, 474}, {439, 475}})
        EXPECT_FALSE(p.lit(x, y)) << x << "," << y;
}

TEST_F(GraphicsTest, DrawingIntoALostCanvasReachesNothing) {
    const CanvasId c = g_->create_canvas("panel", 100, 100);
    // Stands for the platform dropping its textures. The app still holds the old id and may go on
    // using it until it asks canvas_exists.
    g_->lose_textures();
    EXPECT_FALSE(g_->canvas_exists(c));
    // Targeting a canvas that is gone must swallow the drawing. If the target fell back to the
    // screen, the red rectangle below would cover all 480 by 800 pixels.
    g_->target_canvas(c);
    g_->set_colour(kRed);
    g_->rect(0, 0, 479, 799, false);
    g_->picture("white_box", 0, 0, 0);
    g_->target_screen();
    g_->draw_canvas(c, 0, 0);
    EXPECT_EQ(pixels().lit_count(0, 0, 480, 800), 0);

    const CanvasId again = g_->create_canvas("panel", 100, 100);
    // The id is not given out again, so an id kept from before the loss cannot suddenly mean the
    // new canvas.
    EXPECT_NE(again, c);
    EXPECT_TRUE(g_->canvas_exists(again));
}

// ---- pictures ----------------------------------------------------------------------------

TEST_F(GraphicsTest, PicturesAreDrawnUntintedAtTheirSize) {
    // Red is set on purpose: pictures have to ignore the drawing colour, and a tinted white box
    // would come out red.
    g_->set_colour(kRed);
    g_->picture("white_box", 0, 10, 10);      // 100 x 100 art, table size 50 x 50
    g_->picture("art_sized", 0, 100, 10);     // sized by its art: 30 x 20
    g_->picture("png_box", 0, 200, 10);       // a PNG at its table size
    const Pixels p = pixels();
    EXPECT_EQ(p.at(10, 10), (Pixel{255, 255, 255}));
    // The counted area is larger than the picture, so 2500 lit pixels prove that the 100 by 100
    // art was scaled down to 50 by 50 and not merely cut off.
    EXPECT_EQ(p.lit_count(0, 0, 90, 90), 50 * 50);
    EXPECT_EQ(p.lit_count(90, 0, 90, 90), 30 * 20);
    EXPECT_EQ(p.at(105, 15), (Pixel{0, 255, 0}));
    EXPECT_EQ(p.lit_count(190, 0, 90, 90), 20 * 20);
    EXPECT_EQ(p.at(205, 15), (Pixel{255, 255, 0}));
    // A table size of 0 by 0 means that the art decides, so the answer comes from the SVG.
    EXPECT_EQ(g_->picture_size("art_sized"), (Size{30, 20}));
    EXPECT_EQ(g_->picture_size("white_box"), (Size{50, 50}));
}

TEST_F(GraphicsTest, TwoFramePictureShowsEachStillFrameFromItsOwnFile) {
    g_->picture("toggle", 0, 0, 0);
    g_->picture("toggle", 1, 100, 0);
    const Pixels p = pixels();
    EXPECT_EQ(p.at(20, 20), (Pixel{255, 0, 0}));
    EXPECT_EQ(p.at(120, 20), (Pixel{0, 0, 255}));
}

TEST_F(GraphicsTest, PicturesLoadOncePerScreenAndComeBackAfterTheTexturesAreLost) {
    const Screen screen{"room", 30, "white_box", {{"button", 0, 0, "toggle"}}};
    g_->screen_entered(screen);  // starts reading the screen's pictures ahead
    g_->picture("white_box", 0, 0, 0);
    g_->picture("toggle", 1, 0, 0);
    // The baseline is taken after both pictures have been drawn once, so loads made ahead of time
    // or on first use are already in it.
    const long loaded = g_->pictures().loads();
    for (int frame = 0; frame < 3; ++frame) {
        clear();
        g_->picture("white_box", 0, 0, 0);
        g_->picture("toggle", 1, 0, 0);
    }
    EXPECT_EQ(g_->pictures().loads(), loaded);

    g_->lose_textures();
    clear();
    g_->picture("white_box", 0, 0, 0);
    // The textures are gone, so the picture has to be read again. The pixel check after it shows
    // that the reloaded picture is also drawn.
    EXPECT_GT(g_->pictures().loads(), loaded);
    EXPECT_EQ(pixels().at(25, 25), (Pixel{255, 255, 255}));
}

// ---- text --------------------------------------------------------------------------------

const std::string kSample = "\xE2\x80\x9CTwinkle\xE2\x80\x9D, little star\xE2\x80\xA6 \xE2\x80\xBB";

TEST_F(GraphicsTest, TextInTwoColoursHasTheSameGlyphCoverage) {
    g_->set_colour(kRed);
    // The sample has characters of several bytes, so UTF-8 handling is part of what is compared.
    g_->text(10, 10, kSample, 400);
    const Pixels red = pixels();
    clear();
    g_->set_colour(kGreen);
    g_->text(10, 10, kSample, 400);
    const Pixels green = pixels();
    int ink = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 420; ++x) {
            // On black, the red channel of red text and the green channel of green text both hold
            // the glyph's coverage. Equal values mean that the colour changed nothing about the
            // shape.
            ASSERT_EQ(red.at(x, y).r, green.at(x, y).g) << x << "," << y;
            ink += red.at(x, y).r > 0;
        }
    // Guards against an empty success: two blank screens would pass the comparison above.
    EXPECT_GT(ink, 200);
}

TEST_F(GraphicsTest, CachedTextLooksLikeGlyphsRenderedInTheColour) {
    TTF_Font* ttf = TTF_OpenFont(LAGU_TEST_FONT, 22);
    const Font font{"lyrics", ttf};
    // Rewritten lines give the very pixels; SDL blends a colour-modulated copy on its generic
    // path and a plain one on its fast path, which round apart by one level at most.
    for (auto [tint, tolerance] : {std::pair{Tint::rewrite, 0}, {Tint::modulate, 1}}) {
        SCOPED_TRACE(tint == Tint::rewrite ? "rewrite" : "modulate");
        // A new cache for each way of colouring, so that lines_rendered starts from zero and both
        // colours must share a single rendering.
        TextCache cache(window_.renderer(), 1u << 20, tint);
        int ink = 0;
        for (const Color c : {Color{200, 120, 40}, Color{30, 60, 250}}) {
            clear();
            cache.draw(font, kSample, 400, 10, 10, c, 800);
            const Pixels cached = pixels();

            clear();  // the same line rendered the plain way, in the colour
            // The reference skips the cache: SDL_ttf renders the line directly in the wanted
            // colour, at the same place and size.
            SDL_Surface* s = TTF_RenderUTF8_Blended(ttf, kSample.c_str(), SDL_Color{c.r, c.g, c.b, 255});
            SDL_Texture* t = SDL_CreateTextureFromSurface(window_.renderer(), s);
            const SDL_Rect dst{10, 10, s->w, s->h};
            SDL_RenderCopy(window_.renderer(), t, nullptr, &dst);
            const Pixels plain = pixels();
            SDL_DestroyTexture(t);
            SDL_FreeSurface(s);

            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 420; ++x) {
                    const Pixel a = cached.at(x, y), b = plain.at(x, y);
                    // The largest difference of the three channels decides. Rewriting allows 0;
                    // modulating allows 1.
                    ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}),
                              tolerance)
                        << x << "," << y << ": " << a << " against " << b;
                    ink += a != Pixel{};
                }
        }
        EXPECT_GT(ink, 400);
        EXPECT_EQ(cache.lines_rendered(), 1);  // one line, rendered once for both colours
    }
    TTF_CloseFont(ttf);
}

TEST_F(GraphicsTest, LinesAreRewrittenOnlyWhenTheColourChanges) {
    // The counts below hold only for this way of colouring, as modulating would not rewrite any
    // line.
    ASSERT_EQ(g_->texts().tint(), Tint::rewrite);  // the software renderer's way
    const std::string text = "one\r\ntwo\r\nthree#";
    g_->set_colour(kRed);
    for (int frame = 0; frame < 4; ++frame) g_->text(0, 0, text, 400);
    // Three lines are coloured in the first frame, and the other three frames reuse them, so the
    // count is 3 and not 12.
    EXPECT_EQ(g_->texts().lines_recoloured(), 3);
    clear();
    g_->set_colour(kGreen);
    g_->text(0, 0, text, 400);
    // The change to green rewrites each of the three lines once more, 3 + 3 = 6.
    EXPECT_EQ(g_->texts().lines_recoloured(), 6);
    const Pixels p = pixels();
    int red = 0, green = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 480; ++x) {
            red += p.at(x, y).r > 0;
            green += p.at(x, y).g > 0;
        }
    // Any red left would mean that a line was drawn from its old pixels.
    EXPECT_EQ(red, 0);
    EXPECT_GT(green, 100);
}

TEST_F(GraphicsTest, DrawnLinesFollowTheMeasuredLayout) {
    // Hard breaks (CR LF, '#'), an indent, an empty line and a line that must wrap.
    const std::string text =
        "One two three four five six seven eight nine ten\r\n  indented\r\n\r\nlast#";
    const int width = 200;
    g_->set_colour({255, 255, 255});
    // The height is asked for before anything is drawn, so measuring must not depend on an earlier
    // text call.
    const int height = g_->text_height(text, width);
    g_->text(0, 0, text, width);
    const Pixels p = pixels();

    // The same font file and size are opened a second time, so that the expected layout is
    // measured independently of g_.
    TTF_Font* font = TTF_OpenFont(LAGU_TEST_FONT, 22);
    const int skip = TTF_FontLineSkip(font);
    const auto lines = layout_text(text, width, [&](std::string_view s) {
        int w = 0;
        // A string_view need not end in a zero byte, and SDL_ttf needs one, hence the copy.
        TTF_SizeUTF8(font, std::string(s).c_str(), &w, nullptr);
        return w;
    }, skip);
    TTF_CloseFont(font);

    ASSERT_GE(lines.size(), 5u);  // the first line wrapped at least once
    EXPECT_EQ(height, static_cast<int>(lines.size()) * skip);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line owns a strip one line skip high. Empty lines must leave theirs black and still
        // take up the height.
        const int ink = p.lit_count(0, lines[i].top, 480, skip);
        if (lines[i].text.empty()) {
            EXPECT_EQ(ink, 0) << "line " << i;
        } else {
            EXPECT_GT(ink, 0) << "line " << i;
        }
        // From column 201 the width of 279 reaches exactly to the screen's edge at 480, so a line
        // that was not wrapped in time is caught.
        EXPECT_EQ(p.lit_count(width + 1, lines[i].top, 479 - width, skip), 0) << "line " << i;
    }
    EXPECT_EQ(p.lit_count(0, height, 480, 800 - height), 0);
}

TEST_F(GraphicsTest, TextRendersEachLineOnceAndOnlyTheLinesThatShow) {
    std::string text;
    for (int i = 1; i <= 55; ++i) text += "Line number " + std::to_string(i) + "\r\n";
    text += "#";
    const CanvasId c = g_->create_canvas("panel", 400, 400);
    // The height of a single line of text is the line skip.
    const int skip = g_->text_height("a", 400);
    // Full lines plus the one cut by the lower edge: with a skip of 30, for example, 400 / 30 + 1
    // = 14. The checks below leave one line of room either way.
    const int shown = 400 / skip + 1;

    g_->target_canvas(c);
    g_->text(0, 0, text, 400);
    const long first = g_->texts().lines_rendered();
    EXPECT_GE(first, shown - 1);
    EXPECT_LE(first, shown + 1);
    for (int frame = 0; frame < 5; ++frame) g_->text(0, 0, text, 400);
    EXPECT_EQ(g_->texts().lines_rendered(), first);

    // A shift by whole lines leaves the cut at the bottom where it was, so exactly ten unseen
    // lines appear and those still in view come from the cache.
    g_->text(0, -skip * 10, text, 400);  // scrolled by ten lines: ten more show
    EXPECT_EQ(g_->texts().lines_rendered(), first + 10);
    g_->target_screen();
}

}  // namespace
}  // namespace lagu::sdl::test
