#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan, UBSan) and runs every one of
# them for SECONDS (default 60), all at once on at most CORES cores (default 6).
# A finding does not end a target's run: each is kept under
# build-fuzz/findings/<target>/ and the run goes on. The corpus grows in
# build-fuzz/corpus/<target>/; the seeds under tests/fuzz/corpus/ stay as they are.
#   scripts/fuzz.sh [SECONDS] [CORES]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cores=${2:-6}
scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAMIREL_FUZZ=ON -DTAMIREL_WERROR=ON >/dev/null
cmake --build build-fuzz -j"$cores"

# Absolute paths: the targets work in a folder of their own.
out=$PWD/build-fuzz
targets=$(ls tests/fuzz/corpus)
for target in $targets; do
  mkdir -p "$out/corpus/$target" "$out/findings/$target"
  cp -n "tests/fuzz/corpus/$target"/* "$out/corpus/$target/"
  taskset -c "0-$((cores - 1))" "$out/tests/fuzz/${target}_fuzz" \
    -fork=1 -ignore_crashes=1 -timeout=10 -max_total_time="$seconds" \
    -artifact_prefix="$out/findings/$target/" "$out/corpus/$target" \
    >"$out/findings/$target.log" 2>&1 &
done
wait

printf '%-20s %14s %9s\n' target executions findings
for target in $targets; do
  executions=$( (grep -o '^#[0-9]*' "$out/findings/$target.log" || true) | tail -1 | tr -d '#')
  findings=$(find "$out/findings/$target" -type f | wc -l)
  printf '%-20s %14s %9s\n' "$target" "${executions:-0}" "$findings"
done
