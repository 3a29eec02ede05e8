#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets into OUT/<target>/, from small valid files: pictures in
# every BMP form SDL reads (ImageMagick), fonts made by our font maker, the bundled languages and
# sample books, and hand-written options, history, colour, path and clock files.
# Usage: tests/fuzz/make-seeds.sh OUT FONTMAKER [TTF_DIR]
set -euo pipefail
out="$1"
fontmaker="$2"
ttf_dir="${3:-/usr/share/fonts/truetype/dejavu}"
top="$(cd "$(dirname "$0")/../.." && pwd)"
rm -rf "$out"
for target in bmp_picture bmp_font unicode book layout_equivalence options history bookmarks language skin_colour path_cfg clock_request \
  place_store cut_book sliced_layout text_matcher; do
  mkdir -p "$out/$target"
done

# Pictures: 24-bit, OS/2 header, palettes of 1, 4 and 8 bits, 16-bit 565 and 555, 32-bit with alpha.
pic="$out/bmp_picture"
convert -size 5x3 xc:red -fill magenta -draw 'point 1,1' BMP3:"$pic/rgb24.bmp"
convert -size 4x2 xc:blue BMP2:"$pic/os2.bmp"
convert -size 9x2 xc:white -fill black -draw 'point 2,0' -type bilevel BMP3:"$pic/pal1.bmp"
convert -size 6x3 xc:green -fill magenta -draw 'point 0,0' -fill yellow -draw 'point 5,2' -colors 4 -depth 4 \
  -type palette BMP3:"$pic/pal4.bmp"
convert -size 40x2 gradient:red-blue -colors 64 -type palette BMP3:"$pic/pal8.bmp"
convert -size 3x3 xc:orange -define bmp:subtype=RGB565 "$pic/rgb565.bmp"
convert -size 3x3 xc:orange -define bmp:subtype=RGB555 "$pic/rgb555.bmp"
convert -size 3x2 xc:'rgba(10,200,30,0.5)' -define bmp:format=bmp4 "$pic/argb32.bmp"
cp "$top/tests/fixtures/bmp-8bit-without-palette.bmp" "$pic/"

# Fonts: a small font of each table, and the short one as an 8-bit palette picture.
font="$out/bmp_font"
"$fontmaker" --table short --size 5 --height 6 --no-antialias --out "$font/short.bmp" "$ttf_dir/DejaVuSans.ttf" >/dev/null
"$fontmaker" --table long --size 5 --height 6 --no-antialias --out "$font/long.bmp" "$ttf_dir/DejaVuSans.ttf" >/dev/null
convert "$font/short.bmp" -type palette BMP3:"$font/short-pal8.bmp"
cp "$pic/rgb24.bmp" "$pic/pal1.bmp" "$font/"

# Text: the sample books, in both encodings, and a few lines that reach every decoding path.
text="$out/unicode"
cp "$top/resources/books/"*.txt "$top/resources/books/latin1/"*.txt "$text/"
printf 'a\xc3\xa9\xe2\x80\x94\xef\xbc\xa1\xf0\x9f\x98\x80\xc3' >"$text/sequences.txt"
printf 'caf\xe9 ni\xf1o\r\n\xff\x80' >"$text/latin1-bytes.txt"

