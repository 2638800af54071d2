"""Drawing toolkit shared by every picture of the package.

All pictures are RGBA Pillow images. Shapes are drawn into supersampled masks and
reduced with a box filter, which gives exact coverage anti-aliasing. Colours are
(r, g, b) or (r, g, b, a) tuples with components 0..255.
"""

import math
from functools import lru_cache

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from . import words

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
SANS = FONT_DIR + "DejaVuSans.ttf"
SANS_BOLD = FONT_DIR + "DejaVuSans-Bold.ttf"
SERIF_BOLD = FONT_DIR + "DejaVuSerif-Bold.ttf"


class Device:
    """Pixel density of one device folder.

    s is the uniform pixels-per-unit used for objects (balls, buttons, characters);
    sx and sy map the 320 x 480 layout onto the full screen (they differ on "ipad").
    """

    def __init__(self, name, s, sx, sy, width, height):
        self.name = name
        self.s = s
        self.sx = sx
        self.sy = sy
        self.width = width
        self.height = height

    def px(self, units):
        """Object size in pixels for a size in logical units, at least 1."""
        return max(1, int(round(units * self.s)))


IPHONE = Device("iphone", 2.0, 2.0, 2.0, 640, 960)
IPAD = Device("ipad", 2.4, 2.4, 1024.0 / 480.0, 768, 1024)
DEVICES = (IPHONE, IPAD)


def rgba(c, alpha=None):
    if len(c) == 3:
        c = (c[0], c[1], c[2], 255)
    if alpha is not None:
        c = (c[0], c[1], c[2], int(round(alpha * 255)))
    return tuple(int(max(0, min(255, round(v)))) for v in c)


def mix(a, b, t):
    """Linear blend of two colours of equal length."""
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def shade(c, f):
    """Darker (f < 1) or lighter (f > 1, towards white) version of a colour."""
    if f <= 1.0:
        return tuple(int(round(v * f)) for v in c[:3]) + tuple(c[3:])
    t = min(1.0, f - 1.0)
    return tuple(int(round(v + (255 - v) * t)) for v in c[:3]) + tuple(c[3:])


def new(w, h, color=(0, 0, 0, 0)):
    return Image.new("RGBA", (int(w), int(h)), rgba(color))


class Mask:
    """A supersampled coverage mask; coordinates are in final pixels (floats)."""

    def __init__(self, w, h, ss=4):
        self.w, self.h, self.ss = int(w), int(h), ss
        self.img = Image.new("L", (self.w * ss, self.h * ss), 0)
        self.draw = ImageDraw.Draw(self.img)

    def _p(self, pts):
        return [(x * self.ss, y * self.ss) for x, y in pts]

    def _b(self, box):
        x0, y0, x1, y1 = box
        return [x0 * self.ss, y0 * self.ss, x1 * self.ss - 1, y1 * self.ss - 1]

    def ellipse(self, box, fill=255):
        self.draw.ellipse(self._b(box), fill=fill)
        return self

    def circle(self, cx, cy, r, fill=255):
        return self.ellipse((cx - r, cy - r, cx + r, cy + r), fill)

    def ring(self, cx, cy, r, width, fill=255):
        self.draw.ellipse(self._b((cx - r, cy - r, cx + r, cy + r)), outline=fill,
                          width=max(1, int(round(width * self.ss))))
        return self

    def polygon(self, pts, fill=255):
        self.draw.polygon(self._p(pts), fill=fill)
        return self

    def rect(self, box, fill=255):
        self.draw.rectangle(self._b(box), fill=fill)
        return self

    def rrect(self, box, radius, fill=255):
        r = max(0, radius * self.ss)
        self.draw.rounded_rectangle(self._b(box), radius=r, fill=fill)
        return self

    def line(self, pts, width, fill=255, round_caps=True):
        w = max(1, int(round(width * self.ss)))
        p = self._p(pts)
        self.draw.line(p, fill=fill, width=w, joint="curve")
        if round_caps:
            rr = width * self.ss / 2.0
            for x, y in (p[0], p[-1]):
                self.draw.ellipse([x - rr, y - rr, x + rr, y + rr], fill=fill)
        return self

    def arc(self, cx, cy, r, start, end, width, fill=255):
        box = self._b((cx - r, cy - r, cx + r, cy + r))
        self.draw.arc(box, start, end, fill=fill, width=max(1, int(round(width * self.ss))))
        return self

    def pieslice(self, cx, cy, r, start, end, fill=255):
        self.draw.pieslice(self._b((cx - r, cy - r, cx + r, cy + r)), start, end, fill=fill)
        return self

    def text(self, xy, txt, font_path, size, fill=255, anchor="mm", stroke=0):
        f = font(font_path, int(round(size * self.ss)))
        self.draw.text((xy[0] * self.ss, xy[1] * self.ss), txt, font=f, fill=fill,
                       anchor=anchor, stroke_width=int(round(stroke * self.ss)), stroke_fill=fill)
        return self

    def done(self):
        return self.img.resize((self.w, self.h), Image.BOX)


