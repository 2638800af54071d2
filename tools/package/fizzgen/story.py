"""Story pictures (intro, tutorial pages, endings) and the three logo screens."""

import math
import random

from PIL import Image

from . import canvas as cv
from . import characters as ch
from . import icons
from . import logo
from . import ui
from .backdrops import ball_pic, crate_pic, light_overlay
from .painter import Painter, hills, sparkle_field, tree


def intro_scene(dev):
    """Night: the cart tipped over, mice running off with the crates, Zivaz and Rurir in dismay."""
    p = Painter(dev)
    p.vgrad(((0, (24, 30, 80)), (0.6, (60, 70, 140)), (1, (110, 120, 180))), 0, 360)
    sparkle_field(p, 11, 70, 100, 300, (255, 255, 230), (0.8, 2.4), 0.9)
    moon = p.mask().circle(250, 150, 30)
    p.soft(moon.done(), (255, 250, 200), 10, 0.5)
    p.fill(p.mask().circle(250, 150, 30), ((255, 252, 220), (240, 230, 180)))
    p.fill(p.mask().circle(240, 142, 6).circle(262, 160, 4).circle(252, 166, 3), (230, 220, 170), 0.7)
    p.fill(hills(p, 300, 30, None, 21, 70), ((60, 90, 110), (40, 60, 90)))
    p.fill(hills(p, 340, 24, None, 22, 90), ((70, 120, 90), (40, 80, 60)))
    for x in (20, 60, 290):
        tree(p, x, 356, 30, (50, 100, 80), (80, 60, 50))
    road = p.mask().polygon([(0, 400), (320, 380), (320, 480), (0, 480)])
    p.fill(road, ((150, 130, 110), (110, 90, 80)))
    cart = p.mask().polygon([(150, 392), (236, 372), (244, 400), (160, 420)])
    p.outlined(cart, ((200, 140, 80), (150, 96, 50)), width=1.2)
    p.outlined(p.mask().circle(166, 424, 14), ((150, 110, 70), (100, 70, 40)), width=1.2)
    p.fill(p.mask().circle(166, 424, 4), (60, 40, 30))
    p.outlined(p.mask().circle(248, 358, 14), ((150, 110, 70), (100, 70, 40)), width=1.2)
    rnd = random.Random(3)
    for i in range(10):
        p.put(ball_pic(dev, i, 14), 150 + rnd.uniform(-30, 110), 436 + rnd.uniform(-8, 30))
    for k, (x, y) in enumerate(((56, 376), (94, 370), (272, 360))):
        crate_pic(p, x, y, 22, 18)
        fur = list(ch.FUR.values())[k * 2]
        m = ch.mouse(dev.s * 0.3, fur, "escape", k)
        p.put(m, x + 4, y + 6)
    z = ch.zivaz(dev.s * 0.7, mood="sad")
    r = ch.rurir(dev.s * 0.65, mood="sad")
    p.put(r, 250, 420)
    p.put(z, 112, 430)
    return p.done().convert("RGB")


def raylight(dev):
    return light_overlay(dev, 320, 420, (250, 150), (255, 250, 210), rays=14, spread=0.4, opacity=0.55, rot=95)


def _mini_field(p, x0, y0, x1, y1):
    p.soft(p.mask().rrect((x0, y0 + 3, x1, y1 + 3), 12), (0, 0, 0), 3, 0.4)
    p.outlined(p.mask().rrect((x0, y0, x1, y1), 12), ((220, 170, 110), (170, 120, 70)), width=1.2)
    p.fill(p.mask().rrect((x0 + 8, y0 + 8, x1 - 8, y1 - 8), 6), ((132, 156, 130), (112, 136, 110)))


