"""Every XML sprite definition of the game, grouped by the atlas its frames come from."""

from PIL import Image

from . import backdrops, balls, characters as ch, icons, logo, story, ui
from .atlas import Anim, Sheet

HOLD = 100000000  # a frame delay that never runs out (milliseconds)


def _scaled(img, w_px):
    k = w_px / float(img.width)
    return img.resize((max(1, int(round(img.width * k))), max(1, int(round(img.height * k)))), Image.LANCZOS)


def items_batch(dev):
    """game/items/textures_game_items0: everything the game scene's sprite batch draws."""
    sh = Sheet("game/items", "textures_game_items0")
    for key, base, mark, mc in balls.COLOURS:
        n = sh.pic(key, balls.ball(dev, base, mark, mc))
        b = sh.pic(key + "_bright", balls.ball(dev, base, mark, mc, "bright"))
        g = sh.pic(key + "_grey", balls.ball(dev, base, mark, mc, "grey"))
        sh.define(key + ".xml", key, [Anim("idle", [n], 1000, True), Anim("flash", [n, b], 160, True),
                                      Anim("gameover", [n, g], [90, HOLD], False)])
    n = sh.pic("glass", balls.glass(dev))
    b = sh.pic("glass_bright", balls.glass(dev, "bright"))
    g = sh.pic("glass_grey", balls.glass(dev, "grey"))
    sh.define("sfera_trasparente.xml", "sfera_trasparente",
              [Anim("idle", [n], 1000, True), Anim("flash", [n, b], 160, True),
               Anim("gameover", [n, g], [90, HOLD], False)])
    # Mix frames, indexed as the mix ball freezes them: 0 white, 1 blue, 2 yellow, 3 black, 4 not yet
    # mixed, 5 red, 6 transparent, 7 green, 8 purple.
    d = dev.px(balls.BALL_UNITS)
    swirl = balls.swirl_overlay(d)
    by_colour = {c[0]: c for c in balls.COLOURS}
    order = ["sfera_bianca", "sfera_blue", "sfera_gialla", "sfera_nera", None, "sfera_rossa", "glass",
             "sfera_verde", "sfera_viola"]
    frames = []
    for key in order:
        if key is None:
            frames.append(sh.pic("mix_rainbow", balls.rainbow(dev)))
            continue
        if key == "glass":
            img = balls.glass(dev)
        else:
            _, base, mark, mc = by_colour[key]
            img = balls.ball(dev, base, mark, mc)
        img.alpha_composite(swirl)
        frames.append(sh.pic("mix_" + key, img))
    rb = sh.pic("mix_bright", balls.rainbow(dev, bright=True))
    sh.define("sfera_mix.xml", "sfera_mix",
              [Anim("idle", frames, 180, True), Anim("flash", [frames[4], rb], 160, True),
               Anim("gameover", [frames[4], sh.pic("mix_grey", balls.ball(dev, (150, 150, 150), None, None, "grey"))],
                    [90, HOLD], False)])
    sp = [sh.pic("special_%d" % i, balls.special(dev, i)) for i in range(4)]
    spb = sh.pic("special_bright", balls.special(dev, 0, "bright"))
    spg = sh.pic("special_grey", balls.special(dev, 0, "grey"))
    sh.define("sfera_special.xml", "sfera_special",
              [Anim("idle", sp, 90, True), Anim("flash", [sp[0], spb], 160, True),
               Anim("gameover", [sp[0], spg], [90, HOLD], False)])
    sh.define("sfera_ombra.xml", "sfera_ombra", [Anim("idle", [sh.pic("shadow", balls.shadow_pic(dev))], 1000, True)])
    for i in (1, 2, 3):
        key = "esplosione%d" % i
        sh.define(key + ".xml", key, [Anim("idle", [sh.pic(key, icons.explosion(dev, i))], 1000, True)])
    return sh


def items_effects(dev):
    """game/items/textures_game_items1: bonus icons, the hit spark and the bonus effect layers."""
    sh = Sheet("game/items", "textures_game_items1")
    for key in icons.BONUS:
        sh.define(key + ".xml", key, [Anim("idle", [sh.pic(key, icons.bonus_icon(dev, key))], 1000, True)])
    sh.define("collisione.xml", "collisione", [Anim("idle", [sh.pic("spark", icons.spark(dev))], 1000, True)])
    for name in icons.EFFECT_LAYERS:
        sh.define(name + ".xml", name, [Anim("idle", [sh.pic(name, icons.effect_layer(dev, name))], 1000, True)])
    return sh


