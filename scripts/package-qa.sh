#!/usr/bin/env bash
# Debian's own checks of the package, from a clean clone of what is committed here, as root:
#   1. build:      scripts/package.sh in a fresh clone (lintian with no error, AppStream and
#                  the desktop entry valid)
#   2. rebuild:    a second clone at another path, built again with another umask, time
#                  zone and locale and without a compiler cache: the .deb must be the same
#                  to the byte
#   3. lintian:    --pedantic -I on everything built, and on the source package made from
#                  a third clone, shows no tag at all
#   4. autopkgtest the package's own test (debian/tests) against the installed .deb, on this
#                  machine ("-- null"); the package is purged again afterwards
#   5. minimal:    a fresh Debian 12 (debootstrap --variant=minbase, from the mirror this
#                  machine's apt uses) with the package and its Depends only, no Recommends;
#                  the same test starts the program in there (X server, scheduler and
#                  xdotool stay outside, so that nothing they need is counted for it)
#   6. piuparts:   install and purge in a fresh minimal system of the same kind
#
#   sudo scripts/package-qa.sh [work folder]
# The work folder (default: a new one under /var/tmp) holds the clones, the chroot and the
# logs; the chroot and the clones are removed at the end, logs/ and the .deb stay.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" = 0 ] || fail "debootstrap, chroot, piuparts and installing the package need root"
source "$repo/scripts/deps.sh"
ensure_packages $package_packages $qa_packages

work=${1:-$(mktemp -d /var/tmp/dolls-package-qa.XXXXXX)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
logs=$work/logs
rm -rf "$logs" && mkdir -p "$logs"
package=$(cd "$repo" && dpkg-parsechangelog -S Source)
dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    && fail "$package is installed on this machine; purge it first (the test installs and purges it)"

# The Debian mirror this machine's apt uses, and the suites it takes from it.
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 'Label: Debian' 'Codename: bookworm' | head -n1)
[ -n "$mirror" ] || fail "apt uses no Debian 12 (bookworm) mirror here"
security=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 'Codename: bookworm-security' | head -n1)

chroot=$work/chroot
cleanup() {
    # Never remove a tree that something is still mounted in.
    if findmnt -rn -o TARGET | grep -q "^$work/"; then
        echo "left $work in place: something is mounted in it" >&2
        return
    fi
    rm -rf "$chroot" "$work/a" "$work/b" "$work/s" "$work/t" "$work/piuparts" "$work/in-chroot"
}
trap cleanup EXIT

declare -A took
step() { echo; echo "=== $1 ($(date -u +%H:%M:%S))"; started=$SECONDS; current=$1; }
done_step() { took[$current]=$((SECONDS - started)); echo "--- $current: passed in ${took[$current]} s"; order+=("$current"); }
order=()

# A clean clone of what is committed, at a path of its own.
clone() {
    rm -rf "$1" && mkdir -p "$(dirname "$1")"
    git clone -q --no-local "$repo" "$1"
}

step build
clone "$work/a/$package"
(cd "$work/a/$package" && scripts/package.sh) 2>&1 | tee "$logs/build.log"
name=$(cd "$work/a/$package" && echo "$(dpkg-parsechangelog -S Source)_$(dpkg-parsechangelog -S Version)_$(dpkg-architecture -qDEB_HOST_ARCH)")
deb=$work/$name.deb
cp "$work/a/$name.deb" "$deb"
done_step

step rebuild
clone "$work/b/elsewhere/$package"
(cd "$work/b/elsewhere/$package" && umask 002 && export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 CCACHE_DISABLE=1 \
    && dpkg-buildpackage -us -uc -b) >"$logs/rebuild.log" 2>&1 || { tail -n 30 "$logs/rebuild.log"; fail "the second build failed"; }
first=$(sha256sum <"$deb" | cut -d' ' -f1)
second=$(sha256sum <"$work/b/elsewhere/$name.deb" | cut -d' ' -f1)
echo "first  $first"
echo "second $second"
if [ "$first" != "$second" ]; then
    command -v diffoscope >/dev/null && diffoscope "$deb" "$work/b/elsewhere/$name.deb" >"$logs/diffoscope.txt" || true
    fail "the two builds differ (see $logs/diffoscope.txt with diffoscope installed)"
fi
done_step

step lintian
# The source package, from a clone of its own: the built tree holds the build's leftovers.
clone "$work/s/$package"
(cd "$work/s/$package" && dpkg-source -b .) >"$logs/source.log" 2>&1 \
    || { tail -n 20 "$logs/source.log"; fail "the source package could not be made"; }
