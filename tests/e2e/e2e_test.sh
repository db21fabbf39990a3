#!/usr/bin/env bash
# End-to-end test of the built program on a virtual X display, driven with real key events:
# add an item, save, close the window, start again and find the item listed; then a start
# without a data folder shows the error box before the window; then a save beyond a file-size
# limit shows an error box instead of ending the program.
#
# Usage: e2e_test.sh VDMITEMS [X11_HELPER]
# X11_HELPER (tests/e2e/x11_helper.c) is compiled here with cc when it is not given.
set -euo pipefail

program=${1:?usage: e2e_test.sh VDMITEMS [X11_HELPER]}
helper=${2:-}
program=$(realpath "$program")
[ -x "$program" ] || { echo "e2e_test: FAIL: no program at $program" >&2; exit 1; }

main_title='База предметов ~ Редактирование'
box_title='Vardelmo ~ Items Base'
record_size=44
file_size=$((1001 * record_size))

me='e2e_test: FAIL'
# shellcheck source=scripts/lib.sh
. "$(dirname "$(realpath "$0")")/../../scripts/lib.sh"

# start_program FOLDER NAME: starts the program in FOLDER; its id goes to $running.
start_program() {
  (cd "$1" && exec "$program") >"$work/$2.log" 2>&1 &
  running=$!
  started+=("$running")
}

# close_program TITLE: closes the program's window as a window manager would and waits for
# the program to end by itself.
close_program() {
  local window pid=$running status=0
  window=$(visible_window "$1")
  [ -n "$window" ] || fail "no window \"$1\" to close"
  "$helper" close "$window" || fail "could not ask window \"$1\" to close"
  running=
  local deadline=$((SECONDS + timeout))
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end within ${timeout}s of closing its window"
    sleep 0.1
  done
  wait "$pid" || status=$?
  forget "$pid"
  [ "$status" -eq 0 ] || fail "the program ended with status $status after its window was closed"
}

# field FILE OFFSET TYPE: the unsigned number of od TYPE (u1, u2, u4) at OFFSET, little-endian.
field() { od -An -v --endian=little -t "$3" -j "$2" -N "${3#u}" "$1" | tr -d ' \n'; }
# text_at FILE OFFSET COUNT: COUNT bytes at OFFSET (read alone: a reader that stops early would
# end its writer by SIGPIPE).
text_at() { dd if="$1" bs=1 skip="$2" count="$3" status=none; }

# --- Helper, display, environment ------------------------------------------------------------

if [ -z "$helper" ]; then
  helper=$work/x11_helper
  cc -O2 -o "$helper" "$(dirname "$(realpath "$0")")/x11_helper.c" -lX11 ||
    fail "could not build x11_helper (needs cc and libx11-dev)"
fi
helper=$(realpath "$helper")
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

start_display 1280x1024

# --- Add an item and save it --------------------------------------------------------------

base=$work/base
mkdir -p "$base/data"
# Sword, A-Grade, "Excalibur", 250 Cry, 1000000, not for sale; meaningless bytes set, as a
# file written elsewhere may have them.
record 13 4 9 "45 78 63 61 6c 69 62 75 72" 0x5a 250 1000000 1 "01 02 03" >"$base/data/vdmitems.dat"
# Bow, D-Grade, "Лук" in Windows-1251 with stale bytes behind its length, 99 Cry, 7, for sale.
record 3 1 3 "cb f3 ea 58 59 5a" 0 99 7 0 "00 00 00" >>"$base/data/vdmitems.dat"
size_is "$base/data/vdmitems.dat" $((2 * record_size)) || fail "the sample base is malformed"
cp "$base/data/vdmitems.dat" "$work/original.dat"

start_program "$base" first
wait_until "the window \"$main_title\"" window_shown "$main_title"
window=$(visible_window "$main_title")
focus "$window"
# The name box has the focus with its text selected, so typing replaces it. Tab goes on to
# the Cry and Price boxes and then to "Добавить в массив".
xdotool type --delay 30 Zweihander
xdotool key --delay 30 Tab Tab Tab space
# On over the listing to "Записать в файл".
xdotool key --delay 30 Tab Tab space
wait_until "the saved file of $file_size bytes" size_is "$base/data/vdmitems.dat" "$file_size"
cp "$base/data/vdmitems.dat" "$work/saved.dat"
close_program "$main_title"
cmp -s "$base/data/vdmitems.dat" "$work/saved.dat" || fail "closing the window changed the file"

