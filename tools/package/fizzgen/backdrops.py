"""Full-screen pictures of the menus: main menu, world map, level selection, curtain, game over."""

import math
import random

from PIL import Image, ImageChops, ImageFilter

from . import balls
from . import canvas as cv
from . import characters as ch
from . import glyphs as gl
from . import ui
from .painter import Painter, hills, sparkle_field, tree

AREA_RECTS = [(12, 342, 140, 100), (168, 372, 140, 100), (184, 271, 126, 75), (20, 246, 132, 78),
              (166, 186, 115, 70), (18, 151, 120, 70), (185, 90, 100, 60), (52, 54, 100, 52)]


def ball_pic(dev, i, units=None):
    key, base, mark, mc = balls.COLOURS[i % 7]
    img = balls.ball(dev, base, mark, mc)
    if units:
        d = dev.px(units)
        img = img.resize((d, d), Image.LANCZOS)
    return img


def crate_pic(p, cx, base_y, w, h, wood=(214, 150, 78)):
    m = p.mask().rect((cx - w / 2, base_y - h, cx + w / 2, base_y))
    p.outlined(m, (cv.shade(wood, 1.15), cv.shade(wood, 0.8)), width=1.0)
    lines = p.mask()
    for k in range(1, 3):
        y = base_y - h * k / 3.0
        lines.line([(cx - w / 2 + 2, y), (cx + w / 2 - 2, y)], 0.8)
    lines.line([(cx - w / 2 + 2, base_y - 2), (cx + w / 2 - 2, base_y - h + 2)], 1.6)
    p.fill(lines, cv.shade(wood, 0.65), 0.8)


def menu_background(dev):
    p = Painter(dev)
    p.vgrad(((0, (110, 190, 250)), (0.55, (200, 236, 255)), (1, (255, 246, 220))), 0, 300)
    p.img.alpha_composite(p.radial(160, 200, 190, ((0, (255, 255, 230, 200)), (1, (255, 255, 230, 0)))))
    p.rays(160, 200, 16, (255, 255, 240), 0.22, 0.45, 420, 5)
    p.clouds(3, 6, 20, 120, (255, 255, 255), 0.95, (16, 30))
    p.clouds(4, 4, 150, 260, (255, 255, 255), 0.7, (10, 18))
    rnd = random.Random(12)
    for x, y, c in ((40, 250, (255, 120, 110)), (286, 236, (120, 200, 255)), (250, 120, (255, 210, 90))):
        bl = ch.balloon(dev.s * 0.16, (c, (255, 255, 255)))
        p.put(bl, x, y, 0.85)
    p.fill(hills(p, 268, 26, None, 5, 60), ((170, 220, 150), (120, 190, 110)))
    p.fill(hills(p, 300, 30, None, 6, 70), ((120, 200, 90), (70, 160, 60)))
    for x in (24, 60, 262, 298):
        tree(p, x, 318 + rnd.uniform(-3, 3), 22 + rnd.uniform(-3, 4))
    house = p.mask().rect((206, 278, 246, 306))
    p.outlined(house, ((255, 236, 200), (230, 200, 160)), width=0.8)
    p.outlined(p.mask().polygon([(200, 280), (226, 258), (252, 280)]), ((230, 90, 70), (180, 50, 40)), width=0.8)
    p.outlined(p.mask().rect((220, 290, 232, 306)), (150, 100, 60), width=0.6)
    for x0 in (90, 106):
        crate_pic(p, x0, 312, 15, 13)
    p.fill(hills(p, 340, 20, None, 7, 90), ((110, 200, 80), (60, 150, 50)))
    p.vgrad(((0, (0, 0, 0, 0)), (1, (40, 100, 30, 90))), 360, 480)
    for i in range(14):
        x, y = rnd.uniform(10, 310), rnd.uniform(440, 476)
        p.put(ball_pic(dev, i, 14), x, y)
    for i in range(30):
        m = p.mask().circle(rnd.uniform(0, 320), rnd.uniform(350, 480), rnd.uniform(1.4, 2.6))
        p.outlined(m, rnd.choice([(255, 255, 255), (255, 230, 90), (255, 160, 200)]), width=0.4)
    return p.done().convert("RGB")


