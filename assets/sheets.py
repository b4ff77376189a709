"""The printable sheets, composed as flat vector drawings of 800 x 600 units.

One SVG file per sheet is written to assets/baked/sheets/: the printer draws it at its own
resolution, and the 800 x 600 picture the window shows is rasterised from the very same
file, so the two cannot drift apart. Every piece is made to be cut out of card:

- the dolls stand on half-oval stands drawn as one piece with them, with the matching
  second stand piece below; the two carry slits that fit each other;
- the clothes are drawn at the size their put-on rectangle gives them on a doll, at the
  dolls sheet's own scale, so they fit the printed dolls; fold tabs about 8 mm wide sit on
  the shoulders, waist, ankles and at the sides of the head;
- holes in a garment big enough to cut (a face guard) carry a dashed line and a small
  scissors mark: cut them away so the face shows through; smaller holes stay printed;
- toys too small to cut round grow to a size a child can cut (a ball on both sides), and
  toys and glasses with thin parts (a racket's handle, a skateboard's deck, the arms of
  glasses) sit on a card backing that is cut round as a whole.

Each doll is written as <g id="doll-NAME">, each garment as <g id="garment-PICTURE--BOARD">
(BOARD: the doll it is sized for), so that the sheets can be measured.
"""
import os
import re
from collections import deque

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont
from shapely.affinity import scale, translate
from shapely.geometry import box as shapely_box
from shapely.ops import unary_union
from svgelements import Matrix

import svgflat
import tables
from garmentkind import garment_kind

W, H = 800, 600
SCALE = 0.92  # sheet units per board pixel, for dolls and clothes alike
INK = "#281E23"
TAB_ACROSS, TAB_OUT, TAB_IN = 27, 20, 7  # a fold tab's width, how far it stands out, its overlap
TOY = 48  # the least size of a small toy, its picture's margin included: 45 units drawn
CARD_PAD, CARD_LEAST = 6, 48  # a card backing's margin round its piece, and its least size
CARD_FILL = "#EEF2FA"  # a pale card, so the piece shows where to cut round
# the least hole marked to be cut away: about 8 mm one way and 4 mm the other, room for scissors
CUT_HOLE, CUT_HOLE_NARROW = 25, 12
FONT = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"

# Where each doll's ankles are on its board (pixels down), for the tabs of socks and shoes.
ANKLE = {"brownboy": 446, "pinkboy": 468, "browngirl": 449, "pinkgirl": 448}


def put_on_sizes():
    """{board: {picture: (width, height, top) in board pixels}} from the boards' own
    put-on rectangles (assets/dolls.json)."""
    data = tables.load()
    sizes = {}
    for board in tables.BOARD_WINDOWS:
        definition = data.board(board)
        sizes[board] = {}
        for item in definition["items"]:
            left, top, width, height = item["putOn"]
            sizes[board].setdefault(item["picture"], (width, height, top))
    return sizes


def is_ball(picture):
    """A ball: a toy that is cut round by itself, with no card under it."""
    return garment_kind(picture) == "toy" and picture.endswith("ball")


# --- small drawing helpers ---------------------------------------------------------------


def n(v):
    return svgflat.num(v)


def tab(x, y, w, h, r=8):
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
            % (n(x), n(y), n(w), n(h), n(r), INK))


def lettering(text, x, y, size, anchor="middle", colour=INK, font=FONT):
    """Text as outlines in the program's friendly face (or the font file `font`), so every
    renderer draws it alike."""
    font = TTFont(font)
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    k = size / font["head"].unitsPerEm
    advance = sum(glyphs[cmap[ord(c)]].width for c in text) * k
    x0 = x - advance / 2 if anchor == "middle" else x
    pen = SVGPathPen(glyphs)
    pos = 0.0
    for c in text:
        g = glyphs[cmap[ord(c)]]
        g.draw(TransformPen(pen, (k, 0, 0, -k, x0 + pos, y)))
        pos += g.width * k
    return '<path d="%s" fill="%s"/>' % (pen.getCommands(), colour)


