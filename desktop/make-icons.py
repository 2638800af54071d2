#!/usr/bin/python3
"""Writes the game's icon in the hicolor sizes from the package's own art:
Zivaz, the menu's character, cut from the tablet menu atlas and centred on a
transparent square.

    make-icons.py PACKAGE_DIR OUT_DIR   ->  OUT_DIR/<N>x<N>/apps/fizzlecrate.png
"""
import os
import sys
import xml.etree.ElementTree as ElementTree

from PIL import Image

SIZES = (16, 24, 32, 48, 64, 128, 256)
FRAME = "menu_character_zivaz_0"


def character(package):
    sheet = os.path.join(package, "ipad", "menu", "menu_character.xml")
    for frame in ElementTree.parse(sheet).iter("FRAME"):
        if frame.get("name") == FRAME:
            x, y = int(frame.get("frame_x")), int(frame.get("frame_y"))
            w, h = int(frame.get("frame_width")), int(frame.get("frame_height"))
            atlas = Image.open(os.path.join(package, "ipad", "menu", frame.get("tex") + ".png")).convert("RGBA")
            return atlas.crop((x, y, x + w, y + h))
    raise SystemExit("make-icons: no frame %s in %s" % (FRAME, sheet))


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: make-icons.py PACKAGE_DIR OUT_DIR")
    picture = character(sys.argv[1])
    side = max(picture.size)
    square = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    square.paste(picture, ((side - picture.width) // 2, (side - picture.height) // 2))
    for size in SIZES:
        folder = os.path.join(sys.argv[2], "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        square.resize((size, size), Image.LANCZOS).save(os.path.join(folder, "fizzlecrate.png"), optimize=True)


if __name__ == "__main__":
    main()
