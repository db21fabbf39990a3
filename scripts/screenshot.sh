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

work=$(mktemp -d)
started=()
cleanup() {
  local pid
  for pid in "${started[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
  echo "screenshot: $*" >&2
  local log
  for log in "$work"/*.log; do [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; cat "$log" >&2; }; done
  exit 1
}

# wait_until WHAT COMMAND...: polls for at most 20 seconds.
wait_until() {
  local what=$1 deadline=$((SECONDS + 20))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}

# bytes HEX...: writes these bytes.
bytes() { local byte; for byte in "$@"; do printf '%b' "\\x$byte"; done; }
# le VALUE COUNT: writes VALUE as COUNT bytes, little-endian.
le() { local at; for ((at = 0; at < $2; ++at)); do bytes "$(printf %02x $((($1 >> (8 * at)) & 0xff)))"; done; }
# record CLASS GRADE NAME CRY PRICE TRADE: writes one 44-byte record, the name in Windows-1251.
record() {
  local -a name
  read -ra name <<<"$(printf '%s' "$3" | iconv -f UTF-8 -t CP1251 | od -An -v -tx1 | tr '\n' ' ')"
  le "$1" 1; le "$2" 1; le ${#name[@]} 1
  bytes "${name[@]}"
  head -c $((30 - ${#name[@]} + 1)) /dev/zero   # the rest of the name and the gap
  le "$4" 2; le "$5" 4; le "$6" 1
  head -c 3 /dev/zero
}

base=$work/base
mkdir -p "$base/data"
{
  record 13 5 'Excalibur' 3000 95000000 1      # Sword, S-Grade, not for sale
  record 3 1 'Лук охотника' 120 45000 0        # Bow, D-Grade
  record 10 4 'Кольцо силы' 800 1250000 0      # Jewellery, A-Grade
  record 9 0 'Iron Helm' 35 2600 0             # Helmet, NO-Grade
} >"$base/data/vdmitems.dat"
[ "$(stat -c %s "$base/data/vdmitems.dat")" -eq $((4 * 44)) ] || fail "the sample base is malformed"

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
started+=($!)
wait_until "Xvfb" grep -q '^[0-9][0-9]*$' "$work/display"
display=$(cat "$work/display")
export DISPLAY=:$display
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
# No session bus: Qt would otherwise start a bus daemon that outlives the script.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
# Settings of this user's own desktop stay out of the picture.
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/share
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
started+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "openbox" wm_running

(cd "$base" && exec "$build/app/vdmitems") >"$work/vdmitems.log" 2>&1 &
started+=($!)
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
