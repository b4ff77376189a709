#!/usr/bin/env bash
# Builds everything and runs every test, headless: the widget tests on Qt's offscreen
# platform, the end-to-end test on a private Xvfb that it starts itself, and the widget and
# board tests once more in a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages $build_packages $test_packages
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOLLS_WERROR=ON -DDOLLS_BENCHMARKS=ON >/dev/null
cmake --build build -j"$(nproc)"

# The widget and board tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitized="tst_navigation tst_boards tst_board_storm tst_fittopage tst_sheets tst_accessibility tst_i18n"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DDOLLS_SANITIZE=ON -DDOLLS_WERROR=ON \
    -DDOLLS_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j"$(nproc)" --target $sanitized

ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -R "^($(echo $sanitized | tr ' ' '|'))\$"
ctest --test-dir build --output-on-failure -j"$(nproc)"

# Each benchmark once, briefly, so that they keep running and not only building.
bench/print_bench.sh build/bench/print_bench --benchmark_filter=/dolls >/dev/null
build/bench/startup_bench --benchmark_filter=brown_boy >/dev/null
build/bench/board_bench --benchmark_filter=brown_boy_jacket --benchmark_min_time=0.01 >/dev/null
