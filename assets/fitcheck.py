#!/usr/bin/python3
"""Checks that every garment fits every doll that wears it, on boards composed as the
program draws them (the composition of preview.py). For each board it measures:

  shoulders  skin showing above the shoulder line of a top or dress, beside the neck, up to
             the neck's base even where that lies above the garment's rectangle;
  covered    a lower layer showing beside an upper one that should cover it: trousers or
             skin beside footwear, a shoe or sock beside the skates put on over it, a
             tucked-in top beside the trousers or shorts over it;
  edges      a picture whose shape runs along the edge of its frame, so that its outline
             is cut off there;
  holes      see-through pixels enclosed by a garment's shape that are not one of the holes
             its drawing means (MEANT_HOLES), in its 1x and its 2x picture.

Each measure is in board pixels (1x) and must stay within LIMIT (holes within 0).

    /usr/bin/python3 assets/fitcheck.py                 all four boards
    /usr/bin/python3 assets/fitcheck.py pinkgirl -v     one board, every figure
    /usr/bin/python3 assets/fitcheck.py --fixture DIR   the checker against a known misfit

Exit status 0 when everything fits, 1 otherwise.
"""
import argparse
import json
import math
import os
import re
import sys

import numpy as np
from PIL import Image
from scipy import ndimage

import bake
import garmentkind
import preview
import tables

LIMIT = 2
LIMITS = {"holes": 0, "holes@2x": 0}  # a see-through pixel inside a garment is always a flaw

# Pictures whose drawing has holes on purpose, and how many: the lenses of glasses and
# goggles, the face openings of helmets, a racket's throat. Each picture's largest holes
# count as meant, up to this number; any further hole is a flaw.
MEANT_HOLES = {
    "blue-round-glasses": 2,
    "red-round-glasses": 2,
    "cycle-helmet": 2,
    "football-helmet": 4,
    "riding-hat": 1,
    "green-pinstripe-shirt": 1,
    "tennis-racket": 1,
}
OPAQUE = 128  # alpha from which a pixel hides what lies under it, as in the baked GIFs


# --- what a board looks like -------------------------------------------------------------


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def doll_colours(board):
    """The doll's skin (flat and shaded) and its board's field colour."""
    path, _, field = bake.DOLL[tables.BOARD_DOLLS[board]]
    with open(os.path.join(bake.SRC, path), encoding="utf-8") as f:
        text = f.read()
    flat = re.search(r'href="#torso-shape" fill="(#[0-9A-Fa-f]{6})"', text).group(1)
    shade = re.search(r'fill="(#[0-9A-Fa-f]{6})" fill-rule="evenodd" clip-path="url\(#torso\)"', text).group(1)
    return [hex_rgb(flat), hex_rgb(shade)], hex_rgb(field)


def near(rgb, colour, tolerance):
    return (np.abs(rgb.astype(np.int16) - np.array(colour, np.int16)) <= tolerance).all(axis=2)


class Scene:
    """A doll on its field and the garments placed over it.

    skin and doll are masks of the background picture; each layer is (kind, mask, x, y)
    with the mask in the layer's own pixels, bottom layer first."""

    def __init__(self, background, skin_colours, field):
        rgb = np.asarray(background.convert("RGB"))
        self.height, self.width = rgb.shape[:2]
        self.skin = np.zeros(rgb.shape[:2], bool)
        for colour in skin_colours:
            self.skin |= near(rgb, colour, 24)
        self.doll = ~near(rgb, field, 24)
        self.layers = []

    def empty(self):
        """The same doll with nothing on."""
        scene = Scene.__new__(Scene)
        scene.height, scene.width, scene.skin, scene.doll = self.height, self.width, self.skin, self.doll
        scene.layers = []
        return scene

    def add(self, kind, image, at):
        alpha = np.asarray(image.getchannel("A")) >= OPAQUE
        self.layers.append((kind, alpha, at[0], at[1]))

    def full(self, index):
        """The layer's mask over the whole board."""
        _, mask, x, y = self.layers[index]
        out = np.zeros((self.height, self.width), bool)
        h, w = mask.shape
        x0, y0, x1, y1 = max(0, x), max(0, y), min(self.width, x + w), min(self.height, y + h)
        if x1 > x0 and y1 > y0:
            out[y0:y1, x0:x1] = mask[y0 - y:y1 - y, x0 - x:x1 - x]
        return out

    def visible(self):
        """Per pixel, the index of the top-most layer there: -1 field, -2 skin, -3 the rest of the doll."""
        top = np.full((self.height, self.width), -1, np.int16)
        top[self.doll] = -3
        top[self.skin] = -2
        for i in range(len(self.layers)):
            top[self.full(i)] = i
        return top


