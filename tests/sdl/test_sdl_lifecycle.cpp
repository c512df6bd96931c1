// The desktop's frame loop on the offscreen driver, driven by pushed SDL events: the app going
// to the background and coming back, the renderer losing its textures, the pointer in a
// scaled window, touch, closing the window, the stand-in banner and the device.
#include <array>

#include "platform/sdl/desktop.h"
#include "platform/sdl/desktop_ads.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_system.h"
#include "sdl_fixture.h"

namespace lagu::sdl::test {
namespace {

// Plays a song track when its screen starts, as a song player does.
class Player final : public Control {
public:
    // Runs whenever a screen holding this control starts, so entering that screen again starts the
    // song again.
    void create() override { audio().play_track("song_a", 10, true); }
};

// Draws like the lyrics panel: background, picture and text into its own canvas, which it
// makes anew when the platform has lost it, then the canvas on the screen.
class Panel final : public Control {
public:
    // The count lives in the test and not in the control, because the stage makes the controls
    // itself and the test has no pointer to them.
    explicit Panel(int& remade) : remade_(remade) {}
    void create() override { canvas_ = graphics().create_canvas(name(), 200, 200); }
    void draw() override {
        Graphics& g = graphics();
        // Asked in every frame before drawing, because a loss can happen between any two frames
        // and drawing into a lost canvas has no effect.
        if (!g.canvas_exists(canvas_)) {
            // The lost id is given back before a new canvas is made, so the number of live
            // canvases stays at one.
            g.free_canvas(canvas_);
            canvas_ = g.create_canvas(name(), 200, 200);
            ++remade_;
        }
        g.target_canvas(canvas_);
        g.set_colour({0, 0, 160});
        g.rect(0, 0, 200, 200, false);
        g.picture("box", 0, 10, 10);
        g.set_colour({240, 240, 240});
        g.text(0, 120, "Lagu anak-anak", 200);
        // The target must be the screen again before the canvas is drawn, or the canvas would be
        // drawn into itself.
        g.target_screen();
        g.draw_canvas(canvas_, 40, 75);
    }

private:
    int& remade_;
    CanvasId canvas_ = 0;
};

// Counts presses over its picture.
class Button final : public Control {
public:
    explicit Button(int& presses) : presses_(presses) {}
    void press() override { ++presses_; }

private:
    int& presses_;
};

// Runs the real desktop with a small app of three screens. Tests push SDL events and then call
// run_frames, which handles them; what happened is read from the stage's frame counter, the sound
// states and the pixels.
class DesktopTest : public ::testing::Test {
protected:
    const std::array<PictureInfo, 1> table_{{{"box", 50, 50}}};

    void SetUp() override {
        assets_.svg("box.svg", 50, 50, "#ffcc00", "#cc2200");
        DesktopOptions o;
        o.assets = assets_.root();
        o.unpaced = true;
        std::string error;
        desktop_ = Desktop::open(o, table_, error);
        // A failed open gives a null pointer and a reason in error, so the test must stop here
        // before using it.
        ASSERT_TRUE(desktop_) << error;
        ASSERT_TRUE(desktop_->open_font("lyrics", 22, error)) << error;
        std::vector<Screen> screens{
            {"one", 30, "", {{"player", 0, 0}, {"panel", 0, 0}, {"button", 300, 600, "box"}}},
            {"two", 30, "", {{"panel", 0, 0}}},
            {"bare", 30, "", {}},
        };
        // The factory turns the control names of the screens into objects and hands out references
        // to the test's counters, which is why those counters must outlive the stage.
        stage_ = std::make_unique<Stage>(desktop_->platform(), std::move(screens),
                                         [this](std::string_view n) -> std::unique_ptr<Control> {
                                             if (n == "player") return std::make_unique<Player>();
                                             if (n == "panel") return std::make_unique<Panel>(remade_);
                                             if (n == "button") return std::make_unique<Button>(presses_);
                                             return nullptr;
                                         });
        desktop_->attach(*stage_);
    }
    void TearDown() override {
        // The stage was built on the desktop's platform, so it has to go first while that platform
        // still exists.
        stage_.reset();
        desktop_.reset();
    }
    static void push(Uint32 type) {
        // Zeroed first, so no field that the loop may read is left undefined.
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }
    Pixels pixels() { return read_screen(desktop_->graphics().renderer()); }
    SdlAudio::State track() { return desktop_->audio().state("song_a"); }