source_name=$(cd "$work/s/$package" && echo "$(dpkg-parsechangelog -S Source)_$(dpkg-parsechangelog -S Version)")
# Tags come on the standard output; the standard error only says lintian runs as root.
status=0
lintian --pedantic -I --fail-on error,warning,info,pedantic "$work/a/$name.changes" "$work/s/$source_name.dsc" \
    >"$logs/lintian.log" 2>"$logs/lintian-stderr.log" || status=$?
cat "$logs/lintian.log"
[ "$status" = 0 ] || fail "lintian ended with status $status (see $logs/lintian-stderr.log)"
[ ! -s "$logs/lintian.log" ] || fail "lintian shows tags"
echo "no tag"
done_step

step autopkgtest
clone "$work/t/$package"
status=0
autopkgtest --output-dir "$logs/autopkgtest" "$work/t/$package" "$deb" -- null 2>&1 | tee "$logs/autopkgtest.log" || status=$?
dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    && DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$package" >/dev/null
[ "$status" = 0 ] || fail "autopkgtest ended with status $status"
done_step

step debootstrap
debootstrap --variant=minbase bookworm "$chroot" "$mirror" >"$logs/debootstrap.log" 2>&1 \
    || { tail -n 20 "$logs/debootstrap.log"; fail "debootstrap failed"; }
{
    echo "deb $mirror bookworm main"
    echo "deb $mirror bookworm-updates main"
    if [ -n "$security" ]; then echo "deb $security bookworm-security main"; fi
} >"$chroot/etc/apt/sources.list"
echo "a fresh minimal Debian 12 from $mirror: $(chroot "$chroot" dpkg-query -W | wc -l) packages"
done_step

step piuparts
# A copy of the same fresh system; piuparts leaves this one as it is.
mkdir -p "$work/piuparts"
piuparts --no-upgrade-test -d bookworm -m "$mirror" -e "$chroot" -t "$work/piuparts" \
    -l "$logs/piuparts.log" "$deb" >/dev/null 2>&1 || { tail -n 30 "$logs/piuparts.log"; fail "piuparts failed"; }
tail -n 1 "$logs/piuparts.log"
done_step

step minimal
cp "$deb" "$chroot/tmp/"
chroot "$chroot" sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends /tmp/$name.deb" \
    >"$logs/minimal-install.log" 2>&1 || { tail -n 30 "$logs/minimal-install.log"; fail "the package does not install on a minimal system"; }
rm "$chroot/tmp/$name.deb"
chroot "$chroot" dpkg-query -W -f='${Package} ${Version}\n' >"$logs/minimal-packages.txt"
echo "$(wc -l <"$logs/minimal-packages.txt") packages in the minimal system (list: $logs/minimal-packages.txt)"
# The families the program letters with, as fontconfig finds them in there; a missing one
# would silently be drawn in some other face.
for family in "Nimbus Sans" "Comic Neue"; do
    found=$(FONTCONFIG_SYSROOT=$chroot fc-match -f '%{family[0]}' "$family")
    [ "$found" = "$family" ] || fail "the font '$family' is missing in the minimal system (fontconfig offers '$found')"
    echo "font $family: $(FONTCONFIG_SYSROOT=$chroot fc-match -f '%{file}' "$family")"
done
# The program starts in the chroot, in a mount namespace of its own where the chroot sees
# the private scheduler's folder; the X server answers on its abstract socket.
cat >"$work/in-chroot" <<SH
#!/bin/sh
set -e
cups=\$(dirname "\$CUPS_SERVER")
mkdir -p "$chroot\$cups"
mount --bind "\$cups" "$chroot\$cups"
mount -t proc proc "$chroot/proc"
mount -t tmpfs tmpfs "$chroot/dev/shm"
exec chroot "$chroot" env -i DISPLAY="\$DISPLAY" CUPS_SERVER="\$CUPS_SERVER" QT_QPA_PLATFORM=xcb \
    HOME=/root LANG=C.UTF-8 PATH=/usr/bin:/bin /usr/bin/$package
SH
chmod +x "$work/in-chroot"
(cd "$work/a/$package" && DOLLS_SMOKE_LOGS=$logs/minimal debian/tests/smoke unshare --mount --propagation private "$work/in-chroot") 2>&1 | tee "$logs/minimal.log"
done_step


echo
echo "=== all passed: $deb"
for s in "${order[@]}"; do printf '%-12s %5d s\n' "$s" "${took[$s]}"; done
echo "logs: $logs"
