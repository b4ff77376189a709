#!/usr/bin/env bash
# The real program on a real X server (a private Xvfb, 800 x 600, no window manager),
# driven by mouse and keyboard from outside: start-up, titles, maximised geometry, the
# help window and back by keyboard, a board and back, PRINT on the dolls' sheet to a private
# CUPS scheduler (which opens the printing module the program loads on first use), and
# GOODBYE ending with status 0.
set -euo pipefail
program=$1
shots=${DOLLS_SCREENSHOTS:-}

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb xdotool; do command -v $tool >/dev/null || fail "$tool is not installed"; done

# A private scheduler with a PDF-saving default queue, stopped by our clean-up.
source "$(dirname "$0")/../scripts/private-cups.sh"
unset PRINTER LPDEST

source "$(dirname "$0")/private-xvfb.sh"
start_xvfb
app=
# (Under set -e a failing kill would end the clean-up early: the program may be gone already.)
cleanup() { [ -n "$app" ] && kill -9 "$app" 2>/dev/null || true; stop_xvfb; stop_cups; }
trap cleanup EXIT
trap "exit 1" TERM INT

# The id of the visible window with exactly this title, waiting up to five seconds (or as
# many as the second argument says).
visible() {
    for _ in $(seq $((${2:-5} * 10))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
gone() {
    for _ in $(seq 50); do
        [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true)" ] && return 0
        sleep 0.1
    done
    return 1
}
geometry() { xdotool getwindowgeometry "$1" | tr -d ' ' | sed -n 's/^Position:\([0-9]*,[0-9]*\).*/\1/p;s/^Geometry:\(.*\)/\1/p' | paste -sd' '; }
click() { xdotool mousemove "$1" "$2" click 1; }
shot() { [ -n "$shots" ] && import -window root "$shots/$1.png" || true; }

log=$(mktemp)
QT_QPA_PLATFORM=xcb "$program" 2> >(tee "$log" >&2) &
app=$!

# The first start may read the program from a cold disk on a busy machine.
menu=$(visible "Dressing up dolls" 30) || fail "the menu did not open"
[ "$(xdotool getwindowname "$menu")" = "Dressing up dolls" ] || fail "menu title is '$(xdotool getwindowname "$menu")'"
[ "$(geometry "$menu")" = "0,0 800x600" ] || fail "menu is not maximised: $(geometry "$menu")"
sleep 0.3; shot menu

click 417 435 # HELP
help=$(visible "What to do with your dolls") || fail "HELP did not open the help window"
gone "Dressing up dolls" || fail "the menu stayed up beside the help window"
sleep 0.3; shot help
[ "$(xdotool getwindowfocus)" = "$help" ] || fail "the help window does not have the keyboard focus"
xdotool key Return # the real keyboard, to the focused window
visible "Dressing up dolls" >/dev/null || fail "Enter on the help window did not go back"
gone "What to do with your dolls" || fail "the help window stayed up"

click 212 113 # the brown boy
board=$(visible "BROWN BOY") || fail "the brown boy did not open his board"
[ "$(geometry "$board")" = "0,0 800x600" ] || fail "board is not maximised: $(geometry "$board")"
sleep 0.3; shot brown-boy
click 279 528 # BACK TO MENU
menu=$(visible "Dressing up dolls") || fail "BACK TO MENU did not go back"
gone "BROWN BOY" || fail "the board stayed up"
[ "$(geometry "$menu")" = "0,0 800x600" ] || fail "the menu came back at $(geometry "$menu")"
click 212 113 # the brown boy again
board=$(visible "BROWN BOY") || fail "the board did not open a second time"
[ "$(geometry "$board")" = "0,0 800x600" ] || fail "the board came back at $(geometry "$board")"
click 279 528
visible "Dressing up dolls" >/dev/null || fail "BACK TO MENU did not go back the second time"

click 613 260 # the sheet of all the dolls
visible "print all the dolls" >/dev/null || fail "the dolls' sheet did not open"
click 294 18 # PRINT YOUR DOLLS
for _ in $(seq 100); do [ -s "$dir/out/a4.pdf" ] && break; sleep 0.1; done
[ -s "$dir/out/a4.pdf" ] || fail "PRINT printed nothing"
[ -z "$(xdotool search --onlyvisible --name '^Dressing up dolls$' 2>/dev/null || true)" ] \
    || fail "a message came up after a page that printed"
click 159 18 # BACK TO MENU
visible "Dressing up dolls" >/dev/null || fail "the sheet did not go back to the menu"

click 620 444 # GOODBYE
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "GOODBYE did not end the program"
status=0; wait "$app" || status=$?
app=
[ "$status" = 0 ] || fail "the program ended with status $status"
# Qt takes its main thread from the first thread that meets a QObject; a program whose
# start-up work on another thread got there first runs its event loop on the wrong terms.
! grep -q "not created in the main() thread" "$log" || fail "Qt took another thread for the main one"
rm -f "$log"
echo "the program started, navigated and ended with status 0"
