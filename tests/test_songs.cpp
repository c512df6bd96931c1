// Songs: the catalogue, the song players with the autoplay chain, and the song list buttons.
#include <gtest/gtest.h>

#include <set>

#include "app/controls.h"
#include "app/layout.h"
#include "harness.h"
#include "songs/catalogue.h"
#include "songs/song_player.h"

using namespace lagu;
using namespace lagu::test;

// ---- catalogue ---------------------------------------------------------------------------

TEST(Catalogue, EveryResourceBelongsToExactlyOneRow) {
    // The second member of insert's result is false when the value is already there, so each check
    // records a name and rejects a duplicate in one step. Both player columns share one set, so a
    // player may not serve two rows.
    std::set<std::string_view> keys, buttons, screens, tracks, panels, players;
    int ind = 0, en = 0, ind_players = 0, en_players = 0;
    for (const SongEntry& s : song_catalogue) {
        EXPECT_TRUE(keys.insert(s.key).second) << s.key;
        EXPECT_TRUE(buttons.insert(s.list_button).second) << s.list_button;
        EXPECT_TRUE(screens.insert(s.screen).second) << s.screen;
        EXPECT_TRUE(tracks.insert(s.track).second) << s.track;
        EXPECT_TRUE(panels.insert(s.panel).second) << s.panel;
        int n = s.second_player.name.empty() ? 1 : 2;
        EXPECT_TRUE(players.insert(s.player.name).second) << s.player.name;
        if (n == 2) {
            EXPECT_TRUE(players.insert(s.second_player.name).second);
        }
        const bool is_ind = s.collection == Collection::indonesian;
        (is_ind ? ind : en) += 1;
        (is_ind ? ind_players : en_players) += n;
        // The key is the collection's prefix and the screen's name without its prefix.
        std::string_view screen = s.screen;
        // The longer prefixes must be tried first, since room_ also matches names that start with
        // them. room_ind_balonku loses room_ind_ and gives id_balonku, while room_topi_saya
        // matches just room_ and gives id_topi_saya.
        for (std::string_view p : {"room_ind_", "room_song_", "room_"})
            if (screen.substr(0, p.size()) == p) {
                screen.remove_prefix(p.size());
                break;
            }
        EXPECT_EQ(std::string(s.key), std::string(is_ind ? "id_" : "en_") + std::string(screen));
        EXPECT_EQ(s.list_button.substr(0, is_ind ? 9 : 5), is_ind ? "song_ind_" : "song_");
    }
    EXPECT_EQ(ind, 42);
    EXPECT_EQ(en, 24);
    // One more than the 42 rows, and likewise 25 for 24 below, because each collection has one row
    // with two players.
    EXPECT_EQ(ind_players, 43);
    EXPECT_EQ(en_players, 25);
}

TEST(Catalogue, TwoPlayerRowsPlainAndJumpingPlayers) {
    std::set<std::string_view> two, plain;
    std::map<std::string_view, std::string_view> jumps;
    for (const SongEntry& s : song_catalogue) {
        if (!s.second_player.name.empty()) {
            two.insert(s.key);
            EXPECT_EQ(s.player.kind, PlayerKind::chaining);
        }
        for (const PlayerDef& p : {s.player, s.second_player}) {
            if (p.name.empty()) continue;
            if (p.kind == PlayerKind::plain) plain.insert(p.name);
            if (p.kind == PlayerKind::jumping) jumps[p.name] = p.jump_to;
        }
    }
    EXPECT_EQ(two, (std::set<std::string_view>{"id_makanapa", "en_areyousleeping"}));
    EXPECT_EQ(plain, (std::set<std::string_view>{"play_ind_makanapa", "play_ind_potongbebek",
                                                 "play_aresleeping_asli"}));
    EXPECT_EQ(jumps, (std::map<std::string_view, std::string_view>{
                         {"play_ind_topi", "room_ind_4sehat"},
                         {"play_thumbkin", "room_song_areyousleeping"}}));
}

TEST(Catalogue, LookUps) {
    // Names belonging to one song can differ: this screen says kakatua and its track kakaktua, and
    // the next row pairs beca with becak. They have to be looked up in the catalogue and cannot be
    // built from one another.
    EXPECT_EQ(song_by_screen("room_ind_burung_kakatua")->track, "ind_burung_kakaktua");
    EXPECT_EQ(song_by_list_button("song_ind_naik_beca")->screen, "room_ind_becak");
    auto p = song_by_player("play_aresleeping_asli");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->song->track, "are_you_sleeping");
    // A row with two players has a chaining one first, so a plain one here shows that the second
    // player is searched too and that the matching definition is returned with its song.
    EXPECT_EQ(p->player.kind, PlayerKind::plain);
    EXPECT_FALSE(song_by_player("play_nothing"));
    EXPECT_EQ(songs_of(Collection::english).size(), 24u);
    EXPECT_EQ(song_by_screen("room_splash"), nullptr);
}