def _region(p, i, rect):
    """One place of the map, in its rectangle: meadow, woods, shore, caves, peaks, town, lake, castle."""
    x, y, w, h = rect
    cx, cy = x + w / 2.0, y + h / 2.0
    rnd = random.Random(i * 5 + 1)
    themes = [((140, 210, 90), (90, 170, 60)), ((96, 160, 100), (60, 120, 70)), ((250, 228, 160), (236, 200, 120)),
              ((150, 140, 180), (100, 90, 140)), ((240, 248, 255), (200, 220, 240)), ((236, 170, 120), (200, 120, 80)),
              ((60, 80, 150), (40, 50, 110)), ((255, 255, 255), (224, 220, 250))]
    blob = p.mask()
    for k in range(7):
        a = 2 * math.pi * k / 7
        blob.oval(cx + w * 0.26 * math.cos(a), cy + h * 0.22 * math.sin(a), w * 0.26, h * 0.3)
    blob.oval(cx, cy, w * 0.42, h * 0.38)
    p.soft(blob.done(), (0, 0, 0), 2, 0.25)
    p.outlined(blob, themes[i], ink=(60, 60, 60), width=0.8, opacity=1.0)
    if i == 0:
        for k in range(5):
            tree(p, x + 20 + k * 24, y + h * 0.5 + rnd.uniform(-6, 10), 12)
        for k in range(22):
            p.fill(p.mask().circle(rnd.uniform(x + 14, x + w - 14), rnd.uniform(y + 20, y + h - 16), 1.6),
                   rnd.choice([(255, 255, 255), (255, 180, 210), (255, 240, 110)]))
    elif i == 1:
        for k in range(6):
            tree(p, x + 18 + k * 20, y + h * 0.62 + rnd.uniform(-8, 8), 14, (60, 120, 70), kind="pine")
        for k in range(3):
            mx, my = x + 30 + k * 34, y + h * 0.78
            p.outlined(p.mask().oval(mx, my, 5, 3), ((255, 110, 90), (200, 40, 40)), width=0.5)
        p.soft(p.mask().oval(cx, cy + 6, w * 0.36, h * 0.1), (255, 255, 255), 3, 0.5)
    elif i == 2:
        sea = p.mask().oval(cx + 26, cy + 10, w * 0.26, h * 0.24)
        p.fill(sea, ((110, 200, 250), (50, 140, 220)))
        for k in range(4):
            sx, sy = x + 20 + k * 16, y + h * 0.55 + rnd.uniform(-6, 8)
            p.outlined(p.mask().polygon([(sx - 5, sy + 3), (sx, sy - 5), (sx + 5, sy + 3)]), (255, 180, 170),
                       width=0.5)
        p.outlined(p.mask().line([(x + 36, y + h * 0.7), (x + 40, y + h * 0.25)], 2.5), (150, 100, 50), width=0.5)
        p.outlined(p.mask().oval(x + 40, y + h * 0.25, 12, 4), (90, 180, 70), width=0.5)
    elif i == 3:
        p.fill(p.mask().oval(cx, cy + 6, w * 0.26, h * 0.22), (40, 30, 60))
        for k, c in enumerate(((120, 220, 255), (255, 150, 220), (180, 140, 255), (120, 220, 255), (255, 150, 220))):
            mx, hh = x + 22 + k * 22, 12 + (k % 3) * 6
            p.outlined(p.mask().polygon([(mx - 5, y + h * 0.8), (mx, y + h * 0.8 - hh), (mx + 5, y + h * 0.8)]),
                       (cv.shade(c, 1.3), c), width=0.5)
    elif i == 4:
        for k in range(3):
            mx = x + 22 + k * 34
            p.outlined(p.mask().polygon([(mx - 20, y + h * 0.8), (mx, y + h * 0.1), (mx + 20, y + h * 0.8)]),
                       ((200, 214, 240), (130, 150, 190)), width=0.6)
            p.fill(p.mask().polygon([(mx - 7, y + h * 0.34), (mx, y + h * 0.1), (mx + 7, y + h * 0.34)]),
                   (255, 255, 255))
        wind = p.mask().line([(x + 10, y + h * 0.9), (x + 60, y + h * 0.84), (x + 100, y + h * 0.9)], 1.2)
        p.fill(wind, (255, 255, 255), 0.9)
    elif i == 5:
        for k in range(4):
            hx = x + 18 + k * 26
            hy = y + h * 0.7 - (k % 2) * 6
            p.outlined(p.mask().rect((hx - 9, hy - 12, hx + 9, hy + 4)), ((255, 236, 200), (230, 200, 160)), width=0.5)
            p.outlined(p.mask().polygon([(hx - 11, hy - 11), (hx, hy - 22), (hx + 11, hy - 11)]),
                       ((230, 90, 70), (180, 50, 40)), width=0.5)
            p.fill(p.mask().rect((hx - 3, hy - 7, hx + 3, hy - 2)), (255, 210, 100))
        for k in range(3):
            p.soft(p.mask().circle(x + 30 + k * 30, y + h * 0.3, 4), (255, 200, 90), 2, 0.9)
    elif i == 6:
        p.fill(p.mask().oval(cx, cy + 4, w * 0.34, h * 0.26), ((80, 120, 200), (40, 70, 160)))
        sparkle = p.mask()
        for k in range(9):
            sparkle.star(rnd.uniform(x + 14, x + w - 14), rnd.uniform(y + 8, y + h - 8), 2.6, 0.8, 4)
        p.fill(sparkle, (255, 250, 210))
    elif i == 7:
        p.outlined(p.mask().rect((cx - 20, y + h * 0.3, cx + 20, y + h * 0.7)), ((255, 250, 255), (220, 210, 240)),
                   width=0.6)
        for tx in (-24, 0, 24):
            p.outlined(p.mask().rect((cx + tx - 6, y + h * 0.12, cx + tx + 6, y + h * 0.7)),
                       ((255, 250, 255), (220, 210, 240)), width=0.6)
            p.outlined(p.mask().polygon([(cx + tx - 8, y + h * 0.14), (cx + tx, y - h * 0.12),
                                         (cx + tx + 8, y + h * 0.14)]), ((200, 130, 240), (150, 80, 200)), width=0.6)
    return cx, cy


