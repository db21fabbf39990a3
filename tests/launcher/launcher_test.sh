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
  run_with --menu "$@"
}

# The same with other arguments: ARGUMENTS is split into words.
# Usage: run_with ARGUMENTS [NAME=VALUE...]
run_with() {
  arguments=$1
  shift
  set +e
  # shellcheck disable=SC2086 # split on purpose
  env -i PATH="$PATH" "$@" "$work/bin/vdmitems" $arguments >"$work/out" 2>"$work/err"
  status=$?
  set -e
}

# Usage: expect_errors WHAT STATUS LINE...: exactly these lines on standard error.
expect_errors() {
  what=$1 expected_status=$2
  shift 2
  printf '%s\n' "$@" >"$work/expected"
  if [ "$status" -ne "$expected_status" ] || ! cmp -s "$work/expected" "$work/err"; then
    fail "$what: status $status, errors: $(cat "$work/err")"
  fi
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

# The messages in Russian when the locale says so.
ru=LANG=ru_RU.UTF-8
run HOME= "$ru"
expect_errors "HOME empty, in Russian" 1 \
  "vdmitems: переменная HOME не задана, поэтому личной папки для базы нет"
run HOME="$home" XDG_DATA_HOME="$work/a-file" "$ru"
expect_errors "XDG_DATA_HOME a file, in Russian" 1 \
  "vdmitems: $work/a-file — не папка, поэтому хранить базу там нельзя"
run_with --bogus HOME="$home" "$ru"
expect_errors "an unknown option, in Russian" 2 "vdmitems: неизвестный параметр «--bogus»" \
  "По команде «vdmitems --help» можно получить дополнительную информацию."
run_with "one two" HOME="$home" "$ru"
expect_errors "two folders, in Russian" 2 "vdmitems: можно указать не более одной ПАПКИ" \
  "По команде «vdmitems --help» можно получить дополнительную информацию."
run_with "/nonexistent/folder" HOME="$home" "$ru"
expect_errors "a missing folder, in Russian" 1 \
  "vdmitems: не удалось открыть папку /nonexistent/folder"
run_with --help "$ru"
if [ "$status" -ne 0 ] || [ "$(head -n 1 "$work/out")" != "Использование: vdmitems [--menu] [ПАПКА]" ]; then
  fail "help in Russian: status $status, $(head -n 1 "$work/out")"
fi
if [ "$(id -u)" -eq 0 ]; then
  run HOME="$home" XDG_DATA_HOME="$other" "$ru"
  expect_errors "another user's folder, in Russian" 1 \
    "vdmitems: $other/vdmitems принадлежит другому пользователю и не будет использована"
fi
# The English ones, exactly.
run_with --bogus HOME="$home"
expect_errors "an unknown option" 2 "vdmitems: unknown option '--bogus'" \
  "Try 'vdmitems --help' for more information."

# Which language, by gettext's rule: the first line an unknown option brings.
while read -r expected environment; do
  # shellcheck disable=SC2086 # the environment's words
  run_with --bogus $environment
  case $(head -n 1 "$work/err") in
    *"неизвестный параметр"*) language=ru ;;
    *"unknown option"*) language=en ;;
    *) language="none: $(cat "$work/err")" ;;
  esac
  [ "$language" = "$expected" ] || fail "$environment: $language, not $expected"
done <<'CASES'
ru LANG=ru_UA.UTF-8
en LANG=en_US.UTF-8
en LANG=rue_UA
ru LC_MESSAGES=ru_RU.UTF-8 LANG=en_US.UTF-8
en LC_ALL=en_US.UTF-8 LANG=ru_RU.UTF-8
en LC_ALL=C LANG=ru_RU.UTF-8
en LANGUAGE=ru LC_ALL=C LANG=ru_RU.UTF-8
en LANGUAGE=ru LC_ALL=POSIX
en LANGUAGE=ru
ru LANGUAGE=ru LC_ALL=C.UTF-8
ru LANGUAGE=de:ru LANG=en_US.UTF-8
en LANGUAGE=en:ru LANG=ru_RU.UTF-8
en LANGUAGE=de LANG=ru_RU.UTF-8
CASES

[ "$failures" -eq 0 ] || exit 1
echo "launcher: all cases passed"
