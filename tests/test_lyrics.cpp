// Lyrics display: the colour schemes frame by frame, the panel's drawing steps and the
// drawing colour they leave, the pointer, lost canvases, and the style table.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "harness.h"
#include "lyrics/colors.h"
#include "lyrics/lyrics_panel.h"
#include "lyrics/panel_style.h"
#include "lyrics/schemes.h"
#include "songs/catalogue.h"

using namespace lagu;
using namespace lagu::test;

namespace {

// Writes a colour as the simulated graphics log does after "colour ", so that expected operations
// can be built from named colours.
std::string rgb(Color c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

// Text colour drawn on frame n and knob outline colour of frame n, for frames 1..frames.
struct Timeline {
    std::vector<Color> text, knob;  // index 0 is frame 1
    // Frames count from 1 and the vectors from 0. Asking for frame 0 would read before the start.
    Color text_on(int frame) const { return text[frame - 1]; }
    Color knob_on(int frame) const { return knob[frame - 1]; }
};

// Keeps the panel's order within a frame: text is drawn in the colour left by the previous step,
// then the scheme steps, then the knob outline takes the new colour. So the knob on frame n has
// the colour of the text on frame n + 1. The state is passed by value and the caller's copy stays
// as it was.
Timeline run_scheme(Scheme scheme, Color fixed, SchemeState s, int frames) {
    Timeline t;
    for (int n = 1; n <= frames; ++n) {
        t.text.push_back(s.text_color);
        step_scheme(scheme, fixed, s);
        t.knob.push_back(s.text_color);
    }
    return t;
}

// Both ends are inclusive, so {2, 101} covers 100 frames.
struct Span {
    int from, to;
    Color colour;
};

// Frames outside the spans are not checked. ASSERT_EQ returns from this helper alone, so after a
// mismatch the calling test still goes on to its next expectation.
void expect_spans(const std::vector<Color>& got, const std::vector<Span>& spans, const char* what) {
    for (const Span& s : spans)
        for (int f = s.from; f <= s.to; ++f)
            ASSERT_EQ(got[f - 1], s.colour) << what << " frame " << f;
}

}  // namespace

// ---- schemes -----------------------------------------------------------------------------

TEST(Schemes, FourColourCycleFromZeroAndFromOne) {
    using namespace colors;
    // A lap lasts 400 frames: the text turns maroon on frame 401 and again on 801. The first
    // maroon run is a frame shorter than the second, 2 to 101 against 401 to 501, because frame 1
    // still shows the starting grey. Text frames 602 to 701 are left unchecked.
    Timeline zero = run_scheme(Scheme::four_color_cycle, {}, SchemeState{}, 900);
    expect_spans(zero.text,
                 {{1, 1, light_grey}, {2, 101, maroon}, {102, 201, olive}, {202, 301, green},
                  {302, 400, navy}, {401, 501, maroon}, {502, 601, olive}, {702, 800, navy},
                  {801, 801, maroon}},
                 "text from c 0");
    expect_spans(zero.knob,
                 {{1, 100, maroon}, {101, 200, olive}, {201, 300, green}, {301, 399, navy},
                  {400, 500, maroon}},
                 "knob from c 0");
    SchemeState one;
    // Starting the counter one ahead brings each colour change a frame forward: olive text begins
    // on frame 101 instead of 102.
    one.c = 1;
    Timeline early = run_scheme(Scheme::four_color_cycle, {}, one, 600);
    expect_spans(early.text,
                 {{1, 1, light_grey}, {2, 100, maroon}, {101, 200, olive}, {201, 300, green},
                  {301, 399, navy}, {400, 500, maroon}},
                 "text from c 1");
}

TEST(Schemes, HsvDriftStaysGreyThenTintsEveryFifthFrame) {
    Timeline t = run_scheme(Scheme::hsv_drift, {}, SchemeState{}, 500);
    const Color tint1 = hsv_to_rgb({11, 3, 240});
    expect_spans(t.text, {{1, 6, colors::light_grey}, {7, 11, tint1}}, "text");
    expect_spans(t.text, {{12, 16, hsv_to_rgb({12, 6, 240})}}, "text");
    expect_spans(t.knob, {{1, 5, colors::light_grey}, {6, 10, tint1}}, "knob");
    for (int n = 2; n <= 500; ++n) {
        // k is the number of colour changes so far. Frames 2 to 6 give 0, which is saturation 0
        // and therefore grey; frame 7 gives 1, the first tint; frame 12 gives 2.
        std::int64_t k = (n - 2) / 5;
        ASSERT_EQ(t.text_on(n), hsv_to_rgb({10 + k, 3 * k, 240})) << n;
    }
    // Makes sure that the first step is visible after rounding. If it rounded back to grey, the
    // spans above could not tell the two colours apart.
    EXPECT_NE(tint1, colors::light_grey);
}

TEST(Schemes, HsvDriftFastChangesEveryFrameAndPassesFullSaturation) {
    Timeline t = run_scheme(Scheme::hsv_drift_fast, {}, SchemeState{}, 300);
    EXPECT_EQ(t.text_on(1), colors::light_grey);
    for (int n = 2; n <= 300; ++n)
        ASSERT_EQ(t.text_on(n), hsv_to_rgb({10 + (n - 2), 3 * (n - 2), 240})) << n;
    // Neighbouring frames must differ, up to frame 87 against 88. The loop starts at 3 because the
    // text on frames 1 and 2 is the same grey.
    for (int n = 3; n < 88; ++n) EXPECT_NE(t.text_on(n), t.text_on(n + 1)) << n;
    // Saturation is 255 on frame 87 and folds back from frame 88 on: 258 counts as 252.
    EXPECT_EQ(t.text_on(87), hsv_to_rgb({95, 255, 240}));
    EXPECT_EQ(t.text_on(88), hsv_to_rgb({96, 252, 240}));
    // Rules out clamping: a saturation held at 255 would give this colour instead of the folded
    // one.
    EXPECT_NE(t.text_on(88), hsv_to_rgb({96, 255, 240}));
}

TEST(Schemes, FixedAndSteady) {
    // A fixed colour shows in the knob outline at once but in the text from frame 2, since the
    // first text is drawn before the scheme has stepped.
    Timeline mary = run_scheme(Scheme::fixed_color, colors::blue, SchemeState{}, 5);
    expect_spans(mary.text, {{1, 1, colors::light_grey}, {2, 5, colors::blue}}, "text");
    expect_spans(mary.knob, {{1, 5, colors::blue}}, "knob");
    // The steady scheme leaves the state's colour alone, so whatever the panel starts with stays
    // for both text and knob.
    SchemeState kitten;
    kitten.text_color = colors::dark_rose;
    Timeline steady = run_scheme(Scheme::steady_color, {}, kitten, 50);
    expect_spans(steady.text, {{1, 50, colors::dark_rose}}, "text");
    expect_spans(steady.knob, {{1, 50, colors::dark_rose}}, "knob");
}

TEST(Colors, HsvConversionRoundsAndFolds) {
    EXPECT_EQ(colors::light_grey, (Color{240, 240, 240}));
    EXPECT_EQ(colors::dusky_rose, (Color{128, 96, 96}));  // 95.87 rounds up
    EXPECT_EQ(colors::dark_rose, (Color{64, 48, 48}));    // 47.94 rounds up
    EXPECT_EQ(hsv_to_rgb({0, 255, 255}), (Color{255, 0, 0}));
    EXPECT_EQ(hsv_to_rgb({85, 255, 255}), (Color{0, 255, 0}));  // a third of the circle
    EXPECT_EQ(hsv_to_rgb({255, 255, 255}), hsv_to_rgb({0, 255, 255}));  // a full turn
    struct Case {
        std::int64_t beyond, folded;
    };
    // Values past 255 run back down and then up again with a period of 510: 300 becomes 510 - 300
    // = 210, 510 becomes 0, and 600 becomes 600 - 510 = 90. The last case shows that a counter far
    // beyond one period still folds exactly. Hue and saturation follow the same rule.
    for (Case c : {Case{256, 254}, Case{300, 210}, Case{510, 0}, Case{600, 90},
                   Case{510LL * 1000000 + 7, 7}}) {
        EXPECT_EQ(hsv_to_rgb({c.beyond, 200, 240}), hsv_to_rgb({c.folded, 200, 240})) << c.beyond;
        EXPECT_EQ(hsv_to_rgb({20, c.beyond, 240}), hsv_to_rgb({20, c.folded, 240})) << c.beyond;
    }
}

TEST(Colors, DriftingTextStaysLightForEver) {
    // Folded, the drift is periodic (510 steps) and never reaches a deep saturated blue:
    // every colour keeps 3:1 or better against a near-black cell (relative luminance 0.012).
    auto lin = [](int v) {
        double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Starts above any contrast that can occur: white against the cell gives 1.05 / 0.062, about
    // 17. A result of 3.0 needs a luminance of at least 3 * 0.062 - 0.05 = 0.136.
    double worst = 99;
    for (std::int64_t k = 0; k < 510; ++k) {
        Color c = hsv_to_rgb({10 + k, 3 * k, 240});
        double lum = 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
        worst = std::min(worst, (lum + 0.05) / (0.012 + 0.05));
        // Three periods later the hue has moved by 1530 and the saturation by 4590, both multiples
        // of 510, so the colour must be the same. That is what lets 510 steps stand for the whole
        // drift.
        EXPECT_EQ(hsv_to_rgb({10 + k + 510 * 3, 3 * (k + 510 * 3), 240}), c);
    }
    EXPECT_GE(worst, 3.0);
}

// ---- the panel on a song screen ----------------------------------------------------------

namespace {

// The drawing operations of one frame of the panel (from its target canvas on).
std::vector<std::string> panel_frame_ops(SimApp& app) {
    // The log is cleared first so that it holds this one frame. Recording starts at the switch to
    // the canvas and stops after the first outlined circle, the knob, which is the panel's last
    // operation.
    app.sim.graphics.clear_ops();
    app.run_frames(1);
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& op : app.sim.graphics.ops()) {
        if (op.rfind("target canvas", 0) == 0) in = true;
        // Pictures named spr_ or sound are dropped, as they come from other controls on the
        // screen. Some backdrops are named spr_ too, so a case using one of those would not see
        // its backdrop here.
        if (in && op.rfind("picture spr_", 0) != 0 && op.rfind("picture sound", 0) != 0)
            out.push_back(op);
        if (in && op.rfind("circle", 0) == 0 && op.find("outline") != std::string::npos) break;
    }
    return out;
}

}  // namespace

TEST(Panel, OneFrameStepByStepForEachBackgroundMode) {
    const std::string grey = rgb(colors::light_grey);
    struct Case {
        std::string_view screen, panel;
        std::vector<std::string> ops;
    };
    // The canvas is 400 px square at 40, 75. The frame outline runs one pixel outside its top left
    // corner, from 39, 74, to 40 + 400 and 75 + 400, and the knob sits on the right edge at x 440.
    // The modes differ in the first steps: white fill, outline in a set colour, or outline with no
    // colour set.
    const std::vector<Case> cases = {
        {"room_ind_balonku", "lirik_balonku",
         {"target canvas lirik_balonku", "colour 255 255 255", "rect 0 0 400 400 fill",
          "picture bg_balon 170 200", "colour " + grey, "text 0 0 400", "target screen",
          "canvas lirik_balonku 40 75", "colour 128 0 128", "rect 39 74 440 475 outline",
          "colour 255 0 0", "circle 440 75 8 fill", "colour 128 0 0", "circle 440 75 8 outline"}},
        {"room_song_baa", "obj_text_baa",
         {"target canvas obj_text_baa", "colour 128 96 96", "rect 0 0 400 400 outline",
          "colour " + grey, "picture meadow 0 0", "text 0 0 400", "target screen",
          "canvas obj_text_baa 40 75", "rect 39 74 440 475 outline", "colour 128 0 128",
          "circle 440 75 8 fill", "colour " + grey, "circle 440 75 8 outline"}},
        {"room_song_areyousleeping", "obj_text_areyou",
         {"target canvas obj_text_areyou", "rect 0 0 400 400 outline", "colour " + grey,
          "picture night_sky 0 0", "text 0 0 400", "target screen",
          "canvas obj_text_areyou 40 75", "rect 39 74 440 475 outline", "colour 255 0 0",
          "circle 440 75 8 fill", "colour " + grey, "circle 440 75 8 outline"}},
    };
    for (const Case& c : cases) {
        // A new app for each case puts the scheme on its first frame and leaves no drawing colour
        // from the case before.
        SimApp app;
        app.run_frames(1);
        app.go(c.screen);
        EXPECT_EQ(panel_frame_ops(app), c.ops) << c.panel;
        EXPECT_EQ(app.sim.graphics.font(), "lyrics");
    }
}

TEST(Panel, OutlineCurrentStartsInTheColourAnEarlierPanelLeft) {
    // The current drawing colour belongs to the graphics, not to a panel, so it outlives a change
    // of screen.
    SimApp app;
    app.run_frames(1);
    app.go("room_song_mary");  // fixed blue: its knob outline leaves blue current
    app.run_frames(3);
    EXPECT_EQ(app.sim.graphics.colour(), colors::blue);
    app.go("room_song_areyousleeping");
    app.sim.graphics.clear_ops();
    app.run_frames(1);
    // No colour is set between entering and the background outline: it is drawn in blue.
    std::vector<std::string> ops = app.sim.graphics.ops();
    // Searching for the outline first limits the count to what came before it. Later colour
    // changes in the same frame are expected and do not matter.
    auto rect = std::find(ops.begin(), ops.end(), "rect 0 0 400 400 outline");
    ASSERT_NE(rect, ops.end());
    EXPECT_EQ(std::count_if(ops.begin(), rect, [](auto& o) { return o.rfind("colour", 0) == 0; }),
              0);
    // From the second frame on it is drawn in the colour of that frame's text, T(n).
    app.run_frames(1);
    EXPECT_EQ(app.sim.graphics.colour(), colors::light_grey);  // HSV (10, 0, 240) is still grey
}

TEST(Panel, FrameOutlineIsPurpleOrThisFramesTextColour) {
    SimApp app;
    app.run_frames(1);
    app.go("room_song_3little");
    auto ops = panel_frame_ops(app);
    // Three things are drawn in this colour but it is set twice, for the text and for the knob
    // outline. The frame outline sets nothing and uses what the text left.
    const std::string dark = "colour " + rgb(colors::dark_rose);
    // steady: text, frame outline and knob outline all in HSV (0, 64, 64).
    EXPECT_EQ(std::count(ops.begin(), ops.end(), dark), 2);
    auto outline = std::find(ops.begin(), ops.end(), "rect 39 74 440 475 outline");
    // Searches backwards from the outline to the nearest colour operation, which is the one in
    // force when the outline is drawn.
    auto last_colour = std::find_if(std::make_reverse_iterator(outline), ops.rend(),
                                    [](auto& o) { return o.rfind("colour", 0) == 0; });
    EXPECT_EQ(*last_colour, dark);
}

namespace {

// A stage with one panel of the given style and text (and a second screen to leave to).
struct PanelRig {
    // The order of members matters: the platform and the text are built before the stage that uses
    // them and destroyed after it. The factory captures this, so a rig must stay where it was
    // built.
    sim::SimPlatform sim{[](std::string_view) { return Size{}; }};
    std::string lyrics;
    Stage stage;
    PanelRig(std::string_view panel, std::string text)
        : lyrics(std::move(text)),
          stage(sim.platform, {Screen{"song", 30, {}, {{panel, 40, 75}}}},
                [this, panel](std::string_view) {
                    return std::make_unique<LyricsPanel>(*panel_style(panel), lyrics);
                }) {}
    // The controls exist once the first frame has entered the screen, so run a frame before
    // calling this. The cast relies on the rig's factory building nothing but LyricsPanel.
    LyricsPanel& panel() { return static_cast<LyricsPanel&>(*stage.controls()[0]); }
};

// A text of exactly n lines.
std::string lines(int n) {
    // n - 1 line breaks and a closing "#" make n lines: lines(1) is "line#". A smaller n still
    // gives one line.
    std::string t;
    for (int i = 1; i < n; ++i) t += "line\r\n";
    return t + "line#";
}

}  // namespace

TEST(Panel, PointerHeldAnywhereSetsTheScrollPositionClamped) {
    struct Case {
        std::string_view panel;
        int y;
        double pos;
        int knob_y;
    };
    // The position is (y - top) / 400, held between 0 and 1: for lirik_balonku, whose top is 75, y
    // 275 gives 200 / 400 = 0.5. obj_text_abc has its top at 80, so its middle is 280. The knob
    // follows the clamped position, so y 790 puts it at 475.
    const Case cases[] = {
        {"lirik_balonku", 275, 0.5, 275}, {"lirik_balonku", 75, 0.0, 75},
        {"lirik_balonku", 10, 0.0, 75},   {"lirik_balonku", 475, 1.0, 475},
        {"lirik_balonku", 790, 1.0, 475}, {"obj_text_abc", 80, 0.0, 80},
        {"obj_text_abc", 480, 1.0, 480},  {"obj_text_abc", 280, 0.5, 280},
    };
    for (const Case& c : cases) {
        PanelRig rig(c.panel, lines(40));  // 40 lines of 28 px: 1120 px
        rig.stage.run_frame();
        rig.sim.pointer.press_at(5, c.y);  // far from the panel: anywhere counts
        rig.stage.run_frame();
        EXPECT_DOUBLE_EQ(rig.panel().scroll_pos, c.pos) << c.panel << " y " << c.y;
        const std::string knob = "circle 440 " + std::to_string(c.knob_y) + " 8 fill";
        const auto& ops = rig.sim.graphics.ops();
        EXPECT_NE(std::find(ops.begin(), ops.end(), knob), ops.end()) << knob;
        // Frames without a held pointer must leave the position alone. Two are run, so that both
        // the frame of the release and the one after it are covered.
        rig.sim.pointer.release_at(5, 700);
        rig.stage.run_frame();
        rig.stage.run_frame();
        EXPECT_DOUBLE_EQ(rig.panel().scroll_pos, c.pos) << "released keeps it";
    }
}

TEST(Panel, AtTheEndTheTextMovesUpByExactlyItsHeightLessThePanel) {
    PanelRig rig("lirik_balonku", lines(40));
    rig.stage.run_frame();
    EXPECT_EQ(rig.panel().text_height, 40 * 28);
    EXPECT_EQ(rig.panel().scroll_scale, 40 * 28 - 400);
    // y 600 lies past the panel's end and clamps to position 1, so the text is drawn at -(1120 -
    // 400) = -720 and its last line meets the bottom edge.
    rig.sim.pointer.press_at(0, 600);
    rig.sim.graphics.clear_ops();
    rig.stage.run_frame();
    const auto& ops = rig.sim.graphics.ops();
    EXPECT_NE(std::find(ops.begin(), ops.end(), "text 0 -720 400"), ops.end());
}

TEST(Panel, ShortTextNeverMovesWhileTheKnobFollows) {
    PanelRig rig("lirik_balonku", lines(5));
    rig.stage.run_frame();
    // Five lines are 140 px high, less than the panel. The scale stops at 0; a scale of 140 - 400
    // = -260 would push the text down as the knob moves. At y 375 the position is 300 / 400 = 0.75
    // all the same.
    EXPECT_EQ(rig.panel().scroll_scale, 0);
    rig.sim.pointer.press_at(0, 375);
    rig.sim.graphics.clear_ops();
    rig.stage.run_frame();
    const auto& ops = rig.sim.graphics.ops();
    EXPECT_NE(std::find(ops.begin(), ops.end(), "text 0 0 400"), ops.end());
    EXPECT_NE(std::find(ops.begin(), ops.end(), "circle 440 375 8 fill"), ops.end());
}

TEST(Panel, HeldWhileTheScreenOpensAppliesOnTheFirstFrame) {
    SimApp app;
    open(app, "room_menu_song_2");
    // The first placement on this page must be a song's list button, which the assertion below
    // checks before its screen and panel are used.
    const Placement& button = app.stage().screen().placements[0];
    const SongEntry* song = song_by_list_button(button.control);
    ASSERT_TRUE(song);
    app.sim.graphics.clear_ops();
    app.press(button.control);  // the press opens the song; the pointer stays held
    app.run_frames(1);
    ASSERT_EQ(app.screen(), song->screen);
    auto* panel = static_cast<LyricsPanel*>(app.control(song->panel));
    // The pointer is still where it pressed the button, 46 px below its top. The panel reads the
    // held pointer itself, with no new press on its own screen.
    const int y = button.y + 46;
    EXPECT_DOUBLE_EQ(panel->scroll_pos, std::clamp((y - 75) / 400.0, 0.0, 1.0));
}

TEST(Panel, LostCanvasIsReplacedWithinTheFrame) {
    PanelRig rig("lirik_balonku", lines(5));
    rig.stage.run_frame();
    rig.stage.run_frame();
    rig.sim.graphics.clear_ops();
    rig.stage.run_frame();
    // Taken from the third frame, after the panel has settled, as the reference for the frame that
    // loses its canvas.
    std::vector<std::string> before = rig.sim.graphics.ops();
    ASSERT_TRUE(rig.sim.graphics.lose_canvas("lirik_balonku"));
    rig.sim.graphics.clear_ops();
    rig.stage.run_frame();
    std::vector<std::string> after = rig.sim.graphics.ops();
    // A fatal check, since front() and erase() below need at least one operation.
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), "new-canvas lirik_balonku 400 400");
    after.erase(after.begin());
    // A fill panel draws the same frame into its new canvas (its colours are a frame on).
    ASSERT_EQ(after.size(), before.size());
    // One live canvas means that the lost one was replaced and the panel did not end up with two.
    EXPECT_EQ(rig.sim.graphics.live_canvases(), 1);
    EXPECT_EQ(rig.panel().text_height, 5 * 28);  // not measured again
}

