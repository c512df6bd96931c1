#!/usr/bin/env python3
"""Writes the pictures of the app's controls into assets/pictures/:

- the round 80 x 80 buttons (back, next, replay, song list, home, settings, quit, pause, play),
  each in its own colour with a big white symbol, so a child who cannot read tells them apart;
- the two 400 x 120 collection buttons of the start screen, and their 200 x 88 versions on
  the settings screen;
- the three two-frame setting toggles (400 x 96; frame 0 on, frame 1 off);
- the calm 400 x 80 parents' button to the companion learning app.

Run from anywhere: python3 tools/make_controls.py
"""

import math

from picture_kit import (BLUE, COLLECTIONS, GREEN, GREY, INK, INK_SOFT, ORANGE, PURPLE, RED,
                         SUN, TEAL, WHITE, YELLOW, at, circle, darker, document, ellipse, group,
                         lighter, line, linear_gradient, outlined, path, polygon, rect, star,
                         text, text_block, write_picture)
import song_icons

# ---------------------------------------------------------------------------------------------
# Round buttons

ROUND_BUTTONS = [
    # picture         colour     symbol
    ("spr_back",      BLUE,      "arrow_left"),
    ("spr_next",      BLUE,      "arrow_right"),
    ("spr_replay",    TEAL,      "replay"),
    ("spr_list",      PURPLE,    "grid"),
    ("spr_home",      ORANGE,    "house"),
    ("spr_settings",  "#7b8bab", "gear"),
    ("spr_exit",      RED,       "power"),
    ("sound_pause",   "#f5a623", "pause"),
    ("sound_play1",   GREEN,     "play"),
]

CX, CY, R = 40, 38, 35  # the button face; its darker lip shows 4 px below it


