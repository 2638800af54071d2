#!/usr/bin/env python3
"""Contact sheets of the screens the whole-game run photographed.

Reads ROOT/<size>/<language>/*.png (as `make screens` writes them) and writes
ROOT/sheet-<size>-<language>.png: every picture of that run, in order, as a
captioned thumbnail on a grid, for designers and reviewers to see at a glance.
"""

import argparse
import os
import sys

from PIL import Image, ImageDraw, ImageFont

COLUMNS = 8
THUMB_WIDTH = 200
CAPTION_HEIGHT = 28
MARGIN = 8
BACKGROUND = (40, 40, 48)
CAPTION = (235, 235, 235)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def caption_font():
    try:
        return ImageFont.truetype(FONT, 13)
    except OSError:
        return ImageFont.load_default()


def sheet(pictures, title):
    """One sheet image from (caption, path) pairs."""
    first = Image.open(pictures[0][1])
    thumb_height = round(first.height * THUMB_WIDTH / first.width)
    rows = (len(pictures) + COLUMNS - 1) // COLUMNS
    cell_w = THUMB_WIDTH + MARGIN
    cell_h = thumb_height + CAPTION_HEIGHT + MARGIN
    header = 36
    out = Image.new("RGB", (MARGIN + COLUMNS * cell_w, header + MARGIN + rows * cell_h), BACKGROUND)
    draw = ImageDraw.Draw(out)
    font = caption_font()
    try:
        title_font = ImageFont.truetype(FONT, 20)
    except OSError:
        title_font = font
    draw.text((MARGIN, 8), title, fill=CAPTION, font=title_font)
    for index, (label, path) in enumerate(pictures):
        x = MARGIN + (index % COLUMNS) * cell_w
        y = header + MARGIN + (index // COLUMNS) * cell_h
        with Image.open(path) as picture:
            out.paste(picture.convert("RGB").resize((THUMB_WIDTH, thumb_height), Image.LANCZOS), (x, y))
        draw.text((x, y + thumb_height + 4), label[:30], fill=CAPTION, font=font)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", help="the folder make screens writes (build/screens)")
    root = parser.parse_args().root
    written = 0
    for size in sorted(os.listdir(root)):
        size_dir = os.path.join(root, size)
        if not os.path.isdir(size_dir):
            continue
        for language in sorted(os.listdir(size_dir)):
            run_dir = os.path.join(size_dir, language)
            names = sorted(n for n in os.listdir(run_dir) if n.endswith(".png"))
            if not names:
                continue
            pictures = [(os.path.splitext(n)[0], os.path.join(run_dir, n)) for n in names]
            target = os.path.join(root, "sheet-%s-%s.png" % (size, language))
            sheet(pictures, "Fizzle Crate  %s  %s  (%d screens)" % (size, language, len(names))).save(target)
            print("wrote", target)
            written += 1
    if not written:
        print("no pictures under", root, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
