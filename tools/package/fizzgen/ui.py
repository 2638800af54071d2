"""Buttons and small interface pictures: stars, tiles, markers, banners, bubbles."""

import math

from PIL import Image, ImageChops, ImageFilter

from . import canvas as cv
from . import glyphs as gl

INK = (40, 24, 48)

GREEN = (64, 196, 72)
RED = (232, 64, 58)
BLUE = (52, 142, 236)
ORANGE = (252, 150, 30)
PURPLE = (156, 84, 220)
TEAL = (30, 180, 170)
GREY = (150, 150, 164)
GOLD = (250, 196, 40)


def candy(w, h, color, shape="circle", ink=INK, ow=None, radius=None):
    """A glossy button body of w x h pixels (shadow included inside the picture)."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ow = ow or max(2.0, min(w, h) * 0.055)
    inset = ow + max(1.0, min(w, h) * 0.03)
    box = (inset, inset, w - inset, h - inset - min(w, h) * 0.03)
    m = cv.Mask(w, h)
    r = radius if radius is not None else (min(box[2] - box[0], box[3] - box[1]) / 2.0)
    if shape == "circle":
        m.ellipse(box)
    else:
        m.rrect(box, r)
    body = m.done()
    grown = body.filter(ImageFilter.MaxFilter(int(ow) * 2 + 1))
    sh = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    cv.paint(sh, grown, (0, 0, 0), 0.45)
    cv.over(img, cv.blur(sh, ow * 0.6), (0, min(w, h) * 0.035))
    cv.paint(img, grown, ink)
    x0, y0, x1, y1 = box
    cv.paint(img, body, cv.vgrad(w, h, ((0, cv.shade(color, 1.35)), (0.5, color), (1, cv.shade(color, 0.62))),
                                 y0, y1))
    lower = cv.Mask(w, h)
    if shape == "circle":
        lower.ellipse((x0 + (x1 - x0) * 0.1, y0 + (y1 - y0) * 0.45, x1 - (x1 - x0) * 0.1, y1 - (y1 - y0) * 0.04))
    else:
        lower.rrect((x0 + ow, y0 + (y1 - y0) * 0.5, x1 - ow, y1 - ow * 0.6), r * 0.8)
    cv.paint(img, ImageChops.multiply(lower.done().filter(ImageFilter.GaussianBlur(ow)), body),
             cv.shade(color, 1.15), 0.35)
    cap = cv.Mask(w, h)
    cap.ellipse((x0 + (x1 - x0) * 0.12, y0 + (y1 - y0) * 0.05, x1 - (x1 - x0) * 0.12, y0 + (y1 - y0) * 0.5))
    capm = ImageChops.multiply(cap.done(), body)
    cv.paint(img, capm, cv.vgrad(w, h, ((0, (255, 255, 255, 200)), (1, (255, 255, 255, 20))), y0,
                                 y0 + (y1 - y0) * 0.5))
    return img, box


def symbol(w, h, draw, cx, cy, d, fill=(255, 255, 255), ink=INK, ow=None):
    """Paint a glyph (glyphs.py) centred at (cx, cy) with its outline."""
    m = cv.Mask(w, h)
    draw(gl.Box(m, cx - d / 2.0, cy - d / 2.0, d))
    mask = m.done()
    ow = ow or max(1.5, d * 0.06)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    grown = mask.filter(ImageFilter.MaxFilter(int(round(ow)) * 2 + 1))
    cv.paint(out, grown, ink)
    if isinstance(fill, tuple) and len(fill) == 2 and isinstance(fill[0], tuple):
        cv.paint(out, mask, cv.vgrad(w, h, ((0, fill[0]), (1, fill[1])), cy - d / 2, cy + d / 2))
    else:
        cv.paint(out, mask, fill)
    return out


def button(dev, w_units, h_units, color, glyph, shape="circle", glyph_size=0.55, glyph_fill=(255, 255, 255)):
    """A complete button picture: body and symbol."""
    w, h = dev.px(w_units), dev.px(h_units)
    img, (x0, y0, x1, y1) = candy(w, h, color, shape)
    bw, bh = x1 - x0, y1 - y0
    gd = min(bw, bh) * glyph_size
    img.alpha_composite(symbol(w, h, glyph, (x0 + x1) / 2.0, (y0 + y1) / 2.0 - bh * 0.02, gd, glyph_fill))
    return img


def star_pic(d, tilt=0.0, stops=((0, (255, 246, 150)), (1, (246, 160, 10))), ink=(120, 60, 10), empty=False):
    """A chunky rounded golden star with outline and shine."""
    img = Image.new("RGBA", (d, d), (0, 0, 0, 0))
    c = d / 2.0
    m = cv.Mask(d, d)
    m.polygon(cv.star_points(c, c + d * 0.03, d * 0.42, d * 0.2, 5, -90 + tilt))
    body = m.done().filter(ImageFilter.MaxFilter(3))
    ow = max(1, int(d * 0.05))
    grown = body.filter(ImageFilter.MaxFilter(ow * 2 + 1))
    cv.paint(img, grown, ink)
    if empty:
        cv.paint(img, body, (90, 70, 80), 0.6)
        return img
    cv.paint(img, body, cv.vgrad(d, d, stops, d * 0.1, d * 0.9))
    inner = cv.Mask(d, d).polygon(cv.star_points(c, c + d * 0.03, d * 0.26, d * 0.12, 5, -90 + tilt)).done()
    cv.paint(img, inner.filter(ImageFilter.GaussianBlur(d * 0.04)), (255, 255, 220), 0.5)
    hl = cv.Mask(d, d).ellipse((d * 0.3, d * 0.18, d * 0.55, d * 0.36)).done()
    cv.paint(img, ImageChops.multiply(hl.filter(ImageFilter.GaussianBlur(d * 0.03)), body), (255, 255, 255), 0.7)
    return img


def flash(d):
    """A white-gold burst of light used behind stars that arrive or vanish."""
    img = cv.radial(d, d, d / 2.0, d / 2.0, d / 2.0, ((0, (255, 255, 255, 255)), (0.2, (255, 250, 200, 220)),
                                                     (0.55, (255, 220, 120, 70)), (1, (255, 220, 120, 0))))
    m = cv.Mask(d, d)
    c = d / 2.0
    for i in range(12):
        a = math.radians(i * 30)
        w = math.radians(4 if i % 2 else 7)
        r = d * (0.48 if i % 2 == 0 else 0.36)
        m.polygon([(c, c), (c + r * math.cos(a - w), c + r * math.sin(a - w)),
                   (c + r * math.cos(a + w), c + r * math.sin(a + w))])
    rays = m.done().filter(ImageFilter.GaussianBlur(d * 0.01))
    cv.paint(img, rays, (255, 255, 230), 0.8)
    return img


def tile(dev, w_units, h_units):
    """The level button: a wooden crate end with a star rail and a number plate."""
    w, h = dev.px(w_units), dev.px(h_units)
    img, (x0, y0, x1, y1) = candy(w, h, (214, 150, 78), "rrect", radius=dev.s * 12)
    s = dev.s
    plank = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    body = cv.Mask(w, h).rrect((x0, y0, x1, y1), dev.s * 12).done()
    for i in range(1, 4):
        x = x0 + (x1 - x0) * i / 4.0
        ln = cv.Mask(w, h).line([(x, y0), (x, y1)], s * 1.0).done()
        cv.paint(plank, ImageChops.multiply(ln, body), (120, 70, 30), 0.3)
    img.alpha_composite(plank)
    for cx, cy in ((x0 + s * 8, y0 + s * 8), (x1 - s * 8, y0 + s * 8), (x0 + s * 8, y1 - s * 8),
                   (x1 - s * 8, y1 - s * 8)):
        nail = cv.Mask(w, h).circle(cx, cy, s * 2.4).done()
        cv.paint(img, nail.filter(ImageFilter.MaxFilter(3)), INK)
        cv.paint(img, nail, cv.radial(w, h, cx - s, cy - s, s * 3, ((0, (250, 250, 255)), (1, (120, 120, 140)))))
    cx, cy = w / 2.0, h / 2.0
    for sx, sy, sd in ((-25.5, -3.5, 31), (0, -15, 40), (26, -4, 32)):
        st = star_pic(dev.px(sd), empty=True)
        cv.center_on(img, st, cx + sx * s, cy + sy * s)
    plate = cv.Mask(w, h).rrect((cx - s * 24, cy + s * 9, cx + s * 24, cy + s * 31), s * 10).done()
    cv.paint(img, plate.filter(ImageFilter.MaxFilter(5)), INK)
    cv.paint(img, plate, cv.vgrad(w, h, ((0, (255, 248, 230)), (1, (236, 214, 176))), cy + s * 9, cy + s * 31))
    return img


def bubble(dev, w_units=320, h_units=108):
    """The speech bubble of the story scenes: a wide cloud with a tail at the lower left."""
    w, h = int(round(w_units * dev.sx)), int(round(h_units * dev.sy))
    sx, sy = dev.sx, dev.sy
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    m = cv.Mask(w, h, 3)
    m.rrect((1 * sx, 3 * sy, w - 1 * sx, 86 * sy), 22 * min(sx, sy))
    m.polygon([(56 * sx, 80 * sy), (84 * sx, 80 * sy), (44 * sx, 104 * sy)])
    body = m.done()
    ow = max(2, int(round(2.2 * dev.s)))
    grown = body.filter(ImageFilter.MaxFilter(ow * 2 + 1))
    sh = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    cv.paint(sh, grown, (0, 0, 0), 0.35)
    cv.over(img, cv.blur(sh, 2 * dev.s), (0, 2 * dev.s))
    cv.paint(img, grown, (86, 52, 96))
    cv.paint(img, body, cv.vgrad(w, h, ((0, (255, 255, 255)), (0.7, (255, 250, 240)), (1, (246, 232, 214))),
                                 0, 90 * sy))
    edge = cv.Mask(w, h, 3).rrect((6 * sx, 8 * sy, w - 6 * sx, 81 * sy), 18 * min(sx, sy)).done()
    inner = ImageChops.subtract(body, edge)
    cv.paint(img, inner.filter(ImageFilter.GaussianBlur(dev.s)), (255, 214, 232), 0.6)
    return img


def marker(dev, kind):
    """Map marker: a round bubble whose tail tip is the hotspot (bottom centre)."""
    s = dev.s
    w, h = dev.px(88), dev.px(68)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    tip = (w / 2.0, h - 2 * s)
    m = cv.Mask(w, h)
    # The game writes the number at (tip - 24, tip - 35), or (tip - 18, tip - 40) when locked;
    # the status bubble reaches well left of it, so that two figures keep off its outline.
    if kind == "status":
        cx, cy, r = w / 2.0 - 14 * s, tip[1] - 35 * s, 27 * s
    elif kind == "locked":
        cx, cy, r = w / 2.0 - 7 * s, tip[1] - 40 * s, 21 * s
    else:
        cx, cy, r = w / 2.0, tip[1] - 38 * s, 20 * s
    m.circle(cx, cy, r)
    m.polygon([(cx - 4 * s, cy + r * 0.8), (cx + 12 * s, cy + r * 0.7), tip])
    body = m.done()
    ow = max(2, int(round(2 * s)))
    grown = body.filter(ImageFilter.MaxFilter(ow * 2 + 1))
    cv.paint(img, grown, INK)
    colour = {"status": (255, 250, 240), "locked": (190, 186, 200), "unlocked": (255, 236, 120)}[kind]
    cv.paint(img, body, cv.vgrad(w, h, ((0, cv.shade(colour, 1.2)), (1, cv.shade(colour, 0.8))), cy - r, tip[1]))
    if kind == "status":
        st = star_pic(dev.px(17))
        cv.center_on(img, st, cx + 14 * s, cy)
    elif kind == "locked":
        lock = cv.Mask(w, h)
        lx = cx + 10 * s
        lock.arc(lx, cy - 6 * s, 6 * s, 180, 360, 3 * s)
        lock.rect((lx - 6 * s - 1.5 * s, cy - 6 * s, lx - 6 * s + 1.5 * s, cy))
        lock.rect((lx + 6 * s - 1.5 * s, cy - 6 * s, lx + 6 * s + 1.5 * s, cy))
        lock.rrect((lx - 9 * s, cy - 3 * s, lx + 9 * s, cy + 11 * s), 3 * s)
        lm = lock.done()
        cv.paint(img, lm.filter(ImageFilter.MaxFilter(3)), INK)
        cv.paint(img, lm, cv.vgrad(w, h, ((0, (255, 226, 120)), (1, (214, 150, 30))), cy - 12 * s, cy + 11 * s))
    else:
        st = star_pic(dev.px(30))
        cv.center_on(img, st, cx, cy)
    return img, tip


def total_plaque(dev):
    """The total-stars plaque of the map (top left): star on the left, room for the count."""
    w, h = dev.px(92), dev.px(50)
    img, (x0, y0, x1, y1) = candy(w, h, (120, 70, 170), "rrect", radius=dev.s * 16)
    st = star_pic(dev.px(38))
    cv.center_on(img, st, x0 + dev.s * 18, (y0 + y1) / 2.0)
    well = cv.Mask(w, h).rrect((x0 + dev.s * 38, y0 + dev.s * 9, x1 - dev.s * 7, y1 - dev.s * 9), dev.s * 9).done()
    cv.paint(img, well, (40, 16, 60), 0.55)
    return img


def banner(dev):
    """The achievement banner: a ribbon for the title and, on the left, a round window
    ringed in ink through which the icon (drawn under the banner) shows."""
    w, h = dev.px(204), dev.px(40)
    img, (x0, y0, x1, y1) = candy(w, h, (255, 214, 90), "rrect", radius=dev.s * 15)
    s = dev.s
    cy = (y0 + y1) / 2.0
    well = cv.Mask(w, h).rrect((x0 + 52 * s, y0 + 5 * s, x1 - 8 * s, y1 - 5 * s), 10 * s).done()
    cv.paint(img, well, (255, 252, 236), 0.9)
    ring = cv.Mask(w, h).circle(x0 + 32 * s, cy, 17 * s).done()
    cv.paint(img, ring, INK)
    window = cv.Mask(w, h).circle(x0 + 32 * s, cy, 15 * s).done()
    img.putalpha(ImageChops.subtract(img.getchannel("A"), window))
    return img, (x0 + 32 * s, h / 2.0)


ACHIEVEMENT_GLYPHS = ("shore", "crystal", "peak", "lantern", "lake", "castle", "three", "fifty", "burst", "crate")


def achievement_icon(dev, i):
    """Icon i of the achievements sprite: a medal with a picture of what was done."""
    d = dev.px(32)
    img = Image.new("RGBA", (d, d), (0, 0, 0, 0))
    c = d / 2.0
    s = dev.s * 32 / 36.0
    colours = [(240, 170, 80), (130, 90, 220), (90, 160, 230), (230, 120, 50), (40, 70, 160), (150, 120, 240),
               (250, 190, 40), (250, 190, 40), (60, 190, 90), (190, 120, 60)]
    m = cv.Mask(d, d).circle(c, c, d * 0.46).done()
    cv.paint(img, m, INK)
    inner = cv.Mask(d, d).circle(c, c, d * 0.41).done()
    col = colours[i]
    cv.paint(img, inner, cv.radial(d, d, c - d * 0.1, c - d * 0.12, d * 0.5,
                                   ((0, cv.shade(col, 1.4)), (1, cv.shade(col, 0.7)))))
    kind = ACHIEVEMENT_GLYPHS[i]
    g = cv.Mask(d, d)
    if kind == "shore":
        # A scallop shell: a fan of ribs on a little hinge.
        g.pieslice(c, c + 5 * s, 13 * s, 200, 340)
        g.rect((c - 4 * s, c + 5 * s, c + 4 * s, c + 9 * s))
        for a in (-50, -25, 0, 25, 50):
            r = math.radians(a - 90)
            g.line([(c, c + 5 * s), (c + 13 * s * math.cos(r), c + 5 * s + 13 * s * math.sin(r))], 1.3 * s, fill=0)
    elif kind == "crystal":
        g.polygon([(c - 4 * s, c + 11 * s), (c - 9 * s, c - 2 * s), (c - 4 * s, c - 12 * s), (c + 1 * s, c - 2 * s),
                   (c + 1 * s, c + 11 * s)])
        g.polygon([(c + 2 * s, c + 11 * s), (c + 5 * s, c - 6 * s), (c + 9 * s, c - 1 * s), (c + 10 * s, c + 11 * s)])
    elif kind == "peak":
        g.polygon([(c - 13 * s, c + 10 * s), (c - 2 * s, c - 10 * s), (c + 4 * s, c), (c + 7 * s, c - 4 * s),
                   (c + 13 * s, c + 10 * s)])
    elif kind == "lantern":
        g.rrect((c - 7 * s, c - 7 * s, c + 7 * s, c + 9 * s), 4 * s)
        g.rect((c - 4 * s, c - 12 * s, c + 4 * s, c - 7 * s))
        g.rect((c - 3 * s, c + 9 * s, c + 3 * s, c + 12 * s))
    elif kind == "lake":
        g.ellipse((c - 12 * s, c + 1 * s, c + 12 * s, c + 11 * s))
        g.polygon(cv.star_points(c, c - 6 * s, 7 * s, 3 * s, 5))
    elif kind == "castle":
        # Two towers with pointed roofs round a keep with its gate.
        g.rect((c - 6 * s, c - 2 * s, c + 6 * s, c + 11 * s))
        for x in (-12, 6):
            g.rect((c + x * s, c - 3 * s, c + (x + 6) * s, c + 11 * s))
            g.polygon([(c + (x - 1) * s, c - 3 * s), (c + (x + 3) * s, c - 12 * s), (c + (x + 7) * s, c - 3 * s)])
        for x in (-5, -1, 3):
            g.rect((c + x * s, c - 6 * s, c + (x + 2) * s, c - 2 * s))
        g.pieslice(c, c + 7 * s, 3 * s, 180, 360, fill=0)
        g.rect((c - 3 * s, c + 7 * s, c + 3 * s, c + 11 * s), fill=0)
    elif kind == "three":
        g.text((c, c + s), "3", cv.SANS_BOLD, 22 * s)
    elif kind == "fifty":
        g.text((c, c + s), "50", cv.SANS_BOLD, 16 * s)
    elif kind == "burst":
        g.polygon(cv.star_points(c, c, 13 * s, 5 * s, 8))
    else:
        g.rrect((c - 11 * s, c - 9 * s, c + 11 * s, c + 10 * s), 2 * s)
    gm = g.done()
    cv.paint(img, gm.filter(ImageFilter.MaxFilter(max(3, int(s * 1.5) * 2 + 1))), INK)
    cv.paint(img, gm, (255, 255, 255))
    if kind == "crate":
        for y in (-3, 4):
            cv.paint(img, cv.Mask(d, d).line([(c - 10 * s, c + y * s), (c + 10 * s, c + y * s)], 1.4 * s).done(),
                     (170, 110, 60))
        # Brimming with stars.
        for k, x in enumerate((-7, 0, 7)):
            st = star_pic(dev.px(11 if k == 1 else 9))
            cv.center_on(img, st, c + x * s, c - (11 if k == 1 else 9) * s)
    if kind in ("three", "fifty"):
        st = star_pic(dev.px(13))
        cv.center_on(img, st, c + 10 * s, c - 10 * s)
    hl = cv.Mask(d, d).ellipse((d * 0.2, d * 0.12, d * 0.7, d * 0.42)).done()
    cv.paint(img, ImageChops.multiply(hl.filter(ImageFilter.GaussianBlur(d * 0.04)), inner), (255, 255, 255), 0.35)
    return img
