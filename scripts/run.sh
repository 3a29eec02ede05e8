#!/usr/bin/env bash
# Builds vellum with its bundled fonts, skins, languages and sample books, and starts it in a window.
# Only what running needs is built (the program, the tools that make the data, the data); the tests
# and benchmarks are left for scripts/test.sh and bench/run.sh.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --target run_folder -j"$(nproc)"
cd "$top/build/run"
exec ./vellum
