#!/usr/bin/env bash
# Drives the real vellum binary in a virtual X display with key presses only, the way a person would,
# and checks what it leaves on disk and on screen. Screenshots of every screen are kept as artefacts.
#   usage: e2e.sh <run folder with vellum, fonts, skins and lang> <artefacts folder>
#                 [<vellum built with a fake console menu> <the path of that menu> [<close_window tool>]]
set -euo pipefail
run_dir="$(cd "$1" && pwd)"
artifacts="$(mkdir -p "$2" && cd "$2" && pwd)"
fake_vellum="${3:-}" fake_menu="${4:-}" close_window="${5:-}"
work="$(mktemp -d /tmp/vellum-e2e-XXXXXX)"
xvfb_pid="" vellum_pid=""

# VELLUM_EMULATOR, when set, holds the words (separated by '|') of the emulator that runs the programs.
emulator=()
[ -n "${VELLUM_EMULATOR:-}" ] && IFS='|' read -r -a emulator <<< "$VELLUM_EMULATOR"

cleanup() {
  [ -n "$vellum_pid" ] && kill "$vellum_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

# --- a prepared folder: the program and its data, a books folder, nothing remembered yet.
# books/ lists as "..", "sub", "tale.txt"; books/sub as "..", "bytes.txt".
cp -r "$run_dir/vellum" "$run_dir/fonts" "$run_dir/skins" "$run_dir/lang" "$work/"
mkdir -p "$work/books/sub"
write_tale() {
  for i in $(seq 1 400); do
    echo "Línea $i: érase una vez un lector que leía páginas y más páginas, sin cansarse jamás de pasar hojas."
  done > "$work/books/tale.txt"
}
write_tale
every_byte() { for i in $(seq 0 255); do printf "\\$(printf '%03o' "$i")"; done; }
for _ in 1 2 3 4; do every_byte; done > "$work/books/sub/bytes.txt"
echo "$work/books" > "$work/path.cfg"

# --- the display
for n in $(seq 90 140); do [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }; done
Xvfb "$display" -screen 0 640x480x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

# The program's window: SDL 1.2 opens it at the top left of the screen, sdl12-compat in the middle.
# Waits for it, keeps its place in window_x and window_y and puts the pointer on it, so keys reach it.
window_x=0 window_y=0
find_window() {
  local place=""
  for _ in $(seq 1 100); do
    place="$(xwininfo -root -tree | awk '$0 ~ / 320x240\+/ { print $NF; exit }')"
    [ -n "$place" ] && break
    sleep 0.1
  done
  [ -n "$place" ] || fail "no 320x240 window appeared ($*)"
  place="${place#+}"
  window_x="${place%%+*}" window_y="${place#*+}"
  xdotool mousemove $((window_x + 5)) $((window_y + 5))
}
shot() { sleep 0.4; import -window root -crop "320x240+$window_x+$window_y" +repage "$artifacts/$1.png"; }
# The colour of one pixel of an image, as "r g b".
pixel() { convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r+0.5)] %[fx:int(255*p{'"$2,$3"'}.g+0.5)] %[fx:int(255*p{'"$2,$3"'}.b+0.5)]' info:; }
# Two colours match when every component is within 8 (the screen keeps 5 or 6 bits of each).
same_colour() {
  local a=($1) b=($2)
  for i in 0 1 2; do
    local d=$(( ${a[$i]} - ${b[$i]} )); d=${d#-}
    [ "$d" -le 8 ] || return 1
  done
}
expect_pixel() { # what image x y expected-colour
  local got; got="$(pixel "$2" "$3" "$4")"
  same_colour "$got" "$5" && pass "$1 ($got)" || fail "$1: pixel ($3,$4) is $got, expected $5"
}
key() { for k in "$@"; do xdotool key "$k"; sleep 0.3; done; }
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; sleep 0.4; }
alive() { kill -0 "$vellum_pid" 2>/dev/null || fail "vellum is not running any more ($*)"; }
percent_of() { grep " $1\$" "$work/history.dat" | tail -1 | cut -d' ' -f1; }

