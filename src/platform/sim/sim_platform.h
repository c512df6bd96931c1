// The recording platform: deterministic fakes of every platform interface. Each call is
// written as a trace line ("F word values", F the frame number); audio keeps real state per
// sound so a test can ask what is audible, not only what was called. Time passes only when
// the driver advances it, one frame at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform.h"
#include "runtime/stage.h"

namespace lagu::sim {

/// The trace: one line per platform call and screen entry.
class Trace {
public:
    /// Adds "<frame> <text>".
    void add(std::string_view text);
    void set_frame(std::int64_t frame) { frame_ = frame; }
    std::int64_t frame() const { return frame_; }
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    /// Each new line is also written here as it comes (lagu-sim streams its trace).
    void set_echo(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }

private:
    std::int64_t frame_ = 0;
    std::vector<std::string> lines_;
    std::function<void(const std::string&)> echo_;
};

/// What one sound is doing.
struct SoundState {
    enum class Mode { stopped, playing, paused };
    Mode mode = Mode::stopped;
    bool loop = false;
    int priority = 0;
    double position = 0;  ///< seconds from the sound's beginning
    int starts = 0;       ///< how often it was started
};

class SimAudio final : public Audio {
public:
    explicit SimAudio(Trace& trace) : trace_(trace) {}
    void play(std::string_view sound) override;
    void play_track(std::string_view sound, int priority, bool loop) override;
    void stop(std::string_view sound) override;
    void stop_all() override;
    void pause_all() override;
    void resume_all() override;
    double length_seconds(std::string_view sound) override;

    /// Sets the length audio reports for a sound.
    void set_length(std::string_view sound, double seconds);
    /// Where lengths come from for sounds without a set length (else 60 s).
    void set_length_source(std::function<std::optional<double>(std::string_view)> source) {
        length_source_ = std::move(source);
    }
    /// Lets `seconds` of audio time pass: playing sounds move on and end or loop.
    void advance(double seconds);

    SoundState state(std::string_view sound) const;
    bool playing(std::string_view sound) const;
    bool paused(std::string_view sound) const;
    /// Names of the sounds that play now, sorted.
    std::vector<std::string> audible() const;

private:
    void start(std::string_view sound, bool loop, int priority);
    Trace& trace_;
    std::map<std::string, SoundState, std::less<>> sounds_;
    std::map<std::string, double, std::less<>> lengths_;
    std::function<std::optional<double>(std::string_view)> length_source_;
};

/// Fixed text metrics of the recording platform: every character is this wide.
inline constexpr int kSimCharWidth = 11;
inline constexpr int kSimLineHeight = 28;

class SimGraphics final : public Graphics {
public:
    SimGraphics(Trace& trace, std::function<Size(std::string_view)> picture_sizes)
        : trace_(trace), picture_sizes_(std::move(picture_sizes)) {}
    CanvasId create_canvas(std::string_view owner, int w, int h) override;
    bool canvas_exists(CanvasId canvas) const override;
    void free_canvas(CanvasId canvas) override;
    void target_canvas(CanvasId canvas) override;
    void target_screen() override;
    void draw_canvas(CanvasId canvas, int x, int y) override;
    void set_colour(Color c) override;
    Color colour() const override { return colour_; }
    void set_font(std::string_view font) override;
    void rect(int x1, int y1, int x2, int y2, bool outline) override;
    void circle(int x, int y, int r, bool outline) override;
    void picture(std::string_view name, int frame, int x, int y) override;
    Size picture_size(std::string_view name) const override { return picture_sizes_(name); }
    void text(int x, int y, std::string_view text, int width) override;
    int text_height(std::string_view text, int width) override;

