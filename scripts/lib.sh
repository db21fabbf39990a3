# shellcheck shell=bash
# Shell helpers shared by scripts/screenshot.sh and the end-to-end and package tests: a scratch
# folder, processes ended by their id on the way out, waiting with a deadline, bytes of a
# record, a private virtual X display and its windows, private buses for assistive tools. Sourced, not run; the script sets `me`
# (its name in messages) first, and may set `timeout` (seconds a wait may take; 120 when unset)
# and define `after_processes_end`, run on the way out once every process it started is ended.
# A wait ends as soon as its condition holds, so the generous limit costs nothing on a quiet
# machine and lets a loaded one be slow. When VDMITEMS_KEEP_LOGS names a folder, a failure copies
# the script's logs (the windows' output among them) there.

work=$(mktemp -d)
started=()    # every process the script starts, ended by its id on the way out
running=      # while set, the id of a program whose end also ends a wait
timeout=${timeout:-120}
me=${me:?set me, the name of the script in messages, before sourcing lib.sh}

cleanup() {
  local pid
  for pid in "${started[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [ "$(type -t after_processes_end)" = function ]; then after_processes_end || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
# A command that fails outside the script's own checks ends it by fail, named with its line.
set -E
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed with status $?"' ERR

# fail MESSAGE...: shows the logs the script kept in $work, says why (last, where a reader of
# the output's end sees it), and exits.
fail() {
  trap - ERR
  local log
  for log in "$work"/*.log; do
    [ -s "$log" ] || continue
    echo "--- $(basename "$log")" >&2
    cat "$log" >&2
    if [ -n "${VDMITEMS_KEEP_LOGS:-}" ] && [ -d "$VDMITEMS_KEEP_LOGS" ]; then
      cp "$log" "$VDMITEMS_KEEP_LOGS/$(basename "$0" .sh)-$(basename "$log")" || true
    fi
  done
  echo "$me: $*" >&2
  exit 1
}

# forget PID: a process that ended by itself and was waited for.
forget() {
  local pid=$1 kept=() other
  for other in "${started[@]}"; do [ "$other" = "$pid" ] || kept+=("$other"); done
  started=("${kept[@]}")
}

# stop PID: ends a process this script started, by its id, and forgets it.
stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  forget "$1"
}

# wait_until WHAT COMMAND...: polls COMMAND until it succeeds, for at most $timeout seconds.
wait_until() {
  local what=$1 deadline=$((SECONDS + timeout))
  shift
  until "$@"; do
    if [ -n "$running" ] && ! kill -0 "$running" 2>/dev/null; then
      fail "the program ended while waiting for $what"
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out after ${timeout}s waiting for $what"
    sleep 0.1
  done
}

# bytes HEX...: writes these bytes.
bytes() { local byte; for byte in "$@"; do printf '%b' "\\x$byte"; done; }
# le VALUE COUNT: writes VALUE as COUNT bytes, little-endian.
le() { local at; for ((at = 0; at < $2; ++at)); do bytes "$(printf %02x $((($1 >> (8 * at)) & 0xff)))"; done; }
# record CLASS GRADE NAME_LENGTH "NAME_HEX" GAP CRY PRICE TRADE "GAP_HEX": writes one 44-byte
# record; the 30 name bytes are NAME_HEX filled up with zeros.
record() {
  local -a name gap
  read -ra name <<<"$4"
  read -ra gap <<<"$9"
  le "$1" 1; le "$2" 1; le "$3" 1
  bytes "${name[@]}"; head -c $((30 - ${#name[@]})) /dev/zero
  le "$5" 1; le "$6" 2; le "$7" 4; le "$8" 1
  bytes "${gap[@]}"
}
# cp1251 TEXT: the bytes of TEXT in Windows-1251, as hex separated by blanks.
cp1251() { printf '%s' "$1" | iconv -f UTF-8 -t CP1251 | od -An -v -tx1 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# start_display WIDTHxHEIGHT: starts Xvfb on a free display and makes it this script's display,
# with an environment of its own: no session bus (Qt would start a bus daemon that outlives
# the script) and none of this user's desktop settings.
start_display() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  running=$!
  started+=("$running")
  wait_until "Xvfb" grep -q '^[0-9][0-9]*$' "$work/display"
  running=
  DISPLAY=:$(cat "$work/display")
  export DISPLAY
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
  export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
  export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/share
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# The id of a mapped window with exactly this title; nothing when there is none.
visible_window() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true
}
window_shown() { [ -n "$(visible_window "$1")" ]; }
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ]; }
size_is() { [ "$(stat -c %s "$1")" -eq "$2" ]; }
# clipboard_has TEXT: the clipboard, read by the X11 helper at $helper, holds TEXT. The last
# text read is kept as a log, so that a failure shows it.
clipboard_has() {
  "$helper" clipboard >"$work/clipboard.log" 2>&1 || true
  [ "$(cat "$work/clipboard.log")" = "$1" ]
}

# Gives the keyboard to a window, as clicking into it would; there may be no window manager.
focus() {
  xdotool windowfocus "$1"
  wait_until "the keyboard focus in window $1" has_focus "$1"
}

expect() { [ "$2" = "$3" ] || fail "$1: expected '$3', found '$2'"; }

# start_accessibility: a private session bus, the accessibility bus that its launcher starts
# and the registry, as a desktop runs them for a screen reader; DBUS_SESSION_BUS_ADDRESS then
# names the session bus. Needs the display. Each is ended by its id, by end_accessibility or on
# the way out.
start_accessibility() {
  local launcher_program=/usr/libexec/at-spi-bus-launcher
  local registry_program=/usr/libexec/at-spi2-registryd tool
  for tool in xdotool dbus-daemon dbus-send "$launcher_program" "$registry_program"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
  done
  # pyatspi is Debian's python3-pyatspi, made for the system's own Python.
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
  # No dconf service on the private bus: settings stay in memory.
  export GSETTINGS_BACKEND=memory

  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
  session_bus=$!
  running=$session_bus
  started+=("$session_bus")
  wait_until "the session bus" test -s "$work/bus"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS

  "$launcher_program" --launch-immediately >"$work/launcher.log" 2>&1 &
  launcher=$!
  running=$launcher
  started+=("$launcher")
  # The accessibility bus is the launcher's own dbus-daemon; it is ended by its id before the
  # launcher.
  wait_until "the accessibility bus" eval '[ -n "$(launched "$launcher")" ]'
  a11y_bus=$(launched "$launcher" | head -n 1)
  started=("${started[@]:0:${#started[@]}-1}" "$a11y_bus" "$launcher")

  # Started here rather than by the bus, so that it is ended by its id.
  "$registry_program" >"$work/registry.log" 2>&1 &
  registry=$!
  running=$registry
  started+=("$registry")
  wait_until "the accessibility registry" registry_up
  running=
}

# launched PID: the processes PID started. No child yet is no failure: ps says so by its status.
launched() { ps -o pid= --ppid "$1" | tr -d ' ' || true; }
a11y_address() {
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' '
}
registry_up() {
  local address
  address=$(a11y_address) && [ -n "$address" ] &&
    dbus-send --bus="$address" --print-reply=literal --dest=org.freedesktop.DBus / \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null |
    grep -q true
}
# running_process PID: the process runs (a zombie has ended; the bus launcher's own bus is not
# this script's child to be waited for).
running_process() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) && [ -n "$state" ] && [ "${state#Z}" = "$state" ]
}

# end_accessibility: neither bus started a service of its own (each would outlive the script);
# the registry, the buses and the launcher are ended by their ids.
end_accessibility() {
  local pid
  expect "services the session bus started" "$(launched "$session_bus")" ""
  expect "services the accessibility bus started" "$(launched "$a11y_bus")" ""
  for pid in "$registry" "$a11y_bus" "$launcher" "$session_bus"; do
    stop "$pid"
    wait_until "process $pid to end" eval '! running_process "$pid"'
  done
}
