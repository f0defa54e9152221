#!/usr/bin/env bash
# "Beim Start weiterspielen" in the real program: a few hints, Strg+X, a new
# start, and the board is the one left, the redo tail with it; with the
# option off the start is the clock's game. (A damaged kept file is the
# window test's.)
# Usage: resume_test.sh ZEILADE BOARD_SHOT DESKTOP_ID
set -euo pipefail
zeilade=$(realpath "$1")
board_shot=$(realpath "$2")
id=$3

if [[ -z "${XVFB_RUN_INNER:-}" ]]; then
  export XVFB_RUN_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

source "$(dirname "$(realpath "$0")")/game_session.sh"
trap '{ [[ -n $pid ]] && kill "$pid" 2>/dev/null; } || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
settings="$XDG_CONFIG_HOME/$id/$id.ini"
kept="$XDG_DATA_HOME/zeilade/sitzung.txt"
mkdir -p "$(dirname "$settings")"
diff_cells() { "$board_shot" diff "$work/$1.ppm" "$work/$2.ppm" 2>/dev/null | tr '\n' ' ' | sed 's/ $//'; }
# Ctrl+X and the wait for the program to end.
quit() {
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key ctrl+x
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  wait "$pid" 2>/dev/null || fail "the game ended with status $?"
  pid=""
}
"$board_shot" render 1207 "$work/game1207.ppm"

printf '[start]\nresume=true\n' >"$settings"
start_game
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key --delay 300 t t t t z
shot played
[[ $(diff_cells played game1207) != same ]] || fail "the hints moved nothing"
quit
[[ -f $kept ]] || fail "no game was kept at quitting"

start_game
shot resumed
[[ $(diff_cells resumed played) == same ]] || fail "the resumed board is not the one left"
[[ ! -e $kept ]] || fail "the kept game is still there after resuming"
# The redo tail came back too: V plays the move taken back.
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key --delay 300 v
shot redone
[[ $(diff_cells redone resumed) != same ]] || fail "V replayed nothing after resuming"
quit

# Off: the designed start, whatever was played before.
printf '[start]\nresume=false\n' >"$settings"
start_game
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key --delay 300 t t
quit
start_game
shot off
[[ $(diff_cells off game1207) == same ]] || fail "with the option off the start is not the clock's game"
quit_and_report resume "resume: the game left comes back, the designed start otherwise"
