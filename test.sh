#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the sources, then builds
# and runs every test twice: a normal build, and one with AddressSanitizer and
# UndefinedBehaviorSanitizer (warnings are errors in both); between them the
# readers are fuzzed for a bounded time. Page tests run on Qt's offscreen
# platform; the normal build's tests run beside a virtual X server with a
# window manager (started here, stopped at the end), on which the program
# itself is started and closed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/install-deps.sh" test
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Formatting"
"$here/scripts/check-format.sh"

echo "== Sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKAVO_SANITIZE=ON -DKAVO_WERROR=ON \
  -DKAVO_BUILD_TESTS=ON -DKAVO_BUILD_BENCH=OFF -DKAVO_BUILD_TOOLS=OFF >/dev/null
cmake --build "$here/build-asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$here/build-asan" -j "$jobs" --output-on-failure

echo "== Fuzzing (bounded time)"
KAVO_JOBS="$jobs" "$here/scripts/fuzz.sh"

echo "== Normal build"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVO_WERROR=ON \
  -DKAVO_BUILD_TESTS=ON -DKAVO_BUILD_BENCH=ON -DKAVO_BUILD_TOOLS=ON >/dev/null
cmake --build "$here/build" -j "$jobs"
"$here/scripts/with-xserver.sh" ctest --test-dir "$here/build" -j "$jobs" --output-on-failure
