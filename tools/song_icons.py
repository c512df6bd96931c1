"""Small pictures of the songs' subjects, one function per subject, for the song list buttons.

Every icon is drawn in a 64 x 64 box (origin top-left), to sit on a round disc of radius 30
centred in the box; NIGHT marks the ones that want a night-blue disc. Shapes only, except for
the few icons whose subject is lettering (numbers, the alphabet).
"""

import math

from picture_kit import (BLUE, BROWN, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, SKIN,
                         SUN, TEAL, WHITE, YELLOW, circle, darker, ellipse, group, lighter,
                         line, outlined, path, polygon, polyline, rect, star, text)

NIGHT = "#4b4f8f"
NAVY = "#2f4b7c"
STRAW = "#f2c66d"
WOOL_DARK = "#4d4a5c"


def _s(color, width=2.5):
    """A stroke-only line style with round ends."""
    return dict(fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round")


def eye(x, y, r=2.3):
    return circle(x, y, r, fill=INK) + circle(x + r * 0.35, y - r * 0.35, r * 0.35, fill=WHITE)


def smile(x, y, w, depth=None, width=2.2):
    depth = w * 0.6 if depth is None else depth
    return path(f"M {x - w} {y} Q {x} {y + depth} {x + w} {y}", **_s(INK, width))


def happy_eye(x, y, w=3.5):
    """A closed, laughing eye."""
    return path(f"M {x - w} {y} Q {x} {y - w * 1.2} {x + w} {y}", **_s(INK, 2.2))


def heart_d(cx, cy, s):
    return (f"M {cx} {cy + s * 0.9} C {cx - s * 1.5} {cy} {cx - s * 0.9} {cy - s * 1.1} "
            f"{cx} {cy - s * 0.4} C {cx + s * 0.9} {cy - s * 1.1} {cx + s * 1.5} {cy} "
            f"{cx} {cy + s * 0.9} Z")


def heart(cx, cy, s, color=RED):
    return path(heart_d(cx, cy, s), **outlined(color, 2))


def drop(x, y, s=1.0, color="#56b4f0"):
    d = (f"M {x} {y - 7 * s} C {x + 2 * s} {y - 3 * s} {x + 5 * s} {y} {x + 5 * s} {y + 2.5 * s} "
         f"A {5 * s} {5 * s} 0 0 1 {x - 5 * s} {y + 2.5 * s} C {x - 5 * s} {y} {x - 2 * s} "
         f"{y - 3 * s} {x} {y - 7 * s} Z")
    return path(d, **outlined(color, 1.5))


def blob(circles, color, width=2.5):
    """Overlapping circles merged into one shape with a single soft outline."""
    edge = darker(color)
    return ("".join(circle(x, y, r + width / 2, fill=edge) for x, y, r in circles) +
            "".join(circle(x, y, r - width / 2, fill=color) for x, y, r in circles))


def hand(cx, cy, angle=0.0, color=SKIN, faces=False, scale=1.0):
    """An open hand, fingers up, centred on its palm; `faces` draws tiny faces on fingertips."""
    edge = darker(color)
    parts = []
    fingers = [(-8.5, 15), (-3.5, 18), (1.5, 17), (6.5, 14)]
    for x, h in fingers:
        parts.append(rect(x - 2.6, -h, 5.2, h + 4, rx=2.6, fill=color, stroke=edge,
                          stroke_width=1.8))
    parts.append(group(rect(-2.8, -13, 5.6, 15, rx=2.8, fill=color, stroke=edge,
                            stroke_width=1.8), transform="translate(-9 7) rotate(-48)"))
    parts.append(rect(-11, -3, 20, 16, rx=7, fill=color, stroke=edge, stroke_width=1.8))
    # hide the seams where the fingers meet the palm
    parts.append(rect(-9.6, -3.8, 17.6, 6, fill=color))
    if faces:
        for x, h in fingers:
            parts.append(circle(x - 1, -h + 3.6, 0.8, fill=INK) +
                         circle(x + 1, -h + 3.6, 0.8, fill=INK))
            parts.append(path(f"M {x - 1.2} {-h + 5.6} Q {x} {-h + 6.8} {x + 1.2} {-h + 5.6}",
                              **_s(INK, 0.9)))
    t = f"translate({cx} {cy}) rotate({angle})" + (f" scale({scale})" if scale != 1 else "")
    return group(parts, transform=t)


def music_note(x, y, color, s=1.0):
    """An eighth note whose head sits at (x, y)."""
    return (line(x + 5.2 * s, y - 1 * s, x + 5.2 * s, y - 20 * s, **_s(darker(color), 2.6 * s)) +
            path(f"M {x + 5.2 * s} {y - 20 * s} Q {x + 13 * s} {y - 16 * s} {x + 11 * s} "
                 f"{y - 8 * s}", **_s(darker(color), 2.6 * s)) +
            group(ellipse(0, 0, 6 * s, 4.4 * s, **outlined(color, 2)),
                  transform=f"translate({x} {y}) rotate(-20)"))


def flower(cx, cy, r, color, centre=YELLOW):
    petals = "".join(circle(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)),
                            r * 0.75, **outlined(color, 1.6)) for a in range(-90, 270, 72))
    return petals + circle(cx, cy, r * 0.6, **outlined(centre, 1.6))


def wheel(cx, cy, r, tyre="#4a4458", hub=GREY):
    return (circle(cx, cy, r, fill=tyre) + circle(cx, cy, r * 0.5, fill=hub) +
            circle(cx, cy, r * 0.18, fill=tyre))


def spoked(cx, cy, r, color="#4a4458"):
    spokes = "".join(line(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)),
                          cx - r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a)),
                          stroke=GREY, stroke_width=1.2) for a in (0, 45, 90, 135))
    return spokes + circle(cx, cy, r, **_s(color, 3.2)) + circle(cx, cy, 2, fill=color)


def sheep(wool, face, bow=None):
    legs = "".join(rect(x, 42, 5, 14, rx=2.5, fill=face) for x in (17, 26, 35, 43))
    body = blob([(18, 34, 9), (28, 28, 10), (38, 30, 9), (44, 38, 8), (32, 42, 10),
                 (20, 42, 8)], wool)
    head = (ellipse(50, 26, 9, 10, **outlined(face, 2)) +
            ellipse(42, 22, 5, 2.8, fill=darker(face, 0.15)) +
            circle(53, 24, 2.4, fill=WHITE if face != SKIN else INK) +
            circle(53.5, 24, 1.2, fill=INK) +
            blob([(49, 16, 4.5), (54, 17, 3.8)], wool, 2))
    extra = ""
    if bow:
        extra = (polygon([(44, 34), (38, 30), (38, 38)], **outlined(bow, 1.5)) +
                 polygon([(44, 34), (50, 30), (50, 38)], **outlined(bow, 1.5)) +
                 circle(44, 34, 2, fill=darker(bow)))
    return legs + body + head + extra


# ---------------------------------------------------------------------------------------------
# Indonesian songs

def two_eyes():
    return (circle(32, 34, 24, **outlined(SKIN)) +
            path("M 8 31 Q 10 8 32 9 Q 54 8 56 31 Q 48 20 32 21 Q 16 20 8 31 Z",
                 **outlined("#7a4b2a")) +
            ellipse(22.5, 34, 6.5, 7.5, **outlined(WHITE, 1.8)) +
            ellipse(41.5, 34, 6.5, 7.5, **outlined(WHITE, 1.8)) +
            eye(23.5, 35, 3.6) + eye(42.5, 35, 3.6) +
            ellipse(15, 44, 4, 2.6, fill=PINK, opacity=0.55) +
            ellipse(49, 44, 4, 2.6, fill=PINK, opacity=0.55) +
            smile(32, 47, 7, 5))


