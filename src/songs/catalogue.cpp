/*
 * Finds songs by scanning song_catalogue from the top. The single-song lookups return the first
 * match, so identifiers need to be unique, and null or an empty optional when nothing matches. The
 * pointers refer to the constant table itself and stay valid for the whole run.
 */
#include "songs/catalogue.h"

namespace lagu {

const SongEntry* song_by_screen(std::string_view screen) {
    for (const SongEntry& s : song_catalogue)
        if (s.screen == screen) return &s;
    return nullptr;
}

const SongEntry* song_by_list_button(std::string_view button) {
    for (const SongEntry& s : song_catalogue)
        if (s.list_button == button) return &s;
    return nullptr;
}

std::optional<PlayerLookup> song_by_player(std::string_view player) {
    for (const SongEntry& s : song_catalogue) {
        if (s.player.name == player) return PlayerLookup{&s, s.player};
        // The check for an empty name keeps unused second slots from matching; without it, a
        // search for an empty name would return the first row.
        if (!s.second_player.name.empty() && s.second_player.name == player)
            return PlayerLookup{&s, s.second_player};
    }
    return std::nullopt;
}

std::vector<const SongEntry*> songs_of(Collection collection) {
    std::vector<const SongEntry*> out;
    for (const SongEntry& s : song_catalogue)
        if (s.collection == collection) out.push_back(&s);
    return out;
}

const SongEntry* song_by_panel(std::string_view panel) {
    for (const SongEntry& s : song_catalogue)
        if (s.panel == panel) return &s;
    return nullptr;
}

}  // namespace lagu
