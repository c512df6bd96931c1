// The whole app on a platform: its state, its screens and the stage that runs them.
#pragma once

#include <span>
#include <string_view>

#include "app/pictures.h"
#include "lyrics/lyrics_panel.h"
#include "runtime/platform.h"
#include "runtime/stage.h"
#include "shell/app_state.h"

namespace lagu {

class App {
public:
    explicit App(Platform& platform);
    Stage& stage() { return stage_; }
    const Stage& stage() const { return stage_; }
    AppState& state() { return state_; }

private:
    AppState state_;
    Stage stage_;
};

/// Every sound the app plays: the 66 song tracks, "bg_sound" and "snd_list_click".
std::span<const std::string_view> sound_table();

}  // namespace lagu
