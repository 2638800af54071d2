#!/usr/bin/python3
"""Writes the application package folder as one zip archive, the way a phone
carries it inside its application archive. Entries are the package's relative
paths in name order, folders left out, with a fixed date, so that the same
package always gives the same archive.

    package-zip.py PACKAGE_DIR OUT.zip
"""
import os
import sys
import zipfile

FIXED_DATE = (2020, 1, 1, 0, 0, 0)
# Pictures and sounds are compressed already; the rest (XML, fonts, levels) shrinks well.
STORED = (".png", ".jpg", ".jpeg", ".ogg")


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: package-zip.py PACKAGE_DIR OUT.zip")
    package, out = sys.argv[1], sys.argv[2]
    names = []
    for folder, _, files in os.walk(package):
        for name in files:
            names.append(os.path.relpath(os.path.join(folder, name), package))
    partial = out + ".new"
    with zipfile.ZipFile(partial, "w") as archive:
        for name in sorted(names):
            entry = zipfile.ZipInfo(name.replace(os.sep, "/"), FIXED_DATE)
            entry.external_attr = 0o644 << 16
            entry.compress_type = zipfile.ZIP_STORED if name.lower().endswith(STORED) else zipfile.ZIP_DEFLATED
            with open(os.path.join(package, name), "rb") as source:
                archive.writestr(entry, source.read())
    os.replace(partial, out)


if __name__ == "__main__":
    main()
