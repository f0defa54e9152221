#!/usr/bin/env bash
# zeilade-cli's bash completion, run as bash runs it: commands, each
# command's options, and record files where a command reads or writes one.
# Usage: completion_test.sh COMPLETION_FILE
set -euo pipefail
source "$1"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch NR001207.ZLD spiel.zld notiz.txt liste.csv
mkdir ordner

failures=0
# complete WORDS... : the sorted candidates for the last word.
complete_words() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _zeilade_cli zeilade-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ' -
}
expect() {
  local want=$1
  shift
  local got
  got=$(complete_words "$@")
  [[ $got == "$want" ]] || {
    echo "FAIL: zeilade-cli ${*:2}: got \"$got\", expected \"$want\"" >&2
    failures=$((failures + 1))
  }
}

expect "--help --version check deal help hint play solve statistik stats" zeilade-cli ""
expect "solve statistik stats" zeilade-cli s
expect "--karten" zeilade-cli deal --k
expect "--erklaeren --help --seed" zeilade-cli hint 1207 --
expect "--csv --help --jobs --knoten --ordner --out --sekunden" zeilade-cli solve 1 --
expect "--csv --help --jobs --seed --versuche" zeilade-cli stats 1-20 --
expect "NR001207.ZLD ordner spiel.zld" zeilade-cli check ""
expect "NR001207.ZLD ordner spiel.zld" zeilade-cli play 1 --out ""
expect "ordner" zeilade-cli solve 1 --ordner ""
expect "liste.csv" zeilade-cli stats 1-9 --csv l
expect "--csv --help" zeilade-cli statistik --
expect "" zeilade-cli play 1 --seed ""
expect "" zeilade-cli unbekannt ""

((failures == 0)) || exit 1
echo "completion: all checks passed"
