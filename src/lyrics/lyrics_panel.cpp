/*
 * Draws the backdrop and lyrics on an off-screen canvas, then puts that canvas on the screen with
 * a frame and a scroll knob. create() must run before draw(), as it makes the canvas and measures
 * the text. The colour scheme advances once per draw, after the text.
 */
#include "lyrics/lyrics_panel.h"

#include <algorithm>
#include <cmath>

namespace lagu {

LyricsPanel::LyricsPanel(const PanelStyle& style, std::string_view lyrics)
    : style_(style), lyrics_(lyrics) {}

LyricsPanel::~LyricsPanel() {
    // Zero means create() never made a canvas.
    if (area_surface != 0) graphics().free_canvas(area_surface);
}

void LyricsPanel::create() {
    const PanelStart start = panel_start(style_.panel);
    text = lyrics_;
    area_width = 400;
    area_height = 400;
    area_x = 40;
    area_y = start.area_y;
    scheme.c = start.c;
    scheme.a = 0;
    scheme.b = 10;
    area_surface = graphics().create_canvas(name(), area_width, area_height);
    area_color = style_.area_color;
    scheme.text_color = start.text_color;
    // The font must be set before the text is measured, since the height depends on it.
    graphics().set_font(kLyricsFont);
    text_width = area_width;
    text_height = graphics().text_height(text, text_width);
    scroll_pos = 0;
    // Text 1000 px high can move up 600 px; text of 400 px or less does not scroll.
    scroll_scale = std::max(0, text_height - area_height);
}

void LyricsPanel::draw() {
    Graphics& g = graphics();
    const Pointer& pointer = platform().pointer;

    // Only the height of the pointer counts, wherever it is held: with area_y 75, y 275 gives 0.5,
    // and positions above or below the panel clamp to 0 or 1.
    if (pointer.held())
        scroll_pos = std::clamp(static_cast<double>(pointer.y() - area_y) / area_height, 0.0, 1.0);

    if (!g.canvas_exists(area_surface)) {
        g.free_canvas(area_surface);
        area_surface = g.create_canvas(name(), area_width, area_height);
    }
    g.target_canvas(area_surface);

    // Copied because step_scheme may change the colour before the frame is finished.
    const Color text_now = scheme.text_color;  // T(n)
    switch (style_.background_mode) {
        case BackgroundMode::fill:
            g.set_colour(area_color.value_or(text_now));
            g.rect(0, 0, area_width, area_height, false);
            break;
        case BackgroundMode::outline:
            g.set_colour(area_color.value_or(text_now));
            g.rect(0, 0, area_width, area_height, true);
            g.set_colour(text_now);
            break;
        case BackgroundMode::outline_current:
            g.rect(0, 0, area_width, area_height, true);
            g.set_colour(text_now);
            break;
    }
    g.picture(style_.backdrop, 0, style_.backdrop_x, style_.backdrop_y);
    if (style_.background_mode == BackgroundMode::fill) g.set_colour(text_now);
    const int offset = static_cast<int>(std::lround(scroll_pos * scroll_scale));
    g.text(0, -offset, text, text_width);
    g.target_screen();
    g.draw_canvas(area_surface, area_x, area_y);

    if (style_.frame_color == FrameColor::purple) g.set_colour(colors::purple);
    step_scheme(style_.color_scheme, style_.scheme_color.value_or(colors::white), scheme);

    g.rect(area_x - 1, area_y - 1, area_x + area_width, area_y + area_height, true);
    const int knob_y = area_y + static_cast<int>(std::lround(area_height * scroll_pos));
    g.set_colour(style_.knob_color);
    g.circle(area_x + area_width, knob_y, 8, false);
    // Uses the colour after the step, which is the one the next frame's text gets.
    g.set_colour(scheme.text_color);
    g.circle(area_x + area_width, knob_y, 8, true);
}

}  // namespace lagu
