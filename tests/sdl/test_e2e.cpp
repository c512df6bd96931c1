// The desktop app end to end: the real lagu binary in an X server (this test runs under
// xvfb-run), clicked with xdotool, its window captured with ImageMagick's import, and what it
// plays captured by SDL's disk audio driver. Where to click comes from lagu-sim's list of the
// controls on each screen, so the test follows the layout wherever it puts them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Gives back the command's standard output with trailing newlines and spaces cut, so a printed id
// can go straight into the next command. The exit status is dropped, and a pipe that can't be
// opened gives an empty string.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

void pause_for(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// In layout units, on the 480 x 800 grid; click() turns them into window pixels.
struct Bounds {
    int x = 0, y = 0, w = 0, h = 0;
};

// The controls of the screen that lagu-sim reaches after `steps`, with their bounds.
std::map<std::string, Bounds> controls_after(const fs::path& dir, const std::string& steps) {
    const fs::path scenario = dir / "list.scenario";
    // The temporary stream closes at the end of this statement, so the scenario is on disk before
    // the simulator reads it. `steps` must be empty or end in a newline, or "list" would join its
    // last line.
    std::ofstream(scenario) << "frames 1\n" << steps << "list\n";
    std::istringstream trace(run(std::string(LAGU_SIM_BINARY) + " " + scenario.string()));
    std::map<std::string, Bounds> out;
    std::string line;
    while (std::getline(trace, line)) {
        std::istringstream words(line);
        std::string frame, word, name;
        Bounds b;
        // Only lines such as "1 control NAME 10 20 100 40" pass: all seven fields must parse and
        // the second must be "control". A name listed twice keeps its last bounds.
        if (words >> frame >> word >> name >> b.x >> b.y >> b.w >> b.h && word == "control")
            out[name] = b;
    }
    return out;
}

// Root mean square of 16-bit stereo samples between two byte offsets of the recording.
double rms(const fs::path& raw, std::uintmax_t from, std::uintmax_t to) {
    std::ifstream in(raw, std::ios::binary);
    // A stereo frame takes 4 bytes, so the start drops to a frame boundary: 10 becomes 8. An odd
    // start would split samples in half and turn silence into noise.
    from -= from % 4;
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<std::int16_t> s((to - from) / 2);
    in.read(reinterpret_cast<char*>(s.data()), static_cast<std::streamsize>(s.size() * 2));
    // Cuts the buffer to what was really read, so a short read adds no zeros that would lower the
    // result.
    s.resize(static_cast<std::size_t>(in.gcount()) / 2);
    double sum = 0;
    for (std::int16_t v : s) sum += (v / 32768.0) * (v / 32768.0);
    // An empty range gives -1, which also passes a "quieter than" check; the test therefore checks
    // the size of the paused stretch separately.
    return s.empty() ? -1 : std::sqrt(sum / s.size());
}

class DesktopApp : public ::testing::Test {
protected:
    // 44100 frames of 2 channels at 2 bytes: 176400 bytes for a second of sound.
    static constexpr int kBytesPerSecond = 44100 * 2 * 2;

    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run this test under xvfb-run";
        std::string tmpl = (fs::temp_directory_path() / "lagu-e2e-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
        heard_ = dir_ / "heard.raw";

        std::vector<std::string> env;
        // Inherited SDL settings are left out, so the two added below decide where the sound goes.
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).substr(0, 4) != "SDL_") env.emplace_back(*e);
        env.push_back("SDL_AUDIODRIVER=disk");
        env.push_back("SDL_DISKAUDIOFILE=" + heard_.string());
        std::vector<char*> envp;
        // These pointers reach into the strings of `env`, which must not change or grow until the
        // spawn is done.
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string log = (dir_ / "lagu.log").string();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT, 0644);
        // Runs after the open above, so errors land in the same log as normal output.
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        char* argv[] = {const_cast<char*>(LAGU_BINARY), nullptr};
        ASSERT_EQ(posix_spawn(&pid_, LAGU_BINARY, &files, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&files);

        // The search waits for a visible window, and the timeout ends it after 20 seconds with an
        // empty result, which the next check reports.
        window_ = run("timeout 20 xdotool search --sync --onlyvisible --name '^Lagu$' | head -1");
        ASSERT_FALSE(window_.empty()) << "no window named Lagu appeared";
        std::istringstream geometry(run("xdotool getwindowgeometry --shell " + window_));
        std::string kv;
        while (geometry >> kv) {
            if (kv.rfind("WIDTH=", 0) == 0) width_ = std::stoi(kv.substr(6));
            if (kv.rfind("HEIGHT=", 0) == 0) height_ = std::stoi(kv.substr(7));
        }
        ASSERT_GT(width_, 0);
        ASSERT_GT(height_, 0);
    }

    void TearDown() override {
        // The guard matters: kill() with -1 would signal every process this user may reach. The
        // wait then reaps the child before its folder is removed.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (!HasFailure()) fs::remove_all(dir_);
        else std::cerr << "screenshots and log kept in " << dir_ << "\n";
    }

    // Clicks the middle of a control, mapping the layout into the (letterboxed) window.
    void click(const Bounds& b) {
        // The smaller ratio fits the whole layout, and the bars share what is left. In a 960 x 800
        // window the scale is 1 and the left bar 240, so a control at x 100, 40 wide, is clicked
        // at 360.
        const double scale = std::min(width_ / 480.0, height_ / 800.0);
        const int x = static_cast<int>((width_ - 480 * scale) / 2 + (b.x + b.w / 2.0) * scale);
        const int y = static_cast<int>((height_ - 800 * scale) / 2 + (b.y + b.h / 2.0) * scale);
        run("xdotool mousemove --window " + window_ + " " + std::to_string(x) + " " +
            std::to_string(y) + " click 1");
    }

    fs::path shot(const std::string& name) {
        const fs::path file = dir_ / (name + ".png");
        run("import -window " + window_ + " " + file.string());
        return file;
    }

    // Pixels that differ between two screenshots.
    static long differing(const fs::path& a, const fs::path& b) {
        // compare prints its pixel count on the error stream, hence the redirect.
        return std::atol(
            run("compare -metric AE " + a.string() + " " + b.string() + " null: 2>&1").c_str());
    }

    static double brightness(const fs::path& png) {
        return std::atof(run("convert " + png.string() + " -format '%[fx:mean]' info:").c_str());
    }

    // A recording that does not exist yet counts as 0 bytes instead of throwing.
    std::uintmax_t heard_bytes() const {
        std::error_code ec;
        const auto n = fs::file_size(heard_, ec);
        return ec ? 0 : n;
    }

    fs::path dir_, heard_;
    pid_t pid_ = -1;
    std::string window_;
    int width_ = 0, height_ = 0;
};

