#!/usr/bin/env python3
"""Makes CREDITS.md from the song catalogue and the header comments of the scores.

    tools/make_credits.py                  writes CREDITS.md
    tools/make_credits.py --check          exits 1, showing the difference, when CREDITS.md
                                           no longer matches the scores and the catalogue
    tools/make_credits.py --table BUILD    prints a table of every song and sound with its
                                           stanzas and the length of its track built in BUILD

The catalogue is read from src/songs/catalogue.h (one row per song: key, collection, ...,
track, panel, title); each track's score assets/scores/<track>.abc carries the comments
"% title: ...", "% source: traditional|original" and "% verses: N".
"""
import argparse
import difflib
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CATALOGUE = ROOT / "src" / "songs" / "catalogue.h"
SCORES = ROOT / "assets" / "scores"
LYRICS = ROOT / "assets" / "lyrics"
CREDITS = ROOT / "CREDITS.md"

# The sounds that are no songs: (track, what it is).
SOUNDS = [("bg_sound", "background music"), ("snd_list_click", "click of the song lists")]
COLLECTIONS = [("indonesian", "Indonesian songs"), ("english", "English nursery rhymes")]


class Fault(Exception):
    """An asset or the catalogue is not as this script expects; the message names it."""


def read_catalogue():
    """The catalogue rows in order, as dicts of key, collection, track, panel and title."""
    text = CATALOGUE.read_text(encoding="utf-8")
    size = re.search(r"std::array<SongEntry,\s*(\d+)>\s*song_catalogue", text)
    rows = []
    for line in text.splitlines():
        if not re.match(r'\s*\{"(id|en)_', line):
            continue
        strings = [re.sub(r"\\(.)", r"\1", s) for s in re.findall(r'"((?:[^"\\]|\\.)*)"', line)]
        collection = re.search(r"Collection::(\w+)", line)
        if len(strings) < 4 or not collection:
            raise Fault(f"src/songs/catalogue.h: cannot read the row {line.strip()[:40]}...")
        rows.append({"key": strings[0], "collection": collection.group(1),
                     "track": strings[-3], "panel": strings[-2], "title": strings[-1]})
    if not size or int(size.group(1)) != len(rows):
        raise Fault(f"src/songs/catalogue.h: read {len(rows)} rows, the array holds "
                    f"{size.group(1) if size else 'an unknown number of'}")
    return rows


def read_header(track):
    """The title, source and verses of a score's header comments."""
    name = f"assets/scores/{track}.abc"
    path = SCORES / f"{track}.abc"
    if not path.exists():
        raise Fault(f"{name} is missing")
    fields = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        m = re.fullmatch(r"% (title|source|verses|note): (.*)", line.rstrip("\r"))
        if m and m.group(1) not in fields:
            fields[m.group(1)] = m.group(2).strip()
    for field in ("title", "source", "verses"):
        if not fields.get(field):
            raise Fault(f'{name}: no "% {field}: ..." line')
    if fields["source"] not in ("traditional", "original"):
        raise Fault(f'{name}: source "{fields["source"]}" (it is "traditional" or "original")')
    return fields


def cell(text):
    return text.replace("|", "\\|")


def words_and_music(source, has_words=True, note=None):
    if source == "traditional":
        # A traditional song of which part is new (a "% note:" says which) says so.
        return f"traditional; {note}" if note else "traditional"
    return "original words and music for this app" if has_words else "original music for this app"


SOUNDFONT = """\
## Soundfont: MuseScore General Lite

The sing-along tracks, the background music and the click are rendered at build time from
the app's own scores with the soundfont `MuseScore_General_Lite.sf3` (Debian package
`musescore-general-soundfont-small`). The soundfont itself is needed only to build the
tracks and is not part of the app, but the rendered tracks contain its samples, so its
notice belongs here.

- MuseScore_General, adapted by S. Christian Collins, copyright 2018-2021 S. Christian
  Collins; packaging, metronome and documentation copyright 2018-2021 mirabilos.
- It is built on the Fluid (R3) Mono GM soundfont, copyright 2014-2017 Michael Cowgill
  (Temple Blocks instrument copyright 2002 Ethan Winer, Drumline Cymbals copyright 2016
  Michael Schorsch), made from the Fluid (R3) GM SoundFont, copyright 2000-2002 and 2008
  Frank Wen.
- Public domain: the Splendid Grand piano samples (from an AKAI S5000 library).
- CC0: the MuseScore Drumline samples by S. Christian Collins and Amir Oosman, and the open
  crash samples of the Marching Cymbals from the Versilian Community Sample Library by Sam
  Gossner.

The soundfont is licensed under the MIT licence:

> Permission is hereby granted, free of charge, to any person obtaining a copy of this
> software and associated documentation files (the "Software"), to deal in the Software
> without restriction, including without limitation the rights to use, copy, modify, merge,
> publish, distribute, sublicense, and/or sell copies of the Software, and to permit persons
> to whom the Software is furnished to do so, subject to the following conditions:
>
> The above copyright notice and this permission notice shall be included in all copies or
> substantial portions of the Software.
>
> THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED,
> INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR
> PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE
> FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR
> OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER
> DEALINGS IN THE SOFTWARE.
"""

