#!/usr/bin/python3
"""Bakes the editable SVG sources under assets/src into the pictures the program
compiles in (assets/baked): JPEG backgrounds, buttons and sheets, GIF89a garments
with one transparent colour index, and the 32 x 32, 16-colour window icon.

Needs rsvg-convert (Debian: librsvg2-bin) and Pillow (Debian: python3-pil); the printable
sheets also python3-svgelements, python3-shapely and python3-fonttools (assets/sheets.py), and
the words painted in other languages their faces (fonts-comic-neue, fonts-sil-andika,
fonts-gfs-neohellenic; see FACES).

    /usr/bin/python3 assets/bake.py            bake everything
    /usr/bin/python3 assets/bake.py NAME ...   bake only the named outputs (e.g. garments/jeans.gif,
                                               garments/jeans@2x.png)
    /usr/bin/python3 assets/bake.py --list     list the outputs
    /usr/bin/python3 assets/bake.py --check-words   how far every painted word keeps from the
                                               frames, in every language (the bake checks it too)

Every output is described by one row of PICTURES below: its file name, its exact
pixel size and the layers it is composed of, bottom first.
"""
import io
import os
import re
import struct
import subprocess
import sys

from PIL import Image

import tables

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.join(HERE, "src")
OUT = os.path.join(HERE, "baked")

SUPERSAMPLE = 4  # sources placed into a box are rendered this much larger, then reduced

# --- layers ----------------------------------------------------------------------------


def fill(colour):
    """A flat colour over the whole canvas."""
    return ("fill", colour)


def svg(path, **subst):
    """An SVG source rendered to the whole canvas; {{key}} placeholders are replaced."""
    return ("svg", path, subst)


def place(path, crop, box, align="bottom", **subst):
    """The part `crop` (x0, y0, x1, y1 in the source's own units) of an SVG source,
    scaled with its proportions kept to fit `box` (x, y, w, h in output pixels),
    centred across and aligned to the bottom (or "centre") of the box."""
    return ("place", path, crop, box, align, subst)


# Figure bounds of the four dolls in their 800 x 600 board sources (pixels), with a
# little room for hair and feet.
DOLL = {
    "brown-boy": ("dolls/brown-boy.svg", (300, 78, 492, 522), "#BBF1BF"),
    "pink-boy": ("dolls/pink-boy.svg", (305, 97, 497, 544), "#F8D869"),
    "brown-girl": ("dolls/brown-girl.svg", (298, 82, 503, 528), "#E1BAFD"),
    "pink-girl": ("dolls/pink-girl.svg", (298, 82, 493, 528), "#C6CEF3"),
}


def doll(name, box, align="bottom"):
    path, crop, _ = DOLL[name]
    return place(path, crop, box, align)


def board(name):
    path, _, field = DOLL[name]
    return [fill(field), svg(path)]


def menu_svg(path, language):
    """A menu source rendered to the whole canvas with its painted words in `language`."""
    return ("painted", path, language)


def tile(colour, w, h):
    return svg("menu/tile.svg", colour=colour, width=str(w), height=str(h))


