#!/usr/bin/env bash
# Runs a native build's tests against sdl12-compat, the SDL 1.2 that runs over SDL 2, in place of the
# classic SDL 1.2 the build links. Debian's libsdl1.2-compat conflicts with libsdl1.2-dev, so it is not
# installed: it and SDL 2 (with whatever SDL 2 needs that this machine lacks) are downloaded and
# unpacked into <build>/sdl12-compat, and the tests find them through LD_LIBRARY_PATH.
#   usage: scripts/sdl12-compat.sh <native build folder, already built>
set -euo pipefail
build="$(cd "$1" && pwd)"
root="$build/sdl12-compat"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)"
# sdl12-compat keeps its libSDL-1.2.so.0 in a folder of its own; SDL 2 lies in the usual one.
libdir="$root/usr/lib/$multiarch/sdl12-compat"
sdl2dir="$root/usr/lib/$multiarch"

if [ ! -f "$root/.complete" ]; then
  rm -rf "$root"
  mkdir -p "$root/debs"
  missing="$(apt-get install -s --no-install-recommends libsdl2-2.0-0 | awk '/^Inst /{ print $2 }')"
  # shellcheck disable=SC2086
  (cd "$root/debs" && apt-get -qq download libsdl1.2-compat $missing)
  for deb in "$root/debs"/*.deb; do dpkg -x "$deb" "$root"; done
  touch "$root/.complete"
fi
[ -e "$libdir/libSDL-1.2.so.0" ] || { echo "sdl12-compat: no libSDL-1.2.so.0 in $libdir" >&2; exit 1; }

# The programs must really load sdl12-compat: it is the library that brings SDL 2 along. grep reads
# all of ldd's output (no -q), so that ldd is never cut off by a closed pipe, which pipefail would count.
LD_LIBRARY_PATH="$libdir:$sdl2dir" ldd "$build/vellum" | grep "$libdir/libSDL-1.2.so.0" >/dev/null \
  || { echo "sdl12-compat: $build/vellum does not load $libdir/libSDL-1.2.so.0" >&2; exit 1; }

export LD_LIBRARY_PATH="$libdir:$sdl2dir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure
