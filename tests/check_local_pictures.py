#!/usr/bin/python3
"""Checks the pictures baked per language (assets/baked/<language>/) against their
English originals: the same size and encoding, every pixel the same outside the room
their words may take, and other words inside it. Also that every picture whose words
are translated has its version, and that every painted text has a translation.

    /usr/bin/python3 tests/check_local_pictures.py
"""
import os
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


def check(language, name, path):
    english = Image.open(os.path.join(BAKED, name))
    local = Image.open(os.path.join(BAKED, language, name))
    what = "%s/%s" % (language, name)
    if (local.format, local.mode, local.size) != (english.format, english.mode, english.size):
        fail("%s is %s %s %s, not %s %s %s" % (what, local.format, local.mode, local.size,
                                                english.format, english.mode, english.size))
        return
    if local.info.get("progressive") != english.info.get("progressive") or local.quantization != english.quantization:
        fail("%s is not encoded as the English picture" % what)
    rooms = [block_aligned(w.room, english.size) for w in bake.WORDS[path].values()]
    changed = ImageChops.difference(local.convert("RGB"), english.convert("RGB")).convert("L").load()
    width, height = english.size
    outside = [(x, y) for y in range(height) for x in range(width)
               if changed[x, y] and not any(r[0] <= x < r[2] and r[1] <= y < r[3] for r in rooms)]
    if outside:
        fail("%s differs from the English picture outside its words, first at %s" % (what, outside[0]))
    # Every text whose words are translated shows different pixels in its room.
    for key, words in bake.WORDS[path].items():
        if bake.painted(words.english, language) == words.english:
            continue
        x0, y0, x1, y1 = block_aligned(words.room, english.size)
        if not any(changed[x, y] > 48 for y in range(y0, y1) for x in range(x0, x1)):
            fail("%s still shows the English %r" % (what, words.english))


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
