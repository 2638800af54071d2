"""Texture atlases and the XML sprite definitions that cut frames out of them.

A Sheet collects named pictures, packs them into one power-of-two atlas and writes
every definition that refers to it. Frame coordinates are written as exact
fractions of the atlas size (power-of-two sizes keep them exact in binary).
"""

import io
from xml.sax.saxutils import quoteattr

from PIL import Image

PADDING = 2


class Anim:
    """One ANIMATION element: frames are picture keys; delay in milliseconds.

    hotspot is in texture pixels; None means the centre of the first frame.
    A hotspot given as ("rel", fx, fy) is a fraction of the first frame's size.
    """

    def __init__(self, name, frames, delay=100, loop=False, hotspot=None):
        self.name = name
        self.frames = list(frames)
        self.delays = list(delay) if isinstance(delay, (list, tuple)) else [delay] * len(self.frames)
        self.loop = loop
        self.hotspot = hotspot


def pack(sizes, max_side=2048):
    """Shelf-pack rectangles (w, h) into the smallest power-of-two atlas.

    Returns (atlas_w, atlas_h, positions) with positions in input order.
    """
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    area = sum((w + PADDING) * (h + PADDING) for w, h in sizes)
    widest = max(w for w, _ in sizes) + PADDING
    candidates = []
    for aw in (64, 128, 256, 512, 1024, 2048):
        for ah in (64, 128, 256, 512, 1024, 2048):
            if aw * ah >= area and aw >= widest and aw <= max_side and ah <= max_side:
                candidates.append((aw * ah, max(aw, ah), aw, ah))
    for _, _, aw, ah in sorted(candidates):
        pos = [None] * len(sizes)
        x = y = PADDING
        shelf = 0
        ok = True
        for i in order:
            w, h = sizes[i]
            if x + w + PADDING > aw:
                x = PADDING
                y += shelf + PADDING
                shelf = 0
            if y + h + PADDING > ah:
                ok = False
                break
            pos[i] = (x, y)
            x += w + PADDING
            shelf = max(shelf, h)
        if ok:
            return aw, ah, pos
    raise ValueError("pictures do not fit into a 2048 x 2048 atlas")


def exact(v):
    """Shortest decimal text that reads back as the same double."""
    r = repr(float(v))
    return r[:-2] if r.endswith(".0") else r


class Sheet:
    """One atlas (folder/tex.png or .jpg) and the definitions that use it."""

    def __init__(self, folder, tex, fmt="png", quality=88):
        self.folder = folder.strip("/")
        self.tex = tex
        self.fmt = fmt
        self.quality = quality
        self.pics = {}
        self.defs = []

    def pic(self, key, img):
        if key not in self.pics:
            self.pics[key] = img
        return key

    def define(self, file, character, anims):
        """file is relative to the sheet's folder, e.g. "sfera_nera.xml"."""
        self.defs.append((file, character, anims))

    def emit(self):
        """Returns {package-relative path: bytes} for the atlas and its definitions."""
        keys = list(self.pics)
        sizes = [self.pics[k].size for k in keys]
        if self.fmt == "jpg" and len(keys) == 1:
            aw, ah = sizes[0]
            pos = [(0, 0)]
        else:
            aw, ah, pos = pack(sizes)
        rects = {k: (p[0], p[1], s[0], s[1]) for k, p, s in zip(keys, pos, sizes)}
        out = {}
        if self.fmt == "jpg":
            atlas = Image.new("RGB", (aw, ah), (0, 0, 0))
            for k in keys:
                atlas.paste(self.pics[k].convert("RGB"), rects[k][:2])
            buf = io.BytesIO()
            atlas.save(buf, "JPEG", quality=self.quality, optimize=True, subsampling=2)
        else:
            atlas = Image.new("RGBA", (aw, ah), (0, 0, 0, 0))
            for k in keys:
                atlas.paste(self.pics[k], rects[k][:2])
            buf = io.BytesIO()
            atlas.save(buf, "PNG", optimize=True)
        out["%s/%s.%s" % (self.folder, self.tex, self.fmt)] = buf.getvalue()
        by_file = {}
        for file, character, anims in self.defs:
            by_file.setdefault(file, []).append((character, anims))
        for file in by_file:
            xml = self._xml(by_file[file], rects, aw, ah)
            out["%s/%s" % (self.folder, file)] = xml.encode("utf-8")
        return out

    def _xml(self, characters, rects, aw, ah):
        lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<Sprites>", "  <Asset>"]
        for character, anims in characters:
            lines.append("    <CHARACTER name=%s rot=\"0\">" % quoteattr(character))
            for a in anims:
                fw, fh = rects[a.frames[0]][2:]
                if a.hotspot is None:
                    hx, hy = fw / 2.0, fh / 2.0
                elif a.hotspot[0] == "rel":
                    hx, hy = fw * a.hotspot[1], fh * a.hotspot[2]
                else:
                    hx, hy = a.hotspot
                lines.append("      <ANIMATION name=%s hotspotx=\"%s\" hotspoty=\"%s\" loop=\"%s\">"
                             % (quoteattr(a.name), exact(round(hx, 2)), exact(round(hy, 2)),
                                "true" if a.loop else "false"))
                for i, (key, delay) in enumerate(zip(a.frames, a.delays)):
                    x, y, w, h = rects[key]
                    lines.append(
                        "        <FRAME name=%s tex=%s frame_x=\"%d\" frame_y=\"%d\" frame_width=\"%d\" "
                        "frame_height=\"%d\" trimx=\"0\" trimy=\"0\" u0=\"%s\" v0=\"%s\" u1=\"%s\" v1=\"%s\" "
                        "slotx=\"0\" sloty=\"0\" scalex=\"1\" scaley=\"1\" delay=\"%d\" real_size_x=\"%d\" "
                        "real_size_y=\"%d\"/>"
                        % (quoteattr("%s_%s_%d" % (character, a.name, i)), quoteattr(self.tex), x, y, w, h,
                           exact(x / aw), exact(y / ah), exact(w / aw), exact(h / ah), int(delay), w, h))
                lines.append("      </ANIMATION>")
            lines.append("    </CHARACTER>")
        lines += ["  </Asset>", "</Sprites>", ""]
        return "\n".join(lines)


def save_png(img):
    buf = io.BytesIO()
    img.save(buf, "PNG", optimize=True)
    return buf.getvalue()


def save_jpg(img, quality=86):
    buf = io.BytesIO()
    img.convert("RGB").save(buf, "JPEG", quality=quality, optimize=True, subsampling=2)
    return buf.getvalue()
