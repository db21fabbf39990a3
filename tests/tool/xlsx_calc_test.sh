#!/bin/sh
# The xlsx export converted by LibreOffice Calc (headless) and imported again: the same base.
# Skips, with a message and status 77, where soffice is not installed.
# Usage: xlsx_calc_test.sh VDMITEMS_TOOL
set -eu
tool=$(realpath "$1")
if ! command -v soffice >/dev/null 2>&1; then
  echo "skipped: soffice (LibreOffice Calc) is not installed"
  exit 77
fi
folder=$(mktemp -d)
calc=
cleanup() {
  [ -n "$calc" ] && kill "$calc" 2>/dev/null || true
  rm -rf "$folder"
}
trap cleanup EXIT
cd "$folder"
mkdir data out home
# Names Calc would turn into numbers, dates and formulas if they were not text cells.
printf 'slot,class,name,grade,cry,price,trade\r\n0,Sword,007,S-Grade,1500,2215248,Продается\r\n1,Bow,3/4,D-Grade,10,400,Не продается\r\n2,Blunt,=SUM(A1),NO-Grade,0,0,Продается\r\n3,Book,1 мая,NO-Grade,65535,4294967295,Продается\r\n' >items.csv
"$tool" import items.csv 2>/dev/null
"$tool" export --format xlsx --output items.xlsx
# A profile of its own, and no session bus: Calc must not touch the user's.
HOME="$folder/home" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
  soffice --headless --norestore --convert-to xlsx --outdir out items.xlsx >calc.log 2>&1 &
calc=$!
wait "$calc" || { cat calc.log; exit 1; }
calc=
"$tool" import --output back.dat out/items.xlsx
cmp data/vdmitems.dat back.dat
echo "the xlsx export through LibreOffice Calc and back: same base"
