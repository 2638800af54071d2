"""The game's title art: the word FIZZLE in candy letters and CRATE on a wooden plank."""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import canvas as cv
from . import words

LETTER_COLOURS = [(236, 60, 60), (252, 160, 20), (250, 210, 30), (70, 190, 70), (40, 130, 236), (160, 80, 220)]
INK = (52, 24, 60)


def candy_letter(ch, size_px, color, tilt=0.0):
    f = cv.font(cv.SANS_BOLD, int(size_px))
    ow = max(2, int(size_px * 0.09))
    l, t, r, b = f.getbbox(ch, stroke_width=ow)
    pad = ow + int(size_px * 0.08)
    w, h = r - l + 2 * pad, b - t + 2 * pad
    org = (pad - l, pad - t)
    fill = Image.new("L", (w, h), 0)
    ImageDraw.Draw(fill).text(org, ch, font=f, fill=255)
    stroke = Image.new("L", (w, h), 0)
    ImageDraw.Draw(stroke).text(org, ch, font=f, fill=255, stroke_width=ow, stroke_fill=255)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    sh = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    cv.paint(sh, stroke, (0, 0, 0), 0.4)
    cv.over(img, cv.blur(sh, size_px * 0.03), (0, size_px * 0.05))
    cv.paint(img, stroke, INK)
    cv.paint(img, fill, cv.vgrad(w, h, ((0, cv.shade(color, 1.45)), (0.55, color), (1, cv.shade(color, 0.7))),
                                 pad, h - pad))
    shine = Image.new("L", (w, h), 0)
    ImageDraw.Draw(shine).ellipse((0, -h * 0.2, w, h * 0.45), fill=255)
    cv.paint(img, ImageChops.multiply(shine, fill.filter(ImageFilter.MinFilter(3))), (255, 255, 255), 0.35)
    dot = Image.new("L", (w, h), 0)
    ImageDraw.Draw(dot).ellipse((w * 0.3, h * 0.22, w * 0.42, h * 0.3), fill=255)
    cv.paint(img, ImageChops.multiply(dot, fill), (255, 255, 255), 0.8)
    if tilt:
        img = img.rotate(tilt, resample=Image.BICUBIC, expand=True)
    return img


def word(text, size_px, colours, overlap=0.2, tilts=None):
    words.drawn(text)
    letters = [candy_letter(ch, size_px, colours[i % len(colours)], (tilts or [0])[i % len(tilts or [0])])
               for i, ch in enumerate(text)]
    step = [int(l.width - size_px * overlap) for l in letters]
    w = sum(step[:-1]) + letters[-1].width
    h = max(l.height for l in letters) + int(size_px * 0.15)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    x = 0
    for i, l in enumerate(letters):
        dy = int(size_px * 0.06 * math.sin(i * 1.7))
        cv.over(img, l, (x, (h - l.height) // 2 + dy))
        x += step[i]
    return img


def fizzle(dev, width_units=272):
    img = word("FIZZLE", dev.s * 74, LETTER_COLOURS, 0.4, [6, -4, 5, -5, 4, -6])
    k = dev.s * width_units / img.width
    return img.resize((int(img.width * k), int(img.height * k)), Image.LANCZOS)


def crate(dev, width_units=230):
    """CRATE in cream letters on a nailed wooden plank."""
    s = dev.s
    w, h = dev.px(width_units), dev.px(74)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    m = cv.Mask(w, h)
    m.polygon([(6 * s, 10 * s), (w - 6 * s, 4 * s), (w - 2 * s, h - 14 * s), (2 * s, h - 8 * s)])
    body = m.done()
    sh = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    cv.paint(sh, body, (0, 0, 0), 0.4)
    cv.over(img, cv.blur(sh, 2 * s), (0, 3 * s))
    cv.paint(img, body.filter(ImageFilter.MaxFilter(int(2.2 * s) * 2 + 1)), INK)
    cv.paint(img, body, cv.vgrad(w, h, ((0, (236, 178, 104)), (1, (178, 110, 50))), 0, h))
    grain = cv.Mask(w, h)
    for i, y in enumerate((20, 32, 46)):
        grain.line([(14 * s, y * s), (w * 0.45, (y + (2 if i % 2 else -1)) * s), (w - 14 * s, y * s)], 0.8 * s)
    cv.paint(img, grain.done(), (140, 84, 36), 0.5)
    for x, y in ((14, 18), (w / s - 14, 12), (12, h / s - 18), (w / s - 12, h / s - 22)):
        n = cv.Mask(w, h).circle(x * s, y * s, 3 * s).done()
        cv.paint(img, n.filter(ImageFilter.MaxFilter(3)), INK)
        cv.paint(img, n, cv.radial(w, h, (x - 1) * s, (y - 1) * s, 4 * s, ((0, (250, 250, 255)), (1, (120, 120, 140)))))
    txt = word("CRATE", dev.s * 56, [(255, 246, 220)], 0.16, [-3, 2, -2, 3, -2])
    txt = cv.fit(txt, w * 0.86, h * 0.86)
    cv.center_on(img, txt, w / 2.0, h * 0.44)
    return img


def twinkle(dev, units=30):
    d = dev.px(units)
    c = d / 2.0
    img = cv.radial(d, d, c, c, c, ((0, (255, 255, 255, 255)), (0.25, (255, 250, 200, 160)),
                                    (1, (255, 240, 160, 0))))
    m = cv.Mask(d, d)
    m.polygon(cv.star_points(c, c, d * 0.48, d * 0.07, 4, -90))
    m.polygon(cv.star_points(c, c, d * 0.26, d * 0.06, 4, -45))
    cv.paint(img, m.done(), (255, 255, 250))
    return img


def sign(dev, text="NARWELL"):
    """A little wooden sign hanging from two ropes from the top edge (hotspot: top centre)."""
    s = dev.s
    w, h = dev.px(100), dev.px(56)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ropes = cv.Mask(w, h)
    ropes.line([(22 * s, 0), (26 * s, 26 * s)], 2 * s)
    ropes.line([(78 * s, 0), (74 * s, 26 * s)], 2 * s)
    cv.paint(img, ropes.done(), (120, 80, 40))
    m = cv.Mask(w, h).rrect((8 * s, 22 * s, w - 8 * s, h - 6 * s), 7 * s).done()
    cv.paint(img, m.filter(ImageFilter.MaxFilter(int(2 * s) * 2 + 1)), INK)
    cv.paint(img, m, cv.vgrad(w, h, ((0, (240, 190, 120)), (1, (190, 120, 60))), 22 * s, h))
    lab = cv.label(text, cv.SANS_BOLD, 13 * s, fill=(255, 250, 235), outline=(110, 60, 30), outline_w=1.6 * s,
                   max_w=78 * s)
    cv.center_on(img, lab, w / 2.0, 37 * s)
    return img


def title(dev, scale=1.0):
    """FIZZLE above CRATE, as one picture (for the loading picture)."""
    f = fizzle(dev, 286 * scale)
    c = crate(dev, 230 * scale)
    w = max(f.width, c.width)
    h = int(f.height * 0.8) + c.height
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    cv.over(img, c, ((w - c.width) / 2.0, h - c.height))
    cv.over(img, f, ((w - f.width) / 2.0, 0))
    return img
