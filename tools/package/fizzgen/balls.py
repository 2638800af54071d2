"""The balls: seven glossy colours with their own marks, glass, mix and special balls."""

import math

from PIL import Image, ImageChops

from . import canvas as cv

BALL_UNITS = 32

# Colour index (BallTypes 0..6): key, base colour, mark, mark colour.
COLOURS = [
    ("sfera_nera", (52, 50, 66), "moon", (214, 218, 236)),
    ("sfera_blue", (28, 104, 232), "ring", (214, 236, 255)),
    ("sfera_verde", (46, 176, 58), "square", (222, 255, 214)),
    ("sfera_viola", (146, 56, 204), "sparkle", (246, 222, 255)),
    ("sfera_rossa", (226, 36, 42), "triangle", (255, 224, 214)),
    ("sfera_bianca", (236, 236, 242), "plus", (132, 142, 176)),
    ("sfera_gialla", (252, 204, 26), "star", (184, 98, 0)),
]

LIGHT = (-0.45, -0.55, 0.70)
_LN = math.sqrt(sum(v * v for v in LIGHT))
LIGHT = tuple(v / _LN for v in LIGHT)
HALF = (LIGHT[0], LIGHT[1], LIGHT[2] + 1.0)
_HN = math.sqrt(sum(v * v for v in HALF))
HALF = tuple(v / _HN for v in HALF)