    AssetFolder assets_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<Stage> stage_;
    int remade_ = 0;
    int presses_ = 0;
};

TEST_F(DesktopTest, ALostCanvasIsReplacedInTheSameFrameAndLooksAsBefore) {
    for (Uint32 reset : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SCOPED_TRACE(reset == SDL_RENDER_TARGETS_RESET ? "targets reset" : "device reset");
        // Everything is loaded and cached after these frames, which makes the counts and pixels
        // below a fair baseline.
        ASSERT_TRUE(desktop_->run_frames(*stage_, 2));
        const Pixels before = pixels();
        const long loads = desktop_->graphics().pictures().loads();
        const long lines = desktop_->graphics().texts().lines_rendered();
        const int remade = remade_;

        push(reset);
        // A single frame is allowed: the loss must be noticed and repaired before the frame shows,
        // or the screen would flash empty.
        ASSERT_TRUE(desktop_->run_frames(*stage_, 1));
        EXPECT_EQ(remade_, remade + 1);
        // Pictures and texts were rebuilt from their sources, not reused.
        EXPECT_GT(desktop_->graphics().pictures().loads(), loads);
        EXPECT_GT(desktop_->graphics().texts().lines_rendered(), lines);
        const Pixels after = pixels();
        int differ = 0;
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 480; ++x) differ += !(before.at(x, y) == after.at(x, y));
        EXPECT_EQ(differ, 0);
        // The panel stands at (40, 75), so this is its pixel (5, 5), which is plain background
        // because the picture begins at (10, 10). It rules out two equal but empty screens.
        EXPECT_EQ(after.at(45, 80), (Pixel{0, 0, 160}));
        EXPECT_EQ(desktop_->graphics().live_canvases(), 1);
    }
}

TEST_F(DesktopTest, InTheBackgroundSoundsAreHeldAndNothingIsDrawnUntilTheAppReturns) {
    ASSERT_TRUE(desktop_->run_frames(*stage_, 1));
    ASSERT_EQ(track(), SdlAudio::State::playing);
    const auto frame = stage_->frame();

    push(SDL_APP_WILLENTERBACKGROUND);
    push(SDL_APP_DIDENTERBACKGROUND);
    // The loop goes on and returns true, but the frame counter stands still: being in the
    // background is not the end of the app.
    ASSERT_TRUE(desktop_->run_frames(*stage_, 3));
    EXPECT_EQ(stage_->frame(), frame);
    EXPECT_EQ(track(), SdlAudio::State::paused);

    push(SDL_APP_WILLENTERFOREGROUND);
    push(SDL_APP_DIDENTERFOREGROUND);
    ASSERT_TRUE(desktop_->run_frames(*stage_, 1));
    // Exactly one more frame: those skipped in the background are not made up for.
    EXPECT_EQ(stage_->frame(), frame + 1);
    EXPECT_EQ(track(), SdlAudio::State::playing);
}

TEST_F(DesktopTest, ReturningDoesNotResumeWhatThePauseControlHolds) {
    ASSERT_TRUE(desktop_->run_frames(*stage_, 1));
    // The track is held before the background is entered, so the background finds nothing playing
    // and has nothing to resume on return.
    desktop_->platform().audio.pause_all();
    push(SDL_APP_WILLENTERBACKGROUND);
    desktop_->run_frames(*stage_, 1);
    push(SDL_APP_DIDENTERFOREGROUND);
    desktop_->run_frames(*stage_, 1);
    EXPECT_EQ(track(), SdlAudio::State::paused);
    desktop_->platform().audio.resume_all();
    EXPECT_EQ(track(), SdlAudio::State::playing);
}

TEST_F(DesktopTest, CanvasesOfALeftScreenAreReleased) {
    desktop_->run_frames(*stage_, 1);
    // Ten changes, each with a new panel. Without release there would be 11 canvases at the end;
    // with it only that of the current panel remains.
    for (int i = 0; i < 10; ++i) {
        stage_->request_goto(i % 2 ? "one" : "two");
        desktop_->run_frames(*stage_, 1);
    }
    EXPECT_EQ(desktop_->graphics().live_canvases(), 1);
}

struct ScaledCase {
    int window_w, window_h;
    int at_x, at_y;          // where the window is clicked, in window pixels
    int layout_x, layout_y;  // where that is on the layout
};

TEST_F(DesktopTest, PointerArrivesInLayoutPixelsInAScaledOrLetterboxedWindow) {
    // In the second case both coordinates are halved, 650 / 2 = 325 and 1220 / 2 = 610. In the
    // third the height allows no scaling, so bars of (1000 - 480) / 2 = 260 stand at each side and
    // 585 - 260 = 325.
    const ScaledCase cases[] = {
        {480, 800, 325, 610, 325, 610},
        {960, 1600, 650, 1220, 325, 610},      // twice the layout
        {1000, 800, 260 + 325, 610, 325, 610},  // black bars left and right
    };
    for (const ScaledCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window_w << " x " << c.window_h);
        SDL_SetWindowSize(desktop_->window(), c.window_w, c.window_h);
        ASSERT_TRUE(desktop_->run_frames(*stage_, 1));  // the renderer follows the new size
        // Reset for each case, so that one press is expected every time.
        presses_ = 0;
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = SDL_GetWindowID(desktop_->window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = c.at_x;
        e.button.y = c.at_y;
        SDL_PushEvent(&e);
        ASSERT_TRUE(desktop_->run_frames(*stage_, 1));
        EXPECT_EQ(presses_, 1);  // the button stands at (300, 600) to (349, 649)
        EXPECT_TRUE(desktop_->pointer().held());
        EXPECT_EQ(desktop_->pointer().y(), c.layout_y);
        // The same event is turned into its release. Without it the pointer would still count as
        // held when the next case begins.
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        SDL_PushEvent(&e);
        ASSERT_TRUE(desktop_->run_frames(*stage_, 1));
        EXPECT_FALSE(desktop_->pointer().held());
    }
}

TEST_F(DesktopTest, ATouchCountsOnceThoughSdlReportsItAsFingerAndAsMouse) {
    desktop_->run_frames(*stage_, 1);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL gives touch positions as fractions of the window from 0 to 1, so layout pixels are
    // divided by the layout's size.
    finger.tfinger.x = 325.0f / 480;
    finger.tfinger.y = 610.0f / 800;
    SDL_PushEvent(&finger);
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse event made from the touch
    mouse.button.windowID = SDL_GetWindowID(desktop_->window());
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.state = SDL_PRESSED;
    mouse.button.x = 325;
    mouse.button.y = 610;
    SDL_PushEvent(&mouse);
    desktop_->run_frames(*stage_, 1);
    // Both events lie on the button, so counting the two of them would give 2.
    EXPECT_EQ(presses_, 1);
}

TEST_F(DesktopTest, ClosingTheWindowEndsTheLoop) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = SDL_GetWindowID(desktop_->window());
    SDL_PushEvent(&e);
    EXPECT_FALSE(desktop_->run_frames(*stage_, 5));
    // The close event is handled before the first frame, so none of the five frames asked for is
    // run.
    EXPECT_EQ(stage_->frame(), 0);
}

