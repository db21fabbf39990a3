#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in its working folder
# ($VDMITEMS_HOME, by default ~/vdmitems), where it keeps data/vdmitems.dat.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-release" --target vdmitems -j"$(nproc)"

home=${VDMITEMS_HOME:-$HOME/vdmitems}
mkdir -p "$home/data"
# A new base starts empty: a file of 0 bytes holds no items.
[ -e "$home/data/vdmitems.dat" ] || : > "$home/data/vdmitems.dat"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<MSG
There is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it on a virtual X display instead, for example:
  sudo apt-get install xvfb xauth && xvfb-run -a $0
MSG
  exit 1
fi

cd "$home"
exec "$root/build-release/app/vdmitems"
