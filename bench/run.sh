#!/bin/sh
# Measures loading and laying out a book and drawing one page, on a corpus made here:
# about 5 MB of prose, once ASCII only, once UTF-8 with accented letters and once the same
# as ISO 8859-1. Uses the bundled DejaVu_Serif font, a 320-pixel page and no margin.
#
#   bench/run.sh [BUILD_DIR]      (default: build-bench next to this folder, a Release build)
#
# Needs: cmake, a C++ compiler, awk, iconv, fold, valgrind, /usr/bin/time.
set -eu

REPO=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$REPO/build-bench}
JOBS=${JOBS:-2}

cmake -S "$REPO" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVELLUM_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target layout_bench run_folder >/dev/null

BENCH=$BUILD/bench/layout_bench
FONT=$BUILD/run/fonts/DejaVu_Serif.bmp
DATA=$BUILD/bench-corpus
mkdir -p "$DATA"

# ---- corpus -------------------------------------------------------------------------------
# Sentences of 5 to 22 words, paragraphs of 2 to 8 sentences, one paragraph per line with an
# empty line between paragraphs. The same random sequence drives both word lists, so the two
# books have the same shape. awk's own generator with a fixed seed keeps it repeatable.
make_book() { # $1 = accents (0 or 1), $2 = bytes wanted
    awk -v accents="$1" -v wanted="$2" 'BEGIN {
        srand(20240601)
        n = split("the of and to in a was he that it his her with as had for she you not on at be " \
            "but by which have from they this all were my there one we so an said no would when " \
            "what their if them been out who into more will some time could then about like only " \
            "over other upon very little now before down your great made than well good after first " \
            "never old man house long way came through night again where hand eyes face door light " \
            "small room heard under while might still thought something across water morning road " \
            "young window behind nothing letter quietly towards garden himself herself against " \
            "because already evening silence whispered remembered afterwards together mountain", plain, " ")
        m = split("été père mère déjà où à là garçon naïve café niño señor corazón canción fenêtre " \
            "forêt âme île élève hôtel château bientôt même français über schön müde Straße " \
            "Mädchen Brücke tête fête rêve année lumière rivière étoile cœur grâce façade crème " \
            "Ángel María José también después mañana pequeño", accented, " ")
        size = 0
        while (size < wanted) {
            sentences = 2 + int(rand() * 7)
            line = ""
            for (s = 0; s < sentences; s++) {
                words = 5 + int(rand() * 18)
                for (w = 0; w < words; w++) {
                    pick = rand()
                    if (accents && pick < 0.25)
                        word = accented[1 + int(rand() * m)]
                    else
                        word = plain[1 + int(rand() * n)]
                    if (w == 0)
                        word = toupper(substr(word, 1, 1)) substr(word, 2)
                    if (w > 0 && w < words - 1 && rand() < 0.08)
                        word = word ","
                    line = line (line == "" ? "" : " ") word
                }
                r = rand()
                line = line (r < 0.8 ? "." : (r < 0.9 ? "?" : "!"))
            }
            print line
            print ""
            size += length(line) + 2
        }
    }'
}

SIZE=$((5 * 1024 * 1024))
make_book 0 $SIZE | head -c $SIZE > "$DATA/ascii.txt"
make_book 1 $SIZE > "$DATA/utf8.tmp"
# Cut at a line end so that no character is split.
head -c $SIZE "$DATA/utf8.tmp" | sed '$d' > "$DATA/utf8.txt"
rm -f "$DATA/utf8.tmp"
iconv -f UTF-8 -t ISO-8859-1//TRANSLIT "$DATA/utf8.txt" > "$DATA/latin1.txt"
: > "$DATA/empty.txt"
for book in ascii utf8 latin1; do
    head -c 1048576 "$DATA/$book.txt" | sed '$d' > "$DATA/$book-1mb.txt"
done

encoding_of() { [ "$1" = utf8 ] && echo utf8 || echo latin1; }
bytes_of() { wc -c < "$1" | tr -d ' '; }

# Instructions of a whole run of the bench program, as callgrind counts them.
instructions() { # $1 = book, $2 = encoding, $3 = draws, further arguments go to valgrind
    book=$1 enc=$2 draws=$3
    shift 3
    out=$DATA/callgrind.out
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" "$BENCH" "$FONT" "$book" "$enc" "$draws" \
        >/dev/null 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$out"
}

echo "vellum layout benchmark: DejaVu_Serif, 320-pixel page, no margin, justified and indented"
echo "corpus in $DATA (1 MB = 1048576 bytes)"
echo

