"""Full-screen pictures drawn in layout units (320 x 480) for one device.

Positions follow the layout mapping (sx, sy) of the device so that drawn marks line
up with where the game places things; round things (r arguments) use the uniform
object scale so that they stay round on every device.
"""

import math
import random

from PIL import Image, ImageFilter

from . import canvas as cv


class Painter:
    def __init__(self, dev, w_units=320, h_units=480, ss=2, bg=(0, 0, 0, 0)):
        self.dev = dev
        self.sx, self.sy, self.s = dev.sx, dev.sy, dev.s
        self.W = int(round(w_units * self.sx))
        self.H = int(round(h_units * self.sy))
        self.ss = ss
        self.img = Image.new("RGBA", (self.W, self.H), cv.rgba(bg))

    # coordinates
    def X(self, x):
        return x * self.sx

    def Y(self, y):
        return y * self.sy

    def P(self, x, y):
        return (x * self.sx, y * self.sy)

    def R(self, r):
        return r * self.s

    def mask(self):
        return _LayoutMask(self)

    # painting
    def fill(self, mask, src, opacity=1.0):
        m = mask.done() if isinstance(mask, _LayoutMask) else mask
        if isinstance(src, tuple) and len(src) == 2 and isinstance(src[0], tuple):
            bbox = m.getbbox() or (0, 0, self.W, self.H)
            src = cv.vgrad(self.W, self.H, ((0, src[0]), (1, src[1])), bbox[1], bbox[3])
        cv.paint(self.img, m, src, opacity)
        return m

    def outlined(self, mask, src, ink=(50, 30, 60), width=1.6, opacity=1.0):
        m = mask.done() if isinstance(mask, _LayoutMask) else mask
        k = max(1, int(round(width * self.s)))
        cv.paint(self.img, m.filter(ImageFilter.MaxFilter(k * 2 + 1)), ink, opacity)
        return self.fill(m, src, opacity)

    def soft(self, mask, src, radius, opacity=1.0):
        m = mask.done() if isinstance(mask, _LayoutMask) else mask
        m = m.filter(ImageFilter.GaussianBlur(radius * self.s))
        cv.paint(self.img, m, src, opacity)

    def vgrad(self, stops, y0=0, y1=480):
        self.img.alpha_composite(cv.vgrad(self.W, self.H, stops, self.Y(y0), self.Y(y1)))

    def radial(self, cx, cy, r, stops, ry=None):
        return cv.radial(self.W, self.H, self.X(cx), self.Y(cy), self.R(r), stops,
                         None if ry is None else self.R(ry))

    def put(self, pic, cx, cy, opacity=1.0):
        """Composite an object picture centred on a layout point."""
        cv.center_on(self.img, pic, self.X(cx), self.Y(cy), opacity)

    def text(self, txt, cx, cy, size, fill=(255, 255, 255), ink=(50, 30, 60), outline=0.14, font=cv.SANS_BOLD,
             grad=None, max_w=None, shadow=True):
        lab = cv.label(txt, font, self.R(size), fill=fill, outline=ink, outline_w=self.R(size) * outline,
                       grad=grad, max_w=None if max_w is None else self.R(max_w),
                       shadow_off=(0, self.R(size) * 0.06) if shadow else (0, 0), shadow_op=0.5 if shadow else 0)
        self.put(lab, cx, cy)
        return lab

    def noise_tint(self, seed, color, amount=0.12, scale=6):
        n = cv.noise(self.W, self.H, seed, self.R(scale))
        layer = Image.new("RGBA", (self.W, self.H), cv.rgba(color))
        layer.putalpha(n.point(lambda v: int(abs(v - 128) * 2 * amount)))
        self.img.alpha_composite(layer)

    def rays(self, cx, cy, n, color, opacity=0.25, spread=0.5, r=900, rot=0.0, blur=6):
        m = self.mask()
        for i in range(n):
            a = math.radians(rot + i * 360.0 / n)
            w = math.pi / n * spread
            m.raw_polygon([self.P(cx, cy),
                           (self.X(cx) + self.R(r) * math.cos(a - w), self.Y(cy) + self.R(r) * math.sin(a - w)),
                           (self.X(cx) + self.R(r) * math.cos(a + w), self.Y(cy) + self.R(r) * math.sin(a + w))])
        self.soft(m, color, blur, opacity)

    def clouds(self, seed, count, y0, y1, color=(255, 255, 255), opacity=0.9, size=(18, 34)):
        rnd = random.Random(seed)
        for _ in range(count):
            cx, cy = rnd.uniform(-20, 340), rnd.uniform(y0, y1)
            self.cloud(cx, cy, rnd.uniform(*size), color, opacity, rnd)

    def cloud(self, cx, cy, r, color=(255, 255, 255), opacity=0.9, rnd=None):
        rnd = rnd or random.Random(int(cx * 7 + cy * 13))
        m = self.mask()
        for i in range(5):
            dx = (i - 2) * r * 0.55
            rr = r * (0.55 + 0.25 * (1 - abs(i - 2) / 2.0)) * rnd.uniform(0.85, 1.1)
            m.circle(cx + dx / self.sx * self.s, cy - rr * 0.2 / self.sy * self.s, rr)
        m.raw_rect((self.X(cx) - self.R(r * 1.2), self.Y(cy) - self.R(r * 0.1), self.X(cx) + self.R(r * 1.2),
                    self.Y(cy) + self.R(r * 0.35)))
        base = m.done()
        shade = cv.vgrad(self.W, self.H, ((0, cv.rgba(color)), (1, cv.rgba(cv.shade(color, 0.86)))),
                         self.Y(cy) - self.R(r), self.Y(cy) + self.R(r * 0.4))
        cv.paint(self.img, base, shade, opacity)

    def done(self):
        return self.img


