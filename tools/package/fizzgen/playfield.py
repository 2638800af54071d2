"""The eight play-field pictures game/set/Set01.jpg .. Set08.jpg.

Each shows the crate the balls bounce in: its frame (inner faces at x 18 and 302,
y 50 and 430), the board dimples, the hole at (160, 240) with the launch circle of
radius 80, the head-up bar with its windows for score, stars and clock, and a strip
of the area's landscape along the bottom.
"""

import math
import random

from PIL import Image, ImageChops

from . import canvas as cv
from . import ui
from .painter import Painter, hills, tree

# floor colour, pattern colour, frame wood, scenery sky top/bottom, ground colours
THEMES = [
    dict(name="meadow", floor=(122, 146, 120), pattern=(150, 178, 140), wood=(200, 150, 90),
         sky=((140, 210, 255), (220, 246, 255)), ground=((130, 200, 80), (70, 150, 50))),
    dict(name="woods", floor=(112, 122, 102), pattern=(136, 148, 120), wood=(130, 86, 50),
         sky=((150, 180, 170), (214, 228, 218)), ground=((90, 150, 80), (50, 100, 60))),
    dict(name="shore", floor=(170, 152, 120), pattern=(196, 178, 142), wood=(190, 170, 140),
         sky=((120, 200, 250), (230, 248, 255)), ground=((250, 226, 160), (230, 196, 120))),
    dict(name="caves", floor=(112, 106, 140), pattern=(148, 140, 188), wood=(120, 110, 130),
         sky=((40, 30, 70), (90, 70, 130)), ground=((80, 70, 110), (50, 40, 80))),
    dict(name="peaks", floor=(132, 152, 172), pattern=(170, 190, 210), wood=(150, 130, 120),
         sky=((150, 190, 240), (230, 240, 255)), ground=((245, 250, 255), (200, 220, 240))),
    dict(name="town", floor=(154, 116, 98), pattern=(176, 136, 110), wood=(150, 90, 60),
         sky=((60, 50, 110), (240, 150, 110)), ground=((120, 90, 80), (80, 60, 60))),
    dict(name="lake", floor=(98, 118, 150), pattern=(130, 150, 190), wood=(120, 110, 140),
         sky=((20, 24, 70), (70, 80, 150)), ground=((50, 80, 150), (30, 50, 110))),
    dict(name="castle", floor=(138, 130, 162), pattern=(164, 156, 190), wood=(230, 220, 200),
         sky=((180, 150, 240), (255, 220, 240)), ground=((255, 255, 255), (220, 214, 250))),
]

NODES = [((36 if r % 2 == 0 else 51) + 31 * i, 71 + 28 * r) for r in range(13)
         for i in range(9 if r % 2 == 0 else 8)]


def _mushroom(p, x, s, c):
    p.outlined(p.mask().rect((x - s * 0.25, 462 - s * 0.3, x + s * 0.25, 474)), (250, 240, 220), width=0.6)
    p.outlined(p.mask().ellipse((x - s, 455 - s * 0.6, x + s, 462 + s * 0.2)), (cv.shade(c, 1.2), c), width=0.6)
    for k in range(3):
        p.fill(p.mask().circle(x - s * 0.5 + k * s * 0.5, 456 - s * 0.1, s * 0.13), (255, 255, 255))


