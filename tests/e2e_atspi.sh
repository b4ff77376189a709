#!/usr/bin/env bash
# The real program driven through the accessibility bus, as screen readers and switch-access
# tools drive it: a private Xvfb (800 x 600, no window manager), a private session bus, and
# the accessibility bus that the session bus starts on demand. Nothing of the machine's own
# display or buses is used.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb xdotool dbus-run-session import; do command -v $tool >/dev/null || fail "$tool is not installed"; done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "at-spi2-core is not installed"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || fail "gir1.2-atspi-2.0 (with python3-gi) is not installed"

source "$here/private-xvfb.sh"
start_xvfb
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
trap "exit 1" TERM INT
# The session bus starts the accessibility bus's launcher when the tool or the program
# first asks for it, and ends with everything it started.
timeout 90 dbus-run-session -- /usr/bin/python3 "$here/e2e_atspi.py" "$program"
