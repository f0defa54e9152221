#!/usr/bin/env bash
# Reads the running game through the desktop's accessibility bus (AT-SPI), as
# a screen reader does: the board is a table of 112 cells named after the
# deal of the clock's game (12:07 deals game 1207), the cursor keys move the
# focus from cell to cell, and after a move by key the names of its two
# cells and the status item's caption tell the new state.
# Usage: screen_reader_test.sh ZEILADE ZEILADE_CLI
set -euo pipefail
zeilade=$(realpath "$1")
cli=$(realpath "$2")
reader=$(dirname "$(realpath "$0")")/read_board.py

if [[ -z "${XVFB_RUN_INNER:-}" ]]; then
  export XVFB_RUN_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

source "$(dirname "$(realpath "$0")")/game_session.sh"
bus_pid="" launcher=""
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  [[ -n $launcher ]] && kill "$launcher" 2>/dev/null || true
  [[ -n $bus_pid ]] && kill "$bus_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A session bus of this test's own, and the accessibility bus beside it.
eval "$(dbus-launch --sh-syntax)"
bus_pid=$DBUS_SESSION_BUS_PID
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
sleep 1

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game
sleep 1
xdotool windowfocus --sync "$wid" 2>/dev/null || true

"$cli" deal 1207 >deal.txt
/usr/bin/python3 "$reader" deal deal.txt || fail "the board's cells are not named after game 1207"
/usr/bin/python3 "$reader" dump >before.txt || fail "the board could not be read"

# The first arrow shows the cursor on the top ace place; each next one moves
# the focus, and the reader hears the cell it lands on.
focused=$(/usr/bin/python3 "$reader" focus Down Right Right Down 2>&1) || true
expected=$(sed -n '1p;2p;3p;17p' before.txt)
[[ "$focused" == "$expected" ]] ||
  fail "focus did not follow the cursor: heard [$focused], wanted [$expected]"

# Back to the top ace place and F: the first ace of the field is laid there.
# The status item's new caption is announced.
renamed=$(/usr/bin/python3 "$reader" renamed Home Up f 2>&1) || true
[[ "$renamed" =~ (^|$'\n')Spiel\ 1207/1\([0-9]+\)($|$'\n') ]] ||
  fail "no name change announced the status item's caption: heard [$renamed]"
sleep 0.5
/usr/bin/python3 "$reader" dump >after.txt || fail "the board could not be read after the move"
new_names=$(diff before.txt after.txt | grep '^>' || true)
changed=$(grep -c . <<<"$new_names" || true)
[[ $changed == 2 ]] || fail "a move changed $changed cell names, not 2"
head -n 1 after.txt | grep -Eq '^Ass-Spalte, Reihe 1: (Kreuz|Pik|Herz|Karo) Ass$' ||
  fail "the top ace place reads '$(head -n 1 after.txt)'"
[[ $new_names == *": Lücke"* ]] || fail "the ace's old place does not read as a gap: $new_names"
caption=$(/usr/bin/python3 "$reader" caption)
[[ "$caption" =~ ^Spiel\ 1207/1\([0-9]+\)$ ]] || fail "the status item reads '$caption' after the move"

quit_and_report "screen reader" "screen reader: all checks passed"
