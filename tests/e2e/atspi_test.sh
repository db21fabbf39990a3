#!/usr/bin/env bash
# The built program as assistive tools read it over AT-SPI, on a virtual X display with a
# private session bus and accessibility bus, driven with real key events (atspi_test.py):
# each drop-down list's purpose and chosen entry, before and after choosing another entry with
# the keyboard. Then closing the window as a window manager closes it: with nothing unsaved it
# just ends; with unsaved changes it asks, and Cancel keeps it, Write saves and ends, Don't
# write ends with the file as it was.
#
# Usage: atspi_test.sh VDMITEMS X11_HELPER
set -euo pipefail

program=$(realpath "${1:?usage: atspi_test.sh VDMITEMS X11_HELPER}")
helper=$(realpath "${2:?usage: atspi_test.sh VDMITEMS X11_HELPER}")
here=$(dirname "$(realpath "$0")")

main_title='База предметов ~ Редактирование'
box_title='Vardelmo ~ Items Base'
question='Изменения не записаны в файл. Записать их?'
record_size=44
file_size=$((1001 * record_size))
# pyatspi is Debian's python3-pyatspi, made for the system's own Python.
python=/usr/bin/python3

me='atspi_test: FAIL'
# shellcheck source=scripts/lib.sh
. "$here/../../scripts/lib.sh"

start_display 1280x1024
start_accessibility

# --- The program -------------------------------------------------------------------------------

# start_program FOLDER NAME: starts the program in FOLDER, accessible; its id goes to $running.
start_program() {
  (cd "$1" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") >"$work/$2.log" 2>&1 &
  running=$!
  started+=("$running")
  wait_until "the window \"$main_title\"" window_shown "$main_title"
  focus "$(visible_window "$main_title")"
}

# close_window: closes the main window as a window manager's close button does.
close_window() {
  "$helper" close "$(visible_window "$main_title")" || fail "could not ask the window to close"
}

# ends: the program ends by itself, with status 0.
ends() {
  local pid=$running status=0
  running=
  wait_until "the program to end" eval '! kill -0 "$pid" 2>/dev/null'
  wait "$pid" || status=$?
  forget "$pid"
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# answer KEY: gives the question box the keyboard and presses KEY; the box closes.
answer() {
  focus "$(visible_window "$box_title")"
  xdotool key "$1"
  wait_until "the question box to close" eval '! window_shown "$box_title"'
}

# --- Each list's purpose and choice, read over AT-SPI ---------------------------------------------

base=$work/base
mkdir -p "$base/data"
{
  record 13 4 3 "$(cp1251 Меч)" 0 250 1000 1 "00 00 00"
  record 3 1 3 "$(cp1251 Лук)" 0 99 7 0 "00 00 00"
  record 9 2 4 "$(cp1251 Шлем)" 0 5 50 0 "00 00 00"
} >"$base/data/vdmitems.dat"
cp "$base/data/vdmitems.dat" "$work/original.dat"

start_program "$base" lists
"$python" "$here/atspi_test.py" lists || fail "reading the lists over AT-SPI"
# Choosing without storing changes nothing: the window closes without a question.
close_window
ends
cmp -s "$base/data/vdmitems.dat" "$work/original.dat" || fail "choosing in the lists changed the file"

# --- Closing with unsaved changes -------------------------------------------------------------

start_program "$base" unsaved
# The name box has the focus with its text selected; Tab goes on to "Добавить в массив".
xdotool type --delay 30 Zweihander
xdotool key --delay 30 Tab Tab Tab space
close_window
"$python" "$here/atspi_test.py" question "$question" || fail "the question over AT-SPI"
answer Escape
window_shown "$main_title" || fail "Cancel closed the window"
cmp -s "$base/data/vdmitems.dat" "$work/original.dat" || fail "Cancel changed the file"

# Return gives the default answer, Записать.
close_window
"$python" "$here/atspi_test.py" question "$question" || fail "the question over AT-SPI"
answer Return
ends
size_is "$base/data/vdmitems.dat" "$file_size" || fail "Записать did not save the whole base"
cmp -s -n $((3 * record_size)) "$base/data/vdmitems.dat" "$work/original.dat" ||
  fail "saving changed records 0 to 2"
expect "record 3 name" "$(dd if="$base/data/vdmitems.dat" bs=1 skip=$((3 * record_size + 3)) count=10 status=none)" \
  Zweihander
cp "$base/data/vdmitems.dat" "$work/saved.dat"

start_program "$base" discarded
xdotool type --delay 30 Claymore
xdotool key --delay 30 Tab Tab Tab space
close_window
"$python" "$here/atspi_test.py" press "Не записывать" || fail "pressing Не записывать over AT-SPI"
ends
cmp -s "$base/data/vdmitems.dat" "$work/saved.dat" || fail "Не записывать changed the file"

# --- Nothing is left behind -------------------------------------------------------------------

end_accessibility

echo "atspi_test: PASS"