@lru_cache(maxsize=None)
def font(path, size):
    return ImageFont.truetype(path, max(1, int(size)))


def paint(dst, mask, src, opacity=1.0):
    """Composite a colour or an RGBA image onto dst through a coverage mask."""
    if isinstance(src, tuple):
        layer = Image.new("RGBA", dst.size, rgba(src))
    else:
        layer = src if src.size == dst.size else src.resize(dst.size)
        layer = layer.copy()
    a = ImageChops.multiply(layer.getchannel("A"), mask)
    if opacity < 1.0:
        a = a.point(lambda v: int(v * opacity))
    layer.putalpha(a)
    dst.alpha_composite(layer)
    return dst


def over(dst, src, xy=(0, 0), opacity=1.0):
    """Alpha-composite src onto dst at an integer offset (src may overhang)."""
    if opacity < 1.0:
        src = fade(src, opacity)
    x, y = int(round(xy[0])), int(round(xy[1]))
    layer = Image.new("RGBA", dst.size, (0, 0, 0, 0))
    layer.paste(src, (x, y))
    dst.alpha_composite(layer)
    return dst


def fade(img, opacity):
    out = img.copy()
    out.putalpha(img.getchannel("A").point(lambda v: int(v * opacity)))
    return out


def blur(img, radius):
    if radius <= 0:
        return img.copy()
    return img.filter(ImageFilter.GaussianBlur(radius))


def glow(mask, color, radius, strength=1.0):
    """A soft coloured halo image grown from a mask."""
    m = mask.filter(ImageFilter.GaussianBlur(radius))
    if strength != 1.0:
        m = m.point(lambda v: min(255, int(v * strength)))
    layer = Image.new("RGBA", mask.size, rgba(color))
    layer.putalpha(ImageChops.multiply(layer.getchannel("A"), m))
    return layer


def shadow(img, offset, radius, color=(0, 0, 0), opacity=0.5):
    """Soft drop shadow of an RGBA picture (same size, shifted)."""
    a = img.getchannel("A").filter(ImageFilter.GaussianBlur(radius))
    a = a.point(lambda v: int(v * opacity))
    layer = Image.new("RGBA", img.size, rgba(color))
    layer.putalpha(a)
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.paste(layer, (int(round(offset[0])), int(round(offset[1]))))
    return out


def _lut(stops, channel):
    lut = []
    for i in range(256):
        t = i / 255.0
        for k in range(len(stops) - 1):
            t0, c0 = stops[k]
            t1, c1 = stops[k + 1]
            if t <= t1 or k == len(stops) - 2:
                u = 0.0 if t1 == t0 else min(1.0, max(0.0, (t - t0) / (t1 - t0)))
                lut.append(int(round(c0[channel] + (c1[channel] - c0[channel]) * u)))
                break
    return lut


def colorize(field, stops):
    """Map an L image (0..255 read as t in 0..1) through colour stops [(t, rgba)]."""
    stops = [(t, rgba(c)) for t, c in stops]
    bands = [field.point(_lut(stops, ch)) for ch in range(4)]
    return Image.merge("RGBA", bands)


def vgrad(w, h, stops, y0=0.0, y1=None):
    """Vertical gradient; t = 0 at row y0, t = 1 at row y1 (default bottom)."""
    y1 = h if y1 is None else y1
    col = Image.new("L", (1, int(h)))
    span = max(1e-6, y1 - y0)
    col.putdata([int(max(0, min(255, round(255 * (y + 0.5 - y0) / span)))) for y in range(int(h))])
    return colorize(col.resize((int(w), int(h))), stops)


def hgrad(w, h, stops):
    row = Image.new("L", (int(w), 1))
    row.putdata([int(round(255 * (x + 0.5) / w)) for x in range(int(w))])
    return colorize(row.resize((int(w), int(h))), stops)


@lru_cache(maxsize=1)
def _distance_field():
    n = 512
    c = n / 2.0
    data = []
    for y in range(n):
        dy = (y + 0.5 - c) ** 2
        for x in range(n):
            d = math.sqrt((x + 0.5 - c) ** 2 + dy)
            data.append(min(255, int(d * 255.0 / c)))
    img = Image.new("L", (n, n))
    img.putdata(data)
    return img


def radial_field(w, h, cx, cy, rx, ry=None):
    """L image: 0 at (cx, cy) growing to 255 at the ellipse of radii rx, ry and beyond."""
    ry = rx if ry is None else ry
    out = Image.new("L", (int(w), int(h)), 255)
    sw, sh = max(1, int(round(2 * rx))), max(1, int(round(2 * ry)))
    field = _distance_field().resize((sw, sh), Image.BILINEAR)
    out.paste(field, (int(round(cx - sw / 2.0)), int(round(cy - sh / 2.0))))
    return out


