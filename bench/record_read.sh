#!/usr/bin/env bash
# Time and peak memory of reading hostile record files:
#   bash bench/record_read.sh [build folder]   (default build/cli-release)
# Builds zeilade-cli in Release and runs "zeilade-cli check" on each file,
# printing its exit status, wall time, peak resident memory and the first
# bytes of its error line. Goals: every file under 64 MB of memory; the
# 1 GiB files refused in well under a second.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/cli-release}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZEILADE_TESTS=OFF -DZEILADE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target zeilade-cli >/dev/null
cli="$(pwd)/$build/src/cli/zeilade-cli"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# 1 GiB of zero bytes, written out (not sparse), and 1 GiB sparse.
head -c 1073741824 /dev/zero >zeros-1GiB.zld
truncate -s 1G sparse-1GiB.zld
# "Nr. 1" and 100 MiB of line feeds; "Nr. " and 10 MiB of digits.
{ printf 'Nr. 1'; head -c 104857600 /dev/zero | tr '\0' '\n'; } >linefeeds-100MiB.zld
{ printf 'Nr. '; head -c 10485760 /dev/zero | tr '\0' '7'; } >digits-10MiB.zld
# Just within the limit: a header, the stop, then line feeds.
{ printf 'Nr. 1\r\n'; head -c $((1048576 - 7)) /dev/zero | tr '\0' '\n'; } >stop-1MiB.zld
# Just within the limit: digits on one line after the header.
{ printf 'Nr. 1\r\n'; head -c $((1048576 - 7)) /dev/zero | tr '\0' '4'; } >line-1MiB.zld
# The worked example of a record, for comparison.
printf 'Nr. 1207\r\n4.1 -> 1.1\r\n2.8 -> 4.1\r\n10.2 -> 1.8\r\n13.7 -> 2.8' >baseline.zld
# Escape sequences that would retitle and clear a terminal.
printf 'Nr. 1\r\n4.1 -> 1.\033]0;owned\007\033[2J' >escapes.zld

printf '%-22s %6s %8s %10s  %s\n' file status seconds "peak KiB" "error line (first 70 bytes)"
for file in baseline.zld zeros-1GiB.zld sparse-1GiB.zld linefeeds-100MiB.zld digits-10MiB.zld stop-1MiB.zld \
  line-1MiB.zld escapes.zld; do
  set +e
  /usr/bin/time -f '%e %M' -o time.txt "$cli" check "$file" >/dev/null 2>err.txt
  status=$?
  set -e
  read -r seconds peak < <(tail -n 1 time.txt)
  printf '%-22s %6s %8s %10s  %s\n' "$file" "$status" "$seconds" "$peak" "$(head -c 70 err.txt | tr '\n' ' ')"
done
