// App shell: start-up, navigation controls, setting toggles and the pause control.
#include <gtest/gtest.h>

#include "harness.h"
#include "app/controls.h"
#include "shell/navigation.h"
#include "songs/catalogue.h"

using namespace lagu;
using namespace lagu::test;

// ---- start-up ----------------------------------------------------------------------------

TEST(Startup, FirstStartSetsTheDefaultsAndPlaysTheMusicOnce) {
    SimApp app;
    app.run_frames(1);
    // This is the second trace entry. The stop must come this early, because after the music
    // starts it would cut the music off again.
    EXPECT_EQ(words(app, 0).at(1), "stop-all");
    EXPECT_EQ(app.settings(), (PlaySettings{1, 1, 0}));
    EXPECT_EQ(app.sim.audio.audible(), std::vector<std::string>{"bg_sound"});
    EXPECT_FALSE(app.sim.audio.state("bg_sound").loop);
    EXPECT_TRUE(has(app, "ads remove"));  // harmless with no banner yet
    // At 30 frames a second 60 s is 1800 frames, which together with the frame already run passes
    // the end. The default loop setting of 1 does not reach this music, so it plays once.
    app.run_frames(60 * 30);              // the music is 60 s long here
    EXPECT_TRUE(app.sim.audio.audible().empty());
}

TEST(Startup, PowerSavingGoesOffOnlyOnPhonesAndTablets) {
    for (OsKind os : {OsKind::android, OsKind::ios, OsKind::other}) {
        SimApp app;
        // Has to be set before the first frame, which is when start-up reads it.
        app.sim.device.set_os(os);
        app.run_frames(1);
        EXPECT_EQ(app.sim.device.power_saving(), os == OsKind::other);
        EXPECT_TRUE(has(app, "ads remove"));
    }
}

TEST(Startup, ShowingTheStartScreenAgainResetsWhatTheUserChose) {
    SimApp app;
    open(app, "room_setting");
    // The order of the clicks matters. The fields are snd, loop and auto_. From {1, 1, 0} the
    // sound button gives {0, 1, 0}, the loop button {0, 0, 0}, and the autoplay button {0, 1, 1},
    // as it sets loop along with auto_.
    for (auto t : {"obj_sound_new", "obj_sta_loop_setting_new", "object_autoplay"}) {
        app.click(t);
        app.run_frames(1);
    }
    EXPECT_EQ(app.settings(), (PlaySettings{0, 1, 1}));
    app.click("obj_root");
    app.run_frames(1);
    EXPECT_EQ(app.screen(), "room_splash");
    // The app was not restarted, so the reset comes from showing the start screen. The music plays
    // although snd was 0 a moment ago.
    EXPECT_EQ(app.settings(), (PlaySettings{1, 1, 0}));
    EXPECT_TRUE(app.sim.audio.playing("bg_sound"));
}

TEST(Startup, SettingsScreenStartsSilentAndLeavesSnd) {
    SimApp app;
    open(app, "room_setting");
    EXPECT_TRUE(app.sim.audio.audible().empty());
    // Silence on this screen must not be stored as snd 0, because the home buttons read snd to
    // decide whether to start the music. The steps below prove it by effect: the home button
    // brings the music back.
    EXPECT_EQ(app.settings().snd, 1);
    open(app, "room_ind_balonku");
    app.release("obj_home_ind1");
    app.run_frames(1);
    EXPECT_EQ(app.sim.audio.audible(), std::vector<std::string>{"bg_sound"});
}

// ---- navigation --------------------------------------------------------------------------

namespace {
// Finds the screen that stands step places from the given one in the stage's order, or an empty
// view when that one is not listed. The caller must name a screen that has a neighbour on that
// side.
std::string_view neighbour(const SimApp& app, std::string_view screen, int step) {
    auto order = app.stage().order();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].id == screen) return order[i + step].id;
    return {};
}
}  // namespace

