/*
 * Holds a control's picture, frame and timer state, reaches the platform through its stage, and
 * reports changes to the stage's observer if there is one.
 */
#include "runtime/control.h"

#include "runtime/stage.h"

namespace lagu {

Platform& Control::platform() const { return stage_->platform(); }

Size Control::size() const {
    if (picture_.empty() || stage_ == nullptr) return {};
    return stage_->platform().graphics.picture_size(picture_);
}

void Control::draw() {
    if (!picture_.empty()) graphics().picture(picture_, frame_, x_, y_);
}

void Control::set_picture(std::string_view picture) {
    // Only the view is kept, so the caller's characters must outlive its use here.
    picture_ = picture;
    if (stage_ && stage_->observer()) stage_->observer()->picture_set(*this, picture);
}

void Control::set_frame(int n) {
    frame_ = n;
    if (stage_ && stage_->observer()) stage_->observer()->frame_set(*this, n);
}

void Control::arm_timer(std::int64_t frames) {
    // Negative counts become 0, which disarms without telling the observer.
    timer_left_ = frames > 0 ? frames : 0;
    timer_armed_frame_ = stage_ ? stage_->current_or_next_frame() : -1;
    if (timer_left_ > 0 && stage_ && stage_->observer())
        stage_->observer()->timer_armed(*this, timer_left_);
}

}  // namespace lagu
