// The layout: the screen order, what stands on each screen, and where.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "ads/ads.h"
#include "app/controls.h"
#include "app/layout.h"
#include "app/pictures.h"
#include "shell/navigation.h"
#include "shell/screens.h"
#include "songs/catalogue.h"

using namespace lagu;

namespace {

// Half-open pixel rectangle: a 100 px wide picture at x 0 gives x1 0 and x2 100, and pixel 100
// lies outside.
struct Box {
    int x1, y1, x2, y2;  // x2, y2 exclusive
    // Strict comparisons let neighbours touch: a box ending at x2 100 and one starting at x1 100
    // share no pixel and do not count as overlapping.
    bool overlaps(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

// Gives nullopt for a placement without a picture and for one whose picture has zero width.
// Callers skip such placements, except where a test asserts that a box must exist.
std::optional<Box> box_of(const Placement& p) {
    Size s = picture_size(p.picture);
    if (p.picture.empty() || s.w == 0) return std::nullopt;
    return Box{p.x, p.y, p.x + s.w, p.y + s.h};
}

// Tells whether a control acts when the pointer is let go. A home button counts by being in its
// table; a screen button counts by its trigger field. A name found in neither table, such as an
// ordinary song list button, gives false.
bool is_release_control(std::string_view name) {
    if (name == "song_alphabetsong") return true;
    for (const auto& r : home_buttons)
        if (r.name == name) return true;
    for (const auto& r : screen_buttons)
        if (r.name == name) return r.trigger == Trigger::release;
    return false;
}

// Where a press on this control moves the app from screen `at` of `order`; nullopt for none.
std::optional<std::size_t> press_target(const std::vector<Screen>& order, std::size_t at,
                                        std::string_view name) {
    // Position of a screen id in the order. An unknown id becomes nullopt, so a button whose
    // target is not in the order counts as one that moves nowhere.
    auto index = [&](std::string_view id) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i].id == id) return i;
        return std::nullopt;
    };
    // At either end of the order there is no neighbour. The test at > 0 also keeps the unsigned at
    // - 1 from wrapping round.
    if (name == "obj_back_new") return at > 0 ? std::optional(at - 1) : std::nullopt;
    if (name == "obj_next_new") return at + 1 < order.size() ? std::optional(at + 1) : std::nullopt;
    // Restarting stays on the same screen, so this button is later compared with the release
    // controls that stand beside it.
    if (name == "obj_loop_new") return at;
    for (const auto& r : screen_buttons)
        if (r.name == name && r.trigger == Trigger::press) return index(r.target);
    // List buttons open their song on the press. song_alphabetsong is left out because
    // is_release_control counts it as acting on release.
    if (const SongEntry* s = song_by_list_button(name); s && name != "song_alphabetsong")
        return index(s->screen);
    return std::nullopt;
}

}  // namespace

TEST(Layout, EveryScreenOnceStartingOnTheStartScreen) {
    const auto order = build_screens();
    // A fatal check: with the wrong number of screens the test stops here, which also keeps
    // front() below from being called on an empty order.
    ASSERT_EQ(order.size(), 78u);
    std::set<std::string_view> ids;
    // insert().second is false when the id was already in the set, so a screen listed twice fails
    // with its own name.
    for (const Screen& s : order) EXPECT_TRUE(ids.insert(s.id).second) << s.id;
    for (const SongEntry& s : song_catalogue) EXPECT_TRUE(ids.count(s.screen)) << s.screen;
    for (auto id : kEnglishPages) EXPECT_TRUE(ids.count(id));
    for (auto id : kIndonesianPages) EXPECT_TRUE(ids.count(id));
    EXPECT_TRUE(ids.count(kSettings));
    EXPECT_EQ(order.front().id, kSplash);
    EXPECT_EQ(order.front().placements.front().control, "obj_sndvar_new");
}

TEST(Layout, EachCollectionsSongScreensStandInOneRunBetweenItsCycleEnds) {
    const auto order = build_screens();
    // An id that is absent gives order.size(), one past the last valid index.
    auto at = [&](std::string_view id) {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i].id == id) return i;
        return order.size();
    };
    struct Run {
        std::string_view first, last;
        std::size_t count;
    };
    for (Run r : {Run{"room_ind_4sehat", "room_topi_saya", 42},
                  Run{"room_song_areyousleeping", "room_song_thumbkin", 24}}) {
        std::size_t a = at(r.first), b = at(r.last);
        // The run is inclusive at both ends, hence the + 1. The two counts, 42 and 24, add up to
        // the 66 list buttons counted in the next test. The check is fatal because the loop below
        // indexes with a and b.
        ASSERT_EQ(b - a + 1, r.count);
        const Collection c = song_by_screen(r.first)->collection;
        for (std::size_t i = a; i <= b; ++i) {
            const SongEntry* s = song_by_screen(order[i].id);
            ASSERT_TRUE(s) << order[i].id;
            EXPECT_EQ(s->collection, c);
        }
    }
}

