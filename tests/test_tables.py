#!/usr/bin/python3
"""The scripts' reading of assets/tables.json: the committed file loads, and a small table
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


def button(name, rect, pixels, centre):
    return {"name": name, "caption": "BACK TO MENU", "rect": rect, "pixels": pixels, "centre": centre}


def item(name, picture, size=(10, 20), start=(0, 0, 150, 300)):
    return {"name": name, "picture": picture, "size": list(size), "start": list(start),
            "putOn": [3000, 0, 150, 300], "takeOff": list(start), "binding": "normal"}


# One window, one menu button, one board of two items and one sheet: just enough to hold
# every kind of record.
GOOD = {
    "twipsPerPixel": 15,
    "windows": [
        {"name": "Frmbboy", "caption": "BROWN BOY", "background": {"kind": "buttonFace"}, "picture": None,
         "storedClient": [0, -165, 11910, 8625], "placement": "stored", "maximised": True,
         "minMaxBoxes": False, "sharedIcon": True},
    ],
    "menuButtons": [
        {"name": "bboybutton", "rect": [2700, 900, 960, 1590], "pixels": [180, 60, 64, 106],
         "centre": [211, 112], "picture": ":/pictures/button-brown-boy.jpg", "size": [64, 118]},
    ],
    "boards": [
        {"window": "Frmbboy", "units": [1, 1], "back": button("Cmdback", [3330, 7560, 1725, 735], [222, 504, 115, 49], [279, 528]),
         "items": [item("Imredt", "red-tshirt"), item("Imgt", "green-tshirt")], "emptyPictures": []},
    ],
    "sheets": [
        {"window": "Frmbboy", "picture": {"name": "Imgdoll", "rect": [180, 630, 9570, 7215],
                                          "pixels": [12, 42, 638, 481], "picture": ":/pictures/sheet-dolls.jpg",
                                          "vector": ":/pictures/sheets/dolls.svg"},
         "buttons": [button("Cmdback", [1530, 0, 1725, 555], [102, 0, 115, 37], [159, 18])], "informationIcon": True},
    ],
}


def fault(change):
    data = copy.deepcopy(GOOD)
    change(data)
    return data


def first_item(data):
    return data["boards"][0]["items"][0]


# Each case: what is wrong, the table with that fault, and words the message must hold.
FAULTS = [
    ("missing field", fault(lambda d: first_item(d).pop("picture")), "boards[0].items[0]: missing 'picture'"),
    ("missing section", fault(lambda d: d.pop("sheets")), "missing 'sheets'"),
    ("text for a number", fault(lambda d: first_item(d).update(size=["10", 20])), "'size' has the wrong type"),
    ("true for a number", fault(lambda d: d.update(twipsPerPixel=True)), "'twipsPerPixel' has the wrong type"),
    ("three numbers for a rectangle", fault(lambda d: first_item(d).update(start=[0, 0, 150])), "'start' has the wrong type"),
    ("unknown binding", fault(lambda d: first_item(d).update(binding="sideways")), "'binding' has the wrong type"),
    ("number for a name", fault(lambda d: d["windows"][0].update(name=7)), "'name' has the wrong type"),
    ("empty rectangle", fault(lambda d: first_item(d).update(putOn=[3000, 0, 0, 300])), "putOn 'Imredt' has no area"),
    ("unknown picture", fault(lambda d: first_item(d).update(picture="red-tshrt")), "no source red-tshrt.svg"),
    ("one picture, two sizes", fault(lambda d: d["boards"][0]["items"][1].update(picture="red-tshirt", size=[11, 20])),
     "picture 'red-tshirt' is 11x20 here, 10x20 elsewhere"),
    ("item named twice", fault(lambda d: d["boards"][0]["items"][1].update(name="Imredt")), "item 'Imredt' appears twice"),
    ("board twice", fault(lambda d: d["boards"].append(copy.deepcopy(d["boards"][0]))), "board 'Frmbboy' appears twice"),
    ("board of no window", fault(lambda d: d["boards"][0].update(window="Frmnone")), "boards[0]: no window 'Frmnone'"),
    ("pixels not those of the rectangle", fault(lambda d: d["menuButtons"][0].update(pixels=[180, 60, 64, 107])),
     "menuButtons[0]: pixels [180, 60, 64, 107] are not those of"),
    ("centre off the button", fault(lambda d: d["boards"][0]["back"].update(centre=[279, 529])), "boards[0].back: centre"),
    ("no units", fault(lambda d: d["boards"][0].update(units=[1, 0])), "'units' has the wrong type"),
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
        path = os.path.join(self.folder.name, "tables.json")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def load(self, text):
        return tables.load(self.write(text), self.sources)

    def test_the_committed_tables_load(self):
        table = tables.load()
        self.assertEqual(table.twips_per_pixel, 15)
        self.assertEqual(sorted(tables.BOARD_WINDOWS.values()), sorted(table.boards))
        # Every garment of every board has its source picture, at one size.
        for board in table.boards.values():
            for row in board["items"]:
                self.assertEqual(table.garment_sizes[row["picture"]], tuple(row["size"]))

    def test_the_small_table_loads(self):
        table = self.load(json.dumps(GOOD))
        self.assertEqual(table.garment_sizes, {"red-tshirt": (10, 20), "green-tshirt": (10, 20)})
        self.assertEqual(table.menu_buttons["bboybutton"]["centre"], [211, 112])

    def test_each_fault_is_refused_by_name(self):
        for what, data, message in FAULTS:
            with self.subTest(what):
                with self.assertRaises(tables.TableError) as caught:
                    self.load(json.dumps(data))
                self.assertIn(message, str(caught.exception))

    def test_a_file_that_is_no_json_is_refused(self):
        with self.assertRaises(tables.TableError) as caught:
            self.load('{"twipsPerPixel": 15,')
        self.assertIn("tables.json", str(caught.exception))

    def test_pixels_round_halves_away_from_zero(self):
        for twips, pixels in [(0, 0), (7, 0), (8, 1), (22, 1), (23, 2), (-7, 0), (-8, -1), (-165, -11), (7.5, 1), (-7.5, -1)]:
            with self.subTest(twips=twips):
                self.assertEqual(tables.twips_to_pixels(twips, 15), pixels)


if __name__ == "__main__":
    unittest.main()
