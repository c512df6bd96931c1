// A control: a small event-driven object on a screen. A control kind is a subclass that
// overrides the handlers it reacts to; a kind with a parent kind derives from that kind's
// class and calls its handler where the parent's handler runs.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/platform.h"

namespace lagu {

class Stage;

class Control {
public:
    virtual ~Control() = default;

    /// Runs when the control's screen is entered or restarted, before its first frame.
    virtual void create() {}
    /// Runs every frame in the draw phase; by default draws the control's picture.
    virtual void draw();
    /// Runs when the pointer is pressed over the control's picture.
    virtual void press() {}
    /// Runs when the pointer is released over the control's picture.
    virtual void release() {}
    /// Runs when the control's frame timer runs out.
    virtual void timer() {}

    /// The control's name as the layout spells it (`obj_back_new`).
    std::string_view name() const { return name_; }
    /// Top-left corner in layout pixels.
    int x() const { return x_; }
    int y() const { return y_; }
    /// Size of its picture in layout pixels; {0, 0} without a picture.
    Size size() const;
    /// The picture it shows ("" for none) and the still frame shown.
    std::string_view picture() const { return picture_; }
    int frame() const { return frame_; }

    /// Swaps the control's picture for another one.
    void set_picture(std::string_view picture);
    /// Holds the picture still on frame n.
    void set_frame(int n);
    /// Arms the frame timer: timer() runs `frames` frames from now (not counting the
    /// current one). A count of 0 or less disarms it.
    void arm_timer(std::int64_t frames);
    /// Frames left on the timer; 0 when not armed.
    std::int64_t timer_left() const { return timer_left_; }

protected:
    Stage& stage() const { return *stage_; }
    Platform& platform() const;
    Audio& audio() const { return platform().audio; }
    Graphics& graphics() const { return platform().graphics; }

private:
    friend class Stage;
    Stage* stage_ = nullptr;
    std::string_view name_;
    std::string_view picture_;
    int x_ = 0, y_ = 0;
    int frame_ = 0;
    std::int64_t timer_left_ = 0;
    std::int64_t timer_armed_frame_ = -1;
};

}  // namespace lagu
