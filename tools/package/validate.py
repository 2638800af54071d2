#!/usr/bin/python3
"""Self-check of the application package (package/iphone and package/ipad).

    /usr/bin/python3 tools/package/validate.py [--package DIR]

Parses every XML file; checks that each sprite definition's frames lie inside its
atlas, that the animations the game plays are there with the frame counts it relies
on, that the sprites of the game scene's batch share its atlas, that every bitmap
font has its page and covers every letter of every text, that the text table holds
every id in the six languages with the right printf conversions, that every file of
manifest.txt exists in both folders, that every button is a finger's size, that the sounds are 22050 Hz Ogg Vorbis, and
that the package stays under 25 MB. Exits 1 when anything is wrong.
"""

import argparse
import os
import re
import struct
import sys
import xml.etree.ElementTree as ET

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from fizzgen.buttons import BUTTONS  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEVICES = {"iphone": (640, 960, 64), "ipad": (768, 1024, 77)}
LANGS = ("eng", "ita", "ger", "fra", "spa", "por")
TEXT_IDS = ([1000, 1001, 1002, 2000, 2001, 3000, 4000, 4001, 4002, 5000, 5001, 5002] + list(range(6000, 6010))
            + [7002, 7003, 8000, 9000, 9001, 9002, 9003, 10009])
FORMATS = {7002: ["%s"], 7003: ["%s", "%d", "%d", "%d", "%d"]}
BALLS = ("sfera_nera", "sfera_blue", "sfera_verde", "sfera_viola", "sfera_rossa", "sfera_bianca", "sfera_gialla",
         "sfera_trasparente", "sfera_mix", "sfera_special")
BATCH = BALLS + ("sfera_ombra", "esplosione1", "esplosione2", "esplosione3")
MICE = ("mouse_nero", "mouse_azzurro", "mouse_verde", "mouse_viola", "mouse_rosso", "mouse_bianco", "mouse_giallo")
EFFECT_LAYERS = ("Smoke", "Skull", "Light", "TakeBonus", "Vortex_Down", "Vortex_Up", "Gemma", "Cuore_Down", "Cuore_Mid",
                 "Cuore_Up", "Explosion_Down", "Explosion_Up", "Fiore_Down", "Fiore_Up")

# The button pictures, whose size is what a finger has to hit.
TOUCH_TARGETS = sorted(BUTTONS)
FINGER_UNITS = 36

# definition file: (character, {animation: minimum frame count}, exact frame counts, animation count at least)
EXPECTED = {}
for _b in BALLS:
    EXPECTED["game/items/%s.xml" % _b] = (_b, {"idle": 1, "flash": 2, "gameover": 1}, {}, 0)
EXPECTED["game/items/sfera_mix.xml"] = ("sfera_mix", {"idle": 9, "flash": 2, "gameover": 1}, {"idle": 9}, 0)
for _m in MICE:
    EXPECTED["mice/%s.xml" % _m] = (_m, {"idle": 1, "help": 1, "escape": 1}, {}, 0)
for _n in EFFECT_LAYERS + ("Acqua_InOut", "Acqua_CenterLevel", "Vortex", "collisione", "sfera_ombra", "esplosione1",
                           "esplosione2", "esplosione3", "bonus_teschio", "bonus_goccia", "bonus_foglia",
                           "bonus_diamante", "bonus_cuore", "bonus_picche", "bonus_fiore"):
    EXPECTED["game/items/%s.xml" % _n] = (_n, {"idle": 1}, {}, 0)
