#!/usr/bin/env bash
# The program's sounds and spoken names, heard from outside: a private X server, a private
# PulseAudio with a null sink (its own runtime folder and home; the machine's own sound
# server is never touched) whose output is recorded, a private speech-dispatcher with
# espeak-ng speaking into it, a private CUPS scheduler, and a private session bus with the
# accessibility bus that it starts. Five runs of the real program (tests/sound_check.py
# drives each and checks it): with no server at all; with the sound server and a printer;
# with sound and speech; in French with the accessibility bus up and no one listening; and
# with a screen reader's listener on the accessibility bus.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb xdotool pulseaudio parec speech-dispatcher spd-say dbus-daemon; do
    command -v $tool >/dev/null || fail "$tool is not installed"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi2-core is not installed"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || fail "gir1.2-atspi-2.0 (with python3-gi) is not installed"

# Its own trap is replaced by the one below, which stops the scheduler too.
source "$here/../scripts/private-cups.sh"
printer_server=$CUPS_SERVER
tmp=$(mktemp -d)
source "$here/private-xvfb.sh"
pulse= recorder= speechd_pid= session_bus=
cleanup() {
    [ -n "$recorder" ] && kill "$recorder" 2>/dev/null || true
    [ -n "$speechd_pid" ] && kill "$speechd_pid" 2>/dev/null || true
    # The accessibility bus's launcher ends with the session bus, and its bus with it.
    [ -n "$session_bus" ] && kill "$session_bus" 2>/dev/null || true
    [ -n "$pulse" ] && kill "$pulse" 2>/dev/null || true
    stop_xvfb
    stop_cups
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
trap "exit 1" TERM INT

# Nothing of the desktop the test runs in: no session bus, no sound or speech server, and
# no printer until the run that has one.
unset PULSE_SERVER PULSE_SINK SPEECHD_ADDRESS DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY PRINTER LPDEST LANGUAGE LC_ALL LC_MESSAGES
export HOME=$tmp/home XDG_RUNTIME_DIR=$tmp/run XDG_CONFIG_HOME=$tmp/home/.config CUPS_SERVER=$tmp/no-cups.sock
export LANG=C.UTF-8
mkdir -p -m 700 "$HOME" "$XDG_RUNTIME_DIR"
start_xvfb

echo "--- no sound server, no speech service"
"$here/sound_check.py" "$program" "" silent
[ -e "$XDG_RUNTIME_DIR/pulse" ] && fail "a sound server was started for the program"
[ -e "$XDG_RUNTIME_DIR/speech-dispatcher" ] && fail "a speech service was started for the program"

echo "--- a sound server and a printer, no speech service"
mkdir -p -m 700 "$XDG_RUNTIME_DIR/pulse"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    -L "module-null-sink sink_name=test rate=44100" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$XDG_RUNTIME_DIR/pulse/native" \
    >"$tmp/pulse.log" 2>&1 &
pulse=$!
server=unix:$XDG_RUNTIME_DIR/pulse/native
for _ in $(seq 100); do pactl -s "$server" info >/dev/null 2>&1 && break; sleep 0.1; done
pactl -s "$server" info >/dev/null 2>&1 || { cat "$tmp/pulse.log" >&2; fail "the private sound server did not start"; }

record() {
    [ -n "$recorder" ] && { kill "$recorder" 2>/dev/null; wait "$recorder" 2>/dev/null || true; }
    parec -s "$server" -d test.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=5 --raw >"$1" &
    recorder=$!
    for _ in $(seq 100); do [ -s "$1" ] && return 0; sleep 0.05; done
    fail "nothing is recorded from the private sound server"
}
record "$tmp/sound.raw"
CUPS_SERVER=$printer_server "$here/sound_check.py" "$program" "$tmp/sound.raw" sound
[ -e "$XDG_RUNTIME_DIR/speech-dispatcher" ] && fail "a speech service was started for the program"

echo "--- a sound server and a speech service"
# Started as the desktop starts it, so that the program's speech library finds it running;
# its log, at its most detailed, shows the words and the language each message came with.
mkdir -p "$tmp/speechd-log"
PULSE_SERVER=$server speech-dispatcher --run-daemon --timeout 0 --log-level 5 --log-dir "$tmp/speechd-log" \
    >"$tmp/speechd.log" 2>&1 || fail "the private speech service did not start"
pidfile=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
for _ in $(seq 100); do [ -s "$pidfile" ] && [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break; sleep 0.1; done
speechd_pid=$(cat "$pidfile" 2>/dev/null) || fail "the private speech service wrote no pid file"
# Its first words take seconds (it starts its synthesiser): say something before the test.
timeout 30 spd-say --wait "ready" || fail "the private speech service does not speak"
export DOLLS_SPEECH_LOG=$tmp/speechd-log/speech-dispatcher.log
record "$tmp/speech.raw"
"$here/sound_check.py" "$program" "$tmp/speech.raw" speech

echo "--- in French, with the accessibility bus up and no assistive tool listening"
# A session bus of the test's own; the accessibility bus's launcher is started through it
# (as a desktop starts it at login) and told that the desktop's accessibility is on.
dbus-daemon --session --address="unix:path=$tmp/session-bus" --nofork --nopidfile >"$tmp/session-bus.log" 2>&1 &
session_bus=$!
export DBUS_SESSION_BUS_ADDRESS=unix:path=$tmp/session-bus
for _ in $(seq 100); do [ -S "$tmp/session-bus" ] && break; sleep 0.1; done
[ -S "$tmp/session-bus" ] || fail "the private session bus did not start"
record "$tmp/french.raw"
"$here/sound_check.py" "$program" "$tmp/french.raw" french

echo "--- a screen reader listening on the accessibility bus"
record "$tmp/reader.raw"
"$here/sound_check.py" "$program" "$tmp/reader.raw" reader
echo "sound and speech as expected"