TEST(Navigation, BackAndNextBetweenSongScreensSwitchTracks) {
    for (auto [control, step] : {std::pair{"obj_next_new", 1}, std::pair{"obj_back_new", -1}}) {
        SimApp app;
        open(app, "room_ind_balonku");
        // Changed after the screen has opened, so the player already running was started with loop
        // on. The loop check below passes when the next player reads the setting afresh on
        // creation.
        app.app.state().play.loop = 0;
        std::string_view target = neighbour(app, "room_ind_balonku", step);
        app.press(control);
        app.run_frames(1);
        ASSERT_EQ(app.screen(), target);
        const SongEntry* song = song_by_screen(target);
        ASSERT_TRUE(song);
        EXPECT_EQ(app.sim.audio.audible(), std::vector<std::string>{std::string(song->track)});
        EXPECT_FALSE(app.sim.audio.state(song->track).loop);  // the current loop setting
    }
}

TEST(Navigation, BackToAScreenWithoutAPlayerIsSilent) {
    SimApp app;
    // The first song screen of the order follows the last list page.
    std::string_view first_song;
    // The search ends at the first match, so the screen just before it cannot have a catalogue
    // row, which is the kind of screen to step back to here.
    for (const Screen& s : app.stage().order())
        if (song_by_screen(s.id)) {
            first_song = s.id;
            break;
        }
    open(app, first_song);
    app.press("obj_back_new");
    app.run_frames(1);
    EXPECT_EQ(song_by_screen(app.screen()), nullptr);
    EXPECT_TRUE(app.sim.audio.audible().empty());
}

TEST(Navigation, HomeButtonsFollowSnd) {
    struct Case {
        int snd;
        bool music;
    };
    for (Case c : {Case{0, false}, Case{1, true}}) {
        SimApp app;
        open(app, "room_ind_balonku");
        app.app.state().play.snd = c.snd;
        app.press("obj_home_ind1");  // a press does nothing
        app.run_frames(1);
        EXPECT_EQ(app.screen(), "room_ind_balonku");
        app.release("obj_home_ind1");
        app.run_frames(1);
        EXPECT_EQ(app.screen(), "room_ind_1");
        EXPECT_EQ(app.sim.audio.playing("bg_sound"), c.music);
        EXPECT_FALSE(app.sim.audio.playing("ind_balonku"));
    }
}

TEST(Navigation, HomeRestartsRunningMusicFromItsBeginningOnce) {
    SimApp app;
    open(app, "room_menu_song_2");
    app.run_frames(100);
    ASSERT_TRUE(app.sim.audio.playing("bg_sound"));
    // 100 frames at 30 a second are about 3.3 s, so the music is well under way, and a position
    // below 0.1 later on shows a restart.
    ASSERT_GT(app.sim.audio.state("bg_sound").position, 3.0);
    std::size_t from = app.trace().size();
    app.click("obj_home1");
    app.run_frames(1);
    EXPECT_EQ(count(app, "play bg_sound", from), 2);  // the home button, then the start-up controller
    EXPECT_EQ(app.screen(), "room_splash");  // obj_home1 opens the start screen
    EXPECT_LT(app.sim.audio.state("bg_sound").position, 0.1);
}

TEST(Navigation, LeavingASongScreenDropsItsAutoplayTimer) {
    for (std::string_view way : {"obj_back_new", "obj_next_new", "obj_home_ind1"}) {
        SimApp app;
        // 2 s make an autoplay timer of 60 frames. The length must be known before the screen
        // opens, as the player arms its timer on creation.
        app.sim.audio.set_length("ind_balonku", 2);
        app.run_frames(1);
        // Follows the first frame because showing the start screen sets auto_ back to 0, and
        // precedes the song screen because its player reads the setting on creation.
        app.app.state().play.auto_ = 1;
        open(app, "room_ind_balonku");
        app.click(way);
        app.run_frames(1);
        std::string_view landed = app.screen();
        app.app.state().play.auto_ = 0;  // so the new screen arms nothing of its own
        // Entering the screen again with autoplay off gives it no timer, so a move during the next
        // 200 frames could only come from the old 60-frame one.
        app.go(landed);
        app.run_frames(200);
        EXPECT_EQ(app.screen(), landed) << way;
    }
}