// ---- song players ------------------------------------------------------------------------

TEST(SongPlayer, EverySongScreenPlaysItsOwnTrackAndHoldsItsPanel) {
    SimApp app;
    app.run_frames(1);
    // One app walks through the whole catalogue, so each song is entered while the previous one is
    // still playing. That makes the single audible track below a check that the old one was
    // stopped.
    for (const SongEntry& s : song_catalogue) {
        std::size_t from = app.trace().size();
        app.go(s.screen);
        app.run_frames(1);
        auto w = words(app, from);
        ASSERT_GE(w.size(), 3u) << s.key;
        EXPECT_EQ(w[0], "screen " + std::string(s.screen) + " 30");
        // The stop has to come before the track, or the player would silence its own song. The
        // closing 1 of the track entry is loop, which is on by default.
        EXPECT_EQ(w[1], "stop-all");
        EXPECT_EQ(w[2], "track " + std::string(s.track) + " 10 1");
        EXPECT_EQ(app.sim.audio.audible(), std::vector<std::string>{std::string(s.track)});
        EXPECT_NE(app.control(s.player.name), nullptr) << s.key;
        EXPECT_NE(app.control(s.panel), nullptr) << s.key;
    }
}

TEST(SongPlayer, LoopAndAutoAreReadOnCreation) {
    struct Case {
        int loop, autoplay;
        bool looping;
        std::int64_t timer;  // 0: none armed
    };
    // Loop and autoplay are independent. All four pairs are tried, and with autoplay on 10 s at 30
    // frames a second arms 300 frames whether the track loops or not.
    for (Case c : {Case{1, 0, true, 0}, Case{0, 0, false, 0}, Case{1, 1, true, 300},
                   Case{0, 1, false, 300}}) {
        SimApp app;
        app.sim.audio.set_length("ind_balonku", 10);
        app.run_frames(1);
        app.app.state().play.loop = c.loop;
        app.app.state().play.auto_ = c.autoplay;
        open(app, "room_ind_balonku");
        EXPECT_EQ(app.sim.audio.state("ind_balonku").loop, c.looping);
        EXPECT_EQ(app.control("play_ind_balonku")->timer_left(), c.timer);  // counts from the next frame
        EXPECT_EQ(has(app, "timer play_ind_balonku 300"), c.timer != 0);
    }
}

TEST(SongPlayer, LoopOffPlaysOnceThenSilence) {
    SimApp app;
    app.sim.audio.set_length("ind_balonku", 2);
    app.run_frames(1);
    app.app.state().play.loop = 0;
    open(app, "room_ind_balonku");
    // The screen's first frame ran inside open, so this makes 59 frames of a 60-frame track. Two
    // more pass its end, and with autoplay off the screen stays.
    app.run_frames(58);
    EXPECT_TRUE(app.sim.audio.playing("ind_balonku"));
    app.run_frames(2);
    EXPECT_FALSE(app.sim.audio.playing("ind_balonku"));
    EXPECT_EQ(app.screen(), "room_ind_balonku");
}

TEST(SongPlayer, AutoplayMovesOnAfterExactlyTheTracksFrames) {
    SimApp app;
    app.sim.audio.set_length("ind_balonku", 2.5);  // 75 frames
    app.run_frames(1);
    app.app.state().play.auto_ = 1;
    open(app, "room_ind_balonku");  // frame 2 is the screen's first frame
    // A timer of 75 frames armed in frame 2 runs out in frame 77. These 74 end at frame 76, the
    // last one on which the screen may still stand.
    app.run_frames(74);
    EXPECT_EQ(app.screen(), "room_ind_balonku");
    app.run_frames(1);  // frame 77: 75 frames after the entry frame
    EXPECT_NE(app.screen(), "room_ind_balonku");
    // The next player cut the track and started its own.
    EXPECT_FALSE(app.sim.audio.playing("ind_balonku"));
    auto order = app.stage().order();
    std::size_t at = 0;
    while (order[at].id != "room_ind_balonku") ++at;
    EXPECT_EQ(app.screen(), order[at + 1].id);
}

