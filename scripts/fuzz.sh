#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds (default 60)
# from its seed corpus. New inputs go to a scratch folder, not into the committed corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}

"$root/scripts/install-deps.sh" test
cmake -S "$root" -B "$root/build-fuzz" -DFUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$root/build-fuzz" -j"$(nproc)" --target items_file_fuzz str_to_int_fuzz tool_import_fuzz

export ASAN_OPTIONS=detect_leaks=0
for target in items_file_fuzz str_to_int_fuzz tool_import_fuzz; do
  corpus=$root/fuzz/corpus/${target%_fuzz}
  scratch=$(mktemp -d)
  echo "Fuzzing $target for ${seconds}s"
  "$root/build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    "$scratch" "$corpus"
  rm -rf "$scratch"
done
