#!/usr/bin/env bash
# `cmake --install` puts the program, its man page, its desktop menu entry, its AppStream
# metadata and its icons where a desktop and a software centre look for them; the entry and
# the metadata are valid, and they, the icons and the running program agree on one id.
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null) || fail "no metainfo file was installed"
[ "$(echo "$metainfo" | wc -l)" = 1 ] || fail "more than one metainfo file: $metainfo"

# The id is read from the metadata, and everything else must follow it.
id=$(sed -n 's:^ *<id>\(.*\)</id> *$:\1:p' "$metainfo")
[ -n "$id" ] || fail "the metainfo file has no <id>"
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "metainfo file $(basename "$metainfo") is not named after its id $id"
desktop=$prefix/share/applications/$id.desktop
for file in bin/dressing-up-dolls share/man/man6/dressing-up-dolls.6 "share/applications/$id.desktop" \
            "share/icons/hicolor/scalable/apps/$id.svg"; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
done
[ -x "$prefix/bin/dressing-up-dolls" ] || fail "the program is not executable"
for size in 32 64 128; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$icon" ] || fail "the $size px icon was not installed"
    # The PNG header holds the width and height as big-endian 32-bit numbers at 16 and 20.
    [ "$(od -An -tu1 -j16 -N8 "$icon" | xargs)" = "0 0 0 $size 0 0 0 $size" ] \
        || fail "the icon in ${size}x$size is not $size x $size pixels"
done

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo file does not validate"
grep -qx 'Exec=dressing-up-dolls' "$desktop" || fail "the entry does not start the installed program"
grep -qx "Icon=$id" "$desktop" || fail "the entry's icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metadata does not launch $id.desktop"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metadata has no content rating"
# Wayland ties a window to its menu entry through the desktop file name the program sets.
texts=$(strings -e l "$prefix/bin/dressing-up-dolls")
grep -qx "$id" <<<"$texts" \
    || fail "the program does not name $id as its desktop file"

# The printing module, opened on the first PRINT, lies where the program looks for it:
# beside it, or at the path relative to the program that the program carries.
module=$(find "$prefix" -name dolls-printer.so)
[ -n "$module" ] || fail "the printing module was not installed"
relative=$(realpath --relative-to="$prefix/bin" "$(dirname "$module")")
grep -qx "/$relative" <<<"$texts" \
    || fail "the program does not look for its printing module in $relative"
# The sound module, opened on the first sound, is looked for in the same two places.
[ -f "$(dirname "$module")/dolls-sound.so" ] || fail "the sound module was not installed beside the printing module"

# One version everywhere: the build, the newest release in the metadata, the package.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
package=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
[ "$release" = "$version" ] || fail "the newest release in the metadata is $release, the build is $version"
[ "${package%%-*}" = "$version" ] || fail "the package changelog is at $package, the build is $version"
echo "installed and valid: $id $version"
