"""Bonus icons, bonus effect layers, explosions, the hit spark and the water effect."""

import math
import random

from PIL import Image, ImageChops

from . import canvas as cv

ICON_UNITS = 26
OUTLINE = (34, 22, 44)


def sticker(d, mask, stops, outline=OUTLINE, ow=None, inner=None, shine=True):
    """Fill a shape with a vertical gradient, outline it and add a soft shine."""
    ow = d * 0.07 if ow is None else ow
    img = Image.new("RGBA", (d, d), (0, 0, 0, 0))
    grown = cv.outline_of(Image.merge("RGBA", [mask] * 4), ow, outline)
    if inner:
        cv.over(img, cv.shadow(grown, (d * 0.03, d * 0.04), d * 0.03, (0, 0, 0), 0.35))
        img.alpha_composite(grown)
        ring = cv.outline_of(Image.merge("RGBA", [mask] * 4), ow * 0.45, inner)
        img.alpha_composite(ring)
    else:
        cv.over(img, cv.shadow(grown, (d * 0.03, d * 0.04), d * 0.03, (0, 0, 0), 0.35))
        img.alpha_composite(grown)
    cv.paint(img, mask, cv.vgrad(d, d, stops, d * 0.15, d * 0.85))
    if shine:
        sh = cv.Mask(d, d).ellipse((d * 0.22, d * 0.12, d * 0.62, d * 0.36)).done()
        cv.paint(img, ImageChops.multiply(sh, mask), (255, 255, 255), 0.45)
    return img


def _skull_mask(d, m=None):
    m = m or cv.Mask(d, d)
    k = d / 100.0
    m.ellipse((18 * k, 8 * k, 82 * k, 70 * k))
    m.rrect((30 * k, 52 * k, 70 * k, 88 * k), 10 * k)
    return m


def skull(d, fill=((0, (255, 255, 248)), (1, (196, 196, 212)))):
    k = d / 100.0
    mask = _skull_mask(d).done()
    img = sticker(d, mask, fill)
    holes = cv.Mask(d, d)
    holes.ellipse((28 * k, 32 * k, 47 * k, 53 * k))
    holes.ellipse((53 * k, 32 * k, 72 * k, 53 * k))
    holes.polygon([(50 * k, 56 * k), (44 * k, 66 * k), (56 * k, 66 * k)])
    for x in (40, 50, 60):
        holes.rect(((x - 1.6) * k, 74 * k, (x + 1.6) * k, 88 * k))
    cv.paint(img, holes.done(), (40, 26, 52))
    return img


def drop(d):
    k = d / 100.0
    m = cv.Mask(d, d)
    pts = cv.bezier((50 * k, 6 * k), (60 * k, 30 * k), (84 * k, 48 * k), (84 * k, 64 * k))
    pts += cv.bezier((84 * k, 64 * k), (84 * k, 84 * k), (68 * k, 94 * k), (50 * k, 94 * k))
    pts += cv.bezier((50 * k, 94 * k), (32 * k, 94 * k), (16 * k, 84 * k), (16 * k, 64 * k))
    pts += cv.bezier((16 * k, 64 * k), (16 * k, 48 * k), (40 * k, 30 * k), (50 * k, 6 * k))
    m.polygon(pts)
    img = sticker(d, m.done(), ((0, (150, 222, 255)), (1, (18, 92, 222))), shine=False)
    hl = cv.Mask(d, d).ellipse((28 * k, 54 * k, 42 * k, 78 * k)).done()
    cv.paint(img, hl, (255, 255, 255), 0.75)
    return img


def leaf(d):
    k = d / 100.0
    m = cv.Mask(d, d)
    top = cv.bezier((20 * k, 82 * k), (18 * k, 40 * k), (50 * k, 14 * k), (86 * k, 12 * k))
    bot = cv.bezier((86 * k, 12 * k), (86 * k, 52 * k), (60 * k, 84 * k), (20 * k, 82 * k))
    m.polygon(top + bot)
    m.line([(20 * k, 82 * k), (10 * k, 92 * k)], 7 * k)
    img = sticker(d, m.done(), ((0, (170, 240, 90)), (1, (36, 140, 40))))
    vein = cv.Mask(d, d)
    vein.line(cv.bezier((22 * k, 80 * k), (40 * k, 60 * k), (60 * k, 36 * k), (78 * k, 20 * k), 16), 4 * k)
    for t in (0.3, 0.5, 0.7):
        x, y = 22 + 56 * t, 80 - 60 * t
        vein.line([(x * k, y * k), ((x + 14) * k, (y + 6) * k)], 3 * k)
        vein.line([(x * k, y * k), ((x - 4) * k, (y - 14) * k)], 3 * k)
    cv.paint(img, vein.done(), (230, 255, 200), 0.8)
    return img


