"""Button symbols as coverage masks drawn in a 100 x 100 design box."""

import math

from . import canvas as cv


class Box:
    """Maps the 100-unit design box onto a square of d pixels at (ox, oy)."""

    def __init__(self, m, ox, oy, d):
        self.m, self.ox, self.oy, self.k = m, ox, oy, d / 100.0

    def p(self, x, y):
        return (self.ox + x * self.k, self.oy + y * self.k)

    def pts(self, seq):
        return [self.p(x, y) for x, y in seq]

    def u(self, v):
        return v * self.k


def play(b):
    b.m.polygon(b.pts([(30, 18), (84, 50), (30, 82)]))


def pause(b):
    b.m.rrect((*b.p(24, 18), *b.p(44, 82)), b.u(6))
    b.m.rrect((*b.p(56, 18), *b.p(76, 82)), b.u(6))


def gear(b):
    cx, cy = b.p(50, 50)
    pts = []
    for i in range(16):
        r = b.u(44) if i % 2 == 0 else b.u(32)
        for j in (-1, 1):
            a = math.radians(i * 22.5 + j * 6)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    b.m.polygon(pts)
    b.m.circle(cx, cy, b.u(14), fill=0)


def trophy(b):
    b.m.polygon(b.pts([(24, 14), (76, 14), (72, 44), (58, 58), (42, 58), (28, 44)]))
    b.m.ring(*b.p(22, 30), b.u(12), b.u(7))
    b.m.ring(*b.p(78, 30), b.u(12), b.u(7))
    b.m.rect((*b.p(44, 56), *b.p(56, 72)))
    b.m.rrect((*b.p(28, 72), *b.p(72, 86)), b.u(4))


def envelope(b):
    b.m.rrect((*b.p(10, 24), *b.p(90, 78)), b.u(8))
    b.m.line(b.pts([(16, 30), (50, 56), (84, 30)]), b.u(7), fill=0)


def speaker(b, on=True):
    b.m.polygon(b.pts([(12, 38), (30, 38), (52, 18), (52, 82), (30, 62), (12, 62)]))
    if on:
        for r in (16, 30):
            b.m.arc(*b.p(54, 50), b.u(r), -50, 50, b.u(8))
    else:
        b.m.line(b.pts([(64, 36), (88, 64)]), b.u(9))
        b.m.line(b.pts([(88, 36), (64, 64)]), b.u(9))


def arrow_left(b):
    b.m.polygon(b.pts([(12, 50), (48, 16), (48, 36), (88, 36), (88, 64), (48, 64), (48, 84)]))


def check(b):
    b.m.line(b.pts([(16, 52), (40, 76), (86, 24)]), b.u(15))


def retry(b):
    pts = [b.p(50 + 32 * math.cos(math.radians(a)), 52 + 32 * math.sin(math.radians(a)))
           for a in range(-60, 230, 10)]
    b.m.line(pts, b.u(13))
    x, y = b.p(50 + 32 * math.cos(math.radians(-60)), 52 + 32 * math.sin(math.radians(-60)))
    b.m.polygon([(x + b.u(16), y - b.u(14)), (x + b.u(4), y + b.u(20)), (x - b.u(20), y - b.u(2))])


def door(b):
    b.m.rrect((*b.p(14, 10), *b.p(56, 90)), b.u(4))
    b.m.rect((*b.p(22, 18), *b.p(48, 90)), fill=0)
    b.m.polygon(b.pts([(22, 18), (48, 26), (48, 94), (22, 86)]))
    b.m.circle(*b.p(42, 56), b.u(4), fill=0)
    b.m.polygon(b.pts([(58, 40), (76, 40), (76, 28), (96, 50), (76, 72), (76, 60), (58, 60)]))


def house(b):
    b.m.polygon(b.pts([(50, 10), (92, 48), (80, 48), (80, 88), (20, 88), (20, 48), (8, 48)]))
    b.m.rrect((*b.p(40, 58), *b.p(60, 88)), b.u(4), fill=0)


def book(b):
    b.m.polygon(b.pts([(8, 22), (46, 30), (46, 86), (8, 78)]))
    b.m.polygon(b.pts([(54, 30), (92, 22), (92, 78), (54, 86)]))
    for y in (44, 56, 68):
        b.m.line(b.pts([(16, y - 4), (38, y)]), b.u(3.5), fill=0)
        b.m.line(b.pts([(62, y), (84, y - 4)]), b.u(3.5), fill=0)


def question(b):
    b.m.text(b.p(50, 54), "?", cv.SANS_BOLD, b.u(92))


def share(b):
    pts = [(26, 50), (72, 24), (72, 76)]
    for (x0, y0), (x1, y1) in ((pts[0], pts[1]), (pts[0], pts[2])):
        b.m.line(b.pts([(x0, y0), (x1, y1)]), b.u(9))
    for x, y in pts:
        b.m.circle(*b.p(x, y), b.u(15))


def grid(b):
    for x in (14, 54):
        for y in (14, 54):
            b.m.rrect((*b.p(x, y), *b.p(x + 32, y + 32)), b.u(8))


def people(b):
    b.m.circle(*b.p(36, 32), b.u(15))
    b.m.pieslice(*b.p(36, 84), b.u(30), 180, 360)
    b.m.circle(*b.p(70, 38), b.u(12))
    b.m.pieslice(*b.p(70, 84), b.u(24), 180, 360)


def star(b):
    b.m.polygon(cv.star_points(*b.p(50, 54), b.u(46), b.u(20), 5))