SKIN, DOLL = -2, -3


# --- the measures --------------------------------------------------------------------------


def neck(board):
    """The base of the doll's neck, where its shoulders begin: (row, left column, right
    column), read from the torso outline of the doll's drawing, which starts down the right
    side of the neck and ends up its left side."""
    path = os.path.join(bake.SRC, bake.DOLL[tables.BOARD_DOLLS[board]][0])
    with open(path, encoding="utf-8") as f:
        d = re.search(r'id="torso-shape" d="([^"]*)"', f.read()).group(1)
    points = [(float(x), float(y)) for x, y in re.findall(r"([-\d.]+),([-\d.]+)", d)]
    right, y = points[3]  # the end of the first curve
    left, _ = points[-7]  # the start of the last two
    return round(y), round(left), round(right)


def shoulders(scene, top_index, neck_at):
    """The tallest column of skin (and the outline over it) showing right above the shoulder line of a top, on either
    side of the neck: a shoulder line drawn flatter than the doll's shoulders leaves a wedge
    of skin there. Columns where the top's edge lies well below the neck's base (a scoop or
    a V at the neck, the arm beside a sleeveless top) are its neckline, not its shoulders.
    Rows above the top's rectangle count too, up to the neck's base: a doll whose shoulders
    rise above the rectangle of the tops it wears shows them whatever the top's drawing."""
    neck_y, neck_left, neck_right = neck_at
    ceiling = neck_y - 2  # above the neck base it is the neck
    garment = scene.full(top_index)
    seen = scene.visible()
    worst = 0
    band = range(max(0, neck_y - 8), min(scene.height, neck_y + 15))
    columns = list(range(max(0, neck_left - 40), neck_left - 2))
    columns += list(range(neck_right + 3, min(scene.width, neck_right + 41)))
    edges = {x: next((y for y in band if garment[y, x]), None) for x in columns}
    for x in columns:
        edge = edges[x]
        if edge is None:
            continue
        # the side of a strap or an armhole, steep beside its neighbours, is not a shoulder line
        if any(edges.get(n) is None or abs(edges[n] - edge) > 3 for n in (x - 1, x + 1)):
            continue
        run, y = 0, edge - 1
        while y >= ceiling and seen[y, x] == SKIN:
            run, y = run + 1, y - 1
        # and the doll's outline over that skin, but not the hair that may lie above it
        outline = 0
        while run and outline < 2 and y >= ceiling and seen[y, x] == DOLL:
            outline, y = outline + 1, y - 1
        worst = max(worst, run + outline)
    return worst


def run_through(line, x):
    """The run of set pixels in `line` that contains column x (none if x is not set)."""
    out = np.zeros_like(line)
    if line[x]:
        left = right = x
        while left > 0 and line[left - 1]:
            left -= 1
        while right < len(line) - 1 and line[right + 1]:
            right += 1
        out[left:right + 1] = True
    return out


def beside(scene, over_index, under, central=False, skip_top=4):
    """The widest strip of `under` (a layer index, or SKIN) showing right beside the layer
    `over`, in the rows that layer covers below its top edge. With `central`, only the run
    of `under` across the doll's middle counts (a top's body, not its sleeves)."""
    cover = scene.full(over_index)
    seen = scene.visible()
    rows = np.nonzero(cover.any(axis=1))[0]
    if not len(rows):
        return 0
    own = scene.full(under) if central else None
    middle = int(np.median(np.nonzero(scene.skin)[1]))
    first = rows[0] + skip_top
    if under == SKIN:
        # the ankle rises out of a shoe's opening by design: start where the foot is, the
        # first row nearly as wide as the widest
        widths = cover.sum(axis=1)
        first = max(first, int(np.argmax(widths >= 0.8 * widths.max())))
    worst = 0
    for y in range(first, rows[-1] + 1):
        line, vis = cover[y], seen[y]
        xs = np.nonzero(line)[0]
        if not len(xs):
            continue
        allowed = vis == under
        if central:
            # not over the arms, where a top's sleeves hang beside the trousers
            allowed &= ~(scene.doll[y] & ~run_through(scene.doll[y], middle))
            allowed &= run_through(own[y], middle)
        # the ends of each run of the covering layer
        breaks = np.nonzero(np.diff(xs) > 1)[0]
        starts = np.concatenate(([xs[0]], xs[breaks + 1]))
        ends = np.concatenate((xs[breaks], [xs[-1]]))
        for start, end in zip(starts, ends):
            n, x = 0, start - 1
            while x >= 0 and allowed[x]:
                n, x = n + 1, x - 1
            worst = max(worst, n)
            n, x = 0, end + 1
            while x < scene.width and allowed[x]:
                n, x = n + 1, x + 1
            worst = max(worst, n)
    return worst


