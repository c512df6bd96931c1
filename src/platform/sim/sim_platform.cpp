/*
 * Stands in for the device with in-memory state and a shared trace, so that a run can be checked
 * as text. Audio keeps a small state machine per sound, which moves on only when advance() is
 * called and asks length_seconds() where a sound ends. Graphics turns each drawing operation into
 * words that go through op(), while canvases live in a table of records without pixels. Pointer
 * input is queued by the driver and handed over in one batch. The Ogg reader at the end stands
 * apart: it works out a duration from file bytes alone.
 */
#include "platform/sim/sim_platform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "runtime/text_layout.h"

namespace lagu::sim {
namespace {

std::string colour_words(Color c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "é" is the
// bytes C3 A9: C3 counts, A9 does not, so the result is 1. Invalid UTF-8 is not detected.
int code_points(std::string_view s) {
    int n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The width rule handed to the shared text layout: 5 characters measure 5 * 11 = 55, whatever the
// font.
int sim_measure(std::string_view s) { return code_points(s) * kSimCharWidth; }

}  // namespace

// ---- Trace -------------------------------------------------------------------------------

void Trace::add(std::string_view text) {
    std::string line = std::to_string(frame_) + " ";
    line += text;
    lines_.push_back(line);
    // The line is stored first, so the echo receives the same text that lines() returns. Without
    // an echo set, the empty function must not be called.
    if (echo_) echo_(lines_.back());
}

// ---- Audio -------------------------------------------------------------------------------

void SimAudio::start(std::string_view sound, bool loop, int priority) {
    // Shared by play() and play_track(), which write their trace line first. A sound gets its
    // record at its first start and keeps it, so `starts` adds up over replays. Starting a playing
    // or paused sound rewinds it to 0 and plays it.
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) it = sounds_.emplace(std::string(sound), SoundState{}).first;
    SoundState& s = it->second;
    s.mode = SoundState::Mode::playing;
    s.loop = loop;
    s.priority = priority;
    s.position = 0;
    ++s.starts;
}

void SimAudio::play(std::string_view sound) {
    trace_.add("play " + std::string(sound));
    start(sound, false, 0);
}

void SimAudio::play_track(std::string_view sound, int priority, bool loop) {
    trace_.add("track " + std::string(sound) + " " + std::to_string(priority) + " " +
               (loop ? "1" : "0"));
    start(sound, loop, priority);
}

void SimAudio::stop(std::string_view sound) {
    trace_.add("stop " + std::string(sound));
    auto it = sounds_.find(sound);
    if (it != sounds_.end()) it->second.mode = SoundState::Mode::stopped;
}

void SimAudio::stop_all() {
    trace_.add("stop-all");
    // Paused sounds are stopped too, so a later resume_all() finds nothing of theirs to continue.
    for (auto& [name, s] : sounds_) s.mode = SoundState::Mode::stopped;
}

void SimAudio::pause_all() {
    trace_.add("pause-all");
    // Only playing sounds change. Marking stopped ones as paused would make resume_all() start
    // sounds that had already ended.
    for (auto& [name, s] : sounds_)
        if (s.mode == SoundState::Mode::playing) s.mode = SoundState::Mode::paused;
}

void SimAudio::resume_all() {
    trace_.add("resume-all");
    for (auto& [name, s] : sounds_)
        if (s.mode == SoundState::Mode::paused) s.mode = SoundState::Mode::playing;
}

// A length set by hand wins over the length source, and 60 seconds is the fallback when neither
// knows the sound. The source's answer is not stored, so it is asked again at each call.
double SimAudio::length_seconds(std::string_view sound) {
    if (auto it = lengths_.find(sound); it != lengths_.end()) return it->second;
    if (length_source_)
        if (auto len = length_source_(sound)) return *len;
    return 60.0;
}

void SimAudio::set_length(std::string_view sound, double seconds) {
    lengths_[std::string(sound)] = seconds;
}

void SimAudio::advance(double seconds) {
    for (auto& [name, s] : sounds_) {
        if (s.mode != SoundState::Mode::playing) continue;
        s.position += seconds;
        // Looked up at every step, so a length changed during playback counts from the next
        // advance().
        double len = length_seconds(name);
        if (s.position < len) continue;
        // The remainder keeps the overshoot and copes with steps longer than the sound: at length
        // 3, position 7.5 becomes 1.5. A looping sound of length 0 has no valid remainder, so it
        // stops like one that does not loop.
        if (s.loop && len > 0) s.position = std::fmod(s.position, len);
        else s.mode = SoundState::Mode::stopped;
    }
}

SoundState SimAudio::state(std::string_view sound) const {
    auto it = sounds_.find(sound);
    // A sound that was never started reads as a default, stopped state, and asking does not create
    // a record.
    return it == sounds_.end() ? SoundState{} : it->second;
}

bool SimAudio::playing(std::string_view sound) const {
    return state(sound).mode == SoundState::Mode::playing;
}

bool SimAudio::paused(std::string_view sound) const {
    return state(sound).mode == SoundState::Mode::paused;
}

std::vector<std::string> SimAudio::audible() const {
    std::vector<std::string> out;
    for (auto& [name, s] : sounds_)
        if (s.mode == SoundState::Mode::playing) out.push_back(name);
    return out;
}

// ---- Graphics ----------------------------------------------------------------------------

void SimGraphics::op(std::string text) {
    // Tracing comes before the move, which leaves `text` without a dependable value.
    if (trace_draw_) trace_.add("draw " + text);
    ops_.push_back(std::move(text));
}

// Handles count up from 1 and are not reused after free_canvas(), so an old handle cannot reach a
// newer canvas and 0 stays free to mean none.
CanvasId SimGraphics::create_canvas(std::string_view owner, int w, int h) {
    CanvasId id = next_++;
    canvases_[id] = CanvasRec{std::string(owner), w, h, true};
    op("new-canvas " + std::string(owner) + " " + std::to_string(w) + " " + std::to_string(h));
    return id;
}

bool SimGraphics::canvas_exists(CanvasId canvas) const {
    auto it = canvases_.find(canvas);
    return it != canvases_.end() && it->second.alive;
}

void SimGraphics::free_canvas(CanvasId canvas) { canvases_.erase(canvas); }

void SimGraphics::target_canvas(CanvasId canvas) {
    // The record is looked up without regard to `alive`, so a lost canvas still prints its owner;
    // only an unknown or freed handle prints "?".
    auto it = canvases_.find(canvas);
    op("target canvas " + (it == canvases_.end() ? std::string("?") : it->second.owner));
}

void SimGraphics::target_screen() { op("target screen"); }

void SimGraphics::draw_canvas(CanvasId canvas, int x, int y) {
    auto it = canvases_.find(canvas);
    op("canvas " + (it == canvases_.end() ? std::string("?") : it->second.owner) + " " +
       std::to_string(x) + " " + std::to_string(y));
}

void SimGraphics::set_colour(Color c) {
    colour_ = c;
    op("colour " + colour_words(c));
}

void SimGraphics::set_font(std::string_view font) {
    font_ = std::string(font);
    op("font " + font_);
}

void SimGraphics::rect(int x1, int y1, int x2, int y2, bool outline) {
    op("rect " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
       std::to_string(y2) + (outline ? " outline" : " fill"));
}

void SimGraphics::circle(int x, int y, int r, bool outline) {
    op("circle " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(r) +
       (outline ? " outline" : " fill"));
}

void SimGraphics::picture(std::string_view name, int frame, int x, int y) {
    std::string s = "picture " + std::string(name);
    // Frame 0 is left out of the word: frame 2 of "a" at (10, 20) gives "picture a.2 10 20", frame
    // 0 gives "picture a 10 20".
    if (frame != 0) s += "." + std::to_string(frame);
    op(s + " " + std::to_string(x) + " " + std::to_string(y));
}

void SimGraphics::text(int x, int y, std::string_view, int width) {
    // Position and wrap width are recorded, but not the string itself.
    op("text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width));
}

int SimGraphics::text_height(std::string_view text, int width) {
    // The namespace is needed because this method's own name hides the free function. The result
    // depends on sim_measure and the fixed line height, not on the current font.
    return lagu::text_height(text, width, sim_measure, kSimLineHeight);
}

bool SimGraphics::lose_canvas(std::string_view owner) {
    bool any = false;
    for (auto& [id, c] : canvases_)
        if (c.owner == owner && c.alive) {
            // The record is marked dead rather than erased, so canvas_exists() turns false while
            // the handle keeps its owner until it is freed. Canvases already dead do not count
            // towards the result.
            c.alive = false;
            any = true;
        }
    return any;
}

int SimGraphics::live_canvases() const {
    return static_cast<int>(std::count_if(canvases_.begin(), canvases_.end(),
                                          [](auto& kv) { return kv.second.alive; }));
}

// ---- Pointer, device, dialog, browser, ads -----------------------------------------------

std::vector<PointerEvent> SimPointer::take_transitions() { return std::exchange(pending_, {}); }

// Updates the polled state at once and also queues the event, so held() and y() may run ahead of
// transitions not yet taken. Taking them empties the queue, so each event is delivered once.
void SimPointer::press_at(int x, int y) {
    x_ = x;
    y_ = y;
    held_ = true;
    pending_.push_back({PointerEvent::Kind::press, x, y});
}

void SimPointer::release_at(int x, int y) {
    x_ = x;
    y_ = y;
    held_ = false;
    pending_.push_back({PointerEvent::Kind::release, x, y});
}

// Moves are seen only by polling: no transition is queued and the held state stays as it was.
void SimPointer::move_to(int x, int y) {
    x_ = x;
    y_ = y;
}

void SimDevice::power_saving_off() {
    power_saving_ = false;
    trace_.add("power-saving off");
}

// Returns at once with the answer set beforehand, which is no by default, and writes that answer
// into the trace line.
bool SimDialog::ask_yes_no(std::string_view text) {
    ++asked_;
    trace_.add("ask \"" + std::string(text) + "\" " + (answer_ ? "yes" : "no"));
    return answer_;
}

void SimBrowser::open(std::string_view url) {
    opened_.emplace_back(url);
    trace_.add("open " + std::string(url));
}

void SimAdKit::init(std::string_view unit) { trace_.add("ads init " + std::string(unit)); }

void SimAdKit::add_banner(std::string_view unit, int size_code) {
    // From here banner_size() reports the configured size; before this, and after remove_banner(),
    // it reports an empty one.
    banner_shown_ = true;
    trace_.add("ads banner " + std::string(unit) + " " + std::to_string(size_code));
}

void SimAdKit::move_banner(int x, int y) {
    trace_.add("ads move " + std::to_string(x) + " " + std::to_string(y));
}

void SimAdKit::remove_banner() {
    banner_shown_ = false;
    trace_.add("ads remove");
}

void SimAdKit::load_interstitial() { trace_.add("ads load"); }
void SimAdKit::show_interstitial() { trace_.add("ads show"); }

// ---- Stage observer ----------------------------------------------------------------------

void TraceObserver::screen_entered(const Screen& s) {
    trace_.add("screen " + std::string(s.id) + " " + std::to_string(s.fps));
}

void TraceObserver::timer_armed(const Control& c, std::int64_t frames) {
    trace_.add("timer " + std::string(c.name()) + " " + std::to_string(frames));
}

void TraceObserver::frame_set(const Control& c, int n) {
    trace_.add("frame " + std::string(c.name()) + " " + std::to_string(n));
}

void TraceObserver::picture_set(const Control& c, std::string_view picture) {
    trace_.add("picture " + std::string(c.name()) + " " + std::string(picture));
}

void TraceObserver::quit() { trace_.add("quit"); }

// ---- Ogg length --------------------------------------------------------------------------

std::optional<double> ogg_length_seconds(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Reads four bytes as a little-endian number, highest byte first: 44 AC 00 00 gives 0xAC44 =
    // 44100. It checks no bounds, so callers must do so beforehand.
    auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(data[at + i]);
        return v;
    };
    // The identification header follows the first page's segment table.
    if (data.size() < 58 || data.compare(0, 4, "OggS") != 0) return std::nullopt;
    // Byte 26 holds the number of segment table entries, one byte each, and the packet starts
    // after them. With one segment the header is at 28 and its sample rate at 28 + 12 = 40.
    std::size_t seg = static_cast<unsigned char>(data[26]);
    std::size_t head = 27 + seg;
    if (data.size() < head + 16 || data.compare(head, 7, "\x01vorbis") != 0) return std::nullopt;
    std::uint32_t rate = u32(head + 12);
    // The last page's granule position is the sample count at the end of the stream. It fills
    // bytes 6 to 13 of the page, hence the check for 14 bytes; a zero rate is refused because it
    // is the divisor below.
    std::size_t last = data.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > data.size()) return std::nullopt;
    std::uint64_t granule = 0;
    for (int i = 7; i >= 0; --i)
        granule = (granule << 8) | static_cast<unsigned char>(data[last + 6 + i]);
    // For example, 441000 samples at a rate of 44100 give 10 seconds.
    return static_cast<double>(granule) / rate;
}

}  // namespace lagu::sim
