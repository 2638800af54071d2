"""Hostile files and folders, as a user's machine or a download may hand
them to the game: records that are FIFOs, devices, folders, links or huge
sparse files, a temporary file planted as a link to a victim, package files
nested too deep, music damaged after its headers, an archive whose directory
lies. Each case is a sanitized session from the logos into level 1.1, lost on
time, to the game-over scene and back to the menu; it must end in time,
without a sanitizer report, and with what the case checks."""

import concurrent.futures
import os
import shutil
import subprocess
import tempfile

GIB = 1 << 30
NOT_REGULAR = "is not a regular file"


def _sparse(path, size):
    with open(path, "wb") as f:
        f.truncate(size)


def _deep_xml(depth):
    return ("<?xml version='1.0'?>" + "<dict>" * depth + "</dict>" * depth).encode()


def _replace(path, data):
    """Writes a package copy's file anew: the copy is hard links, so writing
    through one would damage the committed package."""
    os.unlink(path)
    with open(path, "wb") as f:
        f.write(data)


def _damaged_music(path):
    """Bytes flipped inside the audio pages, the headers left whole."""
    with open(path, "rb") as f:
        data = bytearray(f.read())
    pages = [i for i in range(len(data)) if data.startswith(b"OggS", i)]
    for page in pages[3::2]:
        for at in range(page + 60, min(page + 4000, len(data)), 97):
            data[at] ^= 0x5A
    _replace(path, bytes(data))


def _zip_of(root, target, lie):
    """The package zipped; with `lie`, every entry's directory record claims 3 GiB."""
    import zipfile
    with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as archive:
        for folder, _, names in os.walk(root):
            for name in sorted(names):
                full = os.path.join(folder, name)
                archive.write(full, os.path.relpath(full, root))
    if lie:
        with open(target, "rb") as f:
            data = bytearray(f.read())
        at = data.find(b"PK\x01\x02")
        while at >= 0:
            data[at + 24:at + 28] = (3 * GIB).to_bytes(4, "little")
            at = data.find(b"PK\x01\x02", at + 4)
        with open(target, "wb") as f:
            f.write(data)


# (name, what is done to the data folder, to the package copy, what stderr must say, a check afterwards)
def cases():
    victim = {}

    def plant_link(data, _package):
        victim["path"] = os.path.join(os.path.dirname(data.rstrip("/")), "victim-" + os.path.basename(data))
        with open(victim["path"], "w") as f:
            f.write("precious")
        os.symlink(victim["path"], os.path.join(data, "map.new"))

    def victim_whole(_data):
        with open(victim["path"]) as f:
            whole = f.read() == "precious"
        os.unlink(victim["path"])
        return whole

    return [
        ("map is a FIFO", lambda d, p: os.mkfifo(os.path.join(d, "map")), None, NOT_REGULAR, None),
        ("achievements is a FIFO", lambda d, p: os.mkfifo(os.path.join(d, "achievements")), None, NOT_REGULAR, None),
        ("reviewcounter is a FIFO", lambda d, p: os.mkfifo(os.path.join(d, "reviewcounter")), None, NOT_REGULAR,
         None),
        ("map links to /dev/zero", lambda d, p: os.symlink("/dev/zero", os.path.join(d, "map")), None, NOT_REGULAR,
         None),
        ("map is a 64 GiB sparse file", lambda d, p: _sparse(os.path.join(d, "map"), 64 * GIB), None, None, None),
        ("reviewcounter is a 64 GiB sparse file", lambda d, p: _sparse(os.path.join(d, "reviewcounter"), 64 * GIB),
         None, "over the 1048576 a file may have", None),
        ("map is a folder", lambda d, p: os.mkdir(os.path.join(d, "map")), None, "E/save: the progress could not "
         "be saved", lambda d: os.path.isdir(os.path.join(d, "map"))),
        ("map.new links to a file outside", plant_link, None, None, victim_whole),
        ("texts.xml nested 50,000 deep", None,
         lambda p: _replace(os.path.join(p, "iphone/common/texts.xml"), _deep_xml(50000)), "texts.xml damaged", None),
        ("GameOver.ogg damaged after its headers", None,
         lambda p: _damaged_music(os.path.join(p, "iphone/Sounds/Music/GameOver.ogg")), None, None),
        ("every music damaged after its headers", None, lambda p: [
            _damaged_music(os.path.join(p, "iphone/Sounds/Music", n))
            for n in os.listdir(os.path.join(p, "iphone/Sounds/Music"))], None, None),
    ]


def zip_cases():
    return [("the package as a zip", False, None), ("a zip whose entries claim 3 GiB each", True, "claims 3221225472")]


def _session(probe, env, package, data):
    try:
        run = subprocess.run([probe, "session", package, data, "320x480", "4000", "0.05"], env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace", timeout=300)
        return run.returncode, run.stdout, run.stderr
    except subprocess.TimeoutExpired:
        return "hang", "", ""


def _one(probe, env, sanitizer_report, name, package, data, says, check):
    rc, _, err = _session(probe, env, package, data)
    ok = rc in (0, 3) and not sanitizer_report(err) and (not says or says in err) and (not check or check(data))
    return dict(case=name, rc=rc, sanitizer=sanitizer_report(err), ok=ok,
                said=[l for l in err.splitlines() if l.startswith(("E/", "W/", "files:", "package:"))][:3])


def _folder_case(probe, root, env, sanitizer_report, case):
    name, on_data, on_package, says, check = case
    scratch = tempfile.mkdtemp(prefix="fizzle-hostile-")
    try:
        data = os.path.join(scratch, "data")
        os.mkdir(data)
        package = os.path.join(root, "package")
        if on_package:
            package = os.path.join(scratch, "package")
            shutil.copytree(os.path.join(root, "package"), package, copy_function=os.link)
            on_package(package)
        if on_data:
            on_data(data, package)
        return _one(probe, env, sanitizer_report, name, package, data, says, check)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def _zip_case(probe, root, env, sanitizer_report, case):
    name, lie, says = case
    scratch = tempfile.mkdtemp(prefix="fizzle-hostile-")
    try:
        archive = os.path.join(scratch, "package.zip")
        _zip_of(os.path.join(root, "package"), archive, lie)
        os.mkdir(os.path.join(scratch, "data"))
        return _one(probe, env, sanitizer_report, name, archive, os.path.join(scratch, "data"), says, None)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def run(probe, root, env, sanitizer_report, jobs=1):
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        folders = [pool.submit(_folder_case, probe, root, env, sanitizer_report, c) for c in cases()]
        zips = [pool.submit(_zip_case, probe, root, env, sanitizer_report, c) for c in zip_cases()]
        return [f.result() for f in folders + zips]