def meal():
    rice = blob([(14, 33, 7), (22, 28, 8), (31, 31, 7), (10, 36, 5), (35, 36, 5)], WHITE, 2)
    return (rice +
            ellipse(24, 30, 4, 2, fill=GREEN) +
            path("M 4 36 L 42 36 Q 40 56 23 56 Q 6 56 4 36 Z", **outlined("#f0a35e")) +
            path("M 10 44 L 36 44", **_s("#ffffff", 2)) +
            path("M 44 16 L 60 16 L 57 56 L 47 56 Z", **outlined("#e8f4ff", 2)) +
            path("M 45.1 26 L 58.9 26 L 57 56 L 47 56 Z", fill="#ffffff") +
            path("M 44 16 L 60 16 L 57 56 L 47 56 Z", fill="none", stroke="#8fb4d8",
                 stroke_width=2, stroke_linejoin="round"))


def full_moon():
    return (circle(32, 32, 17, **outlined(SUN)) +
            circle(26, 28, 3.5, fill=darker(SUN, 0.12)) +
            circle(37, 38, 4.5, fill=darker(SUN, 0.12)) +
            circle(38, 25, 2.2, fill=darker(SUN, 0.12)) +
            star(12, 16, 5, width=1.5) + star(53, 14, 4, width=1.5) +
            star(51, 51, 4.5, width=1.5) + star(13, 48, 3, width=1.2))


def chick():
    return (line(27, 52, 25, 60, **_s(ORANGE, 3)) + line(37, 52, 39, 60, **_s(ORANGE, 3)) +
            ellipse(31, 40, 18, 15, **outlined(YELLOW)) +
            circle(38, 22, 11, **outlined(YELLOW)) +
            path("M 36 12 Q 36 5 41 6 Q 39 9 40 12", **outlined(YELLOW, 1.8)) +
            polygon([(48, 19), (57, 23), (48, 27)], **outlined(ORANGE, 1.8)) +
            eye(41, 20, 2.2) +
            path("M 20 38 Q 26 50 38 43", **_s(darker(YELLOW), 2.4)) +
            ellipse(44, 27, 2.6, 1.6, fill=PINK, opacity=0.6))


def goat():
    horn = "#b88a5a"
    fur = "#f1ece4"
    return (path("M 25 21 Q 20 6 11 9", **_s(horn, 4.5)) +
            path("M 39 21 Q 44 6 53 9", **_s(horn, 4.5)) +
            group(ellipse(0, 0, 9, 4.5, **outlined(fur, 2)), transform="translate(13 29) rotate(25)") +
            group(ellipse(0, 0, 9, 4.5, **outlined(fur, 2)), transform="translate(51 29) rotate(-25)") +
            polygon([(28, 52), (32, 62), (36, 52)], **outlined(fur, 2)) +
            ellipse(32, 36, 14, 19, **outlined(fur)) +
            ellipse(32, 47, 8, 6, fill="#f7c6c6") +
            circle(29, 46, 1.3, fill=INK) + circle(35, 46, 1.3, fill=INK) +
            eye(25.5, 33, 2.4) + eye(38.5, 33, 2.4))


def happy_apple():
    return (path("M 32 18 C 22 10 6 16 8 34 C 10 52 22 60 32 55 C 42 60 54 52 56 34 "
                 "C 58 16 42 10 32 18 Z", **outlined(RED)) +
            line(32, 18, 34, 8, **_s(BROWN, 3)) +
            group(ellipse(0, 0, 8, 4, **outlined(GREEN, 1.8)),
                  transform="translate(42 11) rotate(-25)") +
            ellipse(19, 28, 3.5, 6, fill=WHITE, opacity=0.5) +
            happy_eye(25, 36) + happy_eye(39, 36) + smile(32, 42, 6, 5) +
            star(55, 52, 5, width=1.4))


def balloons():
    """The red balloon and the purple one: the red one has slipped its string and floats off."""
    def one(x, y, color, turn=0):
        return group(polygon([(0, 12), (-2.5, 16), (2.5, 16)], **outlined(color, 1.5)) +
                     ellipse(0, 0, 11, 13, **outlined(color)) +
                     ellipse(-4, -5, 2.5, 4, fill=WHITE, opacity=0.6),
                     transform=f"translate({x} {y}) rotate({turn})")
    return (path("M 38 44 Q 34 52 38 61", **_s(GREY, 1.5)) +
            path("M 19.5 31 Q 15 37 19 42 Q 22 46 18 50", **_s(GREY, 1.5)) +
            one(21, 16, RED, -14) + one(39, 28, PURPLE) +
            path("M 8 34 Q 4 30 6 25 M 4 44 Q 1 40 2 36", **_s(lighter(GREY, 0.3), 1.6)))


def alarm_clock():
    return (line(18, 50, 12, 58, **_s(darker(RED), 3.5)) +
            line(46, 50, 52, 58, **_s(darker(RED), 3.5)) +
            circle(15, 15, 7, **outlined(YELLOW, 2)) + circle(49, 15, 7, **outlined(YELLOW, 2)) +
            circle(32, 36, 21, **outlined(RED)) +
            circle(32, 36, 16, **outlined(WHITE, 1.6)) +
            line(32, 36, 32, 25, **_s(INK, 2.8)) + line(32, 36, 40, 40, **_s(INK, 2.8)) +
            circle(32, 36, 2.2, fill=INK) +
            rect(29, 10, 6, 6, rx=2, **outlined(RED, 1.6)))


def bakso():
    steam = "".join(path(f"M {x} 20 Q {x - 4} 15 {x} 10 Q {x + 4} 5 {x} 1", **_s("#c9c3d3", 2))
                    for x in (22, 32, 42))
    return (steam +
            line(36, 6, 58, 30, **_s(BROWN, 3)) + line(42, 4, 60, 26, **_s(BROWN, 3)) +
            circle(21, 31, 7, **outlined("#a8703f", 2)) + circle(32, 28, 7, **outlined("#a8703f", 2)) +
            circle(43, 31, 7, **outlined("#a8703f", 2)) +
            path("M 4 33 L 60 33 Q 58 58 32 58 Q 6 58 4 33 Z", **outlined(WHITE)) +
            path("M 6.5 40 L 57.5 40", **_s(RED, 3)) +
            circle(32, 48, 4, fill=RED, opacity=0.8))


def becak():
    return (spoked(14, 50, 9) + spoked(52, 50, 9) +
            line(30, 42, 52, 50, **_s(INK, 3)) + line(46, 32, 50, 50, **_s(INK, 3)) +
            ellipse(46, 31, 6, 2.5, fill=INK) +
            path("M 4 44 L 6 30 L 32 30 L 34 44 Z", **outlined(RED)) +
            path("M 2 31 Q 2 8 26 8 L 32 10 L 33 31 Z", **outlined(RED)) +
            path("M 6 28 Q 8 14 26 13", **_s(WHITE, 3)) +
            rect(8, 34, 22, 5, rx=2, fill=WHITE))


