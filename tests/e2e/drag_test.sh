#!/usr/bin/env bash
# Drags cards with the real pointer in a virtual X server: an ace dropped on
# an ace place lands there, a card dropped on a card or off the window goes
# back, a double click on an ace place fills it.
# Usage: drag_test.sh ZEILADE BOARD_SHOT
set -euo pipefail
zeilade=$(realpath "$1")
board_shot=$(realpath "$2")

if [[ -z "${XVFB_RUN_INNER:-}" ]]; then
  export XVFB_RUN_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

source "$(dirname "$(realpath "$0")")/game_session.sh"
trap '{ [[ -n $pid ]] && kill "$pid" 2>/dev/null; } || true; rm -rf "$work"' EXIT
diff_cells() { "$board_shot" diff "$work/$1.ppm" "$work/$2.ppm" 2>/dev/null | tr '\n' ' ' | sed 's/ $//'; }

start_game
"$board_shot" render 1207 "$work/game1207.ppm"
shot start
[[ $(diff_cells start game1207) == same ]] || fail "the start-up picture is not the designed one"

# The client area begins at the first green row of the window's left margin.
client_top=$(convert "$work/start.ppm" -crop 1x200+20+0 +repage -depth 8 txt:- |
  awk -F'[,:]' '/#008000/ && !found { print $2; found = 1 }')
# The middle of a cell's card picture, in window pixels (the board picture
# lies at the client's (0, -1)).
cell_x() { echo $((44 * $1 + 16)); }
cell_y() { echo $((client_top + 60 * ($1 - 1) + 29)); }
# Press on one cell, carry the pointer in steps to a window position, release.
drag_to() {
  local x=$(cell_x "$1") y=$(cell_y "$2") to_x=$3 to_y=$4
  xdotool mousemove --window "$wid" "$x" "$y"
  sleep 0.2
  xdotool mousedown 1
  for step in 1 2 3 4 5; do
    sleep 0.05
    xdotool mousemove --window "$wid" $((x + (to_x - x) * step / 5)) $((y + (to_y - y) * step / 5))
  done
  sleep 0.2
  xdotool mouseup 1
}

# Where the hint finds an ace: T lays it, Z takes it back.
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key --delay 80 t
shot hinted
ace=$(diff_cells hinted game1207 | tr ' ' '\n' | grep -v '^1,' | head -n 1)
xdotool key --delay 80 z
shot undone
[[ -n $ace && $(diff_cells undone game1207) == same ]] || fail "no ace found by the hint ($ace)"
ace_col=${ace%,*} ace_row=${ace#*,}
place=$((ace_row % 8 + 1))  # an ace place of another row than the ace's

# Dropped on an ace place, the ace lands there: its cell and that place change.
drag_to "$ace_col" "$ace_row" "$(cell_x 1)" "$(cell_y "$place")"
shot dropped
expected=$(printf '%s\n' "$ace" "1,$place" | sort -t, -k1,1n -k2,2n | tr '\n' ' ' | sed 's/ $//')
[[ $(diff_cells dropped game1207) == "$expected" ]] ||
  fail "the dropped ace changed cells $(diff_cells dropped game1207), not $expected"

# Dropped on another card, on the margin or off the window, a card flies
# back and the board stays.
other_col=$((ace_col == 14 ? 13 : 14))
other_row=$((ace_row == 8 ? 7 : 8))
drag_to "$other_col" "$other_row" "$(cell_x 7)" "$(cell_y 4)"
shot on_a_card
[[ $(diff_cells on_a_card dropped) == same ]] || fail "a card dropped on a card changed $(diff_cells on_a_card dropped)"
drag_to 7 4 1000 300
shot off_the_window
[[ $(diff_cells off_the_window dropped) == same ]] || fail "a card dropped off the window changed $(diff_cells off_the_window dropped)"
# A right press on the board takes the drop back.
xdotool mousemove --window "$wid" "$(cell_x 7)" "$(cell_y 4)"
sleep 0.2
xdotool click 3
shot taken_back
[[ $(diff_cells taken_back game1207) == "same" ]] || fail "the right press did not take the drop back: $(diff_cells taken_back game1207)"

# A double click on an empty ace place fills it as F does.
xdotool mousemove --window "$wid" "$(cell_x 1)" "$(cell_y 1)"
sleep 0.2
xdotool click --repeat 2 --delay 60 1
shot filled
cells=$(diff_cells filled game1207)
[[ $(echo "$cells" | wc -w) == 2 && " $cells " == *" 1,1 "* ]] || fail "the double click changed cells $cells"

xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key ctrl+x
for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then fail "Ctrl+X did not quit"; fi
wait "$pid" || fail "the program ended with status $?"
pid=""
if ((failures)); then
  echo "$failures end-to-end check(s) failed" >&2
  exit 1
fi
echo "end-to-end: dragging passed"
