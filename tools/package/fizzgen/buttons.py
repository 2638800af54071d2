"""Every button picture of the game: a symbol on a glossy body, no word, so that it reads the
same in every language."""

from . import canvas as cv
from . import glyphs as gl
from . import ui

# path: (width units, height units, colour, glyph, shape, options)
BUTTONS = {
    "menu/buttons/Pulsante_Gioca.png": (118, 64, ui.GREEN, gl.play, "rrect", {"glyph_size": 0.5}),
    "menu/buttons/Pulsante_Options.png": (58, 58, ui.BLUE, gl.gear, "circle", {"glyph_size": 0.6}),
    "menu/buttons/android/SwarmOFF.png": (66, 66, ui.GREY, gl.people, "circle", {}),
    "menu/buttons/android/SwarmON.png": (66, 66, ui.TEAL, gl.trophy, "circle", {}),
    "menu/buttons/Pulsante_VantatiFB.png": (52, 52, ui.ORANGE, gl.share, "circle", {}),
    "menu/buttons/Pulsante_AltriGiochi.png": (52, 52, ui.PURPLE, gl.grid, "circle", {}),
    "menu/buttons/Pulsante_Achiev.png": (62, 62, ui.GOLD, gl.trophy, "circle", {}),
    "menu/buttons/Pulsante_Mail.png": (62, 62, ui.BLUE, gl.envelope, "circle", {}),
    "menu/buttons/Pulsante_SoundON.png": (56, 56, ui.GREEN, lambda b: gl.speaker(b, True), "circle", {}),
    "menu/buttons/Pulsante_SoundOFF.png": (56, 56, ui.GREY, lambda b: gl.speaker(b, False), "circle", {}),
    "menu/buttons/Pulsante_Indietro.png": (42, 42, ui.ORANGE, gl.arrow_left, "circle", {}),
    "menu/buttons/Pulsante_Tutorial.png": (64, 64, ui.PURPLE, gl.book, "circle", {}),
    "game/pause/Pulsante_Esci.png": (84, 84, ui.RED, gl.door, "circle", {}),
    "game/pause/Pulsante_Declina.png": (84, 84, ui.ORANGE, gl.arrow_left, "circle", {}),
    "game/pause/Pulsante_Conferma.png": (84, 84, ui.GREEN, gl.check, "circle", {}),
    "game/pause/Pulsante_RicominciaLivello.png": (84, 84, ui.BLUE, gl.retry, "circle", {}),
    "game/gui/Pausa.png": (40, 40, ui.PURPLE, gl.pause, "circle", {"glyph_size": 0.5}),
    "changelevel/Pulsante_FB.png": (84, 84, ui.ORANGE, gl.share, "circle", {}),
    "changelevel/Pulsante_Continua.png": (84, 84, ui.GREEN, gl.play, "circle", {}),
    "gameover/Pulsante_Rigioca.png": (96, 96, ui.GREEN, gl.retry, "circle", {}),
    "gameover/Pulsante_Esci.png": (96, 96, ui.RED, gl.house, "circle", {}),
    "mappa/Back.png": (50, 50, ui.ORANGE, gl.arrow_left, "circle", {}),
    "mappa/Tutorial.png": (50, 50, ui.BLUE, gl.question, "circle", {}),
}


def pictures(dev):
    """{package-relative path: RGBA image} for every button of one device."""
    out = {}
    for path, (w, h, colour, glyph, shape, opts) in BUTTONS.items():
        out[path] = ui.button(dev, w, h, colour, glyph, shape, **opts)
    out["selectlevel/LevelSkin.png"] = ui.tile(dev, 88, 86)
    out["selectlevel/StarLeft.png"] = ui.star_pic(dev.px(31), tilt=-14)
    out["selectlevel/StarCenter.png"] = ui.star_pic(dev.px(40))
    out["selectlevel/StarRight.png"] = ui.star_pic(dev.px(32), tilt=14)
    out["baloon/Baloon.png"] = ui.bubble(dev)
    white = cv.new(32, 32, (255, 255, 255, 255))
    out["common/bianco.png"] = white
    return out