def _scenery(p, t, area):
    p.vgrad(((0, t["sky"][0]), (1, t["sky"][1])), 0, 480)
    rnd = random.Random(area * 17 + 3)
    kind = t["name"]
    if kind in ("meadow", "shore", "peaks", "castle"):
        p.clouds(area + 40, 5, 445, 470, (255, 255, 255), 0.8, (10, 18))
    if kind in ("lake", "caves", "town"):
        for _ in range(30):
            m = p.mask().star(rnd.uniform(0, 320), rnd.uniform(436, 466), rnd.uniform(0.8, 1.8), 0.4, 4)
            p.fill(m, (255, 250, 220), 0.8)
    p.fill(hills(p, 448, 14, None, area), t["ground"])
    if kind == "meadow":
        for i in range(18):
            x = 6 + i * 18 + rnd.uniform(-4, 4)
            m = p.mask().circle(x, 468 + rnd.uniform(-3, 5), 2.4)
            p.outlined(m, rnd.choice([(255, 240, 120), (255, 170, 200), (255, 255, 255)]), width=0.5)
        tree(p, 12, 470, 22, kind="round")
        tree(p, 306, 468, 20, kind="round")
    elif kind == "woods":
        for x in (10, 42, 280, 310):
            tree(p, x, 474, 24 + rnd.uniform(-3, 3), (70, 130, 80), kind="pine")
        for x, sz, c in ((80, 8, (230, 60, 50)), (150, 7, (250, 160, 40)), (220, 9, (230, 60, 50))):
            _mushroom(p, x, sz, c)
        p.soft(p.mask().rect((-10, 452, 330, 466)), (255, 255, 255), 4, 0.45)
    elif kind == "shore":
        m = p.mask().rect((-5, 468, 325, 485))
        p.fill(m, ((90, 190, 240), (40, 130, 210)))
        for x in range(0, 330, 22):
            p.fill(p.mask().arc(x, 470, 9, 200, 340, 1.2), (230, 250, 255), 0.9)
        for x in (40, 150, 260):
            p.outlined(p.mask().polygon([(x - 6, 462), (x, 452), (x + 6, 462)]), (255, 190, 170), width=0.5)
    elif kind == "caves":
        for x, h, c in ((14, 26, (120, 220, 255)), (40, 16, (255, 150, 220)), (150, 12, (180, 140, 255)),
                        (282, 18, (255, 150, 220)), (306, 28, (120, 220, 255))):
            m = p.mask().polygon([(x - 6, 480), (x - 4, 480 - h), (x, 480 - h - 6), (x + 4, 480 - h), (x + 6, 480)])
            p.outlined(m, (cv.shade(c, 1.3), c), width=0.6)
            p.fill(p.mask().polygon([(x - 1, 478), (x, 480 - h - 3), (x + 2, 478)]), (255, 255, 255), 0.5)
    elif kind == "peaks":
        tree(p, 14, 474, 22, (90, 140, 120), kind="pine")
        tree(p, 304, 474, 24, (90, 140, 120), kind="pine")
        wind = p.mask()
        for y in (454, 466):
            wind.line([(60 + (y - 454) * 3, y), (120, y - 3), (160, y), (190, y - 4)], 1.2)
            wind.arc(196, y - 8, 5, 90, 300, 1.2)
        p.fill(wind, (255, 255, 255), 0.8)
        for _ in range(30):
            p.fill(p.mask().circle(rnd.uniform(0, 320), rnd.uniform(436, 480), rnd.uniform(0.5, 1.3)),
                   (255, 255, 255), 0.9)
    elif kind == "town":
        for x in range(-4, 330, 30):
            h = 14 + (x * 7) % 10
            p.outlined(p.mask().rect((x, 480 - h, x + 22, 480)).polygon([(x - 2, 480 - h), (x + 11, 470 - h),
                                                                        (x + 24, 480 - h)]),
                       ((110, 80, 110), (80, 60, 90)), width=0.5)
            p.fill(p.mask().rect((x + 8, 486 - h, x + 14, 492 - h)), (255, 220, 120))
        rope = p.mask().line([(0, 446), (80, 452), (160, 446), (240, 452), (320, 446)], 0.8)
        p.fill(rope, (60, 40, 40))
        for x in (40, 120, 200, 280):
            p.soft(p.mask().circle(x, 454, 6), (255, 200, 90), 3, 0.8)
            p.outlined(p.mask().rrect((x - 3, 450, x + 3, 458), 2), ((255, 230, 140), (240, 140, 60)), width=0.5)
    elif kind == "lake":
        refl = p.mask()
        for _ in range(24):
            x, y = rnd.uniform(0, 320), rnd.uniform(456, 478)
            refl.line([(x - 3, y), (x + 3, y)], 0.8)
        p.fill(refl, (255, 250, 220), 0.7)
        p.fill(p.mask().oval(250, 466, 16, 3), (255, 250, 220), 0.4)
    elif kind == "castle":
        for x in (20, 300):
            p.outlined(p.mask().rect((x - 8, 446, x + 8, 480)).rect((x - 10, 442, x - 5, 448))
                       .rect((x - 2, 442, x + 3, 448)).rect((x + 6, 442, x + 11, 448)), (250, 246, 255), width=0.6)
            p.outlined(p.mask().polygon([(x - 9, 446), (x, 430), (x + 9, 446)]), (180, 120, 220), width=0.6)


