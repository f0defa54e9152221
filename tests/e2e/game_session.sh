# Sourced by the end-to-end scripts that start the game in their virtual X
# server, after they have set $zeilade: a work folder of the test's own (the
# current folder from here on), failures counted with `fail`, settled
# screenshots with `shot`, and `start_game`, which starts the program at
# 12:07 of a fixed day (the clock's game is 1207) and finds its window, and
# `quit_and_report`, which ends the game and the script.
# Each script sets its own EXIT trap: it kills "$pid" and removes "$work".
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"
pid=""
wid=""
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A screenshot of the window once the picture has settled: two in a row
# alike, so a card still in flight or a menu still closing is waited for.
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

# Starts the game with the given arguments and waits for its window. faketime
# preloads itself, which a sanitized build must be told to accept.
start_game() {
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
  TZ=UTC faketime "2026-12-15 12:07:10" "$zeilade" "$@" &
  pid=$!
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended at start-up" >&2; exit 1; }
    wid=$(xdotool search --onlyvisible --name "GROSSE ZEILADE" 2>/dev/null | head -n 1) &&
      [[ -n $wid ]] && break
    sleep 0.3
  done
  [[ -n $wid ]] || { echo "FAIL: no window appeared" >&2; exit 1; }
}

# Quits the game by its key, waits for it to end, and ends the script: with
# status 1 and the count of failed $1 checks, or with the line $2.
quit_and_report() {
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key ctrl+x
  for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  if ((failures)); then
    echo "$failures $1 check(s) failed" >&2
    exit 1
  fi
  echo "$2"
}
