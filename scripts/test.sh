#!/usr/bin/env bash
# Builds and runs every test four ways: the normal build, one where char is unsigned as on the console,
# one under AddressSanitizer and UndefinedBehaviorSanitizer, and one whose console code is C++03 as the
# console's compiler takes it (also compiled with clang); then smoke-runs every fuzz target (FUZZ_SECONDS
# each, default 30). `--quick` runs only the first build.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/install-deps.sh"
jobs="$(nproc)"

# Leaks inside SDL's own video and font libraries are theirs; ours are still reported.
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

run_build() {
  local name="$1"; shift
  echo "=== $name build"
  cmake -S "$top" -B "$top/build-$name" -DVELLUM_BENCH=OFF "$@" >/dev/null
  cmake --build "$top/build-$name" -j"$jobs"
  ctest --test-dir "$top/build-$name" -j"$jobs" --output-on-failure
}

run_build test -DCMAKE_BUILD_TYPE=RelWithDebInfo
[ "${1:-}" = "--quick" ] && exit 0
run_build unsigned -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-funsigned-char
run_build sanitize -DCMAKE_BUILD_TYPE=Debug -DVELLUM_SANITIZE=ON
run_build cxx03 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLUM_CXX03=ON
echo "=== C++03 with clang (the console's code only, compiled)"
cmake -S "$top" -B "$top/build-cxx03-clang" -DCMAKE_CXX_COMPILER=clang++ -DVELLUM_CXX03=ON \
  -DVELLUM_TESTS=OFF -DVELLUM_BENCH=OFF >/dev/null
cmake --build "$top/build-cxx03-clang" -j"$jobs" --target vellum clockrun
echo "All four builds passed."

# Fuzzing smoke run: every fuzz target built with clang and run briefly; any finding fails.
"$top/tests/fuzz/run.sh" "${FUZZ_SECONDS:-30}"

# --- the console's platform: the normal build against sdl12-compat, and the ARM build under qemu-arm
echo "=== normal build against sdl12-compat"
"$top/scripts/sdl12-compat.sh" "$top/build-test"
echo "=== ARM build under qemu-arm"
VELLUM_HOST_BUILD="$top/build-test" "$top/scripts/cross-arm.sh" "$top/build-arm"
echo "sdl12-compat and ARM runs passed."
# --- end of the console's platform
