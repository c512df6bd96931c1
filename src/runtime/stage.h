// The stage: screens in one order, the live controls of the current screen, and the frame
// loop. Moves between screens and ending the app are requests, applied when the running
// handler returns; the rest of that dispatch to the old screen's controls is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/control.h"
#include "runtime/platform.h"

namespace lagu {

/// One control on a screen: its name, where it stands, and the picture it starts with.
struct Placement {
    std::string_view control;
    int x = 0, y = 0;
    std::string_view picture = {};
};

/// A screen: its identifier, frame rate, background picture and controls in creation order.
struct Screen {
    std::string_view id;
    int fps = 30;
    std::string_view background = {};
    std::vector<Placement> placements;
};

/// Makes the control named in a placement; nullptr for an unknown name.
using ControlFactory = std::function<std::unique_ptr<Control>(std::string_view name)>;

/// Hears what the stage does; the recording platform turns it into trace lines.
class StageObserver {
public:
    virtual ~StageObserver() = default;
    virtual void screen_entered(const Screen&) {}
    virtual void timer_armed(const Control&, std::int64_t) {}
    virtual void frame_set(const Control&, int) {}
    virtual void picture_set(const Control&, std::string_view) {}
    /// After every handler has returned (create, press, release, timer).
    virtual void handler_done() {}
    virtual void quit() {}
};

class Stage {
public:
    /// `order` is the screen order; its first screen is the one the app starts on.
    Stage(Platform& platform, std::vector<Screen> order, ControlFactory factory);
    ~Stage();

    /// Runs one frame: on the first, enters the first screen; then pending moves, pointer
    /// transitions, frame timers and drawing.
    void run_frame();

    /// Requests a move to the screen `id`; unknown identifiers are ignored.
    void request_goto(std::string_view id);
    /// Requests the next / previous screen in the order; ignored past either end.
    void request_next();
    void request_previous();
    /// Requests that the current screen's controls go and are created anew.
    void request_restart();
    /// Requests the end of the app.
    void request_quit();
    /// Applies a pending move now (used between frames by drivers such as lagu-sim).
    void apply_pending();

    bool ended() const { return ended_; }
    /// Frames run so far; the first frame is 1.
    std::int64_t frame() const { return frame_; }
    /// The frame running now, or between frames the one that comes next.
    std::int64_t current_or_next_frame() const { return in_frame_ ? frame_ : frame_ + 1; }
    const Screen& screen() const { return order_[current_]; }
    /// The current screen's frame rate.
    int fps() const { return screen().fps; }
    std::span<const Screen> order() const { return order_; }
    /// Live controls of the current screen in creation order.
    std::span<const std::unique_ptr<Control>> controls() const { return controls_; }
    Control* find(std::string_view name) const;
    Platform& platform() const { return platform_; }

    void set_observer(StageObserver* observer) { observer_ = observer; }
    StageObserver* observer() const { return observer_; }

private:
    friend class Control;
    void run_phases();
    void enter(std::size_t index);
    bool handler_done();
    void dispatch_pointer(const PointerEvent& e);
    void run_timers();

    Platform& platform_;
    std::vector<Screen> order_;
    ControlFactory factory_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::size_t current_ = 0;
    std::optional<std::size_t> pending_;
    bool quit_pending_ = false;
    bool ended_ = false;
    bool started_ = false;
    bool in_frame_ = false;
    std::int64_t frame_ = 0;
    StageObserver* observer_ = nullptr;
};

}  // namespace lagu
