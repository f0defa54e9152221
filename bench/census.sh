#!/usr/bin/env bash
# The census of all deals: every game solved or proven lost by
# `zeilade-cli solve`, with the same budgets on every machine.
#
#   bash bench/census.sh run A-B [rows.csv]   one machine's share of the deals
#   bash bench/census.sh merge rows.csv...    the shares as one census file
#
# "run" builds zeilade-cli in Release (build/census of this repository;
# CLI=path skips the build), solves A-B in parts of 4096 games on JOBS threads (default: all
# cores) with --knoten FIRST (default 10000000), then solves each game left
# undecided on its own with --knoten SECOND (default 500000000). Budgets in
# positions make every row the same on any machine, so ranges run on
# different machines merge into the census that a run of 0-65535 gives:
#
#   machine 1: bash bench/census.sh run 0-32767 a.csv
#   machine 2: bash bench/census.sh run 32768-65535 b.csv
#   bash bench/census.sh merge a.csv b.csv > data/census/deals.csv
#
# Rows: spiel,ergebnis,zuege,stellungen,millisekunden (as solve --csv
# writes them); "merge" sorts them by game, drops the times (they differ
# from machine to machine) and refuses a game listed twice.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
work=
trap '[[ -z $work ]] || rm -rf "$work"' EXIT

run() {
  local range=$1 out=${2:-census-$1.csv}
  local first=${range%-*} last=${range#*-}
  local jobs=${JOBS:-$(nproc)} budget=${FIRST:-10000000} again=${SECOND:-500000000}
  local cli=${CLI:-}
  if [[ -z $cli ]]; then
    cmake -S "$repo" -B "$repo/build/census" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DZEILADE_TESTS=OFF -DZEILADE_BENCHMARKS=OFF >/dev/null
    cmake --build "$repo/build/census" --target zeilade-cli >/dev/null
    cli=$repo/build/census/src/cli/zeilade-cli
  fi
  work=$(mktemp -d)
  echo "spiel,ergebnis,zuege,stellungen,millisekunden" >"$out"
  local began=$SECONDS
  for ((part = first; part <= last; part += 4096)); do
    local end=$((part + 4095 > last ? last : part + 4095))
    "$cli" solve "$part-$end" --jobs "$jobs" --knoten "$budget" --csv "$work/part.csv" \
      >/dev/null || true
    # awk ends every row with a line end, the last one too.
    awk 'NR > 1' "$work/part.csv" >>"$out"
    echo "$part-$end done after $((SECONDS - began)) s" >&2
  done
  # The undecided ones once more, each alone with the larger budget.
  local game
  for game in $(awk -F, '$2 == "offen" { print $1 }' "$out"); do
    "$cli" solve "$game-$game" --jobs 1 --knoten "$again" --csv "$work/one.csv" >/dev/null || true
    awk -F, -v g="$game" -v row="$(tail -n 1 "$work/one.csv")" \
      'BEGIN { OFS = "," } $1 == g && $2 == "offen" { print row; next } { print }' \
      "$out" >"$work/out.csv"
    mv "$work/out.csv" "$out"
    echo "game $game again: $(tail -n 1 "$work/one.csv")" >&2
  done
  echo "$range: $((SECONDS - began)) s on $jobs threads" >&2
}

merge() {
  echo "spiel,ergebnis,zuege,stellungen"
  awk 'FNR > 1' "$@" | sort -t, -k1,1n | awk -F, '
    BEGIN { OFS = "," }
    $1 in seen { print "game " $1 " twice" > "/dev/stderr"; bad = 1 }
    { seen[$1] = 1; print $1, $2, $3, $4 }
    END { if (bad) exit 1 }'
}

case ${1:-} in
  run) run "${2:?range A-B}" "${3:-}" ;;
  merge)
    shift
    merge "$@"
    ;;
  *)
    echo "usage: bash bench/census.sh run A-B [rows.csv] | merge rows.csv..." >&2
    exit 2
    ;;
esac
