#!/usr/bin/env bash
# Builds Kivra and runs every test: the full build, then the core tests under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=asan -DKIVRA_CORE_ONLY=ON -DKIVRA_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs" --target kivra_core_tests

status=0
echo "== sanitizer build: core tests"
(cd build-asan && ctest --output-on-failure -j "$jobs") || status=1
echo "== release build: all tests"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs") || status=1
exit $status
