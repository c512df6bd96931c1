"""Shared pieces of Lagu's picture generators: the palette, SVG element helpers, and the
lettering metrics used to fit titles into buttons.

The pictures are drawn for SDL2_image's SVG rasteriser: plain shapes, gradients from <defs>,
translate/scale/rotate transforms. Lettering is written as <text> with x, y, font-size, fill,
text-anchor and font-weight only; the build turns it into Andika glyph outlines
(tools/svg_text_to_path), so the widths below are Andika's.
"""

import os

# ---------------------------------------------------------------------------------------------
# Palette: one cheerful set shared by every control and screen.

INK = "#3b3355"        # lettering and fine detail: a soft dark plum, gentler than black
INK_SOFT = "#6b6385"   # secondary lettering (page numbers, small labels)
WHITE = "#ffffff"

SKY = "#8fd3f4"
SKY_LIGHT = "#d9f2fc"
SKY_PALE = "#eef9fe"
GRASS = "#8cd47e"
GRASS_LIGHT = "#c8ecbe"
GRASS_DARK = "#5fb85a"
SUN = "#ffd23f"
SUN_LIGHT = "#fff1b8"

RED = "#ef4b4b"
ORANGE = "#ff9f1c"
YELLOW = "#ffd23f"
GREEN = "#3cc27a"
TEAL = "#1fb5a9"
BLUE = "#3a8ee6"
PURPLE = "#9b6ade"
PINK = "#ff7eb6"
BROWN = "#b5794a"
GREY = "#a5acb8"
SKIN = "#ffd3a8"

# The two collections' colour families: Indonesian songs warm red/orange, English blue/teal.
COLLECTIONS = {
    "ind": {
        "card": "#fff4e8", "edge": "#f08a4b", "shadow": "#e0703a", "disc": "#ffe0c2",
        "strip": "#ef5a4b", "strip_dark": "#c9413a", "tint": "#fde4d2", "pale": "#fff7ef",
        "accent": "#ffb347",
    },
    "en": {
        "card": "#eef8ff", "edge": "#4a9fe0", "shadow": "#2f7fc4", "disc": "#cfeaff",
        "strip": "#3a8ee6", "strip_dark": "#2a6fbf", "tint": "#d6ecfb", "pale": "#f3faff",
        "accent": "#35c2b4",
    },
}


def mix(a, b, t):
    """Colour `a` moved a share `t` (0..1) of the way to colour `b` (both #rrggbb)."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def darker(c, t=0.28):
    """The soft outline shade of a fill: the fill moved towards the ink colour."""
    return mix(c, "#2a2340", t)


def lighter(c, t=0.5):
    return mix(c, WHITE, t)


# ---------------------------------------------------------------------------------------------
# Elements

def num(v):
    """A coordinate as short text: at most two decimals, no trailing zeros."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _attrs(kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, (int, float)):
            value = num(value)
        out.append(f'{name}="{value}"')
    return (" " + " ".join(out)) if out else ""


def el(tag, **kw):
    return f"<{tag}{_attrs(kw)}/>"


def rect(x, y, w, h, rx=None, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def polygon(points, **kw):
    return el("polygon", points=" ".join(f"{num(x)},{num(y)}" for x, y in points), **kw)


def polyline(points, **kw):
    return el("polyline", points=" ".join(f"{num(x)},{num(y)}" for x, y in points),
              fill=kw.pop("fill", "none"), **kw)


def group(children, transform=None, **kw):
    body = "".join(children) if isinstance(children, (list, tuple)) else children
    return f"<g{_attrs(dict(transform=transform, **kw))}>{body}</g>"


def at(x, y, children, scale=None):
    """Children moved to (x, y), optionally scaled (never around lettering)."""
    t = f"translate({num(x)} {num(y)})"
    if scale is not None:
        t += f" scale({num(scale)})"
    return group(children, transform=t)


def outlined(color, width=2.5):
    """Fill with its soft outline, the look shared by every shape."""
    return dict(fill=color, stroke=darker(color), stroke_width=width, stroke_linejoin="round")


def star_points(cx, cy, r_out, r_in, n=5, turn=-90.0):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r, color=YELLOW, inner=0.5, width=2.5, **kw):
    return polygon(star_points(cx, cy, r, r * inner), **outlined(color, width), **kw)


