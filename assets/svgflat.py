"""Flattens an SVG source into plain, self-contained shapes for the printed sheets.

The printer draws the sheets with Qt's SVG renderer, which knows only a small subset of
SVG: no clip paths, no <use>, no inherited styles worth relying on. So every source is
rewritten here into a flat list of <path>, <circle>, <ellipse> and <rect> elements, each
with its own transform and every style property spelled out. A shape under a clip path is
cut to it here: its fill and its stroke become outlines of their own (the stroke widened
into an area), intersected with the clip.

Needs python3-svgelements (path parsing) and python3-shapely (the cutting).
"""
import math
import re
import xml.etree.ElementTree as ET

from shapely.geometry import LineString, Polygon, box
from shapely.ops import unary_union
from svgelements import Matrix, Path

NS = "{http://www.w3.org/2000/svg}"
INHERITED = ("fill", "stroke", "stroke-width", "stroke-linejoin", "stroke-linecap", "fill-rule",
             "stroke-dasharray", "clip-rule", "fill-opacity", "stroke-opacity")
DEFAULTS = {"fill": "#000000", "stroke": "none", "stroke-width": "1", "stroke-linejoin": "miter",
            "stroke-linecap": "butt", "fill-rule": "nonzero", "clip-rule": "nonzero"}
SHAPES = ("path", "circle", "ellipse", "rect", "line", "polyline", "polygon")
STEP = 1.0  # curves become straight runs this long at most, in output units


def num(v, places=2):
    s = "%.*f" % (places, v)
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def matrix_attr(m):
    return "matrix(%s)" % ",".join(num(v, 6) for v in (m.a, m.b, m.c, m.d, m.e, m.f))


def scale_of(m):
    return math.sqrt(abs(m.a * m.d - m.b * m.c))


def shape_path(el):
    """The element's outline as an svgelements Path in its own coordinates."""
    tag = el.tag.replace(NS, "")
    g = lambda k, d=0.0: float(el.get(k, d))
    if tag == "path":
        return Path(el.get("d"))
    if tag == "circle":
        cx, cy, r = g("cx"), g("cy"), g("r")
        return ellipse_path(cx, cy, r, r)
    if tag == "ellipse":
        return ellipse_path(g("cx"), g("cy"), g("rx"), g("ry"))
    if tag == "rect":
        x, y, w, h = g("x"), g("y"), g("width"), g("height")
        rx = g("rx", el.get("ry", 0)); ry = g("ry", el.get("rx", 0))
        if rx or ry:
            return Path("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s "
                        "A%s,%s 0 0 1 %s,%s Z" % (x + rx, y, x + w - rx, rx, ry, x + w, y + ry, y + h - ry,
                                                  rx, ry, x + w - rx, y + h, x + rx, rx, ry, x, y + h - ry,
                                                  y + ry, rx, ry, x + rx, y))
        return Path("M%s,%s H%s V%s H%s Z" % (x, y, x + w, y + h, x))
    if tag == "line":
        return Path("M%s,%s L%s,%s" % (g("x1"), g("y1"), g("x2"), g("y2")))
    if tag in ("polyline", "polygon"):
        pts = el.get("points").replace(",", " ").split()
        d = "M" + " L".join("%s,%s" % (pts[i], pts[i + 1]) for i in range(0, len(pts), 2))
        return Path(d + (" Z" if tag == "polygon" else ""))
    raise ValueError(tag)


def ellipse_path(cx, cy, rx, ry):
    return Path("M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z"
                % (cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy))


def subpaths(path, m):
    """Point lists of each subpath of `path` under matrix m, and whether each is closed."""
    path = Path(path) * m
    path.reify()
    runs = []
    for sub in path.as_subpaths():
        pts, closed = [], False
        for seg in sub:
            name = type(seg).__name__
            if name == "Move":
                pts = [(seg.end.x, seg.end.y)]
            elif name == "Close":
                closed = True
            elif name == "Line":
                pts.append((seg.end.x, seg.end.y))
            else:
                n = max(2, int(math.ceil(seg.length(error=1e-3) / STEP)))
                for i in range(1, n + 1):
                    p = seg.point(i / n)
                    pts.append((p.x, p.y))
        if len(pts) >= 2:
            runs.append((pts, closed))
    return runs


def area(path, m, rule):
    rings = [Polygon(pts).buffer(0) for pts, _ in subpaths(path, m) if len(pts) >= 3]
    if not rings:
        return Polygon()
    if rule == "evenodd":
        shape = rings[0]
        for r in rings[1:]:
            shape = shape.symmetric_difference(r)
        return shape
    return unary_union(rings)


def stroke_area(path, m, style):
    width = float(style["stroke-width"]) * scale_of(m)
    join = {"round": 1, "miter": 2, "bevel": 3}.get(style["stroke-linejoin"], 2)
    cap = {"round": 1, "butt": 2, "square": 3}.get(style["stroke-linecap"], 2)
    parts = []
    for pts, closed in subpaths(path, m):
        line = LineString(pts + [pts[0]] if closed else pts)
        parts.append(line.buffer(width / 2, cap_style=1 if closed else cap, join_style=join, mitre_limit=4))
    return unary_union(parts) if parts else Polygon()