def mother_child():
    return (path("M 6 62 Q 6 40 24 39 Q 42 40 42 62 Z", **outlined(PURPLE)) +
            circle(24, 26, 11, **outlined(SKIN)) +
            circle(24, 12, 5, **outlined("#6d4325", 2)) +
            path("M 13 26 Q 12 14 24 14 Q 36 14 35 26 Q 30 18 24 19 Q 18 18 13 26 Z",
                 **outlined("#6d4325", 2)) +
            eye(20, 27, 1.6) + eye(28, 27, 1.6) + smile(24, 31, 3.5, 2.5, 1.8) +
            path("M 34 62 Q 34 50 45 49 Q 56 50 56 62 Z", **outlined(TEAL)) +
            circle(45, 41, 8, **outlined(SKIN)) +
            path("M 37 40 Q 37 32 45 32 Q 53 32 53 40 Q 49 36 45 37 Q 41 36 37 40 Z",
                 **outlined("#3d2a1f", 1.8)) +
            eye(42, 42, 1.3) + eye(48, 42, 1.3) + smile(45, 45, 2.5, 2, 1.6) +
            heart(48, 16, 7))


def small_stars():
    return (star(24, 30, 13, width=2) + star(46, 20, 7, width=1.6) + star(44, 45, 8, width=1.6) +
            circle(12, 48, 1.8, fill=WHITE) + circle(54, 34, 1.5, fill=WHITE) +
            circle(14, 14, 1.5, fill=WHITE))


def cockatoo():
    return (line(6, 56, 58, 56, **_s(BROWN, 4.5)) +
            polygon([(22, 46), (14, 60), (28, 52)], **outlined(WHITE, 2)) +
            ellipse(30, 38, 14, 17, **outlined(WHITE)) +
            path("M 20 34 Q 24 48 36 50", **_s("#c9c9d6", 2.2)) +
            path("M 30 13 L 20 1 L 31 8 L 28 -1 L 35 8 L 39 2 L 38 13 Z", **outlined(YELLOW, 1.8)) +
            circle(35, 20, 10, **outlined(WHITE)) +
            path("M 43 16 Q 52 17 48 27 Q 44 24 42 22 Z", **outlined("#55556a", 1.6)) +
            eye(37, 18, 2) + ellipse(39, 24, 2.6, 1.6, fill=YELLOW, opacity=0.8) +
            line(27, 53, 26, 58, **_s("#7a7a8a", 2.2)) + line(34, 53, 35, 58, **_s("#7a7a8a", 2.2)))


def canary():
    return (path("M 4 56 Q 32 48 60 50", **_s(BROWN, 4)) +
            group(ellipse(0, 0, 6, 3, **outlined(GREEN, 1.5)), transform="translate(10 50) rotate(-30)") +
            polygon([(16, 34), (3, 38), (6, 46), (18, 42)], **outlined(ORANGE, 2)) +
            ellipse(29, 37, 16, 13, **outlined(YELLOW)) +
            circle(41, 24, 10, **outlined(YELLOW)) +
            polygon([(50, 21), (59, 24), (50, 28)], **outlined(ORANGE, 1.6)) +
            eye(44, 22, 2.2) +
            path("M 18 34 Q 26 46 37 38", **_s(darker(YELLOW), 2.4)) +
            line(27, 49, 26, 53, **_s(ORANGE, 2.2)) + line(34, 49, 35, 53, **_s(ORANGE, 2.2)))


def gecko():
    green = "#7ccf5a"
    legs = "".join(polyline(pts, **_s(darker(green), 6.5)) + polyline(pts, **_s(green, 3.8))
                   for pts in ([(27, 25), (17, 20), (14, 12)], [(37, 25), (47, 20), (50, 12)],
                               [(27, 40), (17, 45), (14, 53)], [(37, 40), (47, 45), (50, 53)]))
    toes = "".join(circle(x, y, 2.6, fill=green, stroke=darker(green), stroke_width=1.2)
                   for x, y in ((14, 12), (50, 12), (14, 53), (50, 53)))
    return (path("M 32 46 Q 30 58 42 60", **_s(darker(green), 7.5)) +
            path("M 32 46 Q 30 58 42 60", **_s(green, 4.5)) +
            legs + toes +
            ellipse(32, 33, 8, 15, **outlined(green)) +
            ellipse(32, 13, 8, 9, **outlined(green)) +
            eye(27.5, 10, 2.2) + eye(36.5, 10, 2.2) +
            circle(32, 30, 1.6, fill=darker(green, 0.2)) + circle(30, 37, 1.4, fill=darker(green, 0.2)) +
            circle(34, 41, 1.4, fill=darker(green, 0.2)))


def horse():
    coat = "#c0834d"
    return (path("M 18 62 L 20 36 Q 20 14 36 10 L 38 3 L 43 10 Q 53 14 57 28 Q 59 36 52 37 "
                 "Q 46 36 42 31 Q 37 42 40 62 Z", **outlined(coat)) +
            path("M 34 10 Q 20 12 19 30 Q 18 46 20 62 L 15 58 Q 12 40 15 26 Q 18 12 34 10 Z",
                 **outlined("#6d4325", 2)) +
            eye(41, 19, 2.3) + circle(53, 31, 1.6, fill=INK) +
            circle(38, 7, 4, **outlined(RED, 1.5)) +
            path("M 22 40 L 40 44", **_s(RED, 3.5)) +
            circle(31, 42, 2.5, fill=YELLOW))


def two_happy_faces():
    return (circle(22, 36, 15, **outlined(YELLOW)) + circle(44, 28, 15, **outlined("#ffb36b")) +
            happy_eye(17, 34, 3) + happy_eye(27, 34, 3) + smile(22, 40, 5, 5) +
            happy_eye(39, 26, 3) + happy_eye(49, 26, 3) + smile(44, 32, 5, 5) +
            ellipse(13, 40, 2.6, 1.6, fill=PINK, opacity=0.7) +
            ellipse(53, 32, 2.6, 1.6, fill=PINK, opacity=0.7) +
            star(12, 13, 4, width=1.2) + star(54, 52, 4, width=1.2))


def bracelet():
    colours = [RED, YELLOW, BLUE, GREEN, ORANGE, PURPLE]
    beads = "".join(circle(32 + 20 * math.cos(math.radians(a)), 32 + 20 * math.sin(math.radians(a)),
                           5.6, **outlined(colours[i % len(colours)], 1.6))
                    for i, a in enumerate(range(0, 360, 30)))
    return circle(32, 32, 20, **_s(GREY, 1.5)) + beads


def captain_hat():
    return (path("M 6 29 Q 2 12 32 9 Q 62 12 58 29 Z", **outlined(BLUE)) +
            path("M 14 20 Q 20 14 30 13", **_s(lighter(BLUE, 0.45), 2.4)) +
            rect(11, 28, 42, 10, **outlined(NAVY, 2)) +
            path("M 12 38 L 52 38 Q 46 50 30 48 Q 16 46 12 38 Z", **outlined("#3b3a4a", 2)) +
            circle(32, 25, 6, **outlined(SUN, 1.6)) +
            star(32, 25, 3.5, color=ORANGE, width=1) +
            path("M 14 33 L 50 33", **_s(SUN, 2)))


def big_heart():
    return (heart(32, 34, 20, RED) +
            ellipse(22, 26, 4, 6, fill=WHITE, opacity=0.5) +
            heart(52, 12, 5, PINK) + heart(10, 52, 4, PINK) + star(54, 50, 4, width=1.2))