def scissors(x, y, size=18):
    """The scissors mark with its top-left corner at (x, y), `size` units wide."""
    text = open(os.path.join(SRC, "sheets/scissors.svg"), encoding="utf-8").read()
    k = size / 24.0
    return svgflat.flatten(text, Matrix("scale(%s)" % k) * Matrix("translate(%s,%s)" % (x, y)))


def group(ident, elements):
    return ['<g id="%s">' % ident] + elements + ["</g>"]


def document(elements):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<rect x="0" y="0" width="%d" height="%d" fill="#FFFFFF"/>\n%s\n</svg>\n'
            % (W, H, W, H, W, H, "\n".join(elements)))


# --- measuring a piece from its own picture --------------------------------------------------


def holes(alpha, w, h, least):
    """The see-through parts of a piece: transparent regions that its outline closes in, at
    least `least` pixels large, each as (x0, y0, x1, y1, pixels) with its pixels' rows."""
    outside = bytearray(w * h)
    queue = deque()
    for x in range(w):
        for y in (0, h - 1):
            queue.append((x, y))
    for y in range(h):
        for x in (0, w - 1):
            queue.append((x, y))
    while queue:
        x, y = queue.popleft()
        i = y * w + x
        if outside[i] or alpha[i] > 128:
            continue
        outside[i] = 1
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if 0 <= x + dx < w and 0 <= y + dy < h:
                queue.append((x + dx, y + dy))
    seen = bytearray(w * h)
    boxes = []
    for start in range(w * h):
        if seen[start] or outside[start] or alpha[start] > 128:
            continue
        x0, y0, x1, y1, count = w, h, 0, 0, 0
        pixels = []
        queue.append(start)
        seen[start] = 1
        while queue:
            i = queue.popleft()
            x, y = i % w, i // w
            pixels.append((x, y))
            x0, y0, x1, y1, count = min(x0, x), min(y0, y), max(x1, x), max(y1, y), count + 1
            for j in (i - 1, i + 1, i - w, i + w):
                if 0 <= j < w * h and abs(j % w - x) <= 1 and not seen[j] and not outside[j] and alpha[j] <= 128:
                    seen[j] = 1
                    queue.append(j)
        if count >= least:
            boxes.append((x0, y0, x1 + 1, y1 + 1, pixels))
    return boxes


def hole_outline(pixels, k, x, y, inset=1.1):
    """The outline of a hole's pixels (k to a unit) on the sheet with the piece's corner at
    (x, y), drawn `inset` units inside the hole's edge and smoothed: a path's d."""
    rows = {}
    for px, py in pixels:
        rows.setdefault(py, []).append(px)
    runs = []
    for py, xs in rows.items():
        xs.sort()
        start = prev = xs[0]
        for px in xs[1:] + [None]:
            if px is None or px != prev + 1:
                runs.append(shapely_box(start, py, prev + 1, py + 1))
                if px is not None:
                    start = px
            if px is not None:
                prev = px
    shape = unary_union(runs)
    shape = scale(shape, 1 / k, 1 / k, origin=(0, 0))
    shape = translate(shape, x, y).buffer(-inset).buffer(1.0).buffer(-1.0).simplify(0.08)
    return svgflat.geometry_d(shape)