TEST(Navigation, ExitAsksAndEndsOnlyOnYes) {
    for (bool yes : {false, true}) {
        SimApp app;
        app.run_frames(1);
        app.sim.dialog.set_answer(yes);
        app.press("exit_game_new");
        app.run_frames(1);
        EXPECT_TRUE(has(app, std::string("ask \"Do you Want to quit Apps ?\" ") + (yes ? "yes" : "no")));
        EXPECT_EQ(app.stage().ended(), yes);
        if (!yes) {
            EXPECT_EQ(app.screen(), "room_splash");
            EXPECT_TRUE(app.sim.audio.playing("bg_sound"));
        }
    }
}

TEST(Navigation, EachControlIgnoresTheOtherPointerEvent) {
    struct Case {
        std::string_view screen, control;
        bool on_press;
    };
    const Case cases[] = {
        {"room_ind_balonku", "obj_back_new", true},    {"room_ind_balonku", "obj_next_new", true},
        {"room_ind_balonku", "obj_loop_new", true},    {"room_splash", "exit_game_new", true},
        {"room_setting", "obj_root", true},            {"room_splash", "obj_start", true},
        {"room_splash", "obj_indonesia", true},        {"room_splash", "obj_setting_new", false},
        {"room_ind_balonku", "obj_home_ind1", false},  {"room_menu_song_2", "obj_home1", false},
    };
    // Each control is first sent the event it should ignore, then the one it acts on. Without the
    // second half, a control that reacts to nothing would pass.
    for (const Case& c : cases) {
        SimApp app;
        open(app, c.screen);
        std::size_t from = app.trace().size();
        bool ok = c.on_press ? app.release(c.control) : app.press(c.control);
        ASSERT_TRUE(ok) << c.control;
        app.run_frames(1);
        EXPECT_EQ(app.screen(), c.screen) << c.control;
        EXPECT_FALSE(has(app, "stop-all", from)) << c.control;
        EXPECT_FALSE(has(app, "ask \"Do you Want to quit Apps ?\" no", from)) << c.control;
        // And the right event does act.
        ok = c.on_press ? app.press(c.control) : app.release(c.control);
        app.run_frames(1);
        // Three signs count as acting. Navigation controls change the screen and exit_game_new
        // asks a question, but obj_loop_new shows the same screen again, which leaves the id as it
        // was and appears as a new screen entry in the trace.
        const bool acted = app.screen() != c.screen || app.sim.dialog.asked() > 0 ||
                           has(app, "screen " + std::string(c.screen) + " 30", from);
        EXPECT_TRUE(acted) << c.control;
    }
}

TEST(Navigation, ScreenButtonsKeepTheMusicGoing) {
    SimApp app;
    app.run_frames(10);
    app.press("obj_start");
    app.run_frames(1);
    EXPECT_EQ(app.screen(), "room_menu_song_1");
    EXPECT_TRUE(app.sim.audio.playing("bg_sound"));
    EXPECT_EQ(app.sim.audio.state("bg_sound").starts, 1);
}

// ---- toggles and pause -------------------------------------------------------------------

TEST(Toggles, FrameZeroMeansOn) {
    SimApp app;
    open(app, "room_setting");
    EXPECT_EQ(app.control("obj_sound_new")->frame(), 0);
    EXPECT_EQ(app.control("obj_sta_loop_setting_new")->frame(), 0);
    EXPECT_EQ(app.control("object_autoplay")->frame(), 1);
}

TEST(Toggles, AutoplaySetsLoopButTheLoopPictureDoesNotFollow) {
    SimApp app;
    open(app, "room_setting");
    app.click("obj_sta_loop_setting_new");  // loop off
    app.run_frames(1);
    app.click("object_autoplay");  // auto on, loop on with it
    app.run_frames(1);
    // The clicks went from {1, 1, 0} to {1, 0, 0} and then here, because autoplay writes loop as
    // well as auto_. It does not touch the loop button, whose picture stays behind.
    EXPECT_EQ(app.settings(), (PlaySettings{1, 1, 1}));
    EXPECT_EQ(app.control("obj_sta_loop_setting_new")->frame(), 1);  // still shows off
    app.click("obj_sta_loop_setting_new");  // tests the setting, not the picture
    app.run_frames(1);
    // Loop was 1, so this click turned it off although the picture already showed off. The button
    // seems not to have moved.
    EXPECT_EQ(app.settings(), (PlaySettings{1, 0, 1}));
    EXPECT_EQ(app.control("obj_sta_loop_setting_new")->frame(), 1);
    app.click("object_autoplay");  // auto off takes loop off too
    app.run_frames(1);
    EXPECT_EQ(app.settings(), (PlaySettings{1, 0, 0}));
    EXPECT_EQ(app.control("object_autoplay")->frame(), 1);
}

