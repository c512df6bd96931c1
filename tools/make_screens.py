#!/usr/bin/env python3
"""Writes the full-screen backgrounds (480 x 800) drawn under every screen's controls:
the start screen, the settings screen, the ten song list pages and the two song screens.

Where controls stand the art stays calm (flat, pale colour) so the controls stand out; the
bottom 70 px are one plain colour, as an ad banner may cover them. The layout each background
is drawn for is written beside it below. Run from anywhere: python3 tools/make_screens.py
"""

import math

from picture_kit import (BLUE, COLLECTIONS, GREEN, ORANGE, PINK, PURPLE, RED, SUN, TEAL, WHITE,
                         YELLOW, at, circle, darker, document, group, lighter, line,
                         linear_gradient, outlined, path, polygon, rect, star, text, text_width,
                         write_picture)
from song_icons import becak, music_note, sheep

W, H = 480, 800
BANNER_TOP = 730  # y from which the picture is one plain colour

SKY_TOP, SKY_BOTTOM = "#7cc8f0", "#dff3fc"
MEADOW, MEADOW_FAR, MEADOW_EDGE = "#9bdc8a", "#bfe9b0", "#7cc46d"
GROUND = "#86cf76"


# ---------------------------------------------------------------------------------------------
# Scenery pieces

def cloud(x, y, s=1.0, opacity=1.0):
    """A soft cloud whose bottom-left corner is near (x, y)."""
    d = (f"M {x} {y} A {14 * s} {14 * s} 0 0 1 {x + 8 * s} {y - 24 * s} "
         f"A {20 * s} {20 * s} 0 0 1 {x + 44 * s} {y - 32 * s} "
         f"A {16 * s} {16 * s} 0 0 1 {x + 72 * s} {y - 18 * s} "
         f"A {12 * s} {12 * s} 0 0 1 {x + 80 * s} {y} Z")
    return path(d, fill=WHITE, stroke="#cfe6f3", stroke_width=2.5, stroke_linejoin="round",
                opacity=opacity)


def hills(y, colour_far, colour_near, edge):
    """Two rolling meadow bands starting near height y, down to the banner line."""
    far = path(f"M 0 {y + 10} Q 120 {y - 30} 250 {y + 6} Q 370 {y - 26} 480 {y + 2} "
               f"L 480 {BANNER_TOP} L 0 {BANNER_TOP} Z", fill=colour_far)
    near = path(f"M 0 {y + 40} Q 150 {y + 6} 300 {y + 34} Q 400 {y + 20} 480 {y + 36} "
                f"L 480 {BANNER_TOP} L 0 {BANNER_TOP} Z", fill=colour_near, stroke=edge,
                stroke_width=3)
    return far + near


def flower(x, y, colour, r=5):
    petals = "".join(circle(x + r * math.cos(math.radians(a)), y + r * math.sin(math.radians(a)),
                            r * 0.8, fill=colour) for a in range(-90, 270, 72))
    return (line(x, y + 4, x, y + 16, stroke="#5fb85a", stroke_width=2.5, stroke_linecap="round") +
            petals + circle(x, y, r * 0.6, fill=YELLOW))


def note(x, y, colour, s=1.0):
    return music_note(x, y, colour, s)


