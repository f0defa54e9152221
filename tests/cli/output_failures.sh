#!/usr/bin/env bash
# Output that cannot be written ends with one German line and status 2:
# standard output on a full device or closed, also after --out was written.
#   output_failures.sh <zeilade-cli> <scratch folder>
set -uo pipefail
cli="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch"
failures=0

expect() {  # name, wanted status, actual status, wanted stderr, stderr file
  local got_err
  got_err="$(cat "$5")"
  if [[ "$3" != "$2" || "$got_err" != "$4" ]]; then
    echo "FAIL $1: status $3 (wanted $2), stderr: $got_err" >&2
    echo "     wanted stderr: $4" >&2
    failures=$((failures + 1))
  fi
}

full="zeilade-cli: Die Ausgabe kann nicht geschrieben werden. Nicht genügend Speicherplatz auf dem Datenträger"
closed="zeilade-cli: Die Ausgabe kann nicht geschrieben werden. Die Standardausgabe ist geschlossen"

"$cli" deal 1 >/dev/full 2>"$scratch/err"
expect "deal to /dev/full" 2 $? "$full" "$scratch/err"

"$cli" deal 1 >&- 2>"$scratch/err"
expect "deal to a closed stdout" 2 $? "$closed" "$scratch/err"

"$cli" play 1 --seed 1 --out "$scratch/full.zld" >/dev/full 2>"$scratch/err"
expect "play --out, report to /dev/full" 2 $? "$full" "$scratch/err"
"$cli" check "$scratch/full.zld" >/dev/null 2>"$scratch/err"
expect "the record was written whole" 0 $? "" "$scratch/err"

# With both standard streams closed, the record file must not take their
# numbers and receive the report or an error line.
"$cli" play 1 --seed 1 --out "$scratch/closed.zld" >&- 2>&-
status=$?
"$cli" check "$scratch/closed.zld" >/dev/null 2>"$scratch/err"
expect "play --out with stdout and stderr closed" "2 0" "$status $?" "" "$scratch/err"

# Help and ordinary output still end with status 0.
"$cli" deal 1 >"$scratch/out" 2>"$scratch/err"
expect "deal to a file" 0 $? "" "$scratch/err"

exit $((failures > 0))