def _pattern(p, t, area):
    rnd = random.Random(area * 31 + 7)
    m = p.mask()
    kind = t["name"]
    for i in range(70):
        x, y = rnd.uniform(22, 298), rnd.uniform(54, 426)
        if math.hypot(x - 160, (y - 240)) < 92:
            continue
        r = rnd.uniform(3, 7)
        if kind == "meadow":
            for k in range(3):
                a = math.radians(k * 120 + rnd.uniform(0, 120))
                m.circle(x + r * 0.5 * math.cos(a), y + r * 0.5 * math.sin(a), r * 0.45)
        elif kind == "woods":
            m.oval(x, y, r, r * 0.45)
            m.line([(x - r, y), (x + r, y)], 0.5, fill=0)
        elif kind == "shore":
            m.arc(x, y, r, 180, 360, 0.8)
            m.arc(x, y, r * 0.6, 180, 360, 0.8)
        elif kind == "caves":
            m.polygon([(x, y - r), (x + r * 0.55, y), (x, y + r), (x - r * 0.55, y)])
        elif kind == "peaks":
            for a in (0, 60, 120):
                ra = math.radians(a)
                m.line([(x - r * math.cos(ra), y - r * math.sin(ra)), (x + r * math.cos(ra), y + r * math.sin(ra))],
                       0.7)
        elif kind == "town":
            m.rect((x - r * 0.7, y - r * 0.4, x + r * 0.7, y + r * 0.4))
        elif kind == "lake":
            m.star(x, y, r * 0.6, r * 0.18, 4)
        else:
            m.arc(x, y, r, 200, 340, 1.0)
            m.arc(x + r * 0.8, y + r * 0.2, r * 0.7, 200, 340, 1.0)
    p.fill(m, t["pattern"], 0.5)


