#!/bin/bash
# Fails when a source file outside the SDL backend includes an SDL header.
root=${1:-.}
hits=$(grep -rlE '#\s*include\s*[<"]SDL' "$root/src" | grep -v "^$root/src/platform/sdl/" || true)
if [ -n "$hits" ]; then
  echo "SDL headers included outside src/platform/sdl:"; echo "$hits"; exit 1
fi
