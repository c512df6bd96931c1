#!/usr/bin/env python3
"""Writes the 66 song list button pictures (assets/pictures/<button>.svg, 216 x 92 each).

Each button is a rounded card in its collection's colours (Indonesian warm red/orange, English
blue/teal) with a small picture of the song's subject on a disc at the left and the song's title,
large and dark, beside it. The titles come from the song catalogue (src/songs/catalogue.h), the
same table the app runs from, so a button always shows the title its song is known by.
Run from anywhere: python3 tools/make_song_buttons.py
With --check it writes nothing and fails when a button picture in assets/pictures differs from
what the catalogue and the icons make (a title changed without the buttons being redrawn).
"""

import os
import re
import sys

from picture_kit import (COLLECTIONS, INK, PICTURES, REPO, at, circle, document, fit, rect,
                         text_block, write_picture)
from song_icons import ICONS

WIDTH, HEIGHT = 216, 92
CATALOGUE = os.path.join(REPO, "src", "songs", "catalogue.h")

# The subject picture of each song list button (see song_icons.py).
BUTTON_ICONS = {
    "song_ind_dua_mata": "two_eyes",
    "song_ind_4sehat": "meal",
    "song_ind_ambilkan_bulan": "full_moon",
    "song_ind_anak_ayam": "chick",
    "song_ind_anak_kambing": "goat",
    "song_ind_anak_sehat": "happy_apple",
    "song_ind_balonku": "balloons",
    "song_ind_banguntidur": "alarm_clock",
    "song_ind_baso": "bakso",
    "song_ind_naik_beca": "becak",
    "song_ind_bila_kuingat": "mother_child",
    "song_ind_bintang_kecil": "small_stars",
    "song_ind_burung_kakaktua": "cockatoo",
    "song_ind_burung_kenari": "canary",
    "song_ind_cicak": "gecko",
    "song_ind_delman": "horse",
    "song_ind_disini_senang": "two_happy_faces",
    "song_ind_gelang": "bracelet",
    "song_ind_kapiten": "captain_hat",
    "song_ind_kasih_ibu": "big_heart",
    "song_ind_kebunku": "garden",
    "song_ind_keretaapi": "train",
    "song_ind_kupu2": "butterfly",
    "song_ind_libur": "suitcase",
    "song_ind_lingkaran": "circle_face",
    "song_ind_makan_apa": "plate_egg",
    "song_ind_menanam_jagung": "corn",
    "song_ind_naik_gunung": "mountains",
    "song_ind_nama_hari": "calendar",
    "song_ind_nina_bobo": "sleepy_moon",
    "song_ind_pelangi": "rainbow",
    "song_ind_pokame": "clapping",
    "song_ind_potong_bebek": "duck",
    "song_ind_sangkodok": "frog",
    "song_ind_satu_tambah": "one_plus_one",
    "song_ind_sayang_semuanya": "three_hearts",
    "song_ind_selamat_pagi": "sunrise",
    "song_ind_semut": "ant",
    "song_ind_sepeda": "bicycle",
    "song_ind_tiktik": "rain_cloud",
    "song_ind_topi_bundar": "round_hat",
    "song_ind_ulang_tahun": "birthday_cake",
    "song_10little": "two_hands",
    "song_3kittens": "kitten",
    "song_alphabetsong": "abc_blocks",
    "song_areyousleeping": "bell",
    "song_baabaa": "black_sheep",
    "song_bingo": "dog",
    "song_doremi": "do_re_mi",
    "song_finger": "finger_family",
    "song_five": "ducklings",
    "song_head": "child",
    "song_hickory": "grandfather_clock",
    "song_ifyouhappy": "big_smiley",
    "song_itsy": "spider",
    "song_london_bridge": "bridge",
    "song_mary": "lamb",
    "song_oldmacdonald": "barn",
    "song_rain": "umbrella",
    "song_rockabye": "cradle",
    "song_row": "rowboat",
    "song_skip": "skipping_shoes",
    "song_this_oldman": "bone",
    "song_thumbkin": "thumbs_up",
    "song_twinkle": "twinkle_star",
    "song_wheels": "bus",
}

_STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')


