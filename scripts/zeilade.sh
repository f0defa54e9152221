#!/usr/bin/env bash
# Set-up, build and run for Grosse Zeilade on Debian 12, as root.
#   bash scripts/zeilade.sh run    install what is missing, build, start the game
#   bash scripts/zeilade.sh test   install what is missing, build, run every test
#   bash scripts/zeilade.sh web    install what is missing, build the browser version, serve it
#   bash scripts/zeilade.sh web-core   build the core for the browser (emscripten installed)
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool faketime x11-apps x11-utils imagemagick
  at-spi2-core python3-pyatspi dbus-x11
  desktop-file-utils appstream libxml2-utils shared-mime-info man-db
  dpkg-dev file gzip lintian perl
  emscripten chromium python3
)
# The browser version's tools, wanted only when their command is missing: a
# node from elsewhere brings its own npm, which Debian's npm would replace.
WEB_COMMANDS=(node:nodejs npm:npm)

install_missing() {
  local missing=()
  for pkg in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  for pair in "${WEB_COMMANDS[@]}"; do
    command -v "${pair%%:*}" >/dev/null 2>&1 || missing+=("${pair#*:}")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# ZEILADE_JOBS caps the parallel jobs, for a machine that builds beside others.
cpu_count() { echo "${ZEILADE_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

# A compiler cache, when the machine has one, makes rebuilds of the same
# sources cheap; the build does not need it.
compiler_launcher() {
  if command -v ccache >/dev/null 2>&1; then echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; fi
}

build_release() {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEILADE_TESTS=OFF $(compiler_launcher)
  cmake --build build/release --parallel "$(cpu_count)"
}

# The browser version into build/web: the core by emscripten, the page by
# tsc (npm packages as pinned in web/package-lock.json, no browser download).
build_web() {
  if [[ ! -x web/node_modules/.bin/tsc || web/package-lock.json -nt web/node_modules/.package-lock.json ]]; then
    (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
  fi
  bash web/build.sh build/web >/dev/null
}

# The browser tests (Debian's chromium driven by playwright-core) against
# build/web and build/test's zeilade-cli; their counts go to web.log.
run_web_tests() {
  build_web || return 1
  ZEILADE_CLI="$PWD/build/test/src/cli/zeilade-cli" node --test --test-concurrency=2 web/tests/ \
    2>&1 | tee build/test/web.log | grep -E '^(not )?ok |^# (pass|fail)' || true
  grep -qE '^# fail 0$' build/test/web.log
}

# The standard-library core for the browser with Debian's emscripten, into
# build/web-core (docs/web_core.md): optimised, single-threaded, wasm
# exceptions; also builds web/ when it has a CMakeLists.txt.
build_web_core() {
  # Debian's emcc finds its acorn module only here.
  export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
  emcmake cmake -S . -B build/web-core -G Ninja -DCMAKE_BUILD_TYPE=Release $(compiler_launcher)
  cmake --build build/web-core --parallel "$(cpu_count)"
}

# Runs the tests with a home of their own, and fails when anything in the
# real home changed meanwhile: no test may read or write the player's files.
run_tests() {
  # The test build runs under the address and undefined-behaviour sanitizers.
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEILADE_SANITIZE=ON $(compiler_launcher)
  cmake --build build/test --parallel "$(cpu_count)"
  # The core, zeilade-cli and their tests once more without Qt, as a machine
  # without it builds them.
  cmake -S . -B build/core -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEILADE_SANITIZE=ON -DZEILADE_QT=OFF \
    -DZEILADE_BENCHMARKS=OFF $(compiler_launcher)
  cmake --build build/core --parallel "$(cpu_count)"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

  local real_home="${HOME:-/root}" test_home stamp
  test_home="$(mktemp -d)"
  stamp="$(mktemp)"
  export HOME="$test_home"
  export XDG_CONFIG_HOME="$test_home/config" XDG_DATA_HOME="$test_home/data"
  export XDG_CACHE_HOME="$test_home/cache" XDG_STATE_HOME="$test_home/state"
  export XDG_RUNTIME_DIR="$test_home/runtime"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  sleep 1  # so that anything written from now on is newer than the stamp
  touch "$stamp"

  local status=0
  ctest --test-dir build/test --output-on-failure --parallel "$(cpu_count)" --timeout 1200 |
    tee build/test/ctest.log || status=1
  ctest --test-dir build/core --output-on-failure --parallel "$(cpu_count)" --timeout 1200 |
    tee build/core/ctest.log || status=1
  if [[ -d fuzz ]]; then bash scripts/fuzz.sh || status=1; fi
  run_web_tests || status=1

  # What changed in the real home while the tests ran: the files in it and
  # the folders where programs keep settings, data and caches (the compiler
  # cache left out: other builds may run beside the tests).
  local touched
  touched=$( {
    find "$real_home" -maxdepth 1 -type f -newer "$stamp"
    for folder in .config .local .cache; do
      [[ -d "$real_home/$folder" ]] &&
        find "$real_home/$folder" -xdev -newer "$stamp" -not -path '*/ccache*'
    done
  } 2>/dev/null | grep -v '/\.bash_history$' | head -n 20 || true)
  rm -rf "$test_home" "$stamp"
  if [[ -n "$touched" ]]; then
    echo "Tests touched the real home folder:" >&2
    echo "$touched" >&2
    status=1
  fi

  # The fuzzer's report ends the output; repeat the test count of both
  # builds as the last line.
  local total=0 failed=0 log count
  for log in build/test/ctest.log build/core/ctest.log; do
    count=$(sed -nE 's/.*tests failed out of ([0-9]+).*/\1/p' "$log" | tail -n 1)
    total=$((total + ${count:-0}))
    count=$(sed -nE 's/.* ([0-9]+) tests failed out of.*/\1/p' "$log" | tail -n 1)
    failed=$((failed + ${count:-0}))
  done
  local web_passed web_failed
  web_passed=$(sed -nE 's/^# pass ([0-9]+)$/\1/p' build/test/web.log 2>/dev/null | tail -n 1)
  web_failed=$(sed -nE 's/^# fail ([0-9]+)$/\1/p' build/test/web.log 2>/dev/null | tail -n 1)
  # A browser run that never reported counts as one failure.
  [[ -n $web_passed ]] || web_failed=${web_failed:-1}
  total=$((total + ${web_passed:-0} + ${web_failed:-0}))
  failed=$((failed + ${web_failed:-0}))
  echo "Tests: $((total - failed)) passed, $failed failed"
  return "$status"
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
  web)
    install_missing
    build_web
    exec node web/tools/serve.mjs build/web "${ZEILADE_WEB_PORT:-8000}"
    ;;
  web-core)
    build_web_core
    ;;
  *)
    echo "usage: $0 run|test|web|web-core" >&2
    exit 2
    ;;
esac
