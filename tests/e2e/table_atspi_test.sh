#!/usr/bin/env bash
# The table window as assistive tools read it over AT-SPI, on a virtual X display with a private
# session bus and accessibility bus, driven with real key events (table_atspi_test.py): the
# table's and the filters' names, each cell read as its shown text, a row behind an empty slot
# described as not listed, the editors' names, an edited row described as changed and the mark
# gone with the undo. The file is left as it was.
#
# Usage: table_atspi_test.sh VDMITEMS_TABLE
set -euo pipefail

program=$(realpath "${1:?usage: table_atspi_test.sh VDMITEMS_TABLE}")
here=$(dirname "$(realpath "$0")")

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

(cd "$base" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") >"$work/table.log" 2>&1 &
running=$!
started+=("$running")
title='data/vdmitems\.dat — .*'
wait_until "the table window" window_shown "$title"
focus "$(visible_window "$title")"
/usr/bin/python3 "$here/table_atspi_test.py" || fail "reading the table window over AT-SPI"
stop "$running"
running=
cmp -s "$base/data/vdmitems.dat" "$work/original.dat" || fail "the file changed without a save"

end_accessibility
echo "table_atspi_test: PASS"