def bunting(x0, x1, y, sag, colours, size=14):
    """A string of pennants hanging between (x0, y) and (x1, y)."""
    out = path(f"M {x0} {y} Q {(x0 + x1) / 2} {y + sag * 2} {x1} {y}", fill="none",
               stroke="#9a8fb0", stroke_width=2)
    n = int((x1 - x0) // (size * 1.6))
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 4 * t * (1 - t)
        out += polygon([(x - size / 2, yy), (x + size / 2, yy), (x, yy + size * 1.2)],
                       fill=colours[i % len(colours)], stroke=darker(colours[i % len(colours)], 0.15),
                       stroke_width=1.2, stroke_linejoin="round")
    return out


def kite(x, y, s, top, bottom):
    """A diamond kite centred on (x, y) with a curly tail."""
    pts = [(x, y - 22 * s), (x + 17 * s, y), (x, y + 24 * s), (x - 17 * s, y)]
    return (path(f"M {x} {y + 24 * s} Q {x - 12 * s} {y + 40 * s} {x + 2 * s} {y + 52 * s} "
                 f"Q {x + 14 * s} {y + 64 * s} {x} {y + 76 * s}", fill="none", stroke="#8a829c",
                 stroke_width=1.6) +
            polygon(pts, fill=bottom) +
            polygon([pts[0], pts[1], pts[3]], fill=top) +
            polygon(pts, fill="none", stroke=darker(top, 0.2), stroke_width=2.2,
                    stroke_linejoin="round") +
            line(x, y - 22 * s, x, y + 24 * s, stroke=darker(top, 0.2), stroke_width=1.2) +
            line(x - 17 * s, y, x + 17 * s, y, stroke=darker(top, 0.2), stroke_width=1.2))


def sparkle(x, y, r, colour=WHITE, opacity=0.9):
    return polygon([(x, y - r), (x + r * 0.25, y - r * 0.25), (x + r, y), (x + r * 0.25, y + r * 0.25),
                    (x, y + r), (x - r * 0.25, y + r * 0.25), (x - r, y), (x - r * 0.25, y - r * 0.25)],
                   fill=colour, opacity=opacity)


def plain_bottom(colour):
    return rect(0, BANNER_TOP, W, H - BANNER_TOP, fill=colour)


def top_strip(colours, with_wave=True):
    """The collection's coloured band over the top 70 px, with a soft scalloped lower edge."""
    strip = rect(0, 0, W, 70, fill="url(#strip)")
    if not with_wave:
        return strip
    waves = "".join(circle(x, 66, 10, fill=colours["strip_dark"]) for x in range(0, W + 20, 24))
    return waves + strip + line(0, 70, W, 70, stroke=colours["strip_dark"], stroke_width=2)


def strip_gradient(colours):
    return linear_gradient("strip", [(0, lighter(colours["strip"], 0.12)), (1, colours["strip"])])


# ---------------------------------------------------------------------------------------------
# Start screen: "Lagu" at y 40..220; calm y 250..540 (collection buttons at (40,260) and
# (40,410), 400 x 120); calm y 600..700 (settings (24,610), quit (376,610)); plain bottom.

def title_letters(cx, baseline, size, letters):
    """Sticker-style lettering: each letter its own colour, white rim, soft shadow below."""
    total = sum(text_width(c, size) for c, _, _ in letters)
    x = cx - total / 2
    shadow, rim, face = [], [], []
    for c, colour, dy in letters:
        w = text_width(c, size)
        xc = x + w / 2
        shadow.append(text(xc, baseline + dy + 7, size, c, fill="#3b6f9a", anchor="middle",
                           stroke="#3b6f9a", stroke_width=16))
        rim.append(text(xc, baseline + dy, size, c, fill=WHITE, anchor="middle", stroke=WHITE,
                        stroke_width=16))
        face.append(text(xc, baseline + dy, size, c, fill=colour, anchor="middle",
                         stroke=darker(colour, 0.2), stroke_width=2))
        x += w
    return group(shadow, opacity=0.35) + "".join(rim) + "".join(face)


def splash():
    defs = [linear_gradient("sky", [(0, SKY_TOP), (0.55, SKY_BOTTOM), (1, "#f4fbfe")])]
    body = [
        rect(0, 0, W, H, fill="url(#sky)"),
        # sun in the top corner, behind the title
        circle(420, 46, 64, fill="#fff3b0", opacity=0.6),
        circle(420, 46, 44, **outlined(SUN, 3)),
        cloud(20, 72, 0.9), cloud(330, 250, 0.8, 0.8), cloud(-20, 590, 0.9, 0.7),
        title_letters(240, 166, 150, [("L", RED, 0), ("a", ORANGE, 8), ("g", GREEN, -4),
                                      ("u", BLUE, 6)]),
        note(44, 200, PURPLE, 1.3), note(436, 204, PINK, 1.2), note(232, 84, ORANGE, 1.0),
        note(318, 72, TEAL, 0.9),
        sparkle(30, 130, 8), sparkle(454, 214, 7), sparkle(150, 44, 6),
        # the meadow: rolling far, flat and calm where the buttons stand
        path("M 0 566 Q 110 530 230 560 Q 360 528 480 556 L 480 730 L 0 730 Z", fill=MEADOW_FAR),
        path("M 0 590 Q 160 566 300 586 Q 400 574 480 588 L 480 730 L 0 730 Z", fill=MEADOW,
             stroke=MEADOW_EDGE, stroke_width=3),
        flower(150, 700, PINK), flower(178, 712, YELLOW), flower(300, 704, PURPLE),
        flower(328, 714, RED), flower(240, 716, ORANGE, 4),
        at(196, 618, sheep("#fbf8f3", "#5a5168"), scale=1.35),
        plain_bottom(GROUND),
    ]
    return document(W, H, body, defs=defs, comment="bg_room_splash: the start screen")


# ---------------------------------------------------------------------------------------------
# Settings screen, for parents: "Settings" in the top 70 px; toggles at (40,90), (40,196),
# (40,302) (400 x 96); companion button (40,414) 400 x 80; the two buttons into the
# collections at (24,510) and (256,510) (200 x 88); home (200,620); plain bottom.

def gear_shape(cx, cy, r, colour, opacity):
    pts = []
    for i in range(8):
        base = i * 45
        for da, rr in ((-14, r * 0.7), (-8, r), (8, r), (14, r * 0.7)):
            a = math.radians(base + da)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts, fill=colour, opacity=opacity)


