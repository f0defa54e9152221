#!/usr/bin/env bash
# The Debian package holds exactly the programs and the desktop's files, its
# programs are stripped, and Depends names both the libraries found by
# dpkg-shlibdeps and what Qt loads at run time.
# Usage: deb_contents_test.sh PACKAGE_DIR APP_ID ICON_SIZES(;-list)
set -euo pipefail
deb=$(ls "$1"/zeilade_*.deb)
id=$2
IFS=';' read -ra sizes <<<"$3"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

expected=(
  ./usr/games/zeilade
  ./usr/games/zeilade-cli
  "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml"
  "./usr/share/mime/packages/$id.xml"
  "./usr/share/icons/hicolor/scalable/apps/$id.svg"
  ./usr/share/man/man6/zeilade.6.gz
  ./usr/share/man/man6/zeilade-cli.6.gz
  ./usr/share/bash-completion/completions/zeilade-cli
  ./usr/share/doc/zeilade/copyright
  ./usr/share/doc/zeilade/changelog.gz
)
for size in "${sizes[@]}"; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
[[ $files == "$want" ]] || fail "file list differs:$(diff <(echo "$want") <(echo "$files") | grep '^[<>]' | tr '\n' ' ')"
executables=$(dpkg-deb -c "$deb" | awk '$1 ~ /^-..x/ {print $6}' | sort)
[[ $executables == $'./usr/games/zeilade\n./usr/games/zeilade-cli' ]] || fail "executables are: $executables"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == zeilade ]] || fail "Package is $(field Package)"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture is $(field Architecture)"
[[ $(field Section) == games ]] || fail "Section is $(field Section)"
depends=$(field Depends | tr ',' '\n' | sed -E 's/^ *//; s/ .*//')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libsqlite3-0 \
  qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core; do
  grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
for program in zeilade zeilade-cli; do
  [[ $(file "$work/usr/games/$program") == *", stripped"* ]] || fail "$program is not stripped"
done
for page in "$work"/usr/share/man/man6/*.gz "$work"/usr/share/doc/zeilade/changelog.gz; do
  gzip -t "$page" || fail "$page is no gzip file"
done

# What lintian says of the package's place and papers. Its checks of the
# compiler's hardening are left out: the test tree is built with sanitizers.
if command -v lintian >/dev/null; then
  tags=$(lintian --tag-display-limit 0 "$deb" 2>&1 | awk '{print $3}' | sort -u)
  for tag in no-changelog package-section-games-but-contains-no-game \
    debian-changelog-file-missing-or-wrong-name binary-without-manpage; do
    grep -qx "$tag" <<<"$tags" && fail "lintian: $tag"
  done
fi

((failures == 0)) || exit 1
echo "package contents: all checks passed"
