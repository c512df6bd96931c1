/*
 * Drives the app on the simulated platform and interprets scenario text line by line. For each
 * frame the trace gets its number, the stage runs, and then the audio clock moves on by one frame
 * period. Commands that name a control are turned into a pointer position at the centre of that
 * control on the current screen. A scenario stops at the first line it cannot carry out, or as
 * soon as the stage has ended.
 */
#include "app/sim_app.h"

#include <charconv>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/pictures.h"

namespace lagu {

// The members depend on each other in declaration order: app takes sim.platform, and observer_
// takes sim.trace and the state of app. Reordering them in the class would hand out references to
// objects not yet constructed.
SimApp::SimApp(std::string tracks_dir)
    : sim([](std::string_view name) { return picture_size(name); }),
      app(sim.platform),
      observer_(sim.trace, app.state()) {
    stage().set_observer(&observer_);
    if (!tracks_dir.empty())
        sim.audio.set_length_source([dir = std::move(tracks_dir)](std::string_view sound) {
            // With the directory "built/tracks", the sound "abc" is looked up as
            // "built/tracks/abc.ogg".
            return sim::ogg_length_seconds(dir + "/" + std::string(sound) + ".ogg");
        });
}

void SimApp::Observer::handler_done() {
    // shown_ starts empty, so the first call always writes a settings line; later calls write one
    // only after a change.
    if (shown_ && *shown_ == state_.play) return;
    shown_ = state_.play;
    trace_.add("settings snd=" + std::to_string(state_.play.snd) +
               " loop=" + std::to_string(state_.play.loop) +
               " auto=" + std::to_string(state_.play.auto_));
}

// Must run before the work it labels, so that its trace lines carry the number of the coming
// frame.
void SimApp::before_frame() { sim.trace.set_frame(stage().frame() + 1); }

void SimApp::run_frames(std::int64_t n) {
    // The end is checked before each frame, so fewer than n frames may run; n of zero or less runs
    // none.
    for (std::int64_t i = 0; i < n && !stage().ended(); ++i) {
        before_frame();
        stage().run_frame();
        // At 50 frames per second this moves the audio on by 0.02 s.
        sim.audio.advance(1.0 / stage().fps());
    }
}

std::optional<std::pair<int, int>> SimApp::centre(std::string_view name) const {
    const Control* c = control(name);
    if (!c) return std::nullopt;
    Size s = c->size();
    // Halves round down: a control at x 100 with width 81 gives 140.
    return std::pair{c->x() + s.w / 2, c->y() + s.h / 2};
}

bool SimApp::press(std::string_view name) {
    auto at = centre(name);
    if (!at) return false;
    sim.pointer.press_at(at->first, at->second);
    return true;
}

bool SimApp::release(std::string_view name) {
    auto at = centre(name);
    if (!at) return false;
    sim.pointer.release_at(at->first, at->second);
    return true;
}

bool SimApp::click(std::string_view name) {
    auto at = centre(name);
    if (!at) return false;
    sim.pointer.press_at(at->first, at->second);
    sim.pointer.release_at(at->first, at->second);
    return true;
}

// Runs no frame and moves no audio time. The name is not checked here; run_scenario compares it
// with the known screens first.
void SimApp::go(std::string_view screen) {
    before_frame();
    stage().request_goto(screen);
    stage().apply_pending();
}

// ---- scenarios ---------------------------------------------------------------------------

namespace {

std::vector<std::string> words_of(std::string_view line) {
    std::vector<std::string> w;
    std::istringstream in{std::string(line)};
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

bool to_int(const std::string& s, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word must be used up, so "12x" fails, as do an empty word and a number too large
    // for long long.
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

bool to_double(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        // stod stops at the first character it cannot use, so "1.5s" is refused by this length
        // check; words it cannot convert at all throw and end in the catch.
        return used == s.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

int run_scenario(std::string_view scenario, const std::string& tracks_dir, std::ostream& out,
                 std::ostream& err) {
    SimApp sim(tracks_dir);
    sim.sim.trace.set_echo([&out](const std::string& line) { out << line << '\n'; });

    std::istringstream in{std::string(scenario)};
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        // Cuts the comment from raw itself, so the error message at the end of the chain quotes
        // the line without it.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::vector<std::string> w = words_of(raw);
        // Blank and comment lines are skipped but still counted, which keeps the reported numbers
        // equal to those of the scenario text.
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            err << "line " << number << ": " << why << '\n';
            return 2;
        };
        const std::string& cmd = w[0];
        const std::size_t n = w.size();
        long long a = 0, b = 0;
        double secs = 0;
        // Word counts and number parsing are part of each condition, so a known command with a bad
        // argument falls through to "cannot understand".
        if (cmd == "os" && n == 2) {
            if (w[1] == "android") sim.sim.device.set_os(OsKind::android);
            else if (w[1] == "ios") sim.sim.device.set_os(OsKind::ios);
            else if (w[1] == "other") sim.sim.device.set_os(OsKind::other);
            else return fail("unknown operating system '" + w[1] + "'");
        } else if ((cmd == "display" || cmd == "banner") && n == 3 && to_int(w[1], a) &&
                   to_int(w[2], b)) {
            Size s{static_cast<int>(a), static_cast<int>(b)};
            if (cmd == "display") sim.sim.device.set_display(s);
            else sim.sim.ads.set_banner_size(s);
        } else if (cmd == "track-length" && n == 3 && to_double(w[2], secs)) {
            sim.sim.audio.set_length(w[1], secs);
        } else if (cmd == "frames" && n == 2 && to_int(w[1], a) && a >= 0) {
            sim.run_frames(a);
        } else if ((cmd == "press" || cmd == "release") && n == 2) {
            bool ok = cmd == "press" ? sim.press(w[1]) : sim.release(w[1]);
            if (!ok) return fail("no control '" + w[1] + "' on screen " + std::string(sim.screen()));
        } else if ((cmd == "press-at" || cmd == "release-at" || cmd == "move-to") && n == 3 &&
                   to_int(w[1], a) && to_int(w[2], b)) {
            int x = static_cast<int>(a), y = static_cast<int>(b);
            if (cmd == "press-at") sim.press_at(x, y);
            else if (cmd == "release-at") sim.release_at(x, y);
            else sim.move_to(x, y);
        } else if (cmd == "goto" && n == 2) {
            bool known = false;
            for (const Screen& s : sim.stage().order()) known = known || s.id == w[1];
            if (!known) return fail("no screen '" + w[1] + "'");
            sim.go(w[1]);
        } else if (cmd == "answer" && n == 2 && (w[1] == "yes" || w[1] == "no")) {
            sim.sim.dialog.set_answer(w[1] == "yes");
        } else if (cmd == "lose-canvas" && n == 2) {
            if (!sim.control(w[1]))
                return fail("no control '" + w[1] + "' on screen " + std::string(sim.screen()));
            sim.sim.graphics.lose_canvas(w[1]);
        } else if (cmd == "trace" && n == 3 && w[1] == "draw" && (w[2] == "on" || w[2] == "off")) {
            sim.sim.graphics.set_trace_draw(w[2] == "on");
        } else if (cmd == "list" && n == 1) {
            for (const auto& c : sim.stage().controls()) {
                Size s = c->size();
                out << sim.stage().frame() << " control " << c->name() << ' ' << c->x() << ' '
                    << c->y() << ' ' << s.w << ' ' << s.h << '\n';
            }
        } else {
            return fail("cannot understand '" + raw + "'");
        }
        // Checked after each command: once the app has quit, the remaining lines are not even
        // parsed.
        if (sim.stage().ended()) return 0;
    }
    return 0;
}

}  // namespace lagu
