#!/usr/bin/env bash
# The English translation is complete and current: no entry is unfinished,
# empty or left over, and running lupdate over the sources changes nothing.
#   translations_test.sh SOURCE_DIR LUPDATE
set -euo pipefail
root="$1"
ts="$root/translations/zeilade_en.ts"
status=0

if grep -n -E 'type="(unfinished|vanished|obsolete)"|<translation></translation>|<translation/>' "$ts"; then
  echo "zeilade_en.ts has entries without an English text (above)" >&2
  status=1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/zeilade_en.ts"
LUPDATE="$2" bash "$root/scripts/update_translations.sh" "$work/zeilade_en.ts" >"$work/lupdate.log" 2>&1 ||
  { cat "$work/lupdate.log" >&2; exit 1; }
if ! diff -u "$ts" "$work/zeilade_en.ts"; then
  echo "zeilade_en.ts is behind the sources: run scripts/update_translations.sh and translate" >&2
  status=1
fi
exit "$status"
