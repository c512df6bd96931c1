// Identifiers of the screens that are not song screens (song screens are named by the song
// catalogue).
#pragma once

#include <array>
#include <string_view>

namespace lagu {

inline constexpr std::string_view kSplash = "room_splash";
inline constexpr std::string_view kSettings = "room_setting";
/// English song list pages 1 to 4.
inline constexpr std::array<std::string_view, 4> kEnglishPages{
    "room_menu_song_1", "room_menu_song_2", "room_menu_song_3", "room_menu_song_4"};
/// Indonesian song list pages 1 to 6.
inline constexpr std::array<std::string_view, 6> kIndonesianPages{
    "room_ind_1", "room_ind_2", "room_ind_3", "room_ind_4", "room_ind_5", "room_ind_6"};

}  // namespace lagu
