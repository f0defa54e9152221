#!/usr/bin/env bash
# A soak test of the real program in a virtual X server: a seeded random
# storm of a player's actions (soak_storm.py) for SECONDS, long enough to
# fill the verdict's cache several times over and the 500-move record. The
# game must stay alive and answering, keep its memory bounded, end cleanly
# under the sanitizers, and leave its statistics file whole.
# Usage: soak_test.sh ZEILADE ZEILADE_CLI SECONDS [SEED] [-- STORM_OPTIONS...]
# Without SEED (or ZEILADE_SOAK_SEED) the seed is new each run; it is
# printed, and a failing run is replayed with
#   ZEILADE_SOAK_SEED=<seed> ctest --test-dir build/test -R e2e.soak --output-on-failure
# The storm's actions follow from the seed; the game's timing (how far a
# search gets between two keys) does not, so a replay may take another path.
set -euo pipefail
zeilade=$(realpath "$1")
cli=$(realpath "$2")
seconds=$3
shift 3
seed=${ZEILADE_SOAK_SEED:-}
if [[ $# -gt 0 && $1 != -- ]]; then seed=$1; shift; fi
[[ ${1:-} == -- ]] && shift
storm_options=("$@")
here=$(dirname "$(realpath "$0")")

if [[ -z "${XVFB_RUN_INNER:-}" ]]; then
  export XVFB_RUN_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- \
    bash "$0" "$zeilade" "$cli" "$seconds" ${seed:+"$seed"} -- "${storm_options[@]}"
fi
[[ -n $seed ]] || seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
echo "soak seed $seed (replay: ZEILADE_SOAK_SEED=$seed)"

source "$here/game_session.sh"
game=""
trap 'for process in $game $pid; do kill "$process" 2>/dev/null || true; done; rm -rf "$work"' EXIT

# Records to open: a hint attempt that ends in a dead end, a solution, one
# that is no record, and 500 moves (an ace into the ace column, then moved
# between two of its places), which fill the record.
"$cli" play 1207 --seed 1 --versuche 1 --out deadend.zld >/dev/null || true
"$cli" solve 17 --out solved.zld >/dev/null || true
printf 'Nr. 17\r\n1.1 -> 99.99\r\n' >broken.zld
ace=$("$cli" deal 1207 | awk '{ for (col = 2; col <= NF; ++col) if ($col ~ /E$/) { print col "." NR; exit } }')
{
  printf 'Nr. 1207\r\n%s -> 1.1\r\n' "$ace"
  for ((move = 2; move <= 500; ++move)); do
    if ((move % 2)); then printf '1.2 -> 1.1\r\n'; else printf '1.1 -> 1.2\r\n'; fi
  done
} >full.zld
records=()
for record in deadend.zld solved.zld broken.zld full.zld; do
  [[ -s $record ]] && records+=(--record "$record")
done

# The statistics go to this run's own data folder.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# The accessibility bus runs before the program starts, so that it finds it.
/usr/bin/python3 "$here/read_labels.py" zeilade >/dev/null 2>&1 || true
start_game
game=$(pgrep -P "$pid" | head -n 1)
[[ -n $game ]] || game=$pid

status=0
/usr/bin/python3 "$here/soak_storm.py" --pid "$game" --wid "$wid" --seed "$seed" \
  --seconds "$seconds" "${records[@]}" "${storm_options[@]}" || status=$?
((status == 0)) || fail "the storm failed (seed $seed)"
[[ -z ${ZEILADE_SOAK_VERBOSE:-} ]] || ls -l "/proc/$game/fd" >&2 || true

# The game ends by its key, and ends cleanly: a sanitizer's report ends it
# with another status.
if kill -0 "$game" 2>/dev/null; then
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key ctrl+x
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$game" 2>/dev/null && fail "the game did not end on Ctrl+X (seed $seed)"
fi
exit_status=0
wait "$pid" || exit_status=$?
pid="" game=""
((exit_status == 0)) || fail "the game ended with status $exit_status (seed $seed)"

# Its statistics are whole, and the command line reads them.
database=$(find "$XDG_DATA_HOME" -name statistik.sqlite | head -n 1)
if [[ -z $database ]]; then
  fail "no statistics file was written"
else
  check=$(/usr/bin/python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("PRAGMA integrity_check").fetchone()[0])' "$database" 2>&1) || true
  [[ $check == ok ]] || fail "the statistics file is damaged: $check (seed $seed)"
  "$cli" statistik >statistik.txt 2>&1 || fail "zeilade-cli statistik failed: $(cat statistik.txt)"
fi

quit_and_report soak "soak: the game survived the storm (seed $seed)"