class Piece:
    """One garment or toy on a clothes sheet, at its size on the sheet."""

    def __init__(self, picture, board, size, render, ankle=0.25):
        self.picture, self.board, self.ankle = picture, board, ankle
        self.kind = garment_kind(picture)
        self.text = open(os.path.join(SRC, "garments/%s.svg" % picture), encoding="utf-8").read()
        m = re.search(r'viewBox="\s*[-\d.]+[\s,]+[-\d.]+[\s,]+([\d.]+)[\s,]+([\d.]+)', self.text)
        self.source = (float(m.group(1)), float(m.group(2)))
        self.w, self.h = size
        # its silhouette, four times finer than the sheet, to place the tabs and find holes
        self.k = 4
        img = render(self.text, max(1, round(self.w * self.k)), max(1, round(self.h * self.k)))
        self.aw, self.ah = img.size
        self.alpha = bytes(img.getchannel("A").getdata())
        self.tabs = self.find_tabs()
        self.card = self.find_card()
        # holes too small to cut round stay printed; on a card the card fills them
        self.holes = [] if self.card else [
            hole for hole in holes(self.alpha, self.aw, self.ah, least=(6 * self.k) ** 2)
            if max(hole[2] - hole[0], hole[3] - hole[1]) >= CUT_HOLE * self.k
            and min(hole[2] - hole[0], hole[3] - hole[1]) >= CUT_HOLE_NARROW * self.k]
        xs = [0, self.w] + [t[0] for t in self.tabs] + [t[0] + t[2] for t in self.tabs]
        ys = [0, self.h] + [t[1] for t in self.tabs] + [t[1] + t[3] for t in self.tabs]
        if self.card:
            xs += [self.card[0], self.card[0] + self.card[2]]
            ys += [self.card[1], self.card[1] + self.card[3]]
        self.left, self.top = min(xs), min(ys)  # the piece's extent round its picture
        self.bw, self.bh = max(xs) - self.left, max(ys) - self.top

    def solid(self, x, y):
        x = min(max(0, int(x * self.k)), self.aw - 1)
        y = min(max(0, int(y * self.k)), self.ah - 1)
        return self.alpha[y * self.aw + x] > 128

    def across(self, y):
        """Leftmost and rightmost solid x on row y, in sheet units."""
        row = int(min(max(0, y * self.k), self.ah - 1)) * self.aw
        xs = [x for x in range(self.aw) if self.alpha[row + x] > 128]
        return (xs[0] / self.k, (xs[-1] + 1) / self.k) if xs else None

    def down(self, x):
        """First solid y going down column x, in sheet units."""
        col = int(min(max(0, x * self.k), self.aw - 1))
        for y in range(self.ah):
            if self.alpha[y * self.aw + col] > 128:
                return y / self.k
        return None

    def find_card(self):
        """The card backing (x, y, w, h) in the piece's own units for a toy with thin parts
        (not a ball) or a pair of glasses or goggles, or None."""
        thin = (self.kind == "toy" and not is_ball(self.picture)) or \
            any(word in self.picture for word in ("glasses", "goggles"))
        if not thin:
            return None
        ys = [y for y in range(self.ah) if any(self.alpha[y * self.aw + x] > 128 for x in range(self.aw))]
        cols = [x for x in range(self.aw) if any(self.alpha[y * self.aw + x] > 128 for y in ys)]
        x0, x1 = cols[0] / self.k - CARD_PAD, (cols[-1] + 1) / self.k + CARD_PAD
        y0, y1 = ys[0] / self.k - CARD_PAD, (ys[-1] + 1) / self.k + CARD_PAD
        grow_x, grow_y = max(0, CARD_LEAST - (x1 - x0)) / 2, max(0, CARD_LEAST - (y1 - y0)) / 2
        return (x0 - grow_x, y0 - grow_y, x1 - x0 + 2 * grow_x, y1 - y0 + 2 * grow_y)

    def find_tabs(self):
        """Fold tabs as (x, y, w, h) in the piece's own units, where they wrap round the doll:
        over the shoulders, round the waist, round the ankles, round the head."""
        boxes = []
        if self.kind == "tops":
            for fx in (0.3, 0.7):
                y = self.down(self.w * fx)
                if y is not None:
                    boxes.append((self.w * fx - TAB_ACROSS / 2, y - TAB_OUT, TAB_ACROSS, TAB_OUT + TAB_IN))
        elif self.kind in ("legs", "feet", "heads"):
            if self.kind == "legs":
                y = self.h * 0.07  # the waistband
            elif self.kind == "feet":
                y = self.h * self.ankle
            else:  # the widest row: a brim, or the arms of glasses
                rows = [(s[1] - s[0], -abs(r - self.h * 0.6), r) for r in
                        [self.h * i / 40 for i in range(4, 37)] for s in [self.across(r)] if s]
                y = max(rows)[2]
            span = self.across(y)
            if span:
                y = min(max(y, TAB_ACROSS / 2), self.h - TAB_ACROSS / 2)
                boxes.append((span[0] - TAB_OUT, y - TAB_ACROSS / 2, TAB_OUT + TAB_IN, TAB_ACROSS))
                boxes.append((span[1] - TAB_IN, y - TAB_ACROSS / 2, TAB_OUT + TAB_IN, TAB_ACROSS))
        return boxes

    def elements(self, x, y, note):
        """The piece's drawing with its picture's top-left corner at (x, y)."""
        out = []
        if self.card:  # under the tabs, which fold round the doll from its edges
            cx, cy, cw, ch = self.card
            out += group("card-%s--%s" % (self.picture, self.board), [
                '<rect x="%s" y="%s" width="%s" height="%s" rx="10" fill="%s" stroke="%s" stroke-width="2"/>'
                % (n(x + cx), n(y + cy), n(cw), n(ch), CARD_FILL, INK)])
        out += [tab(x + bx, y + by, bw, bh) for bx, by, bw, bh in self.tabs]
        m = Matrix("scale(%s,%s)" % (self.w / self.source[0], self.h / self.source[1])) \
            * Matrix("translate(%s,%s)" % (x, y))
        art = svgflat.flatten(self.text, m, viewport=(0, 0) + self.source)
        marks = []
        for x0, y0, x1, y1, pixels in self.holes:
            hx, hy = x + x0 / self.k, y + y0 / self.k
            hw, hh = (x1 - x0) / self.k, (y1 - y0) / self.k
            d = hole_outline(pixels, self.k, x, y)
            if d:
                marks.append('<path d="%s" fill="none" stroke="%s" stroke-width="1.4" stroke-dasharray="3,2.5"/>'
                             % (d, INK))
            if hw >= 14 and hh >= 10:
                marks += scissors(hx + hw / 2 - 6, hy + hh / 2 - 4, size=12)
        if note:  # where the hat is slit to go over the head: a light dashed line on it
            sy = y + self.h * 0.86
            marks.append('<path d="M%s,%s H%s" stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round" '
                         'stroke-dasharray="5,3.5" fill="none"/>' % (n(x + self.w / 2 - 16), n(sy),
                                                                    n(x + self.w / 2 + 16)))
            marks += scissors(x + self.w / 2 + 18, sy - 6, size=16)
        return out + group("garment-%s--%s" % (self.picture, self.board), art) + marks


