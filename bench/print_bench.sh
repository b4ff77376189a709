#!/usr/bin/env bash
# Runs print_bench against a private CUPS scheduler with a PDF-saving default queue.
#   bench/print_bench.sh build/bench/print_bench [benchmark options]
set -euo pipefail
program=$1; shift
source "$(dirname "$0")/../scripts/private-cups.sh"
unset PRINTER LPDEST
DOLLS_CUPS_OUT=$dir/out "$program" "$@"
