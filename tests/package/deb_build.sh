#!/usr/bin/env bash
# Builds the Debian package from a build folder's install rules, as
# `cpack -G DEB` does there, into OUT_DIR (emptied first).
# Usage: deb_build.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$(realpath "$1")
out=$2
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log" >&2
  exit 1
}
ls "$out"/zeilade_*.deb
