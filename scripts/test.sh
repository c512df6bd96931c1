#!/bin/bash
# Builds everything and runs every test, then the unit tests once more under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
(cd build && ctest --output-on-failure -j "$(nproc)")

cmake -S . -B build-asan -DLAGU_WERROR=ON -DLAGU_SANITIZE=ON -DLAGU_BUILD_ASSETS=OFF \
      -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan -j "$(nproc)"
(cd build-asan && ctest --output-on-failure -j "$(nproc)" -L unit)