def _point(a_deg, r, cx=CX, cy=CY):
    a = math.radians(a_deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def _white(width):
    return dict(fill=WHITE, stroke=WHITE, stroke_width=width, stroke_linejoin="round")


def symbol(kind, colour):
    """The white symbol of a round button, centred on the face."""
    if kind == "arrow_left":
        return path("M 19 38 L 37 21 L 37 31 L 58 31 L 58 45 L 37 45 L 37 55 Z", **_white(5))
    if kind == "arrow_right":
        return path("M 61 38 L 43 21 L 43 31 L 22 31 L 22 45 L 43 45 L 43 55 Z", **_white(5))
    if kind == "replay":
        r = 16
        x0, y0 = _point(70, r)
        x1, y1 = _point(320, r)
        tip = _point(320 + 16, r)
        # the arrowhead points along the arc's clockwise run at its end
        ta = math.radians(320)
        tx, ty = -math.sin(ta), math.cos(ta)
        nx, ny = math.cos(ta), math.sin(ta)
        head = [(x1 + tx * 9, y1 + ty * 9), (x1 + nx * 9 - tx * 2, y1 + ny * 9 - ty * 2),
                (x1 - nx * 9 - tx * 2, y1 - ny * 9 - ty * 2)]
        del tip
        return (path(f"M {x0:.2f} {y0:.2f} A {r} {r} 0 1 1 {x1:.2f} {y1:.2f}", fill="none",
                     stroke=WHITE, stroke_width=7, stroke_linecap="round") +
                polygon(head, **_white(3)))
    if kind == "grid":
        tiles = ""
        for x, y in ((22, 20), (42, 20), (22, 40), (42, 40)):
            tiles += rect(x, y, 16, 16, rx=4, fill=WHITE)
            tiles += circle(x + 6.5, y + 11, 2.6, fill=colour) + \
                line(x + 8.8, y + 11, x + 8.8, y + 4, stroke=colour, stroke_width=1.8,
                     stroke_linecap="round")
        return tiles
    if kind == "house":
        return (rect(47, 18, 7, 14, rx=1.5, fill=WHITE) +
                polygon([(40, 17), (62, 37), (18, 37)], **_white(5)) +
                rect(24, 35, 32, 22, rx=3, fill=WHITE) +
                rect(35, 42, 10, 15, rx=3, fill=colour))
    if kind == "gear":
        pts = []
        teeth = 8
        for i in range(teeth):
            base = i * 360 / teeth
            for da, r in ((-14, 16), (-8, 23), (8, 23), (14, 16)):
                pts.append(_point(base + da, r))
        return polygon(pts, **_white(3)) + circle(CX, CY, 7.5, fill=colour)
    if kind == "power":
        r = 16
        x0, y0 = _point(-60, r)
        x1, y1 = _point(240, r)
        return (path(f"M {x0:.2f} {y0:.2f} A {r} {r} 0 1 1 {x1:.2f} {y1:.2f}", fill="none",
                     stroke=WHITE, stroke_width=7, stroke_linecap="round") +
                line(CX, 17, CX, 36, stroke=WHITE, stroke_width=7, stroke_linecap="round"))
    if kind == "pause":
        return rect(26, 22, 11, 32, rx=4, fill=WHITE) + rect(43, 22, 11, 32, rx=4, fill=WHITE)
    if kind == "play":
        return polygon([(32, 21), (57, 38), (32, 55)], **_white(7))
    raise ValueError(kind)


def round_button(name, colour, kind):
    defs = [linear_gradient("face", [(0, lighter(colour, 0.3)), (1, colour)])]
    body = [
        circle(CX, CY + 4, R, fill=darker(colour, 0.3)),
        circle(CX, CY, R, fill="url(#face)", stroke=darker(colour, 0.2), stroke_width=2.5),
        ellipse(CX, CY - 20, 20, 7, fill=WHITE, opacity=0.25),
        symbol(kind, colour),
    ]
    return document(80, 80, body, defs=defs, comment=f"{name}: round button")


# ---------------------------------------------------------------------------------------------
# Collection buttons of the start screen (400 x 120)

def collection_card(colours, top, bottom):
    return ([linear_gradient("card", [(0, top), (1, bottom)])],
            [rect(3, 9, 394, 108, rx=28, fill=colours["shadow"]),
             rect(3, 3, 394, 108, rx=28, fill="url(#card)", stroke=colours["edge"],
                  stroke_width=4)])


def english_art():
    """A sheep on a hill under a star: the nursery rhymes."""
    hill = path("M 14 96 Q 70 60 138 96 Q 138 108 110 108 L 40 108 Q 14 108 14 96 Z",
                **outlined("#9edb8c", 3))
    lamb = at(28, 30, song_icons.sheep("#fbf8f3", "#5a5168"), scale=1.45)
    return (hill + lamb +
            star(118, 30, 16, width=2.5) + star(20, 26, 7, width=1.8))


def indonesian_art():
    """A red-white kite over a becak: the Indonesian children's songs."""
    kite_tail = path("M 96 60 Q 86 74 98 84 Q 110 94 98 106", fill="none", stroke=INK_SOFT,
                     stroke_width=2, stroke_linecap="round")
    bows = "".join(polygon([(x - 5, y - 4), (x + 5, y + 4), (x + 5, y - 4), (x - 5, y + 4)],
                           fill=c) for x, y, c in ((92, 74, RED), (104, 92, WHITE)))
    kite = (polygon([(96, 14), (126, 38), (96, 60), (70, 36)], fill=WHITE,
                    stroke=darker(RED, 0.2), stroke_width=3, stroke_linejoin="round") +
            polygon([(96, 14), (126, 38), (70, 36)], fill=RED) +
            polygon([(96, 14), (126, 38), (96, 60), (70, 36)], fill="none",
                    stroke=darker(RED, 0.2), stroke_width=3, stroke_linejoin="round") +
            line(96, 14, 96, 60, stroke=darker(RED, 0.2), stroke_width=1.5))
    string = path("M 70 36 Q 50 58 42 73", fill="none", stroke=GREY, stroke_width=1.5)
    becak = at(8, 34, song_icons.becak(), scale=1.25)
    return becak + at(26, -2, string + kite_tail + bows + kite)


def start_button():
    c = COLLECTIONS["en"]
    defs, body = collection_card(c, "#f3faff", "#cde8ff")
    body += [english_art(),
             text(266, 60, 30, "Nursery Rhymes", fill=INK, anchor="middle"),
             text(266, 92, 20, "English songs", fill=darker(c["edge"], 0.25), anchor="middle",
                  bold=False)]
    return document(400, 120, body, defs=defs, comment="spr_start: into the English collection")


def indonesia_button():
    c = COLLECTIONS["ind"]
    defs, body = collection_card(c, "#fff8f0", "#ffdcc0")
    body += [indonesian_art(),
             text_block(272, 50, 32, ["Lagu Anak", "Indonesia"], fill=INK, line_gap=1.12),
             # a small red-white flag beside the title
             rect(354, 86, 26, 8, fill=RED), rect(354, 94, 26, 8, fill=WHITE),
             rect(354, 86, 26, 16, fill="none", stroke="#d6c2b4", stroke_width=1)]
    return document(400, 120, body, defs=defs,
                    comment="spr_indonesia: into the Indonesian collection")


# The same two buttons, small (200 x 88), on the settings screen

def small_card(colours, top, bottom):
    return ([linear_gradient("card", [(0, top), (1, bottom)])],
            [rect(3, 8, 194, 77, rx=22, fill=colours["shadow"]),
             rect(3, 3, 194, 77, rx=22, fill="url(#card)", stroke=colours["edge"],
                  stroke_width=3)])


def english_art_small():
    """The sheep on its hill under a star, trimmed to the small card."""
    hill = path("M 9 72 Q 40 50 76 72 Q 76 79 62 79 L 22 79 Q 9 79 9 72 Z",
                **outlined("#9edb8c", 2.5))
    lamb = at(10, 22, song_icons.sheep("#fbf8f3", "#5a5168"), scale=1.0)
    return hill + lamb + star(64, 20, 10, width=2) + star(14, 18, 5, width=1.5)


def indonesian_art_small():
    """The red-white kite alone, its tail curling down the card."""
    dark = darker(RED, 0.2)
    kite = (polygon([(40, 12), (62, 30), (40, 48), (20, 29)], fill=WHITE, stroke=dark,
                    stroke_width=2.5, stroke_linejoin="round") +
            polygon([(40, 12), (62, 30), (20, 29)], fill=RED) +
            polygon([(40, 12), (62, 30), (40, 48), (20, 29)], fill="none", stroke=dark,
                    stroke_width=2.5, stroke_linejoin="round") +
            line(40, 12, 40, 48, stroke=dark, stroke_width=1.2))
    tail = path("M 40 48 Q 31 58 40 65 Q 49 71 42 77", fill="none", stroke=INK_SOFT,
                stroke_width=1.8, stroke_linecap="round")
    bows = "".join(polygon([(x - 4, y - 3), (x + 4, y + 3), (x + 4, y - 3), (x - 4, y + 3)],
                           fill=c, stroke=dark if c == WHITE else None,
                           stroke_width=0.8 if c == WHITE else None)
                   for x, y, c in ((36, 58, RED), (44, 71, WHITE)))
    string = path("M 20 29 Q 12 46 10 60", fill="none", stroke=GREY, stroke_width=1.4)
    return string + tail + bows + kite


def start_button_small():
    c = COLLECTIONS["en"]
    defs, body = small_card(c, "#f3faff", "#cde8ff")
    body += [english_art_small(),
             text_block(138, 42, 22, ["Nursery", "Rhymes"], fill=INK, line_gap=1.1)]
    return document(200, 88, body, defs=defs,
                    comment="spr_start_small: into the English collection, from the settings")


def indonesia_button_small():
    c = COLLECTIONS["ind"]
    defs, body = small_card(c, "#fff8f0", "#ffdcc0")
    body += [indonesian_art_small(),
             text_block(131, 42, 22, ["Lagu Anak", "Indonesia"], fill=INK, line_gap=1.1)]
    return document(200, 88, body, defs=defs,
                    comment="spr_indonesia_small: into the Indonesian collection, from the "
                            "settings")


# ---------------------------------------------------------------------------------------------
# Setting toggles (400 x 96): frame 0 on, frame 1 off

def music_symbol(c):
    return (path("M 40 58 L 40 30 L 64 24 L 64 52", fill="none", stroke=c, stroke_width=5,
                 stroke_linejoin="round") +
            path("M 40 30 L 64 24 L 64 32 L 40 38 Z", fill=c) +
            ellipse(34, 58, 8, 6, fill=c) + ellipse(58, 52, 8, 6, fill=c))


def loop_symbol(c):
    # two arcs chasing each other round: the song starts again
    r = 17
    cx, cy = 50, 46

    def p(a):
        return cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))

    def head(a):
        x, y = p(a)
        ta = math.radians(a)
        tx, ty = -math.sin(ta), math.cos(ta)
        nx, ny = math.cos(ta), math.sin(ta)
        return polygon([(x + tx * 8, y + ty * 8), (x + nx * 8 - tx * 2, y + ny * 8 - ty * 2),
                        (x - nx * 8 - tx * 2, y - ny * 8 - ty * 2)],
                       fill=c, stroke=c, stroke_width=2, stroke_linejoin="round")
    out = ""
    for a0, a1 in ((200, 330), (20, 150)):
        x0, y0 = p(a0)
        x1, y1 = p(a1)
        out += path(f"M {x0:.2f} {y0:.2f} A {r} {r} 0 0 1 {x1:.2f} {y1:.2f}", fill="none",
                    stroke=c, stroke_width=6, stroke_linecap="round")
        out += head(a1)
    return out


