// The platform interfaces: everything the app needs from the device, one small abstract class
// each. The SDL backend and the recording backend implement them; the app sees only these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace lagu {

/// Sounds by asset name: song tracks, the background music and the click.
class Audio {
public:
    virtual ~Audio() = default;
    /// Plays a sound once, from its beginning, not looping (restarts it when it already plays).
    virtual void play(std::string_view sound) = 0;
    /// Plays a song track from its beginning with a priority and a loop flag.
    virtual void play_track(std::string_view sound, int priority, bool loop) = 0;
    /// Stops one sound; nothing happens when it does not play.
    virtual void stop(std::string_view sound) = 0;
    /// Stops every sound, paused ones included.
    virtual void stop_all() = 0;
    /// Holds every sound that plays at this moment; sounds started later play normally.
    virtual void pause_all() = 0;
    /// Continues every held sound from where it was held.
    virtual void resume_all() = 0;
    /// Length of a sound in seconds.
    virtual double length_seconds(std::string_view sound) = 0;
};

/// Handle of an off-screen canvas; 0 is no canvas.
using CanvasId = std::uint64_t;

/// Drawing on the 480 x 800 layout. The drawing colour and the font are one app-wide state
/// that stays set from one operation to the next, across frames and screens.
class Graphics {
public:
    virtual ~Graphics() = default;
    /// Creates a canvas of w x h layout pixels owned by the control named owner.
    virtual CanvasId create_canvas(std::string_view owner, int w, int h) = 0;
    /// False once the platform has lost the canvas (or it was never made).
    virtual bool canvas_exists(CanvasId canvas) const = 0;
    /// Releases a canvas; unknown handles are ignored.
    virtual void free_canvas(CanvasId canvas) = 0;
    /// Directs the following drawing into a canvas, with (0, 0) at its top-left corner.
    virtual void target_canvas(CanvasId canvas) = 0;
    /// Directs the following drawing back to the screen.
    virtual void target_screen() = 0;
    /// Draws a canvas with its top-left corner at (x, y), in its own colours.
    virtual void draw_canvas(CanvasId canvas, int x, int y) = 0;

    /// Sets the app-wide drawing colour.
    virtual void set_colour(Color c) = 0;
    /// The app-wide drawing colour now.
    virtual Color colour() const = 0;
    /// Makes a font current by name ("lyrics" is the one font of the app).
    virtual void set_font(std::string_view font) = 0;

    /// Rectangle from (x1, y1) to (x2, y2), both corners included, filled or outlined.
    virtual void rect(int x1, int y1, int x2, int y2, bool outline) = 0;
    /// Circle of radius r centred on (x, y), filled or outlined.
    virtual void circle(int x, int y, int r, bool outline) = 0;
    /// Draws still frame `frame` of a picture with its top-left corner at (x, y), untinted.
    virtual void picture(std::string_view name, int frame, int x, int y) = 0;
    /// Size of a picture in layout pixels ({0, 0} when unknown).
    virtual Size picture_size(std::string_view name) const = 0;

    /// Draws text wrapped at `width` with the default line spacing, top-left at (x, y), in the
    /// drawing colour and the current font. Texts repeat from frame to frame, so a backend
    /// lays out and renders a text once and keeps it.
    virtual void text(int x, int y, std::string_view text, int width) = 0;
    /// Height of text wrapped at `width`, measured by the same rule as text().
    virtual int text_height(std::string_view text, int width) = 0;
};

/// One pointer transition in layout coordinates.
struct PointerEvent {
    enum class Kind { press, release };
    Kind kind = Kind::press;
    int x = 0, y = 0;
};

/// The pointer (mouse or touch), polled once a frame.
class Pointer {
public:
    virtual ~Pointer() = default;
    /// Presses and releases since the last call, oldest first.
    virtual std::vector<PointerEvent> take_transitions() = 0;
    /// Whether the button is held anywhere now.
    virtual bool held() const = 0;
    /// The pointer's y in layout coordinates now.
    virtual int y() const = 0;
};

/// The device the app runs on.
class Device {
public:
    virtual ~Device() = default;
    virtual OsKind os() const = 0;
    /// Display width and height in display pixels.
    virtual Size display() const = 0;
    /// Keeps the screen lit while the app runs.
    virtual void power_saving_off() = 0;
};

/// A modal yes/no question.
class Dialog {
public:
    virtual ~Dialog() = default;
    /// Asks the question and returns true on yes.
    virtual bool ask_yes_no(std::string_view text) = 0;
};

/// Opens web addresses in the system's browser or store app.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(std::string_view url) = 0;
};

/// The mobile advertising kit.
class AdKit {
public:
    virtual ~AdKit() = default;
    virtual void init(std::string_view unit) = 0;
    /// Adds a banner for a unit with one of the kit's banner size codes.
    virtual void add_banner(std::string_view unit, int size_code) = 0;
    /// The banner's size in display pixels.
    virtual Size banner_size() const = 0;
    /// Moves the banner's top-left corner to (x, y) in display pixels.
    virtual void move_banner(int x, int y) = 0;
    virtual void remove_banner() = 0;
    virtual void load_interstitial() = 0;
    virtual void show_interstitial() = 0;
};

/// The platform: one of each interface, owned elsewhere.
struct Platform {
    Audio& audio;
    Graphics& graphics;
    Pointer& pointer;
    Device& device;
    Dialog& dialog;
    Browser& browser;
    AdKit& ads;
};

}  // namespace lagu
