#!/usr/bin/env python3
"""Packs the game's files for the page and compresses what the page serves.

The package's files go into packs the page fetches and writes into the game's
file system: one with what every screen shape needs (the levels, the fallback
font), and for each art set one to start with and one fetched after the first
frame (web/later-assets.txt). The page (index.html) is written from its
template with the list of the packs and their files and web/game-files.js in
it, so that it starts fetching at once; the list carries the build's version,
which names the service worker's cache. Every served file that shrinks gets a
.gz and a .br beside it for web/serve.py.
"""

import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

# Smaller than this share of the original, a compressed copy is worth its bytes.
WORTH_COMPRESSING = 0.95
# What the page fetches; the rest of the build folder (CMake's files) is not served.
SERVED = ("index.html", "index.js", "index.wasm", "sw.js", "manifest.webmanifest")


def read_later(path):
    with open(path) as text:
        return [line.strip() for line in text if line.strip() and not line.startswith("#")]


def is_later(relative, later):
    return any(relative == entry or (entry.endswith("/") and relative.startswith(entry)) for entry in later)


def write_pack(out_dir, name, files):
    """files: (path in the game's file system, path on disk). Returns the pack's entry.

    The pack's name carries its content's digest: a page of an older build never
    gets a newer pack under the name it knows."""
    entries = []
    contents = []
    offset = 0
    digest = hashlib.sha256()
    for target, source in files:
        with open(source, "rb") as data:
            content = data.read()
        contents.append(content)
        digest.update(target.encode() + b"\0" + content)
        entries.append([target, offset, len(content)])
        offset += len(content)
    url = "assets/%s-%s.pack" % (name, digest.hexdigest()[:12])
    with open(os.path.join(out_dir, url), "wb") as pack:
        for content in contents:
            pack.write(content)
    return {"url": url, "size": offset, "files": entries}


def art_sets(package):
    return sorted(name for name in os.listdir(package) if os.path.isdir(os.path.join(package, name)))


def pack_all(package, font, later, out_dir):
    if os.path.isdir(os.path.join(out_dir, "assets")):
        shutil.rmtree(os.path.join(out_dir, "assets"))
    os.makedirs(os.path.join(out_dir, "assets"))
    common = [("/package/" + name, os.path.join(package, name)) for name in sorted(os.listdir(package))
              if os.path.isfile(os.path.join(package, name))]
    common.append((font, font))
    packs = {"common": write_pack(out_dir, "common", common), "sets": {}}
    for art in art_sets(package):
        start, rest = [], []
        root = os.path.join(package, art)
        for folder, dirs, names in os.walk(root):
            dirs.sort()
            for name in sorted(names):
                source = os.path.join(folder, name)
                relative = os.path.relpath(source, root).replace(os.sep, "/")
                (rest if is_later(relative, later) else start).append(("/package/%s/%s" % (art, relative), source))
        packs["sets"][art] = {"start": write_pack(out_dir, art + "-start", start),
                              "later": write_pack(out_dir, art + "-later", rest)}
    return packs


def compress(path):
    """Writes path.gz and path.br when they pay; removes stale ones when they do not."""
    with open(path, "rb") as data:
        content = data.read()
    gz = gzip.compress(content, 9, mtime=0)
    br = subprocess.run(["brotli", "-c", "-q", "11", path], check=True, stdout=subprocess.PIPE).stdout
    for suffix, packed in ((".gz", gz), (".br", br)):
        if len(packed) < WORTH_COMPRESSING * len(content):
            with open(path + suffix, "wb") as out:
                out.write(packed)
        elif os.path.exists(path + suffix):
            os.remove(path + suffix)


def version_of(out_dir, names, page):
    digest = hashlib.sha256(page.encode())
    for name in names:
        with open(os.path.join(out_dir, name), "rb") as data:
            digest.update(name.encode() + b"\0" + data.read())
    return digest.hexdigest()[:16]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--package", required=True)
    parser.add_argument("--font", required=True, help="the fallback font, kept at its own path")
    parser.add_argument("--later", required=True, help="the list of what comes after the first frame")
    parser.add_argument("--page", required=True, help="the page's template")
    parser.add_argument("--game-files", required=True, help="the script that fetches the packs")
    parser.add_argument("--sw", required=True, help="the service worker's source")
    parser.add_argument("--out", required=True, help="the build folder")
    args = parser.parse_args()
    packs = pack_all(args.package, args.font, read_later(args.later), args.out)
    pack_urls = [packs["common"]["url"]] + [p["url"] for s in packs["sets"].values() for p in s.values()]
    built = ["index.js", "index.wasm", "manifest.webmanifest"]
    icons = sorted("icons/" + name for name in os.listdir(os.path.join(args.out, "icons")))
    with open(args.page) as source:
        page = source.read()
    with open(args.game_files) as source:
        game_files = source.read()
    packs["version"] = version_of(args.out, built + icons + pack_urls, page + game_files)
    # Inside a script element: no "<" may end it early.
    listing = json.dumps(packs, separators=(",", ":")).replace("<", "\\u003c")
    page = page.replace("@ASSETS@", listing).replace("@GAME_FILES@", game_files)
    with open(os.path.join(args.out, "index.html"), "w") as out:
        out.write(page)
    # The worker caches the page's own files when it is installed; the packs are
    # cached by the page as it fetches them, so none is fetched twice.
    with open(args.sw) as source:
        worker = source.read()
    worker = worker.replace("@VERSION@", packs["version"]).replace(
        "@SHELL@", json.dumps(["./", "index.html"] + built + icons + [packs["common"]["url"]]))
    with open(os.path.join(args.out, "sw.js"), "w") as out:
        out.write(worker)
    for name in SERVED + tuple(pack_urls):
        compress(os.path.join(args.out, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
