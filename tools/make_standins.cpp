// make_standins SOURCE_ASSETS OUT_ASSETS WAV_DIR FONT_REGULAR FONT_BOLD
//
// Until every picture is drawn and every track is recorded, the app still has to run on every
// screen. For each picture of the picture table without art in SOURCE_ASSETS/pictures/, this
// writes a plain labelled stand-in into OUT_ASSETS/pictures/: a rectangle of the picture's
// size (400 x 400 for a backdrop sized by its art) in a colour of its own, with its name set
// as glyph outlines. For each sound without a score in SOURCE_ASSETS/scores/ or a recording
// in SOURCE_ASSETS/tracks/, it writes a short tone as WAV_DIR/NAME.wav and lists the name in
// WAV_DIR/standins.txt; the build step then encodes those to OUT_ASSETS/tracks/NAME.ogg.
// Files are rewritten only when their contents change, so an unchanged build stays quiet.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/pictures.h"
#include "songs/catalogue.h"
#include "svg_text_to_path_lib.h"

namespace fs = std::filesystem;

namespace {

struct Rgb {
    int r, g, b;
};

std::uint32_t name_hash(std::string_view s) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// A colour of its own for each name: the hue from the name, one saturation and lightness.
Rgb colour_of(std::string_view name, double saturation, double lightness) {
    const double hue = static_cast<double>(name_hash(name) % 360);
    const double c = (1 - std::abs(2 * lightness - 1)) * saturation;
    const double x = c * (1 - std::abs(std::fmod(hue / 60, 2) - 1));
    const double m = lightness - c / 2;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    auto to8 = [&](double v) { return static_cast<int>(std::lround((v + m) * 255)); };
    return {to8(r), to8(g), to8(b)};
}

std::string hex(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

int files_written = 0;

bool write_if_changed(const fs::path& file, const std::string& contents) {
    {
        std::ifstream in(file, std::ios::binary);
        if (in) {
            std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == contents) return true;
        }
    }
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << contents;
    ++files_written;
    return static_cast<bool>(out);
}

// ---- pictures ----------------------------------------------------------------------------

std::string picture_svg(std::string_view name, int frame, int frames, int w, int h,
                        const lagu::svg_text::FontPair& fonts) {
    const bool off = frames > 1 && frame == 1;  // a toggle's frame 1 shows "off"
    const Rgb fill = colour_of(name, off ? 0.12 : 0.55, off ? 0.55 : 0.62);
    const Rgb edge = colour_of(name, off ? 0.12 : 0.55, 0.32);
    std::string label(name);
    if (frames > 1) label += off ? " (off)" : " (on)";
    const std::u32string text(label.begin(), label.end());  // names are ASCII

    // The label as large as fits: at most 40% of the height, at most 90% of the width.
    double size = std::min(28.0, h * 0.4);
    const double width = fonts.measure(text, true, size);
    if (width > w * 0.9) size *= w * 0.9 / width;
    size = std::max(size, 4.0);
    const double x = (w - fonts.measure(text, true, size)) / 2;
    const double y = h / 2.0 + size * 0.35;

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
        << "\" viewBox=\"0 0 " << w << ' ' << h << "\">\n"
        << "  <!-- stand-in until the picture is drawn -->\n"
        << "  <rect x=\"1\" y=\"1\" width=\"" << w - 2 << "\" height=\"" << h - 2
        << "\" fill=\"" << hex(fill) << "\" stroke=\"" << hex(edge) << "\" stroke-width=\"2\"/>\n"
        << "  <path fill=\"#1b1b1b\" d=\"" << fonts.outline(text, true, x, y, size, nullptr)
        << "\"/>\n"
        << "</svg>\n";
    return svg.str();
}

bool has_art(const fs::path& source, std::string_view name, int frames) {
    const std::string stem = std::string(name) + (frames > 1 ? ".0" : "");
    return fs::exists(source / "pictures" / (stem + ".svg")) ||
           fs::exists(source / "pictures" / (stem + ".png"));
}

// ---- tracks ------------------------------------------------------------------------------

constexpr int kRate = 44100;

// A short tone for each sound: a click is a 60 ms tick; a song track four notes of a
// pentatonic scale, chosen by its name, a second each; any other sound two notes.
std::vector<std::int16_t> tone(std::string_view sound, bool song_track) {
    std::vector<std::int16_t> out;
    auto note = [&](double hz, double seconds, double decay) {
        const int n = static_cast<int>(seconds * kRate);
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double fade = std::min({1.0, t / 0.01, (seconds - t) / 0.02});
            const double v = 0.3 * fade * std::exp(-decay * t) *
                             std::sin(2 * std::numbers::pi * hz * t);
            out.push_back(static_cast<std::int16_t>(std::lround(v * 32767)));
        }
    };
    if (sound == "snd_list_click") {
        note(1200, 0.06, 40);
        return out;
    }
    static constexpr double scale[] = {261.63, 293.66, 329.63, 392.00, 440.00, 523.25};
    std::uint32_t h = name_hash(sound);
    const int notes = song_track ? 4 : 2;
    for (int i = 0; i < notes; ++i, h /= 6) note(scale[h % 6], 1.0, 0.8);
    return out;
}

std::string wav(const std::vector<std::int16_t>& samples) {
    std::string s;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&](std::uint16_t v) {
        s += static_cast<char>(v & 0xff);
        s += static_cast<char>(v >> 8);
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    s += "RIFF";
    u32(36 + bytes);
    s += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    s += "data";
    u32(bytes);
    for (std::int16_t v : samples) u16(static_cast<std::uint16_t>(v));
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: make_standins SOURCE_ASSETS OUT_ASSETS WAV_DIR FONT_REGULAR FONT_BOLD\n";
        return 2;
    }
    const fs::path source = argv[1], out = argv[2], wavs = argv[3];
    try {
        const lagu::svg_text::FontPair fonts(argv[4], argv[5]);
        int pictures = 0;
        for (const lagu::PictureInfo& p : lagu::picture_table()) {
            if (has_art(source, p.name, p.frames)) continue;
            const int w = p.w > 0 ? p.w : 400, h = p.h > 0 ? p.h : 400;
            for (int f = 0; f < std::max(1, p.frames); ++f) {
                std::string file(p.name);
                if (p.frames > 1) file += "." + std::to_string(f);
                if (!write_if_changed(out / "pictures" / (file + ".svg"),
                                      picture_svg(p.name, f, p.frames, w, h, fonts))) {
                    std::cerr << "make_standins: cannot write " << file << ".svg\n";
                    return 1;
                }
            }
            ++pictures;
        }

        std::string list;
        for (std::string_view s : lagu::sound_table()) {
            const std::string name(s);
            if (fs::exists(source / "scores" / (name + ".abc")) ||
                fs::exists(source / "tracks" / (name + ".ogg")))
                continue;
            const bool song_track = std::any_of(lagu::song_catalogue.begin(), lagu::song_catalogue.end(),
                                                [&](const lagu::SongEntry& e) { return e.track == s; });
            if (!write_if_changed(wavs / (name + ".wav"), wav(tone(s, song_track)))) {
                std::cerr << "make_standins: cannot write " << name << ".wav\n";
                return 1;
            }
            list += name + "\n";
        }
        if (!write_if_changed(wavs / "standins.txt", list)) return 1;
        if (files_written > 0)
            std::cout << "stand-ins: " << pictures << " pictures, "
                  << std::count(list.begin(), list.end(), '\n') << " tracks\n";
    } catch (const std::exception& e) {
        std::cerr << "make_standins: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
