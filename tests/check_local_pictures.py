#!/usr/bin/python3
"""Checks the pictures baked per language (assets/baked/<language>/) against their
English originals: the same size and encoding, every pixel the same outside the room
their words may take, and other words inside it; near the frames (within the clearance the
bake keeps, at 1x and 2x) no words at all. Also that every picture whose words are
translated has its version, and that every painted text has a translation. The languages
are those of translations/dolls_<language>.ts.

    /usr/bin/python3 tests/check_local_pictures.py
"""
import os
import re
import sys

from PIL import Image, ImageChops

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "assets"))
import bake  # noqa: E402

BAKED = os.path.join(ROOT, "assets", "baked")
BLOCK = 8  # a JPEG changes whole 8 x 8 blocks around a changed pixel
FRINGE = 4  # and the reduction from the larger rendering softens edges this far

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def block_aligned(room, size):
    x0, y0, x1, y1 = room
    w, h = size
    return (max(0, int(x0 - FRINGE) // BLOCK * BLOCK), max(0, int(y0 - FRINGE) // BLOCK * BLOCK),
            min(w, -(-int(x1 + FRINGE) // BLOCK) * BLOCK), min(h, -(-int(y1 + FRINGE) // BLOCK) * BLOCK))


def note_room(svg_path):
    """Where the sheet's note puts ink (x0, y0, x1, y1 in its 800 x 600 units)."""
    with open(svg_path, encoding="utf-8") as f:
        note = re.search(r'<g id="note-slit">.*?</g>', f.read(), re.S)
    if not note:
        return None
    drawing = '<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600">%s</svg>' % note.group(0)
    return bake.render(drawing, 800, 600).getchannel("A").getbbox()


def check_sheet(language, name, vector):
    """A sheet in another language: its note, and nothing else, differs from the English."""
    folder, file = os.path.split(vector)
    english_room = note_room(os.path.join(BAKED, vector))
    local_room = note_room(os.path.join(BAKED, folder, language, file))
    if not english_room or not local_room:
        fail("%s/%s: the note is missing from its drawing" % (language, name))
        return
    room = (min(english_room[0], local_room[0]), min(english_room[1], local_room[1]),
            max(english_room[2], local_room[2]), max(english_room[3], local_room[3]))
    compare(language, name, [room], [room])


def check(language, name, path):
    rooms = [w.room for w in bake.WORDS[path].values()]
    translated = [w.room for w in bake.WORDS[path].values() if bake.painted(w.english, language) != w.english]
    compare(language, name, rooms, translated)


def compare(language, name, word_rooms, translated_rooms):
    """The picture in `language` against the English one: the same size and encoding, the
    same pixels outside the rooms of its words, other pixels in each translated room."""
    english = Image.open(os.path.join(BAKED, name))
    local = Image.open(os.path.join(BAKED, language, name))
    what = "%s/%s" % (language, name)
    if (local.format, local.mode, local.size) != (english.format, english.mode, english.size):
        fail("%s is %s %s %s, not %s %s %s" % (what, local.format, local.mode, local.size,
                                                english.format, english.mode, english.size))
        return
    if local.info.get("progressive") != english.info.get("progressive") or local.quantization != english.quantization:
        fail("%s is not encoded as the English picture" % what)
    rooms = [block_aligned(room, english.size) for room in word_rooms]
    changed = ImageChops.difference(local.convert("RGB"), english.convert("RGB")).convert("L").load()
    width, height = english.size
    outside = [(x, y) for y in range(height) for x in range(width)
               if changed[x, y] and not any(r[0] <= x < r[2] and r[1] <= y < r[3] for r in rooms)]
    if outside:
        fail("%s differs from the English picture outside its words, first at %s" % (what, outside[0]))
    # Every text whose words are translated shows different pixels in its room.
    for room in translated_rooms:
        x0, y0, x1, y1 = block_aligned(room, english.size)
        if not any(changed[x, y] > 48 for y in range(y0, y1) for x in range(x0, x1)):
            fail("%s still shows the English words at %s" % (what, room))


INK = 64  # a difference from the English picture this large is ink, not the JPEG's noise


def near_frame(x, y, around, beside, clearance):
    """Whether the pixel (x, y) is within `clearance` pixels of a frame (or inside one of
    the frames beside the words, which cover it)."""
    for x0, y0, x1, y1 in around:
        if min(x - x0, x1 - x - 1, y - y0, y1 - y - 1) < clearance:
            return True
    for x0, y0, x1, y1 in beside:
        if max(x0 - x - 1, x - x1, 0) ** 2 + max(y0 - y - 1, y - y1, 0) ** 2 < clearance ** 2:
            return True
    return False


def check_clearance(language, name, path):
    """Within the clearance of every frame, at 1x and at every density, the picture shows
    what the English one shows: none of its words come so near."""
    around, beside = bake.frames(path)
    for scale in (1,) + bake.DENSITIES:
        file = bake.dense_name(name, scale)
        english = Image.open(os.path.join(BAKED, file)).convert("RGB")
        local = Image.open(os.path.join(BAKED, language, file)).convert("RGB")
        changed = ImageChops.difference(local, english).convert("L").point(lambda v: 255 if v > INK else 0)
        box = changed.getbbox()
        if not box:
            continue
        px = changed.load()
        frames = [[v * scale for v in f] for f in around], [[v * scale for v in f] for f in beside]
        near = [(x, y) for y in range(box[1], box[3]) for x in range(box[0], box[2])
                if px[x, y] and near_frame(x, y, *frames, bake.CLEARANCE)]
        if near:
            fail("%s/%s has words within %d px of a frame, at %s" % (language, file, bake.CLEARANCE, near[0]))


def main():
    for language in bake.languages():
        for name, _, _, layers in bake.LOCAL_PICTURES:
            path = layers[0][1]
            translated = any(bake.painted(w.english, language) != w.english for w in bake.WORDS[path].values())
            exists = os.path.exists(os.path.join(BAKED, language, name))
            if translated and not exists:
                fail("%s/%s is missing" % (language, name))
            elif exists and not translated:
                fail("%s/%s is baked but says the same as the English" % (language, name))
            elif exists:
                check(language, name, path)
                check_clearance(language, name, path)
    for language in bake.languages():
        for name, _, _, layers in bake.local_sheets(language):
            vector = layers[0][1]
            english_vector = os.path.join(os.path.dirname(os.path.dirname(vector)), os.path.basename(vector))
            if not os.path.exists(os.path.join(BAKED, name)) or not os.path.exists(os.path.join(BAKED, vector)):
                fail("%s or its drawing is missing" % name)
            else:
                check_sheet(language, name.split("/", 1)[1], english_vector)
    # Every painted text is one the translations know, so no language silently keeps it English.
    for language in bake.languages():
        for path, texts in bake.WORDS.items():
            for key, words in texts.items():
                if words.english not in bake.picture_words(language):
                    fail("%s: %s has no translation of %r (%s)" % (language, path, words.english, key))
    print("%d problem(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
