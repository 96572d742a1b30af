#!/usr/bin/env bash
# Builds Kivra and starts it with the arguments given: the window program when a display is
# available, otherwise the table report of the document (or of a new one) on standard output.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target kivra
# Factory lists and help pages from the source tree unless an installed folder is named.
export KIVRA_DATA_DIR="${KIVRA_DATA_DIR:-$PWD/res}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ $# -le 1 ]; then
  exec build/kivra --report "$@"
fi
exec build/kivra "$@"
