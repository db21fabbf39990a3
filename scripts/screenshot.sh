#!/usr/bin/env bash
# Makes docs/window.png: the real window with a small sample base, on a virtual X display
# with a light window manager so that the title bar shows. Installs what is missing and
# builds the program when needed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/docs/window.png
title='База предметов ~ Редактирование'

"$root/scripts/install-deps.sh" screenshot

build=$root/build-release
[ -f "$build/CMakeCache.txt" ] ||
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target vdmitems -j"$(nproc)"

me=screenshot
# shellcheck source=scripts/lib.sh
. "$root/scripts/lib.sh"

# item CLASS GRADE NAME CRY PRICE TRADE: writes one record, the name in Windows-1251.
item() {
  local hex
  local -a name
  hex=$(cp1251 "$3")
  read -ra name <<<"$hex"
  record "$1" "$2" ${#name[@]} "$hex" 0 "$4" "$5" "$6" "00 00 00"
}

base=$work/base
mkdir -p "$base/data"
{
  item 13 5 'Excalibur' 3000 95000000 1      # Sword, S-Grade, not for sale
  item 3 1 'Лук охотника' 120 45000 0        # Bow, D-Grade
  item 10 4 'Кольцо силы' 800 1250000 0      # Jewellery, A-Grade
  item 9 0 'Iron Helm' 35 2600 0             # Helmet, NO-Grade
} >"$base/data/vdmitems.dat"
[ "$(stat -c %s "$base/data/vdmitems.dat")" -eq $((4 * 44)) ] || fail "the sample base is malformed"

start_display 1024x768

# Openbox's own configuration but for its fonts: it names the generic "sans", which is whatever
# fontconfig prefers (Noto Sans where Noto's fonts are installed); the title bar is in DejaVu
# Sans, as the window's fonts are named, so the picture is the same on every machine.
sed 's|<name>sans</name>|<name>DejaVu Sans</name>|' /etc/xdg/openbox/rc.xml >"$work/openbox.xml"
grep -q '<name>DejaVu Sans</name>' "$work/openbox.xml" || fail "no font named in openbox's rc.xml"
openbox --sm-disable --config-file "$work/openbox.xml" >"$work/openbox.log" 2>&1 &
started+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "openbox" wm_running

(cd "$base" && exec "$build/app/vdmitems") >"$work/vdmitems.log" 2>&1 &
running=$!
started+=("$running")
window_mapped() { xwininfo -name "$title" 2>/dev/null | grep -q 'Map State: IsViewable'; }
wait_until "the window" window_mapped
window=$(xwininfo -name "$title" | awk '/Window id:/ { print $4; exit }')

# The frame the window manager put around the window is the window's ancestor just below the
# root; without a frame it is the window itself.
frame=$window
while :; do
  parent=$(xwininfo -tree -id "$frame" | awk '/Parent window id:/ { print $4 }')
  [ "$parent" != "$(xwininfo -root | awk '/Window id:/ { print $4 }')" ] || break
  frame=$parent
done
geometry() { xwininfo -id "$frame" | awk -v key="$1" -F: '$1 ~ key { gsub(/ /, "", $2); print $2 }'; }
# Let the window and its frame finish painting.
sleep 1
left=$(geometry 'Absolute upper-left X') top=$(geometry 'Absolute upper-left Y')
width=$(geometry 'Width') height=$(geometry 'Height') border=$(geometry 'Border width')

mkdir -p "$(dirname "$out")"
xwd -root -silent >"$work/screen.xwd"
xwdtopnm "$work/screen.xwd" 2>/dev/null |
  pnmcut -left $((left - border)) -top $((top - border)) -width $((width + 2 * border)) -height $((height + 2 * border)) |
  pnmtopng >"$out.tmp"
mv "$out.tmp" "$out"
echo "Wrote $out ($((width + 2 * border))x$((height + 2 * border)))"
