"""The generator's units of work. Each job returns {device-relative path: bytes}.

Jobs are independent of each other and of the order they run in, so they can run in
parallel and the package comes out byte for byte the same.
"""

import zlib

from . import atlas, backdrops, buttons, fonts, music, playfield, settings, sfx, sprites, story, synth, texts
from . import canvas as cv

DEVICES = {d.name: d for d in cv.DEVICES}

PICTURES = {
    "logo/Narwell.jpg": story.narwell_logo,
    "logo/Quillon.jpg": story.quillon_logo,
    "logo/Loading.jpg": story.loading,
    "mappa/Sfondo.jpg": backdrops.world_map,
    "selectlevel/Sfondo.jpg": backdrops.select_level,
    "changelevel/Sfondo.jpg": backdrops.curtain,
    "gameover/Sfondo.jpg": backdrops.game_over,
    "gameover/Luce.png": story.game_over_light,
    "intro/Scene.jpg": story.intro_scene,
    "intro/Raylight.png": story.raylight,
    "tutorials/Scene01.jpg": lambda d: story.tutorial(d, 0),
    "tutorials/Scene02.jpg": lambda d: story.tutorial(d, 1),
    "tutorials/Scene03.jpg": lambda d: story.tutorial(d, 2),
    "end/scene1/Scene.jpg": story.end_scene1,
    "end/scene1/Stars.png": story.end_stars,
    "end/scene2/Scene.jpg": story.end_scene2,
}
for _i in range(8):
    PICTURES["game/set/Set%02d.jpg" % (_i + 1)] = (lambda a: lambda d: playfield.set_picture(d, a))(_i)

SHEETS = {f.__name__: f for f in sprites.SHEETS}

LICENCE = "/usr/share/doc/fonts-dejavu-core/copyright"


def device_jobs():
    """Names of the jobs that draw art for one device."""
    return (["picture:" + p for p in PICTURES] + ["sheet:" + s for s in SHEETS] + ["font:" + f for f in fonts.FONTS]
            + ["buttons", "data"])


def sound_jobs():
    return ["music:" + m for m in music.PIECES] + ["sfx:" + e for e in sfx.EFFECTS]


def serial(name):
    return zlib.crc32(name.encode()) & 0x7FFFFFFF


def run(job, device=None):
    kind, _, arg = job.partition(":")
    dev = DEVICES.get(device)
    if kind == "picture":
        img = PICTURES[arg](dev)
        return {arg: atlas.save_jpg(img) if arg.endswith(".jpg") else atlas.save_png(img)}
    if kind == "sheet":
        return SHEETS[arg](dev).emit()
    if kind == "font":
        return fonts.build(dev, arg)
    if kind == "buttons":
        return {path: atlas.save_png(img) for path, img in buttons.pictures(dev).items()}
    if kind == "data":
        with open(LICENCE, "rb") as f:
            licence = f.read()
        return {"common/texts.xml": texts.xml(), "common/controller.xml": settings.controller_xml(),
                "common/settings.xml": settings.settings_xml(), "fonts/DejaVu-LICENSE.txt": licence}
    if kind == "music":
        samples, _ = music.piece(arg)
        return {"Sounds/Music/%s.ogg" % arg: synth.to_ogg_with_headroom(samples, serial(arg), 1)}
    if kind == "sfx":
        path = "Sounds/Fx/%s/%s.ogg" % (sfx.EFFECTS[arg], arg)
        return {path: synth.to_ogg(sfx.effect(arg), serial(arg), 2)}
    raise KeyError(job)