def _smooth(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def shaded(d, base, glass=False, edge=None):
    """Per-pixel shaded sphere of diameter d pixels (no gloss, no mark)."""
    img = Image.new("RGBA", (d, d))
    c = d / 2.0
    R = c - 0.6
    edge = edge or cv.shade(base, 0.45)
    dark = cv.shade(base, 0.42)
    light = cv.shade(base, 1.22)
    rim_c = cv.shade(base, 1.35)
    data = []
    for y in range(d):
        for x in range(d):
            dx, dy = (x + 0.5 - c) / R, (y + 0.5 - c) / R
            dist = math.sqrt(dx * dx + dy * dy)
            cov = min(1.0, max(0.0, (1.0 - dist) * R + 0.5))
            if cov <= 0.0:
                data.append((0, 0, 0, 0))
                continue
            nz = math.sqrt(max(0.0, 1.0 - min(1.0, dist) ** 2))
            diff = max(0.0, dx * LIGHT[0] + dy * LIGHT[1] + nz * LIGHT[2])
            t = _smooth(0.0, 1.0, diff)
            col = [dark[i] + (light[i] - dark[i]) * t for i in range(3)]
            rim = _smooth(0.72, 1.0, dist) * max(0.0, dx * 0.55 + dy * 0.65)
            col = [v + (rim_c[i] - v) * rim * 0.8 for i, v in enumerate(col)]
            specular = max(0.0, dx * HALF[0] + dy * HALF[1] + nz * HALF[2]) ** 70
            col = [v + (255 - v) * specular for v in col]
            ed = _smooth(0.88, 1.0, dist)
            col = [v + (edge[i] - v) * ed * 0.85 for i, v in enumerate(col)]
            if glass:
                a = 0.22 + 0.7 * _smooth(0.55, 1.0, dist) + 0.6 * specular
                a = min(1.0, a) * cov
            else:
                a = cov
            data.append((int(col[0]), int(col[1]), int(col[2]), int(a * 255)))
    img.putdata(data)
    return img


def gloss(d, strength=0.85):
    """The candy highlight: a soft white cap at the top left."""
    img = Image.new("RGBA", (d, d))
    c = d / 2.0
    R = c - 0.6
    data = []
    for y in range(d):
        for x in range(d):
            dx, dy = (x + 0.5 - c) / R, (y + 0.5 - c) / R
            u, v = (dx + 0.22) / 0.58, (dy + 0.50) / 0.34
            q = u * u + v * v
            a = 0.0
            if q < 1.0:
                a = (1.0 - q) ** 0.8 * strength * (1.0 - 0.55 * (v + 1.0) / 2.0)
            data.append((255, 255, 255, int(min(1.0, a) * 255)))
    img.putdata(data)
    return img


def mark_mask(kind, d, scale=1.0):
    """Coverage mask of a colour's mark, centred in a d x d square."""
    m = cv.Mask(d, d)
    c = d / 2.0
    r = d * 0.2 * scale
    if kind == "moon":
        m.circle(c - r * 0.1, c, r)
        m.circle(c + r * 0.45, c - r * 0.25, r * 0.82, fill=0)
    elif kind == "ring":
        m.circle(c, c, r)
        m.circle(c, c, r * 0.52, fill=0)
    elif kind == "square":
        m.rrect((c - r * 0.85, c - r * 0.85, c + r * 0.85, c + r * 0.85), r * 0.25)
    elif kind == "sparkle":
        m.polygon(cv.star_points(c, c, r * 1.15, r * 0.38, 4, -90))
    elif kind == "triangle":
        m.polygon(cv.regular(c, c + r * 0.12, r * 1.1, 3, -90))
    elif kind == "plus":
        w = r * 0.42
        m.rrect((c - r, c - w, c + r, c + w), w * 0.5)
        m.rrect((c - w, c - r, c + w, c + r), w * 0.5)
    elif kind == "star":
        m.polygon(cv.star_points(c, c + r * 0.05, r * 1.1, r * 0.48, 5, -90))
    return m.done()


def with_mark(img, kind, color, scale=1.0, opacity=0.82):
    d = img.width
    mask = mark_mask(kind, d, scale)
    sh = Image.new("RGBA", (d, d), (0, 0, 0, 0))
    cv.paint(sh, mask, (0, 0, 0), 0.35)
    cv.over(img, cv.blur(sh, d / 64.0), (d / 48.0, d / 40.0))
    cv.paint(img, mask, color, opacity)
    return img


def ball(dev, base, mark=None, mark_color=None, variant="normal"):
    """One ball picture. variant: normal, bright (danger flash), grey (game over)."""
    d = dev.px(BALL_UNITS)
    col = base
    if variant == "bright":
        col = cv.mix(base, (255, 255, 255), 0.42)
    elif variant == "grey":
        g = int(0.3 * base[0] + 0.59 * base[1] + 0.11 * base[2])
        col = cv.mix((g, g, g), (96, 92, 104), 0.55)
    img = shaded(d, col)
    if mark:
        mc = mark_color
        if variant == "grey":
            mc = cv.mix(mark_color, (170, 170, 170), 0.7)
        with_mark(img, mark, mc)
    img.alpha_composite(gloss(d, 0.8 if variant != "grey" else 0.45))
    if variant == "bright":
        ring = cv.Mask(d, d).ring(d / 2.0, d / 2.0, d / 2.0 - d * 0.05, d * 0.08).done()
        cv.paint(img, ring, (255, 255, 255), 0.8)
    if variant == "grey":
        crack = cv.Mask(d, d)
        k = d / 64.0
        crack.line([(20 * k, 14 * k), (28 * k, 26 * k), (24 * k, 34 * k), (34 * k, 46 * k)], 1.6 * k)
        crack.line([(28 * k, 26 * k), (40 * k, 24 * k)], 1.3 * k)
        cv.paint(img, crack.done(), (40, 38, 46), 0.75)
    return img


def glass(dev, variant="normal"):
    d = dev.px(BALL_UNITS)
    base = (190, 226, 246)
    if variant == "bright":
        base = (236, 248, 255)
    elif variant == "grey":
        base = (150, 150, 158)
    img = shaded(d, base, glass=True, edge=(120, 170, 210))
    img.alpha_composite(gloss(d, 0.9))
    if variant == "bright":
        ring = cv.Mask(d, d).ring(d / 2.0, d / 2.0, d / 2.0 - d * 0.05, d * 0.08).done()
        cv.paint(img, ring, (255, 255, 255), 0.85)
    return img


def swirl_overlay(d, opacity=0.9):
    """Two white swirl arcs that mark a mix ball whatever its colour."""
    m = cv.Mask(d, d)
    c = d / 2.0
    for k in range(2):
        pts = []
        for i in range(26):
            t = i / 25.0
            a = math.radians(k * 180 + 40 + t * 150)
            r = d * (0.16 + 0.20 * t)
            pts.append((c + r * math.cos(a), c + r * math.sin(a)))
        m.line(pts, d * 0.055)
    out = Image.new("RGBA", (d, d), (0, 0, 0, 0))
    mask = m.done()
    sh = Image.new("RGBA", (d, d), (0, 0, 0, 0))
    cv.paint(sh, mask, (0, 0, 0), 0.4)
    cv.over(out, cv.blur(sh, d / 50.0), (d / 60.0, d / 50.0))
    cv.paint(out, mask, (255, 255, 255), opacity)
    return out


def rainbow(dev, bright=False):
    """The mix ball before it takes a colour: six colour segments in a swirl."""
    d = dev.px(BALL_UNITS)
    field = cv.angle_field(d, d, d / 2.0, d / 2.0, 1.0, 0.35, d / 2.0)
    cols = [(226, 36, 42), (252, 150, 20), (252, 214, 26), (46, 176, 58), (28, 104, 232), (146, 56, 204)]
    stops = [(i / 6.0, c) for i, c in enumerate(cols + [cols[0]])]
    colour = cv.colorize(field, stops)
    if bright:
        colour = Image.blend(colour, Image.new("RGBA", (d, d), (255, 255, 255, 255)), 0.45)
    light = shaded(d, (196, 196, 196))
    lit = [ImageChops.multiply(ch, light.getchannel(0).point(lambda v: min(255, int(v * 1.3))))
           for ch in colour.split()[:3]]
    out = Image.merge("RGBA", lit + [light.getchannel("A")])
    out.alpha_composite(swirl_overlay(d, 0.7))
    out.alpha_composite(gloss(d, 0.85))
    return out


def special(dev, phase=0, variant="normal"):
    """The piercing ball: polished gold with a turning sparkle."""
    d = dev.px(BALL_UNITS)
    base = (246, 176, 34) if variant != "grey" else (140, 134, 120)
    if variant == "bright":
        base = (255, 228, 140)
    img = shaded(d, base, edge=(150, 80, 10))
    c = d / 2.0
    m = cv.Mask(d, d)
    rot = -90 + phase * 22.5
    m.polygon(cv.star_points(c, c, d * 0.34, d * 0.07, 4, rot))
    m.polygon(cv.star_points(c, c, d * 0.2, d * 0.05, 4, rot + 45))
    mask = m.done()
    cv.paint(img, cv.blur(Image.merge("RGBA", [mask] * 4), d / 30.0).getchannel("A"), (255, 250, 210), 0.6)
    cv.paint(img, mask, (255, 255, 240), 0.95 if variant != "grey" else 0.4)
    ring = cv.Mask(d, d).ring(c, c, d * 0.4, d * 0.03).done()
    cv.paint(img, ring, (255, 240, 190), 0.5)
    img.alpha_composite(gloss(d, 0.75))
    return img


def shadow_pic(dev):
    d = dev.px(BALL_UNITS + 8)
    m = cv.Mask(d, d).circle(d / 2.0, d / 2.0, dev.s * BALL_UNITS / 2.0 - dev.s).done()
    img = Image.new("RGBA", (d, d), (0, 0, 0, 0))
    cv.paint(img, m, (10, 6, 20), 0.9)
    return cv.blur(img, dev.s * 2.2)
