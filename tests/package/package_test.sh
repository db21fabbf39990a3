#!/usr/bin/env bash
# The Debian package as a user gets it: built and checked by scripts/package.sh, installed
# with apt-get, started from its menu entry's Exec line in a new home on a virtual X display
# (an item added and saved, then found again on the next start), started on a folder; the table
# window started from its own menu entry on the same base, an item added and saved; and the
# package removed again with what its installation brought in.
#
# Installing needs root or CI; elsewhere the test says so and passes without running. One
# package test runs at a time on a machine; another waits for it. A vdmitems that someone else
# installed is left as it is: the package is then built and checked as always, and the window is
# started from the package's own unpacked files instead of an installation (the test says so).
# Usage: tests/package/package_test.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
[ $# -eq 0 ] || { echo "usage: $0" >&2; exit 2; }

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if [ -z "${CI:-}" ]; then
    echo "package_test: SKIP: installing the package needs root (or CI, with sudo)"
    exit 0
  fi
  sudo=(sudo)
fi
# Another program's dpkg or apt run (an upgrade, another build's install) is waited for.
lock_timeout=(-o DPkg::Lock::Timeout=900)
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${lock_timeout[@]}" -y -qq)
apt_simulate=("${sudo[@]}" apt-get "${lock_timeout[@]}" -s)

main_title='База предметов ~ Редактирование'
box_title='Vardelmo ~ Items Base'
desktop_file=/usr/share/applications/org.vardelmo.ItemsBase.desktop
table_desktop_file=/usr/share/applications/org.vardelmo.ItemsBase.Table.desktop
# The table window's title names its file; the program's name follows.
table_title='.*/vdmitems\.dat — .*'

installed=()  # what the installation added, purged on the way out

me='package_test: FAIL'
# shellcheck source=scripts/lib.sh
. "$root/scripts/lib.sh"

# dpkg's state of vdmitems: installed, not-installed (or nothing), config-files, or one of the
# states between them while a dpkg run is under way.
dpkg_state() { dpkg-query -W -f='${db:Status-Status}' vdmitems 2>/dev/null || true; }
is_installed() { [ "$(dpkg_state)" = installed ]; }
# The program $running ends by itself, with status 0.
ends() {
  local pid=$running status=0
  running=
  wait_until "the program to end" eval '! kill -0 "$pid" 2>/dev/null'
  wait "$pid" || status=$?
  forget "$pid"
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# Which installation of vdmitems this is: dpkg writes its file list anew on every install.
installation() { stat -c '%i %y' /var/lib/dpkg/info/vdmitems.list 2>/dev/null || true; }
# The installation this test made, kept while it stands, so that one a killed run left behind
# is known for ours and purged, while anyone else's is left alone.
ours=/var/lib/vdmitems-package-test/installation

# Purges the package, then what its installation brought in when nothing else has come to
# need it meanwhile (others may install packages on this machine at the same time).
remove_installed() {
  local -a others=() removing=()
  local package
  for package in "${installed[@]}"; do [ "$package" = vdmitems ] || others+=("$package"); done
  installed=()
  if [ "$(installation)" != "$(cat "$ours" 2>/dev/null)" ]; then
    echo "package_test: vdmitems was installed anew or removed by another program during the test; left as it is" >&2
    "${sudo[@]}" rm -f "$ours"
    return 1
  fi
  "${apt[@]}" purge vdmitems >"$work/purge.log" 2>&1 ||
    { echo "package_test: apt-get purge vdmitems failed" >&2; cat "$work/purge.log" >&2; return 1; }
  "${sudo[@]}" rm -f "$ours"
  [ ${#others[@]} -gt 0 ] || return 0
  mapfile -t removing < <("${apt_simulate[@]}" purge "${others[@]}" 2>/dev/null | awk '$1 == "Purg" { print $2 }')
  if [ "$(printf '%s\n' "${removing[@]}" | sort)" != "$(printf '%s\n' "${others[@]}" | sort)" ]; then
    echo "package_test: left installed, as other packages need them now: ${others[*]}" >&2
    return 0
  fi
  "${apt[@]}" purge "${others[@]}" >>"$work/purge.log" 2>&1 ||
    { echo "package_test: apt-get purge ${others[*]} failed" >&2; cat "$work/purge.log" >&2; return 1; }
}

after_processes_end() { [ ${#installed[@]} -eq 0 ] || remove_installed; }

# start_from_menu EXEC NAME [FOLDER]: runs a desktop entry's Exec line as a desktop does, %f
# standing for FOLDER or for nothing, in the new user's environment alone. The launcher
# execs the window, so the id in $running is the window program's.
start_from_menu() {
  local line=$1 name=$2 word
  local -a command=()
  for word in $line; do
    case $word in
      %f) [ $# -lt 3 ] || command+=("$3") ;;
      %*) fail "the Exec line has a field code this test does not know: $word" ;;
      *) command+=("$word") ;;
    esac
  done
  env -i "${session[@]}" "${command[@]}" >"$work/$name.log" 2>&1 9<&- &
  running=$!
  started+=("$running")
}

stop_program() {
  local pid=$running
  running=
  stop "$pid"
}

# The program's working folder and the environment it was given, as the system sees them.
cwd_of() { readlink "/proc/$1/cwd"; }
env_of() { tr '\0' '\n' <"/proc/$1/environ" | sed -n "s/^$2=//p"; }

# --- One package test at a time; whose vdmitems is installed --------------------------------

# Two package tests at once would install and purge the same package under each other.
lock=/run/lock/vdmitems-package-test.lock
[ -d /run/lock ] || lock=/tmp/vdmitems-package-test.lock
[ -e "$lock" ] || (umask 000 && : >>"$lock") 2>/dev/null || true
exec 9<"$lock"
if ! flock -n 9; then
  echo "package_test: waiting for another package test on this machine to end ($lock)"
  flock -w 1800 9 || fail "another package test held $lock for 30 minutes"
fi

# An empty prefix: the installed package; otherwise the folder its files were unpacked into.
prefix=
state=$(dpkg_state)
if [ -n "$state" ] && [ "$state" != not-installed ] && [ "$state" != config-files ]; then
  if [ "$state" = installed ] && [ "$(installation)" = "$(cat "$ours" 2>/dev/null)" ]; then
    echo "package_test: purging the vdmitems an earlier package test left installed"
    "${apt[@]}" purge vdmitems >"$work/purge.log" 2>&1 || fail "apt-get purge vdmitems failed"
    "${sudo[@]}" rm -f "$ours"
  else
    echo "package_test: vdmitems $(dpkg-query -W -f='${Version}' vdmitems) is $state, not by this test;" \
      "it is left as it is, and the window is started from the package's unpacked files." \
      "For the whole test, run it where vdmitems is not installed (apt-get purge vdmitems)."
    prefix=$work/unpacked
  fi
fi

# --- Build, check and install ---------------------------------------------------------------

"$root/scripts/install-deps.sh" test
"$root/scripts/package.sh" >"$work/package.log" 2>&1 || fail "scripts/package.sh failed"
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
deb=$root/dist/vdmitems_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package at $deb"
rm "$work/package.log"

if [ -n "$prefix" ]; then
  dpkg-deb -x "$deb" "$prefix"
else
  # What apt is about to add, so that exactly that is taken away again.
  mapfile -t adding < <("${apt_simulate[@]}" install "$deb" 2>/dev/null | awk '$1 == "Inst" { print $2 }')
  [ ${#adding[@]} -gt 0 ] || fail "apt-get would install nothing from $deb"
  installed=("${adding[@]}")
  "${apt[@]}" install "$deb" >"$work/install.log" 2>&1 || fail "apt-get install $deb failed"
  is_installed || fail "vdmitems is not installed after apt-get install"
  "${sudo[@]}" mkdir -p "$(dirname "$ours")"
  installation | "${sudo[@]}" tee "$ours" >/dev/null
fi

for file in /usr/bin/vdmitems /usr/libexec/vdmitems/vdmitems /usr/bin/vdmitems-table; do
  [ -x "$prefix$file" ] || fail "the package has no program $file"
done
for file in "$desktop_file" /usr/share/icons/hicolor/scalable/apps/org.vardelmo.ItemsBase.svg \
            "$table_desktop_file" /usr/share/icons/hicolor/scalable/apps/org.vardelmo.ItemsBase.Table.svg \
            /usr/share/metainfo/org.vardelmo.ItemsBase.metainfo.xml; do
  [ -f "$prefix$file" ] || fail "the package has no $file"
done
expect "vdmitems --version" "$("$prefix/usr/bin/vdmitems" --version)" "vdmitems $version"
expect "vdmitems-table --version" "$("$prefix/usr/bin/vdmitems-table" --version)" "vdmitems-table $version"
# The windows' manual pages from the package render without a warning (images may leave
# installed manual pages out, so they are read from the package itself).
# Each page with the start of its NAME line, which man may wrap after it.
for page in "vdmitems:edit a base of game equipment items" \
            "vdmitems-table:find, sort and edit a base of game"; do
  name=${page%%:*}
  dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./usr/share/man/man1/$name.1.gz" | gzip -d >"$work/$name.1"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$work/$name.1" >"$work/man.txt" 2>"$work/man-warnings.log" ||
    fail "man could not render $name(1)"
  [ ! -s "$work/man-warnings.log" ] || fail "man warns about $name(1)"
  grep -q "${page#*:}" "$work/man.txt" || fail "$name(1) lacks its NAME line"
done
if [ -d "$root/tool" ]; then
  [ -x "$prefix/usr/bin/vdmitems-tool" ] || fail "the package has no /usr/bin/vdmitems-tool"
  "$prefix/usr/bin/vdmitems-tool" --version >"$work/tool-version.log" 2>&1 || fail "vdmitems-tool --version failed"
  # The workbook code is a module of the package's own, loaded from the program's place.
  : >"$work/empty.dat"
  "$prefix/usr/bin/vdmitems-tool" export --format xlsx -o "$work/items.xlsx" "$work/empty.dat" \
    >"$work/tool-xlsx.log" 2>&1 || fail "vdmitems-tool could not write a workbook"
  "$prefix/usr/bin/vdmitems-tool" import --dry-run -o "$work/empty.dat" "$work/items.xlsx" \
    >>"$work/tool-xlsx.log" 2>&1 || fail "vdmitems-tool could not read a workbook"
  # grep reads the whole listing: quitting at the match would end dpkg-deb by SIGPIPE.
  dpkg-deb -c "$deb" | grep '/usr/share/man/man1/vdmitems-tool\.1\.gz$' >/dev/null ||
    fail "the package has no manual page vdmitems-tool(1)"
fi

exec_line=$(sed -n 's/^Exec=//p' "$prefix$desktop_file")
expect "the desktop entry's Exec line" "$exec_line" "vdmitems --menu %f"
table_exec_line=$(sed -n 's/^Exec=//p' "$prefix$table_desktop_file")
expect "the table's desktop entry's Exec line" "$table_exec_line" "vdmitems-table --per-user"

# --- A new user on a display, in what looks like a Wayland session with XWayland -------------

helper=$work/x11_helper
cc -O2 -o "$helper" "$root/tests/e2e/x11_helper.c" -lX11 || fail "could not build x11_helper"

start_display 1280x1024
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

home=$work/home
data_home=$work/data-home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
# A Wayland session with XWayland, as GNOME's: the launcher is to run the window on the X
# display, where its stay-on-top hint and place are honoured.
session=(HOME="$home" XDG_DATA_HOME="$data_home" XDG_CONFIG_HOME="$home/.config"
         XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/runtime" PATH=${prefix:+$prefix/usr/bin:}/usr/bin:/bin
         DISPLAY="$DISPLAY" WAYLAND_DISPLAY=wayland-test XDG_SESSION_TYPE=wayland
         LANG=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent)
base=$data_home/vdmitems
items=$base/data/vdmitems.dat

# --- First start from the menu: an empty base of the user's own -----------------------------

start_from_menu "$exec_line" first
wait_until "the window \"$main_title\"" window_shown "$main_title"
window_shown "$box_title" && fail "the first start showed an error box"
pid=$running
expect "the window program" "$(readlink "/proc/$pid/exe")" "$prefix/usr/libexec/vdmitems/vdmitems"
expect "the window's folder" "$(cwd_of "$pid")" "$base"
expect "the window's Qt platform" "$(env_of "$pid" QT_QPA_PLATFORM)" "xcb;wayland"
if [ ! -f "$items" ] || ! size_is "$items" 0; then fail "the first start made no empty $items"; fi
expect "the base folder's mode" "$(stat -c %a "$base")" 700
expect "the items file's mode" "$(stat -c %a "$items")" 600
[ ! -e "$home/.local/share/vdmitems" ] || fail "the launcher ignored XDG_DATA_HOME"

# Add the editor's item under a name of our own and save; the name box has the focus.
focus "$(visible_window "$main_title")"
xdotool type --delay 30 Zweihander
xdotool key --delay 30 Tab Tab Tab space Tab Tab space
wait_until "the saved base of 44044 bytes" size_is "$items" 44044
stop_program

# --- Second start from the menu: the same base ----------------------------------------------

start_from_menu "$exec_line" second
wait_until "the window \"$main_title\" on the second start" window_shown "$main_title"
window_shown "$box_title" && fail "the second start showed an error box"
focus "$(visible_window "$main_title")"
# Tab past Cry, Price and the add button into the listing; copy all of it.
xdotool key --delay 30 Tab Tab Tab Tab ctrl+a ctrl+c
wait_until "the saved item in the listing" clipboard_has '0 Blunt Zweihander NO-Grade 1500 2215248 Продается'
stop_program
size_is "$items" 44044 || fail "the second start changed the base"

# --- A folder, as a file manager's "Open with" gives it: used as it is ----------------------

folder=$work/a\ folder
mkdir "$folder"
start_from_menu "$exec_line" folder "$folder"
wait_until "the error box \"$box_title\" for a folder without data" window_shown "$box_title"
expect "the window's folder" "$(cwd_of "$running")" "$folder"
focus "$(visible_window "$box_title")"
xdotool key Return
wait_until "the window \"$main_title\" after the error box" window_shown "$main_title"
stop_program
[ -z "$(ls -A "$folder")" ] || fail "a start on a folder made something in it"
size_is "$items" 44044 || fail "a start on another folder changed the user's base"

# --- The table window from its own menu entry: the same base, an item added and saved --------

start_from_menu "$table_exec_line" table
wait_until "the table window" window_shown "$table_title"
expect "the table program" "$(readlink "/proc/$running/exe")" "$prefix/usr/bin/vdmitems-table"
focus "$(visible_window "$table_title")"
# The table has the focus; Insert adds an item in the first empty slot, behind the designed
# window's item in slot 0, with its name open for typing; Enter takes it.
xdotool key --delay 30 Insert
xdotool type --delay 30 Flamberge
xdotool key --delay 30 Return ctrl+s
name_of_slot_1() { dd if="$items" bs=1 skip=$((44 + 2)) count=10 status=none | od -An -tx1 | tr -d ' \n'; }
slot_1_is_flamberge() { [ "$(name_of_slot_1)" = "$(printf '\011Flamberge' | od -An -tx1 | tr -d ' \n')" ]; }
wait_until "the added item saved in slot 1" slot_1_is_flamberge
size_is "$items" 44044 || fail "the table window's save is not a whole base"
# Saved, so closing asks nothing.
xdotool key ctrl+q
ends
expect "the designed window's item" "$(dd if="$items" bs=1 skip=2 count=11 status=none | tail -c 10)" Zweihander

# --- Removed again ---------------------------------------------------------------------------

if [ -n "$prefix" ]; then
  echo "package_test: PASS, without installing: vdmitems installed by someone else was left as it is"
  exit 0
fi
remove_installed || fail "could not remove the package"
! is_installed ||
  fail "vdmitems is still installed after apt-get purge"
if [ -e /usr/bin/vdmitems ] || [ -e /usr/libexec/vdmitems ] || [ -e /usr/bin/vdmitems-table ]; then
  fail "apt-get purge left the programs behind"
fi

echo "package_test: PASS"