def garden():
    stems = (line(14, 56, 14, 32, **_s(GREEN, 3)) + line(32, 56, 32, 22, **_s(GREEN, 3)) +
             line(50, 56, 50, 34, **_s(GREEN, 3)) +
             group(ellipse(0, 0, 6, 3, **outlined(GREEN, 1.5)), transform="translate(38 44) rotate(-30)") +
             group(ellipse(0, 0, 6, 3, **outlined(GREEN, 1.5)), transform="translate(26 48) rotate(30)"))
    return (stems + flower(14, 30, 6, YELLOW, ORANGE) + flower(32, 19, 7.5, PURPLE) +
            flower(50, 32, 6, ORANGE) +
            path("M 2 58 Q 32 50 62 58 L 62 62 L 2 62 Z", **outlined("#8cd47e", 2)))


def train():
    return (circle(14, 8, 4, fill="#e4e1ea") + circle(22, 5, 5, fill="#e4e1ea") +
            circle(32, 4, 3.5, fill="#e4e1ea") +
            rect(11, 12, 8, 14, rx=2, **outlined("#3b3a4a", 2)) +
            rect(4, 26, 34, 20, rx=4, **outlined(BLUE)) +
            rect(36, 16, 22, 30, rx=3, **outlined(RED)) +
            rect(34, 12, 26, 6, rx=2, **outlined("#3b3a4a", 2)) +
            rect(41, 21, 12, 10, rx=2, **outlined("#d9f2fc", 1.8)) +
            polygon([(4, 42), (0, 52), (8, 46)], **outlined("#3b3a4a", 1.8)) +
            circle(8, 32, 3, fill=SUN) +
            wheel(14, 50, 7) + wheel(30, 50, 7) + wheel(48, 50, 7) +
            line(14, 50, 48, 50, **_s(darker(GREY), 2.4)))


def butterfly():
    """Wings of red, yellow and blue, the colours the song names."""
    wing_top = RED
    wing_low = BLUE
    return (group(ellipse(0, 0, 14, 11, **outlined(wing_top)), transform="translate(17 23) rotate(-25)") +
            group(ellipse(0, 0, 14, 11, **outlined(wing_top)), transform="translate(47 23) rotate(25)") +
            group(ellipse(0, 0, 10, 8, **outlined(wing_low)), transform="translate(20 43) rotate(25)") +
            group(ellipse(0, 0, 10, 8, **outlined(wing_low)), transform="translate(44 43) rotate(-25)") +
            circle(15, 22, 4, fill=YELLOW) + circle(49, 22, 4, fill=YELLOW) +
            circle(20, 44, 2.8, fill=YELLOW) + circle(44, 44, 2.8, fill=YELLOW) +
            ellipse(32, 34, 4, 17, **outlined("#5a4b6e", 2)) +
            path("M 30 18 Q 26 8 20 6", **_s("#5a4b6e", 2)) + path("M 34 18 Q 38 8 44 6", **_s("#5a4b6e", 2)) +
            circle(20, 6, 2, fill="#5a4b6e") + circle(44, 6, 2, fill="#5a4b6e"))


def suitcase():
    return (path("M 24 20 L 24 12 Q 24 9 27 9 L 37 9 Q 40 9 40 12 L 40 20", **_s(darker(BROWN), 3.5)) +
            rect(6, 19, 52, 38, rx=7, **outlined(ORANGE)) +
            line(20, 20, 20, 56, **_s(darker(ORANGE, 0.2), 3)) +
            line(44, 20, 44, 56, **_s(darker(ORANGE, 0.2), 3)) +
            circle(31, 32, 5.5, **outlined(SUN, 1.6)) +
            rect(26, 42, 12, 8, rx=2, **outlined(TEAL, 1.6)) +
            star(52, 12, 5, width=1.2))


def circle_face():
    """The face the song draws: a big circle, two small circle eyes, a little nose line, a
    curved mouth, two ears and lines of hair, in crayon strokes, with the crayon beside it."""
    crayon = BLUE
    ink = _s(crayon, 2.6)
    hair = "".join(line(32 + dx, 13, 32 + dx * 1.3, 6, **_s(ORANGE, 2.4)) for dx in (-8, -3, 2, 7))
    return (hair +
            path("M 12 26 A 5 6 0 0 0 12 38", **ink) + path("M 52 26 A 5 6 0 0 1 52 38", **ink) +
            circle(32, 32, 20, fill=WHITE, stroke=crayon, stroke_width=2.8) +
            circle(25, 28, 3.4, **_s(crayon, 2.2)) + circle(39, 28, 3.4, **_s(crayon, 2.2)) +
            line(32, 31, 32, 36, **_s(crayon, 2.2)) +
            path("M 24 40 Q 32 47 40 40", **ink) +
            group(rect(-2.6, -11, 5.2, 18, rx=1, **outlined(RED, 1.4)) +
                  polygon([(-2.6, 7), (2.6, 7), (0, 12)], **outlined(SKIN, 1.2)),
                  transform="translate(55 51) rotate(35)"))


def plate_egg():
    return (line(6, 14, 6, 56, **_s("#9aa1b0", 3.5)) + ellipse(6, 16, 3.5, 6, fill="#9aa1b0") +
            line(58, 28, 58, 56, **_s("#9aa1b0", 3.5)) +
            path("M 54 10 L 54 24 Q 58 30 62 24 L 62 10", **_s("#9aa1b0", 2.4)) +
            line(58, 10, 58, 24, **_s("#9aa1b0", 2)) +
            ellipse(32, 34, 21, 21, **outlined(WHITE)) +
            ellipse(32, 34, 15, 15, **_s("#e3e6ee", 1.6)) +
            path("M 22 30 Q 22 22 30 24 Q 38 20 41 28 Q 46 34 40 40 Q 34 46 26 42 Q 19 38 22 30 Z",
                 **outlined("#fffdf5", 1.6)) +
            circle(32, 33, 6, **outlined("#ffb627", 1.6)))


def corn():
    kernels = "".join(circle(x, y, 2.4, fill=darker(YELLOW, 0.1))
                      for y in range(-16, 18, 6) for x in (-4, 0, 4)
                      if abs(y) < 16 or x == 0)
    cob = group(ellipse(0, 0, 9, 22, **outlined(YELLOW)) + kernels,
                transform="translate(34 28) rotate(25)")
    return (cob +
            path("M 22 56 Q 14 40 22 22 Q 24 40 32 48 Z", **outlined(GREEN, 2)) +
            path("M 24 58 Q 40 56 46 38 Q 36 46 28 46 Z", **outlined(GREEN_DARK_ICON, 2)) +
            line(22, 56, 20, 62, **_s(GREEN, 3)))


GREEN_DARK_ICON = "#4fb36a"


def mountains():
    return (circle(48, 16, 7, **outlined(SUN, 1.6)) +
            path("M 26 56 L 44 26 Q 46 23 48 26 L 64 52 L 64 56 Z", **outlined("#7fb0d8")) +
            path("M 0 56 L 22 18 Q 24 15 26 18 L 48 56 Z", **outlined("#5fbf6a")) +
            path("M 16 28 L 22 18 Q 24 15 26 18 L 32 28 Q 28 25 24 28 Q 20 25 16 28 Z",
                 fill=WHITE) +
            line(24, 16, 24, 4, **_s(INK, 1.8)) +
            rect(24, 4, 10, 3.5, fill=RED) + rect(24, 7.5, 10, 3.5, fill=WHITE, stroke="#e0dce6",
                                                  stroke_width=0.6) +
            path("M 12 56 Q 20 44 24 38 Q 28 46 30 56", **_s(lighter("#5fbf6a", 0.45), 2.2)) +
            pine(9, 58, 15) + pine(37, 59, 12) + pine(55, 58, 16))