# --- start the reader in the prepared folder
cd "$work"
env -u SDL_VIDEODRIVER "${emulator[@]}" ./vellum > "$artifacts/stdout.txt" 2> "$artifacts/stderr.txt" &
vellum_pid=$!
sleep 2
find_window "start"
alive "start"
shot 01-menu
page_colour="$(pixel fonts/DejaVu_Serif.bmp 1 0)"
bar_colour="$(pixel skins/Chocolate/gui_small.bmp 1 0)"
expect_pixel "menu shows the skin background" "$artifacts/01-menu.png" 2 2 "$(pixel skins/Chocolate/bg.bmp 2 2)"

# --- open the book from the selector as UTF-8, page and scroll, leave with Return
key b
shot 02-selector
key Down Down a
shot 03-selector-utf8
key b
sleep 1
alive "opening the book"
shot 04-reader-start
expect_pixel "reader page colour is the font's background" "$artifacts/04-reader-start.png" 300 20 "$page_colour"
expect_pixel "status bar at the bottom in the small font's background" "$artifacts/04-reader-start.png" 315 236 "$bar_colour"
hold r 0.1
hold r 0.1
hold Down 0.1
hold r 0.7
shot 05-reader-paged
key x
shot 06-reader-no-status
expect_pixel "without the status line the page fills the screen" "$artifacts/06-reader-no-status.png" 315 236 "$page_colour"
key x
key Return
sleep 0.5
[ -f history.dat ] || fail "history.dat was not written"
first_percent="$(percent_of "$work/books/tale.txt")"
[ -n "$first_percent" ] || fail "history.dat does not name the book: $(cat history.dat)"
awk -v p="$first_percent" 'BEGIN { exit !(p > 1 && p < 100) }' || fail "position $first_percent% is not inside the book"
pass "history.dat records the book at $first_percent%"
[ "$(head -1 path.cfg)" = "$work/books" ] && pass "path.cfg names the books folder" || fail "path.cfg holds $(cat path.cfg)"

# --- reopen from the history screen: the position comes back, in the encoding chosen for the book
key Down b
shot 07-history
key b
sleep 1
shot 08-reader-from-history
key Return
sleep 0.5
second_percent="$(percent_of "$work/books/tale.txt")"
# The position comes back through a percentage of six digits, truncated to a pixel: it may land a
# pixel above where the book was left, never further than one line (well under 0.2% of this book).
awk -v a="$first_percent" -v b="$second_percent" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d < 0.2) }' \
  && pass "the history reopened the book at $second_percent% (left at $first_percent%)" \
  || fail "reopened at $second_percent%, left at $first_percent%"

# --- change an option and save it with Escape
key Down Down b
shot 09-preferences
key b
shot 10-preferences-changed
key Escape
sleep 0.3
[ -f vellum.cfg ] || fail "vellum.cfg was not written"
[ "$(head -1 vellum.cfg)" = "1" ] && pass "justification saved in vellum.cfg" || fail "vellum.cfg: $(tr '\n' ' ' < vellum.cfg)"
[ "$(wc -l < vellum.cfg)" -eq 7 ] || fail "vellum.cfg does not hold seven lines"
key Return

# --- a file holding every byte value
key b
shot 11-selector-again
key Down b
key Down b
sleep 1
alive "opening a file with every byte value"
shot 12-reader-bytes
key Return
grep -q "bytes.txt" history.dat && pass "the file of every byte value was read and left" || fail "bytes.txt not in the history"

