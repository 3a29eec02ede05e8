#!/usr/bin/env bash
# Builds vellum for 32-bit ARM (ARMv4T) with Debian's arm-linux-gnueabi cross compiler, the console's code
# as C++03 as the console's own compiler takes it, checks that the project's objects hold nothing newer than
# ARMv4T, and runs every test under qemu-arm. Nothing is registered with the kernel: the emulator is named in front of each
# ARM program by CMake and by the tests.
#   usage: scripts/cross-arm.sh [--no-test] [build folder, build-arm by default]
# The target's SDL 1.2, SDL_ttf, GoogleTest and the libraries they need are Debian's armel packages,
# downloaded and unpacked into <build>/sysroot (Debian 12 cannot install them beside the amd64 ones).
# The tools that make the run folder are built natively first, in the native build $VELLUM_HOST_BUILD
# (made in build-host when not given).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
run_tests=1
if [ "${1:-}" = "--no-test" ]; then run_tests=0; shift; fi
build="$(mkdir -p "${1:-$top/build-arm}" && cd "${1:-$top/build-arm}" && pwd)"
host_build="${VELLUM_HOST_BUILD:-$top/build-host}"
triplet=arm-linux-gnueabi
sysroot="$build/sysroot"
jobs="$(nproc)"

"$top/scripts/install-deps.sh"

# --- the target's libraries, from Debian's armel packages, through an apt of our own in the build folder
fetch_target_libraries() {
  [ -f "$sysroot/.complete" ] && return 0
  local apt="$build/apt"
  rm -rf "$sysroot" "$apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/debs" "$sysroot"
  : > "$apt/status"
  echo "deb [arch=armel signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${VELLUM_DEBIAN_MIRROR:-http://deb.debian.org/debian} bookworm main" \
    > "$apt/sources.list"
  local options=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o Dir::State::Lists="$apt/lists" -o Dir::State::status="$apt/status" -o Dir::Cache="$apt/cache"
    -o APT::Architecture=armel -o APT::Architectures::=armel -o Debug::NoLocking=1)
  apt-get "${options[@]}" -qq update
  # The run-time libraries SDL and SDL_ttf need, less the C and C++ libraries the cross compiler brings.
  local packages
  packages="$(apt-get "${options[@]}" install -s --no-install-recommends libsdl1.2debian libsdl-ttf2.0-0 \
    | awk '/^Inst /{ print $2 }' | grep -v -x -E 'libc6|libgcc-s1|libstdc\+\+6|gcc-12-base')"
  # Headers, pkg-config files and link names, and GoogleTest built for the target.
  packages="$packages libsdl1.2-dev libsdl-ttf2.0-dev libgtest-dev"
  # shellcheck disable=SC2086
  (cd "$apt/debs" && apt-get "${options[@]}" -qq download $packages)
  for deb in "$apt/debs"/*.deb; do dpkg -x "$deb" "$sysroot"; done
  echo "$(ls "$apt/debs" | wc -l) target packages unpacked into $sysroot"
  touch "$sysroot/.complete"
}

# --- the tools for the build machine
build_host_tools() {
  [ -f "$host_build/CMakeCache.txt" ] || cmake -S "$top" -B "$host_build" -DVELLUM_BENCH=OFF -DVELLUM_TESTS=OFF >/dev/null
  cmake --build "$host_build" -j"$jobs" --target fontmaker skinmaker bookmaker
}

fetch_target_libraries
build_host_tools

libs="$sysroot/usr/lib/$triplet:$sysroot/lib/$triplet:$sysroot/usr/lib/$triplet/pulseaudio"
cmake -S "$top" -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/arm-linux-gnueabi.cmake" \
  -DVELLUM_ARM_SYSROOT="$sysroot" \
  -DVELLUM_ARM_LIBDIRS="$sysroot/usr/lib/$triplet/pulseaudio" \
  -DVELLUM_HOST_TOOLS="$host_build/tools" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v qemu-arm);-L;/usr/$triplet;-E;LD_LIBRARY_PATH=$libs" \
  -DVELLUM_CXX03=ON -DVELLUM_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs"
"$top/scripts/check-armv4t.sh" "$build"
[ "$run_tests" -eq 1 ] || exit 0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --test-dir "$build" -j"$jobs" --output-on-failure
