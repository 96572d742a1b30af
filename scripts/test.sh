#!/usr/bin/env bash
# Builds Kivra and runs every test as CI does: the format of the sources, the full build with
# all its tests, then the same program and tests built with the sanitizers, and the core
# tests under ThreadSanitizer. Every step runs; the script fails if any of them failed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
status=0

echo "== format of src/, tests/ and bench/"
mapfile -t sources < <(find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
clang-format --dry-run -Werror "${sources[@]}" || status=1

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

# The window program's tests draw on Qt's offscreen platform in both builds.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=asan -DKIVRA_CORE_ONLY=OFF -DKIVRA_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"

# The worker threads' computations under ThreadSanitizer: the core and its tests (Qt itself is
# not instrumented, so the window program would only report its internals).
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=tsan -DKIVRA_CORE_ONLY=ON -DKIVRA_BENCH=OFF >/dev/null
cmake --build build-tsan -j "$jobs" --target kivra_core_tests

echo "== sanitizer build: all tests"
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs") || status=1
echo "== thread sanitizer build: core tests"
(cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ./kivra_core_tests) || status=1
echo "== release build: all tests"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs") || status=1
exit $status
