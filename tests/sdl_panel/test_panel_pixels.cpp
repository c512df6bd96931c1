// The lyrics panel on the SDL backend, read back pixel by pixel: the real panel of a `fill`
// style with a purple frame and a red knob (lirik_balonku) on a one-screen stage, drawn by
// SdlGraphics into the offscreen window, the rest of the platform the recording one. Checked:
// frame outline, knob fill and ring, text colour, backdrop and background through the first
// turns of the four-colour cycle; the knob and the text under a held pointer; a lost canvas.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "app/pictures.h"
#include "lyrics/colors.h"
#include "lyrics/lyrics_panel.h"
#include "lyrics/panel_style.h"
#include "platform/sim/sim_platform.h"
#include "runtime/stage.h"
#include "sdl_fixture.h"

namespace lagu::sdl::test {
namespace {

constexpr std::string_view kPanel = "lirik_balonku";

Pixel pixel(Color c) { return {c.r, c.g, c.b}; }

constexpr Pixel kWhite{255, 255, 255};
constexpr Pixel kBlack{0, 0, 0};
constexpr Pixel kPurple{128, 0, 128};
constexpr Pixel kRed{255, 0, 0};
// The test's backdrop: a square of a colour no scheme uses, 100 x 100 at the style's offset
// (170, 200), so on the screen from (210, 275) to (309, 374).
constexpr Pixel kTeal{0, 128, 128};
constexpr int kBackdropLeft = 40 + 170, kBackdropTop = 75 + 200, kBackdropSize = 100;

// Screen areas (x, y, w, h) inside the panel that hold one kind of thing: the lines of the
// text are short, so they stay left of the backdrop; right of it nothing is drawn but the
// background (the knob's disc starts at x 432).
struct Area {
    int x, y, w, h;
};
constexpr Area kTextArea{40, 75, 165, 400};
constexpr Area kBackgroundArea{320, 75, 106, 400};

// 28 short lines in stanzas of four, an empty line between them: 1008 pixels at the font's
// 36-pixel line skip, so the text scrolls by 608 pixels, more than the panel's height.
std::string lyrics() {
    const char* verses[] = {"Lima balon",   "merah, biru",   "hijau, kuning", "terbang tinggi",
                            "di atas awan", "angin bertiup", "satu lepas",    "tinggal empat"};
    std::string t;
    for (int i = 0; i < 27; ++i)
        t += i % 5 == 4 ? std::string("\r\n") : verses[i % 8] + std::string("\r\n");
    return t + "Dor!#";
}

// The panel and everything it draws with: a window, an asset folder holding the font and the
// test's backdrop, the backend's graphics, and a stage whose one screen holds the panel.
class PanelRig final : StageObserver {
public:
    PanelRig() {
        assets_.write("pictures/bg_balon.svg",
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                      "<rect width=\"100\" height=\"100\" fill=\"#008080\"/></svg>");
        graphics_ = std::make_unique<SdlGraphics>(window_.renderer(), dir_, picture_table());
        EXPECT_TRUE(graphics_->add_font(kLyricsFont, LAGU_TEST_FONT, 22));
        platform_ =
            std::make_unique<Platform>(Platform{sim_.audio, *graphics_, sim_.pointer, sim_.device,
                                                sim_.dialog, sim_.browser, sim_.ads});
        stage_ = std::make_unique<Stage>(
            *platform_, std::vector<Screen>{Screen{"room_ind_balonku", 30, {}, {{kPanel, 40, 75}}}},
            [this](std::string_view) {
                return std::make_unique<LyricsPanel>(*panel_style(kPanel), text_);
            });
        stage_->set_observer(this);
    }
    ~PanelRig() override {
        stage_.reset();  // the panel frees its canvas through the graphics
        graphics_.reset();
    }

    // One frame as the desktop runs it; the screen is read before it is presented.
    Pixels frame() {
        graphics_->begin_frame();
        stage_->run_frame();
        graphics_->target_screen();
        Pixels shown = window_.pixels();
        SDL_RenderPresent(window_.renderer());
        graphics_->end_frame();
        return shown;
    }
    Pixels frames(int n) {
        for (int i = 1; i < n; ++i) frame();
        return frame();
    }

    sim::SimPointer& pointer() { return sim_.pointer; }
    SdlGraphics& graphics() { return *graphics_; }
    const LyricsPanel& panel() const {
        return static_cast<const LyricsPanel&>(*stage_->controls()[0]);
    }

private:
    void screen_entered(const Screen& s) override { graphics_->screen_entered(s); }

