#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test.
# With --sanitize the build and the tests use the address and undefined-behaviour sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

usage() { echo "usage: $0 [--sanitize]"; }

build=$root/build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
case "$#:${1:-}" in
  0:) ;;
  1:--sanitize)
    build=$root/build-asan
    options=(-DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
  1:-h | 1:--help) usage; exit 0 ;;
  *) usage >&2; exit 2 ;;
esac

"$root/scripts/install-deps.sh" test
cmake -S "$root" -B "$build" "${options[@]}" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
# The tests never need a desktop session; a bus address that does not exist keeps Qt from
# starting a session bus daemon that would outlive them.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
# The Debian package: built, checked, installed, started and removed again (plain run only).
[ "${1:-}" = "--sanitize" ] || "$root/tests/package/package_test.sh"
