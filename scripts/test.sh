#!/usr/bin/env bash
# Installs what is missing, builds a Release and a sanitizer Debug build, runs
# every test on both, compiles the fuzz targets (so they cannot rot), and runs
# the game headless as a smoke test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
JOBS=$(nproc)

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$JOBS"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DPETGAME_SANITIZE=ON
cmake --build build/asan -j"$JOBS"
JOBS=$JOBS bash scripts/fuzz.sh --build-only

(cd build/release && ctest --output-on-failure -j"$JOBS")
(cd build/asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j"$JOBS")

smoke_dir=$(mktemp -d)
trap 'rm -rf "$smoke_dir"' EXIT
./build/release/petgame --headless --frames 300 --data-dir "$smoke_dir/data"
./build/asan/petgame --headless --frames 300 --data-dir "$smoke_dir/data-asan"
# A headless screenshot must be a non-empty PNG.
./build/release/petgame --headless --frames 30 --memory-store --screenshot "$smoke_dir/shot.png"
test -s "$smoke_dir/shot.png"
head -c 8 "$smoke_dir/shot.png" | od -An -tx1 | grep -q "89 50 4e 47 0d 0a 1a 0a"
echo "all checks passed"
