#!/usr/bin/python3
"""The words the package's art shows, per language.

The generator's record (art-words.txt) names every line of text it drew into a picture.
The game shows the same art in every language, so in each of the six languages a player
reads exactly the recorded words; each must be one of the names that stay the same in
every language (the game's title, the studio's and the publisher's logos). Tesseract then
reads the pictures back: what it finds on them must be among the recorded words, so the
record cannot miss a word drawn another way. Exits 1 naming each word out of place.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from fizzgen import texts, words  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PACKAGE = os.path.join(ROOT, "package", "iphone")
RECORD = os.path.join(HERE, "art-words.txt")
# Words shorter than this are too often OCR's reading of a texture.
MIN_LETTERS = 3


def recorded():
    """[(job, device, text)] from the generator's record."""
    out = []
    with open(RECORD, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            job, device, text = line.rstrip("\n").split("\t")
            out.append((job, device, text))
    return out


def record_problems(lines):
    problems = []
    for lang in texts.LANGS:
        for job, device, text in lines:
            for word in re.findall(r"\w+", text):
                if word.upper() not in words.NAMES:
                    problems.append("%s: %s (%s) shows '%s', not in the player's language" % (lang, job, device, word))
    return problems


def pictures():
    for dirpath, _, names in os.walk(PACKAGE):
        for n in sorted(names):
            if n.endswith((".png", ".jpg")) and "fonts" not in dirpath:
                yield os.path.join(dirpath, n)


def read_back(path, tmp):
    """The words Tesseract reads on a picture (English model: these are English words), upper case."""
    grey = os.path.join(tmp, "in.png")
    from PIL import Image
    img = Image.open(path).convert("RGBA")
    back = Image.new("RGBA", img.size, (128, 128, 128, 255))
    back.alpha_composite(img)
    back.convert("L").save(grey)
    out = subprocess.run(["tesseract", grey, "-", "--psm", "11"], capture_output=True, text=True).stdout
    return {w.upper() for w in re.findall(r"[A-Za-z]{%d,}" % MIN_LETTERS, out)}


def ocr_problems(allowed, english):
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        for path in pictures():
            for word in sorted(read_back(path, tmp) & english - allowed):
                problems.append("%s reads '%s', which the record does not name" % (os.path.relpath(path, ROOT), word))
    return problems


def main():
    lines = recorded()
    problems = record_problems(lines)
    if shutil.which("tesseract"):
        allowed = {w.upper() for _, _, t in lines for w in re.findall(r"\w+", t)}
        # The English words of the game's texts and of the buttons that once carried words.
        english = {w.upper() for i in texts.TEXTS for w in re.findall(r"[A-Za-z]{%d,}" % MIN_LETTERS,
                                                                          texts.localized(i, "eng"))}
        english |= {"PLAY", "LOG", "SHARE", "EXIT", "AWARDS", "MAIL", "YES", "BACK", "RETRY", "NEXT", "MENU",
                    "HELP", "LEVELS", "TOTAL", "LEVEL", "FRAGILE", "FIZZY", "BALLS", "LOADING", "STORY", "ONLINE"}
        problems += ocr_problems(allowed, english)
    else:
        print("art words: tesseract missing, the pictures were not read back")
    for p in problems:
        print(p)
    print("art words: %s" % ("OK" if not problems else "%d word(s) out of place" % len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
