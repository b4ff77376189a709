#!/usr/bin/python3
"""The real program as a screen reader or a switch-access tool reaches it: through the
accessibility bus. Run by e2e_atspi.sh inside a private X server and session bus.

It opens the brown boy's board with the menu button's press action, puts three garments on
and takes one off again with their own actions, and checks what the tool reads (names,
descriptions, extents) and what the screen shows."""

import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM = sys.argv[1]
WIDTH, HEIGHT = 800, 600


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    fail(what)


def children(node):
    node.clear_cache()
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c]


def program_app():
    for app in children(Atspi.get_desktop(0)):
        if app.get_name() == os.path.basename(PROGRAM):
            return app
    return None


def showing_frame(app, caption):
    for frame in children(app):
        frame.clear_cache()
        if frame.get_name() == caption and frame.get_state_set().contains(Atspi.StateType.SHOWING):
            return frame
    return None


def child_named(parent, name):
    for child in children(parent):
        if child.get_name() == name:
            return child
    fail(f"nothing named {name!r} in {parent.get_name()!r}")


def do_action(node, wanted):
    with warnings.catch_warnings():  # the one call that gives the names the program defines
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]
    if wanted not in names:
        fail(f"{node.get_name()!r} offers {names}, not {wanted!r}")
    Atspi.Action.do_action(node, names.index(wanted))


def description(node):
    node.clear_cache()
    return node.get_description()


def extents(node):
    node.clear_cache()
    r = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
    return (r.x, r.y, r.width, r.height)


# What a screen reader hears: the garments whose description changed, as told by the bus.
told = []


def on_description(event):
    told.append(event.source.get_name())


listener = Atspi.EventListener.new(on_description)


def told_of(name, seconds=5):
    deadline = time.monotonic() + seconds
    while name not in told and time.monotonic() < deadline:
        if not GLib.MainContext.default().iteration(False):
            time.sleep(0.02)
    return name in told


def screen():
    raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    if len(raw) != WIDTH * HEIGHT * 3:
        fail(f"screenshot has {len(raw)} bytes")
    return raw


def region(shot, rect):
    x, y, w, h = rect
    return b"".join(shot[((y + row) * WIDTH + x) * 3:((y + row) * WIDTH + x + w) * 3] for row in range(h))


def mean_colour(shot, rect):
    pixels = region(shot, rect)
    n = len(pixels) // 3
    return tuple(sum(pixels[c::3]) / n for c in range(3))


def inner(rect, margin):
    x, y, w, h = rect
    return (x + margin, y + margin, w - 2 * margin, h - 2 * margin)


Atspi.init()
# The accessibility bus and its registry are up before the program looks for them.
Atspi.get_desktop(0).get_child_count()
env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
program = subprocess.Popen([PROGRAM], env=env)
try:
    app = wait_for("the program did not appear on the accessibility bus",
                   lambda: program_app() if program.poll() is None else fail(f"the program ended with {program.returncode}"), 30)
    menu = wait_for("the menu is not showing", lambda: showing_frame(app, "Dressing up dolls"))

    button = child_named(menu, "Brown boy")
    if button.get_role() != Atspi.Role.PUSH_BUTTON:
        fail(f"'Brown boy' is a {button.get_role_name()}, not a push button")
    do_action(button, "Press")
    board = wait_for("the brown boy's board did not open", lambda: showing_frame(app, "Brown boy"))
    time.sleep(0.5)  # the first paint
    before = screen()

    # Pixel rectangles as the boards' rows give them (assets/dolls.json), on a board at the screen's corner.
    jeans = child_named(board, "dark blue jeans")
    jumper = child_named(board, "yellow polo neck jumper")
    helmet = child_named(board, "orange red cycle helmet with a chin strap")
    on_legs, on_body, on_head = (354, 270, 104, 200), (323, 156, 146, 134), (354, 78, 68, 85)
    helmet_off = (630, 6, 38, 43)
    for garment in (jeans, jumper, helmet):
        if garment.get_role() != Atspi.Role.PUSH_BUTTON:
            fail(f"{garment.get_name()!r} is a {garment.get_role_name()}")
        if description(garment) != "in the wardrobe":
            fail(f"{garment.get_name()!r} starts as {description(garment)!r}")
    if extents(helmet) != helmet_off:
        fail(f"the helmet starts at {extents(helmet)}")

    listener.register("object:property-change:accessible-description")
    for garment, place in ((jeans, on_legs), (jumper, on_body), (helmet, on_head)):
        do_action(garment, "Put on")
        if description(garment) != "on the doll" or extents(garment) != place:
            fail(f"{garment.get_name()!r} put on: {description(garment)!r} at {extents(garment)}")
    told.clear()
    do_action(helmet, "Take off")
    if description(helmet) != "in the wardrobe" or extents(helmet) != helmet_off:
        fail(f"the helmet taken off: {description(helmet)!r} at {extents(helmet)}")
    if not told_of(helmet.get_name()):
        fail(f"no description change was told for the helmet, only for {told}")
    wears = "Brown boy, wearing yellow polo neck jumper and dark blue jeans"
    if description(board) != wears:
        fail(f"the board says {description(board)!r}, not {wears!r}")

    time.sleep(0.5)  # the repaint
    after = screen()
    r, g, b = mean_colour(after, inner(on_legs, 20))
    if not (b > r + 30 and b > g + 10):
        fail(f"the legs are not dark blue: {r:.0f}, {g:.0f}, {b:.0f}")
    r, g, b = mean_colour(after, inner(on_body, 30))
    if not (r > 170 and g > 140 and b < 110):
        fail(f"the body is not yellow: {r:.0f}, {g:.0f}, {b:.0f}")
    if region(after, on_legs) == region(before, on_legs):
        fail("the legs look as they did before")
    # The helmet is off: the head above the jumper's collar and the helmet's own place in
    # the wardrobe look exactly as they did before.
    head = (on_head[0], on_head[1], on_head[2], on_body[1] - on_head[1])
    if region(after, head) != region(before, head):
        fail("the head does not look as it did before")
    if region(after, helmet_off) != region(before, helmet_off):
        fail("the helmet is not back in the wardrobe")
    if os.environ.get("DOLLS_SCREENSHOTS"):
        subprocess.run(["import", "-window", "root",
                        os.path.join(os.environ["DOLLS_SCREENSHOTS"], "atspi-dressed.png")], check=True)
    print("opened, dressed and undressed through the accessibility bus")
finally:
    program.terminate()
    program.wait(10)