# --- a book cut short while it is on screen: the reader goes back to the file list, still running,
# and the history keeps the book's entry
key Down b
key Down b
sleep 1
alive "reopening tale.txt from the history"
shot 13-reader-before-the-cut
history_before="$(md5sum < history.dat)"
: > "$work/books/tale.txt"
hold r 0.2
# A loaded machine may take a while to notice: the word of the cut is waited for, up to 5 s.
for _ in $(seq 1 50); do grep -q "tale.txt was cut short while it was read" "$artifacts/stderr.txt" && break; sleep 0.1; done
sleep 0.3
alive "turning a page of a book cut short"
shot 14-after-the-cut
grep -q "tale.txt was cut short while it was read" "$artifacts/stderr.txt" \
  && pass "the reader said the book was cut short" || fail "no word of the cut: $(cat "$artifacts/stderr.txt")"
[ "$(md5sum < history.dat)" = "$history_before" ] && pass "history.dat kept the book's entry" \
  || fail "history.dat changed: $(cat history.dat)"
# The file list says so where its help line goes, then shows its help line as it did before.
differing="$(compare -metric AE "$artifacts/11-selector-again.png[320x20+0+220]" \
  "$artifacts/14-after-the-cut.png[320x20+0+220]" null: 2>&1 || true)"
[ "$differing" != 0 ] && pass "the file list says the book was cut short" \
  || fail "after the cut the file list's help line says nothing of it"
sleep 2
shot 14b-after-the-saying
differing="$(compare -metric AE "$artifacts/11-selector-again.png[320x20+0+220]" \
  "$artifacts/14b-after-the-saying.png[320x20+0+220]" null: 2>&1 || true)"
[ "$differing" = 0 ] && pass "the reader went back to the file list" \
  || fail "after the cut the screen is no file list ($differing pixels of its help line differ)"
key Return
write_tale

# --- quit from the menu
key Down Down Down b
for _ in $(seq 1 50); do kill -0 "$vellum_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$vellum_pid" 2>/dev/null; then fail "vellum did not quit"; fi
status=0; wait "$vellum_pid" || status=$?
vellum_pid=""
[ "$status" -eq 0 ] && pass "vellum quit with status 0" || fail "vellum quit with status $status"
! grep -q "Couldn't load imgae" "$artifacts/stderr.txt" || fail "a picture failed to load: $(cat "$artifacts/stderr.txt")"

# --- the window's close button and SIGTERM end the program as the menu's exit entry does, keeping
# the place reached in the book and nothing else: not the status line switched off there.
fingerprint() { (cd "$work" && ls -A && md5sum vellum.cfg path.cfg); }
start_vellum() { # what
  env -u SDL_VIDEODRIVER "${emulator[@]}" ./vellum >> "$artifacts/stdout.txt" 2>> "$artifacts/stderr.txt" &
  vellum_pid=$!
  sleep 2
  find_window "$1"
}
ends_keeping_the_place() { # what, close|term, keys that open tale.txt from the menu
  start_vellum "$1"
  key $3
  sleep 1
  alive "reopening tale.txt from the history"
  local before; before="$(fingerprint)"
  local percent; percent="$(percent_of "$work/books/tale.txt")"
  hold r 0.1
  key x
  if [ "$2" = close ]; then "${emulator[@]}" "$close_window" || fail "$1: no window to close"; else kill -TERM "$vellum_pid"; fi
  for _ in $(seq 1 50); do kill -0 "$vellum_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$vellum_pid" 2>/dev/null; then fail "$1 did not end vellum"; fi
  status=0; wait "$vellum_pid" || status=$?
  vellum_pid=""
  [ "$status" -eq 0 ] || fail "$1: vellum ended with status $status"
  [ "$(fingerprint)" = "$before" ] || fail "$1 changed more than the history: $(fingerprint)"
  local kept; kept="$(percent_of "$work/books/tale.txt")"
  awk -v a="$percent" -v b="$kept" 'BEGIN { exit !(b > a) }' \
    && pass "$1 ended vellum in the reader with status 0, keeping the place ($percent% to $kept%) and nothing else" \
    || fail "$1: the history holds tale.txt at $kept%, it was at $percent% before a page forward"
}
# The history lists bytes.txt, then tale.txt; once tale.txt has been left it comes first.
if [ -n "$close_window" ]; then
  ends_keeping_the_place "the window's close button" close "Down b Down b"
  ends_keeping_the_place "SIGTERM" term "Down b b"
