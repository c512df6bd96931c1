// lagu: the app in a window on SDL2.
//
//   lagu                 the app in its window, with its sounds
//   lagu --tour DIR      a fixed walk through the app on SDL's offscreen video and disk audio
//                        drivers: DIR/NN-NAME.png of chosen screens and DIR/heard.wav
//   lagu --first-frame   opens, draws the first frame, prints when it was on the screen, ends
//   lagu --walk N        N screen changes through the screen order, frames back to back,
//                        printing the process's memory as it goes (for benchmarks)
//
// Sections: options - backdrops - the tour - the walk - pictures ahead - app_main.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/layout.h"
#include "lyrics/panel_style.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/entry.h"
#include "shell/screens.h"
#include "songs/catalogue.h"

namespace lagu {
namespace {

// ---- options -----------------------------------------------------------------------------

struct Options {
    std::string tour_dir;
    bool first_frame = false;
    long walk = 0;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--tour" && i + 1 < argc) o.tour_dir = argv[++i];
        else if (a == "--first-frame") o.first_frame = true;
        else if (a == "--walk" && i + 1 < argc) o.walk = std::atol(argv[++i]);
        else return false;
    }
    return o.walk >= 0;
}

constexpr const char* kUsage =
    "usage: lagu [--tour DIR | --first-frame | --walk SCREEN_CHANGES]\n"
    "  (no option)     the app in its window\n"
    "  --tour DIR      a headless walk through the app: screenshots and heard.wav in DIR\n"
    "  --first-frame   prints when the first frame was on the screen, then ends\n"
    "  --walk N        N screen changes without pacing, printing the memory used\n";

// ---- backdrops ----------------------------------------------------------------------------

// The backdrop of a song screen's lyrics panel; empty for other screens.
std::string_view backdrop_of(std::string_view screen) {
    const SongEntry* song = song_by_screen(screen);
    const PanelStyle* style = song ? panel_style(song->panel) : nullptr;
    return style ? style->backdrop : std::string_view{};
}

// ---- the tour ----------------------------------------------------------------------------

// A fixed walk through the app, driven by clicks on controls as a person would make them.
class Tour {
public:
    Tour(sdl::Desktop& desktop, Stage& stage, std::filesystem::path dir)
        : desktop_(desktop), stage_(stage), dir_(std::move(dir)) {}

    void frames(int n) { desktop_.run_frames(stage_, n); }

    void click(std::string_view control) {
        const Control* c = stage_.find(control);
        if (!c) {
            std::cerr << "tour: no control " << control << " on " << stage_.screen().id << "\n";
            return;
        }
        const Size s = c->size();
        const int x = c->x() + s.w / 2, y = c->y() + s.h / 2;
        desktop_.push_press(x, y);
        frames(1);
        desktop_.push_release(x, y);
        frames(1);
    }

    // Holds the pointer and drags it down the panel's right edge, scrolling the lyrics.
    void drag(int x, int from_y, int to_y) {
        desktop_.push_press(x, from_y);
        frames(1);
        for (int y = from_y; y <= to_y; y += 20) {
            desktop_.push_move(x, y);
            frames(1);
        }
        desktop_.push_release(x, to_y);
        frames(1);
    }

    void go(std::string_view screen) {
        stage_.request_goto(screen);
        stage_.apply_pending();
        frames(1);
    }

    void shot(std::string_view name) {
        char file[64];
        std::snprintf(file, sizeof file, "%02d-%.*s.png", ++shots_, static_cast<int>(name.size()),
                      name.data());
        if (!desktop_.save_screenshot((dir_ / file).string()))
            std::cerr << "tour: could not write " << (dir_ / file).string() << "\n";
    }

    // Every screen of the screen order, one PNG each: DIR/screens/NN-SCREEN.png.
    void contact_sheet() {
        const std::filesystem::path to = dir_ / "screens";
        std::filesystem::create_directories(to);
        int n = 0;
        for (const Screen& s : stage_.order()) {
            go(s.id);
            frames(10);
            char file[96];
            std::snprintf(file, sizeof file, "%02d-%.*s.png", ++n, static_cast<int>(s.id.size()),
                          s.id.data());
            if (!desktop_.save_screenshot((to / file).string()))
                std::cerr << "tour: could not write " << (to / file).string() << "\n";
        }
    }

