#!/usr/bin/env bash
# The manual pages format without a warning from man and groff.
# Usage: manual_pages_test.sh PAGE...
set -euo pipefail
failures=0
for page in "$@"; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null || echo "man failed")
  if [[ -n $warnings ]]; then
    echo "FAIL: $page: $warnings" >&2
    failures=$((failures + 1))
  fi
  shown=$(LC_ALL=C.UTF-8 man -E UTF-8 -l "$page" 2>/dev/null)
  grep -q '^NAME' <<<"$shown" || {
    echo "FAIL: $page shows no NAME section" >&2
    failures=$((failures + 1))
  }
done
((failures == 0)) || exit 1
echo "manual pages: all checks passed"
