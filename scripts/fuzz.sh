#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang's libFuzzer, ASan and UBSan, and runs each for TIME
# seconds (default 60) from its seed corpus in fuzz/corpus/. A crash stops the script with a
# failing status; the input that caused it is kept in the build's crashes/ folder.
#   scripts/fuzz.sh [TIME] [TARGET...]     e.g. scripts/fuzz.sh 300 level catalogue
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: $0 [TIME in seconds] [TARGET...]" >&2; exit 2; }

bash "$root/scripts/setup.sh" fuzz >&2
cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(($(nproc) < 8 ? $(nproc) : 8))" >&2

# The targets hand their input to file readers; memory is faster than the disk for that.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
targets=("$@")
if ((${#targets[@]} == 0)); then
  for seeds in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi
mkdir -p "$build/crashes"
for name in "${targets[@]}"; do
  # New inputs go to the build's own corpus; the seeds in the tree are only read.
  mkdir -p "$build/corpus/$name"
  echo "fuzzing $name for ${seconds}s" >&2
  # Names interned and log lines kept are the engine's on purpose: no leak detection.
  "$build/${name}_fuzz" -max_total_time="$seconds" -timeout=60 -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$name-" "$build/corpus/$name" "$root/fuzz/corpus/$name" \
    2>"$build/$name.log" || {
    echo "$name: crash; the input is in $build/crashes/, the report in $build/$name.log" >&2
    tail -n 40 "$build/$name.log" >&2
    exit 1
  }
  grep -E '^stat::number_of_executed_units' "$build/$name.log" | sed "s/^/$name: /" >&2 || true
done
