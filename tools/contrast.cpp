// contrast: how well the lyrics read over every lyrics panel's backdrop.
//
// Each panel's canvas is composed as the panel draws it before its text (the background
// colour, then the backdrop at its own size with its top-left corner at the panel's offset,
// cut off at the canvas edge) and divided into 20 x 20 cells. Every text colour the panel's
// scheme shows is checked against the mean colour of every cell: a cell passes at a WCAG
// contrast ratio of 3:1 or better. A panel's figure is the share of passing cells for its
// worst colour.
//
// Beside it stands the mean share over all the panel's colours, the figure that still tells
// something where a scheme shows colours that no single background carries at once.
//
//   contrast PICTURES_DIR [--markdown] [--require [PANEL=]PERCENT]...
//            [--require-mean PANEL=PERCENT]...
//
// PICTURES_DIR holds the built pictures (lettering already set as outlines). Without
// --markdown it prints one line per panel; with it, the table of docs/contrast.md. Each
// --require sets the worst-colour share every panel (or the one named) must reach, each
// --require-mean the mean share of the panel named; the exit code is 1 when a panel falls
// short.
//
// Sections: text colours - composing and measuring - output - main.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/layout.h"
#include "lyrics/colors.h"
#include "lyrics/panel_style.h"
#include "lyrics/schemes.h"