def _arrow(p, pts, color=(255, 255, 255), w=3.0, dashed=False):
    m = p.mask()
    if dashed:
        for a, b in zip(pts, pts[1:]):
            n = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / 9))
            for k in range(n):
                t0, t1 = k / n, (k + 0.55) / n
                m.line([(a[0] + (b[0] - a[0]) * t0, a[1] + (b[1] - a[1]) * t0),
                        (a[0] + (b[0] - a[0]) * t1, a[1] + (b[1] - a[1]) * t1)], w)
    else:
        m.line(pts, w)
    (ax, ay), (bx, by) = pts[-2], pts[-1]
    ang = math.atan2(by - ay, bx - ax)
    hs = w * 3.2
    m.polygon([(bx + hs * math.cos(ang), by + hs * math.sin(ang)),
               (bx + hs * math.cos(ang + 2.3), by + hs * math.sin(ang + 2.3)),
               (bx + hs * math.cos(ang - 2.3), by + hs * math.sin(ang - 2.3))])
    p.outlined(m, color, width=0.9)


def _finger(p, x, y, dev):
    m = p.mask()
    m.rrect((x - 7, y - 4, x + 7, y + 40), 7)
    m.rrect((x - 14, y + 22, x + 14, y + 64), 12)
    p.outlined(m, ((255, 226, 200), (240, 190, 160)), width=1.1)
    p.fill(p.mask().rrect((x - 4, y - 1, x + 4, y + 8), 3), (255, 245, 240), 0.8)