# ---- load + layout throughput against fold ------------------------------------------------------
# Best of five runs each. Wall time suffers when other programs share the processor, so the
# processor time of each run (user + system) is given as well; fold's comes from /usr/bin/time.
printf '%-8s %10s %9s %9s %9s %9s %9s %9s\n' book bytes lines "MB/s" "cpu MB/s" "fold s" "fold cpu" "vs fold"
for book in ascii utf8 latin1; do
    file=$DATA/$book.txt
    enc=$(encoding_of $book)
    wall=1e9 cpu=1e9 fold_wall=1e9 fold_cpu=1e9
    for run in 1 2 3 4 5; do
        set -- $("$BENCH" "$FONT" "$file" "$enc")
        lines=$4
        wall=$(awk -v a="$6" -v b="$wall" 'BEGIN { print (a < b ? a : b) }')
        cpu=$(awk -v a="$8" -v b="$cpu" 'BEGIN { print (a < b ? a : b) }')
        # Ten folds per measurement, as /usr/bin/time counts in hundredths of a second.
        set -- $(/usr/bin/time -f "%e %U %S" sh -c 'for k in 1 2 3 4 5 6 7 8 9 10; do
            fold -s -w 53 "$1" >/dev/null; done' fold "$file" 2>&1)
        fold_wall=$(awk -v a="$1" -v b="$fold_wall" 'BEGIN { print (a / 10 < b ? a / 10 : b) }')
        fold_cpu=$(awk -v a="$2" -v s="$3" -v b="$fold_cpu" 'BEGIN { print ((a + s) / 10 < b ? (a + s) / 10 : b) }')
    done
    bytes=$(bytes_of "$file")
    awk -v b="$book" -v n="$bytes" -v l="$lines" -v w="$wall" -v c="$cpu" -v fw="$fold_wall" -v fc="$fold_cpu" 'BEGIN {
        printf "%-8s %10d %9d %9.1f %9.1f %9.3f %9.3f %8.2fx\n", b, n, l, n / 1048576 / w, n / 1048576 / c, fw, fc, c / fc }'
done
echo "(MB/s: load + layout only, wall and processor time; vs fold: our processor time divided by"
echo " that of fold -s -w 53 on the same file)"
echo

# ---- instructions per input byte --------------------------------------------------------------
empty=$(instructions "$DATA/empty.txt" latin1 0)
printf '%-8s %10s %14s %10s\n' slice bytes instructions "per byte"
for book in ascii utf8 latin1; do
    file=$DATA/$book-1mb.txt
    total=$(instructions "$file" "$(encoding_of $book)" 0)
    bytes=$(bytes_of "$file")
    awk -v b="$book" -v n="$bytes" -v t="$total" -v e="$empty" 'BEGIN {
        printf "%-8s %10d %14d %10.1f\n", b, n, t - e, (t - e) / n }'
done
echo "(callgrind, whole run on a 1 MB slice minus a run on an empty file)"
echo

# ---- peak memory --------------------------------------------------------------------------
peak_kb() { /usr/bin/time -v "$BENCH" "$FONT" "$1" "$2" 2>&1 >/dev/null |
    awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }'; }
base_kb=$(peak_kb "$DATA/empty.txt" latin1)
printf '%-8s %10s %12s %10s %14s\n' book bytes "peak KB" "per byte" "above empty"
for book in ascii utf8 latin1; do
    file=$DATA/$book.txt
    kb=$(peak_kb "$file" "$(encoding_of $book)")
    bytes=$(bytes_of "$file")
    awk -v b="$book" -v n="$bytes" -v k="$kb" -v e="$base_kb" 'BEGIN {
        printf "%-8s %10d %12d %10.2f %14.2f\n", b, n, k, k * 1024 / n, (k - e) * 1024 / n }'
done
echo "(peak resident set of the whole process, /usr/bin/time -v; empty file: $base_kb KB)"
echo

# ---- one page -----------------------------------------------------------------------------
printf '%-8s %16s %16s\n' book "first draw" "later draws"
for book in ascii utf8; do
    file=$DATA/$book.txt
    enc=$(encoding_of $book)
    one=$(instructions "$file" "$enc" 1 --collect-atstart=no --toggle-collect='*draw_page*')
    eleven=$(instructions "$file" "$enc" 11 --collect-atstart=no --toggle-collect='*draw_page*')
    awk -v b="$book" -v o="$one" -v e="$eleven" 'BEGIN { printf "%-8s %16d %16d\n", b, o, (e - o) / 10 }'
done
echo "(instructions to draw the page at the middle of the book on a 320 x 240, 16-bit screen of"
echo " SDL's dummy driver; the first draw also places the characters of the page's lines)"
echo

# ---- font load ----------------------------------------------------------------------------
# With a screen open, the font converts its image to the screen's pixel format as it loads:
# a cost paid once per font, which is what makes each page cheap to draw.
plain=$(instructions "$DATA/empty.txt" latin1 0 --collect-atstart=no --toggle-collect='BitmapFont::load*')
screen=$(instructions "$DATA/empty.txt" latin1 1 --collect-atstart=no --toggle-collect='BitmapFont::load*')
printf '%-28s %14s\n' "font load" instructions
printf '%-28s %14d\n' "without a screen" "$plain" "with the screen's copy" "$screen"
echo "(DejaVu_Serif, once per font loaded)"
