#!/bin/bash
# Whole-process measurements of the desktop app, in a real X server (Xvfb when there is no
# display) with SDL's dummy audio driver:
#   - start-up: from starting the process to the first frame on the screen, over RUNS starts;
#   - memory: peak resident memory over a walk through all screens, and whether the resident
#     memory grows over CHANGES screen changes.
# usage: bench/whole_process.sh [BUILD_DIR] [RUNS] [CHANGES]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-10}
changes=${3:-1000}
lagu="$build/lagu"
[ -x "$lagu" ] || { echo "no $lagu: build the app first (scripts/build.sh)" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$build" "$runs" "$changes"
fi
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

echo "machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores," \
     "$(free -g | awk '/^Mem:/ {print $2}') GiB; SDL $(pkg-config --modversion sdl2 2>/dev/null || echo '?')," \
     "video driver x11 on Xvfb, software renderer"

# ---- start-up ------------------------------------------------------------------------------
starts=()
for ((i = 0; i < runs; i++)); do
  t0=$(date +%s%N)
  out=$("$lagu" --first-frame 2>/dev/null)
  shown=$(sed -n 's/^first-frame-unix-ns //p' <<<"$out")
  starts+=($(( (shown - t0) / 1000 )))
done
sorted=$(printf '%s\n' "${starts[@]}" | sort -n)
median=$(sed -n "$(( (runs + 1) / 2 ))p" <<<"$sorted")
worst=$(tail -1 <<<"$sorted")
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }
awk -v m="$median" -v w="$worst" -v n="$runs" 'BEGIN {
  printf "first frame on the screen after process start: median %.1f ms, worst %.1f ms (%d starts)\n", m / 1000, w / 1000, n }'

# ---- memory --------------------------------------------------------------------------------
walk=$("$lagu" --walk "$changes" 2>/dev/null)
screens=$(head -1 <<<"$walk" | awk '{print $2}')
all_peak=$(head -1 <<<"$walk" | awk '{print $6}')
first=$(sed -n 2p <<<"$walk")
last=$(tail -1 <<<"$walk")
peak=$(awk '{print $6}' <<<"$last")
echo "peak resident memory over all $screens screens: $(mb "$all_peak") MB"
echo "resident memory after $(awk '{print $2}' <<<"$first") screen changes:" \
     "$(mb "$(awk '{print $4}' <<<"$first")") MB; after $(awk '{print $2}' <<<"$last"):" \
     "$(mb "$(awk '{print $4}' <<<"$last")") MB; peak $(mb "$peak") MB"
echo "samples (screen changes, resident KB, peak KB, texture KB):"
awk '{print "  " $2, $4, $6, $8}' <<<"$walk"