def diamond(d):
    k = d / 100.0
    outline = [(24 * k, 18 * k), (76 * k, 18 * k), (94 * k, 40 * k), (50 * k, 92 * k), (6 * k, 40 * k)]
    m = cv.Mask(d, d).polygon(outline).done()
    img = sticker(d, m, ((0, (200, 250, 255)), (1, (60, 120, 230))), shine=False)
    facets = [
        ([(24, 18), (50, 18), (36, 40)], (236, 252, 255)),
        ([(50, 18), (76, 18), (64, 40)], (170, 226, 255)),
        ([(6, 40), (24, 18), (36, 40)], (140, 200, 255)),
        ([(76, 18), (94, 40), (64, 40)], (96, 160, 245)),
        ([(36, 40), (64, 40), (50, 92)], (120, 190, 255)),
        ([(6, 40), (36, 40), (50, 92)], (80, 150, 240)),
        ([(64, 40), (94, 40), (50, 92)], (40, 100, 214)),
        ([(36, 40), (50, 18), (64, 40)], (210, 244, 255)),
    ]
    for pts, col in facets:
        fm = cv.Mask(d, d).polygon([(x * k, y * k) for x, y in pts]).done()
        cv.paint(img, fm, col, 0.9)
    lines = cv.Mask(d, d)
    for a, b in (((6, 40), (94, 40)), ((36, 40), (50, 92)), ((64, 40), (50, 92)), ((36, 40), (50, 18)),
                 ((64, 40), (50, 18))):
        lines.line([(a[0] * k, a[1] * k), (b[0] * k, b[1] * k)], 2.2 * k)
    cv.paint(img, lines.done(), (255, 255, 255), 0.55)
    return img


def heart(d, stops=((0, (255, 130, 150)), (1, (200, 10, 50)))):
    m = cv.Mask(d, d).polygon(cv.heart_points(d / 2.0, d / 2.0 + d * 0.06, d * 0.44)).done()
    return sticker(d, m, stops)


def _spade_mask(d):
    k = d / 100.0
    m = cv.Mask(d, d)
    pts = [(x, d - y + d * 0.04) for x, y in cv.heart_points(d / 2.0, d / 2.0, d * 0.4)]
    m.polygon(pts)
    m.polygon([(50 * k, 62 * k), (36 * k, 92 * k), (64 * k, 92 * k)])
    return m.done()


def spade(d):
    return sticker(d, _spade_mask(d), ((0, (90, 90, 120)), (1, (20, 18, 34))), outline=(20, 14, 30),
                   inner=(250, 250, 255))


def flower(d, petal=((0, (255, 236, 250)), (1, (250, 110, 190))), centre=(255, 200, 30)):
    k = d / 100.0
    m = cv.Mask(d, d)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        cx, cy = 50 * k + 25 * k * math.cos(a), 50 * k + 25 * k * math.sin(a)
        m.circle(cx, cy, 19 * k)
    img = sticker(d, m.done(), petal)
    cm = cv.Mask(d, d).circle(50 * k, 50 * k, 15 * k).done()
    cv.paint(img, cv.outline_of(Image.merge("RGBA", [cm] * 4), 3 * k, (150, 60, 10)).getchannel("A"),
             (150, 60, 10))
    cv.paint(img, cm, cv.radial(d, d, 46 * k, 44 * k, 16 * k, ((0, (255, 250, 180)), (1, centre))))
    return img


BONUS = {
    "bonus_teschio": skull,
    "bonus_goccia": drop,
    "bonus_foglia": leaf,
    "bonus_diamante": diamond,
    "bonus_cuore": heart,
    "bonus_picche": spade,
    "bonus_fiore": flower,
}


def bonus_icon(dev, key):
    d = dev.px(ICON_UNITS)
    return BONUS[key](d)


# Effect layers ---------------------------------------------------------------------------


def glow_disc(d, color, core=(255, 255, 255), power=1.0):
    img = cv.radial(d, d, d / 2.0, d / 2.0, d / 2.0,
                    ((0, core + (255,)), (0.25 * power, color + (230,)), (0.6, color + (90,)),
                     (1.0, color + (0,))))
    return img


