#!/usr/bin/python3
"""The software centres' screenshots (desktop/screenshots/), from the pictures of `make screens`.

    /usr/bin/python3 tools/screens/screenshots.py SCREENS_DIR

Takes the English 640x960 run's level, map and result and writes them as the JPEG
files the AppStream metainfo names, with the captions it gives them.
"""

import os
import sys

from PIL import Image

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "desktop", "screenshots")
# metainfo name: picture of the whole-game run
PICKS = {"level.jpg": "d12-game.png", "map.jpg": "d19-SceneWorldMap.png", "result.jpg": "d13-result.png"}


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip())
        return 2
    run = os.path.join(argv[1], "640x960", "en")
    os.makedirs(OUT, exist_ok=True)
    for name, picture in sorted(PICKS.items()):
        source = os.path.join(run, picture)
        if not os.path.exists(source):
            print("screenshots: %s is missing; run make screens with 640x960 and en first" % source)
            return 1
        Image.open(source).convert("RGB").save(os.path.join(OUT, name), quality=85, optimize=True)
        print("wrote desktop/screenshots/%s" % name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
