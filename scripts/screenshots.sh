#!/usr/bin/env bash
# Builds the game and writes one PNG per registered scene, as it looks after
# FRAMES frames (default 60), or on its last frame when it hands over to another
# scene sooner (start screen, loading bars), into a folder: the argument, else
# out/screenshots.
# Runs headless with a memory store, so saved games are left alone.
# BUILD_DIR picks the build folder (default build/release).
set -euo pipefail
if [[ $# -gt 0 ]]; then
  out=$(realpath -m "$1")
fi
cd "$(dirname "$0")/.."
out=${out:-$PWD/out/screenshots}
build=${BUILD_DIR:-build/release}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" --target petgame
"$build/petgame" --headless --memory-store --frames "${FRAMES:-60}" --screenshots "$out"
echo "screenshots in $out"