# Books: eight bytes of layout choices and moves, then the text.
book="$out/book"
n=0
for file in "$text"/*; do
  n=$((n + 1))
  { printf '\x03\x08\x02\x00\x04\x03\x05\x06'; head -c 3000 "$file"; } >"$book/utf8-justified-$n.txt"
  { printf '\x04\x00\x03\x02\x81\x01\xf0\x00'; head -c 3000 "$file"; } >"$book/latin1-indent-$n.txt"
done
{ printf '\x0b\x14\x02\x02\x02\x03\x00\x01'; printf 'word %.0s' $(seq 1 200); } >"$book/one-paragraph.txt"
{ printf '\x19\x00\x02\x01\x04\x05\x06\x00'; printf 'Line\n\n\tTabbed\r\n'; } >"$book/tall-font.txt"
{ printf '\x40\x00\x02\x02\x02\x03\x00\x50'; printf 'line %.0s\n' $(seq 1 1500); } >"$book/cut-short-while-open.txt"
{ printf '\xc0\x00\x02\x02\x02\x03\x00\x50'; printf 'line %.0s\n' $(seq 1 1500); } >"$book/cut-short-while-laid-out.txt"
{ printf '\x81\x00\x02\x00\x04\x03\x05\x06'; head -c 3000 "$text/$(ls "$text" | head -1)"; } >"$book/in-slices.txt"

# Both layouts: three bytes of encoding, indentation, column and font, then the text.
both="$out/layout_equivalence"
n=0
for file in "$text"/*; do
  n=$((n + 1))
  { printf '\x01\x38\x00'; head -c 3000 "$file"; } >"$both/utf8-cycling-$n.txt"
  { printf '\x02\x52\x02'; head -c 3000 "$file"; } >"$both/latin1-indent-varied-$n.txt"
done
{ printf '\x01\x22\x01'; printf 'a\xc0\x20bb \xc0\xa0cc\xe0\x80\xa0dd  \xc0\x20 ee\n'; } >"$both/malformed-spaces.txt"
# Wrapped paragraphs handed over whole, joined and not, with CR LF ends and odd bytes at the joints:
# a lone lead byte, an overlong zero, a four-byte character and an ISO 8859-1 letter read as UTF-8.
wrapped="$(for k in $(seq 1 60); do printf 'word%s ' "$k"; done | fold -s -w 40)"
odd="$(printf '%s\n' "$wrapped" | sed -e '3s/$/\xc3/' -e '5s/ $/\xc0\x80x /' -e '7s/$/\xf0\x90\x80\x80/' -e '9s/$/caf\xe9/')"
{ printf '\x0d\x60\x01'; printf '%s\n\n%s\n' "$odd" "$odd"; } >"$both/joined-odd-bytes.txt"
{ printf '\x0f\x80\x02'; printf '%s\n\n%s\n' "$odd" "$odd" | sed 's/$/\r/'; } >"$both/joined-crlf.txt"
{ printf '\x05\x50\x00'; printf '%s\n' "$odd" | sed 's/$/\r/'; } >"$both/whole-crlf.txt"

# Books laid out in slices and opened at a place: four bytes of encoding and joining, slice, place
# and moves, then a piece of book that the target repeats.
sliced="$out/sliced_layout"
n=0
for file in "$text"/*; do
  n=$((n + 1))
  { printf '\x01\x00\x80\x1b'; head -c 1500 "$file"; } >"$sliced/utf8-lines-$n.txt"
  { printf '\x07\x30\xf0\xe4'; head -c 1500 "$file"; } >"$sliced/joined-indent-$n.txt"
done
{ printf '\x0f\x05\x40\x55'; printf 'CHAPTER I\n\n%s\n\n' "$odd"; } >"$sliced/joined-odd-bytes.txt"

# Searches: a byte of encoding and start, a byte of query length, the query, then a piece of book.
matcher="$out/text_matcher"
n=0
for file in "$text"/*; do
  n=$((n + 1))
  { printf '\x01\x03the'; head -c 1500 "$file"; } >"$matcher/utf8-the-$n.txt"
  { printf '\x40\x04e a '; head -c 1500 "$file"; } >"$matcher/latin1-blank-$n.txt"
done
{ printf '\x01\x07stra\xc3\x9fe'; printf 'die STRASSE, die Stra\xc3\x9fe,\r\n  stra\xc3\x9fe\n\nstrasse\xc3'; } >"$matcher/sharp-s.txt"
{ printf '\x00\x08l arbol '; printf 'el \xc1rbol\n\xe1rbol l\xa0arbol'; } >"$matcher/latin1-accents.txt"

# Books cut while they load: six bytes of kind, delay and length left, then the text.
cut="$out/cut_book"
{ printf '\x00\x00\x40\x00\x10\x00'; printf 'L\0\xe9\0\n\0\x3d\xd8\x00\xde'; } >"$cut/utf16le.txt"
{ printf '\x06\x01\x00\x00\x00\x00'; printf '\0L\0\xe9\0\n'; } >"$cut/utf16be-progress.txt"
{ printf '\x01\x00\x10\x00\x00\x00'; printf 'first line\nlast line'; } >"$cut/over-the-limit.txt"
{ printf '\x05\x02\x00\x7f\xff\xff'; printf 'no line end at all'; } >"$cut/over-the-limit-progress.txt"

# Options: as written with every default, on one line, cut short, and as reading.cfg lines.
opt="$out/options"
printf '0\n0\n1\n0\nDejaVu_Serif\nCastellano\nChocolate\n' >"$opt/defaults.cfg"
printf '1 1 0 20 DejaVu_Sans English Night' >"$opt/one-line.cfg"
printf '1\n0\n1\n-2147483648\n' >"$opt/cut-short.cfg"
printf 'turning 1\nseconds 12\nparagraphs indented first\nsize 3\nseconds 61\n' >"$opt/reading.cfg"

# History: as the program writes it, and lines the reader must survive.
hist="$out/history"
printf '0 books/a.txt\n12.5 /card/books/b c.txt\n100 /x\n' >"$hist/written.dat"
printf '1e+38 big\nnan odd\n-3 negative\n\n42\n' >"$hist/odd.dat"

# Bookmarks: as the program writes them, and lines the reader must pass over.
marks="$out/bookmarks"
printf '70 books/a book.txt\n5 books/b.txt\n300 books/b.txt\n' >"$marks/written.dat"
printf '300 b\n5 b\n300 b\n-4 b\n1073741824 b\n12\n7 c\r\n9 d' >"$marks/odd.dat"

# Places: as the program writes them, and a store with one line damaged.
places="$out/place_store"
printf 'vellum places 1\n0 0 books/a.txt\n123456 4257 /card/books/b c.txt\n4294967295 10000 /x\n' >"$places/written.dat"
printf 'vellum places 1\n12 34 /a\n56 x /b\n' >"$places/damaged.dat"

# Languages: the bundled ones.
cp "$top/resources/lang/"*.lang "$out/language/"

# Skin colours.
printf '200 100 50\n' >"$out/skin_colour/one-line.cfg"
printf '300\n-1\n50 and more\n' >"$out/skin_colour/wrapping.cfg"

# Remembered folders.
printf 'books\n' >"$out/path_cfg/books.cfg"
printf 'books/inner\r\n' >"$out/path_cfg/crlf.cfg"
printf 'books/../books/inner/\n' >"$out/path_cfg/climbing.cfg"

# Clock requests.
for request in 200 50 ' -7' 647x 19 1431 99999999999999999999; do
  printf '%s' "$request" >"$out/clock_request/request-${request// /_}"
done
