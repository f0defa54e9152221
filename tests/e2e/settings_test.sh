#!/usr/bin/env bash
# Damaged settings in the real program in a virtual X server of 1024 x 768:
# a kept size of 100000 x 100000, or of 5000 x 5000 with the window full
# screen, and a settings file of 64 MiB. Each time the game starts, its
# window fits the screen and takes keys, and the choices that were readable
# are kept; the file is small again afterwards.
# Usage: settings_test.sh ZEILADE DESKTOP_ID
set -euo pipefail
zeilade=$(realpath "$1")
id=$2

if [[ -z "${XVFB_RUN_INNER:-}" ]]; then
  export XVFB_RUN_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

source "$(dirname "$(realpath "$0")")/game_session.sh"
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null || true; rm -rf "$work" || true' EXIT
export XDG_CONFIG_HOME="$work/config"
settings="$XDG_CONFIG_HOME/$id/$id.ini"
mkdir -p "$(dirname "$settings")"

# QWidget::saveGeometry() of a window of 100000 x 100000 at 0, 0, and of one
# of 5000 x 5000 at 100, 100, full screen.
huge='@ByteArray(\x1\xd9\xd0\xcb\0\x3\0\0\0\0\0\0\0\0\0\0\0\x1\x86\x9f\0\x1\x86\x9f\0\0\0\0\0\0\0\0\0\x1\x86\x9f\0\x1\x86\x9f\0\0\0\0\0\0\0\0\x4\0\0\0\0\0\0\0\0\0\0\x1\x86\x9f\0\x1\x86\x9f)'
full='@ByteArray(\x1\xd9\xd0\xcb\0\x3\0\0\0\0\0\x64\0\0\0\x64\0\0\x13\xeb\0\0\x13\xeb\0\0\0\x64\0\0\0\x64\0\0\x13\xeb\0\0\x13\xeb\0\0\0\0\0\x4\0\0\x4\0\0\0\0\x64\0\0\0\x64\0\0\x13\xeb\0\0\x13\xeb)'

# The window's size on screen, as "W H".
window_size() {
  xwininfo -id "$wid" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w, h}'
}

# Starts the game on the settings file as it stands and checks that its
# window fits the screen and a key reaches the game ("Spiel-Nr." after the
# deal; a hint turns it into a move caption).
check_start() {
  local what=$1 size
  start_game
  sleep 1
  kill -0 "$pid" 2>/dev/null || { fail "$what: the game ended"; return; }
  read -r -a size <<<"$(window_size)"
  echo "$what: window ${size[0]} x ${size[1]}"
  ((size[0] <= 1024 && size[1] <= 768)) || fail "$what: the window is ${size[0]} x ${size[1]}"
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key t
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "$what: the game ended after a key"
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key ctrl+x
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$what: the game did not end on Ctrl+X"
    kill "$pid"
  fi
  wait "$pid" 2>/dev/null || fail "$what: the game ended with status $?"
  pid=""
}

printf '[General]\nlanguage=en\n\n[window]\ngeometry=%s\n' "$huge" >"$settings"
check_start "100000 x 100000"

printf '[General]\nlanguage=en\n\n[window]\ngeometry=%s\n' "$full" >"$settings"
check_start "5000 x 5000 full screen"

# Readable lines first, then 64 MiB of zeros: no line QSettings could read.
printf '[General]\nlanguage=en\n\n[cards]\nfourColourPack=true\n' >"$settings"
truncate -s 64M "$settings"
check_start "a file of 64 MiB"
(($(stat -c %s "$settings") <= 65536)) || fail "the settings file is still $(stat -c %s "$settings") bytes"
grep -q '^language=en' "$settings" || fail "the language was lost"
grep -q '^fourColourPack=true' "$settings" || fail "the card pack was lost"
leftover=$(find "$(dirname "$settings")" -name "$id.ini.*" ! -name "*.lock")
[[ -z $leftover ]] || fail "left behind: $leftover"

if ((failures)); then
  echo "$failures settings check(s) failed" >&2
  exit 1
fi
echo "damaged settings: every start normal"
