#!/usr/bin/env bash
# Builds the record fuzzer with clang under the address and undefined-behaviour
# sanitizers, runs every stored case once, then fuzzes for a bounded time.
#   bash scripts/fuzz.sh            about a minute
#   FUZZ_SECONDS=600 bash scripts/fuzz.sh
# A fault leaves its input in build/fuzz/artifacts/; once fixed, keep it as a
# regression case in fuzz/regressions/record/.
set -euo pipefail
cd "$(dirname "$0")/.."

# Absolute paths: the fuzzer works in a private temporary folder of its own.
ROOT="$(pwd)"
BUILD="$ROOT/build/fuzz"
SEEDS="$ROOT/fuzz/corpus/record"
REGRESSIONS="$ROOT/fuzz/regressions/record"
SECONDS_TO_RUN="${FUZZ_SECONDS:-60}"
FUZZER="$BUILD/fuzz/record_fuzzer"

CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZEILADE_FUZZ=ON -DZEILADE_SANITIZE=ON
cmake --build "$BUILD" --target record_fuzzer --parallel "$(nproc 2>/dev/null || echo 2)"

# Every input is written to a file and saved again; a memory-backed folder
# keeps the disk's flushes from setting the pace.
if [[ -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

mkdir -p "$BUILD/corpus" "$BUILD/artifacts"

# Inputs that once found faults, and the seeds, each run once.
"$FUZZER" -runs=0 -artifact_prefix="$BUILD/artifacts/" "$REGRESSIONS" "$SEEDS"

# New inputs go into a scratch corpus in the build folder, never into the
# stored folders.
"$FUZZER" "$BUILD/corpus" "$REGRESSIONS" "$SEEDS" \
  -dict="$ROOT/fuzz/record.dict" -max_len=16384 -max_total_time="$SECONDS_TO_RUN" \
  -artifact_prefix="$BUILD/artifacts/" -print_final_stats=1
