// Start-up controller and the control that silences a screen as it starts.
#pragma once

#include "runtime/control.h"
#include "shell/app_state.h"

namespace lagu {

/// Name of the background music.
inline constexpr std::string_view kBackgroundMusic = "bg_sound";

/// `obj_sndvar_new`: resets the play settings and starts the background music.
class StartupController final : public Control {
public:
    explicit StartupController(AppState& app) : app_(app) {}
    void create() override;

private:
    AppState& app_;
};

/// `object_sound_stop_new`: stops all sounds when its screen starts; changes no setting.
class SoundStop final : public Control {
public:
    void create() override;
};

}  // namespace lagu