def edges(image):
    """The longest run along any edge of a picture of opaque pixels that are not its dark
    outline: there the shape runs out of the frame and its outline is cut off."""
    rgba = np.asarray(image.convert("RGBA")).astype(np.int16)
    light = (rgba[:, :, 3] >= OPAQUE) & (rgba[:, :, :3].max(axis=2) >= 100)
    worst = 0
    for line in (light[0], light[-1], light[:, 0], light[:, -1]):
        run = 0
        for v in line:
            run = run + 1 if v else 0
            worst = max(worst, run)
    return worst


def holes(image, meant=0, scale=1):
    """The see-through pixels enclosed by a picture's shape (not joined to its frame's edge),
    leaving out its `meant` largest holes; in 1x pixels for a picture of `scale`."""
    clear = np.asarray(image.convert("RGBA").getchannel("A")) < OPAQUE
    labels, count = ndimage.label(clear)
    outside = set(np.unique(np.concatenate((labels[0], labels[-1], labels[:, 0], labels[:, -1]))))
    sizes = sorted((int((labels == i).sum()) for i in range(1, count + 1) if i not in outside), reverse=True)
    return math.ceil(sum(sizes[meant:]) / (scale * scale))


# --- checking a board ----------------------------------------------------------------------


def kind_of(picture):
    """As garmentkind.py sorts garments, with dresses and robes apart from the tops: they
    are checked at the shoulders but hang over whatever is worn with them; and two kinds of
    footwear apart from shoes and socks: skates, drawn to go on over shoes and socks and hide
    them, and rubber boots and flippers, too big to go inside a skate."""
    if "dress" in picture or "robe" in picture:
        return "dress"
    if "skates" in picture:
        return "skates"
    if "rubber-boots" in picture or "flippers" in picture:
        return "big feet"
    return garmentkind.garment_kind(picture)


FEET = ("feet", "big feet", "skates")


def tall(scene, over_index, under_index, overlap=20):
    """Whether footwear reaches well up the trouser legs (boots, knee socks) rather than
    stopping under the hem (shoes, ankle socks)."""
    foot = np.nonzero(scene.full(over_index).any(axis=1))[0]
    legs = np.nonzero(scene.full(under_index).any(axis=1))[0]
    return len(foot) and len(legs) and legs[-1] - foot[0] >= overlap


def check_scene(bare, neck_at, order, kinds, placed):
    """Runs the measures on the doll of the scene `bare` dressed in the items of `order`
    (the top-most first), and yields (what, figure). kinds[item] is the item's kind,
    placed[item] its (picture, (x, y)) on the board."""
    rank = {item: i for i, item in enumerate(order)}  # 0 is the top-most layer

    def make(items):
        scene = bare.empty()
        for item in sorted(items, key=lambda i: -rank[i]):  # bottom layer first
            img, at = placed[item]
            scene.add(kinds[item], img, at)
        return scene

    tops = [i for i in order if kinds[i] in ("tops", "dress")]
    legs = [i for i in order if kinds[i] == "legs"]
    feet = [i for i in order if kinds[i] in FEET]
    pairs = [(u, o) for u in legs for o in feet if rank[o] < rank[u]]
    shod = [(u, o) for u in feet for o in feet
            if rank[o] < rank[u] and kinds[o] == "skates" and kinds[u] == "feet"]
    pairs += [(u, o) for u in tops for o in legs if rank[o] < rank[u] and kinds[u] == "tops"]
    for name in tops:
        scene = make([name])
        yield ("shoulders", name), shoulders(scene, 0, neck_at)
    for name in feet:
        scene = make([name])
        yield ("skin beside", name), beside(scene, 0, SKIN)
    for under, over in pairs:
        scene = make([under, over])
        tucked = scene.layers[0][0] == "tops"
        if not tucked and not tall(scene, 1, 0):
            continue  # low shoes and ankle socks under a trouser hem are drawn over it
        yield ("%s beside" % under, over), beside(scene, 1, 0, central=tucked)
    for under, over in shod:
        # a shoe or sock the skates are put on over shows nowhere beside their boots
        scene = make([under, over])
        yield ("%s beside" % under, over), beside(scene, 1, 0)


