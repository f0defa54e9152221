#!/usr/bin/env bash
# The game from the package's unpacked tree, started by its menu entry's Exec
# line with a record, under a virtual X server: the window shows the
# record's game, not the clock's, and carries the program's icon. A record
# that cannot be read shows the error box over the clock's game.
# Usage: deb_start_test.sh PACKAGE_DIR APP_ID BOARD_SHOT
set -euo pipefail
deb=$(ls "$(realpath "$1")"/zeilade_*.deb)
id=$2
board_shot=$(realpath "$3")

if [[ -z "${XVFB_RUN_INNER:-}" ]]; then
  export XVFB_RUN_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pid=""
# faketime runs the game as its child and waits for it: end both.
end_game() {
  [[ -n $pid ]] || return 0
  kill $(pgrep -P "$pid") "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}
trap 'end_game; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

dpkg-deb -x "$deb" "$work/root"
desktop_file="$work/root/usr/share/applications/$id.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop_file")
[[ $exec_line == "zeilade %f" ]] || fail "Exec line is \"$exec_line\""

mkdir "$work/home"
cd "$work/home"
printf 'Nr. 77\r\n' >"Spiel 77.zld"
"$board_shot" render 77 "$work/game77.png"
"$board_shot" render 1207 "$work/game1207.png"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# Starts the Exec line with %f as the given file, at 12:07 (game 1207).
start() {
  local command=${exec_line/#zeilade/$work/root/usr/games/zeilade}
  read -ra words <<<"${command% %f}"
  TZ=UTC faketime "2026-12-15 12:07:10" "${words[@]}" "$1" &
  pid=$!
}
windows() { xdotool search --onlyvisible --name "GROSSE ZEILADE" 2>/dev/null || true; }
wait_for_windows() {
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { fail "the program ended at start-up"; return 1; }
    (($(windows | wc -l) >= $1)) && return 0
    sleep 0.3
  done
  fail "no window appeared"
  return 1
}
shot() {
  sleep 0.5
  import -window "$1" "$work/$2.png"
  for _ in $(seq 20); do
    sleep 0.3
    import -window "$1" "$work/$2.next.png"
    cmp -s "$work/$2.png" "$work/$2.next.png" && return
    mv "$work/$2.next.png" "$work/$2.png"
  done
}
# Ctrl+X quits the game; should it not, it is ended.
stop() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key ctrl+x
  for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$pid" 2>/dev/null && fail "Ctrl+X did not end the game"
  end_game
}

start "Spiel 77.zld"
if wait_for_windows 1; then
  read -r wid _ <<<"$(windows | tr '\n' ' ')"
  shot "$wid" opened
  cells=$("$board_shot" diff "$work/opened.png" "$work/game77.png" 2>&1)
  [[ $cells == same ]] || fail "the record's game 77 is not shown (cells: $(echo $cells))"
  xprop -id "$wid" _NET_WM_ICON >"$work/icon.txt"
  icon=$(sed -n 1p "$work/icon.txt")
  [[ $icon == '_NET_WM_ICON(CARDINAL) = '* ]] || fail "the window has no icon ($icon)"
  stop "$wid"
fi
end_game

# A missing record: the error box over the window, the clock's game below it.
start "fehlt.zld"
if wait_for_windows 2; then
  main=""
  for wid in $(windows); do
    [[ $(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p') == 863x* ]] && main=$wid
  done
  [[ -n $main ]] || fail "the main window is not found beside the error box"
  xdotool key Return
  sleep 0.5
  if [[ -n $main ]]; then
    shot "$main" refused
    cells=$("$board_shot" diff "$work/refused.png" "$work/game1207.png" 2>&1)
    [[ $cells == same ]] || fail "after the error box the clock's game 1207 is not shown (cells: $(echo $cells))"
    stop "$main"
  fi
fi
end_game

((failures == 0)) || exit 1
echo "package start: all checks passed"
