#!/bin/sh
# Measures loading and laying out a book and drawing its pages, on corpora made here, and prints one
# table of every figure with its goal beside it. Seven books, each at 5 MB and 20 MB: prose in ASCII,
# prose in UTF-8 with accented letters, the same prose in ISO 8859-1, UTF-8 short lines of 20 to 60
# bytes (verse, sayings, dialogue), and the three prose books wrapped at 72 columns by fold -s, as
# most books come, laid out with their lines joined into paragraphs (the books ending in -w). Uses
# the bundled DejaVu_Serif font on a 320-pixel page without margin, justified and indented, as the
# reader lays a book out.
#
#   bench/run.sh [BUILD_DIR]      (default: build-bench next to this folder, a Release build)
#   PAIRS=7 bench/run.sh          (pairs of runs behind each processor-time ratio)
#   BASE_BENCH=OLD/layout_bench bench/run.sh
#                                 (also times an older build's bench program on the empty book, in
#                                  every pair, to compare start-up and exit)
#
# Needs: cmake, a C++ compiler, awk, iconv, fold, valgrind.
set -eu

REPO=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$REPO/build-bench}
JOBS=${JOBS:-2}
PAIRS=${PAIRS:-7}

cmake -S "$REPO" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVELLUM_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target layout_bench open_bench search_bench proc_stats run_folder >/dev/null

BENCH=$BUILD/bench/layout_bench
OPEN=$BUILD/bench/open_bench
SEARCH=$BUILD/bench/search_bench
STATS=$BUILD/bench/proc_stats
FONT=$BUILD/run/fonts/DejaVu_Serif.bmp
DATA=$BUILD/bench-corpus
mkdir -p "$DATA"

# ---- corpora ------------------------------------------------------------------------------------
# Prose: sentences of 5 to 22 words, paragraphs of 2 to 8 sentences, one paragraph per line with an
# empty line between paragraphs. Short lines: 20 to 60 bytes each, in stanzas of 2 to 8 lines with an
# empty line between them. One word in four is accented in the UTF-8 books. awk's own generator with
# a fixed seed keeps the books the same from run to run.
make_book() { # $1 = accents (0 or 1), $2 = short lines (0 or 1), $3 = bytes wanted
    awk -v accents="$1" -v short="$2" -v wanted="$3" '
    function word() {
        if (accents && rand() < 0.25)
            return accented[1 + int(rand() * m)]
        return plain[1 + int(rand() * n)]
    }
    BEGIN {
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
            if (short) {
                lines = 2 + int(rand() * 7)
                for (l = 0; l < lines; l++) {
                    target = 20 + int(rand() * 41)
                    line = word()
                    line = toupper(substr(line, 1, 1)) substr(line, 2)
                    while (length(line) < target - 4)
                        line = line " " word()
                    r = rand()
                    line = line (r < 0.5 ? "," : (r < 0.8 ? "." : (r < 0.9 ? "?" : "!")))
                    print line
                    size += length(line) + 1
                }
            } else {
                sentences = 2 + int(rand() * 7)
                line = ""
                for (s = 0; s < sentences; s++) {
                    words = 5 + int(rand() * 18)
                    for (w = 0; w < words; w++) {
                        one = word()
                        if (w == 0)
                            one = toupper(substr(one, 1, 1)) substr(one, 2)
                        if (w > 0 && w < words - 1 && rand() < 0.08)
                            one = one ","
                        line = line (line == "" ? "" : " ") one
                    }
                    r = rand()
                    line = line (r < 0.8 ? "." : (r < 0.9 ? "?" : "!"))
                }
                print line
                size += length(line) + 1
            }
            print ""
            size += 1
        }
    }'
}

MB=1048576
# Cuts a book to at most $2 bytes at a line end, so that no character is split.
cut_book() { head -c "$2" "$1" | sed '$d'; }

if [ ! -s "$DATA/short-20.txt" ]; then
    make_book 0 0 $((21 * MB)) > "$DATA/ascii.all"
    make_book 1 0 $((21 * MB)) > "$DATA/utf8.all"
    make_book 1 1 $((21 * MB)) > "$DATA/short.all"
    for book in ascii utf8 short; do
        for size in 1 5 20; do
            cut_book "$DATA/$book.all" $((size * MB)) > "$DATA/$book-$size.txt"
        done
        rm -f "$DATA/$book.all"
    done
    for size in 1 5 20; do
        iconv -f UTF-8 -t ISO-8859-1//TRANSLIT "$DATA/utf8-$size.txt" > "$DATA/latin1-$size.txt"
    done
