#!/usr/bin/env bash
# Builds everything and runs every test, headless: the widget tests on Qt's offscreen
# platform, the end-to-end test on a private Xvfb that it starts itself.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages $build_packages $test_packages
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOLLS_WERROR=ON -DDOLLS_BENCHMARKS=ON >/dev/null
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j"$(nproc)"
