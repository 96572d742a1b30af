#!/usr/bin/env bash
# Regenerates the screenshots of README.md from the shipped sample document: the table, the
# graph and the target mode, drawn by the program itself without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target kivra
sample=res/samples/308-hunting.kvd
mkdir -p docs
export QT_QPA_PLATFORM=offscreen
# Table and target as tall as the view draws them; the graph mode stacks one plot per
# quantity, so its picture shows the first two (drop and height).
build/kivra --export-png "$sample" docs/table.png --mode table
build/kivra --export-png "$sample" docs/graph.png --mode graph --size 1000x915
build/kivra --export-png "$sample" docs/target.png --mode target
echo "docs/table.png docs/graph.png docs/target.png"
