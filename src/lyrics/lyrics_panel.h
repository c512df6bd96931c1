// The lyrics panel: a 400 x 400 window in which the lyrics lie over a backdrop, scroll with the
// pointer and change colour from frame to frame.
#pragma once

#include <cstdint>
#include <string_view>

#include "lyrics/panel_style.h"
#include "runtime/control.h"

namespace lagu {

/// The one font of the app, in which every panel measures and draws its text.
inline constexpr std::string_view kLyricsFont = "lyrics";

/// `lyrics_panel`. Fields in the order creation sets them.
class LyricsPanel final : public Control {
public:
    LyricsPanel(const PanelStyle& style, std::string_view lyrics);
    ~LyricsPanel() override;
    void create() override;
    void draw() override;

    std::string_view text;
    int area_width = 0;   ///< px
    int area_height = 0;  ///< px
    int area_x = 0;       ///< px, left edge on the screen
    int area_y = 0;       ///< px, top edge on the screen
    SchemeState scheme;   ///< `text_color` and the counters `c`, `a`, `b`
    CanvasId area_surface = 0;
    std::optional<Color> area_color;
    int text_width = 0;     ///< px, wrap width
    int text_height = 0;    ///< px, height of the whole wrapped text
    double scroll_pos = 0;  ///< 0 shows the top of the text, 1 its end
    int scroll_scale = 0;   ///< px the text moves up at `scroll_pos` 1

    const PanelStyle& style() const { return style_; }

private:
    const PanelStyle& style_;
    std::string_view lyrics_;
};

}  // namespace lagu
