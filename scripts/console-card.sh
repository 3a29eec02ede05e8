#!/usr/bin/env bash
# Builds the console's card package in one step: the data tools for this machine (they make the fonts,
# skins and sample books), then vellum and clockrun with the Open2x toolchain, then the card folder and
# its zip. The toolchain's folder is /opt/open2x/gcc-4.1.1-glibc-2.3.6 unless VELLUM_OPEN2X_DIR names
# another (the folder may have been moved since it was installed).
#   usage: [VELLUM_OPEN2X_DIR=<folder>] scripts/console-card.sh [console build folder, build-gp2x by default]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build-gp2x}"
host="$top/build-host"
jobs="$(nproc)"

cmake -S "$top" -B "$host" -DVELLUM_TESTS=OFF -DVELLUM_BENCH=OFF >/dev/null
cmake --build "$host" -j"$jobs" --target fontmaker skinmaker bookmaker
cmake -S "$top" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/arm-open2x-linux.cmake" \
  -DVELLUM_HOST_TOOLS="$host/tools" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$jobs" --target package
echo "The card folder is $build/card/vellum/, zipped as $(ls "$build"/vellum-card-*.zip)"
