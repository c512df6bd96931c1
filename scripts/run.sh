#!/bin/bash
# Builds the app and runs it: in a window when there is a display, else a headless tour.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
if [ -x build/lagu ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/lagu
  fi
  echo "No display found: running the headless tour; screenshots and sound go to build/tour/"
  exec build/lagu --tour build/tour
fi
echo "The desktop app is not built here; running a short lagu-sim scenario instead."
exec build/lagu-sim tests/golden/first_song.scenario
