#!/usr/bin/python3
"""The printed sheets as a child cuts them out: every garment on the clothes sheets has the
size it needs on its printed doll, each doll stands on its stand with no gap, fold tabs are
wide enough to fold, and small toys are large enough to cut round.

Measures the vector drawings the printer draws (assets/baked/sheets/*.svg) against the
boards' own rows (assets/dolls.json) and the doll pictures (assets/src/dolls/*.svg).
Needs rsvg-convert (librsvg2-bin) and Pillow (python3-pil).
"""
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets"))
import bake  # noqa: E402
import tables  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHEETS = os.path.join(ROOT, "assets", "baked", "sheets")
BOARD_OF = {doll: board for board, doll in tables.BOARD_DOLLS.items()}
ZOOM = 3  # renders this much finer than the sheet's units
ON_CARD = {"tennis-racket", "skateboard", "baseball-bat", "red-round-glasses", "blue-round-glasses",
           "swimming-goggles"}


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def ink_box(svg_text, w, h, zoom=ZOOM):
    """The bounding box (x0, y0, x1, y1) of what an SVG draws, in its own units."""
    alpha = bake.render(svg_text, round(w * zoom), round(h * zoom)).getchannel("A")
    box = alpha.point(lambda a: 255 if a > 128 else 0).getbbox()
    return tuple(v / zoom for v in box) if box else None


def groups(sheet_text, prefix):
    """{name: elements} of the sheet's <g id="PREFIX-name"> groups."""
    return dict(re.findall(r'<g id="%s-([^"]+)">(.*?)</g>' % prefix, sheet_text, re.S))


def on_sheet(elements):
    return ink_box('<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600" viewBox="0 0 800 600">'
                   '%s</svg>' % elements, 800, 600)


def put_on_size(board, picture):
    """The garment's put-on rectangle on that board, in board pixels."""
    data = tables.load()
    definition = data.board(board)
    for item in definition["items"]:
        if item["picture"] == picture:
            return item["putOn"][2], item["putOn"][3]
    raise LookupError("%s is not on the %s board" % (picture, board))


