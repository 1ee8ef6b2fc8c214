#!/usr/bin/env bash
# Builds every libFuzzer target (tests/fuzz/*.cc, with ASan and UBSan) and
# runs each one for the given number of seconds, a few at a time.
#
#   scripts/fuzz.sh [SECONDS] [PARALLEL]     default 600 s, 4 at once
#   scripts/fuzz.sh --build-only             compile the targets, run none (CI)
#
# Needs clang (CC and CXX choose another); uses ccache when it is installed.
#
# A target joins by adding tests/fuzz/NAME_fuzz.cc; its seed inputs go in
# tests/fuzz/corpus/NAME/. New inputs a run finds stay in build/fuzz/corpus/,
# crashes and hangs in build/fuzz/findings/, each run's log in build/fuzz/logs/.
# Exits non-zero when any target failed.
set -uo pipefail
cd "$(dirname "$0")/.."
build_only=0
if [ "${1:-}" = "--build-only" ]; then build_only=1; shift; fi
seconds=${1:-600}
parallel=${2:-4}
build=build/fuzz
bash scripts/install-deps.sh || exit 1

cc=${CC:-clang}
cxx=${CXX:-clang++}
if ! command -v "$cxx" >/dev/null; then
  echo "fuzz.sh: $cxx not found (install clang, or set CC and CXX)" >&2
  exit 1
fi
launcher=(-DCMAKE_C_COMPILER_LAUNCHER= -DCMAKE_CXX_COMPILER_LAUNCHER=)
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPETGAME_FUZZ=ON \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" "${launcher[@]}" >/dev/null || exit 1
targets=()
for src in tests/fuzz/*_fuzz.cc; do targets+=("$(basename "$src" .cc)"); done
cmake --build "$build" -j"${JOBS:-6}" --target "${targets[@]}" || exit 1
if [ $build_only = 1 ]; then
  echo "fuzz targets built: ${targets[*]}"
  exit 0
fi

mkdir -p "$build/logs" "$build/findings" "$build/corpus"
run() {
  local target=$1 name=${1%_fuzz}
  local seeds=tests/fuzz/corpus/$name work=$build/corpus/$name
  mkdir -p "$work" "$build/findings/$name"
  local dirs=("$work")
  [ -d "$seeds" ] && dirs+=("$seeds")
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
    "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$name/" "${dirs[@]}" >"$build/logs/$target.log" 2>&1
  local rc=$?
  echo $rc >"$build/logs/$target.rc"
  local execs
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" | grep -o '[0-9]*$')
  if [ $rc -eq 0 ]; then echo "$target: clean for ${seconds}s, ${execs:-?} inputs"
  else echo "$target: FAILED (exit $rc), see $build/logs/$target.log and $build/findings/$name/"; fi
  return $rc
}

for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
  rm -f "$build/logs/$t.rc"
  run "$t" &
done
wait
failed=0
for t in "${targets[@]}"; do
  [ "$(cat "$build/logs/$t.rc" 2>/dev/null)" = 0 ] || failed=1
done
exit $failed
