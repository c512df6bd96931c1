// The look of every lyrics panel: backdrop and where it lies in the panel, how the background
// is drawn and in which colour, the text colour scheme, the frame colour and the knob colour;
// and the few start values in which a panel departs from the defaults.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "lyrics/colors.h"
#include "lyrics/schemes.h"

namespace lagu {

/// How the canvas background is drawn each frame.
enum class BackgroundMode {
    // The canvas is kept from one draw to the next, so without this fill the text of earlier
    // frames would stay visible beneath the new text, at its old scroll positions. The fill comes
    // before the backdrop, and the drawing colour changes to the text colour only after the
    // backdrop.
    fill,             ///< filled in `area_color`: the canvas is cleared
    // Draws just the border of the canvas, so earlier lyrics stay wherever the backdrop does not
    // paint over them. The text colour is set before the backdrop here, not after it as with
    // `fill`. Used by `obj_text_baa` alone.
    outline,          ///< outlined in `area_color`: the rest keeps earlier frames
    // draw() sets no colour before this border, so it takes whatever the previous drawing left,
    // and the result depends on what was drawn before the panel. The text colour is set straight
    // after. Used by `obj_text_areyou` alone.
    outline_current,  ///< outlined in the drawing colour that is current
};

/// Colour of the frame outline.
enum class FrameColor {
    // The colour is set after the canvas has been put on the screen, so the lyrics are not
    // affected, and the knob sets its own colours afterwards.
    purple,   ///< set to purple before the outline is drawn
    // draw() sets nothing for this choice. The frame therefore keeps the colour from before the
    // scheme step, while the ring of the knob already has the colour from after it, so the two can
    // differ within one frame.
    current,  ///< the current colour: the one this frame's text was drawn in
};

/// `panel_style`: one row per lyrics panel.
struct PanelStyle {
    // The key of the row, compared exactly and from the top, so a second row with the same name
    // would never be found. create() also uses it to look for start values: if a panel is renamed
    // here but not in `panel_start_overrides`, its override is silently dropped, and
    // `obj_text_3little` would start in light grey instead of dark rose.
    std::string_view panel;
    // Name of the picture drawn on the canvas in each frame. The picture table adds any backdrop
    // it does not hold yet, so a new one needs no entry in the fixed list there. Panels may share
    // one, as `lirik_disini_senang` and `obj_text_ifyou_happy` share `spr_happy`.
    std::string_view backdrop;
    // Measured from the top left corner of the canvas, not of the screen. For `lirik_2mata`, 215,
    // 0 lands at screen x 40 + 215 = 255 and y 75, which leaves 400 - 215 = 185 px up to the right
    // edge of the canvas. The backdrop stays in place while the text scrolls over it.
    int backdrop_x = 0, backdrop_y = 0;  ///< canvas point of the backdrop's origin
    // Decides whether old content is cleared and also when the drawing colour becomes the text
    // colour, so a new mode must leave that colour set before the text is drawn. 64 of the 66 rows
    // use `fill`.
    BackgroundMode background_mode = BackgroundMode::fill;
    // create() copies this into the panel, and draw() reads the copy. Where `fill` or `outline`
    // finds no colour, the current text colour is used instead; with `fill` that would put the
    // lyrics on a background of their own colour. The common `dusky_rose` works out as RGB 128,
    // 96, 96.
    std::optional<Color> area_color;      ///< none for `outline_current`
    // Applied once per draw() and after the text, so the first frame always shows the start colour
    // and the scheme shows in the text from the second frame on. It advances by draws and not by
    // elapsed time, so its pace follows the frame rate.
    Scheme color_scheme = Scheme::four_color_cycle;
    // draw() passes white when there is none, so a `fixed_color` row that leaves this out would
    // get white text; all nine such rows name a colour. `obj_text_mary` still draws its first
    // frame's text in light grey, because its blue is handed over only after that text is drawn.
    std::optional<Color> scheme_color;    ///< the colour of `fixed_color`
    // The frame is drawn on the screen, one pixel outside the top and left edges of the canvas:
    // with `area_y` 75 its corners are 39, 74 and 440, 475. Every `obj_` row uses `current`, and
    // so do the `lirik_` rows with `hsv_drift`; the other `lirik_` rows use purple.
    FrameColor frame_color = FrameColor::purple;
    // Fills the scroll knob, a circle of radius 8 centred on the right edge of the panel; its ring
    // takes the text colour instead. The knob moves with the scroll position: with `area_y` 75 and
    // a quarter of the way down, its centre is at 75 + 100 = 175.
    Color knob_color = colors::red;
};

// clang-format off
inline constexpr std::array<PanelStyle, 66> panel_styles{{
    {"lirik_2mata",            "bg_2mata",          215, 0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_4sehat",           "bg_4sehat",         0,   120, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_ambilkanbulan",    "bg_bulan",          0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::red},
    {"lirik_anak_ayam",        "bg_anak_ayam",      0,   200, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_anak_sehat",       "bg_anak_sehat",     0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_anakkambing",      "bg_anak_kambing",   0,   0,   BackgroundMode::fill,            colors::green,      Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::red},
    {"lirik_balonku",          "bg_balon",          170, 200, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_bangun_tidur",     "bg_mandi",          0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_baso",             "bg_baso",           0,   160, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_bebek",            "bg_bebek",          100, 170, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_bintang_kecil",    "bg_bintang",        0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::red},
    {"lirik_bunda_piara",      "bg_bunda",          0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_cicak",            "bg_cicak2",         180, 120, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_delman",           "bg_delman",         0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_disini_senang",    "spr_happy",         0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::red},
    {"lirik_gelang",           "bg_gelang",         200, 160, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_jagung",           "bg_jagung",         0,   0,   BackgroundMode::fill,            colors::yellow,     Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_kakaktua",         "bg_kakaktua",       180, 100, BackgroundMode::fill,            colors::dusky_rose, Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::red},
    {"lirik_kapiten",          "bg_kapiten",        180, 200, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_kasih_ibu",        "bg_bunda",          0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_kebunku",          "bg_kebunku",        0,   0,   BackgroundMode::fill,            colors::yellow,     Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_kenari",           "bg_kenari",         130, 200, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_keretaapi",        "bg_keretaapi",      40,  40,  BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_kupu2",            "bg_kupu2",          0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_libur_telah_tiba", "bg_libur",          0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_lingkaran_kecil",  "bg_lingkaran",      0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::red},
    {"lirik_makanapa",         "bg_makan",          0,   0,   BackgroundMode::fill,            colors::yellow,     Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_naik_becak",       "bg_becak",          0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_naikgunung",       "bg_gunung",         0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_namahari",         "bg_namahari",       40,  40,  BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_ninabobo",         "bg_ninabobo",       0,   230, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_pelangi",          "bg_pelangi",        0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_pokame",           "bg_pokame",         0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_sangkodok",        "bg_sangkodok",      0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_satutambah",       "bg_satutambah",     0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_sayangsemuanya",   "spr_finger",        0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_selamat_pagi",     "bg_pagi",           0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_semut",            "bg_semut",          0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_sepeda",           "bg_sepeda2",        200, 200, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_tiktik",           "bg_rain",           0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_topi",             "bg_topi",           100, 160, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"lirik_ultah",            "bg_ultah",          190, 200, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::purple,  colors::red},
    {"obj_text_london",        "spr_london_bridge", 0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::red},
    {"obj_text_areyou",        "night_sky",         0,   0,   BackgroundMode::outline_current, kNoColor,         Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::red},
    {"obj_text_abc",           "spr_abc",           0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::hsv_drift_fast,   kNoColor,     FrameColor::current, colors::purple},
    {"obj_text_twinkle",       "spr_twinkle",       0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::purple},
    {"obj_text_mary",          "spr_mary_lamb",     0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::fixed_color,      colors::blue,   FrameColor::current, colors::purple},
    {"obj_text_wheels",        "spr_bus",           0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::purple},
    {"obj_text_baa",           "meadow",            0,   0,   BackgroundMode::outline,         colors::dusky_rose, Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::purple},
    {"obj_text_3little",       "spr_kitten",        0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::steady_color,     kNoColor,     FrameColor::current, colors::purple},
    {"obj_text_ifyou_happy",   "spr_happy",         0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::purple},
    {"obj_text_row",           "spr_boat",          0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::purple},
    {"obj_text_old",           "old_farm",          0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::red},
    {"obj_text_rain",          "spr_rain",          0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::hsv_drift,        kNoColor,     FrameColor::current, colors::red},
    {"obj_text_rockabye",      "spr_rockabye",      0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::fixed_color,      colors::purple, FrameColor::current, colors::red},
    {"obj_text_thisold",       "spr_oldman",        0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::fixed_color,      colors::white,  FrameColor::current, colors::red},
    {"obj_text_five",          "spr_five",          0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::fixed_color,      colors::purple, FrameColor::current, colors::red},
    {"obj_txt_finger",         "spr_finger",        0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::fixed_color,      colors::maroon, FrameColor::current, colors::red},
    {"obj_txt_bingo",          "spr_bingo1",        0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::fixed_color,      colors::white,  FrameColor::current, colors::red},
    {"obj_txt_10little",       "spr_indian",        0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::fixed_color,      colors::purple, FrameColor::current, colors::red},
    {"obj_txt_itsy",           "spr_itsy",          0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::fixed_color,      colors::white,  FrameColor::current, colors::red},
    {"obj_txt_head",           "spr_head",          0,   0,   BackgroundMode::fill,            colors::dusky_rose, Scheme::fixed_color,      colors::white,  FrameColor::current, colors::red},
    {"obj_txt_hickory",        "bg_hickory",        0,   0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::current, colors::red},
    {"obj_txt_doremi",         "bg_doremi",         90,  0,   BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::current, colors::red},
    {"obj_txt_skip",           "bg_skip",           25,  200, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::current, colors::red},
    {"obj_txt_thumbkin",       "bg_thumbkin",       60,  220, BackgroundMode::fill,            colors::white,      Scheme::four_color_cycle, kNoColor,     FrameColor::current, colors::red},
}};
// clang-format on

/// Start values of a panel where it departs from `area_y` 75, `c` 0 and light grey text.
struct PanelStart {
    // Matched exactly against the name of the style row. For a name that is not listed,
    // panel_start() returns this struct with only the name filled in, so an unknown panel is no
    // error here, unlike in panel_style(). The view does not own its characters, so the caller's
    // name must outlive the result.
    std::string_view panel;
    // Besides placing the canvas, this is the zero point for pointer scrolling and for the knob,
    // so all three move together. For `obj_text_abc`, at 80, a pointer held at y 280 scrolls
    // halfway; for a panel at 75 that happens at y 275.
    int area_y = 75;
    // Copied to `scheme.c` in create(), before the first step of the scheme. The other two
    // counters get the same start in every panel, 0 for `a` and 10 for `b`, so this is the only
    // one that a row can change.
    std::int64_t c = 0;
    // Colour of the text in the first frame; after that the text has whatever step_scheme() leaves
    // in the state. The default is RGB 240, 240, 240. The `dark_rose` of `obj_text_3little` comes
    // to 64, 48, 48 and goes together with the `steady_color` scheme in its style row, so change
    // the two together.
    Color text_color = colors::light_grey;
};

// clang-format off
inline constexpr std::array<PanelStart, 4> panel_start_overrides{{
    {"lirik_4sehat",     75, 1, colors::light_grey},
    {"lirik_anak_ayam",  75, 1, colors::light_grey},
    {"obj_text_abc",     80, 0, colors::light_grey},
    {"obj_text_3little", 75, 0, colors::dark_rose},
}};
// clang-format on

/// The style of a panel; nullptr for an unknown name.
const PanelStyle* panel_style(std::string_view panel);
/// The start values of a panel (the defaults unless it is listed above).
PanelStart panel_start(std::string_view panel);

}  // namespace lagu
