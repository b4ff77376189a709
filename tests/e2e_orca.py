#!/usr/bin/python3
"""A child with a screen reader dresses the brown boy with the keyboard alone. Run by
e2e_orca.sh inside a private X server and session bus, with the test's own configuration
of speech-dispatcher in WORK/speechd, whose voice writes every utterance to WORK/spoken.txt.

It starts a window manager, speech-dispatcher and Orca, then the program; on the menu it
presses Tab until Orca says "Brown boy", and Enter; on the board Tab until it says
"red T shirt"; Enter puts it on (Orca says "on the doll" and the screen changes there), and
Enter again takes it off ("in the wardrobe"). The words are the program's own, in the
language the test is given, read from its translation."""

import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

from PIL import Image, ImageChops

PROGRAM, LANGUAGE, WORK = sys.argv[1], sys.argv[2], sys.argv[3]
HERE = os.path.dirname(os.path.abspath(__file__))
SPOKEN = os.path.join(WORK, "spoken.txt")
started = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("--- what was said:\n" + said_since(0), file=sys.stderr)
    sys.exit(1)


def said_since(mark):
    with open(SPOKEN, encoding="utf-8", errors="replace") as spoken:
        return spoken.read()[mark:]


def mark():
    return len(said_since(0))


def within(seconds, probe):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if probe():
            return True
        time.sleep(0.1)
    return False


def wait_for(what, probe, seconds):
    if not within(seconds, probe):
        fail(what)


def quiet(seconds=0.6, longest=6):
    """Waits until nothing new has been said for `seconds`."""
    deadline = time.monotonic() + longest
    last, since = mark(), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = mark()
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= seconds:
            return


def start(command, env=None):
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    started.append(process)
    return process


def words():
    """The program's texts in the test's language: (context, English) -> shown text."""
    if LANGUAGE == "en":
        return lambda context, english: english
    tree = ElementTree.parse(os.path.join(HERE, "..", "translations", "dolls_%s.ts" % LANGUAGE))
    table = {}
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            table[(name, message.findtext("source"))] = message.findtext("translation")
    return lambda context, english: table[(context, english)]


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def said_after(key_name, wanted, seconds=8):
    """Presses a key and waits until `wanted` (a text, any case) has been said after it."""
    before = mark()
    key(key_name)
    return within(seconds, lambda: wanted.lower() in said_since(before).lower())


def last_words():
    lines = [line.strip() for line in said_since(0).splitlines()]
    return next((line for line in reversed(lines) if line not in ("", "tab")), "")


def tab_to(wanted, most):
    """Presses Tab until Orca says `wanted` (it may be said already: a window that opens
    gives the focus to its first control)."""
    if wanted.lower() in last_words().lower():
        return
    for _ in range(most):
        before = mark()
        key("Tab")
        # Orca says "tab" as the key goes down, then what has the focus.
        wait_for("Orca said nothing after Tab but its name",
                 lambda: any(line.strip() not in ("", "tab") for line in said_since(before).splitlines()), 10)
        quiet()
        if wanted.lower() in said_since(before).lower():
            return
    fail("%d presses of Tab never reached %r" % (most, wanted))


def client_origin():
    window = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True, check=True).stdout.strip()
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, check=True).stdout
    value = lambda label: int(next(l for l in info.splitlines() if label in l).split(":")[1])
    return value("Absolute upper-left X"), value("Absolute upper-left Y")


def shot(rect):
    path = os.path.join(WORK, "shot.png")
    subprocess.run(["import", "-window", "root", path], check=True)
    return Image.open(path).convert("RGB").crop(rect)


def keep(name):
    """Keeps a screenshot in DOLLS_SCREENSHOTS, where that is set, to be looked at."""
    folder = os.environ.get("DOLLS_SCREENSHOTS")
    if folder:
        quiet()
        subprocess.run(["import", "-window", "root", os.path.join(folder, "orca-%s-%s.png" % (LANGUAGE, name))], check=True)


def main():
    text = words()
    env = dict(os.environ)
    hyphen_word = {"en": "dash", "fr": "tiret"}.get(LANGUAGE)

    start(["speech-dispatcher", "-d", "-C", os.path.join(WORK, "speechd"), "-m", "/usr/lib/speech-dispatcher-modules",
           "-t", "0", "-P", os.path.join(WORK, "speechd.pid")])
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    wait_for("speech-dispatcher did not start", lambda: os.path.exists(socket), 30)
    start(["openbox"])
    wait_for("no window manager", lambda: "window id" in subprocess.run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout, 30)

    # Orca will not start beside another Orca of the same user.
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout.split()
    if others:
        fail("another Orca of this user is running (%s); Orca will not start beside it" % " ".join(others))
    orca_env = dict(env, LANGUAGE=LANGUAGE)
    start(["orca", "-u", os.path.join(WORK, "orca"), "--debug-file", os.path.join(WORK, "orca.debug")], orca_env)
    wait_for("Orca said nothing at its start", lambda: mark() > 0, 40)
    quiet()

    # A scale of the test's choosing (1 unless DOLLS_SCALE says): the put-on rectangles are
    # then where the data puts them in the client area, times the scale.
    scale = float(os.environ.get("DOLLS_SCALE", "1"))
    program_env = dict(env, LANGUAGE=LANGUAGE, QT_SCALE_FACTOR=str(scale))
    program = start([PROGRAM], program_env)
    before = mark()
    title = text("Windows", "Dressing up dolls")
    wait_for("Orca never read the menu's title %r" % title, lambda: title.lower() in said_since(before).lower(), 60)
    quiet()

    tab_to(text("Accessibility", "Brown boy"), 12)
    keep("menu")
    board = text("Windows", "BROWN BOY")
    if not said_after("Return", board, 15):
        fail("Enter on the brown boy's button did not open his board (%r never said)" % board)
    quiet()

    garment = text("Garments", "red T-shirt")
    spoken_name = garment.replace("-", " ")
    tab_to(spoken_name, 60)

    keep("board")
    x, y = client_origin()
    left, top, width, height = (round(v * scale) for v in (336, 156, 107, 131))  # Imredt's put-on rectangle
    put_on = (x + left, y + top, x + left + width, y + top + height)
    bare = shot(put_on)
    on_doll, in_wardrobe = text("Accessibility", "on the doll"), text("Accessibility", "in the wardrobe")
    said = said_after("Return", on_doll)
    if not ImageChops.difference(bare, shot(put_on)).getbbox():
        fail("Enter did not put it on: the put-on rectangle did not change on screen")
    if not said:
        fail("Orca did not say %r when it went on" % on_doll)
    keep("dressed")
    quiet()
    if not said_after("Return", in_wardrobe):
        fail("Enter again did not take it off, or Orca did not say %r" % in_wardrobe)
    quiet()
    if ImageChops.difference(bare, shot(put_on)).getbbox():
        fail("the put-on rectangle did not come back as it was")

    everything = said_since(0)
    # The program speaks a garment's name as it goes on, but never over a screen reader.
    for line in everything.splitlines():
        if line.strip().rstrip(".").lower() in (garment.lower(), spoken_name.lower()):
            fail("the program spoke %r over the screen reader" % line.strip())
    if hyphen_word and any(hyphen_word in line.lower().split() for line in everything.splitlines()):
        fail("a hyphen was read aloud as %r" % hyphen_word)
    if program.poll() is not None:
        fail("the program ended")
    print(everything)
    print("PASS (%s)" % LANGUAGE)


try:
    main()
finally:
    for process in reversed(started):
        process.terminate()
    for process in started:
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
