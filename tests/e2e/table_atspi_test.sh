#!/usr/bin/env bash
# The table window as assistive tools read it over AT-SPI, on a virtual X display with a private
# session bus and accessibility bus, driven with real key events (table_atspi_test.py): the
# table's and the filters' names, each cell read as its shown text, a row behind an empty slot
# described as not listed, the editors' names, an edited row described as changed and the mark
# gone with the undo. The file is left as it was. The window is started in English, as under
# LC_ALL=C, or in Russian, as a Russian desktop starts it, and read in that language.
#
# Usage: table_atspi_test.sh VDMITEMS_TABLE en|ru
set -euo pipefail

usage='usage: table_atspi_test.sh VDMITEMS_TABLE en|ru'
program=$(realpath "${1:?$usage}")
language=${2:?$usage}
here=$(dirname "$(realpath "$0")")
# The locale variables the window starts with; the display's own (LC_ALL=C.UTF-8) would speak
# English whatever the language asked for.
case $language in
  en) locale=(LANGUAGE= LC_ALL=C) ;;
  ru) locale=(LANGUAGE= LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8) ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

me='table_atspi_test: FAIL'
# shellcheck source=scripts/lib.sh
. "$here/../../scripts/lib.sh"

start_display 1280x1024
start_accessibility

# Slots 0 and 1, an empty slot 2, then slot 3 with a class outside its list.
base=$work/base
mkdir -p "$base/data"
{
  record 13 5 3 "$(cp1251 Меч)" 0 250 1000 1 "00 00 00"
  record 3 1 3 "$(cp1251 Лук)" 0 99 7 0 "00 00 00"
  head -c 44 /dev/zero
  record 200 3 4 "$(cp1251 Шлем)" 0 5 50 0 "00 00 00"
} >"$base/data/vdmitems.dat"
cp "$base/data/vdmitems.dat" "$work/original.dat"

(cd "$base" && exec env "${locale[@]}" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program") \
  >"$work/table.log" 2>&1 &
running=$!
started+=("$running")
# Without the title's dash: under a C locale, and under a Russian one this system may not have,
# Qt writes the title's WM_NAME, which xdotool matches, as Latin-1 bytes. The title itself is
# read in full over AT-SPI.
title='data/vdmitems\.dat .*'
wait_until "the table window" window_shown "$title"
focus "$(visible_window "$title")"
/usr/bin/python3 "$here/table_atspi_test.py" "$language" ||
  fail "reading the table window over AT-SPI"
stop "$running"
running=
cmp -s "$base/data/vdmitems.dat" "$work/original.dat" || fail "the file changed without a save"

end_accessibility
echo "table_atspi_test ($language): PASS"
