#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, makes their
# seed corpora and runs each for SECONDS (default 30), one after another, in the given order or all.
# Fails when any target finds a crash, leak, undefined behaviour, time-out or broken property; the
# input that did it is left in the build folder's fuzz-findings/<target>/ (copy it into
# tests/fuzz/regressions/<target>/ so that ctest replays it from then on).
# Usage: tests/fuzz/run.sh [SECONDS] [TARGET...]    Build folder: $FUZZ_BUILD (default build-fuzz).
# Each line of the closing summary gives the target's executions and executions per second.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-30}"
shift || true
build="${FUZZ_BUILD:-$top/build-fuzz}"
all=(bmp_picture bmp_font unicode book layout_equivalence options history bookmarks language skin_colour path_cfg clock_request
  place_store cut_book sliced_layout text_matcher)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

max_len() {
  case "$1" in
    bmp_font) echo 16384 ;;
    book | layout_equivalence | cut_book) echo 8192 ;;
    sliced_layout | text_matcher) echo 2048 ;;
    bmp_picture | unicode | language) echo 4096 ;;
    history | bookmarks | place_store) echo 2048 ;;
    options | path_cfg) echo 512 ;;
    skin_colour) echo 256 ;;
    *) echo 64 ;;
  esac
}
dictionary() {
  case "$1" in
    bmp_picture | bmp_font) echo bmp ;;
    unicode | book | layout_equivalence | language | path_cfg | cut_book | sliced_layout | text_matcher) echo text ;;
    *) echo numbers ;;
  esac
}

# FUZZ_NO_BUILD=1 runs what an earlier run built, so that several runs can share one build folder.
if [ "${FUZZ_NO_BUILD:-0}" != 1 ]; then
  echo "=== fuzz build"
  CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELLUM_FUZZ=ON -DVELLUM_TESTS=OFF -DVELLUM_BENCH=OFF >/dev/null
  cmake --build "$build" --target fuzz_targets fontmaker -j"$(nproc)"
  "$top/tests/fuzz/make-seeds.sh" "$build/fuzz-seeds" "$build/tools/fontmaker"
fi

export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The targets write their inputs to files, and the options and history are saved with fsync:
# memory-backed scratch folders keep that from costing a disk write per input.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

failed=()
summary=()
for target in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$target"
  findings="$build/fuzz-findings/$target"
  log="$build/fuzz-logs/$target.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  echo "=== fuzzing $target for $seconds s"
  status=0
  "$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 -close_fd_mask=3 \
    -timeout=30 -rss_limit_mb=2048 -max_len="$(max_len "$target")" \
    -dict="$top/tests/fuzz/dict/$(dictionary "$target").dict" -artifact_prefix="$findings/" \
    "$corpus" "$build/fuzz-seeds/$target" >"$log" 2>&1 || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    tail -n 60 "$log"
    echo "$target FAILED (exit $status); inputs in $findings, log in $log"
  fi
  summary+=("$(printf '%-14s %6s s %12s runs %8s runs/s  %s' "$target" "$seconds" "${runs:-?}" "${speed:-?}" \
    "$([ "$status" -eq 0 ] && echo ok || echo FAILED)")")
done

echo "=== fuzz summary"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzzing found problems in: ${failed[*]}"
  exit 1
fi
