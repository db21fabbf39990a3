#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test.
# With --sanitize the build and the tests use the address and undefined-behaviour sanitizers.
# Each step prints its name; a failed step prints "FAILED: <step>" and the end of its log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

usage() { echo "usage: $0 [--sanitize]"; }

build=$root/build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
prefix=
case "$#:${1:-}" in
  0:) ;;
  1:--sanitize)
    build=$root/build-asan
    options=(-DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON)
    prefix='sanitize '
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
  1:-h | 1:--help) usage; exit 0 ;;
  *) usage >&2; exit 2 ;;
esac

# shellcheck source=scripts/steps.sh
. "$root/scripts/steps.sh"

step "${prefix}deps" "$root/scripts/install-deps.sh" test
step "${prefix}configure" cmake -S "$root" -B "$build" "${options[@]}" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
step "${prefix}build" cmake --build "$build" -j"$(nproc)"
# The tests never need a desktop session; a bus address that does not exist keeps Qt from
# starting a session bus daemon that would outlive them.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
step "${prefix}ctest" ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
grep -h 'tests passed' "$step_log" | sed 's/^/   /' || true
# The Debian package: built, checked, installed, started and removed again (plain run only).
[ -n "$prefix" ] || step "package test" "$root/tests/package/package_test.sh"