FONT = """\
## Font: Andika

The lyrics are set in Andika (Debian package `fonts-sil-andika`), a typeface made for
children learning to read. The app ships the font file `Andika-Regular.ttf` unchanged.

Copyright (c) 2004-2022 SIL International, with Reserved Font Names "Andika" and "SIL".
The font is licensed under the SIL Open Font License, Version 1.1. The licence text travels
with the font: the font file's licence field holds it in full. It is also published, with a
FAQ, at https://scripts.sil.org/OFL.
"""


def credits_text():
    songs = read_catalogue()
    out = [
        "# Credits",
        "",
        "<!-- Made by tools/make_credits.py from the scores in assets/scores and the song",
        "     catalogue: after changing either, run it again (ctest checks this file). -->",
        "",
        "## Songs",
        "",
        "Every song's words and tune are either traditional, in the public domain and written",
        "down anew for this app, or original words and music written for this app. Every",
        "sing-along track is rendered from the app's own score of the song.",
        "",
    ]
    for collection, heading in COLLECTIONS:
        rows = [s for s in songs if s["collection"] == collection]
        out += [f"### {heading} ({len(rows)})", "",
                "| Key | Title | Words and music |", "| --- | --- | --- |"]
        for s in rows:
            h = read_header(s["track"])
            out.append(f"| `{s['key']}` | {cell(h['title'])} | {words_and_music(h['source'], note=h.get('note'))} |")
        out.append("")
    out += ["### Other sounds", "", "| Sound | Title | Music |", "| --- | --- | --- |"]
    for track, what in SOUNDS:
        h = read_header(track)
        out.append(f"| `{track}` ({what}) | {cell(h['title'])} | "
                   f"{words_and_music(h['source'], has_words=False)} |")
    out.append("")
    return "\n".join(out) + "\n" + SOUNDFONT + "\n" + FONT


# ---- the per-song table ----------------------------------------------------------------------

def ogg_seconds(path):
    """Length of an Ogg Vorbis file: last page's granule over the identification header's rate."""
    data = path.read_bytes()
    if data[:4] != b"OggS":
        raise Fault(f"{path.name}: not an Ogg file")
    payload = 27 + data[26]
    if data[payload:payload + 7] != b"\x01vorbis":
        raise Fault(f"{path.name}: no Vorbis identification header")
    rate = int.from_bytes(data[payload + 12:payload + 16], "little")
    last = data.rfind(b"OggS")
    granule = int.from_bytes(data[last + 6:last + 14], "little")
    return granule / rate


def stanzas(panel):
    path = LYRICS / f"{panel}.txt"
    if not path.exists():
        return "-"
    lines = path.read_bytes().decode("utf-8", "replace").rstrip("#").split("\r\n")[2:]
    count, inside = 0, False
    for line in lines:
        if line and not inside:
            count += 1
        inside = bool(line)
    return str(count)


def song_table(build):
    tracks = pathlib.Path(build) / "assets" / "tracks"
    rows = ["| Key | Title | Source | Stanzas | Verses | Track (s) |",
            "| --- | --- | --- | ---: | ---: | ---: |"]

    def length(track):
        path = tracks / f"{track}.ogg"
        if not path.exists():
            return "missing"
        seconds = ogg_seconds(path)
        return f"{seconds:.1f}" if seconds >= 10 else f"{seconds:.2f}"

    for s in read_catalogue():
        h = read_header(s["track"])
        rows.append(f"| {s['key']} | {cell(h['title'])} | {h['source']} | {stanzas(s['panel'])} | "
                    f"{h['verses']} | {length(s['track'])} |")
    for track, _ in SOUNDS:
        h = read_header(track)
        rows.append(f"| {track} | {cell(h['title'])} | {h['source']} | - | {h['verses']} | "
                    f"{length(track)} |")
    return "\n".join(rows) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true", help="fail when CREDITS.md is out of date")
    mode.add_argument("--table", metavar="BUILD", help="print the per-song table of a build")
    args = parser.parse_args()
    try:
        if args.table:
            sys.stdout.write(song_table(args.table))
            return 0
        wanted = credits_text()
        if not args.check:
            CREDITS.write_text(wanted, encoding="utf-8", newline="\n")
            return 0
        have = CREDITS.read_text(encoding="utf-8") if CREDITS.exists() else ""
        if have == wanted:
            return 0
        sys.stdout.writelines(difflib.unified_diff(
            have.splitlines(keepends=True), wanted.splitlines(keepends=True),
            "CREDITS.md (as it is)", "CREDITS.md (as the scores make it)"))
        print("CREDITS.md is out of date with the scores or the catalogue: "
              "run tools/make_credits.py and commit the result.")
        return 1
    except Fault as fault:
        print(f"make_credits: {fault}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
