#!/usr/bin/env bash
# Runs a widget test on Qt's own Wayland platform, against a private weston compositor
# (headless, 1920 x 1080, its desktop shell) in a runtime folder of its own.
set -euo pipefail
test=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v weston >/dev/null || fail "weston is not installed"

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
cleanup() { [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$runtime"; }
trap cleanup EXIT
trap "exit 1" TERM INT

export XDG_RUNTIME_DIR=$runtime
unset DISPLAY WAYLAND_DISPLAY
weston --backend=headless-backend.so --width=1920 --height=1080 --socket=dolls-test \
    --idle-time=0 --log="$runtime/weston.log" &
weston_pid=$!
for _ in $(seq 100); do [ -S "$runtime/dolls-test" ] && break; sleep 0.1; done
[ -S "$runtime/dolls-test" ] || { cat "$runtime/weston.log" >&2; fail "weston did not start"; }

WAYLAND_DISPLAY=dolls-test QT_QPA_PLATFORM=wayland QT_QPA_PLATFORMTHEME= QT_ASSUME_STDERR_HAS_CONSOLE=1 \
    "$test"
