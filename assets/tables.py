"""The program's data file, assets/dolls.json, as the scripts read it.

The program compiles the same file in and reads it at run time; the tests check what must
hold of its rows. Loading checks every field and the facts that tie the rows together, and
stops with a TableError naming the first fault and where it is.

Rectangles are [left, top, width, height] in logical pixels, as the windows place them.
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
PATH = os.path.join(HERE, "dolls.json")
GARMENT_SOURCES = os.path.join(HERE, "src", "garments")

# The boards by the short names the scripts use on their command lines: each board's window,
# and the doll it dresses as the pictures name it (assets/src/dolls/<doll>.svg).
BOARD_WINDOWS = {"brownboy": "Frmbboy", "pinkboy": "Frmpinkboy", "browngirl": "Frmbgirl", "pinkgirl": "Frmpgirl"}
BOARD_DOLLS = {"brownboy": "brown-boy", "pinkboy": "pink-boy", "browngirl": "brown-girl", "pinkgirl": "pink-girl"}
SHEET_WINDOWS = ("Frmdoll", "Frmbyscloth", "Frmglscloth", "Frmmore")
WINDOWS = ("Frmstart",) + tuple(BOARD_WINDOWS.values()) + SHEET_WINDOWS + ("Frmhelpdoll",)


class TableError(Exception):
    pass


# What each kind of record holds. A type, a tuple of types, or a check function; extra
# fields are allowed, so that a new column does not break an older script.
def _int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def _rect(value):
    return isinstance(value, list) and len(value) == 4 and all(_int(v) for v in value)


def _size(value):
    return isinstance(value, list) and len(value) == 2 and all(_int(v) and v > 0 for v in value)


def _text(value):
    return isinstance(value, str) and value != ""


def _colour(value):
    return isinstance(value, str) and re.fullmatch("#[0-9a-fA-F]{6}", value) is not None


def _picture(value):
    return value is None or _text(value)


def _one_of(*values):
    return lambda value: value in values


FONT = {"family": _text, "pixels": _int, "bold": bool}
TOP = {"windows": list, "menuButtons": list, "help": dict, "boards": list, "sheets": list}
WINDOW = {"name": _one_of(*WINDOWS), "caption": _text, "background": lambda v: v == "buttonFace" or _colour(v),
          "picture": _picture, "client": _rect, "placement": _one_of("centreScreen", "stored", "systemDefault"),
          "maximised": bool, "minMaxBoxes": bool, "sharedIcon": bool}
MENU_BUTTON = {"name": _text, "rect": _rect, "picture": _text, "size": _size, "accessibleName": _text}
BUTTON = {"name": _text, "caption": _text, "rect": _rect, "background": _colour, "font": dict, "tabIndex": _int}
LABEL = {"name": _text, "rect": _rect, "font": dict}
HELP = {"labels": list, "buttons": list}
BOARD = {"window": _one_of(*BOARD_WINDOWS.values()), "doll": _text, "undressed": _text, "back": dict, "items": list,
         "emptyPictures": list}
ITEM = {"name": _text, "picture": _text, "size": _size, "start": _rect, "putOn": _rect, "takeOff": _rect,
        "description": _text, "binding": _one_of("normal", "reversed")}
EMPTY_PICTURE = {"name": _text, "rect": _rect}
SHEET = {"window": _one_of(*SHEET_WINDOWS), "picture": dict, "print": dict, "back": dict, "informationIcon": bool}
SHEET_PICTURE = {"name": _text, "rect": _rect, "picture": _text, "vector": _text, "description": _text}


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
        if kind is _rect and (value[2] <= 0 or value[3] <= 0):
            raise TableError("%s: %r %r has no area" % (where, name, record.get("name", "")))
        if name == "font":
            _fields(value, FONT, where + ".font")
    return record


def _unique(names, what, where):
    seen = set()
    for name in names:
        if name in seen:
            raise TableError("%s: %s %r appears twice" % (where, what, name))
        seen.add(name)


def _each(records, kinds, where, key, what):
    """Checks the records of one list and returns them by their key, which must be unique."""
    for i, record in enumerate(records):
        _fields(record, kinds, "%s[%d]" % (where, i))
    _unique([r[key] for r in records], what, where)
    return {r[key]: r for r in records}


class Tables:
    def __init__(self, data, garment_sources):
        _fields(data, TOP, "dolls")
        self.windows = _each(data["windows"], WINDOW, "windows", "name", "window")
        missing = [w for w in WINDOWS if w not in self.windows]
        if missing:
            raise TableError("windows: no row for window %r" % missing[0])
        self.menu_buttons = _each(data["menuButtons"], MENU_BUTTON, "menuButtons", "name", "button")
        self.help = _fields(data["help"], HELP, "help")
        _each(self.help["labels"], LABEL, "help.labels", "name", "label")
        _each(self.help["buttons"], BUTTON, "help.buttons", "name", "button")

        self.boards = _each(data["boards"], BOARD, "boards", "window", "board")
        self.garment_sizes = {}
        for i, board in enumerate(data["boards"]):
            where = "boards[%d]" % i
            _fields(board["back"], BUTTON, where + ".back")
            _each(board["emptyPictures"], EMPTY_PICTURE, where + ".emptyPictures", "name", "picture")
            _each(board["items"], ITEM, where + ".items", "name", "item")
            for j, item in enumerate(board["items"]):
                self._garment(item, garment_sources, "%s.items[%d]" % (where, j))
        self._every(self.boards, BOARD_WINDOWS.values(), "boards")

        self.sheets = _each(data["sheets"], SHEET, "sheets", "window", "sheet")
        for i, sheet in enumerate(data["sheets"]):
            where = "sheets[%d]" % i
            _fields(sheet["picture"], SHEET_PICTURE, where + ".picture")
            _fields(sheet["print"], BUTTON, where + ".print")
            _fields(sheet["back"], BUTTON, where + ".back")
            if sheet["print"]["name"] == sheet["back"]["name"]:
                raise TableError("%s: PRINT and BACK TO MENU are both %r" % (where, sheet["back"]["name"]))
        self._every(self.sheets, SHEET_WINDOWS, "sheets")

    @staticmethod
    def _every(rows, windows, where):
        for window in windows:
            if window not in rows:
                raise TableError("%s: no row for window %r" % (where, window))

    def _garment(self, item, garment_sources, at):
        picture = item["picture"]
        if not os.path.exists(os.path.join(garment_sources, picture + ".svg")):
            raise TableError("%s: %r names picture %r, which has no source %s.svg" % (at, item["name"], picture, picture))
        size = tuple(item["size"])
        if self.garment_sizes.setdefault(picture, size) != size:
            raise TableError("%s: picture %r is %dx%d here, %dx%d elsewhere"
                             % (at, picture, size[0], size[1], *self.garment_sizes[picture]))

    def board(self, key):
        """A board by its short name (brownboy, pinkboy, browngirl, pinkgirl)."""
        if key not in BOARD_WINDOWS:
            raise TableError("no board %r" % key)
        return self.boards[BOARD_WINDOWS[key]]

    def menu_size(self, picture):
        """The own size of a menu button's picture by its file name ("button-help.jpg")."""
        for button in self.menu_buttons.values():
            if button["picture"].rsplit("/", 1)[-1] == picture:
                return tuple(button["size"])
        raise TableError("no menu button shows %r" % picture)


def centre(rect):
    """Where a click lands in the middle of a rectangle, as Qt's QRect::center() has it:
    the mean of the first and last pixel, rounded towards zero."""
    left, top, width, height = rect
    return [int((2 * left + width - 1) / 2), int((2 * top + height - 1) / 2)]


_committed = None


def load(path=None, garment_sources=GARMENT_SOURCES):
    """The data of a file, by default the committed one (read once per run)."""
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
