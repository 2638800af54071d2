#!/usr/bin/python3
"""Writes the application package: package/iphone/ and package/ipad/, from scratch.

    /usr/bin/python3 tools/package/generate.py            regenerate into the repository's package/
                                                          (and the record of the words drawn, art-words.txt)
    /usr/bin/python3 tools/package/generate.py --check    regenerate into a temporary folder and compare
                                                          byte for byte with the committed package

Needs Debian's python3-pil and oggenc (vorbis-tools). The output is the same bytes on
every run: fixed seeds, no time stamps, fixed Ogg stream serials.
"""

import argparse
import multiprocessing
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from fizzgen import jobs, words  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEVICE_NAMES = ("iphone", "ipad")
WORDS_RECORD = os.path.join(HERE, "art-words.txt")


def _work(item):
    job, device = item
    words.take()
    files = jobs.run(job, device)
    return item, (files, words.take())


def record_text(drawn):
    """The record of the words drawn: one line a job, device and line of text."""
    lines = ["# The words drawn into the art, one line each: job, device, text (written by generate.py)."]
    for (job, device), texts in sorted(drawn.items(), key=lambda kv: (kv[0][0], kv[0][1] or "")):
        lines += ["%s\t%s\t%s" % (job, device or "-", t) for t in texts]
    return "\n".join(lines) + "\n"


def build(out_dir, processes):
    """Generates both device folders under out_dir (replacing them); returns the record of the words drawn."""
    items = [(j, d) for d in DEVICE_NAMES for j in jobs.device_jobs()] + [(j, None) for j in jobs.sound_jobs()]
    with multiprocessing.Pool(processes) as pool:
        done = dict(pool.imap_unordered(_work, items))
    results = {item: files for item, (files, _) in done.items()}
    for d in DEVICE_NAMES:
        target = os.path.join(out_dir, d)
        if os.path.isdir(target):
            shutil.rmtree(target)
    for (job, device), files in sorted(results.items(), key=lambda kv: (kv[0][0], kv[0][1] or "")):
        for device_name in ([device] if device else DEVICE_NAMES):
            for rel, data in files.items():
                path = os.path.join(out_dir, device_name, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(data)
    return record_text({item: drawn for item, (_, drawn) in done.items() if drawn})


def listing(root):
    out = {}
    for d in DEVICE_NAMES:
        base = os.path.join(root, d)
        for dirpath, _, names in os.walk(base):
            for n in names:
                p = os.path.join(dirpath, n)
                out[os.path.relpath(p, root)] = p
    return out


def compare(fresh_root, committed_root):
    fresh, committed = listing(fresh_root), listing(committed_root)
    problems = []
    for rel in sorted(set(fresh) | set(committed)):
        if rel not in committed:
            problems.append("missing from the committed package: " + rel)
        elif rel not in fresh:
            problems.append("not made by the generator: " + rel)
        else:
            with open(fresh[rel], "rb") as a, open(committed[rel], "rb") as b:
                if a.read() != b.read():
                    problems.append("differs: " + rel)
    return problems


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="compare a fresh build with the committed package")
    ap.add_argument("--out", default=os.path.join(ROOT, "package"), help="folder that receives iphone/ and ipad/")
    ap.add_argument("--jobs", type=int, default=max(1, os.cpu_count() or 1), help="parallel processes")
    args = ap.parse_args(argv)
    if args.check:
        with tempfile.TemporaryDirectory() as tmp:
            record = build(tmp, args.jobs)
            problems = compare(tmp, args.out)
        with open(WORDS_RECORD, encoding="utf-8") as f:
            if f.read() != record:
                problems.append("differs: " + os.path.relpath(WORDS_RECORD, ROOT))
        for p in problems:
            print(p)
        print("package check: %s" % ("OK, committed package is up to date" if not problems else
                                      "%d difference(s)" % len(problems)))
        return 1 if problems else 0
    record = build(args.out, args.jobs)
    with open(WORDS_RECORD, "w", encoding="utf-8") as f:
        f.write(record)
    count = len(listing(args.out))
    print("package: wrote %d files under %s" % (count, args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
