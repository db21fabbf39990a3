#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds (default 60)
# from its seed corpus. New inputs go to a scratch folder, not into the committed corpus.
# Each step prints its name; a failed step prints "FAILED: <step>" and the end of its log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
targets=(items_file_fuzz str_to_int_fuzz tool_import_fuzz)

# shellcheck source=scripts/steps.sh
. "$root/scripts/steps.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

step "fuzz deps" "$root/scripts/install-deps.sh" test
step "fuzz configure" cmake -S "$root" -B "$root/build-fuzz" -DFUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
step "fuzz build" cmake --build "$root/build-fuzz" -j"$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=0
for target in "${targets[@]}"; do
  mkdir "$scratch/$target"
  step "fuzz $target for ${seconds}s" "$root/build-fuzz/fuzz/$target" -max_total_time="$seconds" \
    -print_final_stats=1 "$scratch/$target" "$root/fuzz/corpus/${target%_fuzz}"
  grep -h '^Done [0-9]* runs' "$step_log" | sed 's/^/   /' || true
done