def items_water(dev):
    sh = Sheet("game/items", "textures_game_items2")
    sh.define("Acqua_InOut.xml", "Acqua_InOut", [Anim("idle", [sh.pic("in", icons.water_in(dev))], 1000, True)])
    pool = [sh.pic("pool%d" % i, icons.water_pool(dev, i)) for i in range(2)]
    sh.define("Acqua_CenterLevel.xml", "Acqua_CenterLevel", [Anim("idle", pool, 450, True)])
    sh.define("Vortex.xml", "Vortex", [Anim("idle", [sh.pic("vortex", icons.water_vortex(dev))], 1000, True)])
    return sh


def mice(dev):
    sh = Sheet("mice", "textures_mice")
    k = dev.px(36) / 112.0
    for key, fur in ch.FUR.items():
        idle = [sh.pic(key + "_idle%d" % i, ch.mouse(k, fur, "idle", i)) for i in range(2)]
        help_ = [sh.pic(key + "_help%d" % i, ch.mouse(k, fur, "help", i)) for i in range(4)]
        esc = [sh.pic(key + "_esc%d" % i, ch.mouse(k, fur, "escape", i)) for i in range(2)]
        sh.define(key + ".xml", key, [Anim("idle", idle, [2400, 140], True), Anim("help", help_, 150, False),
                                      Anim("escape", esc, 110, True)])
    return sh


def reflex(dev):
    sh = Sheet("reflex", "textures_reflex")
    frames = [sh.pic("reflex%d" % i, img) for i, img in enumerate(icons.reflex_frames(dev))]
    sh.define("ballreflexcollision.xml", "ballreflexcollision", [Anim("idle", frames, 45, False)])
    return sh


def gui(dev):
    sh = Sheet("game/gui", "textures_gui")
    anims = []
    for i, tilt in enumerate((-8, 0, 8)):
        anims.append(Anim("star%d" % (i + 1), [sh.pic("star%d" % i, ui.star_pic(dev.px(16), tilt))], 1000, True))
    sh.define("gui_stars.xml", "gui_stars", anims)
    return sh


def changelevel(dev):
    sh = Sheet("changelevel", "textures_changelevel")
    anims = []
    for i, (tilt, size) in enumerate(((-12, 70), (0, 84), (12, 70))):
        anims.append(Anim("star%d" % (i + 1), [sh.pic("star%d" % i, ui.star_pic(dev.px(size), tilt))], 1000, True))
    sh.define("changelevel_stars.xml", "changelevel_stars", anims)
    sh.define("changelevel_fx.xml", "changelevel_fx", [Anim("idle", [sh.pic("fx", ui.flash(dev.px(64)))], 1000, True)])
    return sh


def mappa(dev):
    sh = Sheet("mappa", "textures_mappa")
    s = dev.s
    light = story.map_light(dev)
    sh.define("mappa_luce.xml", "mappa_luce", [Anim("idle", [sh.pic("light", light)], 1000, True, (0, 0))])
    k = dev.px(140) / 152.0
    zs = [sh.pic("zivaz%d" % i, ch.balloon(k, ((255, 90, 80), (255, 214, 80)), lambda kk: ch.zivaz(kk), flame=i))
          for i in range(2)]
    sh.define("mappa_baloon_zivaz.xml", "mappa_baloon_zivaz", [Anim("idle", zs, 220, True, (-40 * s, 0))])
    rs = [sh.pic("radede%d" % i, ch.balloon(k, ((110, 190, 255), (255, 255, 255)), lambda kk: ch.radede(kk),
                                             flame=i)) for i in range(2)]
    sh.define("mappa_baloon_radede.xml", "mappa_baloon_radede", [Anim("idle", rs, 260, True, (190 * s, 0))])
    anims = []
    for kind in ("locked", "unlocked", "status"):
        img, tip = ui.marker(dev, kind)
        anims.append(Anim(kind, [sh.pic("marker_" + kind, img)], 1000, True, tip))
    sh.define("mappa_icons.xml", "mappa_icons", anims)
    sh.define("mappa_stelle_totali.xml", "mappa_stelle_totali",
              [Anim("idle", [sh.pic("total", ui.total_plaque(dev))], 1000, True, (0, 0))])
    return sh


