#!/usr/bin/env bash
# Builds vellum with its bundled fonts, skins, languages and sample books, and starts it in a window.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j"$(nproc)"
cd "$top/build/run"
exec ./vellum