def chain_symbol(c):
    # three songs in a row, each leading on to the next
    out = (circle(28, 52, 6, fill=c) + line(33, 52, 33, 32, stroke=c, stroke_width=3.5,
                                              stroke_linecap="round") +
            path("M 33 32 Q 40 34 38 41", fill="none", stroke=c, stroke_width=3.5,
                 stroke_linecap="round"))
    out += polygon([(44, 38), (56, 46), (44, 54)], fill=c, stroke=c, stroke_width=3,
                   stroke_linejoin="round")
    out += polygon([(58, 38), (70, 46), (58, 54)], fill=c, stroke=c, stroke_width=3,
                   stroke_linejoin="round")
    return out


TOGGLES = [
    # picture             label             symbol        colour when on
    ("spr_toggle_sound", "Music",          music_symbol, PURPLE),
    ("spr_toggle_loop",  "Repeat song",    loop_symbol,  TEAL),
    ("spr_toggle_auto",  "Play all songs", chain_symbol, ORANGE),
]

ON_EDGE, ON_LIP = "#3cb371", "#2e9a5e"
OFF_FACE, OFF_EDGE, OFF_LIP = "#eef0f4", "#b9bfcb", "#a3aab8"
OFF_INK = "#7d8594"


def toggle(name, label, draw_symbol, colour, on):
    face = WHITE if on else OFF_FACE
    edge = ON_EDGE if on else OFF_EDGE
    lip = ON_LIP if on else OFF_LIP
    disc = colour if on else "#c3c8d2"
    body = [
        rect(3, 9, 394, 84, rx=26, fill=lip),
        rect(3, 3, 394, 84, rx=26, fill=face, stroke=edge, stroke_width=3),
        circle(50, 45, 34, fill=disc, stroke=darker(disc, 0.15), stroke_width=2),
        at(0, -1, draw_symbol(WHITE)),
    ]
    if not on:
        body.append(line(28, 23, 72, 67, stroke=WHITE, stroke_width=10, stroke_linecap="round"))
        body.append(line(28, 23, 72, 67, stroke="#e06666", stroke_width=6,
                         stroke_linecap="round"))
    body.append(text(96, 54, 26, label, fill=INK if on else OFF_INK))
    # the switch: a pill with its knob right (on) or left (off)
    track = GREEN if on else "#b3b9c5"
    body.append(rect(282, 23, 104, 46, rx=23, fill=track, stroke=darker(track, 0.2),
                     stroke_width=2.5))
    if on:
        body.append(text(314, 53, 18, "ON", fill=WHITE, anchor="middle"))
        body.append(circle(362, 46, 19, **outlined(WHITE, 2)))
    else:
        body.append(text(354, 53, 18, "OFF", fill=WHITE, anchor="middle"))
        body.append(circle(306, 46, 19, **outlined("#f7f8fa", 2)))
    state = "on" if on else "off"
    return document(400, 96, body, comment=f"{name}: {label}, {state}")


