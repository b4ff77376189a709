#!/usr/bin/env bash
# Runs the printing test against a real CUPS scheduler of its own: a private cupsd with its
# own configuration, spool and socket (CUPS_SERVER points at it; a system CUPS is never
# touched), and queues that save PDF files: an A4 default queue, a Letter queue, a stopped
# queue and one that rejects jobs. Then once more with no scheduler at all.
set -euo pipefail
test_program=$1
for tool in pdfinfo pdfimages pdftoppm; do
    command -v $tool >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

source "$(dirname "$0")/../scripts/private-cups.sh"

unset PRINTER LPDEST
export DOLLS_CUPS_OUT=$dir/out QT_QPA_PLATFORM=offscreen
"$test_program"

# No scheduler at all.
stop_cupsd
DOLLS_NO_SCHEDULER=1 "$test_program" noSchedulerIsReported
