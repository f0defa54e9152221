#!/usr/bin/env bash
# The record files' media type: the XML is well-formed, the desktop's tool
# takes it without a warning, and with it installed a record is known by its
# name in any letter case, or by its header line, as a kind of plain text.
# Usage: media_type_test.sh MIME_XML MEDIA_TYPE_OF
set -euo pipefail
xml=$1
media_type_of=$(realpath "$2")
type=application/x-zeilade-record

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

xmllint --noout "$xml"
grep -q 'xmlns="http://www.freedesktop.org/standards/shared-mime-info"' "$xml" ||
  fail "the XML lacks the shared-mime-info namespace"

mkdir -p "$work/data/mime/packages"
cp "$xml" "$work/data/mime/packages/"
warnings=$(update-mime-database -V "$work/data/mime" 2>&1 >/dev/null | grep -iv '^$' || true)
[[ -z $(grep -iE 'warn|error|invalid|unknown' <<<"$warnings") ]] ||
  fail "update-mime-database complained: $warnings"

cd "$work"
printf 'Nr. 1207\r\n4.1 -> 1.1\r\n' >NR001207.ZLD
cp NR001207.ZLD spiel.zld
cp NR001207.ZLD Spiel.Zld
cp NR001207.ZLD aufzeichnung
printf '\xEF\xBB\xBFNr. 77\n' >mit_marke
printf 'Nr. 5 der Liste\n' >liste.txt
printf 'Einkaufsliste\n' >notiz
expected=(
  "NR001207.ZLD $type text"
  "spiel.zld $type text"
  "Spiel.Zld $type text"
  "aufzeichnung $type text"
  "mit_marke $type text"
  "liste.txt text/plain text"
  "notiz text/plain text"
)
for line in "${expected[@]}"; do
  read -r name want_type want_text <<<"$line"
  got=$(XDG_DATA_HOME="$work/data" XDG_DATA_DIRS=/usr/share QT_QPA_PLATFORM=offscreen \
    "$media_type_of" "$name")
  [[ $got == "$want_type $want_text" ]] || fail "$name: got \"$got\", expected \"$want_type $want_text\""
done

((failures == 0)) || exit 1
echo "media type: all checks passed"
