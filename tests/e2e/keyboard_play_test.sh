#!/usr/bin/env bash
# Wins the clock's game (12:07 deals game 1207) in the real program with
# keys alone: the solver's moves (zeilade-cli solve) played by moving the
# cursor with the arrows, Enter on the card and Space on the gap. Checks that
# the start-up picture has no cursor, that the first arrow frames only the
# top ace place, and that the game ends with the " FERTIG! " box over the
# board the solution plays to.
# Usage: keyboard_play_test.sh ZEILADE ZEILADE_CLI BOARD_SHOT
set -euo pipefail
zeilade=$(realpath "$1")
cli=$(realpath "$2")
board_shot=$(realpath "$3")

if [[ -z "${XVFB_RUN_INNER:-}" ]]; then
  export XVFB_RUN_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

source "$(dirname "$(realpath "$0")")/game_session.sh"
trap '{ [[ -n $pid ]] && kill "$pid" 2>/dev/null; } || true; rm -rf "$work"' EXIT
diff_cells() { "$board_shot" diff "$work/$1.ppm" "$work/$2.ppm" 2>/dev/null | tr '\n' ' ' | sed 's/ $//'; }
keys() {
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key --delay 25 "$@"
}

"$cli" solve 1207 --out solution.ZLD >/dev/null || { echo "FAIL: no solution for game 1207" >&2; exit 1; }

start_game
"$board_shot" render 1207 "$work/game1207.ppm"
shot start
[[ $(diff_cells start game1207) == same ]] || fail "the start-up picture is not the designed one"

# The first arrow frames the top ace place and nothing else.
keys Down
shot cursor
[[ $(diff_cells cursor game1207) == "1,1" ]] || fail "the first arrow changed cells $(diff_cells cursor game1207)"

# Every move of the solution: arrows to the card, Enter, arrows to the gap, Space.
col=1 row=1
path_to() {
  local to_col=$1 to_row=$2
  path=()
  while ((col < to_col)); do path+=(Right); col=$((col + 1)); done
  while ((col > to_col)); do path+=(Left); col=$((col - 1)); done
  while ((row < to_row)); do path+=(Down); row=$((row + 1)); done
  while ((row > to_row)); do path+=(Up); row=$((row - 1)); done
}
moves=0
while IFS=' ' read -r from arrow to || [[ -n ${from:-} ]]; do
  [[ $arrow == "->" ]] || continue
  path_to "${from%.*}" "${from#*.}"
  card_path=("${path[@]}")
  path_to "${to%.*}" "${to#*.}"
  keys "${card_path[@]}" Return "${path[@]}" space
  moves=$((moves + 1))
done < <(tr -d '\r' <solution.ZLD)
((moves > 0)) || fail "the solution holds no moves"

box=""
for _ in $(seq 60); do
  box=$(xdotool search --onlyvisible --name "GROSSE ZEILADE" 2>/dev/null | grep -vx "$wid" | head -n 1) || true
  [[ -n $box ]] && break
  sleep 0.5
done
if [[ -n $box ]]; then
  xdotool windowmove "$box" 700 600
  "$board_shot" record solution.ZLD "$work/solved.ppm"
  shot won
  # The board the solution plays to; the cursor frames the last gap chosen.
  [[ $(diff_cells won solved) == "$col,$row" ]] ||
    fail "after $moves moves by key the board differs from the solution's in $(diff_cells won solved)"
  xdotool key Return
else
  fail "no box after $moves moves by key: the game was not won"
fi

quit_and_report keyboard "keyboard play: won game 1207 in $moves moves by key"
