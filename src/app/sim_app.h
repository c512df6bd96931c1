// The real app on the recording platform, driven frame by frame: the harness of the behaviour
// tests and of lagu-sim.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/app.h"
#include "platform/sim/sim_platform.h"

namespace lagu {

class SimApp {
public:
    /// `tracks_dir`: where built tracks are, for their real lengths ("" for none: 60 s each).
    explicit SimApp(std::string tracks_dir = "");

    /// Runs n frames; audio time passes one frame period per frame.
    void run_frames(std::int64_t n);
    /// Pointer over the centre of a control of the current screen; false when it is not there.
    bool press(std::string_view control);
    bool release(std::string_view control);
    /// Press then release over a control, taking effect in the next frame.
    bool click(std::string_view control);
    void press_at(int x, int y) { sim.pointer.press_at(x, y); }
    void release_at(int x, int y) { sim.pointer.release_at(x, y); }
    void move_to(int x, int y) { sim.pointer.move_to(x, y); }
    /// Requests a move as a control would and applies it before the next frame.
    void go(std::string_view screen);

    std::string_view screen() const { return stage().screen().id; }
    Control* control(std::string_view name) const { return stage().find(name); }
    const PlaySettings& settings() { return app.state().play; }
    Stage& stage() { return app.stage(); }
    const Stage& stage() const { return app.stage(); }
    /// Trace lines so far, and a way to start afresh.
    const std::vector<std::string>& trace() const { return sim.trace.lines(); }

    sim::SimPlatform sim;
    App app;

private:
    class Observer : public sim::TraceObserver {
    public:
        Observer(sim::Trace& trace, const AppState& state) : TraceObserver(trace), state_(state) {}
        void handler_done() override;

    private:
        const AppState& state_;
        std::optional<PlaySettings> shown_;
    };
    std::optional<std::pair<int, int>> centre(std::string_view control) const;
    void before_frame();
    Observer observer_;
};

/// Runs a scenario (the words of lagu-sim) and writes each trace line to `out` as it comes.
/// Returns 0 when the scenario ran to its end or the app quit; 2 with a message on `err` when
/// a line cannot be understood or names a control that is not on the current screen.
int run_scenario(std::string_view scenario, const std::string& tracks_dir, std::ostream& out,
                 std::ostream& err);

}  // namespace lagu