def pine(x, foot, height):
    """A little fir tree (cemara) standing at (x, foot)."""
    green = "#2f9e5b"
    w = height * 0.42
    return (rect(x - 1.2, foot - 3, 2.4, 4, fill=BROWN) +
            polygon([(x, foot - height), (x + w, foot - 2.5), (x - w, foot - 2.5)],
                    **outlined(green, 1.4)))


def calendar():
    cells = "".join(rect(12 + c * 10, 30 + r * 8, 8, 6, rx=1.5,
                         fill=[RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE][(r * 4 + c) % 7])
                    for r in range(3) for c in range(4))
    return (rect(7, 12, 50, 46, rx=6, **outlined(WHITE)) +
            path("M 7 18 Q 7 12 13 12 L 51 12 Q 57 12 57 18 L 57 25 L 7 25 Z", **outlined(RED, 2.5)) +
            rect(17, 7, 4, 10, rx=2, fill="#6b6385") + rect(43, 7, 4, 10, rx=2, fill="#6b6385") +
            cells)


def sleepy_moon():
    return (path("M 36 8 A 24 24 0 1 0 58 42 A 19 19 0 1 1 36 8 Z", **outlined(SUN)) +
            path("M 17 33 Q 21 37 25 33", **_s(INK, 2)) +
            smile(24, 42, 4, 2.5, 1.8) +
            polyline([(42, 10), (50, 10), (42, 18), (50, 18)], **_s(WHITE, 2.2)) +
            polyline([(52, 22), (58, 22), (52, 28), (58, 28)], **_s(WHITE, 1.8)) +
            star(50, 50, 3.5, width=1.2))


INDIGO = "#5b5fc7"


def rainbow():
    """The seven colours the song names, red to violet (mejikuhibiniu)."""
    colours = [RED, ORANGE, YELLOW, GREEN, BLUE, INDIGO, PURPLE]
    arcs = "".join(path(f"M {32 - r} 46 A {r} {r} 0 0 1 {32 + r} 46",
                        fill="none", stroke=c, stroke_width=3.6)
                   for r, c in zip((25.5, 22.5, 19.5, 16.5, 13.5, 10.5, 7.5), colours))
    return (arcs + blob([(8, 48, 6), (14, 45, 6), (18, 50, 5)], WHITE, 2) +
            blob([(46, 50, 5), (51, 45, 6), (57, 48, 6)], WHITE, 2))


def clapping():
    lines = (path("M 12 12 L 18 18", **_s(ORANGE, 2.5)) + path("M 32 4 L 32 11", **_s(ORANGE, 2.5)) +
             path("M 52 12 L 46 18", **_s(ORANGE, 2.5)))
    return lines + hand(23, 40, 22) + hand(41, 40, -22, color="#f7c08f")


def duck():
    return (path("M 2 56 Q 10 50 18 56 Q 26 50 34 56 Q 42 50 50 56 Q 58 50 64 56 L 64 62 L 2 62 Z",
                 **outlined("#8fd3f4", 2)) +
            path("M 8 36 L 4 28 L 16 34 Z", **outlined(WHITE, 2)) +
            ellipse(28, 42, 21, 12, **outlined(WHITE)) +
            path("M 38 40 Q 38 28 42 24", fill="none", stroke=darker(WHITE), stroke_width=2.5) +
            circle(44, 20, 9, **outlined(WHITE)) +
            polygon([(51, 18), (62, 21), (51, 25)], **outlined(ORANGE, 1.8)) +
            eye(46, 18, 2) +
            path("M 16 40 Q 26 50 36 42", **_s("#c9c9d6", 2.2)))


def frog():
    green = "#6ccf6a"
    return (ellipse(32, 40, 25, 17, **outlined(green)) +
            circle(19, 23, 9.5, **outlined(green)) + circle(45, 23, 9.5, **outlined(green)) +
            circle(19, 23, 6, fill=WHITE) + circle(45, 23, 6, fill=WHITE) +
            eye(20, 24, 3.3) + eye(44, 24, 3.3) +
            path("M 16 42 Q 32 54 48 42", **_s("#2f7a3a", 2.6)) +
            circle(28, 34, 1.3, fill="#2f7a3a") + circle(36, 34, 1.3, fill="#2f7a3a") +
            ellipse(13, 42, 3.5, 2.2, fill=PINK, opacity=0.6) +
            ellipse(51, 42, 3.5, 2.2, fill=PINK, opacity=0.6))


def one_plus_one():
    return (text(14, 44, 34, "1", fill=RED, anchor="middle", stroke=WHITE, stroke_width=1) +
            text(32, 42, 28, "+", fill=INK, anchor="middle") +
            text(50, 44, 34, "1", fill=BLUE, anchor="middle", stroke=WHITE, stroke_width=1) +
            rect(6, 50, 52, 4, rx=2, fill=ORANGE))


def three_hearts():
    return heart(19, 24, 10, PINK) + heart(44, 22, 12, RED) + heart(31, 44, 11, ORANGE)


def sunrise():
    rays = "".join(line(32 + 17 * math.cos(math.radians(a)), 40 + 17 * math.sin(math.radians(a)),
                        32 + 25 * math.cos(math.radians(a)), 40 + 25 * math.sin(math.radians(a)),
                        **_s(ORANGE, 3)) for a in range(-180, 1, 30))
    return (rays + circle(32, 40, 13, **outlined(SUN)) +
            happy_eye(27, 38, 2.5) + happy_eye(37, 38, 2.5) +
            path("M 2 48 Q 32 34 62 48 L 62 58 Q 32 62 2 58 Z", **outlined("#8cd47e")))


def ant():
    red = "#d9534f"
    legs = "".join(polyline(pts, **_s(darker(red, 0.45), 2.2)) for pts in (
        [(34, 36), (28, 46), (24, 52)], [(37, 37), (38, 48), (36, 54)], [(40, 36), (48, 46), (52, 50)],
        [(34, 30), (28, 22), (22, 20)]))
    return (legs +
            path("M 49 22 Q 50 12 44 8", **_s(darker(red, 0.45), 2)) +
            path("M 53 22 Q 58 14 58 8", **_s(darker(red, 0.45), 2)) +
            circle(44, 8, 1.8, fill=darker(red, 0.45)) + circle(58, 8, 1.8, fill=darker(red, 0.45)) +
            ellipse(18, 36, 13, 10, **outlined(red)) +
            ellipse(37, 33, 7, 6, **outlined(red)) +
            circle(51, 29, 8, **outlined(red)) +
            eye(54, 27, 2.2) + smile(53, 33, 2.5, 1.8, 1.5) +
            ellipse(14, 32, 3.5, 2.2, fill=WHITE, opacity=0.5))


