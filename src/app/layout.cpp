// Layout: which control stands where.
//
// Sections: positions - song order - screens (splash, settings, list pages, song screens).
//
// The layout keeps one rule for the pointer: a press that opens a screen is followed by a
// release on it, so no release control stands where a press control of a screen leading there
// stands. The bottom 70 pixels of every screen stay free for the banner.
#include "app/layout.h"

#include <algorithm>
#include <cctype>

#include "ads/ads.h"
#include "shell/screens.h"

namespace lagu {
namespace {

// ---- positions ---------------------------------------------------------------------------

// Song list grid: two columns of four 216 x 92 buttons.
constexpr int kGridX[2] = {16, 248};
constexpr int kGridY[4] = {84, 184, 284, 384};
// Navigation row of the list pages: back, home, next.
constexpr int kListNavY = 600;
// Control row of the song screens: back, replay, pause, list, next.
constexpr int kSongNavY = 500;
constexpr int kRowX[5] = {24, 112, 200, 288, 376};

// ---- song order --------------------------------------------------------------------------

struct CycleEnds {
    std::string_view first, last;
};

CycleEnds cycle_ends(Collection c) {
    // The two jumping players close each collection's chain: from the last screen back to
    // the first.
    if (c == Collection::indonesian) return {"room_ind_4sehat", "room_topi_saya"};
    return {"room_song_areyousleeping", "room_song_thumbkin"};
}

}  // namespace

std::vector<const SongEntry*> song_order(Collection collection) {
    std::vector<const SongEntry*> songs = songs_of(collection);
    const CycleEnds ends = cycle_ends(collection);
    auto rank = [&](const SongEntry* s) {
        return s->screen == ends.first ? 0 : s->screen == ends.last ? 2 : 1;
    };
    std::stable_sort(songs.begin(), songs.end(), [&](const SongEntry* a, const SongEntry* b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return std::lexicographical_compare(
            a->title.begin(), a->title.end(), b->title.begin(), b->title.end(),
            [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) <
                                        std::tolower(static_cast<unsigned char>(y)); });
    });
    return songs;
}

int songs_per_page(Collection collection) { return collection == Collection::indonesian ? 7 : 6; }

namespace {

// ---- screens -----------------------------------------------------------------------------

Screen splash() {
    return {kSplash, kFrameRate, "bg_room_splash",
            {
                {"obj_sndvar_new", 0, 0},
                {"obj_start", 40, 260, "spr_start"},
                {"obj_indonesia", 40, 410, "spr_indonesia"},
                {"obj_setting_new", 24, 610, "spr_settings"},
                {"exit_game_new", 376, 610, "spr_exit"},
                {"o_ads_new_new", 0, 0},
            }};
}

Screen settings() {
    // Leaving through the start screen resets the settings, so the settings screen leads
    // straight into each collection too.
    return {kSettings, kFrameRate, "bg_room_setting",
            {
                {"object_sound_stop_new", 0, 0},
                {"obj_sound_new", 40, 90, "spr_toggle_sound"},
                {"obj_sta_loop_setting_new", 40, 196, "spr_toggle_loop"},
                {"object_autoplay", 40, 302, "spr_toggle_auto"},
                {kCompanionButton, 40, 414, "spr_companion"},
                {"obj_start", 24, 510, "spr_start_small"},
                {"obj_indonesia", 256, 510, "spr_indonesia_small"},
                {"obj_root", 200, 620, "spr_home"},
                {"o_ads", 0, 0},
            }};
}

// The list page `page` (0-based) of a collection.
Screen list_page(Collection c, int page, const std::vector<const SongEntry*>& songs) {
    const bool ind = c == Collection::indonesian;
    const int pages = ind ? static_cast<int>(kIndonesianPages.size())
                          : static_cast<int>(kEnglishPages.size());
    std::string_view id = ind ? kIndonesianPages[page] : kEnglishPages[page];
    static constexpr std::string_view en_bg[] = {"bg_room_menu_song_1", "bg_room_menu_song_2",
                                                 "bg_room_menu_song_3", "bg_room_menu_song_4"};
    static constexpr std::string_view ind_bg[] = {"bg_room_ind_1", "bg_room_ind_2",
                                                  "bg_room_ind_3", "bg_room_ind_4",
                                                  "bg_room_ind_5", "bg_room_ind_6"};
    Screen s{id, kFrameRate, ind ? ind_bg[page] : en_bg[page], {}};
    if (page == 0) s.placements.push_back({ind ? "o_inter" : "o_inter_new", 0, 0});
    const int per = songs_per_page(c);
    for (int i = 0; i < per; ++i) {
        std::size_t at = static_cast<std::size_t>(page * per + i);
        if (at >= songs.size()) break;
        std::string_view b = songs[at]->list_button;
        s.placements.push_back({b, kGridX[i % 2], kGridY[i / 2], b});
    }
    // Paging stays inside the collection: the first page has no back, the last no next.
    if (page > 0) s.placements.push_back({"obj_back_new", kRowX[0], kListNavY, "spr_back"});
    s.placements.push_back({"obj_home1", kRowX[2], kListNavY, "spr_home"});
    if (page + 1 < pages) s.placements.push_back({"obj_next_new", kRowX[4], kListNavY, "spr_next"});
    return s;
}

// The home button of the list page that holds song number `index` of its collection.
std::string_view home_for(Collection c, int index) {
    const int page = index / songs_per_page(c);
    if (c == Collection::indonesian) {
        static constexpr std::string_view ind[] = {"obj_home_ind1", "obj_home_ind2",
                                                   "obj_home_ind3", "obj_home_ind4",
                                                   "obj_home_ind5", "obj_home_ind6"};
        return ind[page];
    }
    static constexpr std::string_view en[] = {"obj_home1", "obj_home2", "obj_home3", "obj_home4"};
    return en[page];
}

Screen song_screen(const SongEntry& song, int index, bool last_of_app) {
    const bool ind = song.collection == Collection::indonesian;
    Screen s{song.screen, kFrameRate, ind ? "bg_song_ind" : "bg_song_en", {}};
    s.placements = {
        {song.player.name, 0, 0},
        {song.panel, 40, 75},
        {"obj_back_new", kRowX[0], kSongNavY, "spr_back"},
        {"obj_loop_new", kRowX[1], kSongNavY, "spr_replay"},
        {"sound_status_new", kRowX[2], kSongNavY, "sound_pause"},
        {home_for(song.collection, index), kRowX[3], kSongNavY, "spr_list"},
    };
    if (!last_of_app) s.placements.push_back({"obj_next_new", kRowX[4], kSongNavY, "spr_next"});
    return s;
}

}  // namespace

std::vector<Screen> build_screens() {
    std::vector<Screen> order;
    order.push_back(splash());
    order.push_back(settings());
    const auto en = song_order(Collection::english);
    const auto ind = song_order(Collection::indonesian);
    for (int p = 0; p < static_cast<int>(kEnglishPages.size()); ++p)
        order.push_back(list_page(Collection::english, p, en));
    for (int p = 0; p < static_cast<int>(kIndonesianPages.size()); ++p)
        order.push_back(list_page(Collection::indonesian, p, ind));
    for (int i = 0; i < static_cast<int>(ind.size()); ++i)
        order.push_back(song_screen(*ind[i], i, false));
    for (int i = 0; i < static_cast<int>(en.size()); ++i)
        order.push_back(song_screen(*en[i], i, i + 1 == static_cast<int>(en.size())));
    return order;
}

}  // namespace lagu