EXPECTED.update({
    "mappa/mappa_icons.xml": ("mappa_icons", {"locked": 1, "unlocked": 1, "status": 1}, {}, 0),
    "menu/menu_character.xml": ("menu_character", {"zivaz": 1, "rurir": 1}, {}, 0),
    "game/gui/gui_stars.xml": ("gui_stars", {}, {}, 3),
    "changelevel/changelevel_stars.xml": ("changelevel_stars", {}, {}, 3),
    "achievements/achievements.xml": ("achievements", {"idle": 10}, {"idle": 10}, 0),
})
for _f, _c in (("reflex/ballreflexcollision.xml", "ballreflexcollision"), ("changelevel/changelevel_fx.xml",
               "changelevel_fx"), ("achievements/achievements_base.xml", "achievements_base"),
               ("mappa/mappa_luce.xml", "mappa_luce"), ("mappa/mappa_baloon_zivaz.xml", "mappa_baloon_zivaz"),
               ("mappa/mappa_baloon_radede.xml", "mappa_baloon_radede"),
               ("mappa/mappa_stelle_totali.xml", "mappa_stelle_totali"), ("menu/menu_background.xml", "menu_background"),
               ("menu/menu_logo_tum.xml", "menu_logo_tum"), ("menu/menu_logo_bo.xml", "menu_logo_bo"),
               ("menu/menu_logo_name.xml", "menu_logo_name"), ("menu/menu_logo_stella1.xml", "menu_logo_stella1"),
               ("menu/menu_logo_stella2.xml", "menu_logo_stella2"), ("gameover/gameover_airplane.xml",
               "gameover_airplane"), ("gameover/gameover_zivaz.xml", "gameover_zivaz"),
               ("gameover/gameover_radede.xml", "gameover_radede")):
    EXPECTED[_f] = (_c, {"idle": 1}, {}, 0)

FULL_SCREEN = ["logo/Narwell.jpg", "logo/Quillon.jpg", "logo/Loading.jpg", "mappa/Sfondo.jpg", "selectlevel/Sfondo.jpg",
               "changelevel/Sfondo.jpg", "gameover/Sfondo.jpg", "intro/Scene.jpg", "tutorials/Scene01.jpg",
               "tutorials/Scene02.jpg", "tutorials/Scene03.jpg", "end/scene1/Scene.jpg", "end/scene2/Scene.jpg"]
FULL_SCREEN += ["game/set/Set%02d.jpg" % i for i in range(1, 9)]
FRAME_ATTRS = ("name", "tex", "frame_x", "frame_y", "frame_width", "frame_height", "trimx", "trimy", "u0", "v0", "u1",
               "v1", "scalex", "scaley", "delay", "real_size_x", "real_size_y")


class Report:
    def __init__(self):
        self.passed = 0
        self.failed = []
        self.device = ""

    def check(self, ok, message):
        if ok:
            self.passed += 1
        else:
            self.failed.append("[%s] %s" % (self.device, message) if self.device else message)
        return ok


def sprite_definition(rep, dev_dir, rel, root):
    asset = root.find("Asset")
    if not rep.check(asset is not None, "%s: no Asset element" % rel):
        return {}
    folder = os.path.dirname(os.path.join(dev_dir, rel))
    result = {}
    for char in asset.findall("CHARACTER"):
        anims = {}
        texture = None
        for anim in char.findall("ANIMATION"):
            name = anim.get("name", "")
            frames = anim.findall("FRAME")
            anims.setdefault(name, 0)
            anims[name] += len(frames)
            for a in ("hotspotx", "hotspoty", "loop"):
                rep.check(a in anim.attrib, "%s %s/%s: ANIMATION lacks %s" % (rel, char.get("name"), name, a))
            for fr in frames:
                missing = [a for a in FRAME_ATTRS if a not in fr.attrib]
                if not rep.check(not missing, "%s: FRAME lacks %s" % (rel, ", ".join(missing))):
                    continue
                tex = fr.get("tex")
                if texture is None:
                    texture = tex
                rep.check(tex == texture, "%s: frames of %s use two atlases" % (rel, char.get("name")))
                size = atlas_size(folder, tex)
                if not rep.check(size is not None, "%s: atlas %s not found" % (rel, tex)):
                    continue
                W, H = size
                u0, v0, u1, v1 = (float(fr.get(k)) for k in ("u0", "v0", "u1", "v1"))
                fw, fh = int(fr.get("frame_width")), int(fr.get("frame_height"))
                rep.check(0 <= u0 and 0 <= v0 and u1 > 0 and v1 > 0 and u0 + u1 <= 1.0 + 1e-9 and v0 + v1 <= 1.0 + 1e-9,
                          "%s: frame %s outside its atlas" % (rel, fr.get("name")))
                rep.check(abs(u1 * W - fw) < 0.01 and abs(v1 * H - fh) < 0.01 and
                          abs(u0 * W - int(fr.get("frame_x"))) < 0.01 and abs(v0 * H - int(fr.get("frame_y"))) < 0.01,
                          "%s: frame %s coordinates disagree with the atlas size" % (rel, fr.get("name")))
        result[char.get("name")] = (anims, texture)
    return result