TEST(SongPlayer, JumpsCloseEachCollectionsCycle) {
    struct Case {
        std::string_view from, to;
    };
    for (Case c : {Case{"room_topi_saya", "room_ind_4sehat"},
                   Case{"room_song_thumbkin", "room_song_areyousleeping"}}) {
        SimApp app;
        for (const SongEntry& s : song_catalogue) app.sim.audio.set_length(s.track, 1);
        app.run_frames(1);
        app.app.state().play.auto_ = 1;
        open(app, c.from);
        // Each track lasts 1 s, so the jump is made 30 frames after the entry frame. The screen
        // reached is armed for another 30, so it is still there to be checked.
        app.run_frames(30);
        EXPECT_EQ(app.screen(), c.to);
    }
}

TEST(SongPlayer, EnglishChainCyclesAndIndonesianStopsAtThePlainPlayer) {
    SimApp app;
    for (const SongEntry& s : song_catalogue) app.sim.audio.set_length(s.track, 1);
    app.run_frames(1);
    app.app.state().play.auto_ = 1;
    open(app, "room_song_areyousleeping");
    std::set<std::string_view> seen;
    // 24 songs of 30 frames take 720 frames, and 30 more bring the chain back to a song already
    // seen. Sampling before every frame means no stop on the way can be missed.
    for (int i = 0; i < 24 * 30 + 30; ++i) {
        seen.insert(app.screen());
        app.run_frames(1);
    }
    EXPECT_EQ(seen.size(), 24u);  // every English song, and round again
    for (auto s : seen) EXPECT_EQ(song_by_screen(s)->collection, Collection::english);

    // The same app goes on with auto_ still 1. 42 songs of 30 frames are enough to cross the whole
    // collection, but the chain stays at room_ind_potongbebek, whose plain player arms no timer.
    open(app, "room_ind_4sehat");
    for (int i = 0; i < 42 * 30; ++i) app.run_frames(1);
    EXPECT_EQ(app.screen(), "room_ind_potongbebek");  // its only player is plain
    EXPECT_EQ(app.control("play_ind_potongbebek")->timer_left(), 0);
}

TEST(SongPlayer, PlainPlayerPlaysButNeverArms) {
    for (std::string_view name :
         {"play_ind_makanapa", "play_ind_potongbebek", "play_aresleeping_asli"}) {
        sim::SimPlatform sim([](std::string_view) { return Size{}; });
        AppState state;
        state.play.auto_ = 1;
        // A lone player on a bare stage leaves just its own entries in the trace. With auto_ on,
        // two lines and no third prove that no timer was armed.
        Stage stage(sim.platform, {Screen{"x", 30, {}, {{name, 0, 0}}}},
                    make_control_factory(state));
        stage.run_frame();
        auto& lines = sim.trace.lines();
        ASSERT_EQ(lines.size(), 2u) << name;
        EXPECT_EQ(lines[0], "0 stop-all");
        EXPECT_EQ(lines[1].substr(0, 8), "0 track ");
        EXPECT_EQ(stage.controls()[0]->timer_left(), 0);
    }
}

TEST(SongPlayer, ReplayArmsTheFullLengthAgain) {
    SimApp app;
    app.sim.audio.set_length("ind_balonku", 10);
    app.run_frames(1);
    app.app.state().play.auto_ = 1;
    open(app, "room_ind_balonku");
    app.run_frames(100);
    app.click("obj_loop_new");
    app.run_frames(1);
    // The first timer had 199 frames left at this point. Had it survived the replay, the screen
    // would change within the 299 quiet frames that follow; the new one counts a full 300 from the
    // replay.
    EXPECT_EQ(count(app, "timer play_ind_balonku 300"), 2);
    EXPECT_EQ(app.sim.audio.state("ind_balonku").starts, 2);
    app.run_frames(299);  // the replayed screen's first frame was the one above
    EXPECT_EQ(app.screen(), "room_ind_balonku");
    app.run_frames(1);
    EXPECT_NE(app.screen(), "room_ind_balonku");
}

TEST(SongPlayer, TracksPlayWithSoundOffAndAutoplayIgnoresThePause) {
    SimApp app;
    app.sim.audio.set_length("ind_balonku", 1);
    app.run_frames(1);
    app.app.state().play.snd = 0;
    app.app.state().play.auto_ = 1;
    open(app, "room_ind_balonku");
    EXPECT_TRUE(app.sim.audio.playing("ind_balonku"));
    app.click("sound_status_new");
    app.run_frames(1);
    EXPECT_TRUE(app.sim.audio.paused("ind_balonku"));
    // The frame that handled the pause was the first of 30, so these 29 use up the 1 s timer while
    // the track is held.
    app.run_frames(29);
    EXPECT_NE(app.screen(), "room_ind_balonku");  // timer counts frames, paused or not
    EXPECT_FALSE(app.sim.audio.paused("ind_balonku"));  // the next player stopped it
}

