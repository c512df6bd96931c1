// Setting toggles and the pause control.
#pragma once

#include <array>
#include <string_view>

#include "runtime/control.h"
#include "shell/app_state.h"

namespace lagu {

/// The play setting a toggle is bound to.
enum class Setting { snd, loop, auto_ };

/// A `setting_toggle` row. Its picture has two still frames: 0 for on, 1 for off.
struct SettingToggleRow {
    std::string_view name;
    Setting setting;
};

// clang-format off
inline constexpr std::array<SettingToggleRow, 3> setting_toggles{{
    {"obj_sound_new",            Setting::snd},
    {"obj_sta_loop_setting_new", Setting::loop},
    {"object_autoplay",          Setting::auto_},
}};
// clang-format on

class SettingToggle final : public Control {
public:
    SettingToggle(AppState& app, const SettingToggleRow& row) : app_(app), row_(row) {}
    void create() override;
    void press() override;

private:
    int& bound();
    AppState& app_;
    const SettingToggleRow& row_;
};

/// Pictures of the pause control while sounds play and while they are held.
inline constexpr std::string_view kPausePicture = "sound_pause";
inline constexpr std::string_view kPlayPicture = "sound_play1";

/// `sound_status_new`: holds all audio and lets it go on again.
class PauseControl final : public Control {
public:
    void create() override;
    void press() override;
    int playing() const { return playing_; }

private:
    int playing_ = 1;
};

}  // namespace lagu