fi
if [ ! -s "$DATA/latin1-w-20.txt" ]; then
    for book in ascii utf8 latin1; do
        for size in 1 5 20; do
            fold -s -w 72 "$DATA/$book-$size.txt" > "$DATA/$book-w-$size.txt"
        done
    done
fi
: > "$DATA/empty.txt"
# 50 MB books, for opening at a place and for the memory of a whole layout.
for book in ascii utf8-w; do
    [ -s "$DATA/$book-50.txt" ] || cat "$DATA/$book-20.txt" "$DATA/$book-20.txt" "$DATA/$book-5.txt" "$DATA/$book-5.txt" \
        > "$DATA/$book-50.txt"
done

BOOKS="ascii utf8 latin1 short ascii-w utf8-w latin1-w"
encoding_of() { case $1 in utf8 | short | utf8-w) echo utf8 ;; *) echo latin1 ;; esac; }
# The wrapped books are laid out with their lines joined.
joined_of() { case $1 in *-w) echo --joined ;; esac; }
bytes_of() { wc -c < "$1" | tr -d ' '; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# Instructions of a whole run of the bench program, as callgrind counts them. With PROGRESS=--progress
# the load tells a counting callback how far it has come, as the loading screen follows it.
PROGRESS=
JOINED=
instructions() { # $1 = book, $2 = encoding, $3 = draws, further arguments go to valgrind
    book=$1 enc=$2 draws=$3
    shift 3
    out=$DATA/callgrind.out
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" "$BENCH" $PROGRESS $JOINED "$FONT" "$book" "$enc" \
        "$draws" >/dev/null 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$out"
}

# ---- processor time and peak memory, pair by pair --------------------------------------------------
# Each pair runs, one right after the other: the bench on the book, the bench on an empty book,
# fold -s -w 53 on the book and true. The pair's ratio is (book - empty) / (fold - true), in processor
# time (user + system) of each whole process; the table gives the median over the pairs.
RESULTS=$DATA/results.txt
: > "$RESULTS"
for size in 5 20; do
    for book in $BOOKS; do
        file=$DATA/$book-$size.txt
        enc=$(encoding_of $book)
        for pair in $(seq "$PAIRS"); do
            set -- $("$STATS" "$BENCH" $(joined_of $book) "$FONT" "$file" "$enc")
            cpu_book=$1 rss_book=$2
            set -- $("$STATS" "$BENCH" $(joined_of $book) "$FONT" "$DATA/empty.txt" "$enc")
            cpu_empty=$1 rss_empty=$2
            set -- $("$STATS" fold -s -w 53 "$file")
            cpu_fold=$1
            set -- $("$STATS" true)
            cpu_true=$1
            cpu_base=-
            if [ -n "${BASE_BENCH:-}" ]; then
                set -- $("$STATS" "$BASE_BENCH" "$FONT" "$DATA/empty.txt" "$enc")
                cpu_base=$1
            fi
            echo "$size $book $(bytes_of "$file") $cpu_book $rss_book $cpu_empty $rss_empty $cpu_fold $cpu_true $cpu_base" >> "$RESULTS"
        done
    done
done

figure() { # $1 = size, $2 = book, $3 = awk expression over the pair's fields; the median of the pairs
    awk -v s="$1" -v b="$2" '$1 == s && $2 == b { bytes = $3; book = $4; rss = $5; empty = $6; rss_empty = $7;
        fold = $8; tru = $9; print '"$3"' }' "$RESULTS" | median
}

# ---- instructions per byte and per page ---------------------------------------------------------------
empty_instr=$(instructions "$DATA/empty.txt" latin1 0)
for book in $BOOKS; do
    file=$DATA/$book-1.txt
    JOINED=$(joined_of $book)
    total=$(instructions "$file" "$(encoding_of $book)" 0)
    PROGRESS=--progress
    followed=$(instructions "$file" "$(encoding_of $book)" 0)
    PROGRESS=
    JOINED=
    echo "$book $(bytes_of "$file") $total $followed" >> "$DATA/instructions.txt.new"
