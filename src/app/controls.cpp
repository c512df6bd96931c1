/*
 * Turns a control name into a newly allocated control owned by the caller. Fixed names are
 * compared first, then the row tables are searched one after another, and the first match decides
 * the class. A control found in a table is built from its row, and the kinds that need the app's
 * state share the one AppState captured by the factory.
 */
#include "app/controls.h"

#include "ads/ads.h"
#include "lyrics/lyrics_panel.h"
#include "lyrics/lyrics_texts.h"
#include "shell/navigation.h"
#include "shell/startup.h"
#include "shell/toggles.h"
#include "songs/song_list_button.h"
#include "songs/song_player.h"

namespace lagu {
namespace {

// Returns a pointer into the table itself, not a copy, so the table must outlive any control that
// keeps its row by reference, as BannerPlacement does.
template <class Rows>
auto* row_named(const Rows& rows, std::string_view name) {
    for (const auto& r : rows)
        if (r.name == name) return &r;
    // The cast gives null the same pointer type as &r, since every return must deduce one type.
    return static_cast<decltype(&rows[0])>(nullptr);
}

std::unique_ptr<Control> make(AppState& app, std::string_view name) {
    if (name == "obj_sndvar_new") return std::make_unique<StartupController>(app);
    if (name == "object_sound_stop_new") return std::make_unique<SoundStop>();
    if (name == "obj_back_new") return std::make_unique<BackButton>();
    if (name == "obj_next_new") return std::make_unique<NextButton>();
    if (name == "obj_loop_new") return std::make_unique<ReplayButton>();
    if (name == "exit_game_new") return std::make_unique<ExitButton>();
    if (name == "sound_status_new") return std::make_unique<PauseControl>();
    if (name == kCompanionButton) return std::make_unique<CompanionButton>();
    if (auto* r = row_named(screen_buttons, name)) return std::make_unique<ScreenButton>(*r);
    if (auto* r = row_named(home_buttons, name)) return std::make_unique<HomeButton>(app, *r);
    if (auto* r = row_named(setting_toggles, name))
        return std::make_unique<SettingToggle>(app, *r);
    if (auto* r = row_named(banner_placements, name))
        return std::make_unique<BannerPlacement>(app, *r);
    if (auto* r = row_named(interstitial_placements, name))
        return std::make_unique<InterstitialPlacement>(*r);
    if (auto p = song_by_player(name)) return std::make_unique<SongPlayer>(app, *p->song, p->player);
    if (auto* s = song_by_list_button(name)) return std::make_unique<SongListButton>(*s);
    if (auto* style = panel_style(name))
        return std::make_unique<LyricsPanel>(*style, lyrics_text(name));
    // A name that matches nothing gives a null pointer, not an exception.
    return nullptr;
}

}  // namespace

ControlFactory make_control_factory(AppState& app) {
    // Captured by reference, so app must outlive the returned factory.
    return [&app](std::string_view name) { return make(app, name); };
}

}  // namespace lagu