def glowing(pic, color, radius, strength=1.5):
    """The picture on a transparent margin with a soft halo of one colour."""
    p = int(radius * 2.5)
    img = cv.pad(pic, p)
    out = cv.glow(img.getchannel("A"), color, radius, strength)
    out.alpha_composite(img)
    return out


def burst(d, n, color, core=(255, 255, 255), seed=1, inner=0.18, sharp=0.05):
    rnd = random.Random(seed)
    m = cv.Mask(d, d)
    c = d / 2.0
    for i in range(n):
        a = 2 * math.pi * (i + rnd.random() * 0.3) / n
        r = d * (0.36 + 0.13 * rnd.random())
        w = 2 * math.pi / n * (0.22 + sharp)
        m.polygon([(c + d * inner * math.cos(a - w), c + d * inner * math.sin(a - w)),
                   (c + r * math.cos(a), c + r * math.sin(a)),
                   (c + d * inner * math.cos(a + w), c + d * inner * math.sin(a + w))])
    mask = cv.blur(Image.merge("RGBA", [m.done()] * 4), d / 90.0).getchannel("A")
    img = glow_disc(d, color, core, 0.8)
    cv.over(img, cv.glow(mask, color, d / 40.0, 1.2))
    cv.paint(img, mask, cv.radial(d, d, c, c, d / 2.0, ((0, core), (0.5, cv.mix(core, color, 0.4)), (1, color))))
    return img


def spiral(d, arms, color, light, twist=1.6, seed=0):
    field = cv.angle_field(d, d, d / 2.0, d / 2.0, arms, twist, d / 2.0)
    band = field.point(lambda v: int(255 * max(0.0, math.sin(math.pi * v / 255.0)) ** 2))
    rad = cv.radial_field(d, d, d / 2.0, d / 2.0, d / 2.0)
    envelope = rad.point(lambda v: int(255 * max(0.0, min(1.0, (1.0 - v / 255.0) * 2.2)) *
                                       min(1.0, v / 60.0 + 0.25)))
    alpha = ImageChops.multiply(band, envelope)
    col = cv.radial(d, d, d / 2.0, d / 2.0, d / 2.0, ((0, light), (1, color)))
    img = Image.new("RGBA", (d, d), (0, 0, 0, 0))
    cv.paint(img, alpha, col)
    return img


def smoke(d, color, seed, count=12, alpha=0.8):
    rnd = random.Random(seed)
    img = Image.new("RGBA", (d, d), (0, 0, 0, 0))
    c = d / 2.0
    for i in range(count):
        a = 2 * math.pi * i / count + rnd.random() * 0.4
        r = d * (0.18 + 0.12 * rnd.random())
        pr = d * (0.12 + 0.07 * rnd.random())
        m = cv.Mask(d, d, 2).circle(c + r * math.cos(a), c + r * math.sin(a), pr).done()
        shade = cv.shade(color, 0.85 + 0.3 * rnd.random())
        cv.paint(img, m, shade, alpha * (0.5 + 0.3 * rnd.random()))
    img = cv.blur(img, d / 28.0)
    return img


def ring_of(d, pic, n, radius, rot=0.0):
    img = Image.new("RGBA", (d, d), (0, 0, 0, 0))
    for i in range(n):
        a = math.radians(rot + i * 360.0 / n)
        p = pic.rotate(-math.degrees(a) - 90, resample=Image.BICUBIC, expand=True)
        cv.center_on(img, p, d / 2.0 + radius * math.cos(a), d / 2.0 + radius * math.sin(a))
    return img