namespace {

using lagu::Color;
using lagu::PanelStyle;
using lagu::Scheme;

constexpr int kCanvas = 400;                    ///< canvas side, pixels
constexpr int kCell = 20;                       ///< cell side, pixels
constexpr int kCells = (kCanvas / kCell) * (kCanvas / kCell);
constexpr double kMinRatio = 3.0;               ///< a cell passes at this contrast or more
/// hsv_drift_fast colours measured: those of its first two minutes, one a frame.
constexpr int kFastFrames = 2 * 60 * lagu::kFrameRate;
/// hsv_drift colours measured: HSV (10 + k, 3k, 240) for k = 0 to this. It drifts one step
/// every fifth frame, so these are its first two minutes too.
constexpr int kDriftSteps = (kFastFrames - 2) / 5;

// ---- text colours ------------------------------------------------------------------------

struct TextColour {
    Color rgb;
    std::string label;
};

std::string rgb_text(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

std::string colour_name(Color c) {
    static constexpr std::array<std::pair<std::string_view, Color>, 10> names{{
        {"maroon", lagu::colors::maroon},
        {"olive", lagu::colors::olive},
        {"green", lagu::colors::green},
        {"navy", lagu::colors::navy},
        {"purple", lagu::colors::purple},
        {"blue", lagu::colors::blue},
        {"white", lagu::colors::white},
        {"yellow", lagu::colors::yellow},
        {"light grey", lagu::colors::light_grey},
        {"dark rose", lagu::colors::dark_rose},
    }};
    for (const auto& [name, rgb] : names)
        if (rgb == c) return std::string(name) + " " + rgb_text(c);
    return rgb_text(c);
}

/// The colours of a drifting scheme: HSV (10 + n, 3n, 240) for n = 0 to `last`, each colour
/// once, labelled with the hue and saturation it is drawn with (hue wrapped, saturation full
/// from 255 on).
std::vector<TextColour> drift_colours(int last) {
    std::vector<TextColour> out;
    for (int n = 0; n <= last; ++n) {
        const Color rgb = lagu::hsv_to_rgb({10 + n, 3 * n, 240});
        if (std::any_of(out.begin(), out.end(), [&](const TextColour& t) { return t.rgb == rgb; }))
            continue;
        const auto h = lagu::fold_255(10 + n), s = lagu::fold_255(3 * n);
        out.push_back({rgb, "HSV (" + std::to_string(h) + ", " + std::to_string(s) + ", 240) " +
                                rgb_text(rgb)});
    }
    return out;
}

/// Every colour the panel's text is drawn in. The first frame's light grey counts only where
/// the scheme keeps it: the cycling and fixed schemes leave it after that one frame, the
/// drifting ones start from it (HSV (10, 0, 240) is the same grey).
std::vector<TextColour> text_colours(const PanelStyle& style) {
    auto named = [](Color c) { return TextColour{c, colour_name(c)}; };
    switch (style.color_scheme) {
        case Scheme::four_color_cycle:
            return {named(lagu::colors::maroon), named(lagu::colors::olive),
                    named(lagu::colors::green), named(lagu::colors::navy)};
        case Scheme::hsv_drift: return drift_colours(kDriftSteps);
        // Frame f from 2 on shows n = f - 2: frame 1 is the grey the scheme then sets again.
        case Scheme::hsv_drift_fast: return drift_colours(kFastFrames - 2);
        case Scheme::fixed_color: return {named(style.scheme_color.value_or(lagu::colors::white))};
        case Scheme::steady_color: return {named(lagu::panel_start(style.panel).text_color)};
    }
    return {};
}

// ---- composing and measuring -------------------------------------------------------------

double linear(double channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

/// WCAG relative luminance of an RGB colour given as 0 to 255 components.
double luminance(double r, double g, double b) {
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrast(double la, double lb) {
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Measured {
    const PanelStyle* style = nullptr;
    std::size_t colours = 0;    ///< distinct text colours checked
    int worst_cells = kCells;   ///< passing cells for the worst colour
    std::string worst_colour;
    double mean_cells = 0;      ///< passing cells, averaged over the colours
};

/// Luminance of the mean colour of each cell of the composed canvas; nullopt when the
/// backdrop cannot be loaded.
std::optional<std::vector<double>> cell_luminances(const std::string& pictures,
                                                   const PanelStyle& style) {
    // An outlined panel keeps earlier frames where its backdrop leaves the canvas uncovered;
    // its backdrops are opaque, so the colour under them does not show.
    const Color base = style.area_color.value_or(Color{0, 0, 0});
    std::vector<double> rgb(static_cast<std::size_t>(kCanvas) * kCanvas * 3);
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = base.r;
        rgb[i + 1] = base.g;
        rgb[i + 2] = base.b;
    }

    const std::string file = pictures + "/" + std::string(style.backdrop) + ".svg";
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        std::fprintf(stderr, "contrast: cannot load the backdrop %s: %s\n", file.c_str(),
                     IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* art = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!art) return std::nullopt;
    SDL_LockSurface(art);
    const auto* pixels = static_cast<const std::uint8_t*>(art->pixels);
    for (int y = 0; y < art->h; ++y) {
        const int cy = style.backdrop_y + y;
        if (cy < 0 || cy >= kCanvas) continue;
        for (int x = 0; x < art->w; ++x) {
            const int cx = style.backdrop_x + x;
            if (cx < 0 || cx >= kCanvas) continue;
            const std::uint8_t* p = pixels + y * art->pitch + x * 4;
            const double a = p[3] / 255.0;
            double* d = &rgb[(static_cast<std::size_t>(cy) * kCanvas + cx) * 3];
            for (int k = 0; k < 3; ++k) d[k] = p[k] * a + d[k] * (1 - a);
        }
    }
    SDL_UnlockSurface(art);
    SDL_FreeSurface(art);

    std::vector<double> cells;
    for (int gy = 0; gy < kCanvas; gy += kCell) {
        for (int gx = 0; gx < kCanvas; gx += kCell) {
            double sum[3] = {0, 0, 0};
            for (int y = gy; y < gy + kCell; ++y)
                for (int x = gx; x < gx + kCell; ++x)
                    for (int k = 0; k < 3; ++k)
                        sum[k] += rgb[(static_cast<std::size_t>(y) * kCanvas + x) * 3 + k];
            const double n = kCell * kCell;
            cells.push_back(luminance(sum[0] / n, sum[1] / n, sum[2] / n));
        }
    }
    return cells;
}

std::optional<Measured> measure(const std::string& pictures, const PanelStyle& style) {
    const std::optional<std::vector<double>> cells = cell_luminances(pictures, style);
    if (!cells) return std::nullopt;
    Measured m{&style, 0, kCells + 1, "", 0};
    const std::vector<TextColour> colours = text_colours(style);
    m.colours = colours.size();
    for (const TextColour& t : colours) {
        const double lt = luminance(t.rgb.r, t.rgb.g, t.rgb.b);
        const int passing = static_cast<int>(std::count_if(
            cells->begin(), cells->end(), [&](double lc) { return contrast(lt, lc) >= kMinRatio; }));
        m.mean_cells += passing;
        if (passing < m.worst_cells) {
            m.worst_cells = passing;
            m.worst_colour = t.label;
        }
    }
    if (!colours.empty()) m.mean_cells /= static_cast<double>(colours.size());
    if (m.worst_cells == kCells) m.worst_colour = "none: every colour passes in every cell";
    return m;
}

double share(double cells) { return 100.0 * cells / kCells; }

// ---- output ------------------------------------------------------------------------------

std::string_view scheme_name(Scheme s) {
    switch (s) {
        case Scheme::four_color_cycle: return "four_color_cycle";
        case Scheme::hsv_drift: return "hsv_drift";
        case Scheme::hsv_drift_fast: return "hsv_drift_fast";
        case Scheme::fixed_color: return "fixed_color";
        case Scheme::steady_color: return "steady_color";
    }
    return "?";
}

std::string background_text(const PanelStyle& s) {
    std::string colour;
    if (s.area_color) {
        colour = *s.area_color == lagu::colors::dusky_rose ? "dusky rose " + rgb_text(*s.area_color)
                                                           : colour_name(*s.area_color);
    }
    switch (s.background_mode) {
        case lagu::BackgroundMode::fill: return colour;
        case lagu::BackgroundMode::outline: return "outlined, " + colour;
        case lagu::BackgroundMode::outline_current: return "outlined in the text colour";
    }
    return colour;
}

std::string scheme_text(const PanelStyle& s) {
    std::string out(scheme_name(s.color_scheme));
    if (s.color_scheme == Scheme::fixed_color && s.scheme_color)
        out += " " + colour_name(*s.scheme_color);
    return out;
}

void print_plain(const std::vector<Measured>& all) {
    std::printf("%-24s %8s %9s %8s  %s\n", "panel", "share", "cells", "mean", "worst colour");
    for (const Measured& m : all)
        std::printf("%-24s %7.2f%% %5d/%-3d %7.2f%%  %s\n", std::string(m.style->panel).c_str(),
                    share(m.worst_cells), m.worst_cells, kCells, share(m.mean_cells),
                    m.worst_colour.c_str());
}

void print_markdown(const std::vector<Measured>& all) {
    std::printf(
        "# Contrast of the lyrics over the panel backdrops\n"
        "\n"
        "Written by `contrast --markdown` (tools/contrast.cpp) from the built pictures; write it\n"
        "anew with `cmake --build build --target contrast_doc`. The test `picture_contrast`\n"
        "runs the same measurement and requires a share of 95%% of every panel but those its\n"
        "tests/pictures/CMakeLists.txt names, which no art can bring there.\n"
        "\n"
        "Each panel's canvas (%d x %d) is composed as the panel draws it before its text: the\n"
        "background colour, then the backdrop at its offset. For every text colour of the\n"
        "panel's scheme, a %d x %d cell passes when its mean colour and the text colour have a\n"
        "WCAG contrast ratio of %.0f:1 or more. *Share* is the share of passing cells (of %d)\n"
        "for the panel's worst colour, named in the last column; *mean* is the share averaged\n"
        "over all the colours checked. The colours:\n"
        "\n"
        "- four_color_cycle: maroon, olive, green, navy;\n"
        "- hsv_drift: HSV (10 + k, 3k, 240) for k = 0 to %d (a step every fifth frame: its\n"
        "  first %d frames, two minutes);\n"
        "- hsv_drift_fast: its colours over its first two minutes (%d frames);\n"
        "- hue and saturation beyond 255 fold back, as the app's colour conversion does.\n"
        "- fixed_color: its colour; steady_color: the panel's first text colour.\n"
        "\n"
        "The first frame's light grey is left out where the scheme leaves it after one frame.\n"
        "\n",
        kCanvas, kCanvas, kCell, kCell, kMinRatio, kCells, kDriftSteps, kDriftSteps * 5,
        kFastFrames);
    std::printf("| panel | backdrop | offset | background | scheme | colours | share | mean | "
                "worst colour |\n");
    std::printf("| --- | --- | --- | --- | --- | ---: | ---: | ---: | --- |\n");
    for (const Measured& m : all) {
        const PanelStyle& s = *m.style;
        std::printf("| %s | %s | (%d, %d) | %s | %s | %zu | %.2f%% | %.2f%% | %s |\n",
                    std::string(s.panel).c_str(), std::string(s.backdrop).c_str(), s.backdrop_x,
                    s.backdrop_y, background_text(s).c_str(), scheme_text(s).c_str(), m.colours,
                    share(m.worst_cells), share(m.mean_cells), m.worst_colour.c_str());
    }
}

// ---- main --------------------------------------------------------------------------------

/// The shares the panels must reach: one for every panel and one for each panel named.
struct Requirements {
    std::optional<double> every;                             ///< worst-colour share, percent
    std::map<std::string, double, std::less<>> worst, mean;  ///< by panel, percent

    std::optional<double> worst_for(std::string_view panel) const {
        const auto own = worst.find(panel);
        return own != worst.end() ? std::optional<double>(own->second) : every;
    }
    std::optional<double> mean_for(std::string_view panel) const {
        const auto own = mean.find(panel);
        return own != mean.end() ? std::optional<double>(own->second) : std::nullopt;
    }
    bool any() const { return every || !worst.empty() || !mean.empty(); }
};

int usage() {
    std::fprintf(stderr,
                 "usage: contrast PICTURES_DIR [--markdown] [--require [PANEL=]PERCENT]... "
                 "[--require-mean PANEL=PERCENT]...\n");
    return 2;
}

/// Reads "PANEL=PERCENT" into `into`; false (with a message) for an unknown panel or a bad form.
bool read_panel_share(std::string_view value, std::map<std::string, double, std::less<>>& into) {
    const std::size_t eq = value.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string panel(value.substr(0, eq));
    if (!lagu::panel_style(panel)) {
        std::fprintf(stderr, "contrast: no lyrics panel is called %s\n", panel.c_str());
        return false;
    }
    into[panel] = std::atof(std::string(value.substr(eq + 1)).c_str());
    return true;
}

/// Prints each panel that falls short of its requirements; the number of such panels.
int count_short(const std::vector<Measured>& all, const Requirements& req) {
    int short_of = 0;
    for (const Measured& m : all) {
        const std::string panel(m.style->panel);
        bool ok = true;
        if (const auto need = req.worst_for(panel); need && share(m.worst_cells) < *need - 1e-9) {
            std::fprintf(stderr, "contrast: %s reaches %.2f%%, under the required %.2f%% (%s)\n",
                         panel.c_str(), share(m.worst_cells), *need, m.worst_colour.c_str());
            ok = false;
        }
        if (const auto need = req.mean_for(panel); need && share(m.mean_cells) < *need - 1e-9) {
            std::fprintf(stderr, "contrast: %s reaches a mean of %.2f%%, under the required %.2f%%\n",
                         panel.c_str(), share(m.mean_cells), *need);
            ok = false;
        }
        if (!ok) ++short_of;
    }
    return short_of;
}

}  // namespace

int main(int argc, char** argv) {
    std::string pictures;
    bool markdown = false;
    Requirements req;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--markdown") {
            markdown = true;
        } else if (arg == "--require" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            if (value.find('=') == std::string_view::npos)
                req.every = std::atof(argv[i]);
            else if (!read_panel_share(value, req.worst))
                return usage();
        } else if (arg == "--require-mean" && i + 1 < argc) {
            if (!read_panel_share(argv[++i], req.mean)) return usage();
        } else if (!arg.starts_with("--") && pictures.empty()) {
            pictures = arg;
        } else {
            return usage();
        }
    }
    if (pictures.empty()) return usage();

    std::vector<Measured> all;
    bool failed_to_load = false;
    for (const PanelStyle& style : lagu::panel_styles) {
        if (std::optional<Measured> m = measure(pictures, style))
            all.push_back(*m);
        else
            failed_to_load = true;
    }
    if (markdown)
        print_markdown(all);
    else
        print_plain(all);
    if (failed_to_load) return 1;
    if (!req.any()) return 0;

    const int short_of = count_short(all, req);
    std::fprintf(stderr, "contrast: %d of %zu panels under their required share\n", short_of,
                 all.size());
    return short_of == 0 ? 0 : 1;
}