def set_picture(dev, area):
    t = THEMES[area]
    p = Painter(dev, ss=2)
    _scenery(p, t, area)
    wood = t["wood"]
    sh = p.mask().rrect((6, 42, 314, 444), 10)
    p.soft(sh, (0, 0, 0), 3, 0.5)
    p.outlined(p.mask().rrect((6, 40, 314, 440), 10), (cv.shade(wood, 1.15), cv.shade(wood, 0.8)), width=1.4)
    for y in (40, 436):
        p.fill(p.mask().rect((14, y + 1, 306, y + 3)), cv.shade(wood, 0.7), 0.5)
    rnd = random.Random(area)
    grain = p.mask()
    for _ in range(26):
        y = rnd.uniform(42, 438)
        x0 = rnd.choice((8, 304))
        grain.line([(x0 + 1, y), (x0 + 7, y + rnd.uniform(-2, 2))], 0.5)
    p.fill(grain, cv.shade(wood, 0.65), 0.6)
    floor = p.mask().rect((18, 50, 302, 430))
    p.fill(floor, (cv.shade(t["floor"], 1.08), cv.shade(t["floor"], 0.92)))
    p.img.alpha_composite(p.radial(160, 240, 230, ((0, (255, 255, 255, 40)), (1, (255, 255, 255, 0)))))
    _pattern(p, t, area)
    p.noise_tint(area + 100, cv.shade(t["floor"], 0.7), 0.08, 5)
    dimples = p.mask()
    lights = p.mask()
    for x, y in NODES:
        if math.hypot(x - 160, y - 240) < 90:
            continue
        dimples.oval(x, y, 13.5, 12.5)
        lights.arc(x, y, 12.5, 20, 160, 1.0)
    p.fill(dimples, cv.shade(t["floor"], 0.82), 0.55)
    p.fill(lights, cv.shade(t["floor"], 1.3), 0.5)
    inner = p.mask().rect((18, 50, 302, 430))
    edge = p.mask().rect((24, 56, 296, 424))
    rim = ImageChops.subtract(inner.done(), edge.done())
    p.soft(rim, (0, 0, 0), 4, 0.45)
    for cx, cy in ((12, 46), (308, 46), (12, 434), (308, 434)):
        p.outlined(p.mask().rrect((cx - 6, cy - 6, cx + 6, cy + 6), 2), ((220, 220, 230), (130, 130, 150)), width=0.7)
        p.fill(p.mask().circle(cx, cy, 1.6), (90, 90, 110))
    ring = p.mask()
    for i in range(36):
        a0 = i * 10
        ring.arc(160, 240, 80, a0, a0 + 5, 1.6)
    p.fill(ring, (255, 255, 255), 0.55)
    p.soft(p.mask().oval(160, 240, 70, 70), (255, 255, 255), 6, 0.12)
    p.soft(p.mask().circle(160, 242, 31), (0, 0, 0), 2, 0.5)
    p.outlined(p.mask().circle(160, 240, 29), ((200, 200, 214), (110, 110, 128)), width=1.0)
    p.img.alpha_composite(_hole(p))
    _hud(p, wood)
    return p.done().convert("RGB")


def _hole(p):
    img = Image.new("RGBA", (p.W, p.H), (0, 0, 0, 0))
    m = p.mask().circle(160, 240, 24).done()
    cv.paint(img, m, p.radial(160, 240, 24, ((0, (6, 4, 14)), (0.65, (28, 20, 46)), (1, (80, 70, 100)))))
    spiral = cv.Mask(p.W, p.H, 2)
    for k in range(3):
        pts = []
        for i in range(30):
            t = i / 29.0
            a = math.radians(k * 120 + t * 300)
            r = p.R(22 * (1 - t) + 2)
            pts.append((p.X(160) + r * math.cos(a), p.Y(240) + r * math.sin(a)))
        spiral.line(pts, p.R(1.2))
    cv.paint(img, spiral.done(), (120, 110, 160), 0.4)
    return img


def _hud(p, wood):
    bar = p.mask().rrect((2, -6, 318, 44), 10)
    p.soft(p.mask().rrect((2, -4, 318, 46), 10), (0, 0, 0), 2.5, 0.45)
    p.outlined(bar, (cv.shade(wood, 1.25), cv.shade(wood, 0.85)), width=1.2)
    for y in (10, 24):
        p.fill(p.mask().line([(10, y), (310, y + 1)], 0.6), cv.shade(wood, 0.7), 0.35)
    for box in ((22, 10, 138, 40), (254, 10, 308, 40)):
        m = p.mask().rrect(box, 9)
        p.outlined(m, ((36, 18, 52), (70, 40, 90)), width=1.0)
        p.fill(p.mask().rrect((box[0] + 3, box[1] + 2, box[2] - 3, box[1] + 8), 4), (255, 255, 255), 0.12)
    well = p.mask().rrect((168, 0, 232, 21), 8)
    p.fill(well, (40, 20, 56), 0.55)
    for x in (180, 200, 220):
        p.put(ui.star_pic(p.dev.px(15), empty=True), x, 10, 0.9)
    clock = p.mask().ring(246, 25, 5.2, 1.3)
    clock.line([(246, 25), (246, 21.5)], 1.2)
    clock.line([(246, 25), (248.5, 26.5)], 1.2)
    p.fill(clock, (255, 255, 255), 0.9)