def atlas_size(folder, tex):
    for ext in ("png", "jpg", "pvr"):
        p = os.path.join(folder, "%s.%s" % (tex, ext))
        if os.path.exists(p):
            with Image.open(p) as im:
                return im.size
    return None


def check_expected(rep, rel, defs):
    if rel not in EXPECTED:
        return
    char, minimum, exact, count = EXPECTED[rel]
    if not rep.check(char in defs, "%s: no character %s" % (rel, char)):
        return
    anims, texture = defs[char]
    for name, n in minimum.items():
        rep.check(anims.get(name, 0) >= n, "%s: animation %s needs %d frame(s), has %d" % (rel, name, n,
                                                                                           anims.get(name, 0)))
    for name, n in exact.items():
        rep.check(anims.get(name, 0) == n, "%s: animation %s must have exactly %d frames" % (rel, name, n))
    rep.check(len(anims) >= count, "%s: needs at least %d animations" % (rel, count))
    if char in BATCH:
        rep.check(texture == "textures_game_items0", "%s: must take its frames from textures_game_items0" % rel)


def parse_fnt(path):
    info = {"chars": {}, "pages": {}}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split(None, 1)
            if not parts:
                continue
            tag = parts[0]
            attrs = dict(re.findall(r'(\w+)=("[^"]*"|\S+)', parts[1] if len(parts) > 1 else ""))
            attrs = {k: v.strip('"') for k, v in attrs.items()}
            if tag == "common":
                info["common"] = attrs
            elif tag == "page":
                info["pages"][int(attrs["id"])] = attrs["file"]
            elif tag == "char":
                info["chars"][int(attrs["id"])] = {k: int(v) for k, v in attrs.items()}
    return info


def check_font(rep, dev_dir, rel, letters):
    info = parse_fnt(os.path.join(dev_dir, rel))
    rep.check("common" in info and info["pages"], "%s: no common or page line" % rel)
    sizes = {}
    for pid, name in info["pages"].items():
        p = os.path.join(os.path.dirname(os.path.join(dev_dir, rel)), name)
        if rep.check(os.path.exists(p), "%s: page %s missing" % (rel, name)):
            with Image.open(p) as im:
                sizes[pid] = im.size
                rep.check(im.size == (int(info["common"]["scaleW"]), int(info["common"]["scaleH"])),
                          "%s: page size differs from scaleW/scaleH" % rel)
    for cid, c in info["chars"].items():
        if c["width"] and c["page"] in sizes:
            W, H = sizes[c["page"]]
            rep.check(c["x"] + c["width"] <= W and c["y"] + c["height"] <= H,
                      "%s: glyph %d outside its page" % (rel, cid))
    missing = sorted(ch for ch in letters if ord(ch) not in info["chars"])
    rep.check(not missing, "%s: no glyph for %s" % (rel, "".join(missing)))


def check_texts(rep, dev_dir):
    root = ET.parse(os.path.join(dev_dir, "common/texts.xml")).getroot()
    table = {}
    for e in root.findall("id"):
        table[int(e.get("value", "0"))] = {lang: (e.find(lang).get("text") if e.find(lang) is not None else None)
                                          for lang in LANGS}
    letters = set()
    for i in TEXT_IDS:
        for lang in LANGS:
            text = table.get(i, {}).get(lang)
            if not rep.check(text, "texts.xml: id %d has no %s text" % (i, lang)):
                continue
            letters |= set(text.replace("#", ""))
            conv = re.findall(r"%[-+ #0]*\d*(?:\.\d+)?[a-zA-Z%]", text)
            rep.check(conv == FORMATS.get(i, []), "texts.xml: id %d %s has conversions %s" % (i, lang, conv))
    return letters