# ---------------------------------------------------------------------------------------------
# Companion-app button for parents (400 x 80)

def companion_button():
    slate = "#5d6f91"
    tablet = (rect(20, 14, 40, 52, rx=7, fill=WHITE, stroke=slate, stroke_width=3) +
              rect(26, 21, 28, 36, rx=3, fill="#e4ebf7") +
              circle(40, 61.5, 1.8, fill=slate) +
              # a little shopping bag on the screen
              path("M 34 33 Q 34 27 40 27 Q 46 27 46 33", fill="none", stroke=slate,
                   stroke_width=2, stroke_linecap="round") +
              rect(31, 32, 18, 16, rx=3, fill="#8fb0e3", stroke=slate, stroke_width=1.6))
    body = [
        rect(3, 7, 394, 70, rx=22, fill="#c7d1e2"),
        rect(3, 3, 394, 70, rx=22, fill="#f7f9fc", stroke="#aebbd3", stroke_width=2.5),
        tablet,
        text(80, 47, 24, "More learning apps", fill=slate),
        path("M 360 26 L 372 38 L 360 50", fill="none", stroke=slate, stroke_width=4,
             stroke_linecap="round", stroke_linejoin="round"),
    ]
    return document(400, 80, body, comment="spr_companion: the companion learning app, for parents")


def main():
    for name, colour, kind in ROUND_BUTTONS:
        write_picture(name, round_button(name, colour, kind))
    write_picture("spr_start", start_button())
    write_picture("spr_indonesia", indonesia_button())
    write_picture("spr_start_small", start_button_small())
    write_picture("spr_indonesia_small", indonesia_button_small())
    for name, label, draw_symbol, colour in TOGGLES:
        write_picture(f"{name}.0", toggle(name, label, draw_symbol, colour, on=True))
        write_picture(f"{name}.1", toggle(name, label, draw_symbol, colour, on=False))
    write_picture("spr_companion", companion_button())


if __name__ == "__main__":
    main()