TEST(Toggles, SoundOffStopsOnlyTheMusicAndOnRestartsIt) {
    SimApp app;
    open(app, "room_setting");
    app.sim.audio.play_track("ind_balonku", 10, true);  // a track still going
    app.sim.audio.play("bg_sound");
    app.click("obj_sound_new");
    app.run_frames(1);
    EXPECT_TRUE(has(app, "stop bg_sound"));
    EXPECT_EQ(app.sim.audio.audible(), std::vector<std::string>{"ind_balonku"});
    // The first click left snd at 0. These four take it through 1, 0, 1 and 0, so the single click
    // after the loop is the one that turns it on.
    for (int i = 0; i < 2; ++i) {
        app.click("obj_sound_new");
        app.run_frames(1);
        app.click("obj_sound_new");
        app.run_frames(1);
    }
    EXPECT_TRUE(app.sim.audio.playing("ind_balonku"));
    app.click("obj_sound_new");
    app.run_frames(1);
    EXPECT_TRUE(app.sim.audio.playing("bg_sound"));
    EXPECT_LT(app.sim.audio.state("bg_sound").position, 0.1);
    EXPECT_EQ(app.settings().snd, 1);
}

TEST(Pause, HoldsAndResumesEverySoundAndSwapsItsPicture) {
    SimApp app;
    open(app, "room_ind_balonku");
    app.click("sound_status_new");
    app.run_frames(1);
    EXPECT_TRUE(app.sim.audio.paused("ind_balonku"));
    EXPECT_EQ(app.control("sound_status_new")->picture(), "sound_play1");
    app.sim.audio.play("snd_list_click");  // started after the pause: plays
    EXPECT_TRUE(app.sim.audio.playing("snd_list_click"));
    app.click("sound_status_new");
    app.run_frames(1);
    EXPECT_TRUE(app.sim.audio.playing("ind_balonku"));
    EXPECT_EQ(app.control("sound_status_new")->picture(), "sound_pause");
}

TEST(Pause, ANewPauseControlStartsPlayingEvenWhileSoundsAreHeld) {
    // A pause control created while sounds are held (a screen change that stops nothing).
    sim::SimPlatform sim([](std::string_view) { return Size{80, 80}; });
    AppState state;
    // Two bare screens replace the full app, because its start screen and song players stop all
    // sounds when they are created and would clear the held one.
    Stage stage(sim.platform,
                {Screen{"a", 30, {}, {{"sound_status_new", 0, 0}}},
                 Screen{"b", 30, {}, {{"sound_status_new", 0, 0}}}},
                make_control_factory(state));
    stage.run_frame();
    sim.audio.play("bg_sound");
    sim.pointer.press_at(5, 5);
    stage.run_frame();
    ASSERT_TRUE(sim.audio.paused("bg_sound"));
    stage.request_next();
    // Changes the screen without running a frame, so the new control can be looked at before it
    // handles a press.
    stage.apply_pending();
    EXPECT_EQ(stage.controls()[0]->picture(), "sound_pause");
    sim.pointer.press_at(5, 5);  // first press: pauses all, nothing audible changes
    stage.run_frame();
    EXPECT_TRUE(sim.audio.paused("bg_sound"));
    EXPECT_EQ(stage.controls()[0]->picture(), "sound_play1");
    sim.pointer.press_at(5, 5);  // second press: resumes all, the earlier held sound included
    stage.run_frame();
    EXPECT_TRUE(sim.audio.playing("bg_sound"));
}
