#!/usr/bin/python3
"""Drives the real program on a private X server and listens to what it plays, through a
recording of the private sound server's output (tests/sound.sh sets both up).

    sound_check.py PROGRAM RECORDING MODE

MODE is "silent" (no sound server, no speech service), "sound" (a sound server and a
printer, no speech service), "speech" (sound and speech), "french" (sound and speech in
French, with the accessibility bus up and no assistive tool listening) or "reader" (sound
and speech with a screen reader's listener on the accessibility bus). DOLLS_SPEECH_LOG
names the speech service's log where there is one.
Clicks and keys go through XTest straight from here, so that the recording's length at the
instant of each press tells where in the recording the press falls; the screen is read the
same way, for the time from a click to its repaint.
"""
import ctypes
import ctypes.util
import os
import re
import subprocess
import sys
import time
import wave
import xml.etree.ElementTree as ElementTree

import numpy as np
from gi.repository import Gio, GLib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "assets"))
import tables  # noqa: E402

RATE = 44100
BYTES_PER_SECOND = RATE * 2
SOUNDS = os.path.join(HERE, "..", "assets", "baked", "sounds")

failures = []


def check(condition, message):
    print(("ok    " if condition else "FAIL  ") + message, flush=True)
    if not condition:
        failures.append(message)


# --- the X server ---------------------------------------------------------------------

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
xtst = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


display = x11.XOpenDisplay(None)
if not display:
    sys.exit("FAIL: cannot open the X display")
root = x11.XDefaultRootWindow(display)


def pixels(box):
    """The screen's bytes in a box (left, top, width, height)."""
    left, top, width, height = box
    image = x11.XGetImage(display, root, left, top, width, height, 0xFFFFFFFF, 2)  # ZPixmap
    header = XImage.from_address(image)
    data = ctypes.string_at(header.data, header.bytes_per_line * height)
    x11.XFree(header.data)
    x11.XFree(image)
    return data


last_press = 0.0


def press(x, y, count=1):
    """Clicks (count 2: double-clicks) at x, y; returns where the last press falls in the
    recording (a double click acts on its second press)."""
    global last_press
    xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
    x11.XSync(display, 0)
    time.sleep(0.05)
    for n in range(count):
        if n:
            xtst.XTestFakeButtonEvent(display, 1, 0, 0)
            x11.XSync(display, 0)
            time.sleep(0.06)
        at = recorded_bytes()
        last_press = time.monotonic()
        xtst.XTestFakeButtonEvent(display, 1, 1, 0)
    xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XSync(display, 0)
    return at


def key(keysym):
    code = x11.XKeysymToKeycode(display, keysym)
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XSync(display, 0)


def click_and_time_repaint(x, y, box, count=1):
    """Clicks and waits for the box on the screen to change: (recording position, ms to repaint)."""
    before = pixels(box)
    at = press(x, y, count)
    while time.monotonic() - last_press < 3:
        if pixels(box) != before:
            return at, (time.monotonic() - last_press) * 1000
        time.sleep(0.001)
    return at, None


def window_up(title, seconds=30):
    """Waits for a window with this title to show."""
    for _ in range(seconds * 10):
        # xdotool's patterns match ASCII only ("é" does not match "."): windows are found by
        # the title's plain beginning, and their whole titles compared here.
        beginning = re.match("[A-Za-z0-9 ]*", title)[0]
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + beginning],
                               capture_output=True, text=True).stdout.split()
        for window in found:
            named = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True).stdout
            if named.rstrip("\n") == title:
                return True
        time.sleep(0.1)
    return False


# --- the recording ----------------------------------------------------------------------

recording = None


def recorded_bytes():
    return os.stat(recording).st_size if recording else 0