def effect_layer(dev, name):
    """The picture of one bonus effect layer (game/items/<name>.xml)."""
    s = dev.s
    if name == "Smoke":
        d = dev.px(76)
        return smoke(d, (92, 70, 110), 10, 14, 0.85)
    if name == "Skull":
        return glowing(skull(dev.px(48)), (200, 120, 255), dev.s * 3)
    if name == "Light":
        return glow_disc(dev.px(80), (255, 214, 90))
    if name == "TakeBonus":
        d = dev.px(72)
        img = glow_disc(d, (80, 170, 255), (220, 244, 255), 0.5)
        dp = drop(dev.px(16))
        img.alpha_composite(ring_of(d, dp, 8, d * 0.36))
        ring = cv.Mask(d, d).ring(d / 2.0, d / 2.0, d * 0.3, s * 2.2).done()
        cv.paint(img, ring, (200, 236, 255), 0.9)
        return img
    if name == "Vortex_Down":
        return spiral(dev.px(78), 3, (30, 150, 50), (220, 255, 170), 1.4)
    if name == "Vortex_Up":
        return spiral(dev.px(60), 4, (120, 220, 90), (255, 255, 220), -1.8)
    if name == "Gemma":
        d = dev.px(34)
        g = diamond(d)
        sp = cv.Mask(d, d).polygon(cv.star_points(d * 0.7, d * 0.25, d * 0.18, d * 0.04, 4)).done()
        cv.paint(g, sp, (255, 255, 255))
        return glowing(g, (160, 220, 255), dev.s * 2.5)
    if name == "Cuore_Down":
        return glow_disc(dev.px(80), (255, 90, 140), (255, 220, 230), 0.7)
    if name == "Cuore_Mid":
        d = dev.px(72)
        return ring_of(d, heart(dev.px(18)), 8, d * 0.37)
    if name == "Cuore_Up":
        d = dev.px(40)
        img = heart(d)
        clock = cv.Mask(d, d)
        clock.ring(d * 0.5, d * 0.52, d * 0.17, d * 0.05)
        clock.line([(d * 0.5, d * 0.52), (d * 0.5, d * 0.41)], d * 0.05)
        clock.line([(d * 0.5, d * 0.52), (d * 0.59, d * 0.56)], d * 0.05)
        cv.paint(img, clock.done(), (255, 255, 255), 0.95)
        return glowing(img, (255, 160, 200), dev.s * 2.5)
    if name == "Explosion_Down":
        return burst(dev.px(80), 14, (255, 120, 40), (255, 250, 210), 4)
    if name == "Explosion_Up":
        return burst(dev.px(58), 8, (255, 220, 80), (255, 255, 255), 5, 0.1, 0.0)
    if name == "Fiore_Down":
        d = dev.px(80)
        petal = cv.Mask(dev.px(20), dev.px(20))
        pd = dev.px(20)
        petal.ellipse((pd * 0.25, 0, pd * 0.75, pd))
        pm = petal.done()
        pp = Image.new("RGBA", (pd, pd), (0, 0, 0, 0))
        cv.paint(pp, pm, cv.vgrad(pd, pd, ((0, (255, 240, 250)), (1, (255, 120, 200)))))
        img = glow_disc(d, (255, 150, 220), (255, 240, 250), 0.4)
        img.alpha_composite(ring_of(d, pp, 10, d * 0.35))
        return img
    if name == "Fiore_Up":
        return glowing(flower(dev.px(42)), (255, 190, 230), dev.s * 2.5)
    raise KeyError(name)


EFFECT_LAYERS = ("Smoke", "Skull", "Light", "TakeBonus", "Vortex_Down", "Vortex_Up", "Gemma", "Cuore_Down",
                 "Cuore_Mid", "Cuore_Up", "Explosion_Down", "Explosion_Up", "Fiore_Down", "Fiore_Up")


# Explosions, spark, reflex ---------------------------------------------------------------------


def explosion(dev, which):
    d = dev.px(48)
    c = d / 2.0
    if which == 3:  # smoke
        return smoke(d, (236, 236, 244), 33, 10, 0.9)
    if which == 2:  # blast
        img = Image.new("RGBA", (d, d), (0, 0, 0, 0))
        ring = cv.Mask(d, d).ring(c, c, d * 0.33, d * 0.12).done()
        cv.over(img, cv.glow(ring, (255, 230, 150), d / 12.0, 1.6))
        cv.paint(img, ring, cv.radial(d, d, c, c, d / 2.0, ((0, (255, 255, 255)), (0.7, (255, 250, 220)),
                                                          (1, (255, 200, 90)))))
        img.alpha_composite(glow_disc(d, (255, 240, 200), (255, 255, 255), 0.3))
        return img
    rnd = random.Random(71)
    img = Image.new("RGBA", (d, d), (0, 0, 0, 0))
    m = cv.Mask(d, d)
    for i in range(11):
        a = 2 * math.pi * i / 11 + rnd.random() * 0.3
        r = d * (0.28 + 0.14 * rnd.random())
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        ln = d * (0.05 + 0.05 * rnd.random())
        w = d * 0.035
        m.polygon([(x - ln * math.cos(a), y - ln * math.sin(a)),
                   (x + w * math.cos(a + 1.57), y + w * math.sin(a + 1.57)),
                   (x + ln * math.cos(a), y + ln * math.sin(a)),
                   (x - w * math.cos(a + 1.57), y - w * math.sin(a + 1.57))])
        if i % 2 == 0:
            m.circle(c + r * 0.7 * math.cos(a + 0.3), c + r * 0.7 * math.sin(a + 0.3), d * 0.025)
    mask = m.done()
    cv.over(img, cv.glow(mask, (255, 220, 140), d / 40.0, 1.3))
    cv.paint(img, mask, (255, 252, 236))
    return img


