#!/usr/bin/env bash
# Figures of the solver, on a Release build of zeilade-cli:
#   bash bench/cli_solve.sh [range] [build folder]   (defaults 1-9999, build/cli-release)
# A range of "none" skips part 1.
# 1. zeilade-cli solve RANGE --jobs 2 under /usr/bin/time -v: the summary
#    (median, 99th percentile and maximum time per game, mean solution
#    length), the wall time and the peak memory. Goals for 1-9999 on a 2-core
#    machine: all solved, median <= 3 ms, 99th percentile <= 100 ms, whole
#    range <= 60 s, peak memory <= 64 MB, mean solution under 200 moves.
# 2. Dead ends of the hint: for games 1..DEAD_ENDS (default 100) the first
#    hint attempt with seed 1; each failed one is cut back by 1, 3 and 10
#    moves and searched with --knoten 1000000 (the same on every machine),
#    then again with --sekunden 1 (what the time goal asks, on this
#    machine): how many are decided, and how fast (goals: every one
#    decided, 99 % within 1 s, median within 50 ms).
set -euo pipefail
cd "$(dirname "$0")/.."
range="${1:-1-9999}"
build="${2:-build/cli-release}"
dead_ends="${DEAD_ENDS:-100}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZEILADE_TESTS=OFF -DZEILADE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target zeilade-cli >/dev/null
cli="$build/src/cli/zeilade-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ $range != none ]]; then
  echo "== solve $range --jobs 2 (load before: $(cut -d' ' -f1-3 /proc/loadavg))"
  status=0
  /usr/bin/time -v "$cli" solve "$range" --jobs 2 --csv "$work/games.csv" \
    >"$work/out.txt" 2>"$work/time.txt" || status=$?
  tail -n 6 "$work/out.txt"
  echo "exit status: $status (load after: $(cut -d' ' -f1-3 /proc/loadavg))"
  grep -E "User time|System time|Elapsed \(wall clock\)|Maximum resident set size" "$work/time.txt"
  echo "slowest games:"
  tail -n +2 "$work/games.csv" | sort -t, -k5 -g -r | head -n 5 || true
fi

echo "== dead ends of the first hint attempt, games 1-$dead_ends"
: >"$work/dead.txt"
for ((game = 1; game <= dead_ends; ++game)); do
  "$cli" play "$game" --seed 1 --versuche 1 --out "$work/attempt.zld" >/dev/null && continue
  # awk counts the last line, which has no line end, too.
  moves=$(($(awk 'END { print NR }' "$work/attempt.zld") - 1))
  for back in 1 3 10; do
    ((moves > back)) || continue
    head -n $((moves - back + 1)) "$work/attempt.zld" >"$work/cut.zld"
    for budget in "--knoten 1000000" "--sekunden 1"; do
      # shellcheck disable=SC2086 # the budget is an option and its value
      line=$("$cli" solve "$work/cut.zld" $budget || true)
      echo "$game $back ${budget%% *} $line" >>"$work/dead.txt"
    done
  done
done
# Each line as: game, moves back, budget, time in ms, s/u/o (solved, lost,
# undecided).
awk '{
    status = ($0 ~ /: gelöst/) ? "s" : ($0 ~ /nicht lösbar/) ? "u" : "o"
    ms = 0
    if (match($0, /[0-9]+,[0-9]+ m?s[,)]/)) {
      t = substr($0, RSTART, RLENGTH - 1); unit = (t ~ / ms/) ? 1 : 1000
      sub(/ m?s/, "", t); sub(/,/, ".", t); ms = t * unit
    }
    print $1, $2, $3, ms, status
  }' "$work/dead.txt" >"$work/times.txt"
for budget in --knoten --sekunden; do
  echo "with $budget:"
  for back in 1 3 10; do
    awk -v b="$back" -v budget="$budget" '$2 == b && $3 == budget { print $4, $5 }' \
      "$work/times.txt" | sort -g | awk -v b="$back" '
      { t[NR] = $1; c[$2]++ }
      END {
        n = NR
        printf "cut back %2d moves: %d positions, solved %d, proven lost %d, undecided %d; median %.1f ms, 99th percentile %.1f ms, max %.1f ms\n",
          b, n, c["s"], c["u"], c["o"], t[int((n + 1) / 2)], t[int(n * 0.99 + 0.999)], t[n]
      }'
  done
  echo "  undecided or over 1 s (game/moves back: ms, answer):" \
    "$(awk -v budget="$budget" '$3 == budget && ($5 == "o" || $4 > 1000) {
        printf " %s/%s: %.0f %s", $1, $2, $4, $5 }' "$work/times.txt")"
done