def world_map(dev):
    p = Painter(dev)
    p.vgrad(((0, (150, 200, 255)), (0.22, (110, 190, 240)), (1, (30, 120, 200))), 0, 480)
    rnd = random.Random(8)
    waves = p.mask()
    for _ in range(60):
        x, y = rnd.uniform(0, 320), rnd.uniform(120, 480)
        waves.arc(x, y, 5, 200, 340, 0.9)
    p.fill(waves, (200, 236, 255), 0.6)
    island = p.mask()
    island.polygon([(8, 470), (4, 330), (14, 230), (10, 150), (30, 90), (150, 60), (290, 80), (310, 160),
                    (300, 260), (314, 360), (310, 470)])
    p.soft(island.done(), (255, 250, 220), 4, 0.9)
    p.fill(island, ((206, 226, 170), (170, 200, 120)))
    p.clouds(21, 6, 30, 70, (255, 255, 255), 0.95, (14, 26))
    centres = [_region(p, i, r) for i, r in enumerate(AREA_RECTS)]
    path = p.mask()
    for (x0, y0), (x1, y1) in zip(centres, centres[1:]):
        steps = 9
        for k in range(1, steps):
            t = k / float(steps)
            bend = math.sin(t * math.pi) * 14 * (1 if x1 > x0 else -1)
            path.circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + bend * 0.3, 1.8)
    pm = path.done()
    p.fill(pm.filter(ImageFilter.MaxFilter(5)), (120, 80, 50), 0.8)
    p.fill(pm, (255, 255, 255), 0.95)
    return p.done().convert("RGB")


def badge(p, glyph, cx, cy, size, fill):
    """A button symbol (glyphs.py) drawn into a backdrop, size layout units wide, centred on (cx, cy)."""
    d = p.R(size)
    side = int(d * 1.4)
    p.put(ui.symbol(side, side, glyph, side / 2.0, side / 2.0, d, fill), cx, cy)


def select_level(dev):
    p = Painter(dev)
    p.vgrad(((0, (200, 140, 90)), (1, (150, 96, 60))), 0, 480)
    planks = p.mask()
    for x in range(0, 330, 40):
        planks.line([(x, 0), (x, 480)], 1.0)
    p.fill(planks, (110, 66, 36), 0.6)
    p.noise_tint(55, (90, 50, 20), 0.12, 8)
    p.img.alpha_composite(p.radial(160, 220, 240, ((0, (255, 230, 170, 90)), (1, (255, 230, 170, 0)))))
    for r in range(4):
        y = 120 + r * 90 + 42
        p.soft(p.mask().rect((10, y + 2, 310, y + 10)), (0, 0, 0), 2, 0.4)
        p.outlined(p.mask().rect((8, y - 4, 312, y + 6)), ((230, 180, 120), (170, 110, 60)), width=0.8)
        for x in (20, 300):
            p.outlined(p.mask().polygon([(x - 6, y + 6), (x + 6, y + 6), (x, y + 16)]), (150, 96, 50), width=0.6)
    p.outlined(p.mask().rrect((10, 6, 112, 64), 12), ((120, 70, 170), (80, 40, 120)), width=1.2)
    st = ui.star_pic(dev.px(34))
    p.put(st, 36, 35)
    badge(p, gl.grid, 82, 35, 30, (255, 246, 220))
    return p.done().convert("RGB")


