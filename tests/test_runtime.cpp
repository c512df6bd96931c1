// The runtime on its own: moves as requests, the order of going and coming, timers, the
// pointer release rule, the ends of the screen order, and the shared text layout.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "runtime/stage.h"
#include "runtime/text_layout.h"

using namespace lagu;

namespace {

// A control whose handlers are set by the test and that logs its life.
struct Probe : Control {
    // Must be set before the probe is destroyed, because the destructor writes through it. World's
    // factory sets it right after construction.
    std::vector<std::string>* log = nullptr;
    std::function<void(Probe&)> on_create, on_press, on_release, on_timer;
    // Logging from the destructor shows when the stage really lets a control go. The name can
    // still be read here because the Control base is destroyed after this body.
    ~Probe() override { log->push_back("gone " + std::string(name())); }
    // The entry is logged before the hook runs, so anything the hook logs comes after it. The
    // other handlers do the same.
    void create() override {
        log->push_back("create " + std::string(name()));
        if (on_create) on_create(*this);
    }
    void press() override {
        log->push_back("press " + std::string(name()));
        if (on_press) on_press(*this);
    }
    void release() override {
        log->push_back("release " + std::string(name()));
        if (on_release) on_release(*this);
    }
    void timer() override {
        log->push_back("timer " + std::string(name()));
        if (on_timer) on_timer(*this);
    }
    void draw() override {}
    using Control::stage;
};

// The log is declared before the stage and so outlives it: the probes write their last entries
// while the stage is being destroyed. The factory captures this, so a World must stay in place.
struct World {
    // "box" is the one picture with a size, 100 x 100. A placement without it has no area for the
    // pointer to hit.
    sim::SimPlatform sim{[](std::string_view p) { return p == "box" ? Size{100, 100} : Size{}; }};
    std::vector<std::string> log;
    // Consulted when a probe is created, so a test must fill it before the frame or move that
    // brings the control in. std::less<> lets find() take a string_view without building a string.
    std::map<std::string, std::function<void(Probe&)>, std::less<>> setup;
    Stage stage;

    explicit World(std::vector<Screen> screens)
        : stage(sim.platform, std::move(screens), [this](std::string_view name) {
              auto p = std::make_unique<Probe>();
              p->log = &log;
              if (auto it = setup.find(name); it != setup.end()) it->second(*p);
              return p;
          }) {}
};

// Each screen has a box at the same place, so a pointer that stays put across a move hits the new
// screen's control. b1 has no picture and shows what happens to a control without an area.
std::vector<Screen> three_screens() {
    return {
        {"one", 30, {}, {{"a1", 0, 0, "box"}, {"b1", 0, 0}}},
        {"two", 30, {}, {{"a2", 0, 0, "box"}}},
        {"three", 10, {}, {{"a3", 0, 0, "box"}}},
    };
}

}  // namespace

// Constructing the stage creates no controls; the first run_frame() does, in the order of the
// placements.
TEST(Stage, FirstFrameEntersTheFirstScreenInPlacementOrder) {
    World w(three_screens());
    w.stage.run_frame();
    EXPECT_EQ(w.stage.screen().id, "one");
    EXPECT_EQ(w.log, (std::vector<std::string>{"create a1", "create b1"}));
}

TEST(Stage, MoveTakesEffectAfterTheHandlerAndOldControlsGoFirst) {
    World w(three_screens());
    // The request is merely noted: the handler runs on and still sees screen "one". The move
    // follows in the same frame, with the old controls destroyed before the new ones are created.
    w.setup["a1"] = [&](Probe& p) {
        p.on_press = [&](Probe& self) {
            self.stage().request_next();
            w.log.push_back("after request");
            EXPECT_EQ(self.stage().screen().id, "one");
        };
    };
    w.stage.run_frame();
    w.log.clear();
    w.sim.pointer.press_at(10, 10);
    w.stage.run_frame();
    EXPECT_EQ(w.log, (std::vector<std::string>{"press a1", "after request", "gone a1", "gone b1",
                                               "create a2"}));
    EXPECT_EQ(w.stage.screen().id, "two");
}

TEST(Stage, RestOfTheDispatchIsDroppedAfterAMove) {
    // Both boxes cover the pressed point, so y would get the press too if x had not asked for a
    // move.
    std::vector<Screen> s = {{"one", 30, {}, {{"x", 0, 0, "box"}, {"y", 0, 0, "box"}}},
                             {"two", 30, {}, {}}};
    World w(s);
    w.setup["x"] = [](Probe& p) { p.on_press = [](Probe& self) { self.stage().request_next(); }; };
    w.stage.run_frame();
    w.sim.pointer.press_at(5, 5);
    w.stage.run_frame();
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "press y"), 0);
}

TEST(Stage, TimerFiresAfterItsFramesAndGoesWithItsScreen) {
    World w(three_screens());
    // Frames count from 1, so 0 means that the timer has not fired.
    std::int64_t fired_at = 0;
    w.setup["a1"] = [&](Probe& p) {
        p.on_create = [](Probe& self) { self.arm_timer(3); };
        p.on_timer = [&](Probe& self) { fired_at = self.stage().frame(); };
    };
    for (int i = 0; i < 5; ++i) w.stage.run_frame();
    EXPECT_EQ(fired_at, 4);  // armed on frame 1, three frames later

    World left(three_screens());
    bool fired = false;
    left.setup["a1"] = [&](Probe& p) {
        p.on_create = [](Probe& self) { self.arm_timer(3); };
        p.on_timer = [&](Probe&) { fired = true; };
    };
    left.stage.run_frame();
    left.stage.run_frame();
    // The timer was due on frame 4, but the move is requested after frame 2 and a1 is destroyed
    // before then. The five further frames run well past the due one.
    left.stage.request_next();  // a1 goes with "one", armed timer and all
    for (int i = 0; i < 5; ++i) left.stage.run_frame();
    EXPECT_FALSE(fired);
    EXPECT_EQ(left.stage.screen().id, "two");
}

