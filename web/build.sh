#!/usr/bin/env bash
# Builds the page into a folder (default: build/web in the repository):
# the core as WebAssembly with Debian's emscripten, the pictures and the
# English texts converted from the repository's own sources, the TypeScript
# compiled by tsc, and the service worker's list of files.
set -euo pipefail
web="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$web")"
out="$(mkdir -p "${1:-$root/build/web}" && cd "${1:-$root/build/web}" && pwd)"

# emcc's link step needs Debian's acorn; node 20's fetch() cannot read the
# module's file paths, which only the page's own loader would try.
export NODE_PATH=/usr/share/nodejs

# The play core and everything it stands on: the page's game and the
# verdict's worker are both games of the play core.
core_sources=(
  "$root"/src/model/*.cpp "$root"/src/hints/*.cpp "$root"/src/play/*.cpp
  "$root"/src/record/*.cpp "$root"/src/files/*.cpp "$root"/src/stats/game_tally.cpp "$root"/src/stats/row_lists.cpp "$root"/src/stats/row_totals.cpp
  "$root"/src/solver/*.cpp "$root"/src/verdict/*.cpp "$root"/src/worker/stop_token.cpp
  "$root"/src/view/frame_set.cpp "$web"/core/web_game.cpp "$web"/core/statistics_rows.cpp "$web"/core/statistics_lists.cpp
)

# The player's texts the page takes from the catalogue: the cells' names, the
# verdict line, a refused record's message and the title, in the page's language.
catalogue_sources=(
  "$root"/src/catalogue/translation.cpp "$root"/src/catalogue/card_texts.cpp
  "$root"/src/catalogue/verdict_line_texts.cpp "$root"/src/catalogue/record_error_texts.cpp
  "$root"/src/catalogue/failure_texts.cpp "$root"/src/catalogue/system_reason_texts.cpp
  "$root"/src/catalogue/window_title_text.cpp
)

# Builds one module from the sources, only when a source or header of the
# core is newer than the module.
module() {
  local name=$1 export_name=$2 target="$out/$1.mjs"
  shift 2
  if [[ -f $target ]] && [[ -z $(find "$root/src" "$web/core" "$web/build.sh" -newer "$target" \
      \( -name '*.cpp' -o -name '*.h' -o -name build.sh \) -print -quit) ]]; then
    return
  fi
  # -O3: -Os/-Oz make the solver five times slower for 2 KB less.
  # -fwasm-exceptions: the record parser and the search report by throwing,
  # and a single-threaded module catches typed exceptions with it.
  emcc -std=c++20 -O3 -fwasm-exceptions -I "$root/src" -I "$root" "$@" \
    -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME="$export_name" -sENVIRONMENT=web,worker \
    -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_FUNCTIONS=_malloc,_free \
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8 \
    -o "$target"
}

# The page's game, and the verdict's search for its Web Worker apart, so
# a search is stopped by ending that worker.
module zeilade_core ZeiladeCore "${core_sources[@]}" "${catalogue_sources[@]}" \
  "$web"/core/page_translation.cpp "$web"/core/record_fault_text.cpp "$web"/core/api.cpp &
module zeilade_verdict ZeiladeVerdict "${core_sources[@]}" "$web"/core/verdict_api.cpp &
wait -n
wait -n

python3 "$web/tools/xpm_to_png.py" "$root/assets" "$out/pictures"
python3 "$web/tools/ts_to_json.py" "$root/translations/zeilade_en.ts" "$out/en.json"

[[ -x $web/node_modules/.bin/tsc ]] || (cd "$web" && npm ci --no-audit --no-fund)
"$web/node_modules/.bin/tsc" -p "$web/tsconfig.json" --outDir "$out"

cp "$web/index.html" "$web/style.css" "$web/manifest.webmanifest" "$out/"
for size in 64 128 256; do cp "$root/assets/icon/zeilade_$size.png" "$out/icon_$size.png"; done
cp "$root/assets/icon/zeilade.svg" "$out/icon.svg"

python3 - "$out" <<'PY'
import hashlib, json, pathlib, sys
out = pathlib.Path(sys.argv[1])
files = sorted(str(p.relative_to(out)) for p in out.rglob("*") if p.is_file() and p.name != "sw.js")
digest = hashlib.sha256()
for name in files:
    digest.update(name.encode() + b"\0" + (out / name).read_bytes())
sw = (out / "sw.js").read_text()
sw = sw.replace("__VERSION__", digest.hexdigest()[:16])
sw = sw.replace("__FILES__", json.dumps(["./"] + ["./" + f for f in files if f != "index.html"]))
(out / "sw.js").write_text(sw)
PY
echo "$out"
