#!/usr/bin/env bash
# Plays the real program in a virtual X server: start at 12:07 (game 1207),
# hint, undo, forward, save through the menu, choose a game number, forward
# on a record of another deal, cancel the open dialog, load, solve, rapid
# hints, quit.
# Usage: play_test.sh ZEILADE BOARD_SHOT
# With QT_SCALE_FACTOR set (2, say) the game and the pictures it is checked
# against are drawn at that many device pixels per picture pixel, on a
# screen large enough for the window.
set -euo pipefail
zeilade=$(realpath "$1")
board_shot=$(realpath "$2")

if [[ -z "${XVFB_RUN_INNER:-}" ]]; then
  export XVFB_RUN_INNER=1
  scale=${QT_SCALE_FACTOR:-1}
  exec xvfb-run -a -s "-screen 0 $((1024 * ${scale%.*}))x$((768 * ${scale%.*}))x24" bash "$0" "$@"
fi

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# A screenshot once the picture has settled: two in a row alike, so a card
# still in flight or a menu still closing is waited for.
shot() {
  sleep 0.3
  import -window "$wid" "$work/$1.ppm"
  for _ in $(seq 20); do
    sleep 0.3
    import -window "$wid" "$work/$1.next.ppm"
    cmp -s "$work/$1.ppm" "$work/$1.next.ppm" && return
    mv "$work/$1.next.ppm" "$work/$1.ppm"
  done
}
diff_cells() { "$board_shot" diff "$work/$1.ppm" "$work/$2.ppm" 2>/dev/null; }
expect_same() {
  local cells
  cells=$(diff_cells "$1" "$2")
  [[ "$cells" == same ]] || fail "$3: board differs in cells $(echo $cells)"
}
# A move of an ace into the ace column, seen against a dealt board: exactly
# the ace's old cell and one ace place differ.
expect_ace_laid() {
  local cells
  cells=$(diff_cells "$1" "$2")
  [[ $(echo "$cells" | wc -l) == 2 && $(echo "$cells" | grep -c '^1,') == 1 ]] ||
    fail "$3 (changed cells: $(echo $cells))"
}
key() {
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key --delay 80 "$@"
}

# The start-up game comes from the clock: 12:07 deals game 1207. faketime
# preloads itself, which a sanitized build must be told to accept.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
TZ=UTC faketime "2026-12-15 12:07:10" "$zeilade" &
pid=$!
wid=""
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended at start-up" >&2; exit 1; }
  wid=$(xdotool search --onlyvisible --name "GROSSE ZEILADE" 2>/dev/null | head -n 1) && [[ -n $wid ]] && break
  sleep 0.3
done
[[ -n $wid ]] || { echo "FAIL: no window appeared" >&2; exit 1; }
"$board_shot" render 1207 "$work/game1207.ppm"
"$board_shot" render 17 "$work/game17.ppm"
shot start
expect_same start game1207 "start-up shows game 1207"

# T: the first hint of a game lays an ace into the ace column; the card flies
# and lands, so exactly its old cell and one ace place change.
key t
shot hinted
expect_ace_laid hinted game1207 "hint moved an ace into the ace column"

# Z takes it back, V plays it again.
key z
shot undone
expect_same undone game1207 "undo restores the dealt board"
key v
shot redone
expect_same redone hinted "forward replays the hint's move"

# Save through the menu with the keyboard: Alt+S opens "Spiel", S is "Speichern".
key alt+s s
sleep 0.5
if [[ -f NR001207.ZLD ]]; then
  printf 'Nr. 1207\r\n' | cmp -s -n 10 - NR001207.ZLD || fail "record header"
  lines=$(tr -d '\r' <NR001207.ZLD | wc -l)
  [[ $lines == 1 ]] || fail "record holds one move line (has $((lines)) line ends)"
  tail -c +11 NR001207.ZLD | grep -Eq '^[0-9]+\.[1-8] -> 1\.[1-8]$' || fail "record's move is an ace into the ace column"
