#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it in a window.
# Extra arguments go to the game, e.g. --edition NAME or --size 720x1280.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$(nproc)" --target petgame
exec ./build/release/petgame "$@"
