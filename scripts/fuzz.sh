#!/usr/bin/env bash
# Builds the record and the snapshot fuzzers with clang under the address and
# undefined-behaviour sanitizers, runs every stored case once, then fuzzes
# for a bounded time: two thirds of it the records, a third the snapshots.
#   bash scripts/fuzz.sh            about a minute
#   FUZZ_SECONDS=600 bash scripts/fuzz.sh
# A fault leaves its input in build/fuzz/artifacts/; once fixed, keep it as a
# regression case in fuzz/regressions/<record|snapshot>/.
set -euo pipefail
cd "$(dirname "$0")/.."

# Absolute paths: the fuzzer works in a private temporary folder of its own.
ROOT="$(pwd)"
BUILD="$ROOT/build/fuzz"
SECONDS_TO_RUN="${FUZZ_SECONDS:-60}"

CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZEILADE_FUZZ=ON -DZEILADE_SANITIZE=ON
cmake --build "$BUILD" --target record_fuzzer snapshot_fuzzer --parallel "$(nproc 2>/dev/null || echo 2)"

# Every input is written to a file and saved again; a memory-backed folder
# keeps the disk's flushes from setting the pace.
if [[ -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# fuzz NAME SECONDS MAX_LEN
fuzz() {
  local name="$1" seconds="$2" max_len="$3"
  local fuzzer="$BUILD/fuzz/${name}_fuzzer" seeds="$ROOT/fuzz/corpus/$name"
  local regressions="$ROOT/fuzz/regressions/$name"
  mkdir -p "$BUILD/corpus/$name" "$BUILD/artifacts"

  # Inputs that once found faults, and the seeds, each run once.
  "$fuzzer" -runs=0 -artifact_prefix="$BUILD/artifacts/" "$regressions" "$seeds"

  # New inputs go into a scratch corpus in the build folder, never into the
  # stored folders.
  "$fuzzer" "$BUILD/corpus/$name" "$regressions" "$seeds" \
    -dict="$ROOT/fuzz/$name.dict" -max_len="$max_len" -max_total_time="$seconds" \
    -artifact_prefix="$BUILD/artifacts/" -print_final_stats=1
}

SNAPSHOT_SECONDS=$((SECONDS_TO_RUN / 3))
fuzz record $((SECONDS_TO_RUN - SNAPSHOT_SECONDS)) 16384
fuzz snapshot $((SNAPSHOT_SECONDS > 0 ? SNAPSHOT_SECONDS : 1)) 8192