done
mv "$DATA/instructions.txt.new" "$DATA/instructions.txt"
PAGES=20
page_instr=$(instructions "$DATA/utf8-5.txt" utf8 $PAGES --collect-atstart=no --toggle-collect='*draw_page*')
step_instr=$(instructions "$DATA/utf8-5.txt" utf8 $PAGES --collect-atstart=no --toggle-collect='*draw_line_step*')

# ---- opening a book at a place, and its layout finished in slices ----------------------------------
# Instructions from the book's file to its first page on the screen (open_bench's open_at), and the
# bytes of the book in the page cache after it, the book dropped from the cache before.
open_instructions() { # $1 = book, $2 = encoding, $3 = per cent, further arguments go to open_bench first
    book=$1 enc=$2 percent=$3
    shift 3
    out=$DATA/callgrind-open.out
    valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no --toggle-collect='*open_at*' \
        "$OPEN" "$@" "$FONT" "$book" "$enc" "$percent" >/dev/null 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$out"
}
read_before() { "$OPEN" "$@" | awk '{ print $2 }'; }
: > "$DATA/open.txt.new"
for book in ascii utf8-w; do
    enc=$(encoding_of $book)
    for size in 1 20 50; do
        for percent in 0 50 99; do
            echo "$book $size $percent $(open_instructions "$DATA/$book-$size.txt" "$enc" $percent $(joined_of $book)) $(read_before $(joined_of $book) "$FONT" "$DATA/$book-$size.txt" "$enc" $percent)" \
                >> "$DATA/open.txt.new"
        done
    done
done
mv "$DATA/open.txt.new" "$DATA/open.txt"
# The whole layout in slices, as the reader lays a book out while it rests: instructions of a whole
# run of open_bench opening the book and laying it out a slice at a time, less the same on the empty
# book, as the load + layout row has it for a layout at once.
whole_run() { # $1 = book, $2 = encoding, further arguments go to open_bench first
    book=$1 enc=$2
    shift 2
    out=$DATA/callgrind-slices.out
    valgrind --tool=callgrind --callgrind-out-file="$out" "$OPEN" "$@" "$FONT" "$book" "$enc" slices >/dev/null 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$out"
}
slices_empty=$(whole_run "$DATA/empty.txt" latin1)
: > "$DATA/slices.txt.new"
for book in $BOOKS; do
    echo "$book $(bytes_of "$DATA/$book-1.txt") $(whole_run "$DATA/$book-1.txt" "$(encoding_of $book)" $(joined_of $book))" >> "$DATA/slices.txt.new"
done
mv "$DATA/slices.txt.new" "$DATA/slices.txt"
anonymous() { "$OPEN" "$@" | awk '{ for (i = 1; i < NF; i++) if ($i == "anonymous_kb") print $(i + 1) }'; }
anonymous_empty=$(anonymous "$FONT" "$DATA/empty.txt" latin1 0 finish)

# ---- searching real books ----------------------------------------------------------------------------
# The real books in bench/books, whole, UTF-8 as they come and the French one in ISO 8859-1 too, each
# searched from its start for queries it does not hold: every byte is searched. The queries begin
# with the commonest letters of the languages, and one with accented ones.
for book in en_don_quixote fr_monte_cristo_1 de_faust_1 it_pinocchio; do
    [ -s "$DATA/$book.txt" ] || gzip -dc "$REPO/bench/books/$book.txt.gz" > "$DATA/$book.txt"
done
[ -s "$DATA/fr_monte_cristo_1-latin1.txt" ] || iconv -f UTF-8 -t ISO-8859-1//TRANSLIT "$DATA/fr_monte_cristo_1.txt" \
    > "$DATA/fr_monte_cristo_1-latin1.txt"
# Don Quixote eight times over: a 19 MB book, for the memory a search holds.
[ -s "$DATA/en_don_quixote-x8.txt" ] || for k in 1 2 3 4 5 6 7 8; do cat "$DATA/en_don_quixote.txt"; done \
    > "$DATA/en_don_quixote-x8.txt"
