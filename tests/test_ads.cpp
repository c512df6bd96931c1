// Ads and the store link: banner and interstitial placements, and the companion-app button.
#include <gtest/gtest.h>

#include "ads/ads.h"
#include "app/controls.h"
#include "harness.h"

using namespace lagu;
using namespace lagu::test;

namespace {

// A stage of two screens, the first holding one placement, on the given system.
struct AdRig {
    // The size lookup answers 80 by 80 for whatever name it is asked. The member order matters:
    // the observer and the stage are built from `sim` and `state`, so those two come first and are
    // destroyed last.
    sim::SimPlatform sim{[](std::string_view) { return Size{80, 80}; }};
    AppState state;
    sim::TraceObserver observer{sim.trace};
    Stage stage;
    AdRig(std::string_view placement, OsKind os)
        : stage(sim.platform,
                {Screen{"ads", 30, {}, {{placement, 0, 0}}}, Screen{"other", 30, {}, {}}},
                make_control_factory(state)) {
        // The screen's placements are created in the first frame, not in the constructor, so
        // setting the system here is early enough for them.
        sim.device.set_os(os);
        stage.set_observer(&observer);
    }
    // Returns the whole trace since the rig was built, not just the lines of these `n` frames.
    std::vector<std::string> frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The trace is told the number of the frame about to run, so that what happens in the
            // first frame is stamped 1.
            sim.trace.set_frame(stage.frame() + 1);
            stage.run_frame();
        }
        return sim.trace.lines();
    }
};

}  // namespace

TEST(Interstitial, OtherSystemsOnlyInitialise) {
    AdRig rig("o_inter", OsKind::other);
    // Ten frames are well past the three-frame delay used on phones, so a load, timer or show
    // would have appeared by then.
    EXPECT_EQ(rig.frames(10),
              (std::vector<std::string>{"1 screen ads 30",
                                        "1 ads init " + std::string(config::interstitial_unit_small)}));
}

TEST(Interstitial, PhonesShowExactlyThreeFramesAfterCreation) {
    for (OsKind os : {OsKind::android, OsKind::ios}) {
        AdRig rig("o_inter_new", os);
        const std::string unit(config::interstitial_unit_main);
        // The timer of 3 set in frame 1 runs out in frame 4. The full ten-frame trace is compared,
        // so a second show would fail as well.
        EXPECT_EQ(rig.frames(10), (std::vector<std::string>{"1 screen ads 30", "1 ads init " + unit, "1 ads load",
                                                            "1 timer o_inter_new 3",
                                                            "4 ads show"}));
    }
}

TEST(Interstitial, LeavingOrRestartingWithinTheFramesShowsNothingFromTheOldOne) {
    AdRig left("o_inter", OsKind::android);
    // Two frames leave the timer still pending when the screen changes.
    left.frames(2);
    left.stage.request_next();
    left.stage.apply_pending();
    auto lines = left.frames(10);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "4 ads show"), 0);
    // The change is applied outside a frame, so it still carries the stamp 2. Being the last line,
    // it also shows that ten further frames traced nothing.
    EXPECT_EQ(lines.back(), "2 screen other 30");

    AdRig restarted("o_inter", OsKind::ios);
    restarted.frames(2);
    // `apply_pending` is called by hand here, so the stamp is moved on by hand too; otherwise the
    // new load would be traced under frame 2.
    restarted.sim.trace.set_frame(3);
    restarted.stage.request_restart();
    restarted.stage.apply_pending();  // between frames 2 and 3: a new load and timer
    lines = restarted.frames(10);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "3 ads load"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "4 ads show"), 0);
    // The restart sets a new timer in frame 3, so the show comes at 3 + 3 = 6, while the old
    // timer's frame 4 stays silent.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "6 ads show"), 1);  // three frames on
}

TEST(Banner, ActsOnEverySystemAndSitsInTheBottomRightCorner) {
    for (OsKind os : {OsKind::android, OsKind::ios, OsKind::other}) {
        AdRig rig("o_ads", os);
        rig.sim.device.set_display({720, 960});
        rig.sim.ads.set_banner_size({320, 50});
        const std::string unit(config::banner_unit_small);
        // The corner position is the display size less the banner size: 720 - 320 = 400 and 960 -
        // 50 = 910.
        EXPECT_EQ(rig.frames(1), (std::vector<std::string>{"1 screen ads 30", "1 ads init " + unit,
                                                           "1 ads banner " + unit + " 1",
                                                           "1 ads move 400 910"}));
        EXPECT_EQ(rig.state.BANNER_ID, unit);
        rig.stage.request_restart();  // re-adds and re-places it
        rig.stage.apply_pending();
        // Four lines from the first creation and four from the restart, still stamped 1 because no
        // further frame has run.
        EXPECT_EQ(rig.sim.trace.lines().size(), 8u);
        EXPECT_EQ(rig.sim.trace.lines().back(), "1 ads move 400 910");
    }
}

TEST(Banner, IdentifierOfTheLastPlacementCreated) {
    SimApp app;
    app.run_frames(1);  // the start screen's banner
    EXPECT_EQ(app.app.state().BANNER_ID, config::banner_unit_main);
    open(app, "room_setting");  // the settings screen's banner
    EXPECT_EQ(app.app.state().BANNER_ID, config::banner_unit_small);
    EXPECT_TRUE(has(app, "ads banner " + std::string(config::banner_unit_small) + " 1"));
}

TEST(StoreLink, EachPressOpensTheAddressOnceAndNothingElse) {
    SimApp app;
    open(app, "room_setting");
    const PlaySettings before = app.settings();
    std::size_t from = app.trace().size();
    // A release with no press before it must not open the link.
    app.release(kCompanionButton);
    app.run_frames(1);
    EXPECT_TRUE(app.sim.browser.opened().empty());
    for (int i = 0; i < 2; ++i) {
        app.press(kCompanionButton);
        app.run_frames(1);
        // The release lands away from the button, so the link has to open on the press alone.
        app.release_at(0, 0);
        app.run_frames(1);
    }
    const std::string url = companion_store_url(config::store_web_host, config::companion_app_id);
    EXPECT_EQ(app.sim.browser.opened(), (std::vector<std::string>{url, url}));
    // The trace from `from` on is compared whole, so any other traced action caused by the presses
    // would fail here.
    EXPECT_EQ(words(app, from), (std::vector<std::string>{"open " + url, "open " + url}));
    EXPECT_EQ(app.screen(), "room_setting");
    EXPECT_EQ(app.settings(), before);
}

TEST(StoreLink, TheAddressEncodesTheIdentifierAsAQueryValue) {
    EXPECT_EQ(companion_store_url("store.example.org", "org.example.app"),
              "https://store.example.org/store/apps/details?id=org.example.app");
    // Reserved characters and each byte outside ASCII become `%` and two upper-case hex digits, so
    // the two bytes of U+00E9 give `%C3%A9` and a space gives `%20`, not `+`; `~`, `_` and `-`
    // stay as they are.
    EXPECT_EQ(companion_store_url("store.example.org", "a b&c=d#e/f?\xC3\xA9~_-"),
              "https://store.example.org/store/apps/details?id=a%20b%26c%3Dd%23e%2Ff%3F%C3%A9~_-");
}