def check_ogg(rep, path, rel):
    with open(path, "rb") as f:
        data = f.read(200)
    ok = data[:4] == b"OggS"
    if ok:
        nseg = data[26]
        body = 27 + nseg
        ok = data[body:body + 7] == b"\x01vorbis"
        if ok:
            channels = data[body + 11]
            rate = struct.unpack("<I", data[body + 12:body + 16])[0]
            ok = rate == 22050 and channels == 1
    rep.check(ok, "%s: not 22050 Hz mono Ogg Vorbis" % rel)


def validate(package):
    rep = Report()
    with open(os.path.join(HERE, "manifest.txt")) as f:
        manifest = [line.strip() for line in f if line.strip()]
    total = 0
    for dev, (w, h, ball) in DEVICES.items():
        dev_dir = os.path.join(package, dev)
        rep.device = dev
        for rel in manifest:
            rep.check(os.path.isfile(os.path.join(dev_dir, rel)), "%s is missing" % rel)
        letters = check_texts(rep, dev_dir) if os.path.exists(os.path.join(dev_dir, "common/texts.xml")) else set()
        for dirpath, _, names in os.walk(dev_dir):
            for n in sorted(names):
                p = os.path.join(dirpath, n)
                rel = os.path.relpath(p, dev_dir)
                total += os.path.getsize(p)
                if n.endswith(".xml"):
                    try:
                        root = ET.parse(p).getroot()
                    except ET.ParseError as e:
                        rep.check(False, "%s does not parse: %s" % (rel, e))
                        continue
                    rep.passed += 1
                    if root.find("Asset") is not None or rel in EXPECTED:
                        defs = sprite_definition(rep, dev_dir, rel, root)
                        check_expected(rep, rel, defs)
                elif n.endswith(".fnt"):
                    check_font(rep, dev_dir, rel, letters)
                elif n.endswith(".ogg"):
                    check_ogg(rep, p, rel)
        for rel in FULL_SCREEN:
            p = os.path.join(dev_dir, rel)
            if os.path.exists(p):
                with Image.open(p) as im:
                    rep.check(im.size == (w, h), "%s is %dx%d, not %dx%d" % (rel, im.size[0], im.size[1], w, h))
        with Image.open(os.path.join(dev_dir, "common/bianco.png")) as im:
            rep.check(im.size == (32, 32) and im.convert("RGBA").getextrema()[0][0] == 255,
                      "common/bianco.png must be plain white 32x32")
        # Every button a finger's size: 48 dp on a 5.5-inch phone is about 36 layout units across.
        for rel in TOUCH_TARGETS:
            with Image.open(os.path.join(dev_dir, rel)) as im:
                units = min(im.size) * 320.0 / w
                rep.check(units >= FINGER_UNITS, "%s is %.0f units across, under a finger's %d" % (rel, units,
                                                                                                   FINGER_UNITS))
        ball_w = _frame_width(os.path.join(dev_dir, "game/items/sfera_rossa.xml"))
        rep.check(ball_w == ball, "a ball is %s pixels across, not %d" % (ball_w, ball))
    rep.device = ""
    rep.check(total < 25 * 1024 * 1024, "the package holds %.1f MB, more than 25 MB" % (total / 1048576.0))
    return rep


def _frame_width(path):
    fr = ET.parse(path).getroot().find("Asset/CHARACTER/ANIMATION/FRAME")
    return int(fr.get("frame_width")) if fr is not None else None


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--package", default=os.path.join(ROOT, "package"))
    args = ap.parse_args(argv)
    rep = validate(args.package)
    for msg in rep.failed:
        print("FAIL " + msg)
    print("validate: %d passed, %d failed" % (rep.passed, len(rep.failed)))
    return 1 if rep.failed else 0


if __name__ == "__main__":
    sys.exit(main())