TEST(SongPlayer, FrameCountsRoundToTheNearestFrameAndAtLeastOne) {
    struct Case {
        int fps;
        double seconds;
        std::int64_t frames;
    };
    // 30 x 1.49 is 44.7 and rounds up to 45, 30 x 1.483 is 44.49 and rounds down to 44, and 60 x
    // 0.001 is 0.06, which is raised to 1. Five years at 30 frames a second come to 4730400000,
    // too many for 32 bits, so the count must be 64 bits wide.
    for (Case c : {Case{30, 2.0, 60}, Case{30, 1.49, 45}, Case{30, 1.483, 44}, Case{60, 0.001, 1},
                   Case{30, 0, 1}, Case{30, 3600.0 * 24 * 365 * 5, 4730400000}})
        EXPECT_EQ(autoplay_frames(c.fps, c.seconds), c.frames) << c.seconds;
}

// ---- song list buttons -------------------------------------------------------------------

namespace {
// The list page that holds a button.
std::string_view page_of(const SimApp& app, std::string_view button) {
    // Scans the placements of the screens in order. An empty view means that none of them holds
    // the button.
    for (const Screen& s : app.stage().order())
        for (const Placement& p : s.placements)
            if (p.control == button) return s.id;
    return {};
}
}  // namespace

TEST(SongListButton, EveryButtonClicksAndOpensItsOwnSong) {
    SimApp app;
    app.run_frames(1);
    app.app.state().play.snd = 0;  // the click does not depend on it
    for (const SongEntry& s : song_catalogue) {
        open(app, page_of(app, s.list_button));
        // Taken before the press and used after the release, so for the alphabet button a click as
        // the first entry also shows that the press wrote nothing.
        std::size_t from = app.trace().size();
        ASSERT_TRUE(app.press(s.list_button)) << s.list_button;
        app.run_frames(1);
        const bool on_release = s.list_button == "song_alphabetsong";
        if (on_release) {
            EXPECT_EQ(app.screen(), page_of(app, s.list_button));  // the press does nothing
            app.release(s.list_button);
            app.run_frames(1);
        }
        auto w = words(app, from);
        ASSERT_GE(w.size(), 4u) << s.key;
        // The click is started before the screen change, and the new player's stop-all then
        // silences it, which leaves the song alone.
        EXPECT_EQ(w[0], "play snd_list_click");
        EXPECT_EQ(w[1], "screen " + std::string(s.screen) + " 30");
        EXPECT_EQ(w[2], "stop-all");
        EXPECT_EQ(w[3], "track " + std::string(s.track) + " 10 1");
        EXPECT_NE(app.control(s.panel), nullptr);
        app.release_at(0, 0);
        app.run_frames(1);
    }
}

TEST(SongListButton, AlphabetButtonActsOnlyOnTheReleaseOverIt) {
    SimApp app;
    app.run_frames(1);
    const Screen* page = nullptr;
    for (const Screen& s : app.stage().order())
        for (const Placement& p : s.placements)
            if (p.control == "song_alphabetsong") page = &s;
    ASSERT_TRUE(page);
    open(app, page->id);
    // A press that began elsewhere and ends over the button opens the song.
    app.press_at(1, 1);
    app.run_frames(1);
    app.release("song_alphabetsong");
    app.run_frames(1);
    EXPECT_EQ(app.screen(), "room_song_alphabet");
    // A press over it, released elsewhere, does nothing.
    open(app, page->id);
    app.press("song_alphabetsong");
    app.run_frames(1);
    app.release_at(1, 1);
    app.run_frames(1);
    EXPECT_EQ(app.screen(), page->id);
}

TEST(SongListButton, ClickPlaysWhilePausedAndThePlayerStopsThePausedSounds) {
    SimApp app;
    open(app, "room_ind_balonku");
    app.click("sound_status_new");
    app.run_frames(1);
    ASSERT_TRUE(app.sim.audio.paused("ind_balonku"));
    app.click("obj_home_ind1");  // home is a release control
    app.run_frames(1);
    ASSERT_EQ(app.screen(), "room_ind_1");
    std::size_t from = app.trace().size();
    // Takes the second placement of the list page as a song button, which the catalogue look-up
    // below confirms. The size check keeps the index in range.
    auto* first = app.stage().screen().placements.size() > 1 ? &app.stage().screen().placements[1]
                                                              : nullptr;
    ASSERT_TRUE(first);
    const SongEntry* song = song_by_list_button(first->control);
    ASSERT_TRUE(song);
    app.press(first->control);
    app.run_frames(1);
    EXPECT_TRUE(has(app, "play snd_list_click", from));
    EXPECT_FALSE(app.sim.audio.paused("ind_balonku"));
    EXPECT_EQ(app.sim.audio.audible(), std::vector<std::string>{std::string(song->track)});
}
