#!/bin/sh
# Two imports of different bases into one file, started at the same moment, ROUNDS times: in
# every round each either saves or is refused with the sharing violation, never both refused,
# and the file is exactly one of the two bases, never a mixture or a third. Prints how many
# rounds had one import refused (their saves overlapped) and how many both saved (one after
# the other); with no round refused at all, the saves never excluded each other, and it fails.
# Usage: import_race_test.sh TOOL [ROUNDS]
set -eu

tool=$1
rounds=${2:-30}
work=$(mktemp -d)
pids=
trap 'for pid in $pids; do kill "$pid" 2>/dev/null || :; done; rm -rf "$work"' EXIT
cd "$work"

printf 'slot,class,name,grade,cry,price,trade\n0,Sword,A,S-Grade,1,2,0\n' >a.csv
printf 'slot,class,name,grade,cry,price,trade\n0,Bow,B,D-Grade,3,4,1\n1,Bow,C,D-Grade,5,6,1\n' >b.csv
"$tool" import --output a.dat a.csv 2>/dev/null
"$tool" import --output b.dat b.csv 2>/dev/null

refused=0
one_after_other=0
round=0
while [ "$round" -lt "$rounds" ]; do
  round=$((round + 1))
  cp a.dat base.dat
  # --replace: a's one item over b's two is asked for, not a loss to refuse.
  "$tool" import --replace --output base.dat b.csv 2>err.b &
  pid_b=$!
  "$tool" import --replace --output base.dat a.csv 2>err.a &
  pid_a=$!
  pids="$pid_a $pid_b"
  status_a=0 status_b=0
  wait "$pid_a" || status_a=$?
  wait "$pid_b" || status_b=$?
  pids=
  for side in a b; do
    eval "status=\$status_$side"
    case $status in
      0)
        # A save tells only what it changed, in one line.
        case $(cat "err.$side") in
          "vdmitems-tool: base.dat: "*" changed, "*" added, "*" removed")
            [ "$(wc -l <"err.$side")" -eq 1 ] || { echo "round $round: $side said: $(cat "err.$side")"; exit 1; } ;;
          *) echo "round $round: $side saved but said: $(cat "err.$side")"; exit 1 ;;
        esac
        ;;
      2)
        [ "$(cat "err.$side")" = "vdmitems-tool: base.dat: I/O error 32." ] || {
          echo "round $round: $side refused with: $(cat "err.$side")"
          exit 1
        }
        ;;
      *) echo "round $round: $side exited $status: $(cat "err.$side")"; exit 1 ;;
    esac
  done
  if [ "$status_a" -ne 0 ] && [ "$status_b" -ne 0 ]; then
    echo "round $round: both imports were refused"
    exit 1
  fi
  if [ "$status_a" -eq 0 ] && [ "$status_b" -eq 0 ]; then
    one_after_other=$((one_after_other + 1))
    cmp -s base.dat a.dat || cmp -s base.dat b.dat || { echo "round $round: a mixture"; exit 1; }
  else
    refused=$((refused + 1))
    [ "$status_a" -eq 0 ] && expected=a.dat || expected=b.dat
    cmp -s base.dat "$expected" || { echo "round $round: not the base that was saved"; exit 1; }
  fi
  leftovers=$(ls -A | grep -v -x -e a.csv -e b.csv -e a.dat -e b.dat -e base.dat -e err.a -e err.b || :)
  [ -z "$leftovers" ] || { echo "round $round: left behind: $leftovers"; exit 1; }
done
# Saves that never refuse each other (as under a shared lock) would all pass the checks above.
[ "$refused" -gt 0 ] || { echo "no round had one import refused: the saves never excluded each other"; exit 1; }
echo "import race: $rounds rounds, $refused with one import refused, $one_after_other one after the other"