def setting():
    slate = "#5d6f91"
    shelf = "#dfe6f1"
    defs = [linear_gradient("strip", [(0, "#7486a8"), (1, slate)]),
            linear_gradient("page", [(0, "#f4f7fb"), (1, "#e8eef7")])]
    body = [
        rect(0, 0, W, H, fill="url(#page)"),
        # faint gears in the free corners beside the home button
        gear_shape(424, 668, 50, slate, 0.08), gear_shape(60, 676, 38, slate, 0.07),
        rect(0, 0, W, 70, fill="url(#strip)"),
        line(0, 70, W, 70, stroke="#4b5b7a", stroke_width=2),
        text(240, 47, 32, "Settings", fill=WHITE, anchor="middle"),
        # a soft shelf holding the two buttons into the collections, and one under home
        rect(12, 503, 456, 102, rx=30, fill=shelf),
        rect(170, 613, 140, 94, rx=30, fill=shelf),
        plain_bottom(shelf),
    ]
    return document(W, H, body, defs=defs, comment="bg_room_setting: the settings screen")


# ---------------------------------------------------------------------------------------------
# Song list pages: title and page number in the top 70 px; 216 x 92 buttons in a 2 x 4 grid at
# x 16 and 248, y 84, 184, 284, 384; nav row at y 600 (x 24, 200, 376; 80 x 80); plain bottom.

NAV_Y = 600


def list_page(collection, title, page_label, page, pages):
    c = COLLECTIONS[collection]
    defs = [strip_gradient(c),
            linear_gradient("page", [(0, c["pale"]), (1, c["tint"])])]
    body = [rect(0, 0, W, H, fill="url(#page)")]
    # soft dots in the margins between the button columns give the page some texture
    for y in (134, 234, 334, 434):
        body.append(circle(240, y, 3, fill=c["edge"], opacity=0.25))
    body += list_scene(collection, page)
    body += [
        top_strip(c),
        text(240, 36, 28, title, fill=WHITE, anchor="middle", stroke=c["strip_dark"],
             stroke_width=1),
        text(240, 60, 18, page_label, fill=lighter(c["strip"], 0.85), anchor="middle"),
    ]
    # page dots between the nav buttons: the current page filled
    gap = 16
    x0 = 240 - gap * (pages - 1) / 2
    for i in range(pages):
        on = i + 1 == page
        body.append(circle(x0 + i * gap, 708, 5 if on else 4,
                           fill=c["strip"] if on else WHITE,
                           stroke=c["strip_dark"], stroke_width=1.5))
    body.append(plain_bottom(c["tint"]))
    return document(W, H, body, defs=defs,
                    comment=f"list page {page} of {pages}: {title}")


def list_scene(collection, page):
    """The little scene between the grid (ends y 476) and the nav row (y 600), calm behind it."""
    c = COLLECTIONS[collection]
    out = [path("M 0 540 Q 120 500 240 530 Q 360 500 480 532 L 480 730 L 0 730 Z",
                fill=lighter(MEADOW, 0.45)),
           path("M 0 578 Q 160 556 300 574 Q 400 566 480 576 L 480 730 L 0 730 Z",
                fill=lighter(MEADOW, 0.2), stroke=lighter(MEADOW_EDGE, 0.2), stroke_width=2.5)]
    if collection == "en":
        # stars, a moon and a sheep: a different arrangement on every page
        xs = [(60, 500), (200, 492), (330, 504), (420, 490)]
        for i, (x, y) in enumerate(xs):
            out.append(star(x, y, 9 if (i + page) % 2 else 6, width=1.6))
        out.append(note(120 + 60 * (page % 3), 528, BLUE, 0.8))
        sx = [300, 90, 230, 140][(page - 1) % 4]
        out.append(at(sx, 520, sheep("#fbf8f3", "#5a5168"), scale=0.9))
    else:
        out.append(bunting(-10, 490, 490, 18, [RED, WHITE], 14))
        kx = [390, 90, 300, 150, 420, 60][(page - 1) % 6]
        out.append(kite(kx, 528, 0.7, RED, WHITE))
        out.append(note([150, 330, 90, 380, 220, 260][(page - 1) % 6], 540, ORANGE, 0.8))
    return out


