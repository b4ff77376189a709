# Sourced by run.sh and test.sh: makes sure the Debian packages a step needs are there.
# As root it installs what is missing with apt-get; otherwise it prints the one line to run.

build_packages="cmake g++ make pkg-config qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libxcb1-dev libcups2-dev qt6-multimedia-dev qt6-speech-dev qt6-declarative-dev fonts-urw-base35 fonts-comic-neue"
test_packages="libbenchmark-dev xvfb xdotool desktop-file-utils appstream binutils dpkg-dev cups-daemon cups-client cups-filters poppler-utils librsvg2-bin fonts-sil-andika fonts-gfs-neohellenic qt6-translations-l10n python3 python3-pil python3-numpy python3-scipy at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi imagemagick openbox x11-utils weston qt6-wayland pulseaudio pulseaudio-utils speech-dispatcher speech-dispatcher-espeak-ng orca espeak-ng qt6-speech-speechd-plugin"
package_packages="debhelper dpkg-dev lintian appstream desktop-file-utils xvfb xdotool x11-utils imagemagick"
qa_packages="git fontconfig autopkgtest piuparts debootstrap util-linux cups-daemon cups-client cups-filters poppler-utils"

ensure_packages() {
    local wanted="$*" missing=""
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" = 0 ]; then
        echo "installing:$missing"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends $missing >/dev/null
    else
        echo "Missing Debian packages. Run:" >&2
        echo "  sudo apt-get install -y$missing" >&2
        exit 1
    fi
}
