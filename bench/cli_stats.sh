#!/usr/bin/env bash
# Wall time of the solver statistics over the player's whole number range:
#   bash bench/cli_stats.sh [build folder]   (default build/cli-release)
# Builds zeilade-cli in Release, runs
#   zeilade-cli stats 1-9999 --versuche 100
# on every core and prints its report and the wall time. Goal on a 2-core
# machine: under 30 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/cli-release}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZEILADE_TESTS=OFF -DZEILADE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target zeilade-cli >/dev/null

start=$(date +%s.%N)
"$build/src/cli/zeilade-cli" stats 1-9999 --versuche 100
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v n="$(nproc)" 'BEGIN { printf "Wall time: %.1f s on %d cores\n", e - s, n }' 
