#!/usr/bin/python3
"""Drives the real program on a private X server and listens to what it plays, through a
recording of the private sound server's output (tests/sound.sh sets both up).

    sound_check.py PROGRAM RECORDING MODE

MODE is "sound" (a sound server, no speech service), "speech" (both) or "silent" (neither).
Clicks and keys go through XTest straight from here, so that the recording's length at the
instant of each press tells where in the recording the press falls; the screen is read the
same way, for the time from a click to its repaint.
"""
import ctypes
import ctypes.util
import os
import subprocess
import sys
import time
import wave

import numpy as np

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
    for _ in range(seconds * 10):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                               capture_output=True, text=True).stdout.split()
        if found:
            return True
        time.sleep(0.1)
    return False


# --- the recording ----------------------------------------------------------------------

recording = None


def recorded_bytes():
    return os.stat(recording).st_size if recording else 0


def samples():
    data = open(recording, "rb").read()
    return np.frombuffer(data[: len(data) // 2 * 2], "<i2").astype(float) / 32768


def cue(name):
    with wave.open(os.path.join(SOUNDS, name + ".wav")) as w:
        return np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(float) / 32768


CUES = {name: cue(name) for name in ("put-on", "take-off", "menu-button", "print-accepted", "printer-message", "goodbye")}
WINDOW = int(0.01 * RATE)  # energy is measured over 10 ms
QUIET = 10 ** (-50 / 20)  # below -50 dBFS counts as silence


def levels(x):
    n = len(x) // WINDOW
    return np.sqrt((x[: n * WINDOW].reshape(n, WINDOW) ** 2).mean(axis=1))


def heard(at, seconds):
    """After the press at byte `at`: (ms to the first sound or None, ms of sound in all, samples)."""
    first = at // 2
    x = samples()[first: first + int(seconds * RATE)]
    loud = np.nonzero(levels(x) > QUIET)[0]
    if len(loud) == 0:
        return None, 0, x
    return loud[0] * 10, len(loud) * 10, x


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
    extra = length - len(CUES[name]) * 1000 // RATE
    check(extra < 150, "%s: nothing else is heard (%d ms of sound, the cue lasts %d)"
          % (what, length, len(CUES[name]) * 1000 // RATE))
    return onset


# --- the scenario -----------------------------------------------------------------------


def main():
    global recording
    program, recording_path, mode = sys.argv[1:4]
    recording = recording_path if mode != "silent" else None
    table = tables.load()
    menu = table.menu_buttons
    board = table.board("brownboy")
    item = board["items"][0]

    def centre(rect):
        return tuple(tables.centre(rect))

    def box(point):
        return (point[0] - 8, point[1] - 8, 16, 16)

    at_start, worn, taken_off = centre(item["start"]), centre(item["putOn"]), centre(item["takeOff"])

    app = subprocess.Popen([program], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        check(window_up("Dressing up dolls"), "the menu opens")
        time.sleep(1.0)
        at = press(*centre(menu["bboybutton"]["rect"]))
        check(window_up("BROWN BOY", 10), "the brown boy's board opens")
        if mode != "silent":
            # The first sound of the run also waits for the module to open.
            expect_cue("menu button", at, "menu-button", within_ms=400)
        # The speech service, asked for its voices by the module as it opens, can take a few
        # seconds to answer on a busy machine; the sounds do not wait for it, and here the
        # first name does not either.
        time.sleep(4.0 if mode == "speech" else 1.0)

        if mode == "sound":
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
        check(repaint is not None and repaint < 100, "a put-on click repaints at once (%s ms)" % repaint)
        if mode == "speech":
            expect_cue("put on", at, "put-on", seconds=3.0, speech=True)
            _, length, x = heard(at, 3.0)
            words = length - len(CUES["put-on"]) * 1000 // RATE
            check(words >= 300, "put on: the garment's name is spoken (%d ms of speech)" % words)
            time.sleep(0.5)
        elif mode == "silent":
            time.sleep(1.0)

        at, repaint = click_and_time_repaint(*worn, box(worn), count=2)
        check(repaint is not None and repaint < 100, "a double click takes the garment off at once (%s ms)" % repaint)
        if mode != "silent":
            expect_cue("take off", at, "take-off")
        time.sleep(0.5)

        if mode != "silent":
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

        press(*centre(board["back"]["rect"]))
        check(window_up("Dressing up dolls", 10), "BACK TO MENU goes back")
        time.sleep(0.5)

        if mode == "sound":
            # No printer (the test's CUPS_SERVER answers nowhere): the message's own sound.
            sheet = table.sheets["Frmdoll"]
            press(*centre(menu["dollyprint"]["rect"]))
            check(window_up(table.windows["Frmdoll"]["caption"], 10), "the dolls' sheet opens")
            time.sleep(1.0)
            at = press(*centre(sheet["print"]["rect"]))
            expect_cue("PRINT without a printer", at, "printer-message", within_ms=1500, seconds=2.5)
            key(0xFF0D)  # Return: the message's OK
            time.sleep(0.5)
            press(*centre(sheet["back"]["rect"]))
            check(window_up("Dressing up dolls", 10), "the sheet goes back to the menu")
            time.sleep(0.5)

        at = press(*centre(menu["EXITBUT"]["rect"]))
        started = time.monotonic()
        status = app.wait(timeout=10)
        ended_ms = (time.monotonic() - started) * 1000
        check(status == 0, "GOODBYE ends the program with status 0 (%s)" % status)
        if mode == "silent":
            check(ended_ms < 600, "GOODBYE without sound ends at once (%d ms)" % ended_ms)
        else:
            # Heard to its end though the program has gone: the whole cue matches.
            expect_cue("goodbye", at, "goodbye", within_ms=250, seconds=1.5, speech=mode == "speech")
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()
    if failures:
        sys.exit("%d check(s) failed" % len(failures))


if __name__ == "__main__":
    main()
