// Navigation controls: back, next, replay, exit, the screen buttons and the home buttons.
#pragma once

#include <array>
#include <string_view>

#include "runtime/control.h"
#include "shell/app_state.h"

namespace lagu {

/// The question the exit control asks.
inline constexpr std::string_view kExitQuestion = "Do you Want to quit Apps ?";

/// Which pointer event a control reacts to.
enum class Trigger { press, release };

/// `obj_back_new`: previous screen in the screen order; stops all sounds.
class BackButton final : public Control {
public:
    void press() override;
};

/// `obj_next_new`: next screen in the screen order; stops all sounds.
class NextButton final : public Control {
public:
    void press() override;
};

/// `obj_loop_new`: restarts the current screen.
class ReplayButton final : public Control {
public:
    void press() override;
};

/// `exit_game_new`: asks the exit question and ends the app on yes.
class ExitButton final : public Control {
public:
    void press() override;
};

/// A `screen_button` row: a button that opens one fixed screen.
struct ScreenButtonRow {
    std::string_view name;
    std::string_view target;
    Trigger trigger;
};

// clang-format off
inline constexpr std::array<ScreenButtonRow, 4> screen_buttons{{
    {"obj_root",        "room_splash",      Trigger::press},
    {"obj_start",       "room_menu_song_1", Trigger::press},
    {"obj_indonesia",   "room_ind_1",       Trigger::press},
    {"obj_setting_new", "room_setting",     Trigger::release},
}};
// clang-format on

class ScreenButton final : public Control {
public:
    explicit ScreenButton(const ScreenButtonRow& row) : row_(row) {}
    void press() override;
    void release() override;

private:
    const ScreenButtonRow& row_;
};

/// A `home_button` row: stops all sounds, restarts the background music when `snd` is 1 and
/// opens its target screen, on the release.
struct HomeButtonRow {
    std::string_view name;
    std::string_view target;
};

// clang-format off
inline constexpr std::array<HomeButtonRow, 10> home_buttons{{
    {"obj_home_ind1", "room_ind_1"},
    {"obj_home_ind2", "room_ind_2"},
    {"obj_home_ind3", "room_ind_3"},
    {"obj_home_ind4", "room_ind_4"},
    {"obj_home_ind5", "room_ind_5"},
    {"obj_home_ind6", "room_ind_6"},
    {"obj_home1",     "room_splash"},
    {"obj_home2",     "room_menu_song_2"},
    {"obj_home3",     "room_menu_song_3"},
    {"obj_home4",     "room_menu_song_4"},
}};
// clang-format on

class HomeButton final : public Control {
public:
    HomeButton(AppState& app, const HomeButtonRow& row) : app_(app), row_(row) {}
    void release() override;

private:
    AppState& app_;
    const HomeButtonRow& row_;
};

}  // namespace lagu
