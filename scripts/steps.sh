# shellcheck shell=bash
# Named steps for scripts/test.sh and scripts/fuzz.sh. Sourced, not run; the script sets `root`
# first. A step prints its name as it starts and its time when it ends; its output goes to a log
# of its own in $VDMITEMS_LOGS (build-logs/ by default). When it fails, the step prints
# "FAILED: <step>", the window output the tests kept, the log's last 40 lines and the name again,
# so that the last lines of a long run's output say what failed and why.

logs=${VDMITEMS_LOGS:-$root/build-logs}

# step NAME COMMAND...: runs COMMAND as the step NAME; exits with its status when it fails.
# Leaves the log's path in $step_log.
step() {
  local name=$1 slug log kept file status=0 began=$SECONDS
  shift
  slug=$(printf '%s' "$name" | tr -c 'A-Za-z0-9._-' '-')
  log=$logs/$slug.log
  step_log=$log
  # Where the end-to-end and package tests copy their window logs when they fail.
  kept=$logs/$slug.kept
  rm -rf "$log" "$kept"
  mkdir -p "$kept"
  echo "== $name"
  VDMITEMS_KEEP_LOGS=$kept "$@" </dev/null >"$log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    echo "   $name: ok ($((SECONDS - began)) s)"
    return 0
  fi
  {
    echo "FAILED: $name (status $status after $((SECONDS - began)) s; whole log: $log)"
    for file in "$kept"/*; do
      [ -s "$file" ] || continue
      echo "--- $(basename "$file"), last 40 lines"
      tail -n 40 "$file"
    done
    echo "--- $name: last 40 lines of its log"
    tail -n 40 "$log"
    echo "FAILED: $name"
  } >&2
  exit "$status"
}