def _percent(v):
    return num(v * 100) + "%"


# The rasteriser reads gradient coordinates written as plain fractions as pixels, so they are
# always written as percentages of the filled shape's bounding box.
def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1):
    """A gradient across the filled shape, from (x1, y1) to (x2, y2) as fractions of its box."""
    body = "".join(f'<stop offset="{num(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" x1="{_percent(x1)}" y1="{_percent(y1)}" '
            f'x2="{_percent(x2)}" y2="{_percent(y2)}">{body}</linearGradient>')


def radial_gradient(gid, stops, cx=0.5, cy=0.5, r=0.5):
    body = "".join(f'<stop offset="{num(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<radialGradient id="{gid}" cx="{_percent(cx)}" cy="{_percent(cy)}" '
            f'r="{_percent(r)}">{body}</radialGradient>')


def document(width, height, body, defs=(), comment=None):
    """A whole picture: pixel size and a matching viewBox, so it is drawn 1:1 in the layout."""
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n')
    if comment:
        head += f"<!-- {comment} -->\n"
    if defs:
        head += "<defs>" + "".join(defs) + "</defs>\n"
    parts = body if isinstance(body, (list, tuple)) else [body]
    return head + "\n".join(parts) + "\n</svg>\n"


# ---------------------------------------------------------------------------------------------
# Lettering

# Advance widths of Andika's printable ASCII glyphs (space to '~') in font units, 2048 per em.
_ANDIKA_REGULAR = [
    550, 764, 1025, 1200, 1200, 1526, 1222, 605, 795, 795, 1028, 1200, 650, 860, 640, 1000,
    1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 640, 650, 1200, 1200, 1200,
    1050, 1702, 1395, 1285, 1355, 1435, 1160, 1150, 1420, 1475, 975, 965, 1310, 1080, 1795,
    1500, 1460, 1195, 1475, 1305, 1175, 1265, 1440, 1365, 2080, 1325, 1320, 1230, 790, 1000,
    790, 850, 1274, 580, 1150, 1155, 1020, 1190, 1095, 750, 1125, 1175, 565, 595, 1035, 565,
    1685, 1185, 1140, 1170, 1130, 890, 965, 835, 1185, 1070, 1550, 1085, 1060, 1040, 1000,
    690, 1000, 1115]
_ANDIKA_BOLD = [
    550, 780, 1085, 1240, 1240, 1565, 1355, 625, 860, 860, 1040, 1200, 665, 895, 710, 1080,
    1240, 1240, 1240, 1240, 1240, 1240, 1240, 1240, 1240, 1240, 710, 710, 1200, 1200, 1200,
    1090, 1742, 1485, 1385, 1385, 1485, 1212, 1200, 1472, 1515, 1045, 1030, 1430, 1130, 1855,
    1545, 1500, 1275, 1545, 1380, 1243, 1265, 1490, 1465, 2135, 1365, 1364, 1250, 850, 1080,
    850, 880, 1294, 640, 1256, 1215, 1022, 1265, 1110, 800, 1185, 1235, 640, 670, 1138, 640,
    1760, 1245, 1160, 1235, 1210, 995, 1035, 885, 1245, 1104, 1570, 1185, 1100, 1060, 1040,
    690, 1040, 1115]
# The typographic quotes that titles use, as (regular, bold) advance widths.
_ANDIKA_QUOTES = {"\u2018": (530, 765), "\u2019": (545, 775), "\u201c": (1050, 1315),
                  "\u201d": (1010, 1270)}
CAP_HEIGHT = 1460 / 2048  # of the em


def _advance(c, bold):
    if 32 <= ord(c) < 127:
        return (_ANDIKA_BOLD if bold else _ANDIKA_REGULAR)[ord(c) - 32]
    if c in _ANDIKA_QUOTES:
        return _ANDIKA_QUOTES[c][1 if bold else 0]
    return None