class _LayoutMask:
    def __init__(self, p):
        self.p = p
        self.m = cv.Mask(p.W, p.H, p.ss)

    def ellipse(self, box):
        x0, y0, x1, y1 = box
        self.m.ellipse((self.p.X(x0), self.p.Y(y0), self.p.X(x1), self.p.Y(y1)))
        return self

    def oval(self, cx, cy, rx, ry, fill=255):
        """Ellipse in layout units on both axes (follows the layout squash)."""
        self.m.ellipse((self.p.X(cx - rx), self.p.Y(cy - ry), self.p.X(cx + rx), self.p.Y(cy + ry)), fill)
        return self

    def circle(self, cx, cy, r, fill=255):
        self.m.circle(self.p.X(cx), self.p.Y(cy), self.p.R(r), fill)
        return self

    def ring(self, cx, cy, r, w, fill=255):
        self.m.ring(self.p.X(cx), self.p.Y(cy), self.p.R(r), self.p.R(w), fill)
        return self

    def rect(self, box, fill=255):
        x0, y0, x1, y1 = box
        self.m.rect((self.p.X(x0), self.p.Y(y0), self.p.X(x1), self.p.Y(y1)), fill)
        return self

    def raw_rect(self, box, fill=255):
        self.m.rect(box, fill)
        return self

    def rrect(self, box, r, fill=255):
        x0, y0, x1, y1 = box
        self.m.rrect((self.p.X(x0), self.p.Y(y0), self.p.X(x1), self.p.Y(y1)), self.p.R(r), fill)
        return self

    def polygon(self, pts, fill=255):
        self.m.polygon([self.p.P(x, y) for x, y in pts], fill)
        return self

    def raw_polygon(self, pts, fill=255):
        self.m.polygon(pts, fill)
        return self

    def line(self, pts, w, fill=255):
        self.m.line([self.p.P(x, y) for x, y in pts], self.p.R(w), fill)
        return self

    def arc(self, cx, cy, r, a0, a1, w, fill=255):
        self.m.arc(self.p.X(cx), self.p.Y(cy), self.p.R(r), a0, a1, self.p.R(w), fill)
        return self

    def star(self, cx, cy, r_out, r_in, n=5, rot=-90.0, fill=255):
        pts = cv.star_points(self.p.X(cx), self.p.Y(cy), self.p.R(r_out), self.p.R(r_in), n, rot)
        self.m.polygon(pts, fill)
        return self

    def done(self):
        return self.m.done()


def hills(p, y, amp, color, seed, step=40, bottom=480):
    """A band of rounded hills whose tops lie around layout row y."""
    rnd = random.Random(seed)
    m = p.mask()
    x = -30
    while x < 350:
        w = rnd.uniform(step * 0.8, step * 1.6)
        h = rnd.uniform(amp * 0.5, amp)
        m.oval(x + w / 2, y + amp - h * 0.2, w * 0.75, h)
        x += w * 0.8
    m.rect((-10, y + amp * 0.6, 330, bottom))
    return m


def tree(p, cx, base_y, size, leaf=(80, 170, 70), trunk=(120, 80, 40), kind="round"):
    m = p.mask().rect((cx - size * 0.08, base_y - size * 0.55, cx + size * 0.08, base_y))
    p.outlined(m, trunk, width=0.8)
    if kind == "pine":
        m = p.mask().polygon([(cx, base_y - size * 1.5), (cx - size * 0.45, base_y - size * 0.3),
                              (cx + size * 0.45, base_y - size * 0.3)])
        p.outlined(m, (cv.shade(leaf, 1.2), cv.shade(leaf, 0.75)), width=0.8)
    else:
        m = p.mask().circle(cx, base_y - size * 0.85, size * 0.45).circle(cx - size * 0.3, base_y - size * 0.6,
                                                                           size * 0.32)
        m.circle(cx + size * 0.3, base_y - size * 0.62, size * 0.33)
        p.outlined(m, (cv.shade(leaf, 1.2), cv.shade(leaf, 0.75)), width=0.8)


def sparkle_field(p, seed, count, y0, y1, color=(255, 255, 230), size=(1.0, 3.0), opacity=0.9):
    rnd = random.Random(seed)
    m = p.mask()
    for _ in range(count):
        r = rnd.uniform(*size)
        m.star(rnd.uniform(0, 320), rnd.uniform(y0, y1), r, r * 0.3, 4, rnd.uniform(-90, 0))
    p.fill(m, color, opacity)