else
  echo "skipped: the close button (no close_window tool given)"
  ends_keeping_the_place "SIGTERM" term "Down b Down b"
fi

# --- switched off mid-book: 35 s after the last page turn the place is on the card, and the history
# reopens the book at that page.
start_vellum "reading until switched off"
key Down b b
sleep 1
alive "reopening tale.txt before switching off"
before_kill="$(percent_of "$work/books/tale.txt")"
hold r 0.1
hold r 0.1
hold r 0.1
shot 15-reader-before-switching-off
sleep 35
kill -KILL "$vellum_pid"
wait "$vellum_pid" 2>/dev/null || true
vellum_pid=""
after_kill="$(percent_of "$work/books/tale.txt")"
awk -v a="$before_kill" -v b="$after_kill" 'BEGIN { exit !(b > a) }' \
  && pass "35 s after the last page turn the history holds tale.txt at $after_kill% (from $before_kill%)" \
  || fail "after SIGKILL the history holds tale.txt at $after_kill%, it was at $before_kill% before three pages"
start_vellum "restart after switching off"
key Down b b
sleep 1
alive "reopening tale.txt after switching off"
shot 16-reader-after-restart
differing="$(compare -metric AE "$artifacts/15-reader-before-switching-off.png" \
  "$artifacts/16-reader-after-restart.png" null: 2>&1 || true)"
[ "$differing" = 0 ] && pass "the history reopened tale.txt at the page shown when it was switched off" \
  || fail "the reopened page differs from the page left in $differing pixels"
key Return
sleep 0.5
kill -TERM "$vellum_pid"
wait "$vellum_pid" 2>/dev/null || true
vellum_pid=""

# --- a bookmark in the long sample book: go to 50 % from the reader's menu, mark the page with Y,
# leave and quit; after a restart the bookmark list goes back to the same page.
cp "$run_dir/books/the_keepers_year.txt" "$work/books/"
long_book="$work/books/the_keepers_year.txt"
printf '0 %s\n' "$long_book" >> history.dat
quit_vellum() { # what
  key Down Down Down b
  for _ in $(seq 1 50); do kill -0 "$vellum_pid" 2>/dev/null || break; sleep 0.1; done
  status=0; wait "$vellum_pid" || status=$?
  vellum_pid=""
  [ "$status" -eq 0 ] || fail "$1: vellum ended with status $status"
}
page_of() { convert "$artifacts/$1.png" -crop 320x226+0+0 +repage "$work/$1-page.png"; echo "$work/$1-page.png"; }
start_vellum "the long book"
key Down b b
sleep 1
alive "opening the long book from the history"
key Escape
shot 20-reader-menu
key b
shot 21-go-to
key r r r r r
shot 22-go-to-50
key b
key y
shot 23-bookmark-added
expect_pixel "the status line says the bookmark was added" "$artifacts/23-bookmark-added.png" 315 236 "$bar_colour"
key Return
sleep 0.5
quit_vellum "leaving the long book"
[ "$(wc -l < bookmarks.dat)" -eq 1 ] && grep -q "^[0-9][0-9]* $long_book\$" bookmarks.dat \
  && pass "bookmarks.dat holds the bookmark: $(cat bookmarks.dat)" || fail "bookmarks.dat: $(cat bookmarks.dat 2>/dev/null)"
marked_percent="$(percent_of "$long_book")"
awk -v p="$marked_percent" 'BEGIN { exit !(p > 49 && p < 51) }' && pass "the history left the long book at $marked_percent%" \
  || fail "the long book was left at $marked_percent%, not at 50%"
