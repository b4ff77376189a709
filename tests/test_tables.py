#!/usr/bin/python3
"""The scripts' reading of assets/dolls.json: the committed file loads, and a small file
with one fault of each kind is refused with a message that names the fault and its place."""
import copy
import json
import os
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "assets"))
import tables  # noqa: E402


def button(name, rect):
    return {"name": name, "caption": "BACK TO MENU", "rect": rect, "background": "#00ff00",
            "font": {"family": "NewZurica", "pixels": 16, "bold": True}, "tabIndex": 0}


def item(name, picture, size=(10, 20), start=(0, 0, 10, 20)):
    return {"name": name, "picture": picture, "size": list(size), "start": list(start),
            "putOn": [200, 0, 10, 20], "takeOff": list(start), "description": "red T-shirt", "binding": "normal"}


def window(name):
    return {"name": name, "caption": "BROWN BOY", "background": "buttonFace", "picture": None,
            "client": [0, -11, 794, 575], "placement": "stored", "maximised": True, "minMaxBoxes": False,
            "sharedIcon": True}


def board(name):
    return {"window": name, "doll": "Brown boy", "undressed": "wearing only his briefs",
            "back": button("Cmdback", [222, 504, 115, 49]),
            "items": [item("Imredt", "red-tshirt"), item("Imgt", "green-tshirt")], "emptyPictures": []}


def sheet(name):
    return {"window": name, "picture": {"name": "Imgdoll", "rect": [12, 42, 638, 481], "picture": ":/pictures/sheet-dolls.jpg",
                                        "vector": ":/pictures/sheets/dolls.svg", "description": "The four dolls"},
            "print": dict(button("Cmdprint", [228, 0, 133, 37]), caption="PRINT YOUR DOLLS"),
            "back": button("Cmdback", [102, 0, 115, 37]), "informationIcon": True}


# Every window, one menu button, four boards of two items and four sheets: just enough to
# hold every kind of record.
GOOD = {
    "windows": [window(name) for name in tables.WINDOWS],
    "menuButtons": [
        {"name": "bboybutton", "rect": [180, 60, 64, 106], "picture": ":/pictures/button-brown-boy.jpg", "size": [64, 118],
         "accessibleName": "Brown boy"},
    ],
    "help": {"labels": [{"name": "Lblhelpdoll", "rect": [0, 6, 763, 241], "font": {"family": "NewZurica", "pixels": 19, "bold": True}}],
             "buttons": [button("Command1", [366, 348, 109, 73])]},
    "boards": [board(name) for name in tables.BOARD_WINDOWS.values()],
    "sheets": [sheet(name) for name in tables.SHEET_WINDOWS],
}


def fault(change):
    data = copy.deepcopy(GOOD)
    change(data)
    return data


def first_item(data):
    return data["boards"][0]["items"][0]


# Each case: what is wrong, the file with that fault, and words the message must hold.
FAULTS = [
    ("missing field", fault(lambda d: first_item(d).pop("picture")), "boards[0].items[0]: missing 'picture'"),
    ("missing section", fault(lambda d: d.pop("sheets")), "missing 'sheets'"),
    ("text for a number", fault(lambda d: first_item(d).update(size=["10", 20])), "'size' has the wrong type"),
    ("true for a number", fault(lambda d: d["help"]["buttons"][0].update(tabIndex=True)), "'tabIndex' has the wrong type"),
    ("three numbers for a rectangle", fault(lambda d: first_item(d).update(start=[0, 0, 150])), "'start' has the wrong type"),
    ("unknown binding", fault(lambda d: first_item(d).update(binding="sideways")), "'binding' has the wrong type"),
    ("number for a name", fault(lambda d: d["menuButtons"][0].update(name=7)), "'name' has the wrong type"),
    ("empty rectangle", fault(lambda d: first_item(d).update(putOn=[200, 0, 0, 20])), "'putOn' 'Imredt' has no area"),
    ("unknown picture", fault(lambda d: first_item(d).update(picture="red-tshrt")), "no source red-tshrt.svg"),
    ("one picture, two sizes", fault(lambda d: d["boards"][0]["items"][1].update(picture="red-tshirt", size=[11, 20])),
     "picture 'red-tshirt' is 11x20 here, 10x20 elsewhere"),
    ("item named twice", fault(lambda d: d["boards"][0]["items"][1].update(name="Imredt")), "item 'Imredt' appears twice"),
    ("board twice", fault(lambda d: d["boards"].append(copy.deepcopy(d["boards"][0]))), "board 'Frmbboy' appears twice"),
    ("board of no window", fault(lambda d: d["boards"][0].update(window="Frmnone")), "boards[0]: 'window' has the wrong type"),
    ("a board missing", fault(lambda d: d["boards"].pop()), "boards: no row for window 'Frmpgirl'"),
    ("a window missing", fault(lambda d: d["windows"].pop()), "no row for window 'Frmhelpdoll'"),
    ("colour not #rrggbb", fault(lambda d: d["boards"][0]["back"].update(background="green")), "boards[0].back: 'background'"),
    ("font without a size", fault(lambda d: d["boards"][0]["back"]["font"].pop("pixels")), "boards[0].back.font: missing 'pixels'"),
    ("a sheet without PRINT", fault(lambda d: d["sheets"][0].pop("print")), "sheets[0]: missing 'print'"),
    ("PRINT that is the way back", fault(lambda d: d["sheets"][1]["print"].update(name="Cmdback")),
     "sheets[1]: PRINT and BACK TO MENU are both 'Cmdback'"),
]


class TablesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.sources = os.path.join(self.folder.name, "garments")
        os.mkdir(self.sources)
        for picture in ("red-tshirt", "green-tshirt"):
            open(os.path.join(self.sources, picture + ".svg"), "w").close()

    def tearDown(self):
        self.folder.cleanup()

    def write(self, text):
        path = os.path.join(self.folder.name, "dolls.json")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def load(self, text):
        return tables.load(self.write(text), self.sources)

    def test_the_committed_tables_load(self):
        table = tables.load()
        self.assertEqual(sorted(tables.BOARD_WINDOWS.values()), sorted(table.boards))
        # Every garment of every board has its source picture, at one size.
        for board in table.boards.values():
            for row in board["items"]:
                self.assertEqual(table.garment_sizes[row["picture"]], tuple(row["size"]))

    def test_the_small_table_loads(self):
        table = self.load(json.dumps(GOOD))
        self.assertEqual(table.garment_sizes, {"red-tshirt": (10, 20), "green-tshirt": (10, 20)})
        self.assertEqual(table.menu_size("button-brown-boy.jpg"), (64, 118))

    def test_each_fault_is_refused_by_name(self):
        for what, data, message in FAULTS:
            with self.subTest(what):
                with self.assertRaises(tables.TableError) as caught:
                    self.load(json.dumps(data))
                self.assertIn(message, str(caught.exception))

    def test_a_file_that_is_no_json_is_refused(self):
        with self.assertRaises(tables.TableError) as caught:
            self.load('{"windows": [],')
        self.assertIn("dolls.json", str(caught.exception))

    def test_a_click_lands_where_qt_puts_the_centre(self):
        # QRect::center() rounds towards zero: an even width has no middle pixel.
        for rect, centre in [([0, 0, 1, 1], [0, 0]), ([10, 20, 4, 5], [11, 22]), ([-6, -11, 115, 49], [51, 13]),
                             ([-5, -5, 2, 2], [-4, -4])]:
            with self.subTest(rect=rect):
                self.assertEqual(tables.centre(rect), centre)


if __name__ == "__main__":
    unittest.main()