    /// Also trace drawing operations.
    void set_trace_draw(bool on) { trace_draw_ = on; }
    /// The platform loses every live canvas owned by this control; false when it has none.
    bool lose_canvas(std::string_view owner);
    /// Every drawing operation as a trace word, kept whether or not it is traced.
    const std::vector<std::string>& ops() const { return ops_; }
    void clear_ops() { ops_.clear(); }
    std::string_view font() const { return font_; }
    /// Number of canvases alive now.
    int live_canvases() const;

private:
    void op(std::string text);
    struct CanvasRec {
        std::string owner;
        int w = 0, h = 0;
        bool alive = true;
    };
    Trace& trace_;
    std::function<Size(std::string_view)> picture_sizes_;
    std::map<CanvasId, CanvasRec> canvases_;
    CanvasId next_ = 1;
    Color colour_{0, 0, 0};
    std::string font_;
    bool trace_draw_ = false;
    std::vector<std::string> ops_;
};

class SimPointer final : public Pointer {
public:
    std::vector<PointerEvent> take_transitions() override;
    bool held() const override { return held_; }
    int y() const override { return y_; }

    void press_at(int x, int y);
    void release_at(int x, int y);
    void move_to(int x, int y);

private:
    std::vector<PointerEvent> pending_;
    bool held_ = false;
    int x_ = 0, y_ = 0;
};

class SimDevice final : public Device {
public:
    explicit SimDevice(Trace& trace) : trace_(trace) {}
    OsKind os() const override { return os_; }
    Size display() const override { return display_; }
    void power_saving_off() override;
    void set_os(OsKind os) { os_ = os; }
    void set_display(Size s) { display_ = s; }
    bool power_saving() const { return power_saving_; }

private:
    Trace& trace_;
    OsKind os_ = OsKind::other;
    Size display_{480, 800};
    bool power_saving_ = true;
};

class SimDialog final : public Dialog {
public:
    explicit SimDialog(Trace& trace) : trace_(trace) {}
    bool ask_yes_no(std::string_view text) override;
    void set_answer(bool yes) { answer_ = yes; }
    int asked() const { return asked_; }

private:
    Trace& trace_;
    bool answer_ = false;
    int asked_ = 0;
};

class SimBrowser final : public Browser {
public:
    explicit SimBrowser(Trace& trace) : trace_(trace) {}
    void open(std::string_view url) override;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    Trace& trace_;
    std::vector<std::string> opened_;
};

class SimAdKit final : public AdKit {
public:
    explicit SimAdKit(Trace& trace) : trace_(trace) {}
    void init(std::string_view unit) override;
    void add_banner(std::string_view unit, int size_code) override;
    Size banner_size() const override { return banner_shown_ ? banner_ : Size{}; }
    void move_banner(int x, int y) override;
    void remove_banner() override;
    void load_interstitial() override;
    void show_interstitial() override;
    /// The size the kit reports once a banner is added.
    void set_banner_size(Size s) { banner_ = s; }
    bool banner_shown() const { return banner_shown_; }

private:
    Trace& trace_;
    Size banner_{320, 50};
    bool banner_shown_ = false;
};

/// Turns what the stage does into trace lines.
class TraceObserver : public StageObserver {
public:
    explicit TraceObserver(Trace& trace) : trace_(trace) {}
    void screen_entered(const Screen& s) override;
    void timer_armed(const Control& c, std::int64_t frames) override;
    void frame_set(const Control& c, int n) override;
    void picture_set(const Control& c, std::string_view picture) override;
    void quit() override;

protected:
    Trace& trace_;
};

/// All fakes together, with the Platform view of them.
struct SimPlatform {
    explicit SimPlatform(std::function<Size(std::string_view)> picture_sizes)
        : graphics(trace, std::move(picture_sizes)) {}
    Trace trace;
    SimAudio audio{trace};
    SimGraphics graphics;
    SimPointer pointer;
    SimDevice device{trace};
    SimDialog dialog{trace};
    SimBrowser browser{trace};
    SimAdKit ads{trace};
    Platform platform{audio, graphics, pointer, device, dialog, browser, ads};
};

/// Length in seconds of an Ogg Vorbis file, from its last granule position; nullopt when the
/// file cannot be read.
std::optional<double> ogg_length_seconds(const std::string& path);

}  // namespace lagu::sim