def clothes_sheet(pictures, boards, render, note=None, note_words="cut a slit", note_font=FONT):
    """The garments on white, packed in rows that share out the page, each with its tabs.
    `boards`: the dolls these clothes are sized for, first choice first."""
    table = put_on_sizes()
    pieces = []
    for picture in pictures:
        board = next(b for b in tuple(boards) + tuple(table) if picture in table[b])
        pw, ph, top = table[board][picture]
        w, h = pw * SCALE, ph * SCALE
        ankle = min(max((ANKLE[board] - top) / ph, 0.15), 0.85)  # down the picture
        if garment_kind(picture) == "toy":
            # a toy is not worn: a small one grows to be cut round, a ball (cut round by
            # itself, on no card) until its narrow side is that large too
            least = min(w, h) if is_ball(picture) else max(w, h)
            if least < TOY:
                w, h = w * TOY / least, h * TOY / least
        pieces.append(Piece(picture, board, (w, h), render, ankle))
    pieces.sort(key=lambda p: -p.bh)
    margin, gap = 10, 14
    rows, row, x = [], [], margin
    for p in pieces:
        if row and x + p.bw > W - margin:
            rows.append(row)
            row, x = [], margin
        row.append(p)
        x += p.bw + gap
    rows.append(row)
    heights = [max(p.bh + (18 if p.picture == note else 0) for p in r) for r in rows]
    spare = H - 2 * margin - sum(heights)
    if spare < gap * (len(rows) - 1):
        raise SystemExit("sheet too full: %d units of rows" % sum(heights))
    between = spare / max(1, len(rows) - 1) if len(rows) > 1 else 0
    y = margin if len(rows) > 1 else (H - heights[0]) / 2
    out = []
    for r, height in zip(rows, heights):
        width = sum(p.bw for p in r)
        space = (W - 2 * margin - width) / (len(r) + 1)
        x = margin + space
        for p in r:
            label = 18 if p.picture == note else 0
            top = y + (height - label - p.bh) / 2  # each piece in the middle of its row
            out += p.elements(x - p.left, top - p.top, p.picture == note)
            if p.picture == note:
                out.append('<g id="note-slit">%s</g>' % lettering(note_words, x + p.bw / 2, top + p.bh + 14, 14,
                                                                            font=note_font))
            x += p.bw + space
        y += height + between
    return document(out)


