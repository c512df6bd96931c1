/*
 * Joins the app's state, screens and control factory in one stage, and lists its sounds once, on
 * first use.
 */
#include "app/app.h"

#include <vector>

#include "app/controls.h"
#include "app/layout.h"
#include "shell/startup.h"
#include "songs/catalogue.h"
#include "songs/song_list_button.h"

namespace lagu {

// The factory keeps a reference to state_, which is declared before stage_ and so outlives it.
App::App(Platform& platform)
    : stage_(platform, build_screens(), make_control_factory(state_)) {}

std::span<const std::string_view> sound_table() {
    static const std::vector<std::string_view> sounds = [] {
        std::vector<std::string_view> out;
        for (const SongEntry& s : song_catalogue) out.push_back(s.track);
        out.push_back(kBackgroundMusic);
        out.push_back(kListClick);
        return out;
    }();
    return sounds;
}

}  // namespace lagu
