"""A small cartoon drawing kit: outlined, shaded parts on a design grid.

A Figure has a design box (units) mapped onto pixels with one factor; every part
is a coverage mask that gets a dark outline and a gradient fill, painted in order.
"""

import math

from PIL import Image, ImageChops, ImageFilter

from . import canvas as cv

INK = (44, 28, 52)


class Figure:
    def __init__(self, w_units, h_units, k, ink=INK, line=2.2, margin=6):
        self.k = k
        self.margin = margin
        self.w, self.h = int(round((w_units + 2 * margin) * k)), int(round((h_units + 2 * margin) * k))
        self.img = Image.new("RGBA", (self.w, self.h), (0, 0, 0, 0))
        self.ink = ink
        self.line_w = line

    def mask(self):
        return _Scaled(self)

    def part(self, mask, fill, outline=True, shade_to=None, opacity=1.0, light=None):
        """Outline then fill. fill: colour, or (top, bottom) colours for a gradient."""
        m = mask.done() if isinstance(mask, _Scaled) else mask
        if outline:
            ow = max(1, int(round(self.line_w * self.k)))
            grown = m.filter(ImageFilter.MaxFilter(ow * 2 + 1))
            cv.paint(self.img, grown, self.ink, opacity)
        if isinstance(fill, tuple) and len(fill) == 2 and isinstance(fill[0], tuple):
            bbox = m.getbbox() or (0, 0, self.w, self.h)
            src = cv.vgrad(self.w, self.h, ((0, fill[0]), (1, fill[1])), bbox[1], bbox[3])
        else:
            src = fill
        cv.paint(self.img, m, src, opacity)
        if light:
            bbox = m.getbbox()
            if bbox:
                x0, y0, x1, y1 = bbox
                hl = cv.Mask(self.w, self.h, 2).ellipse(
                    (x0 + (x1 - x0) * 0.18, y0 + (y1 - y0) * 0.08, x0 + (x1 - x0) * 0.6,
                     y0 + (y1 - y0) * 0.38)).done()
                hl = hl.filter(ImageFilter.GaussianBlur(max(1, (x1 - x0) * 0.06)))
                cv.paint(self.img, ImageChops.multiply(hl, m), (255, 255, 255), light)
        return m

    def ink_line(self, pts, width=None, color=None, opacity=1.0):
        m = self.mask().line(pts, width or self.line_w)
        cv.paint(self.img, m.done(), color or self.ink, opacity)

    def eyes(self, left, right, r, pupil=(40, 30, 60), look=(0.0, 0.1), closed=0.0, iris=None):
        """Round eyes with pupils and highlights; closed 0 (open) .. 1 (shut)."""
        for cx, cy in (left, right):
            if closed >= 0.99:
                self.ink_line([(cx - r, cy), (cx, cy + r * 0.35), (cx + r, cy)], self.line_w * 0.9)
                continue
            white = self.mask().ellipse((cx - r, cy - r * 1.15, cx + r, cy + r * 1.15))
            self.part(white, (255, 255, 255))
            px, py = cx + look[0] * r, cy + look[1] * r
            if iris:
                self.part(self.mask().circle(px, py, r * 0.7), iris, outline=False)
            self.part(self.mask().circle(px, py, r * 0.45), pupil, outline=False)
            self.part(self.mask().circle(px - r * 0.25, py - r * 0.35, r * 0.22), (255, 255, 255), outline=False)
            if closed > 0.0:
                lid = self.mask().rect((cx - r * 1.2, cy - r * 1.3, cx + r * 1.2, cy - r * 1.3 + 2.6 * r * closed))
                cm = ImageChops.multiply(lid.done(), self.mask().ellipse(
                    (cx - r * 1.05, cy - r * 1.2, cx + r * 1.05, cy + r * 1.2)).done())
                self.part(cm, self.lid_color, outline=False)
                self.ink_line([(cx - r, cy - r * 1.15 + 2.3 * r * closed),
                               (cx + r, cy - r * 1.15 + 2.3 * r * closed)], self.line_w * 0.8)

    lid_color = (230, 150, 60)

    def smile(self, cx, cy, w, open_mouth=False, frown=False):
        if open_mouth:
            m = self.mask().ellipse((cx - w * 0.35, cy - w * 0.2, cx + w * 0.35, cy + w * 0.35))
            self.part(m, (120, 30, 50))
            t = self.mask().ellipse((cx - w * 0.2, cy + w * 0.05, cx + w * 0.2, cy + w * 0.32))
            self.part(t, (240, 110, 130), outline=False)
            return
        if frown:
            pts = [(cx - w / 2 + w * i / 10.0, cy + w * 0.18 - w * 0.3 * math.sin(math.pi * i / 10.0))
                   for i in range(11)]
        else:
            pts = [(cx - w / 2 + w * i / 10.0, cy + w * 0.3 * math.sin(math.pi * i / 10.0)) for i in range(11)]
        self.ink_line(pts, self.line_w)

    def cheeks(self, left, right, r, color=(255, 120, 140)):
        for cx, cy in (left, right):
            m = self.mask().ellipse((cx - r, cy - r * 0.6, cx + r, cy + r * 0.6)).done()
            cv.paint(self.img, m.filter(ImageFilter.GaussianBlur(r * self.k * 0.3)), color, 0.55)

    def done(self):
        return self.img


class _Scaled:
    """Mask drawing in design units."""

    def __init__(self, fig):
        self.k = fig.k
        self.o = fig.margin
        self.m = cv.Mask(fig.w, fig.h, 3)

    def _x(self, v):
        return (v + self.o) * self.k

    def _p(self, pts):
        return [(self._x(x), self._x(y)) for x, y in pts]

    def _box(self, box):
        return tuple(self._x(v) for v in box)

    def ellipse(self, box, fill=255):
        self.m.ellipse(self._box(box), fill)
        return self

    def circle(self, cx, cy, r, fill=255):
        self.m.circle(self._x(cx), self._x(cy), r * self.k, fill)
        return self

    def polygon(self, pts, fill=255):
        self.m.polygon(self._p(pts), fill)
        return self

    def rect(self, box, fill=255):
        self.m.rect(self._box(box), fill)
        return self

    def rrect(self, box, r, fill=255):
        self.m.rrect(self._box(box), r * self.k, fill)
        return self

    def line(self, pts, width, fill=255):
        self.m.line(self._p(pts), width * self.k, fill)
        return self

    def pieslice(self, cx, cy, r, a0, a1, fill=255):
        self.m.pieslice(self._x(cx), self._x(cy), r * self.k, a0, a1, fill)
        return self

    def done(self):
        return self.m.done()


def rot_ellipse(cx, cy, rx, ry, deg, steps=40):
    a = math.radians(deg)
    pts = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    return pts