else
  fail "NR001207.ZLD was not written"
fi

# The game-number panel: Alt+S, W ("aus&wählen"), type 17, Enter.
key alt+s w
sleep 0.3
xdotool type --delay 80 17
key Return
shot game17
expect_same game17 game17 "the chosen game 17 is dealt"

# The record of game 1207 is kept, but its move (an ace of 1207 into the ace
# column) is no move on game 17, whose aces lie elsewhere: V does nothing.
key v
shot forward_on_17
expect_same forward_on_17 game17 "forward plays no move of another deal"

# A cancelled open dialog changes nothing: game 17 stays. Escape goes to the
# dialog itself; sent to the window it would minimise it.
key alt+s o
dialog=""
for _ in $(seq 40); do
  sleep 0.25
  dialog=$(xdotool search --onlyvisible --class zeilade 2>/dev/null | grep -vx "$wid" | head -n 1) || true
  [[ -n $dialog ]] && break
done
[[ -n $dialog ]] || fail "the open dialog did not appear"
sleep 0.5
xdotool key Escape
for _ in $(seq 20); do
  xdotool search --onlyvisible --class zeilade 2>/dev/null | grep -qx "$dialog" || break
  sleep 0.25
done
shot cancelled
expect_same cancelled game17 "a cancelled open dialog keeps the game"

# Open the saved record through the open dialog: game 1207 at its start,
# and V replays the saved move.
key alt+s o
sleep 1
xdotool type --delay 60 NR001207.ZLD
key Return
shot loaded
expect_same loaded game1207 "the loaded record shows game 1207 at its start"
key v
shot replayed
expect_same replayed hinted "forward replays the loaded move"

# The solver: Hilfe / Loesung runs attempts on the clock's game and closes
# with a box (solved or the summary); Return closes it. The board then shows
# the start of that game and V replays the last attempt's first move.
key alt+h l
box=""
for _ in $(seq 120); do
  sleep 0.5
  box=$(xdotool search --onlyvisible --name "GROSSE ZEILADE" 2>/dev/null | grep -vx "$wid" | head -n 1) || true
  [[ -n $box ]] && break
done
if [[ -n $box ]]; then
  # Every card of the attempt has landed under the box: its board shows
  # exactly the 8 empty places the Board has. The box moves off the board.
  ratio=${QT_SCALE_FACTOR:-1}
  xdotool windowmove "$box" $((700 * ${ratio%.*})) $((600 * ${ratio%.*}))
  shot under_box
  gaps=$("$board_shot" gaps "$work/under_box.ppm" 2>&1) || true
  [[ $gaps == 8 ]] || fail "under the solver's box the board shows $gaps empty places, not 8"
  xdotool key Return  # the modal box has the focus
  for _ in $(seq 20); do
    xdotool search --onlyvisible --name "GROSSE ZEILADE" 2>/dev/null | grep -qx "$box" || break
    sleep 0.3
  done
else
  fail "the solver showed no closing box"
fi
shot solved
expect_same solved game1207 "after the solver the board shows its game at the start"
key v
shot solver_first_move
expect_ace_laid solver_first_move game1207 "forward replays the solver's first move"

# Rapid hints, 30 ms apart: each flight lands before the next starts, so
# the screen shows the board the saved record plays to.
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key --delay 30 t t t t t t t t
key alt+s s
sleep 0.5
shot rapid
if "$board_shot" record NR001207.ZLD "$work/rapid_record.ppm"; then
  expect_same rapid rapid_record "after rapid hints the screen shows the saved record's board"
else
  fail "the record saved after rapid hints does not replay"
fi

# Ctrl+X quits at once.
key ctrl+x
for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then fail "Ctrl+X did not quit"; fi

if ((failures)); then
  echo "$failures end-to-end check(s) failed" >&2
  exit 1
fi
echo "end-to-end: all checks passed"
