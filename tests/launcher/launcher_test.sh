#!/bin/sh
# The launcher as built, run in a tree of its own with a stand-in for the window program that
# tells where it was started and with which platform: what the launcher decides is all there
# is to see, and it is the same whatever the program.
# Usage: launcher_test.sh LAUNCHER
set -eu

launcher=$1
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

fail() {
  printf 'FAIL: %s\n' "$1" >&2
  failures=$((failures + 1))
}

# The launcher finds its program at a path relative to itself, written into it at build time.
relative=$(sed -n 's|^program=.*")/||p' "$launcher")
mkdir -p "$work/bin"
cp "$launcher" "$work/bin/vdmitems"
program=$work/bin/$relative
mkdir -p "$(dirname "$program")"
cat >"$program" <<'PROGRAM'
#!/bin/sh
printf 'folder=%s\nplatform=%s\n' "$(pwd)" "${QT_QPA_PLATFORM-unset}"
PROGRAM
chmod +x "$program" "$work/bin/vdmitems"

# Runs the launcher with the environment given as NAME=VALUE words (and -u NAME to unset);
# leaves its output, errors and status in out, err and status.
run() {
  set +e
  env -i PATH="$PATH" "$@" "$work/bin/vdmitems" --menu >"$work/out" 2>"$work/err"
  status=$?
  set -e
}

expect_refusal() {  # what, expected words in the one line
  if [ "$status" -ne 1 ] || [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q -- "$2" "$work/err"; then
    fail "$1: status $status, errors: $(cat "$work/err")"
  fi
  [ ! -s "$work/out" ] || fail "$1: the window was started"
}

# The platform: X11 first and Wayland when no X server answers, unless the user chose one.
home=$work/home
mkdir -p "$home"
run HOME="$home" DISPLAY=:77
grep -qx 'platform=xcb;wayland' "$work/out" || fail "a stale DISPLAY: $(cat "$work/out" "$work/err")"
run HOME="$home"
grep -qx 'platform=xcb;wayland' "$work/out" || fail "no DISPLAY: $(cat "$work/out")"
run HOME="$home" DISPLAY=:0 QT_QPA_PLATFORM=wayland
grep -qx 'platform=wayland' "$work/out" || fail "the user's own platform: $(cat "$work/out")"

# No place for the per-user base: one clear line, exit 1.
run
expect_refusal "HOME unset" "HOME is not set"
run HOME=
expect_refusal "HOME empty" "HOME is not set"
: >"$work/a-file"
run HOME="$home" XDG_DATA_HOME="$work/a-file"
expect_refusal "XDG_DATA_HOME a file" "$work/a-file is not a folder"

# A per-user folder of the user's own that others may write to is made private first.
data_home=$work/share
mkdir -p "$data_home/vdmitems/data"
chmod 0777 "$data_home/vdmitems" "$data_home/vdmitems/data"
run HOME="$home" XDG_DATA_HOME="$data_home"
grep -qx "folder=$data_home/vdmitems" "$work/out" || fail "the open base: $(cat "$work/out" "$work/err")"
for folder in "$data_home/vdmitems" "$data_home/vdmitems/data"; do
  mode=$(stat -c %a "$folder")
  [ "$mode" = 700 ] || fail "$folder left at mode $mode"
done
[ -f "$data_home/vdmitems/data/vdmitems.dat" ] || fail "no empty base made"

# One that belongs to another user is refused, and left as it is.
if [ "$(id -u)" -eq 0 ]; then
  other=$work/other
  mkdir -p "$other/vdmitems"
  chown 65534:65534 "$other/vdmitems"
  run HOME="$home" XDG_DATA_HOME="$other"
  expect_refusal "another user's folder" "belongs to another user"
  [ ! -e "$other/vdmitems/data" ] || fail "another user's folder was changed"
else
  echo "skipped: a folder of another user needs root to make"
fi

[ "$failures" -eq 0 ] || exit 1
echo "launcher: all cases passed"
