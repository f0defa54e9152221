#!/usr/bin/env bash
# Set-up, build and run for Grosse Zeilade on Debian 12, as root.
#   bash scripts/zeilade.sh run    install what is missing, build, start the game
#   bash scripts/zeilade.sh test   install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool faketime x11-apps x11-utils imagemagick
  desktop-file-utils appstream libxml2-utils shared-mime-info man-db
  dpkg-dev file gzip
)

install_missing() {
  local missing=()
  for pkg in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

cpu_count() { nproc 2>/dev/null || echo 2; }

build_release() {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEILADE_TESTS=OFF
  cmake --build build/release --parallel "$(cpu_count)"
}

run_tests() {
  # The test build runs under the address and undefined-behaviour sanitizers.
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEILADE_SANITIZE=ON
  cmake --build build/test --parallel "$(cpu_count)"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export XDG_RUNTIME_DIR="$(mktemp -d)"
  chmod 700 "$XDG_RUNTIME_DIR"
  ctest --test-dir build/test --output-on-failure --parallel "$(cpu_count)" --timeout 1200 |
    tee build/test/ctest.log
  if [[ -d fuzz ]]; then bash scripts/fuzz.sh; fi
  # The fuzzer's report ends the output; repeat the test count as the last line.
  local total failed
  total=$(sed -nE 's/.*tests failed out of ([0-9]+).*/\1/p' build/test/ctest.log | tail -n 1)
  failed=$(sed -nE 's/.* ([0-9]+) tests failed out of.*/\1/p' build/test/ctest.log | tail -n 1)
  echo "Tests: $((total - failed)) passed, $failed failed"
}

case "${1:-}" in
  run)
    install_missing
    build_release
    exec ./build/release/src/app/zeilade
    ;;
  test)
    install_missing
    run_tests
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