def radial(w, h, cx, cy, r, stops, ry=None):
    return colorize(radial_field(w, h, cx, cy, r, ry), stops)


def angle_field(w, h, cx, cy, turns=1.0, twist=0.0, rmax=None):
    """L image of the polar angle (0..255 per turn), optionally twisted with radius."""
    rmax = rmax or max(w, h) / 2.0
    data = []
    for y in range(int(h)):
        for x in range(int(w)):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            a = (math.atan2(dy, dx) / (2 * math.pi)) % 1.0
            a = (a * turns + twist * math.sqrt(dx * dx + dy * dy) / rmax) % 1.0
            data.append(int(a * 255.999))
    img = Image.new("L", (int(w), int(h)))
    img.putdata(data)
    return img


def text_size(txt, font_path, size):
    f = font(font_path, int(round(size)))
    l, t, r, b = f.getbbox(txt)
    return r - l, b - t


def label(txt, font_path, size, fill=(255, 255, 255), outline=(40, 20, 50), outline_w=0.0,
          shadow_off=(0, 0), shadow_op=0.0, grad=None, max_w=None, ss=2):
    """A tight picture of one line of text with outline, gradient fill and shadow."""
    words.drawn(txt)
    size_px = size
    if max_w is not None:
        while size_px > 6 and text_size(txt, font_path, size_px)[0] + 2 * outline_w > max_w:
            size_px *= 0.94
    f = font(font_path, int(round(size_px * ss)))
    ow = int(round(outline_w * ss))
    l, t, r, b = f.getbbox(txt, stroke_width=ow)
    pad = int(ss * (abs(shadow_off[0]) + abs(shadow_off[1]) + 3))
    W, H = r - l + 2 * pad, b - t + 2 * pad
    org = (pad - l, pad - t)
    fill_m = Image.new("L", (W, H), 0)
    ImageDraw.Draw(fill_m).text(org, txt, font=f, fill=255)
    out = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    if ow > 0:
        stroke_m = Image.new("L", (W, H), 0)
        ImageDraw.Draw(stroke_m).text(org, txt, font=f, fill=255, stroke_width=ow, stroke_fill=255)
    else:
        stroke_m = fill_m
    if shadow_op > 0:
        sh = Image.new("RGBA", (W, H), (0, 0, 0, 0))
        paint(sh, stroke_m, (0, 0, 0), shadow_op)
        sh = blur(sh, ss * 1.2)
        over(out, sh, (shadow_off[0] * ss, shadow_off[1] * ss))
    if ow > 0:
        paint(out, stroke_m, rgba(outline))
    src = vgrad(W, H, grad, pad, H - pad) if grad else rgba(fill)
    paint(out, fill_m, src)
    return out.resize((max(1, W // ss), max(1, H // ss)), Image.LANCZOS)


def fit(img, w, h):
    """Scale a picture down (never up) so that it fits into w x h."""
    k = min(w / img.width, h / img.height, 1.0)
    if k >= 1.0:
        return img
    return img.resize((max(1, int(img.width * k)), max(1, int(img.height * k))), Image.LANCZOS)


def center_on(dst, src, cx, cy, opacity=1.0):
    return over(dst, src, (cx - src.width / 2.0, cy - src.height / 2.0), opacity)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular(cx, cy, r, n, rot=-90.0):
    return [(cx + r * math.cos(math.radians(rot + i * 360.0 / n)),
             cy + r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)]


def heart_points(cx, cy, r, steps=60):
    pts = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * r / 17.0, cy - y * r / 17.0 - r * 0.08))
    return pts


def bezier(p0, p1, p2, p3, steps=24):
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def outline_of(img, width, color):
    """A solid outline picture around the opaque parts of img."""
    a = img.getchannel("A")
    k = max(3, int(width * 2) | 1)
    grown = a.filter(ImageFilter.MaxFilter(k))
    out = Image.new("RGBA", img.size, rgba(color))
    out.putalpha(grown)
    return out


def pad(img, p):
    out = Image.new("RGBA", (img.width + 2 * p, img.height + 2 * p), (0, 0, 0, 0))
    out.paste(img, (p, p))
    return out


def noise(w, h, seed, scale=8, amount=1.0):
    """Smooth value noise as an L image (deterministic)."""
    import random
    rnd = random.Random(seed)
    gw, gh = max(2, int(w / scale) + 2), max(2, int(h / scale) + 2)
    small = Image.new("L", (gw, gh))
    small.putdata([int(128 + (rnd.random() - 0.5) * 255 * amount) for _ in range(gw * gh)])
    return small.resize((int(w), int(h)), Image.BICUBIC)
