/*
 * Keeps one screen alive at a time: it builds the screen's controls through the factory, then
 * hands them pointer events, timer ticks and draw calls. The request functions only record a
 * target in pending_ or set quit_pending_; apply_pending() acts on them once the running dispatch
 * has unwound, so a request does not clear controls_ while a loop is still walking it.
 * handler_done() links the two sides, telling a loop after a handler whether to stop.
 */
#include "runtime/stage.h"

#include <utility>

namespace lagu {

Stage::Stage(Platform& platform, std::vector<Screen> order, ControlFactory factory)
    : platform_(platform), order_(std::move(order)), factory_(std::move(factory)) {}

Stage::~Stage() = default;

Control* Stage::find(std::string_view name) const {
    for (auto& c : controls_)
        if (c->name() == name) return c.get();
    return nullptr;
}

void Stage::request_goto(std::string_view id) {
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (order_[i].id == id) {
            pending_ = i;
            return;
        }
}

void Stage::request_next() {
    // On the last screen nothing is recorded, and a move requested earlier stays pending. With 3
    // screens and current_ at 2, 2 + 1 < 3 fails.
    if (current_ + 1 < order_.size()) pending_ = current_ + 1;
}

void Stage::request_previous() {
    if (current_ > 0) pending_ = current_ - 1;
}

void Stage::request_restart() { pending_ = current_; }

void Stage::request_quit() { quit_pending_ = true; }

// Reports a finished handler; false when the rest of the dispatch must be dropped.
bool Stage::handler_done() {
    if (observer_) observer_->handler_done();
    return !pending_ && !quit_pending_;
}

void Stage::apply_pending() {
    for (;;) {
        // Quit is tested before a move, so it wins when both are pending.
        if (quit_pending_) {
            quit_pending_ = false;
            pending_.reset();
            ended_ = true;
            if (observer_) observer_->quit();
            return;
        }
        if (!pending_) return;
        std::size_t next = *pending_;
        // Cleared before enter(), because a create() run there may request another move; that one
        // must survive for the next pass of the loop.
        pending_.reset();
        enter(next);
    }
}

void Stage::enter(std::size_t index) {
    controls_.clear();  // the old screen's controls go before the new ones are created
    current_ = index;
    if (observer_) observer_->screen_entered(order_[index]);
    for (const Placement& p : order_[index].placements) {
        std::unique_ptr<Control> c = factory_(p.control);
        if (!c) continue;
        c->stage_ = this;
        c->name_ = p.control;
        c->x_ = p.x;
        c->y_ = p.y;
        c->picture_ = p.picture;
        // The reference outlives the move of c, since only the pointer moves into the vector. The
        // control is stored before create() runs, so find() can already return it there.
        Control& ref = *c;
        controls_.push_back(std::move(c));
        ref.create();
        if (!handler_done()) return;
    }
}

void Stage::run_frame() {
    if (ended_) return;
    ++frame_;
    in_frame_ = true;
    run_phases();
    in_frame_ = false;
}

void Stage::run_phases() {
    if (!started_) {
        started_ = true;
        // Replaces any move requested before the first frame.
        pending_ = 0;
    }
    apply_pending();

    // Pending moves are applied between transitions, so when a press changes the screen, the
    // release after it is tested against the new screen's controls.
    for (const PointerEvent& e : platform_.pointer.take_transitions()) {
        if (ended_) return;
        dispatch_pointer(e);
        apply_pending();
    }
    if (ended_) return;

    run_timers();
    apply_pending();
    if (ended_) return;

    if (!screen().background.empty()) platform_.graphics.picture(screen().background, 0, 0, 0);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        controls_[i]->draw();
        if (!handler_done()) break;
    }
    apply_pending();
}

void Stage::dispatch_pointer(const PointerEvent& e) {
    // Controls under the pointer when the event arrives, in creation order.
    std::vector<Control*> hit;
    for (auto& c : controls_) {
        Size s = c->size();
        // The right and bottom edges are exclusive: x 10 with width 20 covers 10 to 29.
        if (e.x >= c->x() && e.x < c->x() + s.w && e.y >= c->y() && e.y < c->y() + s.h)
            hit.push_back(c.get());
    }
    // The hit list is fixed beforehand, so a handler that moves a control does not change who
    // receives this event.
    for (Control* c : hit) {
        if (e.kind == PointerEvent::Kind::press) c->press();
        else c->release();
        if (!handler_done()) return;
    }
}

void Stage::run_timers() {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        Control& c = *controls_[i];
        // A timer armed during this frame (or just before it) starts counting on the next.
        if (c.timer_left_ <= 0 || c.timer_armed_frame_ == frame_) continue;
        // With 2 left, the first counted frame leaves 1 and the second reaches 0 and runs timer().
        // A timer at 0 then stays idle until it is armed again.
        if (--c.timer_left_ > 0) continue;
        c.timer();
        if (!handler_done()) return;
    }
}

}  // namespace lagu