start_vellum "after the bookmark"
key Down b b
sleep 1
alive "reopening the long book"
key Escape Down Down b
shot 24-at-the-beginning
key Escape Down Down Down Down Down b
shot 25-bookmarks
key b
shot 26-at-the-bookmark
differing="$(compare -metric AE "$(page_of 23-bookmark-added)" "$(page_of 26-at-the-bookmark)" null: 2>&1 || true)"
[ "$differing" = 0 ] && pass "after a restart the bookmark list went back to the marked page" \
  || fail "the page reached from the bookmark list differs from the marked one in $differing pixels"
[ "$(compare -metric AE "$(page_of 24-at-the-beginning)" "$(page_of 26-at-the-bookmark)" null: 2>&1 || true)" != 0 ] \
  || fail "the page at the beginning and the marked page are the same"
# A search typed on the computer's keyboard: "/" opens the search's keyboard, letters type, Return searches; the
# page moves on to the match and searches.dat keeps what was searched.
key slash
shot 27-search-keyboard
key l i g h t h o u s e Return
sleep 0.5
shot 28-search-found
[ "$(compare -metric AE "$(page_of 26-at-the-bookmark)" "$(page_of 28-search-found)" null: 2>&1 || true)" != 0 ] \
  && pass "the search typed on the keyboard moved the page to a match" || fail "the search left the page where it was"
[ "$(cat searches.dat 2>/dev/null)" = lighthouse ] && pass "searches.dat keeps the search" \
  || fail "searches.dat: $(cat searches.dat 2>/dev/null)"
key Return
quit_vellum "after the bookmark"

# --- one record of each book's place: read to 30 % with "Open books where I left off" on, to 60 %
# with it off, then turned on again; and read to 50 % with it off, then turned on. The history's per
# cent and the page the book opens at agree at every step; the program is killed between steps.
kill_vellum() {
  kill -KILL "$vellum_pid"
  wait "$vellum_pid" 2>/dev/null || true
  vellum_pid=""
}
# From the main menu: Preferences, its eighth entry, saved, back to the menu's first entry.
toggle_resume() { key Down Down b Down Down Down Down Down Down Down b Escape Return Up Up; }
resume_is() { grep -q "^resume $1\$" reading.cfg || fail "reading.cfg does not hold resume $1: $(cat reading.cfg)"; }
open_tale_from_file_list() { key b Down Down b; sleep 1; alive "opening tale.txt from the file list"; }
open_newest_from_history() { key Down b b; sleep 1; alive "opening the newest book of the history"; }
go_to_tens() { key Escape b l l l l l l l l l l; for _ in $(seq 1 "$1"); do key r; done; key b; }
leave_at() { # screenshot name; leaves the book and kills the program
  shot "$1"
  key Return
  sleep 0.5
  kill_vellum
}
same_page() { # what, screenshot, screenshot
  local differing
  differing="$(compare -metric AE "$(page_of "$2")" "$(page_of "$3")" null: 2>&1 || true)"
  [ "$differing" = 0 ] && pass "$1" || fail "$1: the pages differ in $differing pixels"
}
near() { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d < 0.5) }'; }
echo "$work/books" > path.cfg
start_vellum "the setting on"
toggle_resume
resume_is 1
open_tale_from_file_list
go_to_tens 3
leave_at 40-left-at-30
at_30="$(percent_of "$work/books/tale.txt")"
near "$at_30" 30 || fail "the history holds tale.txt at $at_30%, not 30%"
start_vellum "the setting off"
toggle_resume
resume_is 0
open_newest_from_history
shot 41-reopened-at-30
same_page "with the setting off the history reopened tale.txt at $at_30%, where it was left" 40-left-at-30 41-reopened-at-30
go_to_tens 6
leave_at 42-left-at-60
at_60="$(percent_of "$work/books/tale.txt")"
near "$at_60" 60 || fail "the history holds tale.txt at $at_60%, not 60%"
start_vellum "the setting on again"
toggle_resume
resume_is 1
open_newest_from_history
shot 43-reopened-at-60
same_page "with the setting on again the history reopened tale.txt at $at_60%, the page it was left at" \
  42-left-at-60 43-reopened-at-60
