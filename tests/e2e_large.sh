#!/usr/bin/env bash
# The real program on a 1920 x 1080 X server with a window manager (openbox): the scene is
# fitted to the maximised client area, drawn at the screen's resolution, and the mouse
# reaches what is drawn: a menu button, a garment put on by a click and taken off by a
# double click, and the help window at the same scale.
set -euo pipefail
program=$1
shots=${DOLLS_SCREENSHOTS:-}

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb xdotool xwininfo openbox import; do command -v $tool >/dev/null || fail "$tool is not installed"; done

source "$(dirname "$0")/private-xvfb.sh"
start_xvfb 1920x1080
app= wm= work=$(mktemp -d)
cleanup() {
    [ -n "$app" ] && kill -9 "$app" 2>/dev/null || true
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    stop_xvfb; rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT

XDG_CONFIG_HOME=$work openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do
    xdotool search --name '^Openbox' >/dev/null 2>&1 && break
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

visible() {
    for _ in $(seq $((${2:-5} * 10))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# "X Y W H" of a window's client area on the screen.
client() {
    xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left [XY]: *//p;s/^ *Width: *//p;s/^ *Height: *//p' | paste -sd' '
}
shot() { import -window root "$work/$1.png"; [ -n "$shots" ] && cp "$work/$1.png" "$shots/large-$1.png"; true; }
# The scale the scene is drawn at, measured on a screenshot of the window's client area:
# where the scene ends and the even background strip at its right begins.
measure() {
    /usr/bin/python3 - "$work/$1.png" $2 <<'PY'
import sys
from PIL import Image
shot, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
image = Image.open(shot).convert("RGB")
strip = image.getpixel((x + w - 1, y + h // 2))
right = w
while right > 0 and all(image.getpixel((x + right - 1, y + row)) == strip for row in range(0, h, 5)):
    right -= 1
print(f"{right / 800:.3f}")
PY
}
at() { echo "$(/usr/bin/python3 -c "print(round($1 + $3 * $5), round($2 + $4 * $5))")"; }
click() { xdotool mousemove $(at "$@") click 1; }
doubleclick() { xdotool mousemove $(at "$@") click --repeat 2 --delay 60 1; }
fills() { # the scene's height against the client height, within 5%
    /usr/bin/python3 -c "import sys; s, h = $1, $2; sys.exit(0 if 0.95 * h <= 600 * s <= h + 1 else 1)"
}

QT_QPA_PLATFORM=xcb "$program" &
app=$!
menu=$(visible "Dressing up dolls" 30) || fail "the menu did not open"
sleep 0.5
read -r X Y W H <<<"$(client "$menu")"
shot menu
scale=$(measure menu "$X $Y $W $H")
echo "menu: client ${W}x${H} at $X,$Y, scene drawn at $scale"
fills "$scale" "$H" || fail "the menu's scene (scale $scale) does not fill the client height $H"

click $X $Y 417 435 $scale # HELP
help=$(visible "What to do with your dolls") || fail "HELP did not open the help window"
read -r _ _ HW HH <<<"$(client "$help")"
/usr/bin/python3 -c "import sys; sys.exit(0 if abs($HW - 792 * $scale) <= 3 and abs($HH - 428 * $scale) <= 3 else 1)" \
    || fail "the help window is ${HW}x${HH}, not 792 x 428 at $scale"
xdotool key Return
menu=$(visible "Dressing up dolls") || fail "Enter on the help window did not go back"

click $X $Y 212 113 $scale # the brown boy
board=$(visible "BROWN BOY") || fail "the brown boy did not open his board"
sleep 0.5
read -r X Y W H <<<"$(client "$board")"
shot board
scale=$(measure board "$X $Y $W $H")
echo "board: client ${W}x${H} at $X,$Y, scene drawn at $scale"
fills "$scale" "$H" || fail "the board's scene (scale $scale) does not fill the client height $H"

# The red T-shirt: in the wardrobe at 126,84 (59 x 71), on the doll at 336,156 (107 x 131).
crop() { # a digest of the doll's area where the T-shirt goes, on a screenshot
    /usr/bin/python3 -c "
import hashlib
from PIL import Image
s = $3
box = (round($X + $1 * s), round($Y + $2 * s), round($X + ($1 + 107) * s), round($Y + ($2 + 131) * s))
print(hashlib.sha1(Image.open('$work/$4.png').convert('RGB').crop(box).tobytes()).hexdigest())"
}
before=$(crop 336 156 $scale board)
click $X $Y 155 119 $scale
sleep 0.5; shot dressed
[ "$(crop 336 156 $scale dressed)" != "$before" ] || fail "a click on the T-shirt in the wardrobe did not put it on"
doubleclick $X $Y 389 221 $scale
sleep 0.5; shot undressed
[ "$(crop 336 156 $scale undressed)" = "$before" ] || fail "a double click on the worn T-shirt did not take it off"

kill "$app"; wait "$app" 2>/dev/null || true; app=
echo "the scene filled 1920 x 1080 at $scale, and clicks and double clicks landed"