def curtain(dev):
    """The crate lid that closes over the play field between levels."""
    p = Painter(dev)
    wood = (214, 150, 78)
    p.vgrad(((0, cv.shade(wood, 1.1)), (1, cv.shade(wood, 0.85))), 0, 480)
    boards = p.mask()
    for x in (80, 160, 240):
        boards.line([(x, 0), (x, 480)], 1.4)
    p.fill(boards, cv.shade(wood, 0.55), 0.7)
    p.noise_tint(77, (120, 70, 30), 0.14, 6)
    rnd = random.Random(5)
    grain = p.mask()
    for _ in range(60):
        x = rnd.uniform(4, 316)
        y = rnd.uniform(0, 480)
        grain.line([(x, y), (x + rnd.uniform(-2, 2), y + rnd.uniform(10, 30))], 0.5)
    p.fill(grain, cv.shade(wood, 0.6), 0.5)
    for y0 in (8, 452):
        p.outlined(p.mask().rect((0, y0, 320, y0 + 20)), ((190, 196, 210), (120, 126, 140)), width=0.8)
        for x in range(20, 320, 70):
            p.fill(p.mask().circle(x, y0 + 10, 3), (80, 84, 100))
    for y in (130, 318):
        p.soft(p.mask().rect((0, y + 2, 320, y + 26)), (0, 0, 0), 2, 0.35)
        p.outlined(p.mask().rect((-4, y, 324, y + 22)), (cv.shade(wood, 1.0), cv.shade(wood, 0.78)), width=1.0)
        for x in (14, 306):
            p.fill(p.mask().circle(x, y + 11, 2.6), (90, 90, 110))
    p.outlined(p.mask().rrect((70, 24, 250, 76), 14), ((70, 34, 90), (40, 16, 56)), width=1.4)
    badge(p, gl.trophy, 92, 50, 22, ((255, 246, 150), (246, 160, 10)))
    for (x, y), d in (((65, 260), 70), ((165, 220), 84), ((260, 260), 70)):
        well = p.mask().circle(x, y, d * 0.5)
        p.fill(well, (90, 50, 24), 0.5)
        p.put(ui.star_pic(dev.px(d * 0.9), empty=True), x, y)
    p.outlined(p.mask().rrect((236, 380, 318, 440), 12), ((255, 250, 235), (230, 214, 180)), width=1.2)
    badge(p, gl.grid, 277, 392, 14, (170, 110, 60))
    return p.done().convert("RGB")


def game_over(dev):
    p = Painter(dev)
    p.vgrad(((0, (60, 40, 110)), (0.5, (190, 90, 130)), (1, (255, 170, 110))), 0, 420)
    sparkle_field(p, 3, 40, 0, 200, (255, 255, 230), (0.8, 2.2), 0.8)
    p.img.alpha_composite(p.radial(160, 330, 160, ((0, (255, 210, 140, 180)), (1, (255, 210, 140, 0)))))
    p.fill(hills(p, 330, 30, None, 9, 70), ((120, 80, 130), (80, 50, 100)))
    p.fill(hills(p, 372, 24, None, 10, 80), ((90, 70, 120), (50, 40, 80)))
    rnd = random.Random(2)
    broken = p.mask().polygon([(120, 420), (124, 380), (150, 374), (170, 386), (198, 376), (200, 420)])
    p.outlined(broken, ((200, 140, 80), (150, 96, 50)), width=1.0)
    p.fill(p.mask().line([(130, 400), (190, 390)], 1.2), (110, 66, 30))
    for i in range(6):
        p.put(ball_pic(dev, i, 18), 110 + i * 22 + rnd.uniform(-4, 4), 436 + rnd.uniform(-6, 8))
    return p.done().convert("RGB")


def light_overlay(dev, w_units, h_units, origin, color, rays=9, spread=0.35, opacity=0.7, rot=0.0):
    """Soft light beams from a corner (PNG with alpha)."""
    p = Painter(dev, w_units, h_units)
    ox, oy = origin
    m = p.mask()
    for i in range(rays):
        a = math.radians(rot + i * (90.0 / max(1, rays - 1)))
        w = math.radians(3.5 + (i % 3) * 2)
        m.raw_polygon([p.P(ox, oy),
                       (p.X(ox) + p.R(700) * math.cos(a - w), p.Y(oy) + p.R(700) * math.sin(a - w)),
                       (p.X(ox) + p.R(700) * math.cos(a + w), p.Y(oy) + p.R(700) * math.sin(a + w))])
    beams = m.done().filter(ImageFilter.GaussianBlur(p.R(5)))
    fade = cv.radial(p.W, p.H, p.X(ox), p.Y(oy), p.R(max(w_units, h_units) * 1.1),
                     ((0, (255, 255, 255)), (1, (0, 0, 0)))).getchannel("R")
    alpha = ImageChops.multiply(beams, fade)
    layer = Image.new("RGBA", (p.W, p.H), cv.rgba(color))
    layer.putalpha(alpha.point(lambda v: int(v * opacity)))
    glow = cv.radial(p.W, p.H, p.X(ox), p.Y(oy), p.R(120), ((0, cv.rgba(color, 0.8)), (1, cv.rgba(color, 0.0))))
    layer.alpha_composite(glow)
    return layer