    int shots() const { return shots_; }

private:
    sdl::Desktop& desktop_;
    Stage& stage_;
    std::filesystem::path dir_;
    int shots_ = 0;
};

void run_tour(sdl::Desktop& desktop, Stage& stage, const std::filesystem::path& dir) {
    Tour t(desktop, stage, dir);
    const std::string_view english = song_order(Collection::english).front()->list_button;
    const std::string_view indonesian = song_order(Collection::indonesian).front()->list_button;

    t.frames(30);
    t.shot("splash");
    t.click("obj_start");
    t.frames(15);
    t.shot("english-songs");
    t.click(english);
    t.frames(60);
    t.shot("song");
    t.drag(440, 120, 480);
    t.frames(5);
    t.shot("song-scrolled");
    t.click("sound_status_new");  // pause: a second of silence in heard.wav
    t.frames(30);
    t.shot("song-paused");
    t.click("sound_status_new");
    t.frames(30);
    t.go(kSettings);
    t.frames(10);
    t.shot("settings");
    t.go(kIndonesianPages.front());
    t.frames(10);
    t.shot("indonesian-songs");
    t.click(indonesian);
    t.frames(60);
    t.shot("lagu");
    t.contact_sheet();
    std::cout << "Tour: " << t.shots() << " screenshots, one of every screen in screens/, and "
              << "heard.wav in " << dir.string() << "\n";
}

// ---- the walk ----------------------------------------------------------------------------

long resident_kb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return -1;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peak_resident_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void run_walk(sdl::Desktop& desktop, Stage& stage, long changes) {
    desktop.run_frames(stage, 2);
    const auto order = stage.order();
    for (long i = 1; i <= changes; ++i) {
        stage.request_goto(order[static_cast<std::size_t>(i) % order.size()].id);
        stage.apply_pending();
        if (!desktop.run_frames(stage, 2)) break;
        if (i == static_cast<long>(order.size()) || i % 100 == 0 || i == changes)
            std::cout << "walk " << i << " rss_kb " << resident_kb() << " peak_kb "
                      << peak_resident_kb() << " textures_kb " << desktop.texture_bytes() / 1024
                      << "\n";
    }
}

}  // namespace

// ---- pictures ahead ----------------------------------------------------------------------

// The backdrops that a screen and the screens it leads to draw: a list page's songs, a song
// screen's own and its neighbours' in the screen order (back, next, autoplay) and a jumping
// player's target. Loaded ahead, entering a song finds its backdrop ready.
std::vector<std::string_view> pictures_ahead(const Stage& stage, const Screen& screen) {
    std::vector<std::string_view> out;
    auto add = [&](std::string_view to) {
        if (std::string_view b = backdrop_of(to); !b.empty()) out.push_back(b);
    };
    add(screen.id);
    for (const Placement& p : screen.placements)
        for (const SongEntry& song : song_catalogue) {
            if (song.list_button == p.control) add(song.screen);
            if (song.screen == screen.id && song.player.kind == PlayerKind::jumping)
                add(song.player.jump_to);
        }
    const auto order = stage.order();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].id != screen.id) continue;
        if (i + 1 < order.size()) add(order[i + 1].id);
        if (i > 0) add(order[i - 1].id);
    }
    return out;
}

// ---- app_main ----------------------------------------------------------------------------

int app_main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << kUsage;
        return 2;
    }
    sdl::DesktopOptions d;
    const bool touring = !o.tour_dir.empty();
    if (touring) {
        std::error_code ec;
        std::filesystem::create_directories(o.tour_dir, ec);
        d.headless = true;
        d.heard_wav = (std::filesystem::path(o.tour_dir) / "heard.wav").string();
    }
    d.unpaced = o.walk > 0;

    std::string error;
    std::unique_ptr<sdl::Desktop> desktop = sdl::Desktop::open(d, picture_table(), error);
    if (!desktop) {
        std::cerr << error << "\n";
        return 1;
    }
    if (desktop->no_display() && !touring && o.walk == 0 && !o.first_frame) {
        std::cerr << "Lagu found no display to open its window on. For a headless run, "
                     "start it as: lagu --tour DIR\n";
        return 1;
    }

    App app(desktop->platform());
    if (std::string missing = desktop->check_assets(picture_table(), sound_table(), app.stage());
        !missing.empty()) {
        std::cerr << missing << "\n";
        return 1;
    }
    if (!desktop->open_font(kLyricsFont, 22, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    desktop->attach(app.stage());
    desktop->load_ahead([&app](const Screen& s) { return pictures_ahead(app.stage(), s); });

    if (touring) {
        run_tour(*desktop, app.stage(), o.tour_dir);
    } else if (o.first_frame) {
        desktop->run_frames(app.stage(), 1);
        std::cout << "first-frame-ms " << desktop->first_frame_ms() << "\n"
                  << "first-frame-unix-ns " << desktop->first_frame_unix_ns() << "\n";
    } else if (o.walk > 0) {
        run_walk(*desktop, app.stage(), o.walk);
    } else {
        desktop->run(app.stage());
    }
    return 0;
}

}  // namespace lagu
