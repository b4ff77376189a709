#!/usr/bin/python3
"""Takes the README's screenshots from the running program on a private Xvfb (800 x 600,
no window manager), driving it with xdotool as a child would: the menu, a board as it
opens, and the board with an outfit on.

    /usr/bin/python3 scripts/screenshots.py [--scale S] [build/dressing-up-dolls] [docs/screenshots]

--scale S takes them on a screen S times as dense (QT_SCALE_FACTOR=S, an 800 S x 600 S
screen), with "-Sx" added to each name ("menu-2x.png", "menu-1.5x.png").

Needs xvfb, xdotool and imagemagick.
"""
import os
import re
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROW = re.compile(r'\{"(\w+)", "[\w-]+", \{\d+, \d+\}, \{(\d+), (\d+), (\d+), (\d+)\}')

# Each board: its menu button's centre, its BACK TO MENU button's centre, its table, and
# the outfit to put on, in order.
BOARDS = {
    "brown-boy": ((212, 113), (279, 528), "brownboy.cpp",
                  ["Imredt", "Imjean", "Imwtsk", "Imbushu", "Imbat", "Imtball"]),
    "pink-boy": ((302, 113), (63, 522), "pinkboy.cpp",
                 ["Imgbbshirt", "Imgbbpants", "Imgbbhat", "bbshoes", "bbbat", "bball"]),
    "brown-girl": ((485, 113), (48, 567), "browngirl.cpp",
                   ["dress2", "longwhtsok", "shu", "yglass"]),
    "pink-girl": ((558, 113), (48, 549), "pinkgirl.cpp",
                  ["cbyshrt", "Imgjeans", "boots", "stetson"]),
}


# Each printable sheet: its thumbnail's centre on the menu and its BACK TO MENU button's.
SHEETS = {
    "sheet-dolls": ((613, 260), (159, 18)),
    "sheet-boys-clothes": ((205, 260), (81, 528)),
    "sheet-girls-clothes": ((415, 260), (63, 552)),
    "sheet-more-clothes": ((195, 420), (63, 540)),
}


def start_points(table):
    with open(os.path.join(ROOT, "src", "boards", table), encoding="utf-8") as f:
        return {item: (round((int(l) + int(w) / 2) / 15), round((int(t) + int(h) / 2) / 15))
                for item, l, t, w, h in ROW.findall(f.read())}


def main():
    args = sys.argv[1:]
    scale = 1.0
    if args[:1] == ["--scale"]:
        scale, args = float(args[1]), args[2:]
    suffix = "" if scale == 1 else "-%gx" % scale
    program = os.path.abspath(args[0] if len(args) > 0 else os.path.join(ROOT, "build", "dressing-up-dolls"))
    out = os.path.abspath(args[1] if len(args) > 1 else os.path.join(ROOT, "docs", "screenshots"))
    os.makedirs(out, exist_ok=True)
    read, write = os.pipe()
    screen = "%dx%dx24" % (round(800 * scale), round(600 * scale))
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    display = ":" + os.read(read, 16).decode().strip()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    if scale != 1:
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
        time.sleep(1.5)
        shot("menu")
        for name, (button, back, table, outfit) in BOARDS.items():
            points = start_points(table)
            click(*button, settle=0.8)
            shot(name + "-wardrobe")
            for item in outfit:
                # Far enough apart in time that two clicks never make a double click.
                click(*points[item], settle=0.6)
            shot(name + "-dressed")
            click(*back, settle=0.8)
        for name, (thumbnail, back) in SHEETS.items():
            click(*thumbnail, settle=0.8)
            shot(name)
            click(*back, settle=0.8)
    finally:
        app.terminate()
        xvfb.terminate()


if __name__ == "__main__":
    main()
