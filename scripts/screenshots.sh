#!/usr/bin/env bash
# Remakes the README's screenshots (docs/screenshots/) from a headless run of the real screens.
# The file selector shows the sample books in /mnt/sd/books, where the console's card keeps them: the
# pictures are taken in a mount namespace of their own, where a scratch /mnt holds a copy of the books
# (nothing changes outside it). A skin that has a document font of its name (DejaVu_Serif_Night for
# Night) shows the reader page in that font.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build}"
cmake -S "$top" -B "$build" >/dev/null
build="$(cd "$build" && pwd)"
cmake --build "$build" -j"$(nproc)" --target screenshots run_folder
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$build/run/fonts" "$build/run/skins" "$build/run/lang" "$build/run/books" "$work/"
mkdir -p "$work/shots" "$top/docs/screenshots"
shots=()
for skin in $(cd "$work/skins" && ls); do
  if [ -f "$work/fonts/DejaVu_Serif_$skin.bmp" ]; then shots+=("$skin=DejaVu_Serif_$skin"); else shots+=("$skin"); fi
done

# A book of about 2 MB, the button guide over and over, for the loading screen half way through.
for i in $(seq 700); do cat "$work/books/button_guide.txt"; done > "$work/big_book.txt"

# A real novel cut down to its chapters, for the chapter list.
cp "$top/tests/fixtures/books/en_don_quixote_chapters.txt" "$work/chapters_book.txt"

take() {
  local books="$1"
  echo "$books" > "$work/path.cfg"
  (cd "$work" && SDL_VIDEODRIVER=dummy "$build/tools/screenshots" --half-loaded "$work/big_book.txt" \
    --joined "$books/die_koenigin_am_fenster.txt" --characters "$books/latin_characters.txt" \
    --chapters "$work/chapters_book.txt" \
    shots "$books/button_guide.txt" "${shots[@]}" >/dev/null)
}
export -f take
export work build
if unshare --map-root-user --mount true 2>/dev/null; then
  unshare --map-root-user --mount bash -c '
    set -e
    mount -t tmpfs tmpfs /mnt
    mkdir -p /mnt/sd/books
    cp -r "$work/books/." /mnt/sd/books/
    shots=("$@")
    take /mnt/sd/books' bash "${shots[@]}"
else
  echo "screenshots.sh: no mount namespace here; the selector shows the temporary folder instead" >&2
  take "$work/books"
fi
for bmp in "$work"/shots/*.bmp; do
  convert "$bmp" "$top/docs/screenshots/$(basename "${bmp%.bmp}").png"
done
ls "$top/docs/screenshots"
