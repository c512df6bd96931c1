#!/bin/bash
# Runs every benchmark against a build: the text, song-screen and lyrics-panel benchmarks on SDL's offscreen
# driver with the software renderer, then the whole-process measurement.
# usage: bench/run.sh [BUILD_DIR]   (after scripts/build.sh; the default is build/)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
for b in bench_text bench_enter bench_panel; do
  [ -x "$build/bench/$b" ] || { echo "no $build/bench/$b: build first" >&2; exit 1; }
done
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/bench/bench_text"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/bench/bench_enter"
"$build/bench/bench_panel"  # sets its own offscreen driver and renderer hints
"$here/whole_process.sh" "$build"