SEARCH_BOOKS="en_don_quixote:utf8 fr_monte_cristo_1:utf8 fr_monte_cristo_1-latin1:latin1 de_faust_1:utf8 it_pinocchio:utf8"
search_instructions() { # $1 = book, $2 = encoding, $3 = query
    out=$DATA/callgrind-search.out
    valgrind --tool=callgrind --callgrind-out-file="$out" "$SEARCH" "$1" "$2" "$3" >/dev/null 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$out"
}
: > "$DATA/search.txt.new"
for query in "elephant zebra" "the xylophone" "été zèbre"; do
    for entry in $SEARCH_BOOKS; do
        book=${entry%%:*} enc=${entry##*:}
        echo "$book $enc $(bytes_of "$DATA/$book.txt") $(search_instructions "$DATA/$book.txt" "$enc" "$query") \
            $(search_instructions "$DATA/empty.txt" "$enc" "$query") $query" >> "$DATA/search.txt.new"
    done
done
mv "$DATA/search.txt.new" "$DATA/search.txt"
search_anonymous() { "$SEARCH" "$@" | awk '{ for (i = 1; i < NF; i++) if ($i == "anonymous_kb") print $(i + 1) }'; }

# ---- the table ----------------------------------------------------------------------------------------
row() { printf '%-46s %-7s %10s %10s   %s\n' "$@"; }
echo "vellum layout benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "DejaVu_Serif, 320-pixel page, no margin, justified and indented; $PAIRS pairs of runs per ratio"
echo
row figure book "5 MB" "20 MB" goal
# One row a book: the expression over the 5 MB and the 20 MB runs, printed with the given format.
book_rows() {
    local title=$1 expression=$2 format=$3 goal=$4 book
    row "$title" "" "" "" ""
    for book in $BOOKS; do
        row "" $book $(for s in 5 20; do figure $s $book "$expression" | awk -v f="$format" '{ printf f " ", $1 }'; done) "$goal"
    done
}
book_rows "peak memory above the empty-book run, per byte" '(rss - rss_empty) * 1024 / bytes' '%.2f' "<= 1.3"
book_rows "peak memory of the whole run, MB" 'rss / 1024' '%.1f' "<= 36 (20 MB)"
book_rows "processor time ÷ fold -s -w 53 (median)" '(book - empty) / (fold - tru)' '%.2f' "<= 1.5"
book_rows "processor time of the book run, s (median)" 'book' '%.3f' "-"
book_rows "processor time of fold -s -w 53, s (median)" 'fold' '%.3f' "-"
empty_cpu=$(awk '{ print $6 }' "$RESULTS" | median)
row "processor time of the empty-book run, s" "(all)" "$(printf '%.3f' "$empty_cpu")" "" "no worse than before"
if [ -n "${BASE_BENCH:-}" ]; then
    base_cpu=$(awk '{ print $10 }' "$RESULTS" | median)
    row "  the same, BASE_BENCH's build" "(all)" "$(printf '%.3f' "$base_cpu")" "" "-"
fi
# One row a book of the 1 MB callgrind runs: the awk expression over t (load + layout), f (the same
# with the progress followed), e (the empty book) and n (the book's bytes).
instruction_rows() {
    local title=$1 expression=$2 format=$3 goal=$4 book bytes total followed
    row "$title" "" "1 MB" "" ""
    while read -r book bytes total followed; do
        local book_goal=$goal
        [ "$goal" = per-byte ] && case $book in utf8 | short | utf8-w) book_goal="<= 25.5" ;; *) book_goal="<= 20.4" ;; esac
        row "" "$book" "$(awk -v t="$total" -v f="$followed" -v e="$empty_instr" -v n="$bytes" \
            "BEGIN { printf \"$format\", $expression }")" "" "$book_goal"
    done < "$DATA/instructions.txt"
}
instruction_rows "instructions per byte, load + layout" '(t - e) / n' '%.1f' per-byte
instruction_rows "the same with the progress followed" '(f - e) / n' '%.1f' "-"
instruction_rows "more instructions with the progress followed, %" '(f - t) * 100 / (t - e)' '%.3f' "<= 1"
row "instructions per byte, laid out in slices while resting" "" "1 MB" "" ""
while read -r book bytes total; do
    case $book in utf8 | short | utf8-w) goal="<= 25.5" ;; *) goal="<= 20.4" ;; esac
    row "" "$book" "$(awk -v t="$total" -v e="$slices_empty" -v n="$bytes" 'BEGIN { printf "%.1f", (t - e) / n }')" "" "$goal"
