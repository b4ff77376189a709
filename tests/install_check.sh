#!/usr/bin/env bash
# `cmake --install` puts the program, its desktop menu entry and its icons where a desktop
# looks for them, and the entry is valid.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/dressing-up-dolls share/applications/dressing-up-dolls.desktop \
            share/icons/hicolor/32x32/apps/dressing-up-dolls.png \
            share/icons/hicolor/128x128/apps/dressing-up-dolls.png \
            share/icons/hicolor/scalable/apps/dressing-up-dolls.svg; do
    [ -f "$prefix/$file" ] || { echo "FAIL: $file was not installed" >&2; exit 1; }
done
[ -x "$prefix/bin/dressing-up-dolls" ] || { echo "FAIL: the program is not executable" >&2; exit 1; }
desktop-file-validate "$prefix/share/applications/dressing-up-dolls.desktop"
grep -qx 'Exec=dressing-up-dolls' "$prefix/share/applications/dressing-up-dolls.desktop"
grep -qx 'Icon=dressing-up-dolls' "$prefix/share/applications/dressing-up-dolls.desktop"
echo "installed and valid"