TEST(Panel, RestartStartsAfresh) {
    SimApp app;
    open(app, "room_ind_balonku");
    // Holding at y 400 moves the position to 325 / 400, so the zero expected after the restart
    // shows a real reset.
    app.press_at(5, 400);
    app.run_frames(120);
    auto* panel = static_cast<LyricsPanel*>(app.control("lirik_balonku"));
    EXPECT_GT(panel->scheme.c, 100);
    app.release_at(5, 400);
    app.click("obj_loop_new");
    app.run_frames(1);
    // The restart destroys the old panel and creates another, so the pointer must be fetched
    // again; the old one no longer points to a live object.
    panel = static_cast<LyricsPanel*>(app.control("lirik_balonku"));
    EXPECT_EQ(panel->scroll_pos, 0.0);
    EXPECT_EQ(panel->scheme.c, 1);  // one frame drawn since the restart
    EXPECT_EQ(app.sim.graphics.live_canvases(), 1);  // the old canvas went with the old panel
}

// ---- the style table ---------------------------------------------------------------------

TEST(PanelStyles, CountsOfTheTable) {
    // One map holds the tallies for several properties, told apart by their keys. Comparing it
    // whole with want also catches a key nobody expected, such as "?" for a colour that name()
    // does not know.
    std::map<std::string, int> n;
    auto name = [](std::optional<Color> c) {
        if (!c) return std::string("none");
        if (*c == colors::white) return std::string("white");
        if (*c == colors::dusky_rose) return std::string("rose");
        if (*c == colors::yellow) return std::string("yellow");
        if (*c == colors::green) return std::string("green");
        if (*c == colors::purple) return std::string("purple");
        if (*c == colors::blue) return std::string("blue");
        if (*c == colors::maroon) return std::string("maroon");
        return std::string("?");
    };
    std::map<std::string_view, int> backdrops;
    for (const PanelStyle& s : panel_styles) {
        // Indexed by the enum's value, so the names must stand in the enumerators' order, and a
        // new mode needs a new entry here. The same goes for the scheme names below.
        const char* mode[] = {"fill", "outline", "outline_current"};
        n[std::string(mode[static_cast<int>(s.background_mode)]) + " " + name(s.area_color)]++;
        const char* scheme[] = {"cycle", "drift", "fast", "fixed", "steady"};
        n[scheme[static_cast<int>(s.color_scheme)]]++;
        if (s.color_scheme == Scheme::fixed_color) n["fixed " + name(s.scheme_color)]++;
        // Any frame colour other than purple counts as current here, and any knob colour other
        // than red counts as purple on the next line.
        n[s.frame_color == FrameColor::purple ? "frame purple" : "frame current"]++;
        n[s.knob_color == colors::red ? "knob red" : "knob purple"]++;
        backdrops[s.backdrop]++;
        EXPECT_NE(song_by_panel(s.panel), nullptr) << s.panel;
    }
    // Each property adds up to the 66 styles: backgrounds 36 + 24 + 3 + 1 + 1 + 1, schemes 40 + 15
    // + 9 + 1 + 1, frames 36 + 30, knobs 58 + 8. The four fixed colours add up to the 9 fixed
    // schemes. A changed style therefore moves two counts of one property.
    const std::map<std::string, int> want = {
        {"fill white", 36}, {"fill rose", 24}, {"fill yellow", 3}, {"fill green", 1},
        {"outline rose", 1}, {"outline_current none", 1}, {"cycle", 40}, {"drift", 15},
        {"fixed", 9}, {"fixed white", 4}, {"fixed purple", 3}, {"fixed blue", 1},
        {"fixed maroon", 1}, {"fast", 1}, {"steady", 1}, {"frame purple", 36},
        {"frame current", 30}, {"knob red", 58}, {"knob purple", 8}};
    EXPECT_EQ(n, want);
    // 66 styles with three backdrops used twice leave 63 different names.
    EXPECT_EQ(backdrops.size(), 63u);
    for (auto shared : {"bg_bunda", "spr_happy", "spr_finger"}) EXPECT_EQ(backdrops[shared], 2);
    int offset = 0;
    // Counts styles, not pixels: one with an offset in x, y or both adds 1.
    for (const PanelStyle& s : panel_styles) offset += (s.backdrop_x || s.backdrop_y);
    EXPECT_EQ(offset, 20);
    EXPECT_EQ(panel_start("obj_text_abc").area_y, 80);
    EXPECT_EQ(panel_start("lirik_anak_ayam").c, 1);
    EXPECT_EQ(panel_start("obj_text_3little").text_color, colors::dark_rose);
    EXPECT_EQ(panel_start("lirik_balonku").area_y, 75);
}