TEST_F(DesktopApp, ClicksChangeTheScreenAndTheSongsSoundStartsStopsAndComesBack) {
    const auto splash = controls_after(dir_, "");
    const auto list = controls_after(dir_, "press obj_start\nrelease obj_start\nframes 1\n");
    ASSERT_TRUE(splash.count("obj_start"));
    std::string song;
    // The map is sorted by name, so the last matching button wins; those without width can't be
    // clicked and are passed over.
    for (const auto& [name, b] : list)
        if (name.rfind("song_", 0) == 0 && b.w > 0) song = name;
    ASSERT_FALSE(song.empty()) << "no song list button on the English list page";
    const auto song_screen = controls_after(
        dir_, "press obj_start\nrelease obj_start\nframes 1\npress " + song + "\nrelease " + song +
                  "\nframes 1\n");
    ASSERT_TRUE(song_screen.count("sound_status_new"));

    pause_for(1.5);
    const fs::path first = shot("1-splash");
    EXPECT_GT(brightness(first), 0.05) << "the window shows nothing";

    click(splash.at("obj_start"));
    pause_for(1.0);
    const fs::path songs = shot("2-list");
    // A tenth of the window must change, 38400 pixels at 480 x 800, so a small difference does not
    // count as a new screen.
    EXPECT_GT(differing(first, songs), width_ * height_ / 10) << "the list page did not open";

    click(list.at(song));
    pause_for(2.0);
    // Read before the screenshot, so the second of sound checked later ends while the song screen
    // is open.
    const auto playing_until = heard_bytes();
    const fs::path song_shot = shot("3-song");
    EXPECT_GT(differing(songs, song_shot), width_ * height_ / 10) << "the song screen did not open";

    click(song_screen.at("sound_status_new"));  // pause
    pause_for(0.5);
    // The half second before this mark keeps sound still on its way out of the silent stretch.
    const auto paused_from = heard_bytes();
    pause_for(1.5);
    const auto paused_until = heard_bytes();

    click(song_screen.at("sound_status_new"));  // resume
    pause_for(1.5);
    const auto resumed_until = heard_bytes();

    EXPECT_GT(rms(heard_, playing_until - kBytesPerSecond, playing_until), 0.02)
        << "no sound while the song screen is open";
    EXPECT_LT(rms(heard_, paused_from, paused_until), 0.001) << "sound went on after the pause";
    EXPECT_GT(paused_until - paused_from, kBytesPerSecond / 2u) << "the recording stalled";
    EXPECT_GT(rms(heard_, resumed_until - kBytesPerSecond, resumed_until), 0.02)
        << "the sound did not come back";

    // SIGTERM reaches SDL as a quit request: the app closes its window and ends normally.
    kill(pid_, SIGTERM);
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
        // WNOHANG returns 0 while the app still runs, so the loop polls for about 5 seconds
        // instead of hanging.
        ended = waitpid(pid_, &status, WNOHANG) == pid_;
        if (!ended) pause_for(0.05);
    }
    ASSERT_TRUE(ended && WIFEXITED(status)) << "lagu did not end on SIGTERM";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The child is already reaped and its number may be reused, so TearDown must not signal it.
    pid_ = -1;
}

}  // namespace