// One pass over the screens checks that names resolve and counts players, panels and list buttons.
// Players and panels are counted afresh for each screen, while list buttons are counted across the
// whole app, so a button repeated on another page is caught as well.
TEST(Layout, SongScreensHoldTheirOwnPlayerAndPanelAndEveryButtonStandsOnce) {
    AppState state;
    const ControlFactory make = make_control_factory(state);
    std::map<std::string_view, int> buttons;
    for (const Screen& s : build_screens()) {
        const SongEntry* song = song_by_screen(s.id);
        int players = 0, panels = 0;
        for (const Placement& p : s.placements) {
            EXPECT_NE(make(p.control), nullptr) << "unknown control " << p.control;
            if (!p.picture.empty()) {
                EXPECT_NE(find_picture(p.picture), nullptr) << p.picture;
            }
            if (song_by_player(p.control)) {
                ++players;
                ASSERT_TRUE(song) << p.control << " on " << s.id;
                EXPECT_EQ(p.control, song->player.name);  // the chaining one where there are two
            }
            if (song_by_panel(p.control)) {
                ++panels;
                ASSERT_TRUE(song);
                EXPECT_EQ(p.control, song->panel);
            }
            if (const SongEntry* b = song_by_list_button(p.control)) {
                ++buttons[p.control];
                // Both page lists are copied into vectors so that the two arms of the conditional
                // have one type. Binding the result to a const reference keeps the temporary alive
                // for the search.
                const auto& pages =
                    b->collection == Collection::indonesian
                        ? std::vector<std::string_view>(kIndonesianPages.begin(), kIndonesianPages.end())
                        : std::vector<std::string_view>(kEnglishPages.begin(), kEnglishPages.end());
                EXPECT_NE(std::find(pages.begin(), pages.end(), s.id), pages.end()) << p.control;
            }
        }
        // A song screen needs exactly one of each, and any other screen none.
        EXPECT_EQ(players, song ? 1 : 0) << s.id;
        EXPECT_EQ(panels, song ? 1 : 0) << s.id;
    }
    EXPECT_EQ(buttons.size(), 66u);
    for (auto [b, n] : buttons) EXPECT_EQ(n, 1) << b;
}

// Each box is compared with those already collected on its screen, so every pair is tested once.
// Because y2 is exclusive, a control may end exactly at 730.
TEST(Layout, ControlsLieInsideAboveTheBannerStripAndDoNotOverlap) {
    for (const Screen& s : build_screens()) {
        std::vector<std::pair<std::string_view, Box>> boxes;
        for (const Placement& p : s.placements) {
            auto b = box_of(p);
            if (!b) continue;
            EXPECT_GE(b->x1, 0) << p.control << " on " << s.id;
            EXPECT_GE(b->y1, 0) << p.control << " on " << s.id;
            EXPECT_LE(b->x2, 480) << p.control << " on " << s.id;
            EXPECT_LE(b->y2, 730) << p.control << " on " << s.id;  // the banner's strip
            for (auto& [other, ob] : boxes)
                EXPECT_FALSE(b->overlaps(ob)) << p.control << " and " << other << " on " << s.id;
            boxes.push_back({p.control, *b});
        }
    }
}

// A press moves to the new screen while the finger is still down, so the later release lands there
// at the same spot. A release control under that spot would fire from the same tap. Any shared
// pixel fails, since the finger may be anywhere on the pressed picture.
TEST(Layout, NoReleaseControlUnderAPressThatOpensItsScreen) {
    const auto order = build_screens();
    for (std::size_t i = 0; i < order.size(); ++i)
        for (const Placement& p : order[i].placements) {
            auto target = press_target(order, i, p.control);
            auto pb = box_of(p);
            if (!target || !pb) continue;
            for (const Placement& r : order[*target].placements) {
                // song_alphabetsong counts as a release control but is exempt on the arriving
                // side, so an overlap with it is not reported.
                if (!is_release_control(r.control) || r.control == "song_alphabetsong") continue;
                auto rb = box_of(r);
                ASSERT_TRUE(rb);
                EXPECT_FALSE(pb->overlaps(*rb)) << p.control << " on " << order[i].id << " lands on "
                                                << r.control << " of " << order[*target].id;
            }
        }
}

// A placement is an ad if its name is in either ad table. Both kinds share one count, so a banner
// and an interstitial may not stand on the same screen.
TEST(Layout, AdsStandWhereAParentWouldAcceptThem) {
    const auto order = build_screens();
    std::set<std::string_view> placed;
    for (std::size_t i = 0; i < order.size(); ++i) {
        int ads = 0;
        for (const Placement& p : order[i].placements) {
            bool banner = false, inter = false;
            for (auto& r : banner_placements) banner = banner || r.name == p.control;
            for (auto& r : interstitial_placements) inter = inter || r.name == p.control;
            if (!banner && !inter) continue;
            ++ads;
            placed.insert(p.control);
            if (inter) {
                EXPECT_NE(i, 0u) << "no interstitial on the first screen";
                EXPECT_EQ(song_by_screen(order[i].id), nullptr) << "no interstitial on a song screen";
            }
        }
        EXPECT_LE(ads, 1) << order[i].id;
        // This limits where the companion button may stand but does not require it: a layout
        // without the button passes.
        bool companion = false;
        for (const Placement& p : order[i].placements) companion = companion || p.control == kCompanionButton;
        if (companion) {
            EXPECT_EQ(order[i].id, kSettings);
        }
    }
    // Distinct names are counted, so one ad placed on several screens adds one.
    EXPECT_EQ(placed.size(), 4u);
}