saved=$work/saved.dat
cmp -s -n $((2 * record_size)) "$work/original.dat" "$saved" ||
  fail "records 0 and 1 changed on saving"
at=$((2 * record_size))
expect "record 2 class" "$(field "$saved" $at u1)" 0
expect "record 2 grade" "$(field "$saved" $((at + 1)) u1)" 0
expect "record 2 name length" "$(field "$saved" $((at + 2)) u1)" 10
expect "record 2 name" "$(text_at "$saved" $((at + 3)) 10)" Zweihander
expect "record 2 cry" "$(field "$saved" $((at + 34)) u2)" 1500
expect "record 2 price" "$(field "$saved" $((at + 36)) u4)" 2215248
expect "record 2 trade" "$(field "$saved" $((at + 40)) u1)" 0
# Every later slot is empty: its name length byte is 0.
used_later=$(od -An -v -t u1 -w$record_size -j $((3 * record_size)) "$saved" |
             awk '$3 != 0 { used++ } END { print used + 0 "/" NR }')
expect "records 3..1000 with a name" "$used_later" "0/998"

# --- Start again: the item is listed ----------------------------------------------------------

start_program "$base" second
wait_until "the window \"$main_title\" after the restart" window_shown "$main_title"
window_shown "$box_title" && fail "the restart showed an error box"
window=$(visible_window "$main_title")
focus "$window"
# Tab past Cry, Price and the add button into the listing; copy all of it.
xdotool key --delay 30 Tab Tab Tab Tab ctrl+a ctrl+c
listing='0 Sword Excalibur A-Grade 250 1000000 Не продается
1 Bow Лук D-Grade 99 7 Продается
2 Blunt Zweihander NO-Grade 1500 2215248 Продается'
wait_until "the listing on the clipboard" clipboard_has "$listing"
close_program "$main_title"
cmp -s "$base/data/vdmitems.dat" "$saved" || fail "the restart changed the file"

# --- No data folder: the error box comes first ----------------------------------------------

empty=$work/empty
mkdir "$empty"
start_program "$empty" missing
wait_until "the error box \"$box_title\"" window_shown "$box_title"
window_shown "$main_title" && fail "the window \"$main_title\" was shown before the error box"
focus "$(visible_window "$box_title")"
xdotool key Return
wait_until "the window \"$main_title\" after the error box" window_shown "$main_title"
window_shown "$box_title" && fail "the error box stayed after Return"
close_program "$main_title"
[ ! -e "$empty/data" ] || fail "a start without a data folder made one"

# --- A save beyond the file-size limit: an error box, and the program goes on -----------------

limited=$work/limited
mkdir -p "$limited/data"
cp "$saved" "$limited/data/vdmitems.dat"
(cd "$limited" && exec prlimit --fsize=20000 -- "$program") >"$work/limited.log" 2>&1 &
running=$!
started+=("$running")
wait_until "the window \"$main_title\" under the limit" window_shown "$main_title"
window=$(visible_window "$main_title")
focus "$window"
# Past Cry, Price, "Добавить в массив" and the listing to "Записать в файл".
xdotool key --delay 30 Tab Tab Tab Tab Tab space
wait_until "the error box after a save beyond the limit" window_shown "$box_title"
kill -0 "$running" 2>/dev/null || fail "the program ended on a save beyond the file-size limit"
cmp -s "$limited/data/vdmitems.dat" "$saved" || fail "a save beyond the limit changed the file"
expect "what data/ holds after a save beyond the limit" "$(ls -A "$limited/data")" vdmitems.dat
focus "$(visible_window "$box_title")"
xdotool key Return
wait_until "the error box to close" eval '! window_shown "$box_title"'
close_program "$main_title"

echo "e2e_test: PASS"
