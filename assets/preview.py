#!/usr/bin/python3
"""Composes a board as the program draws it, from the board's rows (assets/dolls.json)
and the baked pictures, to check garments against the doll without running the program.

    /usr/bin/python3 assets/preview.py brownboy --wear Imredt,Imjean -o /tmp/p.png
    /usr/bin/python3 assets/preview.py brownboy --wear all -o /tmp/p.png --zoom 2
    /usr/bin/python3 assets/preview.py brownboy --wardrobe -o /tmp/w.png

Items named in --wear lie at their put-on rectangles; with --wardrobe every other item lies
at its start rectangle. Items are drawn in their layers, the last table row lowest.
"""
import argparse
import os

from PIL import Image

import bake
import tables


def read_board(board):
    """The board's rows, the top-most first."""
    definition = bake.load_tables(board)
    rows = [dict(item=i["name"], picture=i["picture"], size=tuple(i["size"]), start=i["start"],
                 put_on=i["putOn"], take_off=i["takeOff"]) for i in definition["items"]]
    return rows


def background(board):
    """The board's background picture in assets/baked."""
    window = tables.load().windows[tables.BOARD_WINDOWS[board]]
    return os.path.join(bake.OUT, window["picture"].split("/")[-1])


def picture(row, from_source):
    if from_source:
        img = bake.compose(row["size"], [bake.svg("garments/%s.svg" % row["picture"])])
    else:
        img = Image.open(os.path.join(bake.OUT, "garments", row["picture"] + ".gif")).convert("RGBA")
    return img


def compose(board, wear, wardrobe=False, from_source=False):
    """The board as the program draws it: a list of (row, picture, (x, y)), bottom layer
    first, for the worn items at their put-on rectangles and, with `wardrobe`, every other
    item at its start rectangle; and the background picture."""
    rows = read_board(board)
    unknown = set(wear) - {r["item"] for r in rows}
    if unknown:
        raise SystemExit("no such item: " + ", ".join(sorted(unknown)))
    placed = []
    for row in reversed(rows):  # layer 1 first
        if row["item"] in wear:
            x, y, w, h = row["put_on"]
        elif wardrobe:
            x, y, w, h = row["start"]
        else:
            continue
        img = picture(row, from_source).resize((max(1, w), max(1, h)), Image.LANCZOS)
        placed.append((row, img, (x, y)))
    return placed, Image.open(background(board)).convert("RGBA")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("board", choices=sorted(tables.BOARD_WINDOWS))
    parser.add_argument("--wear", default="", help="items to put on, comma-separated, or 'all'")
    parser.add_argument("--wardrobe", action="store_true", help="show the other items where they start")
    parser.add_argument("--source", action="store_true", help="render the SVG sources, not the baked GIFs")
    parser.add_argument("--zoom", type=int, default=1)
    parser.add_argument("-o", "--output", required=True)
    args = parser.parse_args()

    rows = read_board(args.board)
    wear = {r["item"] for r in rows} if args.wear == "all" else set(filter(None, args.wear.split(",")))
    placed, canvas = compose(args.board, wear, args.wardrobe, args.source)
    for _, img, at in placed:
        canvas.alpha_composite(img, at)
    if args.zoom > 1:
        canvas = canvas.resize((canvas.width * args.zoom, canvas.height * args.zoom), Image.NEAREST)
    canvas.convert("RGB").save(args.output)


if __name__ == "__main__":
    main()
