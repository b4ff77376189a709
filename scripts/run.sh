#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages $build_packages
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOLLS_BENCHMARKS=OFF >/dev/null
cmake --build build --target dressing-up-dolls -j"$(nproc)"
exec ./build/dressing-up-dolls
