#!/usr/bin/env bash
# The program with the screen reader a family would use: Orca, with its default settings, on a
# private X server (800 x 600, with a window manager), a private session bus and the
# accessibility bus it starts, and a private speech-dispatcher whose only voice writes each
# utterance to a file. e2e_orca.py drives the keyboard and reads what was said.
#   e2e_orca.sh PROGRAM [LANGUAGE]   (LANGUAGE: en, the default, or a translated one such as fr)
# DOLLS_SCREEN (800x600) and DOLLS_SCALE (1) set the screen and the program's scale, and
# DOLLS_SCREENSHOTS a folder for screenshots of the menu and the board, to look at.
set -euo pipefail
program=$1
language=${2:-en}
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb xdotool dbus-run-session import openbox orca speech-dispatcher; do
    command -v $tool >/dev/null || fail "$tool is not installed"
done
modules=/usr/lib/speech-dispatcher-modules
[ -x $modules/sd_generic ] || fail "speech-dispatcher's generic module is not installed"

source "$here/private-xvfb.sh"
start_xvfb "${DOLLS_SCREEN:-800x600}"
work=$(mktemp -d)
trap 'stop_xvfb; { [ -f "$work/speechd.pid" ] && kill "$(cat "$work/speechd.pid")" 2>/dev/null || true; }; [ -n "${E2E_KEEP:-}" ] && echo "kept $work" || rm -rf "$work"' EXIT
trap "exit 1" TERM INT
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# Nothing of the machine's own settings: a home, runtime and configuration of the test's own.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config \
    XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/speechd/modules" "$work/speechd-log"
chmod 700 "$XDG_RUNTIME_DIR"

# Debian's own symbol processing is kept, so that the file holds what a child would hear
# ("dash" for a hyphen, say); the audio method is never used by this module, but the
# module opens one at its start.
cat > "$work/speechd/speechd.conf" <<CONF
LogLevel 3
LogDir "$work/speechd-log"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
AudioOutputMethod "alsa"
AudioALSADevice "null"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
CONF
cat > "$work/speechd/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' '\\\$DATA' >> $work/spoken.txt"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "$language" "$language" "utf-8"
AddVoice "en" "MALE1" "file"
AddVoice "$language" "MALE1" "file"
CONF
: > "$work/spoken.txt"

timeout 300 dbus-run-session -- /usr/bin/python3 "$here/e2e_orca.py" "$program" "$language" "$work"