def heap(frame, pieces, k):
    """A menu tile showing its sheet's clothes: the tile's frame, then each garment picture
    (name, x, y), back to front, at `k` output pixels per picture pixel, its top-left corner
    at (x, y). A piece (name, x, y, k, crop) has a scale of its own and shows only the part
    `crop` (x0, y0, x1, y1) of its picture: a hat or a tennis ball, small beside the clothes,
    is drawn larger (the hat without its chin strap), so that it reads at the tile's size."""
    layers = [svg(frame)]
    for name, x, y, *own in pieces:
        with open(os.path.join(SRC, "garments", name + ".svg"), encoding="utf-8") as f:
            w, h = (float(v) for v in re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', f.read()).groups())
        scale, crop = own if own else (k, (0, 0, w, h))
        cw, ch = crop[2] - crop[0], crop[3] - crop[1]
        layers.append(place("garments/%s.svg" % name, crop, (x, y, round(cw * scale), round(ch * scale)), "centre"))
    return layers


# Printable sheets: flat vector drawings of 800 x 600 units on white (assets/sheets.py),
# written to assets/baked/sheets/ for the printer and rasterised from that same file for
# the window. `boards`: the dolls the clothes are sized for, first choice first.
BOYS, GIRLS = ("brownboy", "pinkboy"), ("browngirl", "pinkgirl")


SLIT_NOTE = "cut a slit"  # lettered under the hat that needs a slit, in the sheet's language


def sheet(garments, boards, note=None, language="en", vector=None):
    """A clothes sheet: the named garment pictures with their tabs, the note (if any) in
    `language`, drawn to `vector` (by default the drawing its sheet table names)."""
    return [("sheet", vector, list(garments), boards, note, language)]


def dolls_sheet():
    return [("dolls-sheet", None)]


def load_tables(board=None):
    """The program's data (assets/dolls.json), or with `board` (its short name) that
    board's rows; a fault in them stops the script with its message."""
    try:
        return tables.load() if board is None else tables.load().board(board)
    except tables.TableError as error:
        raise SystemExit(str(error))


def menu_button(name, layers):
    """A menu button's picture at its own size as the menu's rows give it: `layers(w, h)`."""
    size = load_tables().menu_size(name)
    return (name, "jpeg", size, layers(*size))


def with_vectors(rows):
    """The rows with each sheet's drawing written where the sheet table says the printer
    reads it (assets/dolls.json): "sheet-dolls.jpg" -> "sheets/dolls.svg"."""
    shown = {s["picture"]["picture"]: s["picture"]["vector"] for s in load_tables().sheets.values()}
    out = []
    for name, kind, size, layers in rows:
        if layers and layers[0][0] in ("sheet", "dolls-sheet") and layers[0][1] is None:
            vector = shown.get(":/pictures/" + name)
            if vector is None or not vector.startswith(":/pictures/"):
                raise SystemExit("no sheet in the tables shows %s" % name)
            layers = [(layers[0][0], vector[len(":/pictures/"):]) + tuple(layers[0][2:])] + layers[1:]
        out.append((name, kind, size, layers))
    return out


# The clothes tiles of the start menu show garments of their own sheets, back to front.
BOYS_HEAP = [("blue-zigzag-jumper", 6, 6), ("orange-shirt", 120, 6), ("red-tshirt", 66, 8),
             ("white-shirt-striped-tie", 96, 44), ("jeans", 10, 58), ("tracksuit-trousers", 46, 62),
             ("green-shorts", 138, 76), ("tennis-racket", 158, 40), ("red-ball", 80, 112),
             ("oval-ball", 108, 120), ("tennis-ball", 139, 121, 0.5, (0, 3, 23, 27))]
GIRLS_HEAP = [("blue-dress", 10, 8), ("white-dress", 42, 12), ("orange-dress", 74, 8),
              ("cerise-cat-tshirt", 110, 8), ("pink-vest", 158, 10), ("yellow-polo-neck", 124, 60),
              ("white-knee-socks", 8, 84), ("grey-pleated-skirt", 54, 90), ("black-knee-socks", 94, 94),
              ("brick-red-trainers", 138, 112), ("blue-star-trainers", 12, 114)]
MORE_HEAP = [("camouflage-trousers", 8, 46), ("grey-trousers", 38, 50), ("white-camouflage-trousers", 120, 46),
             ("navy-fleece-jacket", 6, 6), ("western-shirt", 56, 6), ("green-pinstripe-shirt", 112, 8),
             ("riding-hat", 62, 68, 0.74, (0, 0, 62, 35.6))]

# --- the pictures ----------------------------------------------------------------------
# name, kind, (width, height), layers.  kind: "jpeg", "jpeg-progressive", "gif", "ico", "png"

PICTURES = [
    # start menu
    ("menu-background.jpg", "jpeg", (800, 600), [menu_svg("menu/background.svg", "en")]),
    menu_button("button-brown-boy.jpg", lambda w, h: [tile("#FBF3B0", w, h), doll("brown-boy", (6, 5, 52, 108))]),
    menu_button("button-pink-boy.jpg", lambda w, h: [tile("#C9F0C0", w, h), doll("pink-boy", (5, 5, 48, 105))]),
    menu_button("button-brown-girl.jpg", lambda w, h: [tile("#F9CFE0", w, h), doll("brown-girl", (4, 5, 43, 101))]),
    menu_button("button-pink-girl.jpg", lambda w, h: [tile("#DDD3F5", w, h), doll("pink-girl", (5, 5, 45, 100))]),
    menu_button("button-boys-clothes.jpg", lambda w, h: heap("menu/boys-clothes.svg", BOYS_HEAP, 0.36)),
    menu_button("button-girls-clothes.jpg", lambda w, h: heap("menu/girls-clothes.svg", GIRLS_HEAP, 0.4)),
    menu_button("button-all-dolls.jpg", lambda w, h:
                [svg("menu/all-dolls.svg"),
                 doll("pink-girl", (8, 20, 51, 119)),
                 doll("brown-girl", (56, 21, 53, 117)),
                 doll("brown-boy", (103, 20, 50, 118)),
                 doll("pink-boy", (152, 20, 50, 118))]),
    menu_button("button-more-clothes.jpg", lambda w, h: heap("menu/more-clothes.svg", MORE_HEAP, 0.3)),
    menu_button("button-help.jpg", lambda w, h: [menu_svg("menu/help.svg", "en")]),
    menu_button("button-goodbye.jpg", lambda w, h: [menu_svg("menu/goodbye.svg", "en")]),
    # the shared window icon, and its copies for the desktop menu
    ("icon.ico", "ico", (32, 32), [svg("icon/icon.svg")]),
    ("icon-32.png", "png", (32, 32), [svg("icon/icon.svg")]),
    ("icon-64.png", "png", (64, 64), [svg("icon/icon.svg")]),
    ("icon-128.png", "png", (128, 128), [svg("icon/icon.svg")]),
    # board backgrounds: each doll on its board's plain field
    ("board-brown-boy.jpg", "jpeg", (800, 600), board("brown-boy")),
    ("board-pink-boy.jpg", "jpeg", (800, 600), board("pink-boy")),
    ("board-brown-girl.jpg", "jpeg", (800, 600), board("brown-girl")),
    ("board-pink-girl.jpg", "jpeg", (800, 600), board("pink-girl")),
    # the printable sheets
    ("sheet-dolls.jpg", "jpeg", (800, 600), dolls_sheet()),
    # with the brown boy's three balls, which its menu tile shows
    ("sheet-boys-clothes.jpg", "jpeg-progressive", (800, 600),
     sheet(("black-fleece-jacket", "blue-zigzag-jumper", "orange-shirt", "white-shirt-striped-tie",
           "red-tshirt", "green-tshirt", "jeans", "tracksuit-trousers", "green-shorts", "red-sports-trousers",
           "football-helmet", "green-cap", "swimming-goggles", "tennis-racket", "brown-shoes",
           "green-rubber-boots", "blue-ankle-socks", "yellow-flippers", "skateboard", "red-ball", "oval-ball",
           "tennis-ball"), BOYS)),
    ("sheet-girls-clothes.jpg", "jpeg-progressive", (800, 600),
     sheet(("black-robe", "blue-dress", "white-dress", "orange-dress", "black-fleece-jacket", "yellow-polo-neck",
           "cerise-cat-tshirt",
           "pink-vest", "teal-jeans", "grey-pleated-skirt", "pointed-hat", "cowboy-hat", "white-knee-socks",
           "black-knee-socks", "brick-red-trainers", "blue-star-trainers", "inline-skates"), GIRLS,
           note="pointed-hat")),
    # with the brown boy's navy fleece and riding hat, the coat and the cap its menu tile shows
    ("sheet-more-clothes.jpg", "jpeg-progressive", (800, 600),
     sheet(("western-shirt", "blue-jumper", "light-blue-zip-top", "green-pinstripe-shirt", "navy-fleece-jacket",
           "camouflage-trousers", "white-camouflage-trousers", "teal-jeans", "grey-trousers", "cycle-helmet",
           "riding-hat", "red-round-glasses", "blue-round-glasses", "yellow-knee-socks", "white-trainers",
           "green-rubber-boots", "baseball-bat", "baseball"), BOYS + GIRLS)),
]
PICTURES = with_vectors(PICTURES)


# Garments: every picture that a board's rows name (assets/dolls.json), drawn at its own size in assets/src/garments/<picture>.svg and baked to
# assets/baked/garments/<picture>.gif.
def garment_pictures():
    sizes = load_tables().garment_sizes
    return [("garments/%s.gif" % picture, "gif", size, [svg("garments/%s.svg" % picture)])
            for picture, size in sorted(sizes.items())]


# --- painted words ----------------------------------------------------------------------
# The words painted into the pictures come from the program's translations
# (translations/dolls_<language>.ts, context "Pictures"), so that the pictures and the
# windows say the same. A picture with words is baked once more for every language whose
# words differ from the English, into assets/baked/<language>/, with the English name.

TRANSLATIONS = os.path.join(os.path.dirname(HERE), "translations")


def languages():
    """The translated languages, as their .ts files name them ("fr", "pt_BR")."""
    return sorted(re.match(r"dolls_(.+)\.ts$", name).group(1) for name in os.listdir(TRANSLATIONS)
                  if re.match(r"dolls_(.+)\.ts$", name))


_translations = {}


def picture_words(language):
    """{English words: the same words in `language`} for every painted text."""
    if language not in _translations:
        import xml.etree.ElementTree as ET
        table = {}
        root = ET.parse(os.path.join(TRANSLATIONS, "dolls_%s.ts" % language)).getroot()
        for context in root.iter("context"):
            if context.findtext("name") != "Pictures":
                continue
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.text and translation.get("type") not in ("unfinished", "obsolete", "vanished"):
                    table[message.findtext("source")] = translation.text
        _translations[language] = table
    return _translations[language]


def painted(words, language):
    """`words`, as the English pictures paint them (line breaks as "\n"), in `language`:
    "en" or a language without their translation gives them unchanged. The one place
    where a picture asks for its words, e.g. painted("cut a slit", "fr")."""
    if language == "en":
        return words
    return picture_words(language).get(words, words)


class Words:
    """One text of a source, written there as the placeholder {{key}}: its English
    words, the x and y of each English line and the English font size (in the source's
    units), and the room any language's words may take (x0, y0, x1, y1, in the same
    units). `tspans`: the English lines are written as <tspan> elements, else the
    placeholder is the bare word. Texts of one `group` are painted at one size. The room
    keeps CLEARANCE pixels from the frames (see frames()), which the bake checks."""

    def __init__(self, english, lines, size, room, tspans=True, group=None):
        self.english, self.lines, self.size, self.room, self.tspans = english, lines, size, room, tspans
        self.group = group


WORDS = {
    "menu/background.svg": {
        "boy-dolls": Words("BOY DOLLS", [(175.00, 196.50)], 37.19, (142, 169, 373, 201), group="headings"),
        "girl-dolls": Words("GIRL DOLLS", [(430.00, 199.50)], 40.05, (402, 169, 634, 201), group="headings"),
        "boys-clothes": Words("PRINT A PAGE\nOF BOYS\nCLOTHES",
                              [(196.00, 331.50), (196.50, 350.00), (194.00, 368.50)], 15.25, (122, 319, 288, 369)),
        "girls-clothes": Words("PRINT A PAGE\nOF GIRLS\nCLOTHES",
                               [(412.00, 333.50), (413.00, 352.00), (409.50, 370.50)], 15.24, (332, 319, 498, 380)),
        "all-dolls": Words("PRINT ALL\nTHE\nDOLLS",
                           [(616.50, 333.50), (616.50, 351.75), (613.50, 370.00)], 15.04, (530, 319, 698, 375)),
        "more-clothes": Words("PRINT\nSOME MORE\nCLOTHES",
                              [(188.50, 487.50), (189.50, 506.00), (186.50, 524.50)], 15.22, (116, 472, 280, 536)),
    },
    "menu/help.svg": {"help": Words("HELP", [(36.5, 26.2)], 20, (7, 7, 65, 29), tspans=False)},
    "menu/goodbye.svg": {"goodbye": Words("GOODBYE!", [(50, 90.4)], 15.5, (11, 77, 89, 91), tspans=False)},
}


# What the painted words keep clear of, by CLEARANCE pixels at every density: the frames
# around them (the picture's edge, a frame drawn in it) and the frames beside them (the
# menu's buttons, which the program lays over the background where the tables place
# them), as rectangles (x0, y0, x1, y1) in the picture's 1x pixels.
CLEARANCE = 3


def frames(path):
    """(around, beside): the frames the words of the source `path` must keep clear of."""
    if path == "menu/background.svg":
        beside = [(x, y, x + w, y + h) for x, y, w, h in
                  (b["rect"] for b in load_tables().menu_buttons.values())]
        return [(0, 0, 800, 600)], beside
    if path == "menu/help.svg":
        return [(4, 4, 68, 32)], []  # inside the bevelled edges
    if path == "menu/goodbye.svg":
        return [(7.25, 73.25, 92.75, 94.75)], []  # inside the name plate's outline
    raise SystemExit("%s: no frames given for its words" % path)


def word_ink(path, language, scale):
    """The words' ink in the picture of `path` in `language` baked at `scale`, as
    {key: [(x, y) pixel]}, each pixel given to the text whose room holds it."""
    from PIL import ImageChops
    text = painted_source(path, words_for(path, language), language)
    blank = painted_source(path, {key: "" for key in WORDS[path]}, language)
    w, h = svg_size(text)
    size = (round(w * scale), round(h * scale))
    ss = max(1, SUPERSAMPLE // scale)  # as compose() renders it
    full, empty = (reduce(render(t, size[0] * ss, size[1] * ss), size) for t in (text, blank))
    diff = ImageChops.difference(full, empty).convert("L").point(lambda v: 255 if v > 32 else 0)
    ink = {key: [] for key in WORDS[path]}
    box = diff.getbbox()
    if box:
        px = diff.load()
        rooms = [(key, [v * scale for v in w.room]) for key, w in WORDS[path].items()]
        for y in range(box[1], box[3]):
            for x in range(box[0], box[2]):
                if px[x, y]:
                    key = min(rooms, key=lambda r: max(r[1][0] - x, x + 1 - r[1][2], r[1][1] - y, y + 1 - r[1][3]))[0]
                    ink[key].append((x, y))
    return ink


def clearances(path, language, scale):
    """{key: the least distance, in the picture's own pixels, between the text's ink and a
    frame} for the picture of `path` in `language` baked at `scale`."""
    around, beside = frames(path)
    out = {}
    for key, pixels in word_ink(path, language, scale).items():
        if not pixels:
            raise SystemExit("%s (%s): the words of %s paint nothing" % (path, language, key))
        least = float("inf")
        for x0, y0, x1, y1 in ([v * scale for v in f] for f in around):
            least = min(least, min(min(x - x0, x1 - x - 1, y - y0, y1 - y - 1) for x, y in pixels))
        for x0, y0, x1, y1 in ([v * scale for v in f] for f in beside):
            least = min(least, min(max(x0 - x - 1, x - x1, 0) ** 2 + max(y0 - y - 1, y - y1, 0) ** 2
                                   for x, y in pixels) ** 0.5)
        out[key] = least
    return out


def check_clearance(language_list=None, report=print):
    """Every painted text of every language at least CLEARANCE pixels from every frame, in
    the pixels of the picture at 1x and at every density; stops the bake with the texts
    that are not."""
    faults = []
    for language in ["en"] + list(languages() if language_list is None else language_list):
        for path in WORDS:
            if language != "en" and not any(painted(w.english, language) != w.english for w in WORDS[path].values()):
                continue
            for scale in (1,) + DENSITIES:
                for key, least in clearances(path, language, scale).items():
                    report("clearance %-5s %dx %-20s %-13s %4.1f px" % (language, scale, path, key, least))
                    if least < CLEARANCE:
                        faults.append("%s %dx %s %s: %.1f px from a frame" % (language, scale, path, key, least))
    if faults:
        raise SystemExit("painted words too near a frame (at least %d px):\n  %s" % (CLEARANCE, "\n  ".join(faults)))


# The face the words are painted in. The sources are written in Comic Neue; a language
# whose words need a letter it lacks (Cyrillic, Greek, the Turkish ğ and İ) is painted
# in the first face below that has every letter of its words, in bold and bold italic.
# Andika was drawn for children learning to read; it has Cyrillic and the rest of Latin
# but not Greek, which GFS Neohellenic, a face long used for Greek school books, has.
SOURCE_FACE = "Comic Neue"
FACES = (
    ("Comic Neue", ("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
                    "/usr/share/fonts/opentype/comic-neue/ComicNeue-BoldItalic.otf")),  # fonts-comic-neue
    ("Andika", ("/usr/share/fonts/truetype/andika/Andika-Bold.ttf",
                "/usr/share/fonts/truetype/andika/Andika-BoldItalic.ttf")),  # fonts-sil-andika
    ("GFS Neohellenic", ("/usr/share/fonts/opentype/neohellenic/GFSNeohellenicBold.otf",
                         "/usr/share/fonts/opentype/neohellenic/GFSNeohellenicBoldIt.otf")),  # fonts-gfs-neohellenic
)

_letters = {}


def letters(path):
    """The characters a font file has a glyph for."""
    if path not in _letters:
        from fontTools.ttLib import TTFont  # python3-fonttools
        if not os.path.exists(path):
            raise SystemExit("%s is missing: install its Debian package" % path)
        _letters[path] = set(TTFont(path).getBestCmap())
    return _letters[path]


_faces = {}


def face(language):
    """(family, bold file) of the face that paints `language`'s words: the first of FACES
    with every letter of them."""
    if language not in _faces:
        words = "".join(picture_words(language).values()) if language != "en" else ""
        needed = {ord(c) for c in words if not c.isspace()}
        for family, files in FACES:
            if all(needed <= letters(f) for f in files):
                _faces[language] = (family, files[0])
                break
        else:
            missing = "".join(sorted(chr(c) for c in needed - letters(FACES[-1][1][0])))
            raise SystemExit("no face paints the %s words (%s)" % (language, missing))
    return _faces[language]


def painted_source(path, subst, language):
    """A source with painted words, its placeholders filled, in `language`'s face."""
    text = source_text(path, subst)
    family = face(language)[0]
    if family != SOURCE_FACE:
        marked = 'font-family="%s"' % SOURCE_FACE
        if marked not in text:
            raise SystemExit("%s names no %s to replace" % (path, marked))
        text = text.replace(marked, 'font-family="%s"' % family)
    return text


def xml_text(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def tspans(lines, size=None):
    """The lines as the sources write them: one <tspan> a line, [(x, y, words)]."""
    font = "" if size is None else ' font-size="%.2f"' % size
    return "\n" + "".join('    <tspan x="%.2f" y="%.2f"%s>%s</tspan>\n' % (x, y, font, xml_text(t))
                          for x, y, t in lines) + "  "


def english_words(path):
    return {key: tspans([(x, y, t) for (x, y), t in zip(w.lines, w.english.split("\n"))]) if w.tspans
            else xml_text(w.english) for key, w in WORDS[path].items()}


def ink(path, subst, key, content, language):
    """Where `content` in place of {{key}} puts ink: an image of True where it does."""
    text = painted_source(path, dict(subst, **{key: ""}), language)
    w, h = svg_size(text)
    k = 2 if w >= 400 else SUPERSAMPLE  # pictures are measured at least twice as large
    size = (round(w * k), round(h * k))
    empty = render(text, *size)
    full = render(painted_source(path, dict(subst, **{key: content}), language), *size)
    from PIL import ImageChops
    diff = ImageChops.difference(empty, full).convert("L").point(lambda v: 255 if v > 48 else 0)
    return diff, k


def ink_boxes(diff, k, baselines, size):
    """The ink box of each line (x0, y0, x1, y1 in source units), by its baseline."""
    px = diff.load()
    w, h = diff.size
    boxes = [None] * len(baselines)
    for y in range(h):
        row = [x for x in range(w) if px[x, y]]
        if not row:
            continue
        sy = y / k
        line = next((i for i, b in enumerate(baselines) if sy <= b + 0.3 * size), len(baselines) - 1)
        box = boxes[line]
        x0, x1 = row[0] / k, (row[-1] + 1) / k
        boxes[line] = (x0, sy, x1, (y + 1) / k) if box is None else \
            (min(box[0], x0), min(box[1], sy), max(box[2], x1), (y + 1) / k)
    return boxes


def x_scale(path, key):
    """How much the text element's own transform narrows it (1 where it has none)."""
    with open(os.path.join(SRC, path), encoding="utf-8") as f:
        m = re.search(r'<text[^>]*transform="matrix\(([-\d.]+)[^>]*>\{\{%s\}\}' % re.escape(key), f.read())
    return float(m.group(1)) if m else 1.0


def lay_out(path, key, words, language, most=None):
    """(font size, the placeholder's text) for `words`: as large as the English (or
    `most`), smaller where the words need it to fit the room, and centred where the
    English words are."""
    english_text = WORDS[path][key]
    subst = english_words(path)
    lines = words.split("\n")
    ys = [y for _, y in english_text.lines]
    step = (ys[-1] - ys[0]) / (len(ys) - 1) if len(ys) > 1 else english_text.size * 1.2
    middle = (ys[0] + ys[-1]) / 2
    x = sum(x for x, _ in english_text.lines) / len(english_text.lines)

    def text_for(size, placed):
        if english_text.tspans:
            return tspans(placed, size)
        (px, py, t), = placed
        return '<tspan x="%.2f" y="%.2f" font-size="%.2f">%s</tspan>' % (px, py, size, xml_text(t))

    def measure(size, placed, face_of=language):
        diff, k = ink(path, subst, key, text_for(size, placed), face_of)
        return ink_boxes(diff, k, [y for _, y, _ in placed], size)

    english = measure(english_text.size, [(x, y, t) for (x, y), t in zip(english_text.lines, english_text.english.split("\n"))], "en")
    centre_x = sum((b[0] + b[2]) / 2 for b in english) / len(english)
    centre_y = (english[0][1] + english[-1][3]) / 2
    rx0, ry0, rx1, ry1 = english_text.room

    size = english_text.size if most is None else min(most, english_text.size)
    scale = size / english_text.size
    placed = [(x, middle + (i - (len(lines) - 1) / 2) * step * scale, t) for i, t in enumerate(lines)]
    for _ in range(4):  # the size that fits, found in a step or two
        boxes = measure(size, placed)
        widest = max(b[2] - b[0] for b in boxes)
        tall = boxes[-1][3] - boxes[0][1]
        fit = min(1.0, (rx1 - rx0 - 2) / widest, (ry1 - ry0 - 1) / tall)
        if fit >= 1.0:
            break
        size *= fit * 0.98
        scale *= fit * 0.98
        placed = [(x, middle + (i - (len(lines) - 1) / 2) * step * scale, t) for i, t in enumerate(lines)]
    else:
        boxes = measure(size, placed)
    # centre every line across, and the block up and down, on the English words
    sx = x_scale(path, key)
    top, bottom = boxes[0][1], boxes[-1][3]
    dy = centre_y - (top + bottom) / 2
    dy = max(ry0 + 0.5 - top, min(dy, ry1 - 0.5 - bottom))  # accents and cedillas stay in the room
    def across(b):  # on the English words' centre, but never out of the room
        return max(rx0 + 0.5 - b[0], min(centre_x - (b[0] + b[2]) / 2, rx1 - 0.5 - b[2]))
    placed = [(px + across(b) / sx, py + dy, t) for (px, py, t), b in zip(placed, boxes)]
    boxes = measure(size, placed)
    for b, (_, _, t) in zip(boxes, placed):
        if b[0] < rx0 or b[2] > rx1 or b[1] < ry0 or b[3] > ry1:
            raise SystemExit("%s: %r does not fit %s: %s" % (path, t, english_text.room, b))
    return size, text_for(size, placed)


_laid_out = {}


def words_for(path, language):
    """The placeholders of a source filled with its words in `language`."""
    if language == "en":
        return english_words(path)
    if (path, language) not in _laid_out:
        subst = english_words(path)
        laid = {}
        for key, text in WORDS[path].items():
            words = painted(text.english, language)
            if words != text.english:
                laid[key] = lay_out(path, key, words, language)
        # the texts of a group (the two headings) all take the size of the smallest
        for group in {w.group for w in WORDS[path].values() if w.group}:
            keys = [key for key, w in WORDS[path].items() if w.group == group and key in laid]
            least = min((laid[key][0] for key in keys), default=None)
            for key in keys:
                if laid[key][0] > least:
                    laid[key] = lay_out(path, key, painted(WORDS[path][key].english, language), language, least)
        for key, (_, text) in laid.items():
            subst[key] = text
        _laid_out[path, language] = subst
    return _laid_out[path, language]


LOCAL_PICTURES = [row for row in PICTURES if row[3] and row[3][0][0] == "painted"]


def local_sheets(language):
    """The clothes sheets with a note, once more in `language` where the note's words
    differ: the window's picture in <language>/, the printer's drawing in sheets/<language>/."""
    if painted(SLIT_NOTE, language) == SLIT_NOTE:
        return []
    rows = []
    for name, kind, size, layers in PICTURES:
        if layers and layers[0][0] == "sheet" and layers[0][4]:
            _, vector, garments, boards, note, _ = layers[0]
            folder, file = os.path.split(vector)
            rows.append(("%s/%s" % (language, name), kind, size,
                         sheet(garments, boards, note, language, vector=os.path.join(folder, language, file))))
    return rows


def local_pictures():
    """Every picture with painted words once more per language, where its words differ."""
    rows = []
    for language in languages():
        rows += local_sheets(language)
        for name, kind, size, layers in LOCAL_PICTURES:
            path = layers[0][1]
            if any(painted(w.english, language) != w.english for w in WORDS[path].values()):
                rows.append(("%s/%s" % (language, name), kind, size,
                             [menu_svg(path, language)] + layers[1:]))
    return rows


# --- rendering -------------------------------------------------------------------------


def source_text(path, subst):
    with open(os.path.join(SRC, path), encoding="utf-8") as f:
        text = f.read()
    for key, value in subst.items():
        text = text.replace("{{" + key + "}}", value)
    return text


def svg_size(text):
    """The source's own width and height (from its viewBox)."""
    m = re.search(r'viewBox="\s*([-\d.]+)[\s,]+([-\d.]+)[\s,]+([-\d.]+)[\s,]+([-\d.]+)', text)
    if not m:
        raise SystemExit("source has no viewBox")
    return float(m.group(3)), float(m.group(4))


def render(text, w, h):
    """Renders SVG text to an RGBA image of exactly w x h pixels."""
    png = subprocess.run(
        ["rsvg-convert", "--width", str(w), "--height", str(h), "--format=png"],
        input=text.encode("utf-8"), capture_output=True, check=True).stdout
    img = Image.open(io.BytesIO(png)).convert("RGBA")
    if img.size != (w, h):
        img = img.resize((w, h), Image.LANCZOS)
    return img


def reduce(img, size):
    """Downsamples with premultiplied alpha, so transparent pixels add no dark fringes."""
    return img.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")


_drawn = {}


def sheet_drawing(layer):
    """A sheet layer's vector drawing, composed and written to its file once per run
    (every density of the sheet is rasterised from the same drawing)."""
    kind, vector = layer[:2]
    if vector not in _drawn:
        import sheets  # needs python3-svgelements, python3-shapely, python3-fonttools
        if kind == "sheet":
            text = sheets.clothes_sheet(layer[2], layer[3], render, note=layer[4],
                                        note_words=painted(SLIT_NOTE, layer[5]), note_font=face(layer[5])[1])
        else:
            text = sheets.dolls_sheet({name: DOLL[name][:2] for name in DOLL}, render)
        os.makedirs(os.path.dirname(os.path.join(OUT, vector)), exist_ok=True)
        with open(os.path.join(OUT, vector), "w", encoding="utf-8") as f:
            f.write(text)
        _drawn[vector] = text
    return _drawn[vector]


def compose(size, layers, scale=1):
    """The layers on a canvas of `size` (the 1x size) times `scale`: every vector layer is
    rendered at that density, with its boxes in 1x pixels multiplied out."""
    size = (size[0] * scale, size[1] * scale)
    ss = max(1, SUPERSAMPLE // scale)  # the sources are rendered at the same size for every density
    w, h = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    for layer in layers:
        kind = layer[0]
        if kind == "fill":
            canvas.alpha_composite(Image.new("RGBA", size, layer[1]))
        elif kind == "svg":
            text = source_text(layer[1], layer[2])
            if 'shape-rendering="crispEdges"' in text:  # pixel art (the icon): every pixel as drawn
                canvas.alpha_composite(render(text, w, h))
            else:
                canvas.alpha_composite(reduce(render(text, w * ss, h * ss), size))
        elif kind == "place":
            _, path, crop, box, align, subst = layer
            text = source_text(path, subst)
            sw, sh = svg_size(text)
            x0, y0, x1, y1 = crop
            bx, by, bw, bh = (v * scale for v in box)
            fit = min(bw / (x1 - x0), bh / (y1 - y0))
            tw, th = max(1, round((x1 - x0) * fit)), max(1, round((y1 - y0) * fit))
            k = fit * ss
            full = render(text, round(sw * k), round(sh * k))
            part = full.crop((round(x0 * k), round(y0 * k), round(x1 * k), round(y1 * k)))
            part = reduce(part, (tw, th))
            px = bx + (bw - tw) // 2
            py = by + (bh - th) if align == "bottom" else by + (bh - th) // 2
            canvas.alpha_composite(part, (px, py))
        elif kind == "painted":
            text = painted_source(layer[1], words_for(layer[1], layer[2]), layer[2])
            canvas.alpha_composite(reduce(render(text, w * ss, h * ss), size))
        elif kind in ("sheet", "dolls-sheet"):
            text = sheet_drawing(layer)
            canvas.alpha_composite(reduce(render(text, w * ss, h * ss), size))
        else:
            raise SystemExit("unknown layer " + kind)
    return canvas


# --- writers ---------------------------------------------------------------------------


def flatten(img, ground=(255, 255, 255)):
    base = Image.new("RGBA", img.size, ground + (255,))
    base.alpha_composite(img)
    return base.convert("RGB")


def write_jpeg(img, path, progressive, scale=1):
    # The 2x pictures keep colour at half their resolution (the 1x pictures' own) and a
    # slightly lower quality: their detail is in the dark outlines, and they are many.
    quality, subsampling = (92, 0) if scale == 1 else (88, 2)
    flatten(img).save(path, "JPEG", quality=quality, subsampling=subsampling, optimize=True,
                      progressive=progressive, dpi=(72 * scale, 72 * scale))


OUTLINE = (40, 30, 35)  # the dark outline colour: edge pixels are baked over it
TRANSPARENT_CANDIDATES = [(255, 0, 255), (0, 255, 255), (0, 255, 0), (255, 255, 0),
                          (1, 2, 3), (254, 1, 253)]


def write_gif(img, path, form="GIF"):
    """GIF89a, one frame, one transparent index whose colour no opaque pixel has.
    A GIF has no partial transparency: pixels at least half covered become opaque,
    blended over the outline colour so no light halo shows on a coloured field.
    form="PNG" writes the same picture as a PNG with that palette and transparent index."""
    w, h = img.size
    px = img.load()
    rgb = Image.new("RGB", img.size)
    out = rgb.load()
    mask = []
    for y in range(h):
        for x in range(w):
            r, g, b, a = px[x, y]
            if a >= 128:
                t = a / 255.0
                out[x, y] = tuple(round(c * t + o * (1 - t)) for c, o in zip((r, g, b), OUTLINE))
                mask.append(True)
            else:
                out[x, y] = OUTLINE
                mask.append(False)
    pal_img = rgb.quantize(colors=255, method=Image.MEDIANCUT, dither=Image.NONE)
    palette = pal_img.getpalette()[:255 * 3]
    used = {tuple(palette[i * 3:i * 3 + 3]) for i in range(len(palette) // 3)}
    key = next(c for c in TRANSPARENT_CANDIDATES if c not in used)
    palette = palette + [0] * (255 * 3 - len(palette)) + list(key)
    data = list(pal_img.getdata())
    data = [v if m else 255 for v, m in zip(data, mask)]
    final = Image.new("P", img.size)
    final.putpalette(palette)
    final.putdata(data)
    final.save(path, form, transparency=255, optimize=False)


def source_colours(layers):
    """The flat colours written in the SVG sources of a picture."""
    colours = []
    for layer in layers:
        if layer[0] in ("svg", "place"):
            text = source_text(layer[1], layer[-1])
            for hexa in re.findall(r"#([0-9a-fA-F]{6})\b", text):
                rgb = tuple(int(hexa[i:i + 2], 16) for i in (0, 2, 4))
                if rgb not in colours:
                    colours.append(rgb)
    return colours


def write_ico(img, path, colours):
    """A 32 x 32 icon in 16 colours (4 bits per pixel) with a 1-bit transparency mask.
    Where the sources use sixteen colours or fewer, every pixel takes the nearest of
    them, so the icon keeps the drawing's own flat colours."""
    w, h = img.size
    opaque = [a >= 128 for a in img.getchannel("A").getdata()]
    rgb = flatten(img, OUTLINE)  # edge pixels darken towards the outline, no light halo
    if 0 < len(colours) <= 16:
        flat = [c for rgb3 in colours for c in rgb3]
    else:
        seen = [p for p, o in zip(rgb.getdata(), opaque) if o]
        strip = Image.new("RGB", (len(seen), 1))
        strip.putdata(seen)
        flat = strip.quantize(colors=16, method=Image.MEDIANCUT, dither=Image.NONE).getpalette()[:48]
    palette_image = Image.new("P", (1, 1))
    palette_image.putpalette(flat + flat[:3] * (256 - len(flat) // 3))  # no stray extra entries
    q = rgb.quantize(palette=palette_image, dither=Image.NONE)
    pal = (q.getpalette() + [0] * 48)[:48]
    idx = [min(i, 15) for i in q.getdata()]
    xor = bytearray()
    andmask = bytearray()
    for y in reversed(range(h)):  # bottom-up rows
        row = idx[y * w:(y + 1) * w]
        for x in range(0, w, 2):
            xor.append((row[x] << 4) | row[x + 1])
        bits = bytearray((w + 31) // 32 * 4)
        for x in range(w):
            if not opaque[y * w + x]:
                bits[x // 8] |= 0x80 >> (x % 8)
        andmask += bits
    colours = b"".join(bytes((pal[i * 3 + 2], pal[i * 3 + 1], pal[i * 3], 0)) for i in range(16))
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 4, 0, len(xor) + len(andmask),
                         0, 0, 16, 0)
    image = header + colours + bytes(xor) + bytes(andmask)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, 1))
        f.write(struct.pack("<BBBBHHII", w, h, 16, 0, 1, 4, len(image), 6 + 16))
        f.write(image)


# --- densities ---------------------------------------------------------------------------
# Every picture the program shows is baked once more for screens of twice the density,
# beside the 1x file as NAME@2x.EXT (the name Qt gives such files), from the same sources,
# in the same format, at twice the width and height. The 1x files are not touched. The
# program draws the 2x pixels on any screen above 1x, reduced smoothly for fractional
# scales. The desktop icon copies (kind "png") are sizes of their own and get none.
# Garments are the one exception to "the same format": their 2x pictures are PNGs with the
# same kind of palette and one transparent index, as a GIF four times the size decodes
# too slowly for a board to open within a frame.

DENSITIES = (2,)


def dense_name(name, scale):
    """The file name of `name` baked for `scale`: "garments/jeans.gif" -> "garments/jeans@2x.gif"."""
    if scale == 1:
        return name
    base, ext = os.path.splitext(name)
    return "%s@%dx%s" % (base, scale, ".png" if ext == ".gif" else ext)


def with_densities(rows):
    """Each row once per density, as (file name, kind, 1x size, layers, scale)."""
    out = []
    for name, kind, size, layers in rows:
        out.append((name, kind, size, layers, 1))
        if kind != "png":
            out.extend((dense_name(name, k), kind, size, layers, k) for k in DENSITIES)
    return out


def bake(name, kind, size, layers, scale=1):
    img = compose(size, layers, scale)
    path = os.path.join(OUT, name)
    if kind == "jpeg":
        write_jpeg(img, path, progressive=False, scale=scale)
    elif kind == "jpeg-progressive":
        write_jpeg(img, path, progressive=True, scale=scale)
    elif kind == "gif":
        write_gif(img, path, "GIF" if scale == 1 else "PNG")
    elif kind == "ico":
        write_ico(img, path, source_colours(layers))
    elif kind == "png":
        img.save(path, "PNG")
    else:
        raise SystemExit("unknown kind " + kind)
    print("baked", name, "%dx%d" % img.size)


def main(argv):
    rows = with_densities(PICTURES + garment_pictures() + local_pictures())
    if "--list" in argv:
        for row in rows:
            print(row[0])
        return
    wanted = set(argv)
    if "--check-words" in argv:
        check_clearance()
        return
    painted_rows = {row[0] for row in rows if row[3][0][0] == "painted"}
    if not wanted:
        check_clearance(report=lambda line: None)
    elif wanted & painted_rows:  # the languages of the pictures asked for
        check_clearance([l for l in languages() if any(n.startswith(l + "/") for n in wanted & painted_rows)],
                        report=lambda line: None)
    os.makedirs(os.path.join(OUT, "garments"), exist_ok=True)
    for language in languages():
        os.makedirs(os.path.join(OUT, language), exist_ok=True)
    for row in rows:
        if not wanted or row[0] in wanted:
            bake(*row)


if __name__ == "__main__":
    main(sys.argv[1:])