def text_width(s, size, bold=True):
    """Width in pixels of `s` (printable ASCII and typographic quotes) in Andika at `size` px."""
    advances = [_advance(c, bold) for c in s]
    if None in advances:
        c = s[advances.index(None)]
        raise ValueError(f"no width known for {c!r} in {s!r}")
    return sum(advances) * size / 2048


def _tokens(s, size, width, bold):
    """Words of `s`, with a hyphenated word split after its hyphens when it is too wide."""
    tokens = []  # (piece, a space follows it)
    for word in s.split():
        parts = word.split("-")
        if len(parts) > 1 and text_width(word, size, bold) > width:
            tokens += [(p + "-", False) for p in parts[:-1]]
            tokens.append((parts[-1], True))
        else:
            tokens.append((word, True))
    return tokens


def _splits(n_tokens, n_lines):
    """Every way to cut a run of tokens into n_lines non-empty lines (as end indices)."""
    if n_lines == 1:
        yield [n_tokens]
        return
    for first in range(1, n_tokens - n_lines + 2):
        for rest in _splits(n_tokens - first, n_lines - 1):
            yield [first] + [first + r for r in rest]


def wrap(s, size, width, max_lines, bold=True):
    """The most even split of `s` into the fewest lines (up to max_lines) that fit `width`."""
    tokens = _tokens(s, size, width, bold)
    for n in range(1, min(max_lines, len(tokens)) + 1):
        best = None
        for ends in _splits(len(tokens), n):
            lines, start = [], 0
            for end in ends:
                run = tokens[start:end]
                lines.append("".join(p + (" " if sp else "") for p, sp in run).rstrip())
                start = end
            widest = max(text_width(ln, size, bold) for ln in lines)
            if widest <= width and (best is None or widest < best[0]):
                best = (widest, lines)
        if best:
            return best[1]
    return None


def fit(s, width, height, sizes=(22, 20, 19, 18), line_gap=1.08, bold=True):
    """The largest size (and its lines) at which `s` fits the box: two lines at one of the two
    largest sizes if it can, else three lines at the largest size that holds them. Two lines
    one size smaller win over two lines that break a word at its hyphen."""
    tries = [(size, 2) for size in sizes[:2]] + [(size, 3) for size in sizes]
    broken = None
    for i, (size, max_lines) in enumerate(tries):
        lines = wrap(s, size, width, max_lines, bold)
        if lines and size * (CAP_HEIGHT + line_gap * (len(lines) - 1)) <= height:
            whole_words = not any(ln.endswith("-") for ln in lines[:-1])
            if whole_words and broken is None:
                return size, lines
            if whole_words and max_lines == 2:
                return size, lines
            broken = broken or (size, lines)
        if broken and (i + 1 == len(tries) or tries[i + 1][1] != 2):
            return broken
    if broken:
        return broken
    raise ValueError(f"{s!r} does not fit {width} x {height}")


def xml_escape(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def text(x, y, size, s, fill=INK, anchor=None, bold=True, stroke=None, stroke_width=None):
    """One line of lettering with its baseline at y."""
    return (f'<text x="{num(x)}" y="{num(y)}" font-size="{num(size)}"'
            + (' font-weight="bold"' if bold else "")
            + (f' text-anchor="{anchor}"' if anchor else "")
            + f' fill="{fill}"'
            + (f' stroke="{stroke}" stroke-width="{num(stroke_width)}" stroke-linejoin="round"'
               if stroke else "")
            + f">{xml_escape(s)}</text>")


def text_block(cx, cy, size, lines, fill=INK, line_gap=1.08, anchor="middle", x=None, **kw):
    """Lines centred vertically on cy (by cap height), horizontally on cx (or from x)."""
    step = size * line_gap
    total = size * CAP_HEIGHT + step * (len(lines) - 1)
    first = cy - total / 2 + size * CAP_HEIGHT
    return "".join(text(cx if x is None else x, first + i * step, size, ln, fill=fill,
                        anchor=anchor if x is None else None, **kw)
                   for i, ln in enumerate(lines))


# ---------------------------------------------------------------------------------------------
# Output

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PICTURES = os.path.join(REPO, "assets", "pictures")


def write_picture(name, content):
    os.makedirs(PICTURES, exist_ok=True)
    with open(os.path.join(PICTURES, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(content)
