#!/bin/sh
# Measures how the reader rests and what its screens cost to draw, with the bundled skins and
# fonts and the long sample book, and prints one table with the goals:
#   - processor time (user + system, from /proc) of the real program over 10 s at the main menu
#     and in the reader with no button held and with its pages turning by themselves every 2 s, in
#     a virtual X display, beside a busy loop measured
#     over the same 10 s as the reference for a whole core;
#   - instructions (callgrind) to draw each skin's background on the 16-bit screen, from the copy
#     in the screen's format, with a blit of the file's own picture as the reference;
#   - instructions (callgrind) from B on a book in the file selector to its first page, the book
#     read and its page laid out (the rest is laid out later, while the reader rests);
#   - the repeat schedule with real sleeping: Down held in the reader for 2 s, each step's distance
#     from its due time.
#
#   bench/idle.sh [BUILD_DIR]      (default: build-bench next to this folder, a Release build)
#
# Needs: cmake, a C++ compiler, valgrind, Xvfb, xdotool, xdpyinfo.
set -eu

REPO=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$REPO/build-bench}
JOBS=${JOBS:-2}

cmake -S "$REPO" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVELLUM_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target vellum screen_bench run_folder >/dev/null

BENCH=$BUILD/bench/screen_bench
WORK=$BUILD/idle-work
rm -rf "$WORK"
mkdir -p "$WORK/books"
cp -r "$BUILD/run/vellum" "$BUILD/run/fonts" "$BUILD/run/skins" "$BUILD/run/lang" "$WORK/"
cp "$BUILD/run/books/the_keepers_year.txt" "$WORK/books/book.txt"
echo "$WORK/books" > "$WORK/path.cfg"

XVFB_PID="" VELLUM_PID="" BUSY_PID=""
cleanup() {
    for pid in $BUSY_PID $VELLUM_PID $XVFB_PID; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# ---- processor time -------------------------------------------------------------------------
TICKS=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
# Seconds of processor time of vellum and of a busy loop over the same 10 s: "vellum busy".
ten_seconds() {
    sh -c 'while :; do :; done' &
    BUSY_PID=$!
    v0=$(cpu_ticks "$VELLUM_PID"); b0=$(cpu_ticks "$BUSY_PID")
    sleep 10
    v1=$(cpu_ticks "$VELLUM_PID"); b1=$(cpu_ticks "$BUSY_PID")
    kill "$BUSY_PID"; wait "$BUSY_PID" 2>/dev/null || true
    BUSY_PID=""
    awk -v v=$((v1 - v0)) -v b=$((b1 - b0)) -v t="$TICKS" 'BEGIN { printf "%.2f %.2f", v / t, b / t }'
}

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 1 300); do [ -s "$WORK/display" ] && break; sleep 0.1; done
DISPLAY=":$(head -1 "$WORK/display")"
export DISPLAY
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; exit 1; }

cd "$WORK"
for _ in $(seq 1 300); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# On a busy machine the first connection can fail; try a few times.
for _ in 1 2 3; do
    env -u SDL_VIDEODRIVER ./vellum >/dev/null 2>"$WORK/vellum-stderr.txt" &
    VELLUM_PID=$!
    sleep 3
    kill -0 "$VELLUM_PID" 2>/dev/null && break
done
kill -0 "$VELLUM_PID" 2>/dev/null || { echo "vellum did not start: $(cat "$WORK/vellum-stderr.txt")" >&2; exit 1; }
xdotool mousemove 5 5
MENU=$(ten_seconds)
# The file selector, its first file (after ".."), the reader.
for k in b Down b; do xdotool key "$k"; sleep 0.5; done
sleep 3
kill -0 "$VELLUM_PID" 2>/dev/null || { echo "vellum ended on the way to the reader" >&2; exit 1; }
READER=$(ten_seconds)
# The automatic page turn, started with B and brought down to a page every 2 s with Volume -.
xdotool key b
for _ in $(seq 1 18); do xdotool key minus; sleep 0.05; done
sleep 1
TURNING=$(ten_seconds)
kill -0 "$VELLUM_PID" 2>/dev/null || { echo "vellum ended while turning pages" >&2; exit 1; }
kill -TERM "$VELLUM_PID"
wait "$VELLUM_PID" || true
VELLUM_PID=""
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""

# ---- instructions -----------------------------------------------------------------------------
# Instructions counted inside the named functions only (callgrind switches counting on and off
# on entering and leaving each).
instructions() { # function patterns, then -- and the bench's arguments
    toggles=""
    while [ "$1" != "--" ]; do toggles="$toggles --toggle-collect=$1"; shift; done
    shift
    # shellcheck disable=SC2086
    valgrind --tool=callgrind --callgrind-out-file="$WORK/callgrind.out" --collect-atstart=no $toggles \
        "$BENCH" "$@" 2>&1 >/dev/null | awk '/Collected :/ { print $NF }'
}
millions() { awk -v n="$1" 'BEGIN { printf "%.2f M", n / 1e6 }'; }

BACKGROUNDS=""
for skin in $(ls skins); do
    copy=$(instructions '*draw_from_copy*' -- background "$skin")
    file=$(instructions '*draw_from_file*' -- background "$skin")
    BACKGROUNDS="$BACKGROUNDS$skin $copy $file
"
done
OPEN=$(instructions '*open_selected_book*' -- open)

# ---- repeat schedule --------------------------------------------------------------------------
SCHEDULE=$("$BENCH" schedule 2000 | tail -1)

# ---- table --------------------------------------------------------------------------------------
echo
echo "| Figure | Measured | Reference | Goal |"
echo "|---|---|---|---|"
set -- $MENU
echo "| processor time at the main menu over 10 s | $1 s ($(awk -v s="$1" 'BEGIN { printf "%.1f", s * 10 }') %) | busy loop beside it: $2 s | ≤ 2 % |"
set -- $READER
echo "| processor time in the reader, no button held, over 10 s | $1 s ($(awk -v s="$1" 'BEGIN { printf "%.1f", s * 10 }') %) | busy loop beside it: $2 s | ≤ 2 % |"
set -- $TURNING
echo "| processor time in the reader, a page turned by itself every 2 s, over 10 s | $1 s ($(awk -v s="$1" 'BEGIN { printf "%.1f", s * 10 }') %) | busy loop beside it: $2 s | ≤ 2 % |"
echo "$BACKGROUNDS" | while read -r skin copy file; do
    [ -n "$skin" ] || continue
    echo "| instructions to draw the $skin background on the 16-bit screen | $(millions "$copy") | blit of the file's picture: $(millions "$file") | ≤ 0.4 M |"
done
echo "| instructions from B on a book to its first page, its page laid out | $(millions "$OPEN") | | ≤ 5 M |"
set -- $SCHEDULE
echo "| repeat schedule, Down held 2 s with real sleeping | $2 steps; $4 of the $6 repeats within 2 ms of their due time, the farthest $8 ms | | every step within 2 ms |"
