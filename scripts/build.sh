#!/bin/bash
# Configures and builds into build/ (extra arguments go to cmake).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DLAGU_WERROR=ON "$@" >/dev/null
cmake --build build -j "$(nproc)"