def bicycle():
    frame = BLUE
    return (spoked(14, 44, 12) + spoked(50, 44, 12) +
            polyline([(14, 44), (27, 44), (41, 28), (23, 28), (14, 44)], **_s(frame, 3.5)) +
            line(27, 44, 21, 22, **_s(frame, 3.5)) + line(41, 28, 50, 44, **_s(frame, 3.5)) +
            line(41, 28, 39, 18, **_s(frame, 3.5)) + line(35, 18, 44, 17, **_s(INK, 3)) +
            ellipse(20, 21, 6, 2.6, fill=INK) +
            circle(46, 13, 3.5, **outlined(SUN, 1.4)) +
            path("M 50 8 Q 54 6 56 9", **_s(ORANGE, 1.8)) + path("M 52 4 Q 57 2 60 6", **_s(ORANGE, 1.8)))


def rain_cloud():
    cloud = path("M 14 36 A 9 9 0 0 1 15 19 A 13 13 0 0 1 39 13 A 11 11 0 0 1 54 22 "
                 "A 8 8 0 0 1 51 36 Z", **outlined("#eef4fb"))
    return cloud + drop(18, 48) + drop(32, 53) + drop(46, 47) + drop(25, 61, 0.7) + drop(40, 62, 0.7)


def round_hat():
    return (ellipse(32, 42, 29, 10, **outlined(STRAW)) +
            path("M 16 42 Q 15 18 32 17 Q 49 18 48 42 Z", **outlined(STRAW)) +
            path("M 16.2 34 L 47.8 34 L 48 41 Q 32 44 16 41 Z", **outlined(RED, 2)) +
            circle(44, 37, 3.5, **outlined(YELLOW, 1.4)) +
            path("M 22 24 Q 26 20 30 20", **_s(lighter(STRAW, 0.5), 2.2)))


def birthday_cake():
    candles = "".join(rect(x, 12, 4, 12, rx=1.5, **outlined(c, 1.4)) +
                      path(f"M {x + 2} 4 Q {x + 6} 9 {x + 2} 11 Q {x - 2} 9 {x + 2} 4 Z",
                           **outlined(ORANGE, 1.2))
                      for x, c in ((20, BLUE), (30, GREEN), (40, PURPLE)))
    return (candles +
            ellipse(32, 57, 28, 4.5, **outlined("#e3e6ee", 1.6)) +
            rect(8, 36, 48, 20, rx=5, **outlined(PINK)) +
            rect(14, 23, 36, 15, rx=5, **outlined("#fff3d6")) +
            path("M 14 30 Q 17 34 20 30 Q 23 34 26 30 Q 29 34 32 30 Q 35 34 38 30 Q 41 34 44 30 "
                 "Q 47 34 50 30", **_s(PINK, 2.2)) +
            circle(18, 46, 2.4, fill=WHITE) + circle(32, 46, 2.4, fill=WHITE) +
            circle(46, 46, 2.4, fill=WHITE))


# ---------------------------------------------------------------------------------------------
# English songs

def two_hands():
    return hand(19, 40, -14, scale=1.05) + hand(45, 40, 14, color="#f7c08f", scale=1.05)


def kitten():
    fur = "#ffb36b"
    return (polygon([(11, 24), (14, 4), (28, 16)], **outlined(fur)) +
            polygon([(53, 24), (50, 4), (36, 16)], **outlined(fur)) +
            polygon([(15, 18), (16, 10), (23, 16)], fill=PINK) +
            polygon([(49, 18), (48, 10), (41, 16)], fill=PINK) +
            ellipse(32, 34, 23, 19, **outlined(fur)) +
            eye(24, 31, 3) + eye(40, 31, 3) +
            polygon([(29, 38), (35, 38), (32, 41)], fill=PINK) +
            path("M 32 41 Q 28 46 25 43 M 32 41 Q 36 46 39 43", **_s(INK, 1.8)) +
            line(6, 36, 18, 38, **_s(darker(fur), 1.4)) + line(6, 42, 18, 41, **_s(darker(fur), 1.4)) +
            line(58, 36, 46, 38, **_s(darker(fur), 1.4)) + line(58, 42, 46, 41, **_s(darker(fur), 1.4)) +
            path("M 46 56 L 46 48 Q 46 44 50 44 L 54 44 Q 58 44 58 48 L 58 56 Z", **outlined(RED, 1.6)) +
            ellipse(44.5, 49, 2.5, 3.5, **outlined(RED, 1.4)) +
            rect(45, 54, 14, 4, rx=1.5, fill=WHITE, stroke=darker(RED), stroke_width=1.2))


def abc_blocks():
    def block(x, y, color, letter):
        return (rect(x, y, 24, 24, rx=5, **outlined(color)) +
                text(x + 12, y + 19, 18, letter, fill=WHITE, anchor="middle"))
    return block(4, 34, RED, "A") + block(36, 34, BLUE, "B") + block(20, 8, GREEN, "C")


def bell():
    gold = "#ffc933"
    return (path("M 6 18 Q 2 24 4 32", **_s(ORANGE, 2.4)) + path("M 58 18 Q 62 24 60 32", **_s(ORANGE, 2.4)) +
            circle(32, 8, 4, **_s(darker(gold), 2.6)) +
            circle(32, 50, 5.5, **outlined(darker(gold, 0.15), 1.8)) +
            path("M 32 11 Q 45 11 46 26 L 48 38 Q 50 44 56 46 L 8 46 Q 14 44 16 38 L 18 26 "
                 "Q 19 11 32 11 Z", **outlined(gold)) +
            path("M 23 24 Q 24 17 29 16", **_s(WHITE, 2.4)) +
            rect(7, 44, 50, 5, rx=2.5, **outlined(darker(gold, 0.1), 1.8)))


def black_sheep():
    return sheep(WOOL_DARK, "#2f2c3a")


def dog():
    fur = "#e0b07a"
    ear = "#8a5a34"
    return (group(ellipse(0, 0, 7, 14, **outlined(ear)), transform="translate(12 30) rotate(20)") +
            group(ellipse(0, 0, 7, 14, **outlined(ear)), transform="translate(52 30) rotate(-20)") +
            circle(32, 32, 20, **outlined(fur)) +
            ellipse(40, 26, 6, 5, fill=darker(fur, 0.15)) +
            eye(25, 28, 2.8) + eye(40, 27, 2.8) +
            ellipse(32, 42, 11, 8, fill=lighter(fur, 0.5)) +
            ellipse(32, 37, 4.5, 3, fill=INK) +
            path("M 32 40 L 32 44 M 27 44 Q 32 48 37 44", **_s(INK, 1.8)) +
            path("M 30 46 Q 32 53 35 46 Z", fill=PINK, stroke=darker(PINK), stroke_width=1.2))


def do_re_mi():
    steps = (rect(4, 52, 18, 6, rx=2, fill=lighter(RED, 0.4)) +
             rect(22, 42, 18, 16, rx=2, fill=lighter(ORANGE, 0.4)) +
             rect(40, 32, 20, 26, rx=2, fill=lighter(GREEN, 0.4)))
    return steps + music_note(11, 46, RED, 0.9) + music_note(29, 36, ORANGE, 0.9) + \
        music_note(47, 26, GREEN, 0.9)


def finger_family():
    return hand(33, 42, 0, faces=True, scale=1.6)


def duckling(x, y, s=1.0):
    """A little yellow duck swimming to the right, its body centred at (x, y)."""
    return group(
        path("M -13 -3 L -17 -9 L -8 -6 Z", **outlined(YELLOW, 1.8)) +
        ellipse(0, 0, 14, 8.5, **outlined(YELLOW)) +
        circle(9, -12, 7, **outlined(YELLOW)) +
        polygon([(14.5, -13), (21, -10.5), (14.5, -8)], **outlined(ORANGE, 1.5)) +
        eye(11, -13.5, 1.7) +
        path("M -8 -1 Q -1 6 6 0", **_s(darker(YELLOW), 2)),
        transform=f"translate({x} {y})" + (f" scale({s})" if s != 1 else ""))


