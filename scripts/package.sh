#!/usr/bin/env bash
# Builds the Debian package from this tree with dpkg-buildpackage and checks it: lintian on
# everything built, and the desktop entry and AppStream metadata exactly as the package
# installs them. The packages land beside the tree, in its parent folder, the Debian way.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages $build_packages $package_packages

export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}
dpkg-buildpackage -us -uc -b

name=$(dpkg-parsechangelog -S Source)_$(dpkg-parsechangelog -S Version)_$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$(cd .. && pwd)/$name.deb
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"

echo "== lintian"
lintian --fail-on error "../$name.changes"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml
echo "== desktop-file-validate"
desktop-file-validate "$contents"/usr/share/applications/*.desktop && echo "valid"
echo "== $deb"
echo "$(stat -c %s "$deb") bytes, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
dpkg-deb -f "$deb" Depends