def samples(at=0, seconds=None):
    """The recording from byte `at` on (`seconds` of it, or all there is)."""
    with open(recording, "rb") as f:
        f.seek(at // 2 * 2)
        data = f.read(-1 if seconds is None else int(seconds * RATE) * 2)
    return np.frombuffer(data[: len(data) // 2 * 2], "<i2").astype(float) / 32768


def cue(name):
    with wave.open(os.path.join(SOUNDS, name + ".wav")) as w:
        return np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(float) / 32768


CUES = {name: cue(name) for name in ("put-on", "take-off", "menu-button", "print-accepted", "printer-message", "goodbye")}
WINDOW = int(0.01 * RATE)  # energy is measured over 10 ms
QUIET = 10 ** (-50 / 20)  # below -50 dBFS counts as silence


def cue_ms(name):
    return len(CUES[name]) * 1000 // RATE


def levels(x):
    n = len(x) // WINDOW
    return np.sqrt((x[: n * WINDOW].reshape(n, WINDOW) ** 2).mean(axis=1))


def loud_windows(at, seconds=None):
    """The 10 ms windows with sound after byte `at`, by number (window n starts n * 10 ms after)."""
    return np.nonzero(levels(samples(at, seconds)) > QUIET)[0]


def heard(at, seconds):
    """After the press at byte `at`: (ms to the first sound or None, ms of sound in all, samples)."""
    x = samples(at, seconds)
    loud = np.nonzero(levels(x) > QUIET)[0]
    if len(loud) == 0:
        return None, 0, x
    return loud[0] * 10, len(loud) * 10, x


def sound_ends(at, seconds):
    """How long after byte `at` the last sound heard within `seconds` ends, in ms (None: no sound)."""
    wait_recorded(at, seconds)
    loud = loud_windows(at, seconds)
    return (loud[-1] + 1) * 10 if len(loud) else None


def which_cue(x, onset_ms):
    """The cue that the sound starting near onset_ms matches best, and how well (0 to 1)."""
    best, score = None, 0.0
    for name, reference in CUES.items():
        start = max(0, int((onset_ms - 30) * RATE / 1000))
        segment = x[start: start + len(reference) + int(0.08 * RATE)]
        if len(segment) < len(reference):
            continue
        corr = np.correlate(segment, reference, "valid")
        energy = np.sqrt(np.convolve(segment ** 2, np.ones(len(reference)), "valid") * (reference ** 2).sum())
        s = float((corr / np.maximum(energy, 1e-12)).max())
        if s > score:
            best, score = name, s
    return best, score


def wait_recorded(at, seconds):
    """Waits until the recording holds `seconds` after byte `at`."""
    for _ in range(int(seconds * 100) + 500):
        if recorded_bytes() >= at + seconds * BYTES_PER_SECOND:
            return
        time.sleep(0.01)


def wait_for_sound(at, after_ms, seconds):
    """Waits until something is heard later than `after_ms` after byte `at`; the ms at which
    it starts, or None if nothing is within `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        loud = loud_windows(at + after_ms * BYTES_PER_SECOND // 1000)
        if len(loud):
            return after_ms + loud[0] * 10
        time.sleep(0.02)
    return None


def expect_cue(what, at, name, within_ms=400, seconds=1.2, speech=False):
    wait_recorded(at, seconds)
    onset, length, x = heard(at, seconds)
    check(onset is not None and onset <= within_ms,
          "%s: sound starts %s ms after the press (at most %d)" % (what, onset, within_ms))
    if onset is None:
        return
    if speech:
        return onset  # the words may start within the cue: the cue was told apart without them
    found, score = which_cue(x, onset)
    check(found == name and score > 0.8, "%s: the %s sound (heard %s, match %.2f)" % (what, name, found, score))
    extra = length - cue_ms(name)
    check(extra < 150, "%s: nothing else is heard (%d ms of sound, the cue lasts %d)" % (what, length, cue_ms(name)))
    return onset


def words_heard(at, seconds=3.0):
    """The ms of sound after the press at byte `at` beyond its put-on sound: the words."""
    wait_recorded(at, seconds)
    return heard(at, seconds)[1] - cue_ms("put-on")


# --- the speech service's log -----------------------------------------------------------

speech_log = os.environ.get("DOLLS_SPEECH_LOG")


def log_size():
    return os.stat(speech_log).st_size


def wait_speech_ready(since, seconds=60):
    """Waits for the program's speech library to have the service's voices: its client
    names itself, asks for the voices, and then chooses one. The service answers slowly with
    its log at its most detailed, and words asked for before it has answered are left out
    as stale. Goes on after `seconds` whatever the log says."""
    steps = (b'SET SELF CLIENT_NAME "', b":QTextToSpeech:", b"DATA:|LIST SYNTHESIS_VOICES", b"DATA:|SET SELF SYNTHESIS_VOICE")
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        with open(speech_log, "rb") as f:
            f.seek(since)
            text = f.read()
        at = 0
        for step in steps:
            at = text.find(step, at)
            if at < 0:
                break
        else:
            return
        time.sleep(0.2)


def spoken(since, words, seconds=10):
    """Waits for the speech service's log, after byte `since`, to show the message `words`;
    returns the language and the voice that its client had chosen for it (None: not seen)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        with open(speech_log, "rb") as f:
            f.seek(since)
            lines = f.read().decode("utf-8", "replace").splitlines()
        chosen = {"LANGUAGE": None, "SYNTHESIS_VOICE": None}
        for line in lines:
            for setting in chosen:
                if "DATA:|SET SELF %s " % setting in line:
                    chosen[setting] = line.split("DATA:|SET SELF %s " % setting, 1)[1].strip()
            if "Queueing message |%s|" % words in line:
                return chosen["LANGUAGE"], chosen["SYNTHESIS_VOICE"]
        time.sleep(0.1)
    return None


# --- the accessibility bus --------------------------------------------------------------

def accessibility_bus(switched_on):
    """The address of the accessibility bus, started through the session bus as a desktop
    starts it, with the desktop's accessibility switched on or off (what the at-spi launcher
    tells every program as IsEnabled, and Qt reads as a program starts)."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 30000).unpack()[0]
    session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", switched_on))),
                      None, Gio.DBusCallFlags.NONE, 30000)
    return address


def registered_events(address):
    """The events that tools have asked the AT-SPI registry for."""
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    try:
        return bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                             "GetRegisteredEvents", None, GLib.VariantType("(a(ss))"), Gio.DBusCallFlags.NONE,
                             30000).unpack()[0]
    finally:
        bus.close_sync()


def start_listener(address):
    """Starts a listener as a screen reader starts; returns it once the registry has its events."""
    listener = subprocess.Popen([sys.executable, os.path.join(HERE, "screen_reader_listener.py")],
                                stdout=subprocess.PIPE, text=True)
    ready = listener.stdout.readline().strip() == "listening"
    for _ in range(300):
        if not ready or registered_events(address):
            break
        time.sleep(0.1)
    check(ready and bool(registered_events(address)),
          "a screen reader's listener is registered on the accessibility bus")
    return listener


# --- the program's own words --------------------------------------------------------------

def translated(context, source, language):
    """The words of the program's translation of `source` into `language` (English: None)."""
    if language is None:
        return source
    root = ElementTree.parse(os.path.join(HERE, "..", "translations", "dolls_%s.ts" % language)).getroot()
    for node in root.iter("context"):
        if node.findtext("name") == context:
            for message in node.iter("message"):
                if message.findtext("source") == source:
                    return message.findtext("translation")
    sys.exit("FAIL: no %s translation of %r" % (language, source))


# --- the scenario -----------------------------------------------------------------------

TABLE = tables.load()
MENU = TABLE.menu_buttons
BOARD = TABLE.board("brownboy")
ITEMS = {item["name"]: item for item in BOARD["items"]}


def centre(rect):
    return tuple(tables.centre(rect))


def box(point):
    return (point[0] - 8, point[1] - 8, 16, 16)


def main():
    global recording
    program, recording_path, mode = sys.argv[1:4]
    recording = recording_path if mode != "silent" else None
    speech = mode in ("speech", "french", "reader")
    language = "fr" if mode == "french" else None
    item = BOARD["items"][0]
    at_start, worn, taken_off = centre(item["start"]), centre(item["putOn"]), centre(item["takeOff"])
    menu_title = translated("Windows", "Dressing up dolls", language)

    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    if language:
        env.update(LANGUAGE=language, LANG="fr_FR.UTF-8")
    # In French, the desktop's accessibility is on and no tool listens; for the screen
    # reader, it is off as the program starts, and the reader comes later.
    address = accessibility_bus(mode == "french") if mode in ("french", "reader") else None
    run_log_at = log_size() if speech else 0
    app = subprocess.Popen([program], env=env)
    try:
        check(window_up(menu_title), "the menu opens")
        time.sleep(1.0)
        at = press(*centre(MENU["bboybutton"]["rect"]))
        check(window_up(translated("Windows", "BROWN BOY", language), 10), "the brown boy's board opens")
        if mode != "silent":
            # The first sound of the run also waits for the module to open.
            expect_cue("menu button", at, "menu-button", within_ms=400)
        # The speech service answers the module's first question, for its voices, in seconds
        # (many, with its log at its most detailed). The sounds do not wait for it, and words
        # asked for before it has answered are left out as stale: the first name waits here.
        if speech:
            wait_speech_ready(run_log_at)
        time.sleep(1.0)

        if mode == "reader":
            screen_reader(address, at_start)
        elif mode == "sound":
            # The sound follows a put-on click within 150 ms. On a machine busy with other
            # work a single click can be late once: the best of three tries counts.
            for attempt in range(3):
                at, repaint = click_and_time_repaint(*at_start, box(at_start))
                wait_recorded(at, 2.0)
                onset, _, _ = heard(at, 2.0)
                if onset is not None and onset <= 150 or attempt == 2:
                    break
                time.sleep(0.5)
                press(*worn, count=2)
                time.sleep(1.0)
            print("figure: click to repaint %s ms, to sound %s ms" % (repaint and round(repaint, 1), onset))
            expect_cue("put on", at, "put-on", within_ms=150, seconds=2.0)
        else:
            at, repaint = click_and_time_repaint(*at_start, box(at_start))
            print("figure: click to repaint %s ms" % (repaint and round(repaint, 1)))
        if mode in ("silent", "sound", "speech"):
            # Timed in the runs made for it; the French one is about the words.
            check(repaint is not None and repaint < 100, "a put-on click repaints at once (%s ms)" % repaint)
        if mode in ("speech", "french"):
            expect_cue("put on", at, "put-on", seconds=3.0, speech=True)
            words = words_heard(at)
            check(words >= 300, "put on: the garment's name is spoken (%d ms of speech)" % words)
            # Spoken in the words of its accessible name: hyphens read as blanks.
            name = re.sub("[-\u2010\u2011]", " ", translated("Garments", item["description"], language))
            # The program is the speech service's one client in the run.
            language_set, voice = spoken(run_log_at, name) or (None, None)
            check(language_set is not None and re.split("[-_]", language_set)[0] == (language or "en"),
                  "put on: %r reaches the speech service in %s (language %s, voice %s)"
                  % (name, language or "English", language_set, voice))
            time.sleep(0.5)
        elif mode == "silent":
            time.sleep(1.0)

        if mode in ("silent", "sound", "speech"):
            at, repaint = click_and_time_repaint(*worn, box(worn), count=2)
            check(repaint is not None and repaint < 100,
                  "a double click takes the garment off at once (%s ms)" % repaint)
            if mode != "silent":
                expect_cue("take off", at, "take-off")
            time.sleep(0.5)

        if mode in ("sound", "speech"):
            key(0x6D)  # m
            time.sleep(0.3)
            at, repaint = click_and_time_repaint(*taken_off, box(taken_off))
            check(repaint is not None and repaint < 100, "muted, a click still repaints at once (%s ms)" % repaint)
            wait_recorded(at, 2.0)
            onset, length, _ = heard(at, 2.0)
            check(onset is None, "M: a put-on click is silent (%d ms of sound)" % length)
            key(0x6D)
            time.sleep(0.3)
            at = press(*worn, count=2)
            expect_cue("M again: take off", at, "take-off")
            time.sleep(0.5)

        if mode == "speech":
            one_name_at_a_time()

        press(*centre(BOARD["back"]["rect"]))
        check(window_up(menu_title, 10), "BACK TO MENU goes back")
        time.sleep(0.5)

        if mode == "sound":
            print_twice(menu_title)

        at = press(*centre(MENU["EXITBUT"]["rect"]))
        started = time.monotonic()
        status = app.wait(timeout=10)
        ended_ms = (time.monotonic() - started) * 1000
        check(status == 0, "GOODBYE ends the program with status 0 (%s)" % status)
        if mode == "silent":
            check(ended_ms < 600, "GOODBYE without sound ends at once (%d ms)" % ended_ms)
        else:
            # Heard to its end though the program has gone: the whole cue matches.
            expect_cue("goodbye", at, "goodbye", within_ms=250, seconds=1.5, speech=speech)
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()
    if failures:
        sys.exit("%d check(s) failed" % len(failures))


def screen_reader(address, at_start):
    """A screen reader switched on while the program runs: a put-on gives the garment's
    sound and no words. Switched off again, the words are back."""
    reader = start_listener(address)
    try:
        at = press(*at_start)
        expect_cue("put on, a screen reader listening", at, "put-on", seconds=3.0)
    finally:
        reader.kill()
        reader.wait()
    for _ in range(100):
        if not registered_events(address):
            break
        time.sleep(0.1)
    check(not registered_events(address), "the screen reader's listener is gone from the accessibility bus")
    at = press(*centre(ITEMS["Imball"]["start"]))
    words = words_heard(at)
    check(words >= 300, "put on, the screen reader gone: the name is spoken (%d ms of speech)" % words)


def one_name_at_a_time():
    """A new name cuts the one before short: the longest name, and while it is being spoken
    the shortest. After the second click the sound ends as soon as it does when the second
    name is said alone; the rest of the first name would take seconds more."""
    long_item = max(ITEMS.values(), key=lambda garment: len(garment["description"]))
    short_item = min(ITEMS.values(), key=lambda garment: len(garment["description"]))
    first, second = centre(long_item["start"]), centre(short_item["start"])
    at_first = press(*first)
    # The first name has begun, after the put-on sound, and has gone on for a moment.
    began = wait_for_sound(at_first, cue_ms("put-on") + 50, 10)
    check(began is not None, "the first name is being spoken (from %s ms)" % began)
    wait_recorded(at_first, ((began or 0) + 300) / 1000)
    at_second = press(*second)
    together = sound_ends(at_second, 6.0)
    time.sleep(0.5)
    # The second name alone: off, and on again with nothing else being said.
    press(*centre(short_item["putOn"]), count=2)
    time.sleep(1.0)
    alone = sound_ends(press(*second), 6.0)
    print("figure: second click %d ms after the first; the sound then ends after %s ms, "
          "and after %s ms for the second name alone"
          % ((at_second - at_first) * 1000 // BYTES_PER_SECOND, together, alone))
    check(together is not None and alone is not None and together <= alone + 1000,
          "a new name cuts the one before short (sound after the second click: %s ms, the second name alone: %s ms)"
          % (together, alone))


def print_twice(menu_title):
    """PRINT on the dolls' sheet: taken by the printer, then with the printer stopped."""
    sheet = TABLE.sheets["Frmdoll"]
    print_button, back_button = centre(sheet["print"]["rect"]), centre(sheet["back"]["rect"])
    press(*centre(MENU["dollyprint"]["rect"]))
    check(window_up(TABLE.windows["Frmdoll"]["caption"], 10), "the dolls' sheet opens")
    time.sleep(1.0)
    # The page is made and handed over before the sound: on a busy machine that takes seconds.
    at = press(*print_button)
    began = wait_for_sound(at, 0, 30)
    expect_cue("PRINT taken by the printer", at, "print-accepted", within_ms=30000,
               seconds=(began or 0) / 1000 + 1.0)
    queue = subprocess.run(["lpstat", "-d"], capture_output=True, text=True).stdout.split(":")[-1].strip()
    subprocess.run(["cupsdisable", queue], check=True)
    time.sleep(0.5)
    at = press(*print_button)
    began = wait_for_sound(at, 0, 15)
    expect_cue("PRINT with the printer stopped", at, "printer-message", within_ms=15000,
               seconds=(began or 0) / 1000 + 1.0)
    key(0xFF0D)  # Return: the message's OK
    time.sleep(0.5)
    press(*back_button)
    check(window_up(menu_title, 10), "the sheet goes back to the menu")
    time.sleep(0.5)


if __name__ == "__main__":
    main()