def geometry_d(geom):
    geom = geom.simplify(0.04)
    polys, todo = [], [geom]
    while todo:  # a cut may leave a collection of polygons, lines and points
        g = todo.pop(0)
        if hasattr(g, "geoms"):
            todo += list(g.geoms)
        else:
            polys.append(g)
    out = []
    for p in polys:
        if p.geom_type != "Polygon" or p.is_empty:
            continue
        for ring in [p.exterior] + list(p.interiors):
            c = list(ring.coords)[:-1]
            out.append("M" + " ".join("%s,%s" % (num(x, 1), num(y, 1)) for x, y in c) + "Z")
    return "".join(out)


class Flattener:
    def __init__(self, text):
        self.root = ET.fromstring(text)
        self.ids = {el.get("id"): el for el in self.root.iter() if el.get("id")}
        self.out = []
        self.viewport = None

    def clip_area(self, ref, m):
        clip = self.ids[re.match(r"url\(#(.+)\)", ref).group(1)]
        parts = []
        for child in clip:
            el, mm = self.resolve(child, m)
            if el is not None:
                parts.append(area(shape_path(el), mm, child.get("clip-rule", clip.get("clip-rule", "nonzero"))))
        return unary_union(parts) if parts else Polygon()

    def used(self, el, m):
        """The element a <use> under matrix m draws, and the matrix it draws it under."""
        ref = self.ids[(el.get("href") or el.get("{http://www.w3.org/1999/xlink}href"))[1:]]
        mm = Matrix(el.get("transform", "")) * m
        mm = Matrix("translate(%s,%s)" % (el.get("x", 0), el.get("y", 0))) * mm
        return ref, mm

    def resolve(self, el, m):
        """A <use> followed to its shape, with the matrix it is drawn under."""
        tag = el.tag.replace(NS, "")
        if tag == "use":
            return self.resolve(*self.used(el, m))
        if tag in SHAPES:
            return el, Matrix(el.get("transform", "")) * m
        return None, m

    def walk(self, el, m, style, clip, opacity):
        tag = el.tag.replace(NS, "")
        if tag in ("defs", "clipPath", "title", "desc", "metadata"):
            return
        style = dict(style)
        for k in INHERITED:
            if el.get(k) is not None:
                style[k] = el.get(k)
        opacity = opacity * float(el.get("opacity", 1))
        if tag == "use":
            ref, mm = self.used(el, m)
            if el.get("clip-path"):
                c = self.clip_area(el.get("clip-path"), Matrix(el.get("transform", "")) * m)
                clip = c if clip is None else clip.intersection(c)
            self.walk(ref, mm, style, clip, opacity)
            return
        mm = Matrix(el.get("transform", "")) * m
        if el.get("clip-path"):
            c = self.clip_area(el.get("clip-path"), mm)
            clip = c if clip is None else clip.intersection(c)
        if tag in ("svg", "g"):
            for child in el:
                self.walk(child, mm if tag == "g" else m, style, clip, opacity)
        elif tag in SHAPES:
            self.shape(el, tag, mm, style, clip, opacity)
        elif tag == "text":
            self.out.append(ET.tostring(el, encoding="unicode").replace(' xmlns:ns0="http://www.w3.org/2000/svg"', "")
                            .replace("ns0:", ""))

    def shape(self, el, tag, m, style, clip, opacity):
        fill, stroke = style["fill"], style["stroke"]
        if clip is None and self.viewport is not None:
            # a shape reaching out of the picture is cut to it, as the picture would be
            x0, y0, x1, y1 = (Path(shape_path(el)) * m).bbox()
            pad = float(style["stroke-width"]) * scale_of(m) if stroke != "none" else 0
            if not self.viewport.contains(box(x0 - pad, y0 - pad, x1 + pad, y1 + pad)):
                clip = self.viewport
        op = "" if opacity >= 1 else ' opacity="%s"' % num(opacity)
        if clip is None:
            attrs = {k: el.get(k) for k in ("d", "cx", "cy", "r", "rx", "ry", "x", "y", "width", "height",
                                             "x1", "y1", "x2", "y2", "points") if el.get(k) is not None}
            attrs["transform"] = matrix_attr(m)
            for k in ("fill", "fill-rule", "stroke", "stroke-width", "stroke-linejoin", "stroke-linecap",
                      "stroke-dasharray"):
                if k in style and (k in ("fill", "stroke") or stroke != "none" or k == "fill-rule"):
                    attrs[k] = style[k]
            self.out.append("<%s %s%s/>" % (tag, " ".join('%s="%s"' % kv for kv in attrs.items()), op))
            return
        path = shape_path(el)
        if fill != "none":
            g = area(path, m, style["fill-rule"]).intersection(clip)
            d = geometry_d(g)
            if d:
                self.out.append('<path d="%s" fill="%s"%s/>' % (d, fill, op))
        if stroke != "none":
            g = stroke_area(path, m, style).intersection(clip)
            d = geometry_d(g)
            if d:
                self.out.append('<path d="%s" fill="%s"%s/>' % (d, stroke, op))


def flatten(text, m=None, viewport=None):
    """The source's drawing as flat SVG elements (a list of strings) under matrix m;
    with a viewport (x0, y0, x1, y1 in the source's units), cut to it."""
    f = Flattener(text)
    if viewport is not None:
        corners = [Matrix(m if m is not None else Matrix()).point_in_matrix_space((x, y))
                   for x, y in ((viewport[0], viewport[1]), (viewport[2], viewport[1]),
                                (viewport[2], viewport[3]), (viewport[0], viewport[3]))]
        f.viewport = Polygon([(p.x, p.y) for p in corners])
    f.walk(f.root, m if m is not None else Matrix(), dict(DEFAULTS), None, 1.0)
    return f.out