key Return
sleep 0.5
kill_vellum
start_vellum "the setting off, reading to 50 %"
toggle_resume
open_tale_from_file_list
go_to_tens 5
leave_at 44-left-at-50
at_50="$(percent_of "$work/books/tale.txt")"
start_vellum "the setting turned on"
toggle_resume
resume_is 1
open_tale_from_file_list
shot 45-reopened-at-50
same_page "right after the setting was turned on the file list opened tale.txt at $at_50%" 44-left-at-50 45-reopened-at-50
kept="$(percent_of "$work/books/tale.txt")"
near "$kept" "$at_50" && pass "the history kept tale.txt at $kept%" || fail "the history holds tale.txt at $kept%, not $at_50%"
key Return
quit_vellum "after the places"

# --- without a usable video driver SDL cannot start: one error line, exit status 255
status=0; SDL_VIDEODRIVER=no-such-driver "${emulator[@]}" ./vellum > /dev/null 2> "$artifacts/no-video.txt" || status=$?
[ "$status" -eq 255 ] && grep -q "^Unable to init SDL: " "$artifacts/no-video.txt" \
  && pass "without video: \"$(head -1 "$artifacts/no-video.txt")\", status 255" \
  || fail "without video: status $status, stderr $(cat "$artifacts/no-video.txt")"

# --- quitting hands over to the console menu, started from its own folder with its path alone
if [ -n "$fake_vellum" ]; then
  mkdir -p "$(dirname "$fake_menu")"
  printf '#!/bin/sh\n{ pwd; echo "$#"; echo "$0"; } > "%s/menu-report"\n' "$work" > "$fake_menu"
  chmod +x "$fake_menu"
  rm -f "$work/menu-report"
  env -u SDL_VIDEODRIVER "${emulator[@]}" "$fake_vellum" > "$artifacts/fake-menu-stdout.txt" 2> "$artifacts/fake-menu-stderr.txt" &
  vellum_pid=$!
  sleep 2
  find_window "start with the fake console menu"
  key Down Down Down b
  for _ in $(seq 1 50); do [ -s "$work/menu-report" ] && break; sleep 0.1; done
  status=0; wait "$vellum_pid" || status=$?
  vellum_pid=""
  expected="$(printf '%s\n0\n%s' "$(dirname "$fake_menu")" "$fake_menu")"
  [ "$(cat "$work/menu-report" 2>/dev/null)" = "$expected" ] && [ "$status" -eq 0 ] \
    && pass "quitting started the console menu from its folder with its path alone" \
    || fail "console menu: status $status, report '$(cat "$work/menu-report" 2>/dev/null)'"

  # The close button takes the same way out.
  if [ -n "$close_window" ]; then
    rm -f "$work/menu-report"
    env -u SDL_VIDEODRIVER "${emulator[@]}" "$fake_vellum" >> "$artifacts/fake-menu-stdout.txt" 2>> "$artifacts/fake-menu-stderr.txt" &
    vellum_pid=$!
    sleep 2
    find_window "the close button with the fake console menu"
    "${emulator[@]}" "$close_window" || fail "no window to close"
    for _ in $(seq 1 50); do [ -s "$work/menu-report" ] && break; sleep 0.1; done
    status=0; wait "$vellum_pid" || status=$?
    vellum_pid=""
    [ "$(cat "$work/menu-report" 2>/dev/null)" = "$expected" ] && [ "$status" -eq 0 ] \
      && pass "the close button started the console menu as the exit entry does" \
      || fail "close button: status $status, report '$(cat "$work/menu-report" 2>/dev/null)'"
  fi
fi
echo "e2e: all checks passed; screenshots in $artifacts"
