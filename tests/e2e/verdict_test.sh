#!/usr/bin/env bash
# The verdict line of the real program in a virtual X server: a record of a
# hint attempt that ends in a dead end is opened and replayed with V; the
# status line (read through the accessibility interface, as a screen reader
# reads it) says where the game was last winnable; Backspace takes the moves
# back to exactly that position, checked by pixels.
# Usage: verdict_test.sh ZEILADE ZEILADE_CLI BOARD_SHOT
set -euo pipefail
zeilade=$(realpath "$1")
cli=$(realpath "$2")
board_shot=$(realpath "$3")
here=$(dirname "$(realpath "$0")")

if [[ -z "${XVFB_RUN_INNER:-}" ]]; then
  export XVFB_RUN_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$(realpath "$0")")/game_session.sh"
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null || true; rm -rf "$work" || true' EXIT
key() {
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key --delay 150 "$@"
}
# The status line's text once it matches $1 (an extended regular expression).
wait_line() {
  local text=""
  for _ in $(seq 120); do
    text=$(/usr/bin/python3 "$here/read_labels.py" zeilade 2>/dev/null | grep -E "$1" | head -n 1) || true
    [[ -n $text ]] && { echo "$text"; return 0; }
    sleep 0.5
  done
  /usr/bin/python3 "$here/read_labels.py" zeilade >&2 || true
  return 1
}

# Game 1207 played on hints until no card can move (attempt 1 with seed 1
# does not finish the game).
status=0
"$cli" play 1207 --seed 1 --versuche 1 --out NR001207.ZLD >/dev/null || status=$?
[[ $status == 1 ]] || { echo "FAIL: zeilade-cli play ended with $status" >&2; exit 1; }
moves=$(($(tr -d '\r' <NR001207.ZLD | wc -l) - 1))

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# The accessibility bus runs before the program starts, so that it finds it.
/usr/bin/python3 "$here/read_labels.py" zeilade >/dev/null 2>&1 || true
start_game NR001207.ZLD

wait_line '^Lösbar – Lösung mit [0-9]+ Zügen gefunden$' >/dev/null ||
  fail "the dealt game does not read as winnable"
# V replays the record to its dead end. V waits for a flying card to land,
# so a loaded machine may drop a press: the presses after the last move do
# nothing, so there are some more.
xdotool windowfocus --sync "$wid" 2>/dev/null || true
for _ in $(seq $((moves + 60))); do
  xdotool key v
  sleep 0.2
done
# Where a search between stayed undecided (a slow build within its 2 s), the
# line says so; the position it names is proven winnable either way.
line=$(wait_line '^Keine Züge mehr möglich\. Nicht mehr lösbar – (zuletzt lösbar nach Zug [0-9]+|sicher lösbar bis Zug [0-9]+, danach unentschieden)$') ||
  fail "the dead end does not say where the game was last winnable"
last=$(echo "$line" | grep -oE '[0-9]+' | head -n 1) || true
exact=0
[[ $line == *"zuletzt lösbar nach Zug"* ]] && exact=1
if [[ -n $last ]]; then
  { head -n 1 NR001207.ZLD; tail -n +2 NR001207.ZLD | head -n "$last"; } >winnable.zld
  "$board_shot" record winnable.zld "$work/winnable.ppm"
  # zeilade-cli solve agrees: winnable after N moves, proven lost after N + 1.
  { head -n 1 NR001207.ZLD; tail -n +2 NR001207.ZLD | head -n "$((last + 1))"; } >lost.zld
  status=0
  "$cli" solve winnable.zld >/dev/null || status=$?
  [[ $status == 0 ]] || fail "zeilade-cli solve after move $last ended with $status, not 0 (solved)"
  if ((exact)); then
    status=0
    "$cli" solve lost.zld >/dev/null || status=$?
    [[ $status == 1 ]] || fail "zeilade-cli solve after move $((last + 1)) ended with $status, not 1 (lost)"
  fi
  key BackSpace
  wait_line '^Lösbar – ' >/dev/null || fail "after Backspace the line does not read as winnable"
  shot back
  cells=$("$board_shot" diff "$work/back.ppm" "$work/winnable.ppm" 2>/dev/null)
  [[ "$cells" == same ]] || fail "Backspace did not land on move $last: cells $(echo $cells) differ"
fi

quit_and_report verdict "end-to-end verdict: all checks passed"
