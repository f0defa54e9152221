#!/usr/bin/env bash
# The game's --help and --version whose output cannot be written end with
# one German line and status 2, as zeilade-cli does.
#   start_output_test.sh <zeilade>
set -uo pipefail
game="$1"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
failures=0
expect() {  # name, status, wanted stderr
  local got
  got=$(cat "$err")
  if [[ "$2" != 2 || "$got" != "$3" ]]; then
    echo "FAIL $1: status $2, stderr: $got" >&2
    failures=$((failures + 1))
  fi
}
"$game" --help >/dev/full 2>"$err"
expect "--help > /dev/full" $? \
  "zeilade: Die Ausgabe kann nicht geschrieben werden. Nicht genügend Speicherplatz auf dem Datenträger"
"$game" --version >&- 2>"$err"
expect "--version >&-" $? \
  "zeilade: Die Ausgabe kann nicht geschrieben werden. Die Standardausgabe ist geschlossen"
exit $((failures > 0))
