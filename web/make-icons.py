#!/usr/bin/env python3
"""The page's icons for the home screen, from the menu's character in the package art.

The character stands on a square of the start screen's colour, inside the middle
four fifths, so that a launcher that crops icons to a circle keeps all of it.
"""

import argparse
import os
import sys
import xml.etree.ElementTree as ElementTree

from PIL import Image

BACKGROUND = (0x1b, 0x2a, 0x17, 255)
# The page's own small icon, and the home screen's.
SIZES = (32, 192, 512)
SAFE_SHARE = 0.8


def character(package):
    """The first frame of the menu's character, cut from its texture."""
    menu = os.path.join(package, "ipad", "menu")
    frame = ElementTree.parse(os.path.join(menu, "menu_character.xml")).find(".//FRAME")
    x, y = int(frame.get("frame_x")), int(frame.get("frame_y"))
    width, height = int(frame.get("frame_width")), int(frame.get("frame_height"))
    texture = Image.open(os.path.join(menu, frame.get("tex") + ".png")).convert("RGBA")
    return texture.crop((x, y, x + width, y + height))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--package", required=True)
    parser.add_argument("--out", required=True, help="the folder for icon-SIZE.png")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    art = character(args.package)
    for size in SIZES:
        scale = SAFE_SHARE * size / max(art.size)
        picture = art.resize((max(1, round(art.size[0] * scale)), max(1, round(art.size[1] * scale))), Image.LANCZOS)
        icon = Image.new("RGBA", (size, size), BACKGROUND)
        icon.alpha_composite(picture, ((size - picture.size[0]) // 2, (size - picture.size[1]) // 2))
        icon.convert("RGB").save(os.path.join(args.out, "icon-%d.png" % size), optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