# --- the dolls sheet -------------------------------------------------------------------------


def half_oval(cx, top, rx, ry, fill="#FFFFFF"):
    return ('<path d="M%s,%s A%s,%s 0 0 0 %s,%s Z" fill="%s" stroke="%s" stroke-width="2" '
            'stroke-linejoin="round"/>' % (n(cx - rx), n(top), n(rx), n(ry), n(cx + rx), n(top), fill, INK))


def slit(cx, y0, y1):
    return ('<path d="M%s,%s V%s" stroke="%s" stroke-width="2.6" stroke-linecap="butt" fill="none"/>'
            % (n(cx), n(y0), n(y1), INK))


def dolls_sheet(dolls, render):
    """The four dolls side by side, each standing on a half-oval stand cut in one piece with
    it; below each, the second stand piece. The doll's stand has a slit up from its curved
    edge, the second piece a slit down from its straight edge: pushed one into the other,
    crosswise, they keep the doll upright."""
    order = ["brown-boy", "pink-boy", "brown-girl", "pink-girl"]
    slot = W / len(order)
    out = []
    rx, ry = 76, 50
    for i, name in enumerate(order):
        path, crop = dolls[name]
        text = open(os.path.join(SRC, path), encoding="utf-8").read()
        x0, y0, x1, y1 = crop
        # where the feet end: the lowest solid row of the doll at sheet scale
        k = 4
        img = render(text, round(800 * SCALE * k), round(600 * SCALE * k))
        a = img.getchannel("A").crop((round(x0 * SCALE * k), 0, round(x1 * SCALE * k), img.height))
        bbox = a.point(lambda v: 255 if v > 128 else 0).getbbox()
        feet = bbox[3] / k  # in sheet units from the board's top, at sheet scale
        head = bbox[1] / k
        cx = slot * i + slot / 2
        top = 16 - head  # the head 16 units below the sheet's top edge
        ox = cx - (x0 + x1) / 2 * SCALE
        m = Matrix("scale(%s)" % SCALE) * Matrix("translate(%s,%s)" % (ox, top))
        stand = top + feet - 3  # the feet stand 3 units into the stand: one piece
        out.append(half_oval(cx, stand, rx, ry))
        out.append(slit(cx, stand + ry, stand + ry / 2))
        out += group("doll-%s" % name, svgflat.flatten(text, m))
        second = stand + ry + 28
        out.append(half_oval(cx, second, rx, ry))
        out.append(slit(cx, second, second + ry / 2))
    return document(out)


SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "src")