class Sheets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        dolls = read(os.path.join(SHEETS, "dolls.svg"))
        cls.dolls_sheet = dolls
        # The printed dolls' scale: each doll's height on the sheet against its board.
        cls.scale = {}
        for doll, elements in groups(dolls, "doll").items():
            board = ink_box(read(os.path.join(ROOT, "assets", "src", "dolls", doll + ".svg")), 800, 600)
            printed = on_sheet(elements)
            cls.scale[BOARD_OF[doll]] = (printed[3] - printed[1]) / (board[3] - board[1])

    def test_the_four_dolls_are_printed_at_one_scale(self):
        self.assertEqual(sorted(self.scale), sorted(tables.BOARD_WINDOWS))
        self.assertLess(max(self.scale.values()) - min(self.scale.values()), 0.01, self.scale)

    def test_each_doll_stands_on_its_stand(self):
        # The stand is the half oval drawn just before the doll: its straight top edge must
        # run under the feet, inside them, so one cut takes doll and stand together.
        stands = re.findall(r'<path d="M([\d.]+),([\d.]+) A([\d.]+),[\d.]+ [^"]*"[^>]*/>\s*'
                            r'<path d="M[^"]*"[^>]*/>\s*<g id="doll-([^"]+)">(.*?)</g>', self.dolls_sheet, re.S)
        self.assertEqual(len(stands), 4)
        for left, top, rx, doll, elements in stands:
            with self.subTest(doll=doll):
                feet = on_sheet(elements)
                self.assertGreater(feet[3], float(top) + 1, "the feet stop above the stand")
                self.assertLess(feet[3], float(top) + 8, "the feet sink deep into the stand")
                cx = float(left) + float(rx)
                self.assertLess(abs((feet[0] + feet[2]) / 2 - cx), 12, "the doll is off its stand's middle")

    def test_every_garment_fits_its_printed_doll(self):
        for sheet in ("boys-clothes", "girls-clothes", "more-clothes"):
            for ident, elements in groups(read(os.path.join(SHEETS, sheet + ".svg")), "garment").items():
                picture, board = ident.split("--")
                if picture.endswith("ball"):
                    continue  # a toy in the hand or at the feet, grown to be cut out: see the next test
                with self.subTest(sheet=sheet, garment=picture, doll=board):
                    source = read(os.path.join(ROOT, "assets", "src", "garments", picture + ".svg"))
                    sw, sh = bake.svg_size(source)
                    drawn = ink_box(source, sw, sh)
                    pw, ph = put_on_size(board, picture)
                    # what the garment needs: its drawn part of the picture, stretched to the
                    # put-on rectangle as the board does, at the printed doll's scale
                    need_w = (drawn[2] - drawn[0]) / sw * pw * self.scale[board]
                    need_h = (drawn[3] - drawn[1]) / sh * ph * self.scale[board]
                    got = on_sheet(elements)
                    self.assertAlmostEqual((got[2] - got[0]) / need_w, 1, delta=0.05)
                    self.assertAlmostEqual((got[3] - got[1]) / need_h, 1, delta=0.05)

    def test_menu_tiles_show_what_their_sheets_print(self):
        # a child picks a sheet by its tile: every garment on the tile is printed on the sheet
        for sheet, heap in (("boys-clothes", bake.BOYS_HEAP), ("girls-clothes", bake.GIRLS_HEAP),
                            ("more-clothes", bake.MORE_HEAP)):
            text = read(os.path.join(SHEETS, sheet + ".svg"))
            printed = {ident.split("--")[0] for ident in groups(text, "garment")}
            shown = {piece[0] for piece in heap}
            with self.subTest(sheet=sheet):
                self.assertEqual(shown - printed, set())

    def test_pieces_are_large_enough_to_cut(self):
        for sheet in ("boys-clothes", "girls-clothes", "more-clothes"):
            text = read(os.path.join(SHEETS, sheet + ".svg"))
            with self.subTest(sheet=sheet, piece="fold tabs"):
                tabs = re.findall(r'<rect x="[\d.]+" y="[\d.]+" width="([\d.]+)" height="([\d.]+)" rx="[\d.]+" '
                                  r'fill="#FFFFFF"', text)
                self.assertTrue(tabs)
                # about 8 mm on A4: the drawing prints at about 0.32 mm a unit
                self.assertGreaterEqual(min(min(float(w), float(h)) for w, h in tabs), 25)
            cards = groups(text, "card")
            for ident, elements in groups(text, "garment").items():
                if ident.split("--")[0].endswith("ball"):
                    # cut round by itself: about 15 mm across its narrow side too (an oval ball)
                    with self.subTest(sheet=sheet, piece=ident):
                        box = on_sheet(elements)
                        self.assertGreaterEqual(min(box[2] - box[0], box[3] - box[1]), 44)
                if ident.split("--")[0] in ON_CARD:
                    # a handle, a deck or the arms of glasses are too thin to cut round:
                    # the piece lies on a card of at least 15 mm, cut round as a whole
                    with self.subTest(sheet=sheet, piece=ident):
                        self.assertIn(ident, cards)
                        card, art = on_sheet(cards[ident]), on_sheet(elements)
                        self.assertGreaterEqual(min(card[2] - card[0], card[3] - card[1]), 45)
                        self.assertTrue(card[0] <= art[0] and card[1] <= art[1]
                                        and card[2] >= art[2] and card[3] >= art[3], (card, art))
            with self.subTest(sheet=sheet, piece="cut-away holes"):
                # a hole marked to be cut away leaves room for scissors: about 8 mm one way and
                # 4 mm the other; smaller holes (a V-neck, a racket's throat) stay printed
                for outline in re.findall(r'<path d="[^"]*" fill="none" stroke="[^"]*" stroke-width="[\d.]+" '
                                          r'stroke-dasharray="3,2.5"/>', text):
                    box = on_sheet(outline)
                    w, h = box[2] - box[0], box[3] - box[1]
                    self.assertGreaterEqual(max(w, h), 24, outline[:60])
                    self.assertGreaterEqual(min(w, h), 11, outline[:60])


if __name__ == "__main__":
    unittest.main(verbosity=2)