def board_checks(board):
    rows = preview.read_board(board)
    order = [r["item"] for r in rows]
    kinds = {r["item"]: kind_of(r["picture"]) for r in rows}
    placed, background = preview.compose(board, set(order))
    pictures = {row["item"]: (img, at) for row, img, at in placed}
    skin_colours, field = doll_colours(board)
    return check_scene(Scene(background, skin_colours, field), neck(board), order, kinds, pictures)


def picture_checks():
    seen = set()
    for board in sorted(tables.BOARD_WINDOWS):
        rows = preview.read_board(board)
        for row in rows:
            if row["picture"] not in seen:
                seen.add(row["picture"])
                yield ("edges", row["picture"]), edges(preview.picture(row, False))
                meant = MEANT_HOLES.get(row["picture"], 0)
                yield ("holes", row["picture"]), holes(preview.picture(row, False), meant)
                dense = Image.open(os.path.join(bake.OUT, "garments", row["picture"] + "@2x.png"))
                yield ("holes@2x", row["picture"]), holes(dense, meant, 2)


# --- the fixture ---------------------------------------------------------------------------


def fixture_checks(folder):
    """A small doll on its field with hand-drawn garments (fixture.json names them)."""
    with open(os.path.join(folder, "fixture.json"), encoding="utf-8") as f:
        fixture = json.load(f)
    background = Image.open(os.path.join(folder, fixture["background"])).convert("RGBA")
    skin = [hex_rgb(c) for c in fixture["skin"]]
    field = hex_rgb(fixture["field"])
    items = fixture["items"]  # name: [file, kind, x, y], the top-most first
    order = list(items)
    images = {n: Image.open(os.path.join(folder, items[n][0])).convert("RGBA") for n in order}
    kinds = {n: items[n][1] for n in order}
    placed = {n: (images[n], (items[n][2], items[n][3])) for n in order}
    results = list(check_scene(Scene(background, skin, field), tuple(fixture["neck"]), order, kinds, placed))
    results += [(("edges", n), edges(images[n])) for n in order]
    meant = fixture.get("meant", {})
    results += [(("holes", n), holes(images[n], meant.get(n, 0))) for n in order]
    return results, {tuple(k.split(":")): v for k, v in fixture["expect"].items()}


def limit(what):
    return LIMITS.get(what[0], LIMIT)


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("boards", nargs="*", help="boards to check: %s" % ", ".join(sorted(tables.BOARD_WINDOWS)))
    parser.add_argument("--fixture", help="check the fixture in this folder against its expected figures")
    parser.add_argument("-v", "--verbose", action="store_true", help="print every figure, not only misfits")
    args = parser.parse_args(argv)
    unknown = set(args.boards) - set(tables.BOARD_WINDOWS)
    if unknown:
        parser.error("no such board: " + ", ".join(sorted(unknown)))

    if args.fixture:
        results, expected = fixture_checks(args.fixture)
        wrong = 0
        for what, figure in results:
            want = expected.get(what)
            ok = figure <= limit(what) if want is None else abs(figure - want) <= 1
            if not ok or args.verbose:
                print("%-5s %-26s %-14s %3d px  (expected %s)"
                      % ("ok" if ok else "WRONG", what[0], what[1], figure,
                         "%d" % want if want is not None else "<= %d" % limit(what)))
            wrong += not ok
        missing = set(expected) - {w for w, _ in results}
        for what in sorted(missing):
            print("WRONG %s %s was not measured" % what)
        return 1 if wrong or missing else 0

    misfits = 0
    for board in args.boards or sorted(tables.BOARD_WINDOWS):
        for what, figure in board_checks(board):
            if figure > limit(what) or args.verbose:
                print("%-9s %-26s %-12s %3d px" % (board, what[0], what[1], figure))
            misfits += figure > limit(what)
    if not args.boards:
        for what, figure in picture_checks():
            if figure > limit(what) or args.verbose:
                print("%-9s %-26s %-12s %3d px" % ("picture", what[0], what[1], figure))
            misfits += figure > limit(what)
    print("%d misfit(s), each figure held within %d px (holes within 0)" % (misfits, LIMIT))
    return 1 if misfits else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