def _fields(row):
    """The top-level comma-separated fields of one braced initialiser `{...}`."""
    inner = row.strip().rstrip(",").strip()
    if not (inner.startswith("{") and inner.endswith("}")):
        raise ValueError(f"not a catalogue row: {row!r}")
    inner = inner[1:-1]
    fields, depth, quoted, start, i = [], 0, False, 0, 0
    while i < len(inner):
        c = inner[i]
        if quoted:
            if c == "\\":
                i += 1
            elif c == '"':
                quoted = False
        elif c == '"':
            quoted = True
        elif c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
        elif c == "," and depth == 0:
            fields.append(inner[start:i].strip())
            start = i + 1
        i += 1
    fields.append(inner[start:].strip())
    return fields


def _string(field):
    """The value of a field that is one string literal."""
    m = _STRING.fullmatch(field)
    if not m:
        raise ValueError(f"not a string literal: {field!r}")
    return re.sub(r"\\(.)", r"\1", m.group(1))


def entry_fields(source):
    """The member names of struct SongEntry in `source`, in declaration order: the order of
    the fields of every catalogue row."""
    m = re.search(r"struct SongEntry\s*\{(.*?)\n\};", source, re.S)
    if not m:
        raise ValueError("no struct SongEntry in the catalogue")
    body = re.sub(r"//[^\n]*", "", m.group(1))
    return [d.group(1) for d in re.finditer(r"[\w:<>]+\s+(\w+)\s*(?:=[^;]*)?;", body)]


def catalogue_rows(source):
    """(list button, title) of every row of the song catalogue table in `source`, in order."""
    names = entry_fields(source)
    begin = source.index("song_catalogue{{")
    end = source.index("}};", begin)
    rows = []
    for ln in source[begin:end].splitlines()[1:]:
        if not ln.strip().startswith("{"):
            continue
        fields = _fields(ln)
        if len(fields) != len(names):
            raise ValueError(f"catalogue row with {len(fields)} fields: {ln.strip()!r}")
        row = dict(zip(names, fields))
        rows.append((_string(row["list_button"]), _string(row["title"])))
    return rows


def song_buttons():
    """(button, title, subject picture) of every song, in catalogue order."""
    with open(CATALOGUE, encoding="utf-8") as f:
        rows = catalogue_rows(f.read())
    buttons = [button for button, _ in rows]
    assert len(buttons) == len(set(buttons)) == 66, "one catalogue row per song list button"
    missing = sorted(set(buttons) - set(BUTTON_ICONS))
    unused = sorted(set(BUTTON_ICONS) - set(buttons))
    assert not missing and not unused, f"icons missing for {missing}, unused for {unused}"
    return [(button, title, BUTTON_ICONS[button]) for button, title in rows]


# Card geometry: the card face spans y 2..86 with a darker lip below it down to y 90; the
# subject sits on a disc at the left and the title fills the rest.
DISC_X, DISC_Y, DISC_R = 40, 44, 31
TEXT_LEFT, TEXT_RIGHT = 76, 208


def collection_of(button):
    return "ind" if button.startswith("song_ind_") else "en"


def button_picture(button, title, icon):
    colours = COLLECTIONS[collection_of(button)]
    draw, disc = ICONS[icon]
    size, lines = fit(title, TEXT_RIGHT - TEXT_LEFT, 74)
    body = [
        rect(2, 6, WIDTH - 4, 84, rx=20, fill=colours["shadow"]),
        rect(2, 2, WIDTH - 4, 84, rx=20, fill=colours["card"], stroke=colours["edge"],
             stroke_width=3),
        circle(DISC_X, DISC_Y, DISC_R, fill=disc or colours["disc"]),
        at(DISC_X - 32, DISC_Y - 32, draw()),
        text_block((TEXT_LEFT + TEXT_RIGHT) / 2, DISC_Y, size, lines, fill=INK),
    ]
    return document(WIDTH, HEIGHT, body, comment=f"song list button: {title}")


def stale_buttons():
    """The buttons whose picture in assets/pictures is not what the generator makes now."""
    stale = []
    for button, title, icon in song_buttons():
        try:
            with open(os.path.join(PICTURES, button + ".svg"), encoding="utf-8") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current != button_picture(button, title, icon):
            stale.append(button)
    return stale


def main(argv):
    if argv[1:] == ["--check"]:
        stale = stale_buttons()
        for button in stale:
            print(f"{button}.svg is out of date: run tools/make_song_buttons.py", file=sys.stderr)
        return 1 if stale else 0
    if argv[1:]:
        print("usage: make_song_buttons.py [--check]", file=sys.stderr)
        return 2
    for button, title, icon in song_buttons():
        write_picture(button, button_picture(button, title, icon))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
