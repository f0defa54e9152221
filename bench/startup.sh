#!/usr/bin/env bash
# The window's start beside an empty Qt 6 window of the same size, in one
# run under Xvfb: N starts of each, alternating, every start with a home of
# its own. Prints the medians and both ratios: time until the window is
# mapped, and peak memory (VmHWM) when it is mapped and SETTLE_MS later.
#   bash bench/startup.sh [N]      (N defaults to 20)
# Needs the Release window: cmake -S . -B build/release -G Ninja
#   -DCMAKE_BUILD_TYPE=Release -DZEILADE_TESTS=OFF && cmake --build build/release
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
settle=${SETTLE_MS:-500}
game=${ZEILADE_WINDOW:-$root/build/release/src/app/zeilade}
out=$root/build/release/bench-startup
[[ -x $game ]] || { echo "startup.sh: $game is not built" >&2; exit 1; }
if [[ ${STARTUP_INNER:-} != 1 ]]; then
  exec env STARTUP_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$runs"
fi

mkdir -p "$out"
cc -O2 -o "$out/startup_watch" "$root/bench/startup_watch.c" -lX11
# shellcheck disable=SC2046
c++ -O2 -std=c++20 -fPIC -o "$out/startup_empty_window" "$root/bench/startup_empty_window.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
one() {  # one start of $1 with a fresh home; prints "ms kib_at_map kib_settled"
  local home
  home=$(mktemp -d "$scratch/home.XXXX")
  mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
  chmod 700 "$home/runtime"
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
    XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime LANGUAGE='' LANG=C.UTF-8 \
    QT_QPA_PLATFORM=xcb "$out/startup_watch" "$settle" "$1"
}
# One start of each first, unmeasured, so both find the libraries in the page cache.
one "$out/startup_empty_window" >/dev/null
one "$game" >/dev/null
: >"$scratch/empty"
: >"$scratch/game"
for ((i = 0; i < runs; i++)); do
  one "$out/startup_empty_window" >>"$scratch/empty"
  one "$game" >>"$scratch/game"
done
median() {  # column $1 of file $2
  sort -n -k"$1","$1" "$2" | awk -v c="$1" '{v[NR]=$c} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'
}
report() {  # name column unit
  local e g
  e=$(median "$2" "$scratch/empty")
  g=$(median "$2" "$scratch/game")
  awk -v n="$1" -v e="$e" -v g="$g" -v u="$3" \
    'BEGIN {printf "%-26s empty %8.1f %s   window %8.1f %s   ratio %.2f\n", n, e, u, g, u, g / e}'
}
echo "$runs starts each, medians:"
report "time to visible" 1 ms
report "peak memory at visible" 2 KiB
report "peak memory ${settle} ms later" 3 KiB
