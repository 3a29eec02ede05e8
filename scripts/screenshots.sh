#!/usr/bin/env bash
# Remakes the README's screenshots (docs/screenshots/) from a headless run of the real screens.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build}"
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target screenshots run_folder
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$build/run/fonts" "$build/run/skins" "$build/run/lang" "$build/run/books" "$work/"
echo "$work/books" > "$work/path.cfg"
mkdir -p "$work/shots" "$top/docs/screenshots"
skins=$(cd "$work/skins" && ls)
(cd "$work" && SDL_VIDEODRIVER=dummy "$build/tools/screenshots" shots books/button_guide.txt $skins >/dev/null)
for bmp in "$work"/shots/*.bmp; do
  convert "$bmp" "$top/docs/screenshots/$(basename "${bmp%.bmp}").png"
done
ls "$top/docs/screenshots"