def ducklings():
    """Little yellow ducks on the pond under the sun, one going splash."""
    return (circle(11, 11, 6.5, **outlined(SUN, 1.6)) +
            duckling(12, 42, 0.56) + duckling(39, 40) +
            drop(57, 20, 0.55) + drop(61, 29, 0.45) +
            path("M 0 48 Q 8 44 16 48 Q 24 52 32 48 Q 40 44 48 48 Q 56 52 64 48 L 64 60 "
                 "Q 32 66 0 60 Z", **outlined("#5cb8ee", 2)) +
            path("M 10 55 Q 16 53 22 55 M 38 56 Q 44 54 50 56", **_s(WHITE, 1.8)))


def child():
    shirt = ORANGE
    return (rect(22, 48, 7, 14, rx=3, fill=BLUE) + rect(35, 48, 7, 14, rx=3, fill=BLUE) +
            path("M 20 52 L 22 34 Q 32 30 42 34 L 44 52 Z", **outlined(shirt)) +
            path("M 22 36 Q 12 30 16 18", **_s(darker(SKIN), 6.5)) + path("M 22 36 Q 12 30 16 18", **_s(SKIN, 4)) +
            path("M 42 36 Q 52 30 48 18", **_s(darker(SKIN), 6.5)) + path("M 42 36 Q 52 30 48 18", **_s(SKIN, 4)) +
            circle(32, 20, 11, **outlined(SKIN)) +
            path("M 21 19 Q 20 8 32 8 Q 44 8 43 19 Q 38 12 32 13 Q 26 12 21 19 Z", **outlined("#6d4325", 2)) +
            circle(16, 17, 3.5, **outlined(SKIN, 1.6)) + circle(48, 17, 3.5, **outlined(SKIN, 1.6)) +
            eye(28, 21, 1.8) + eye(36, 21, 1.8) + smile(32, 25, 3.5, 2.8, 1.8))


def grandfather_clock():
    wood = "#b5794a"
    return (rect(18, 12, 28, 50, rx=6, **outlined(wood)) +
            path("M 16 16 Q 32 2 48 16 Z", **outlined(darker(wood, 0.1), 2)) +
            circle(32, 24, 9, **outlined(WHITE, 1.8)) +
            line(32, 24, 32, 18, **_s(INK, 2)) + line(32, 24, 36, 26, **_s(INK, 2)) +
            rect(25, 37, 14, 20, rx=3, fill=darker(wood, 0.25)) +
            line(32, 38, 32, 50, **_s(SUN, 1.6)) + circle(32, 51, 3.5, fill=SUN) +
            path("M 50 12 Q 60 14 56 24", **_s("#8a8496", 1.6)) +
            ellipse(48, 8, 6, 4, **outlined(GREY, 1.6)) + circle(44, 5, 2.5, **outlined(GREY, 1.4)) +
            circle(43, 8, 1, fill=INK))


def big_smiley():
    return (circle(32, 32, 23, **outlined(YELLOW)) +
            happy_eye(24, 28, 4) + happy_eye(40, 28, 4) +
            path("M 20 36 Q 32 52 44 36 Z", **outlined("#c0392b", 1.8)) +
            ellipse(32, 43, 5, 2.5, fill=PINK) +
            ellipse(16, 36, 3.2, 2, fill=PINK, opacity=0.6) + ellipse(48, 36, 3.2, 2, fill=PINK, opacity=0.6) +
            star(7, 10, 4, width=1.2) + star(57, 12, 3.5, width=1.2))


def spider():
    body = "#7a5cc7"
    legs = ""
    for side in (-1, 1):
        for i, (dy, reach) in enumerate(((-6, 14), (-1, 17), (4, 17), (9, 14))):
            x0, y0 = 32 + side * 8, 38 + dy * 0.8
            legs += path(f"M {x0} {y0} Q {32 + side * (8 + reach * 0.6)} {y0 - 9 + i * 3} "
                         f"{32 + side * (8 + reach)} {y0 + 4 + i * 3}", **_s(darker(body, 0.35), 2.6))
    return (line(32, 0, 32, 26, **_s(GREY, 1.5)) + legs +
            circle(32, 38, 13, **outlined(body)) +
            circle(27, 36, 4.5, fill=WHITE) + circle(37, 36, 4.5, fill=WHITE) +
            eye(27.5, 37, 2.3) + eye(37.5, 37, 2.3) + smile(32, 43, 4, 3, 1.8))


def bridge():
    stone = "#d9c7a1"
    roof = "#3f6fb0"
    return (path("M 0 52 Q 16 46 32 52 Q 48 58 64 52 L 64 62 L 0 62 Z", **outlined("#8fd3f4", 2)) +
            rect(10, 18, 12, 36, rx=2, **outlined(stone, 2)) + rect(42, 18, 12, 36, rx=2, **outlined(stone, 2)) +
            polygon([(9, 19), (16, 6), (23, 19)], **outlined(roof, 2)) +
            polygon([(41, 19), (48, 6), (55, 19)], **outlined(roof, 2)) +
            rect(22, 20, 20, 5, fill=roof, stroke=darker(roof), stroke_width=1.6) +
            path("M 0 38 L 64 38 L 64 43 L 54 43 L 42 43 Q 32 36 22 43 L 10 43 L 0 43 Z",
                 **outlined("#b5794a", 2)) +
            rect(13, 26, 6, 8, rx=3, fill=roof) + rect(45, 26, 6, 8, rx=3, fill=roof))


def lamb():
    return sheep("#fbf8f3", SKIN, bow=PINK)


def barn():
    red = "#e0503f"
    return (path("M 2 58 L 62 58", **_s(GREEN, 4)) +
            path("M 8 56 L 8 28 L 32 10 L 56 28 L 56 56 Z", **outlined(red)) +
            path("M 4 30 L 32 8 L 60 30", **_s(WHITE, 3.5)) +
            rect(22, 34, 20, 22, **outlined(WHITE, 2)) +
            path("M 22 34 L 42 56 M 42 34 L 22 56", **_s(red, 2.6)) +
            rect(27, 19, 10, 9, rx=1.5, **outlined("#ffe08a", 1.8)))


def umbrella():
    canopy = TEAL
    return (drop(8, 16, 0.7) + drop(56, 12, 0.7) + drop(10, 44, 0.6) + drop(56, 40, 0.6) +
            line(32, 30, 32, 52, **_s("#6b6385", 3)) +
            path("M 32 52 Q 32 58 26 58 Q 22 58 22 54", **_s("#6b6385", 3)) +
            path("M 6 32 Q 8 8 32 8 Q 56 8 58 32 Q 52 27 45 32 Q 38 27 32 32 Q 26 27 19 32 "
                 "Q 12 27 6 32 Z", **outlined(canopy)) +
            path("M 32 8 Q 26 18 26 30 M 32 8 Q 38 18 38 30", **_s(darker(canopy, 0.15), 1.6)) +
            circle(32, 7, 2.2, fill="#6b6385"))


