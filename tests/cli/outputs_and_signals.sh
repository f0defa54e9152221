#!/usr/bin/env bash
# The real zeilade-cli where its outputs, signals and limits meet the shell:
# a redirect behind /dev/stdout, a file-size limit, a pipe nobody reads, an
# interrupted range, threads the system refuses.
#   outputs_and_signals.sh <zeilade-cli> <scratch folder>
set -uo pipefail
set -m  # background jobs keep SIGINT, as they do at a terminal
cli="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch" && cd "$scratch" || exit 1
failures=0

fail() {
  echo "FAIL $*" >&2
  failures=$((failures + 1))
}
check() {  # name, condition...
  local name="$1"
  shift
  "$@" || fail "$name"
}
hidden_files() { find "${1:-.}" -name '.zeilade-*' | wc -l; }
csv_rows_whole() {  # every row has five fields and the file ends with a line end
  [[ "$(tail -c 2 "$1" | od -An -c | tr -d ' ')" == '\r\n' ]] &&
    awk -F, 'NR > 1 && NF != 5 { bad = 1 } END { exit bad }' "$1"
}

# --- Behind a redirect, the earlier content survives. ---
printf 'earlier\n' >all.csv
"$cli" solve 1-2 --knoten 100000 --csv /dev/stdout >>all.csv 2>err
status=$?
check "solve --csv /dev/stdout >> all.csv: status $status" test "$status" = 0
check "the earlier line is kept" test "$(head -n 1 all.csv)" = earlier
check "the table follows it" grep -q '^spiel,ergebnis' all.csv
check "and the summary after the table" grep -q '^Tabelle: /dev/stdout' all.csv
printf 'earlier\n' >log.txt
"$cli" play 1 --seed 1 --versuche 5 --out /dev/stdout >>log.txt 2>err
check "play --out /dev/stdout >> log.txt keeps the log" test "$(head -n 1 log.txt)" = earlier
check "and appends the record" grep -q '^Nr\. 1' log.txt
check "nothing hidden is left" test "$(hidden_files)" = 0

rows=$("$cli" solve 1-3 --knoten 100000 --csv /dev/stdout 2>err | grep -c '^[0-9],')
check "solve --csv into a pipe: $rows rows" test "$rows" = 3

# --- A file-size limit: a German reason, status 2, the old file whole. ---
printf 'old' >kept.zld
for target in new.zld kept.zld; do
  (ulimit -f 1 && exec "$cli" play 1 --seed 1 --versuche 2 --out "$target") >/dev/null 2>err
  status=$?
  check "ulimit -f, $target: status $status" test "$status" = 2
  check "ulimit -f, $target: the reason" grep -q 'Die Datei wird zu groß' err
done
check "the old file is whole" test "$(cat kept.zld)" = old
check "ulimit -f leaves no hidden file" test "$(hidden_files)" = 0

# --- A pipe nobody reads: EPIPE told, no death by SIGPIPE. ---
closed_pipe() {  # runs "$@" with standard output a pipe whose reader is gone
  perl -e 'pipe(my $r, my $w) or die; close $r; open(STDOUT, ">&", $w) or die; close $w;
           exec @ARGV or die' -- "$@"
}
closed_pipe "$cli" deal 1 2>err
status=$?
check "deal into a closed pipe: status $status" test "$status" = 2
check "deal into a closed pipe: the reason" grep -q 'Die Gegenseite der Pipe ist geschlossen' err
closed_pipe "$cli" play 1 --seed 1 --versuche 2 --out /dev/stdout 2>err
status=$?
check "play --out into a closed pipe: status $status" test "$status" = 2
check "play --out into a closed pipe: the reason" grep -q 'Gegenseite der Pipe' err

# --- An output that cannot be written stops a range before its first game. ---
mkdir folder
"$cli" solve 1-2000 --ordner folder --csv missing/table.csv >out 2>err
status=$?
check "a bad --csv: status $status" test "$status" = 2
check "a bad --csv: the true reason" grep -q 'missing/table.csv.*Der Ordner existiert nicht' err
check "a bad --csv: no game was solved" test -z "$(ls folder)"

# --- SIGINT or SIGTERM into a range: what finished is kept and reported. ---
for signal in INT TERM; do
  rm -rf records range.csv && mkdir records
  "$cli" solve 1-2000 --ordner records --csv range.csv --jobs 2 >out 2>err &
  job=$!
  for _ in $(seq 600); do
    [[ -n "$(ls records)" ]] && break
    sleep 0.1
  done
  kill -s "$signal" "$job"
  wait "$job"
  status=$?
  wanted=$((128 + $(kill -l "$signal")))
  check "SIG$signal: status $status" test "$status" = "$wanted"
  check "SIG$signal: no hidden file" test "$(hidden_files records)$(hidden_files .)" = 00
  check "SIG$signal: the table's rows are whole" csv_rows_whole range.csv
  finished=$(sed -nE 's/^Abgebrochen durch SIG[A-Z]+: ([0-9]+) von 2000 .*/\1/p' out)
  check "SIG$signal: the summary says how many finished" test -n "$finished"
  check "SIG$signal: one row per finished game" test "$(($(wc -l <range.csv) - 1))" = "${finished:-x}"
  check "SIG$signal: a record per solved game" test "$(ls records | wc -l)" = \
    "$(grep -c ',geloest,' range.csv)"
done

# --- Threads the system refuses: the others do the work, and it is said. ---
if [[ $(id -u) = 0 ]]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod 777 .
else
  as_user=()
fi
# A limit on the user's processes a little above what the user runs now.
user=$("${as_user[@]}" id -u)
limit=$(($(ps -L -u "$user" --no-headers 2>/dev/null | wc -l) + 3))
"${as_user[@]}" bash -c "ulimit -u $limit && exec \"\$0\" solve 1-20 --jobs 16 --knoten 20000 \
  --csv threads.csv" "$cli" >out 2>err
status=$?
check "ulimit -u: status $status" test "$status" = 0 -o "$status" = 3
check "ulimit -u: every game is in the table" test "$(($(wc -l <threads.csv) - 1))" = 20
check "ulimit -u: one line names the cause" grep -q \
  'Threads konnten arbeiten: Die Grenze für Prozesse und Threads oder der Arbeitsspeicher' err

exit $((failures > 0))