TEST_F(DesktopTest, TheSystemEndingTheAppEndsTheLoop) {
    desktop_->run_frames(*stage_, 1);
    push(SDL_APP_TERMINATING);
    EXPECT_FALSE(desktop_->run_frames(*stage_, 5));
    // Only the frame run before the event counts; the system may stop the app at once, so nothing
    // more is drawn.
    EXPECT_EQ(stage_->frame(), 1);
}

TEST_F(DesktopTest, BannerPlaceholderStandsInTheCornerItWasMovedTo) {
    struct Case {
        int window_w, window_h, size_code;
        Size banner;     // in display pixels
        SDL_Rect drawn;  // in layout pixels
    };
    // In the doubled window the banner is 640 by 100 display pixels. Moved to the corner it stands
    // at (320, 1500), which halves to (160, 750) on the layout. Code 6 gives a banner as wide as
    // the layout.
    const Case cases[] = {
        {480, 800, 1, {320, 50}, {160, 750, 320, 50}},
        {960, 1600, 1, {640, 100}, {160, 750, 320, 50}},
        {480, 800, 6, {480, 50}, {0, 750, 480, 50}},
    };
    AdKit& kit = desktop_->platform().ads;
    Graphics& g = desktop_->platform().graphics;
    desktop_->run_frames(*stage_, 1);
    stage_->request_goto("bare");  // nothing of the app's draws over the banner's corner
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window_w << " x " << c.window_h << " code "
                                          << c.size_code);
        SDL_SetWindowSize(desktop_->window(), c.window_w, c.window_h);
        // The display size below is only right after a frame has taken in the new window size. In
        // the first case this frame also carries out the change of screen.
        desktop_->run_frames(*stage_, 1);
        // Set before the banner is drawn, so the check at the end can tell whether the overlay
        // changed it.
        g.set_colour({10, 200, 30});
        kit.add_banner("unit", c.size_code);
        const Size display = desktop_->platform().device.display();
        EXPECT_EQ(display, (Size{c.window_w, c.window_h}));
        EXPECT_EQ(kit.banner_size(), c.banner);
        // Banner positions are in display pixels, like the sizes: 480 - 320 = 160 and 800 - 50 =
        // 750 in the first case.
        kit.move_banner(display.w - kit.banner_size().w, display.h - kit.banner_size().h);
        desktop_->run_frames(*stage_, 1);
        const SDL_Rect r = desktop_->ads().banner_rect();
        EXPECT_EQ(r.x, c.drawn.x);
        EXPECT_EQ(r.y, c.drawn.y);
        EXPECT_EQ(r.w, c.drawn.w);
        EXPECT_EQ(r.h, c.drawn.h);
        // Pixels are compared only where the window has the layout's size, since only there do
        // layout positions equal screen positions.
        if (c.window_w == kLayoutW) {
            const Pixels p = pixels();
            EXPECT_EQ(p.at(c.drawn.x + 3, 753), (Pixel{236, 236, 236}));
            // The full-width banner begins at column 0, so there is no pixel to its left to check.
            if (c.drawn.x > 0) {
                EXPECT_FALSE(p.lit(c.drawn.x - 1, 753));
            }
        }
        EXPECT_EQ(g.colour(), (Color{10, 200, 30}));  // the overlay keeps the app's colour
        kit.remove_banner();
        // After removal the size is zero, and the next case starts without a banner.
        EXPECT_EQ(kit.banner_size(), (Size{}));
    }
}

TEST_F(DesktopTest, TheScreenSaverStaysOnUntilTheAppSwitchesPowerSavingOff) {
    EXPECT_EQ(desktop_->platform().device.os(), OsKind::other);
    // SDL switches the screen saver off by default when video starts, so this holds only if the
    // desktop has allowed it again.
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    desktop_->platform().device.power_saving_off();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

}  // namespace
}  // namespace lagu::sdl::test
