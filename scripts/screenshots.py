#!/usr/bin/python3
"""Takes the README's screenshots from the running program on a private Xvfb (800 x 600,
no window manager), driving it with xdotool as a child would: the menu, a board as it
opens, and the board with an outfit on.

    /usr/bin/python3 scripts/screenshots.py [--scale S] [build/dressing-up-dolls] [docs/screenshots]

--scale S takes them on a screen S times as dense (QT_SCALE_FACTOR=S, an 800 S x 600 S
screen), with "-Sx" added to each name ("menu-2x.png", "menu-1.5x.png").
--screen WxH takes them on a screen of that size, where the program fits its scene to the
screen itself (with no window manager, to the whole screen), with "-WxH" added to each name.

Needs xvfb, xdotool and imagemagick.
"""
import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "assets"))
import tables  # noqa: E402

# Each board (its window and doll in tables.py): the menu button that opens it, and the
# outfit to put on, in order. Its screenshots are named after its doll.
BOARDS = {
    "brownboy": ("bboybutton", ["Imredt", "Imjean", "Imwtsk", "Imbushu", "Imbat", "Imtball"]),
    "pinkboy": ("boypbutton", ["Imgbbshirt", "Imgbbpants", "Imgbbhat", "bbshoes", "bbbat", "bball"]),
    "browngirl": ("bgirlbutton", ["dress2", "longwhtsok", "shu", "yglass"]),
    "pinkgirl": ("pgirlbutton", ["cbyshrt", "Imgjeans", "boots", "stetson"]),
}

# Each printable sheet: its window and the menu thumbnail that opens it.
SHEETS = {
    "sheet-dolls": ("Frmdoll", "dollyprint"),
    "sheet-boys-clothes": ("Frmbyscloth", "boytogbut"),
    "sheet-girls-clothes": ("Frmglscloth", "gtogbut"),
    "sheet-more-clothes": ("Frmmore", "mtogbut"),
}


def start_points(table, board):
    """Where a click reaches each item of the board as it opens: its start rectangle's centre."""
    return {item["name"]: tables.centre(item["start"]) for item in board["items"]}


def main():
    args = sys.argv[1:]
    scale, screen_size = 1.0, None
    if args[:1] == ["--scale"]:
        scale, args = float(args[1]), args[2:]
    elif args[:1] == ["--screen"]:
        screen_size = tuple(int(n) for n in args[1].split("x"))
        # The scale the program chooses on a screen with no window manager, in hundredths.
        scale = max(0.75, int(min(screen_size[0] / 800, screen_size[1] / 600) * 100 + 1e-6) / 100)
        args = args[2:]
    suffix = "" if scale == 1 else "-%gx" % scale
    if screen_size:
        suffix = "-%dx%d" % screen_size
    program = os.path.abspath(args[0] if len(args) > 0 else os.path.join(ROOT, "build", "dressing-up-dolls"))
    out = os.path.abspath(args[1] if len(args) > 1 else os.path.join(ROOT, "docs", "screenshots"))
    os.makedirs(out, exist_ok=True)
    read, write = os.pipe()
    screen = "%dx%dx24" % (screen_size or (round(800 * scale), round(600 * scale)))
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    display = ":" + os.read(read, 16).decode().strip()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    if scale != 1 and not screen_size:
        env["QT_SCALE_FACTOR"] = "%g" % scale
    app = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)

    def run(*args):
        subprocess.run(list(args), env=env, check=True)

    def click(x, y, settle=0.15):
        run("xdotool", "mousemove", str(round(x * scale)), str(round(y * scale)), "click", "1")
        time.sleep(settle)

    def shot(name):
        time.sleep(0.4)
        path = os.path.join(out, name + suffix + ".png")
        run("import", "-window", "root", path)
        print("wrote", path)

    try:
        table = tables.load()
        menu = table.menu_buttons
        time.sleep(1.5)
        shot("menu")
        for key, (button, outfit) in BOARDS.items():
            name = tables.BOARD_DOLLS[key]
            board = table.board(key)
            points = start_points(table, board)
            click(*tables.centre(menu[button]["rect"]), settle=0.8)
            shot(name + "-wardrobe")
            for item in outfit:
                # Far enough apart in time that two clicks never make a double click.
                click(*points[item], settle=0.6)
            shot(name + "-dressed")
            click(*tables.centre(board["back"]["rect"]), settle=0.8)
        for name, (window, thumbnail) in SHEETS.items():
            back = table.sheets[window]["back"]
            click(*tables.centre(menu[thumbnail]["rect"]), settle=0.8)
            shot(name)
            click(*tables.centre(back["rect"]), settle=0.8)
    finally:
        app.terminate()
        xvfb.terminate()


if __name__ == "__main__":
    main()