def cradle():
    return (path("M 16 14 A 8 8 0 1 0 26 24 A 6.5 6.5 0 1 1 16 14 Z", **outlined(SUN, 1.6)) +
            path("M 8 54 Q 32 66 56 54", **_s(BROWN, 3.5)) +
            circle(38, 30, 7, **outlined(SKIN, 1.8)) +
            path("M 33 28 Q 38 22 44 27", **_s("#6d4325", 2)) +
            path("M 35 31 Q 36.5 32.5 38 31", **_s(INK, 1.4)) +
            path("M 6 32 L 58 32 Q 58 54 32 54 Q 6 54 6 32 Z", **outlined(PINK)) +
            path("M 10 38 Q 32 44 54 38", **_s(WHITE, 2)) +
            polyline([(48, 8), (54, 8), (48, 14), (54, 14)], **_s(PURPLE, 1.8)))


def rowboat():
    return (line(10, 26, 26, 50, **_s(BROWN, 3)) + line(54, 26, 38, 50, **_s(BROWN, 3)) +
            path("M 4 38 L 60 38 Q 56 52 44 52 L 20 52 Q 8 52 4 38 Z", **outlined(RED)) +
            path("M 7 42 L 57 42", **_s(WHITE, 2.4)) +
            path("M 0 54 Q 8 50 16 54 Q 24 58 32 54 Q 40 50 48 54 Q 56 58 64 54 L 64 62 L 0 62 Z",
                 **outlined("#8fd3f4", 2)) +
            ellipse(8, 24, 4, 6, **outlined(BROWN, 1.6)) + ellipse(56, 24, 4, 6, **outlined(BROWN, 1.6)) +
            circle(32, 16, 6, **outlined(YELLOW, 1.6)))


def shoe(x, y, color):
    return group(
        path("M 0 18 Q 0 4 8 2 L 16 2 Q 18 10 28 12 Q 36 14 38 20 L 38 22 L 0 22 Z", **outlined(color)) +
        rect(-1, 20, 40, 5, rx=2.5, **outlined(WHITE, 1.6)) +
        line(10, 6, 15, 9, **_s(WHITE, 1.8)) + line(12, 11, 17, 13, **_s(WHITE, 1.8)),
        transform=f"translate({x} {y})")


def skipping_shoes():
    return (path("M 4 20 Q 10 10 18 12", **_s(ORANGE, 2.2)) + path("M 2 30 Q 8 24 14 26", **_s(ORANGE, 2.2)) +
            shoe(22, 4, BLUE) + shoe(6, 34, RED))


def bone():
    parts = [(-16, -4.5, 6), (-16, 4.5, 6), (16, -4.5, 6), (16, 4.5, 6)]
    c = "#fbf3e4"
    edge = darker(c, 0.35)
    body = ("".join(circle(x, y, r + 1.3, fill=edge) for x, y, r in parts) +
            rect(-17, -6.3, 34, 12.6, fill=edge) +
            "".join(circle(x, y, r - 1.3, fill=c) for x, y, r in parts) +
            rect(-17, -4.7, 34, 9.4, fill=c))
    return (group(body, transform="translate(32 34) rotate(-30) scale(1.15)") +
            star(54, 12, 4, width=1.2) + star(10, 54, 3.5, width=1.2))


def thumbs_up():
    c = SKIN
    edge = darker(c)
    curled = "".join(rect(30, 26 + i * 7.5, 18, 8, rx=4, fill=c, stroke=edge, stroke_width=2)
                     for i in range(4))
    return (rect(20, 52, 22, 10, rx=3, **outlined(BLUE, 2)) +
            group(rect(-6.5, -26, 13, 30, rx=6.5, fill=c, stroke=edge, stroke_width=2.4),
                  transform="translate(26 32) rotate(-8)") +
            rect(14, 26, 26, 30, rx=9, fill=c, stroke=edge, stroke_width=2.4) +
            rect(20.5, 24, 11, 6, fill=c) +
            curled +
            star(54, 12, 5, width=1.4))


def twinkle_star():
    return (star(32, 34, 27, inner=0.5) +
            eye(26, 33, 2.6) + eye(38, 33, 2.6) + smile(32, 39, 4.5, 3.5) +
            ellipse(21, 38, 2.6, 1.6, fill=PINK, opacity=0.7) + ellipse(43, 38, 2.6, 1.6, fill=PINK, opacity=0.7) +
            star(9, 10, 3.5, width=1.2) + star(55, 9, 3, width=1.2))


def bus():
    body = RED
    windows = "".join(rect(x, 20, 9, 10, rx=2, **outlined("#d9f2fc", 1.6)) for x in (8, 20, 32))
    return (rect(3, 14, 58, 34, rx=7, **outlined(body)) +
            windows +
            rect(45, 20, 11, 22, rx=2, **outlined("#d9f2fc", 1.6)) +
            rect(3, 34, 42, 4, fill=darker(body, 0.15)) +
            circle(58, 40, 2.2, fill=WHITE) +
            wheel(16, 48, 7) + wheel(48, 48, 7))


# ---------------------------------------------------------------------------------------------
# Name -> (drawing function, disc colour or None for the collection's own)

ICONS = {
    "two_eyes": (two_eyes, None), "meal": (meal, None), "full_moon": (full_moon, NIGHT),
    "chick": (chick, None), "goat": (goat, None), "happy_apple": (happy_apple, None),
    "balloons": (balloons, None), "alarm_clock": (alarm_clock, None), "bakso": (bakso, None),
    "becak": (becak, None), "mother_child": (mother_child, None),
    "small_stars": (small_stars, NIGHT), "cockatoo": (cockatoo, None), "canary": (canary, None),
    "gecko": (gecko, None), "horse": (horse, None), "two_happy_faces": (two_happy_faces, None),
    "bracelet": (bracelet, None), "captain_hat": (captain_hat, None), "big_heart": (big_heart, None),
    "garden": (garden, None), "train": (train, None), "butterfly": (butterfly, None),
    "suitcase": (suitcase, None), "circle_face": (circle_face, None), "plate_egg": (plate_egg, None),
    "corn": (corn, None), "mountains": (mountains, None), "calendar": (calendar, None),
    "sleepy_moon": (sleepy_moon, NIGHT), "rainbow": (rainbow, None), "clapping": (clapping, None),
    "duck": (duck, None), "frog": (frog, None), "one_plus_one": (one_plus_one, None),
    "three_hearts": (three_hearts, None), "sunrise": (sunrise, None), "ant": (ant, None),
    "bicycle": (bicycle, None), "rain_cloud": (rain_cloud, None), "round_hat": (round_hat, None),
    "birthday_cake": (birthday_cake, None),
    "two_hands": (two_hands, None), "kitten": (kitten, None), "abc_blocks": (abc_blocks, None),
    "bell": (bell, None), "black_sheep": (black_sheep, None), "dog": (dog, None),
    "do_re_mi": (do_re_mi, None), "finger_family": (finger_family, None), "ducklings": (ducklings, None),
    "child": (child, None), "grandfather_clock": (grandfather_clock, None),
    "big_smiley": (big_smiley, None), "spider": (spider, None), "bridge": (bridge, None),
    "lamb": (lamb, None), "barn": (barn, None), "umbrella": (umbrella, None),
    "cradle": (cradle, NIGHT), "rowboat": (rowboat, None), "skipping_shoes": (skipping_shoes, None),
    "bone": (bone, None), "thumbs_up": (thumbs_up, None), "twinkle_star": (twinkle_star, NIGHT),
    "bus": (bus, None),
}