def spark(dev):
    d = dev.px(26)
    c = d / 2.0
    img = glow_disc(d, (255, 220, 120), (255, 255, 255), 0.35)
    m = cv.Mask(d, d)
    m.polygon(cv.star_points(c, c, d * 0.48, d * 0.06, 4, -90))
    m.polygon(cv.star_points(c, c, d * 0.28, d * 0.05, 4, -45))
    cv.paint(img, m.done(), (255, 255, 245))
    return img


def reflex_frames(dev, count=6):
    """A glint that sweeps once round the rim of a ball that has just snapped."""
    d = dev.px(36)
    c = d / 2.0
    r = dev.s * 16
    out = []
    for i in range(count):
        t = i / float(count - 1)
        img = Image.new("RGBA", (d, d), (0, 0, 0, 0))
        arc = cv.Mask(d, d)
        start = -150 + t * 260
        arc.arc(c, c, r - dev.s * 1.5, start, start + 70, dev.s * 2.6)
        am = cv.blur(Image.merge("RGBA", [arc.done()] * 4), dev.s * 0.6).getchannel("A")
        cv.paint(img, am, (255, 255, 255), 1.0 - 0.6 * t)
        ring = cv.Mask(d, d).ring(c, c, r * (0.9 + 0.2 * t), dev.s * 1.2).done()
        cv.paint(img, ring, (255, 255, 230), 0.55 * (1.0 - t))
        out.append(img)
    return out


# Water -------------------------------------------------------------------------------------


def water_pool(dev, frame=0):
    d = dev.px(150)
    c = d / 2.0
    img = cv.radial(d, d, c, c, c - dev.s, ((0, (40, 120, 220, 200)), (0.75, (70, 170, 240, 190)),
                                              (0.93, (150, 220, 255, 220)), (1.0, (150, 220, 255, 0))))
    rnd = random.Random(91 + frame)
    m = cv.Mask(d, d, 2)
    for i in range(16):
        a = rnd.random() * 360
        rr = d * (0.08 + 0.36 * rnd.random())
        m.arc(c, c, rr, a, a + 30 + 50 * rnd.random(), dev.s * 1.4)
    cv.paint(img, cv.blur(Image.merge("RGBA", [m.done()] * 4), dev.s * 0.8).getchannel("A"),
             (220, 246, 255), 0.55)
    for k, rr in enumerate((0.44, 0.3)):
        ring = cv.Mask(d, d).ring(c, c, d * rr, dev.s * 1.6).done()
        cv.paint(img, ring, (230, 250, 255), 0.5 - 0.15 * k)
    hl = cv.Mask(d, d).ellipse((d * 0.2, d * 0.16, d * 0.55, d * 0.32)).done()
    cv.paint(img, cv.blur(Image.merge("RGBA", [hl] * 4), dev.s * 4).getchannel("A"), (255, 255, 255), 0.35)
    return img


def water_in(dev):
    d = dev.px(124)
    c = d / 2.0
    img = spiral(d, 5, (60, 150, 240), (220, 245, 255), 1.2)
    drops = drop(dev.px(14))
    img.alpha_composite(ring_of(d, drops, 10, d * 0.42, 10))
    ring = cv.Mask(d, d).ring(c, c, d * 0.47, dev.s * 2).done()
    cv.paint(img, ring, (200, 240, 255), 0.8)
    return img


def water_vortex(dev):
    d = dev.px(150)
    img = spiral(d, 3, (20, 80, 190), (200, 240, 255), 2.4)
    core = cv.radial(d, d, d / 2.0, d / 2.0, d * 0.18, ((0, (10, 30, 80, 230)), (1, (10, 30, 80, 0))))
    img.alpha_composite(core)
    return img
