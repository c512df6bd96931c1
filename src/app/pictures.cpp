/*
 * Gathers the name and size of each picture into one table: the fixed pictures first, then a list
 * button for each song, then the panel backdrops that are not there yet. The table is built on the
 * first request and kept unchanged, and both lookups scan it from the front.
 */
#include "app/pictures.h"

#include <algorithm>
#include <array>
#include <vector>

#include "lyrics/panel_style.h"
#include "songs/catalogue.h"

namespace lagu {
namespace {

// clang-format off
constexpr std::array<PictureInfo, 31> fixed_pictures{{
    {"spr_back",            80,  80},
    {"spr_next",            80,  80},
    {"spr_replay",          80,  80},
    {"spr_list",            80,  80},
    {"spr_home",            80,  80},
    {"spr_settings",        80,  80},
    {"spr_exit",            80,  80},
    {"sound_pause",         80,  80},
    {"sound_play1",         80,  80},
    {"spr_start",           400, 120},
    {"spr_indonesia",       400, 120},
    {"spr_start_small",     200, 88},
    {"spr_indonesia_small", 200, 88},
    {"spr_toggle_sound",    400, 96, 2},
    {"spr_toggle_loop",     400, 96, 2},
    {"spr_toggle_auto",     400, 96, 2},
    {"spr_companion",       400, 80},
    {"bg_room_splash",      480, 800},
    {"bg_room_setting",     480, 800},
    {"bg_room_menu_song_1", 480, 800},
    {"bg_room_menu_song_2", 480, 800},
    {"bg_room_menu_song_3", 480, 800},
    {"bg_room_menu_song_4", 480, 800},
    {"bg_room_ind_1",       480, 800},
    {"bg_room_ind_2",       480, 800},
    {"bg_room_ind_3",       480, 800},
    {"bg_room_ind_4",       480, 800},
    {"bg_room_ind_5",       480, 800},
    {"bg_room_ind_6",       480, 800},
    {"bg_song_en",          480, 800},
    {"bg_song_ind",         480, 800},
}};
// clang-format on

/// Size of every song list button's picture.
constexpr Size kListButtonSize{216, 92};

std::vector<PictureInfo> build_table() {
    std::vector<PictureInfo> out;
    for (const PictureInfo& p : fixed_pictures)
        out.push_back(p);
    // These rows are added without a duplicate check; for a repeated name, find_picture returns
    // the earlier row.
    for (const SongEntry& s : song_catalogue)
        out.push_back({s.list_button, kListButtonSize.w, kListButtonSize.h});
    for (const PanelStyle& s : panel_styles) {
        // Backdrops can be shared. bg_bunda serves both lirik_bunda_piara and lirik_kasih_ibu, so
        // the second finds the first one's row and adds nothing.
        bool seen = std::any_of(out.begin(), out.end(),
                                [&](const PictureInfo& p) { return p.name == s.backdrop; });
        if (!seen) out.push_back({s.backdrop, 0, 0});
    }
    return out;
}

}  // namespace

std::span<const PictureInfo> picture_table() {
    // Built once and never resized, so the span and the pointers from find_picture stay valid
    // after the call.
    static const std::vector<PictureInfo> table = build_table();
    return table;
}

const PictureInfo* find_picture(std::string_view name) {
    for (const PictureInfo& p : picture_table())
        if (p.name == name) return &p;
    return nullptr;
}

Size picture_size(std::string_view name) {
    const PictureInfo* p = find_picture(name);
    // An unknown name and a backdrop both give a zero size; only find_picture tells them apart.
    return p ? Size{p->w, p->h} : Size{};
}

}  // namespace lagu
