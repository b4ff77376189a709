"""The program's tables as the scripts read them, from assets/tables.json.

The file is written from the program's own tables by the dolls_export_tables tool
(`build/dolls_export_tables assets/tables.json`), and a test fails whenever it differs from
what the program holds. Loading checks every field and the facts that tie the tables
together, and stops with a TableError naming the first fault and where it is.

Rectangles are [left, top, width, height]: in twips, except an item's put-on and take-off
rectangles, which are in its board's units.
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PATH = os.path.join(HERE, "tables.json")
GARMENT_SOURCES = os.path.join(HERE, "src", "garments")

# The boards by the short names the scripts use on their command lines: each board's window,
# and the doll it dresses as the pictures name it (assets/src/dolls/<doll>.svg).
BOARD_WINDOWS = {"brownboy": "Frmbboy", "pinkboy": "Frmpinkboy", "browngirl": "Frmbgirl", "pinkgirl": "Frmpgirl"}
BOARD_DOLLS = {"brownboy": "brown-boy", "pinkboy": "pink-boy", "browngirl": "brown-girl", "pinkgirl": "pink-girl"}


class TableError(Exception):
    pass


# What each kind of record holds. A type, a tuple of types, or a check function; extra
# fields are allowed, so that a new column does not break an older script.
def _rect(value):
    return isinstance(value, list) and len(value) == 4 and all(_int(v) for v in value)


def _size(value):
    return isinstance(value, list) and len(value) == 2 and all(_int(v) and v > 0 for v in value)


def _point(value):
    return isinstance(value, list) and len(value) == 2 and all(_int(v) for v in value)


def _int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def _number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def _units(value):
    return isinstance(value, list) and len(value) == 2 and all(_number(v) and v > 0 for v in value)


def _binding(value):
    return value in ("normal", "reversed")


def _picture(value):
    return value is None or isinstance(value, str)


TOP = {"twipsPerPixel": _int, "windows": list, "menuButtons": list, "boards": list, "sheets": list}
WINDOW = {"name": str, "caption": str, "background": dict, "picture": _picture, "storedClient": _rect,
          "placement": str, "maximised": bool, "minMaxBoxes": bool, "sharedIcon": bool}
MENU_BUTTON = {"name": str, "rect": _rect, "pixels": _rect, "centre": _point, "picture": str, "size": _size}
BUTTON = {"name": str, "caption": str, "rect": _rect, "pixels": _rect, "centre": _point}
BOARD = {"window": str, "units": _units, "back": dict, "items": list, "emptyPictures": list}
ITEM = {"name": str, "picture": str, "size": _size, "start": _rect, "putOn": _rect, "takeOff": _rect,
        "binding": _binding}
EMPTY_PICTURE = {"name": str, "rect": _rect, "pixels": _rect}
SHEET = {"window": str, "picture": dict, "buttons": list, "informationIcon": bool}
SHEET_PICTURE = {"name": str, "rect": _rect, "pixels": _rect, "picture": str, "vector": str}


def _fields(record, kinds, where):
    if not isinstance(record, dict):
        raise TableError("%s: not an object" % where)
    for name, kind in kinds.items():
        if name not in record:
            raise TableError("%s: missing %r" % (where, name))
        value = record[name]
        if isinstance(kind, type):
            ok = isinstance(value, kind) and not (kind is not bool and isinstance(value, bool))
        else:
            ok = kind(value)
        if not ok:
            raise TableError("%s: %r has the wrong type or form: %r" % (where, name, value))
    return record


def _unique(names, what, where):
    seen = set()
    for name in names:
        if name in seen:
            raise TableError("%s: %s %r appears twice" % (where, what, name))
        seen.add(name)


def twips_to_pixels(twips, twips_per_pixel):
    """To the nearest whole pixel, halves away from zero, as the program rounds."""
    pixels = twips / twips_per_pixel
    return int(math.copysign(math.floor(abs(pixels) + 0.5), pixels))


class Tables:
    def __init__(self, data, garment_sources):
        _fields(data, TOP, "tables")
        self.twips_per_pixel = data["twipsPerPixel"]
        if self.twips_per_pixel <= 0:
            raise TableError("tables: twipsPerPixel must be positive")
        self.windows = self._each(data["windows"], WINDOW, "windows", "name", "window")
        self.menu_buttons = self._each(data["menuButtons"], MENU_BUTTON, "menuButtons", "name", "button")

        self.boards = self._each(data["boards"], BOARD, "boards", "window", "board")
        self.garment_sizes = {}
        for i, board in enumerate(data["boards"]):
            where = "boards[%d]" % i
            self._window(board["window"], where)
            self._each([board["back"]], BUTTON, where + ".back", "name", "button")
            self._each(board["emptyPictures"], EMPTY_PICTURE, where + ".emptyPictures", "name", "picture")
            self._each(board["items"], ITEM, where + ".items", "name", "item")
            for j, item in enumerate(board["items"]):
                self._garment(item, garment_sources, "%s.items[%d]" % (where, j))

        self.sheets = self._each(data["sheets"], SHEET, "sheets", "window", "sheet")
        for i, sheet in enumerate(data["sheets"]):
            where = "sheets[%d]" % i
            self._window(sheet["window"], where)
            self._each([sheet["picture"]], SHEET_PICTURE, where + ".picture", "name", "picture")
            self._each(sheet["buttons"], BUTTON, where + ".buttons", "name", "button")

    def _each(self, records, kinds, where, key, what):
        """Checks the records of one list and returns them by their key, which must be unique."""
        for i, record in enumerate(records):
            at = where if where.endswith((".back", ".picture")) else "%s[%d]" % (where, i)
            _fields(record, kinds, at)
            if "pixels" in kinds:
                self._placed(record, at)
        _unique([r[key] for r in records], what, where)
        return {r[key]: r for r in records}

    def _garment(self, item, garment_sources, at):
        for name in ("start", "putOn", "takeOff"):
            if item[name][2] <= 0 or item[name][3] <= 0:
                raise TableError("%s: %s %r has no area" % (at, name, item["name"]))
        picture = item["picture"]
        if not os.path.exists(os.path.join(garment_sources, picture + ".svg")):
            raise TableError("%s: %r names picture %r, which has no source %s.svg" % (at, item["name"], picture, picture))
        size = tuple(item["size"])
        if self.garment_sizes.setdefault(picture, size) != size:
            raise TableError("%s: picture %r is %dx%d here, %dx%d elsewhere"
                             % (at, picture, size[0], size[1], *self.garment_sizes[picture]))

    def _window(self, name, where):
        if name not in self.windows:
            raise TableError("%s: no window %r" % (where, name))

    def _placed(self, record, where):
        """A record's pixel rectangle and centre must be those of its twip rectangle."""
        pixels = self.pixels(record["rect"])
        if record["pixels"] != pixels:
            raise TableError("%s: pixels %r are not those of %r (%r)" % (where, record["pixels"], record["rect"], pixels))
        if "centre" in record:
            left, top, width, height = pixels
            centre = [(2 * left + width - 1) // 2, (2 * top + height - 1) // 2]
            if record["centre"] != centre:
                raise TableError("%s: centre %r is not that of %r" % (where, record["centre"], pixels))

    def pixels(self, rect, units=(1.0, 1.0)):
        """A rectangle in twips, or in board units with the board's units, in pixels."""
        scale = (units[0], units[1], units[0], units[1])
        return [twips_to_pixels(v * s, self.twips_per_pixel) for v, s in zip(rect, scale)]

    def board(self, key):
        """A board by its short name (brownboy, pinkboy, browngirl, pinkgirl)."""
        if key not in BOARD_WINDOWS:
            raise TableError("no board %r" % key)
        return self.boards[BOARD_WINDOWS[key]]


_committed = None


def load(path=None, garment_sources=GARMENT_SOURCES):
    """The tables of a file, by default the committed one (read once per run)."""
    global _committed
    if path is None:
        if _committed is None:
            _committed = _read(PATH, GARMENT_SOURCES)
        return _committed
    return _read(path, garment_sources)


def _read(path, garment_sources):
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as error:
        raise TableError("%s: %s" % (path, error)) from None
    try:
        return Tables(data, garment_sources)
    except TableError as error:
        raise TableError("%s: %s" % (path, error)) from None