done < "$DATA/slices.txt"
row "instructions per full page drawn, millions" utf8 "$(awk -v t="$page_instr" -v p=$PAGES 'BEGIN { printf "%.3f", t / p / 1e6 }')" "" "<= 0.5"
row "instructions per step of a line, millions" utf8 "$(awk -v t="$step_instr" -v p=$PAGES 'BEGIN { printf "%.3f", t / p / 1e6 }')" "" "<= 0.25"
# One row a book and size: the figures at 0 %, 50 % and 99 %.
place_rows() { # $1 = title, $2 = awk expression over i (instructions) and b (bytes read), $3 = goal
    printf '%-46s %-14s %-21s %s\n' "$1" book "0 %, 50 %, 99 %" ""
    while read -r book size percent instr bytes; do
        [ "$percent" = 0 ] && figures=""
        figures="$figures $(awk -v i="$instr" -v b="$bytes" "BEGIN { printf \"%s\", $2 }")"
        [ "$percent" = 99 ] && printf '%-46s %-14s %-21s %s\n' "" "$book $size MB" "$figures" "$3"
    done < "$DATA/open.txt"
}
place_rows "from the file to the first page, millions" 'sprintf("%.2f", i / 1e6)' "<= 5 each"
place_rows "book read before the first page, KB" 'int(b / 1024)' "<= 256 each"
row "memory the kernel cannot drop above the empty-book run, MB" "" "50 MB" "" ""
for book in ascii utf8-w; do
    kb=$(anonymous $(joined_of $book) "$FONT" "$DATA/$book-50.txt" "$(encoding_of $book)" 0 finish)
    row "" "$book" "$(awk -v k="$kb" -v e="$anonymous_empty" 'BEGIN { printf "%.1f", (k - e) / 1024 }')" "" "<= 4"
done
row "instructions per byte searched, real books" "" "whole" "" ""
while read -r book enc bytes instr empty query; do
    row "" "$book \"$query\"" "$(awk -v i="$instr" -v e="$empty" -v n="$bytes" 'BEGIN { printf "%.2f", (i - e) / n }')" "" "<= 8"
done < "$DATA/search.txt"
row "memory the kernel cannot drop, searching, above the empty book, KB" "" "19 MB" "" ""
row "" "en_don_quixote-x8" "$(( $(search_anonymous "$DATA/en_don_quixote-x8.txt" utf8 "elephant zebra") \
    - $(search_anonymous "$DATA/empty.txt" utf8 "elephant zebra") ))" "" "not growing with the book"
echo
echo "Peak memory: the kernel's peak resident set of each whole process; processor time: user + system."
echo "First page: open_bench opening the book as the loading screen does, at the start or at a place kept"
echo "at that share of its bytes, and drawing the page (callgrind, that part alone); the book is dropped from"
echo "the page cache before, and what is in it after is what was read (the kernel reads no further ahead on"
echo "a book read as it is laid out). Laid out in slices: a whole run of open_bench opening the book and"
echo "laying it out a slice at a time, nothing drawn, less the same on the empty book. Memory the kernel cannot drop: the"
echo "process's anonymous resident memory once the 50 MB book is laid out whole, less the empty book's."
echo "Instructions: callgrind, a whole run on a 1 MB slice minus a run on an empty book; a page: the mean"
echo "of $PAGES pages drawn one after another from the middle of the UTF-8 book on a 320 x 240, 16-bit"
echo "screen of SDL's dummy driver (each page decodes and places its lines afresh). Progress followed: the"
echo "same run telling a counting callback how far the load has come (layout_bench --progress), its extra"
echo "instructions as a share of those of the load and layout without it. Books ending in -w: the prose"
echo "books wrapped by fold -s -w 72 and laid out with their lines joined into paragraphs (--joined)."
echo "Searching: search_bench mapping a real book (bench/books, Project Gutenberg, UTF-8 with CR LF) and"
echo "searching it whole from its start as the reader's search runs, callgrind, a whole run less the same"
echo "run on an empty book, per byte; its anonymous resident memory at the end, less the empty book's."