TEST(Stage, ATimerArmedBetweenFramesCountsFromTheNextFrame) {
    World w(three_screens());
    std::int64_t fired_at = 0;
    w.setup["a2"] = [&](Probe& p) {
        p.on_create = [](Probe& self) { self.arm_timer(3); };
        p.on_timer = [&](Probe& self) { fired_at = self.stage().frame(); };
    };
    w.stage.run_frame();
    w.stage.request_next();  // entered between frames 1 and 2: frame 2 is its first
    // Enters the screen at once instead of leaving it to the next run_frame(), so create() arms
    // the timer outside any frame. Frame 2 then counts as the arming frame and the timer fires on
    // 2 + 3 = 5.
    w.stage.apply_pending();
    for (int i = 0; i < 5; ++i) w.stage.run_frame();
    EXPECT_EQ(fired_at, 5);
}

// The press removes a1, so the release has no old control to return to. It goes to whatever lies
// under the pointer on the new screen, here a2.
TEST(Stage, ReleaseAfterAPressThatMovedActsOnTheNewScreen) {
    World w(three_screens());
    w.setup["a1"] = [](Probe& p) { p.on_press = [](Probe& self) { self.stage().request_next(); }; };
    w.stage.run_frame();
    w.sim.pointer.press_at(50, 50);
    w.stage.run_frame();
    w.sim.pointer.release_at(50, 50);
    w.stage.run_frame();
    EXPECT_EQ(w.log.back(), "release a2");
}

TEST(Stage, MovesPastEitherEndAreIgnored) {
    World w(three_screens());
    w.stage.run_frame();
    w.stage.request_previous();
    w.stage.apply_pending();
    EXPECT_EQ(w.stage.screen().id, "one");
    w.stage.request_goto("three");
    w.stage.apply_pending();
    // Cleared after the jump to "three", so that an empty log at the end speaks for the last
    // request alone.
    w.log.clear();
    w.stage.request_next();
    w.stage.apply_pending();
    EXPECT_EQ(w.stage.screen().id, "three");
    EXPECT_TRUE(w.log.empty());  // nothing went, nothing was created
}

TEST(Stage, RestartCreatesTheScreenAnewAndQuitEnds) {
    World w(three_screens());
    w.stage.run_frame();
    w.log.clear();
    w.stage.request_restart();
    w.stage.apply_pending();
    // Both old controls go before either new one is created, so the two generations of a screen do
    // not exist side by side.
    EXPECT_EQ(w.log, (std::vector<std::string>{"gone a1", "gone b1", "create a1", "create b1"}));
    w.stage.request_quit();
    w.stage.apply_pending();
    EXPECT_TRUE(w.stage.ended());
}

TEST(Stage, PointerOutsideAPictureReachesNoControl) {
    World w(three_screens());
    w.stage.run_frame();
    w.log.clear();
    // The box covers 0 to 99 in both directions, so 100 is the first coordinate outside it.
    w.sim.pointer.press_at(100, 100);  // just past the 100 x 100 box
    w.stage.run_frame();
    EXPECT_TRUE(w.log.empty());  // b1 has no picture and takes no pointer events either
}

// ---- text layout -------------------------------------------------------------------------

namespace {
// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. A curly
// quote of three bytes thus measures 10, like a letter.
int ten_per_char(std::string_view s) {
    int n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n * 10;
}
// Copies each line into a string of its own. The 20 is the line height, which the height check
// below uses too.
std::vector<std::string> lines_of(std::string_view text, int width) {
    std::vector<std::string> out;
    for (auto& l : layout_text(text, width, ten_per_char, 20)) out.emplace_back(l.text);
    return out;
}
}  // namespace

TEST(TextLayout, BreaksWrapsAndCounts) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    // At 10 per character "aaa bbb" measures exactly 70 and still fits, while width 40 cuts a long
    // word after four letters. In the last case the literals are split because "abc" right after
    // \x9C would be read as more hex digits; each quote must stay whole when the text is cut at
    // two characters.
    const std::vector<Case> cases = {
        {"one\r\ntwo#", 400, {"one", "two"}},
        {"one\r\n#", 400, {"one", ""}},                 // "#" after a final CR LF: two breaks
        {"a\r\n\r\nb#", 400, {"a", "", "b"}},           // an empty stanza line
        {"  indent#", 400, {"  indent"}},                // leading spaces kept
        {"aaa bbb ccc#", 70, {"aaa bbb", "ccc"}},        // wrap at a space, space dropped
        {"abcdefghij#", 40, {"abcd", "efgh", "ij"}},     // a word wider than the width
        {"\xE2\x80\x9C" "abc\xE2\x80\x9D#", 20, {"\xE2\x80\x9C" "a", "bc", "\xE2\x80\x9D"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lines_of(c.text, c.width), c.lines) << c.text;
        // The height must agree with the line count, empty lines included: "one\r\n#" makes two
        // lines and so 40.
        EXPECT_EQ(text_height(c.text, c.width, ten_per_char, 20),
                  static_cast<int>(c.lines.size()) * 20)
            << c.text;
    }
}
