#!/usr/bin/env bash
# Brings the English translation up to date with the program's texts:
#   bash scripts/update_translations.sh [TS_FILE]
# New German texts enter TS_FILE (translations/zeilade_en.ts unless given)
# unfinished, for a translator to fill in with Qt Linguist or an editor;
# texts no longer in the sources leave it. Line numbers are not kept, so the
# file changes only when a text does.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
ts="$(realpath -m "${1:-$root/translations/zeilade_en.ts}")"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
cd "$root"
"$lupdate" -silent -locations none -no-obsolete -source-language de -target-language en \
  -I src -extensions cpp,h src/app src/catalogue src/platform src/view src/files/system_reason.cpp -ts "$ts"
