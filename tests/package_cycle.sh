#!/usr/bin/env bash
# The package's whole life on this machine, as root: apt-get installs it with what it
# depends on, its menu entry's Exec line starts the program on a private Xvfb (a screenshot
# of the screen is kept), and apt-get purge leaves none of its files behind.
#   tests/package_cycle.sh <package.deb> [screenshot.png]
set -euo pipefail
deb=$(realpath "$1")
shot=${2:-$(mktemp --suffix=.png)}
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" = 0 ] || fail "installing and purging a package needs root"
for tool in Xvfb xdotool xprop import; do command -v $tool >/dev/null || fail "$tool is not installed"; done
package=$(dpkg-deb -f "$deb" Package)
dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    && fail "$package is installed already; purge it first so the cycle starts clean"

echo "== apt-get install $deb"
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb"
mapfile -t owned < <(dpkg -L "$package")

desktop=$(printf '%s\n' "${owned[@]}" | grep '^/usr/share/applications/.*\.desktop$')
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$(command -v "${exec_line%% *}")" = "/usr/bin/$package" ] || fail "Exec=$exec_line does not start /usr/bin/$package"

echo "== $exec_line, from $desktop, on Xvfb"
source "$(dirname "$0")/private-xvfb.sh"
start_xvfb
app=
stop() { [ -n "$app" ] && { kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true; }; app=; stop_xvfb; }
trap stop EXIT
sh -c "exec $exec_line" &
app=$!
name=$(sed -n 's/^Name=//p' "$desktop")
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || fail "the program ended before it showed a window"
    sleep 0.1
done
[ -n "$window" ] || fail "no window named '$name' appeared"
# On X11 a desktop finds the entry of a running window by its class.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
[ "$class" = "$(sed -n 's/^StartupWMClass=//p' "$desktop")" ] || fail "the window's class '$class' is not the entry's StartupWMClass"
sleep 0.5
import -window root "$shot"
echo "the window '$name' is up; screenshot: $shot"
stop; trap - EXIT

echo "== apt-get purge $package"
DEBIAN_FRONTEND=noninteractive apt-get purge -y "$package"
left=0
for path in "${owned[@]}"; do
    [ -e "$path" ] || continue
    # A folder the package shared stays while it holds others' files or another package
    # owns it; an empty folder nobody owns would be the package's own leftover.
    if [ -d "$path" ] && { [ -n "$(ls -A "$path")" ] || dpkg-query -S "$path" >/dev/null 2>&1; }; then
        continue
    fi
    echo "left behind: $path" >&2; left=1
done
[ "$left" = 0 ] || fail "purge left files behind"
echo "purged: none of the ${#owned[@]} paths the package owned is left"
