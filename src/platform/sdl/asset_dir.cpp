/*
 * Maps asset names to paths under one root folder, proves at start-up that the files can be read,
 * and extracts two facts from file contents: an SVG's declared size and a Vorbis stream's length.
 * The path builders feed the start-up check, whose list then feeds the message. Files are opened
 * through SDL for each call and closed again before it returns, so no handle is kept. The parsers
 * answer nullopt on input they don't accept.
 */
#include "platform/sdl/asset_dir.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <set>

#include <SDL.h>

namespace lagu::sdl {
namespace {

// Only tests that the file opens, so an empty file counts as existing here; readable_file is the
// stricter test.
bool file_exists(const std::string& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (rw) SDL_RWclose(rw);
    return rw != nullptr;
}

// Up to `n` bytes of a file from `offset` (negative: from the end); n < 0 reads to the end.
std::string read_part(SDL_RWops* rw, Sint64 offset, Sint64 n) {
    const Sint64 size = SDL_RWsize(rw);
    if (size < 0) return {};
    // Both directions are clamped to the file: in a 100-byte file, offset -30 starts at 70, while
    // -65536 starts at 0 and so takes the whole file.
    const Sint64 from = offset >= 0 ? std::min(offset, size) : std::max<Sint64>(0, size + offset);
    if (SDL_RWseek(rw, from, RW_SEEK_SET) < 0) return {};
    const Sint64 want = n < 0 ? size - from : std::min(size - from, n);
    std::string out(static_cast<std::size_t>(want), '\0');
    const std::size_t got = SDL_RWread(rw, out.data(), 1, out.size());
    // A short read is cut to the bytes that arrived, so callers can trust size() and never see the
    // zero padding.
    out.resize(got);
    return out;
}

// The value of attribute `name` inside one tag, or nullopt.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    // A hit inside a longer name, such as "width" in "stroke-width", fails the tests below and the
    // search moves on one character further.
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        // A whole attribute name: preceded by white space, followed by '=' (spaces allowed).
        if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\n' && tag[at - 1] != '\t' &&
                        tag[at - 1] != '\r'))
            continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const char quote = tag[i];
        const std::size_t end = tag.find(quote, i + 1);
        // Without a closing quote the value has no end, so the search stops here instead of trying
        // later matches.
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A length in pixels ("400", "400px", "400.0"); nullopt for other units or garbage.
std::optional<double> pixels(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    double v = 0;
    // from_chars ignores the locale, so the decimal point is always '.'. For "400px" it yields 400
    // and leaves end at "px", which becomes the unit.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || v <= 0) return std::nullopt;
    std::string_view unit(end, static_cast<std::size_t>(s.data() + s.size() - end));
    while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

// Rounds halves up for the positive lengths passed here: 23.5 gives 24.
int round_px(double v) { return static_cast<int>(v + 0.5); }

// Starts at the highest byte and shifts down to p[0]: 44 AC 00 00 (hex) gives 44100. At most 8
// bytes fit the result.
std::uint64_t little_endian(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

}  // namespace

// ---- AssetDir ----------------------------------------------------------------------------

AssetDir::AssetDir(std::string root) : root_(std::move(root)) {
    // An empty root stays empty, which keeps the paths relative; adding '/' would make them
    // absolute.
    if (!root_.empty() && root_.back() != '/') root_ += '/';
}

std::string AssetDir::picture_file(std::string_view name, int frame, int frames) const {
    std::string stem = root_ + "pictures/" + std::string(name);
    // Frames count from 0 and are clamped: frame 5 of 2 gives NAME.1. A picture with one frame or
    // fewer gets no number.
    if (frames > 1) stem += "." + std::to_string(std::clamp(frame, 0, frames - 1));
    if (file_exists(stem + ".svg")) return stem + ".svg";
    if (file_exists(stem + ".png")) return stem + ".png";
    return stem + ".svg";
}

std::string AssetDir::track_file(std::string_view sound) const {
    return root_ + "tracks/" + std::string(sound) + ".ogg";
}

std::string AssetDir::font_file() const { return root_ + "fonts/Andika-Regular.ttf"; }

// ---- start-up check ----------------------------------------------------------------------

bool readable_file(const std::string& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return false;
    char c = 0;
    // Reading one byte makes an empty file fail, as does one that opens but can't be read.
    const bool one = SDL_RWread(rw, &c, 1, 1) == 1;
    SDL_RWclose(rw);
    return one;
}

std::optional<std::string> read_file(const std::string& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return std::nullopt;
    std::string all = read_part(rw, 0, -1);
    SDL_RWclose(rw);
    return all;
}

std::vector<std::string> missing_assets(const AssetDir& dir, std::span<const PictureInfo> pictures,
                                        std::span<const std::string_view> extra_pictures,
                                        std::span<const std::string_view> sounds) {
    std::set<std::string> missing;
    // Cuts off the root, with which every path from dir begins. The set sorts the names and drops
    // repeats.
    auto check = [&](const std::string& file) {
        if (!readable_file(file)) missing.insert(file.substr(dir.root().size()));
    };
    std::set<std::string_view> seen;
    for (const PictureInfo& p : pictures) {
        seen.insert(p.name);
        // A table entry with 0 frames is still checked as one unnumbered file.
        for (int f = 0; f < std::max(1, p.frames); ++f)
            check(dir.picture_file(p.name, f, p.frames));
    }
    // Names already in the table are skipped, since a two-frame picture has NAME.0 and NAME.1 but
    // need not have a plain NAME file. Empty names mean no picture.
    for (std::string_view name : extra_pictures)
        if (!name.empty() && seen.insert(name).second) check(dir.picture_file(name, 0, 1));
    for (std::string_view s : sounds) check(dir.track_file(s));
    check(dir.font_file());
    return {missing.begin(), missing.end()};
}

std::string missing_assets_message(const AssetDir& dir, const std::vector<std::string>& missing) {
    std::string text = "Lagu cannot start: " + std::to_string(missing.size()) +
                       (missing.size() == 1 ? " asset is" : " assets are") +
                       " missing or unreadable in " + dir.root() + ":";
    for (const std::string& m : missing) text += "\n  " + m;
    text += "\nBuild the app again (cmake --build build) so that the build writes its assets.";
    return text;
}

// ---- file facts --------------------------------------------------------------------------

std::optional<Size> svg_declared_size(std::string_view svg) {
    std::size_t open = svg.find("<svg");
    // Passes over tags whose names merely begin with "<svg": white space must follow the name.
    while (open != std::string_view::npos && open + 4 < svg.size() && svg[open + 4] != ' ' &&
           svg[open + 4] != '\n' && svg[open + 4] != '\t' && svg[open + 4] != '\r')
        open = svg.find("<svg", open + 1);
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(open, close - open);

    const auto wa = attribute(tag, "width");
    const auto ha = attribute(tag, "height");
    const std::optional<double> w = wa ? pixels(*wa) : std::nullopt;
    const std::optional<double> h = ha ? pixels(*ha) : std::nullopt;
    // Both lengths must be usable. A width of "100%" is refused by pixels, so the viewBox decides
    // even if the height is in pixels.
    if (w && h) return Size{round_px(*w), round_px(*h)};

    auto box = attribute(tag, "viewBox");
    if (!box) return std::nullopt;
    double v[4] = {};
    const char* p = box->data();
    const char* end = box->data() + box->size();
    // Reads four numbers separated by spaces or commas. In "0 0 24 48" the first two are the
    // origin and the last two give a size of 24 by 48.
    for (double& d : v) {
        while (p < end && (*p == ' ' || *p == ',')) ++p;
        auto r = std::from_chars(p, end, d);
        if (r.ec != std::errc()) return std::nullopt;
        p = r.ptr;
    }
    if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return Size{round_px(v[2]), round_px(v[3])};
}

std::optional<double> ogg_vorbis_seconds(const std::string& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return std::nullopt;
    // First page: 27 header bytes, the segment table, then the identification packet
    // "\x01vorbis", version (4 bytes), channels (1), sample rate (4, little-endian).
    const std::string head = read_part(rw, 0, 27 + 255 + 16);
    // Last page: its granule position counts the samples of the whole stream.
    const std::string tail = read_part(rw, -65536, 65536);
    SDL_RWclose(rw);

    const auto* h = reinterpret_cast<const unsigned char*>(head.data());
    if (head.size() < 27 || head.compare(0, 4, "OggS") != 0) return std::nullopt;
    // Byte 26 holds the number of segments, and the table has one byte for each. With one segment
    // the packet starts at 28 and the sample rate at 40.
    const std::size_t packet = 27 + h[26];
    // The length test must come first: compare throws when its start lies past the end, and the
    // rate is read up to packet + 16.
    if (head.size() < packet + 16 || head.compare(packet, 7, "\x01vorbis") != 0)
        return std::nullopt;
    const std::uint64_t rate = little_endian(h + packet + 12, 4);
    if (rate == 0) return std::nullopt;

    // Walks backwards so that the last usable page wins. A hit at 0 ends the loop, because at - 1
    // would wrap round to a search from the end.
    for (std::size_t at = tail.rfind("OggS"); at != std::string::npos;
         at = at == 0 ? std::string::npos : tail.rfind("OggS", at - 1)) {
        // Needs the 14 bytes up to the end of the granule position, and version 0, which also
        // weeds out some chance matches within audio data.
        if (at + 14 > tail.size() || tail[at + 4] != 0) continue;
        const auto* p = reinterpret_cast<const unsigned char*>(tail.data() + at);
        const std::uint64_t granule = little_endian(p + 6, 8);
        if (granule == ~std::uint64_t{0}) continue;  // a page on which no packet ends
        // Samples divided by rate: 441000 at 44100 gives 10 seconds.
        return static_cast<double>(granule) / static_cast<double>(rate);
    }
    return std::nullopt;
}

}  // namespace lagu::sdl