def menu(dev):
    sh = Sheet("menu", "textures_menu")
    s = dev.s
    fz = logo.fizzle(dev)
    sh.define("menu_logo_tum.xml", "menu_logo_tum", [Anim("idle", [sh.pic("fizzle", fz)], 1000, True,
                                                          (fz.width / 2.0, 87 * s))])
    cr = logo.crate(dev)
    sh.define("menu_logo_bo.xml", "menu_logo_bo", [Anim("idle", [sh.pic("crate", cr)], 1000, True,
                                                        (cr.width / 2.0, 14 * s))])
    sg = logo.sign(dev)
    sh.define("menu_logo_name.xml", "menu_logo_name", [Anim("idle", [sh.pic("sign", sg)], 1000, True,
                                                            (sg.width / 2.0, 0))])
    t1 = logo.twinkle(dev, 30)
    sh.define("menu_logo_stella1.xml", "menu_logo_stella1",
              [Anim("idle", [sh.pic("twinkle1", t1)], 1000, True, (t1.width / 2.0 - 124 * s, t1.height / 2.0 + 70 * s))])
    t2 = logo.twinkle(dev, 24)
    sh.define("menu_logo_stella2.xml", "menu_logo_stella2",
              [Anim("idle", [sh.pic("twinkle2", t2)], 1000, True, (t2.width / 2.0 + 108 * s, t2.height / 2.0 - 30 * s))])
    kz = dev.px(103) / 112.0
    zv = [sh.pic("zivaz_%d" % i, ch.zivaz(kz, blink=b, wave=w)) for i, (b, w) in
          enumerate(((0.0, 0.0), (0.55, 0.0), (1.0, 0.0), (0.0, 1.0)))]
    rr = [sh.pic("rurir_%d" % i, ch.rurir(kz, blink=b, wave=w)) for i, (b, w) in
          enumerate(((0.0, 0.0), (0.55, 0.0), (1.0, 0.0), (0.0, 1.0)))]
    sh.define("menu_character.xml", "menu_character",
              [Anim("zivaz", [zv[0], zv[1], zv[2], zv[1], zv[0], zv[3], zv[0]], [2600, 60, 110, 60, 1800, 500, 900],
                    True, (0, 0)),
               Anim("rurir", [rr[0], rr[1], rr[2], rr[1], rr[0], rr[3], rr[0]], [3300, 60, 110, 60, 1400, 500, 1200],
                    True, (0, 0))])
    return sh


def menu_background(dev):
    sh = Sheet("menu", "menu_background", fmt="jpg", quality=86)
    sh.define("menu_background.xml", "menu_background",
              [Anim("idle", [sh.pic("bg", backdrops.menu_background(dev))], 1000, True, (0, 0))])
    return sh


def gameover(dev):
    sh = Sheet("gameover", "textures_gameover")
    s = dev.s
    pl = _scaled(ch.airplane(1.0 * dev.s), dev.px(110))
    sh.define("gameover_airplane.xml", "gameover_airplane", [Anim("idle", [sh.pic("plane", pl)], 1000, True,
                                                                  (pl.width / 2.0, 0))])
    # Both drift along the bottom edge: the game puts them at y = 550 - width and 600 - width.
    z = ch.floating_zivaz(dev.px(130) / 112.0)
    sh.define("gameover_zivaz.xml", "gameover_zivaz", [Anim("idle", [sh.pic("zivaz", z)], 1000, True,
                                                            (z.width / 2.0, 70 * s + z.height - z.width))])
    r = ch.balloon(dev.px(118) / 152.0, ((150, 120, 230), (255, 230, 120)), lambda kk: ch.radede(kk, mood="sad"))
    sh.define("gameover_radede.xml", "gameover_radede", [Anim("idle", [sh.pic("radede", r)], 1000, True,
                                                              (r.width / 2.0, 120 * s + r.height - r.width))])
    return sh


def achievements(dev):
    sh = Sheet("achievements", "textures_achievements")
    frames = [sh.pic("ach%d" % i, ui.achievement_icon(dev, i)) for i in range(10)]
    sh.define("achievements.xml", "achievements", [Anim("idle", frames, HOLD, False)])
    img, socket = ui.banner(dev)
    sh.define("achievements_base.xml", "achievements_base", [Anim("idle", [sh.pic("banner", img)], 1000, True,
                                                                  socket)])
    return sh


SHEETS = (items_batch, items_effects, items_water, mice, reflex, gui, changelevel, mappa, menu, menu_background,
          gameover, achievements)