def tutorial(dev, page):
    p = Painter(dev)
    p.vgrad(((0, (255, 236, 190)), (1, (250, 200, 150))), 0, 480)
    p.rays(160, 300, 18, (255, 255, 240), 0.25, 0.5, 500)
    _mini_field(p, 24, 118, 296, 468)
    cx, cy = 160, 300
    if page == 0:
        ring = p.mask()
        for i in range(30):
            ring.arc(cx, cy, 56, i * 12, i * 12 + 7, 1.6)
        p.fill(ring, (255, 255, 255), 0.8)
        for i, (x, y) in enumerate(((60, 150), (92, 150), (124, 150), (76, 174), (108, 174))):
            p.put(ball_pic(dev, i + 1, 28), x, y)
        p.put(ball_pic(dev, 4, 28), cx, cy)
        _arrow(p, [(cx, cy), (228, 200), (270, 150), (160, 152)], (255, 250, 200), 2.2, dashed=True)
        p.put(ball_pic(dev, 4, 28), 156, 170, 0.55)
        _finger(p, cx + 18, cy + 30, dev)
        _arrow(p, [(cx + 30, cy + 2), (cx + 60, cy - 30)], (120, 230, 120), 3.2)
    elif page == 1:
        pos = [(70, 160), (102, 160), (134, 160), (166, 160), (198, 160), (230, 160),
               (86, 186), (118, 186), (150, 186), (182, 186), (214, 186), (102, 212), (134, 212), (166, 212)]
        colours = [1, 2, 4, 4, 3, 1, 2, 4, 0, 5, 6, 3, 2, 6]
        for (x, y), c in zip(pos, colours):
            if c == 4:
                p.put(icons.burst(dev.px(34), 10, (255, 180, 60), (255, 255, 230), 7 + x), x, y)
            p.put(ball_pic(dev, c, 28), x, y, 0.5 if c == 4 else 1.0)
        for x, y, c in ((122, 262, 0), (154, 268, 5), (186, 258, 6)):
            p.put(ball_pic(dev, c, 28), x, y, 0.85)
            _arrow(p, [(x, y + 18), (x, y + 44)], (255, 255, 255), 2.0)
        p.outlined(p.mask().circle(160, 380, 22), ((40, 30, 60), (20, 10, 30)), width=1.2)
        m = p.mask().ring(160, 380, 34, 5).line([(136, 404), (184, 356)], 5)
        p.outlined(m, (236, 60, 60), width=0.8)
        p.put(ball_pic(dev, 2, 28), 196, 404, 0.9)
    else:
        keys = list(icons.BONUS)
        for i, k in enumerate(keys):
            x = 66 + (i % 4) * 62
            y = 160 + (i // 4) * 56
            b = ball_pic(dev, (i * 3) % 7, 34)
            p.put(b, x, y)
            p.put(icons.bonus_icon(dev, k).resize((dev.px(28), dev.px(28)), Image.LANCZOS), x, y)
        clock = p.mask().circle(104, 360, 42)
        p.outlined(clock, ((255, 255, 255), (220, 226, 240)), width=2.0)
        hands = p.mask().line([(104, 360), (104, 330)], 3.2).line([(104, 360), (124, 372)], 3.2)
        p.fill(hands, (60, 40, 70))
        ticks = p.mask()
        for k in range(12):
            a = math.radians(k * 30)
            ticks.line([(104 + 34 * math.cos(a), 360 + 34 * math.sin(a)),
                        (104 + 38 * math.cos(a), 360 + 38 * math.sin(a))], 1.6)
        p.fill(ticks, (60, 40, 70))
        for k, n in enumerate((3, 2, 1)):
            for j in range(n):
                p.put(ui.star_pic(dev.px(20)), 176 + j * 20, 322 + k * 30)
        _arrow(p, [(158, 320), (158, 400)], (255, 255, 255), 2.4)
    return p.done().convert("RGB")


def end_scene1(dev):
    """Festival night: fireworks over the village and everybody cheering."""
    p = Painter(dev)
    p.vgrad(((0, (20, 20, 70)), (0.7, (70, 50, 130)), (1, (140, 90, 150))), 0, 400)
    sparkle_field(p, 5, 90, 90, 330, (255, 255, 230), (0.6, 2.0), 0.8)
    for x, y, c in ((70, 150, (255, 120, 140)), (250, 130, (120, 220, 255)), (170, 200, (255, 230, 90)),
                    (280, 240, (170, 255, 140))):
        p.put(icons.burst(dev.px(90), 18, c, (255, 255, 255), int(x)), x, y, 0.9)
    p.fill(hills(p, 360, 26, None, 31, 80), ((70, 60, 110), (40, 30, 70)))
    for x in range(6, 330, 26):
        house = p.mask().rect((x, 374, x + 18, 396))
        p.outlined(house, ((120, 100, 140), (90, 70, 110)), width=0.6)
        p.fill(p.mask().rect((x + 6, 382, x + 12, 388)), (255, 220, 120))
    p.fill(p.mask().rect((0, 396, 320, 480)), ((80, 130, 80), (40, 80, 50)))
    bunting = p.mask()
    for k in range(12):
        x = 10 + k * 27
        bunting.polygon([(x, 408), (x + 18, 408), (x + 9, 420)])
    p.outlined(bunting, ((255, 200, 90), (240, 120, 60)), width=0.6)
    p.put(ch.zivaz(dev.s * 0.6, mood="cheer", wave=1.0), 90, 440)
    p.put(ch.rurir(dev.s * 0.56, mood="cheer", wave=1.0), 160, 436)
    p.put(ch.radede(dev.s * 0.62), 236, 440)
    return p.done().convert("RGB")


def end_stars(dev):
    """A slowly turning wreath of fizzy stars (placed at (0, 140), turned about its centre)."""
    d = dev.px(320)
    img = Image.new("RGBA", (d, d), (0, 0, 0, 0))
    rnd = random.Random(44)
    c = d / 2.0
    colours = [(255, 240, 120), (255, 170, 200), (160, 230, 255), (200, 255, 160), (255, 255, 255)]
    for ring, count in ((0.42, 18), (0.3, 12)):
        for i in range(count):
            a = 2 * math.pi * (i + rnd.random() * 0.3) / count
            r = d * ring * rnd.uniform(0.92, 1.05)
            st = ui.star_pic(dev.px(rnd.uniform(10, 22)), tilt=rnd.uniform(-30, 30),
                             stops=((0, (255, 255, 255)), (1, rnd.choice(colours))), ink=(90, 60, 110))
            cv.center_on(img, st, c + r * math.cos(a), c + r * math.sin(a))
    for _ in range(40):
        a, r = rnd.uniform(0, 2 * math.pi), d * rnd.uniform(0.2, 0.48)
        tw = logo.twinkle(dev, rnd.uniform(6, 14))
        cv.center_on(img, tw, c + r * math.cos(a), c + r * math.sin(a))
    return img


def end_scene2(dev):
    """The morning after: balloon rides over the village, Zivaz and Rurir dancing."""
    p = Painter(dev)
    p.vgrad(((0, (255, 190, 160)), (0.5, (255, 230, 200)), (1, (200, 236, 255))), 0, 360)
    p.img.alpha_composite(p.radial(160, 330, 160, ((0, (255, 250, 210, 220)), (1, (255, 250, 210, 0)))))
    p.rays(160, 340, 14, (255, 255, 230), 0.3, 0.5, 500)
    p.clouds(8, 5, 110, 220, (255, 255, 255), 0.9, (14, 24))
    for x, y, sc, st in ((60, 170, 0.22, ((255, 120, 110), (255, 255, 255))),
                         (250, 140, 0.28, ((120, 200, 255), (255, 255, 255))),
                         (170, 230, 0.18, ((255, 210, 80), (160, 110, 230)))):
        p.put(ch.balloon(dev.s * sc, st, who=(lambda k: ch.radede(k)) if sc > 0.25 else None), x, y)
    p.fill(hills(p, 330, 30, None, 41, 70), ((150, 220, 120), (100, 180, 90)))
    p.fill(hills(p, 370, 24, None, 42, 90), ((120, 200, 90), (70, 160, 60)))
    for x in (30, 290):
        tree(p, x, 392, 28)
    bunting = p.mask()
    for k in range(12):
        x = 10 + k * 27
        bunting.polygon([(x, 350), (x + 18, 350), (x + 9, 362)])
    p.outlined(bunting, ((255, 140, 160), (230, 80, 120)), width=0.6)
    rnd = random.Random(9)
    for i in range(8):
        p.put(ball_pic(dev, i, 16), rnd.uniform(20, 300), rnd.uniform(448, 472))
    p.put(ch.zivaz(dev.s * 0.62, mood="cheer", wave=1.0), 110, 430)
    p.put(ch.rurir(dev.s * 0.58, mood="cheer", wave=0.5), 206, 426)
    for k in range(3):
        m = ch.mouse(dev.s * 0.26, list(ch.FUR.values())[k + 3], "help", k)
        p.put(m, 40 + k * 120, 460)
    return p.done().convert("RGB")


def narwell_logo(dev):
    """The developer's logo: a cheerful narwhal leaping over a wave."""
    p = Painter(dev)
    p.vgrad(((0, (14, 60, 120)), (1, (6, 26, 60))), 0, 480)
    p.img.alpha_composite(p.radial(160, 220, 170, ((0, (60, 160, 230, 160)), (1, (60, 160, 230, 0)))))
    body = p.mask()
    body.polygon([(96, 250), (120, 210), (170, 196), (214, 208), (236, 232), (220, 250), (170, 258), (120, 262)])
    body.circle(208, 224, 28)
    p.outlined(body, ((150, 200, 240), (80, 130, 200)), ink=(10, 30, 60), width=2.0)
    p.outlined(p.mask().polygon([(100, 248), (72, 226), (78, 252), (70, 276)]), ((150, 200, 240), (80, 130, 200)),
               ink=(10, 30, 60), width=2.0)
    p.fill(p.mask().polygon([(130, 250), (200, 244), (220, 246), (170, 258), (120, 262)]), (230, 244, 255), 0.9)
    tusk = p.mask().polygon([(226, 206), (290, 150), (232, 216)])
    p.outlined(tusk, ((255, 250, 230), (220, 210, 180)), ink=(10, 30, 60), width=1.6)
    p.fill(p.mask().circle(216, 222, 4.5), (10, 30, 60))
    p.fill(p.mask().circle(214.5, 220.5, 1.5), (255, 255, 255))
    p.fill(p.mask().arc(210, 234, 8, 20, 120, 1.6), (10, 30, 60))
    wave = p.mask()
    pts = [(x, 290 + 8 * math.sin(x / 18.0)) for x in range(40, 284, 4)]
    wave.line(pts, 6)
    p.fill(wave, (120, 210, 255), 0.9)
    for k, (x, y) in enumerate(((120, 180), (150, 160), (184, 150))):
        p.outlined(p.mask().circle(x, y, 5 - k), (200, 240, 255), ink=(10, 30, 60), width=0.8)
    p.text("NARWELL", 160, 340, 40, fill=(255, 255, 255), ink=(10, 30, 60), outline=0.08,
           grad=((0, (255, 255, 255)), (1, (170, 220, 255))))
    p.text("GAMES", 160, 374, 14, fill=(150, 210, 255), ink=(10, 30, 60), outline=0.08, shadow=False)
    return p.done().convert("RGB")


def quillon_logo(dev):
    """The publisher's logo: a golden quill writing a sparkling swirl."""
    p = Painter(dev)
    p.vgrad(((0, (255, 250, 240)), (1, (240, 228, 210))), 0, 480)
    swirl = p.mask()
    pts = []
    for i in range(80):
        t = i / 79.0
        a = math.radians(200 + t * 400)
        r = 60 * (1 - t * 0.6)
        pts.append((160 + r * math.cos(a), 230 + r * 0.6 * math.sin(a)))
    swirl.line(pts, 3)
    p.fill(swirl, (120, 40, 90), 0.9)
    feather = p.mask()
    feather.polygon([(176, 234), (196, 150), (236, 100), (250, 96), (240, 140), (212, 196)])
    p.outlined(feather, ((255, 230, 140), (220, 150, 40)), ink=(90, 40, 60), width=1.6)
    vein = p.mask().line([(178, 232), (244, 100)], 1.4)
    p.fill(vein, (150, 80, 40))
    for k in range(6):
        y = 200 - k * 18
        x = 196 + k * 8
        p.fill(p.mask().line([(x, y), (x + 12, y - 14)], 1.0), (200, 130, 40), 0.8)
    p.text("QUILLON", 160, 330, 38, fill=(120, 40, 90), ink=(255, 255, 255), outline=0.05,
           grad=((0, (170, 60, 120)), (1, (100, 30, 80))), shadow=False)
    p.text("INTERACTIVE", 160, 362, 12, fill=(160, 110, 60), ink=(255, 255, 255), outline=0.05, shadow=False)
    return p.done().convert("RGB")


def loading(dev):
    p = Painter(dev)
    p.vgrad(((0, (110, 190, 250)), (1, (255, 240, 220))), 0, 480)
    p.rays(160, 200, 16, (255, 255, 240), 0.25, 0.45, 420, 5)
    p.clouds(13, 6, 300, 460, (255, 255, 255), 0.9, (14, 28))
    t = logo.title(dev)
    p.put(t, 160, 190)
    for i in range(7):
        p.put(ball_pic(dev, i, 24), 64 + i * 32, 330 + 6 * math.sin(i * 1.1))
    return p.done().convert("RGB")


def game_over_light(dev):
    return light_overlay(dev, 320, 300, (160, -20), (255, 240, 200), rays=9, spread=0.4, opacity=0.5, rot=50)


def map_light(dev):
    return light_overlay(dev, 240, 300, (0, 0), (255, 250, 210), rays=8, spread=0.35, opacity=0.45, rot=5)
