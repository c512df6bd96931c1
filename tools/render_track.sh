#!/bin/bash
# Renders one ABC score to a normalised, trimmed, reproducible OGG Vorbis track.
#   render_track.sh SCORE.abc OUT.ogg SOUNDFONT
# Fails naming the score when it has an error or renders silent.
set -euo pipefail
score=$1 out=$2 font=$3
name=$(basename "$score" .abc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "track $name: $*" >&2; exit 1; }

[ -r "$font" ] || fail "soundfont $font is missing (install musescore-general-soundfont-small)"
log=$(abc2midi "$score" -o "$work/t.mid" -silent 2>&1 || true)
if grep -q '^Error' <<<"$log"; then fail "score error: $(grep '^Error' <<<"$log" | head -3)"; fi
[ -s "$work/t.mid" ] || fail "abc2midi wrote no MIDI file"
timeout 120 fluidsynth -ni -q -O float -F "$work/t.f.wav" -r 44100 "$font" "$work/t.mid" \
  >/dev/null 2>&1 || fail "fluidsynth failed or ran too long"
sox -R -V1 "$work/t.f.wav" -b 16 "$work/t.wav" gain -n -1 \
  silence 1 0.001 -60d reverse silence 1 0.01 -60d fade t 0.05 reverse
rms=$(sox "$work/t.wav" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
awk -v r="${rms:-0}" 'BEGIN { exit !(r > 0.01) }' || fail "renders silent (RMS ${rms:-0})"
mkdir -p "$(dirname "$out")"
oggenc -Q -q 3 -s 1 -o "$work/t.ogg" "$work/t.wav"
mv "$work/t.ogg" "$out"