    // As the desktop app has it: the software renderer, presenting straight to the window's
    // surface rather than through a hidden GL texture.
    struct SoftwareOnly {
        SoftwareOnly() {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    } software_only_;
    Window window_;
    AssetFolder assets_;
    AssetDir dir_{assets_.root()};
    std::string text_ = lyrics();
    std::unique_ptr<SdlGraphics> graphics_;
    sim::SimPlatform sim_{[](std::string_view) { return Size{}; }};
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Stage> stage_;
};

// ---- what one frame shows ----------------------------------------------------------------

bool in_knob(int x, int y, int knob_y) {
    const int dx = x - 440, dy = y - knob_y;
    return dx * dx + dy * dy <= 9 * 9;
}

// The frame outline from (39, 74) to (440, 475): purple all round, both corners included,
// except where the knob lies over it; one pixel wide, with the screen's black outside it.
void expect_frame_outline(const Pixels& p, int knob_y) {
    for (auto [x, y] : {std::pair{39, 74}, {440, 475}, {39, 475}, {440, 74}}) {
        if (in_knob(x, y, knob_y)) continue;
        EXPECT_EQ(p.at(x, y), kPurple) << "corner " << x << "," << y;
    }
    int wrong = 0, outside = 0;
    // An outline pixel, and its neighbour on the outside.
    auto check = [&](int x, int y, int out_x, int out_y) {
        if (!in_knob(x, y, knob_y)) wrong += p.at(x, y) != kPurple;
        if (!in_knob(out_x, out_y, knob_y)) outside += p.lit(out_x, out_y);
    };
    for (int x = 39; x <= 440; ++x) {
        check(x, 74, x, 73);
        check(x, 475, x, 476);
    }
    for (int y = 74; y <= 475; ++y) {
        check(39, y, 38, y);
        check(440, y, 441, y);
    }
    EXPECT_EQ(wrong, 0) << "outline pixels not purple";
    EXPECT_EQ(outside, 0) << "lit pixels just outside the outline";
}

// The knob centred on (440, knob_y): filled red, its ring in `ring`, nothing beyond it.
void expect_knob(const Pixels& p, int knob_y, Pixel ring) {
    EXPECT_EQ(p.at(440, knob_y), kRed) << "centre";
    for (auto [dx, dy] : {std::pair{5, 0}, {-5, 0}, {0, 5}, {0, -5}, {3, 3}, {-3, -3}})
        EXPECT_EQ(p.at(440 + dx, knob_y + dy), kRed) << "fill at " << dx << "," << dy;
    for (auto [dx, dy] : {std::pair{8, 0}, {-8, 0}, {0, 8}, {0, -8}})
        EXPECT_EQ(p.at(440 + dx, knob_y + dy), ring) << "ring at " << dx << "," << dy;
    EXPECT_EQ(p.at(440 + 10, knob_y), kBlack) << "right of the knob";
}

// The backdrop in its own colours at its offset, and the background white around it.
void expect_backdrop_and_background(const Pixels& p) {
    const int l = kBackdropLeft, t = kBackdropTop, r = l + kBackdropSize - 1,
              b = t + kBackdropSize - 1;
    for (auto [x, y] : {std::pair{l, t}, {r, t}, {l, b}, {r, b}, {l + 50, t + 50}})
        EXPECT_EQ(p.at(x, y), kTeal) << "backdrop at " << x << "," << y;
    for (auto [x, y] : {std::pair{r + 1, t + 50}, {l + 50, t - 1}, {l + 50, b + 1}})
        EXPECT_EQ(p.at(x, y), kWhite) << "beside the backdrop at " << x << "," << y;
    int not_white = 0;
    const Area a = kBackgroundArea;
    for (int y = a.y; y < a.y + a.h; ++y)
        for (int x = a.x; x < a.x + a.w; ++x) not_white += p.at(x, y) != kWhite;
    EXPECT_EQ(not_white, 0) << "background pixels that are not white";
}

// The text's pixels on the white background: how many there are, the colour most of them
// have, and how many are no blend of white and `colour` (antialiasing only blends the two).
struct Ink {
    int pixels = 0;
    Pixel dominant;
    int dominant_count = 0;
    int off_blend = 0;
};

Ink text_ink(const Pixels& p, Pixel colour) {
    Ink ink;
    std::map<std::tuple<int, int, int>, int> by_colour;
    for (int y = kTextArea.y; y < kTextArea.y + kTextArea.h; ++y)
        for (int x = kTextArea.x; x < kTextArea.x + kTextArea.w; ++x) {
            const Pixel q = p.at(x, y);
            if (q == kWhite) continue;
            ++ink.pixels;
            ++by_colour[{q.r, q.g, q.b}];
            int best = 255;
            for (int a = 0; a <= 255; ++a) {
                auto blend = [a](int c) { return 255 + (c - 255) * a / 255; };
                best = std::min(best, std::max({std::abs(q.r - blend(colour.r)),
                                                std::abs(q.g - blend(colour.g)),
                                                std::abs(q.b - blend(colour.b))}));
            }
            ink.off_blend += best > 3;
        }
    for (auto& [c, n] : by_colour)
        if (n > ink.dominant_count) {
            ink.dominant = {std::get<0>(c), std::get<1>(c), std::get<2>(c)};
            ink.dominant_count = n;
        }
    return ink;
}

void expect_text_in(const Pixels& p, Pixel colour) {
    const Ink ink = text_ink(p, colour);
    EXPECT_GT(ink.pixels, 2000) << "the text's pixels";
    EXPECT_EQ(ink.dominant, colour) << "the text's colour";
    EXPECT_GT(ink.dominant_count, ink.pixels / 4) << "pixels wholly in the text's colour";
    EXPECT_EQ(ink.off_blend, 0) << "text pixels of another colour";
}

// ---- the tests ---------------------------------------------------------------------------

TEST(PanelPixels, FourColourCycleFrameByFrame) {
    // The text is drawn in the colour of the frame, the knob's ring already in the next one.
    struct Case {
        int frame;
        Color text, ring;
    };
    const Case cases[] = {
        {1, colors::light_grey, colors::maroon},
        {101, colors::maroon, colors::olive},
        {102, colors::olive, colors::olive},
    };
    PanelRig rig;
    int drawn = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "frame " << c.frame);
        const Pixels p = rig.frames(c.frame - drawn);
        drawn = c.frame;
        expect_frame_outline(p, 75);
        expect_knob(p, 75, pixel(c.ring));
        expect_text_in(p, pixel(c.text));
        expect_backdrop_and_background(p);
    }
}

TEST(PanelPixels, HeldPointerMovesKnobAndText) {
    // The same first frame twice: at rest, and with the pointer held at y 275 (beside the
    // panel) from before it, which puts the knob at (440, 275) and the text half-way.
    Pixels rest(0, 0, {});
    {
        PanelRig rig;
        rest = rig.frame();
    }
    PanelRig rig;
    rig.pointer().press_at(5, 275);
    const Pixels held = rig.frame();
    expect_frame_outline(held, 275);
    EXPECT_EQ(held.at(440, 74), kPurple) << "the corner the knob left";
    expect_knob(held, 275, pixel(colors::maroon));
    expect_backdrop_and_background(held);
    expect_text_in(held, pixel(colors::light_grey));

    const int scale = rig.panel().scroll_scale;
    const int up = static_cast<int>(std::lround(0.5 * scale));
    ASSERT_TRUE(up > 100 && up < 350)
        << "half the scroll range, " << up << ", leaves rows to compare";
    // Each row of the text at rest shows, `up` pixels higher, in the held frame; the rows
    // that were below the panel are cut off at rest and show now.
    int moved = 0, differ = 0, new_ink = 0;
    for (int y = kTextArea.y; y < kTextArea.y + kTextArea.h; ++y)
        for (int x = kTextArea.x; x < kTextArea.x + kTextArea.w; ++x) {
            if (y + up < kTextArea.y + kTextArea.h) {
                differ += held.at(x, y) != rest.at(x, y + up);
                moved += rest.at(x, y + up) != kWhite;
            } else {
                new_ink += held.at(x, y) != kWhite;
            }
        }
    EXPECT_EQ(differ, 0) << "rows of the text not moved up by " << up;
    EXPECT_GT(moved, 500);
    EXPECT_GT(new_ink, 500) << "the text further down";
}

TEST(PanelPixels, LostCanvasIsDrawnAgainInTheSameFrame) {
    // Frames 3 and 4 both draw maroon text: losing every texture in between changes nothing.
    PanelRig rig;
    const Pixels before = rig.frames(3);
    rig.graphics().lose_textures();
    const Pixels after = rig.frame();
    int differ = 0;
    for (int y = 0; y < before.h(); ++y)
        for (int x = 0; x < before.w(); ++x) differ += before.at(x, y) != after.at(x, y);
    EXPECT_EQ(differ, 0);
    expect_text_in(after, pixel(colors::maroon));
    EXPECT_EQ(rig.graphics().live_canvases(), 1);
}

}  // namespace
}  // namespace lagu::sdl::test