# ---------------------------------------------------------------------------------------------
# Song screens: the lyrics panel covers (40,75)..(440,475) with a 1 px frame and a knob on its
# right edge (x 432..448), drawn over this picture; control row y 500..580 (x 24, 112, 200,
# 288, 376; 80 x 80); top strip y 0..70; plain bottom.

def song_screen(collection):
    c = COLLECTIONS[collection]
    defs = [strip_gradient(c),
            linear_gradient("page", [(0, c["pale"]), (1, c["tint"])])]
    panel = (38, 73, 412, 404)  # panel with its frame and knob, kept plain
    body = [
        rect(0, 0, W, H, fill="url(#page)"),
        # a soft rounded border around the panel
        rect(panel[0] - 12, panel[1] - 2, panel[2] + 24, panel[3] + 14, rx=24, fill=c["tint"],
             stroke=c["edge"], stroke_width=3, opacity=0.9),
        rect(*panel, fill=WHITE),
    ]
    # margin motif: small notes and stars down both sides of the panel
    colours = [c["strip"], c["accent"], YELLOW]
    for i, y in enumerate(range(110, 470, 70)):
        body.append(circle(12, y, 4, fill=colours[i % 3], opacity=0.8))
        body.append(circle(468, y + 35, 4, fill=colours[(i + 1) % 3], opacity=0.8))
    # the shelf behind the control row
    body.append(rect(12, 494, 456, 92, rx=30, fill=lighter(c["tint"], 0.4), stroke=c["edge"],
                     stroke_width=2, opacity=0.9))
    body += song_scene(collection)
    body.append(top_strip(c))
    # a quiet pattern of notes and stars along the strip
    for i, x in enumerate(range(40, W, 80)):
        if i % 2:
            body.append(group(star(x, 36, 10, color=WHITE, width=1), opacity=0.45))
        else:
            body.append(group(note(x - 4, 44, WHITE, 1.0), opacity=0.45))
    body.append(plain_bottom(c["tint"]))
    name = "bg_song_ind" if collection == "ind" else "bg_song_en"
    return document(W, H, body, defs=defs, comment=f"{name}: around the lyrics panel")


def song_scene(collection):
    """A strip of scenery between the control row (ends y 586) and the banner line."""
    out = [path("M 0 640 Q 120 612 240 632 Q 360 610 480 634 L 480 730 L 0 730 Z",
                fill=lighter(MEADOW, 0.4)),
           path("M 0 668 Q 160 648 300 664 Q 400 656 480 666 L 480 730 L 0 730 Z",
                fill=lighter(MEADOW, 0.15), stroke=lighter(MEADOW_EDGE, 0.15), stroke_width=2.5)]
    if collection == "en":
        out += [at(60, 650, sheep("#fbf8f3", "#5a5168"), scale=0.9),
                star(200, 620, 8, width=1.6), star(420, 606, 6, width=1.4),
                note(300, 640, BLUE, 0.8), flower(380, 690, PINK), flower(404, 700, YELLOW)]
    else:
        out += [at(340, 650, becak(), scale=0.9), kite(110, 622, 0.6, RED, WHITE),
                note(230, 640, ORANGE, 0.8), flower(40, 700, RED), flower(64, 708, YELLOW)]
    return out


def main():
    write_picture("bg_room_splash", splash())
    write_picture("bg_room_setting", setting())
    for page in range(1, 5):
        write_picture(f"bg_room_menu_song_{page}",
                      list_page("en", "Nursery Rhymes", f"Page {page} of 4", page, 4))
    for page in range(1, 7):
        write_picture(f"bg_room_ind_{page}",
                      list_page("ind", "Lagu Anak Indonesia", f"Halaman {page} dari 6", page, 6))
    write_picture("bg_song_en", song_screen("en"))
    write_picture("bg_song_ind", song_screen("ind"))


if __name__ == "__main__":
    main()
