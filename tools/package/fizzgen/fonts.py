"""Bitmap fonts: AngelCode text descriptions (.fnt) with one PNG page each.

Glyphs are rendered from DejaVu with an outline and a fill that gets lighter towards
the top. Fills are near white so that the colour a label is given tints them.
"""

from PIL import Image, ImageDraw

from . import atlas
from . import canvas as cv
from .texts import charset

# name: font file, em size in logical units, outline (em fraction), shadow (em fraction),
#       fill top, fill bottom, outline colour, padding between lines
# Outlines are near black, so that the colours labels are given (magenta, pink, pale blue)
# keep their contrast against any picture behind them.
DARK_INK = (16, 6, 22)
FONTS = {
    "Texts": (cv.SANS, 11.5, 0.0, 0.0, (255, 255, 255), (255, 255, 255), (0, 0, 0), 1),
    "gamegui": (cv.SANS_BOLD, 18.0, 0.18, 0.06, (255, 255, 255), (255, 250, 240), DARK_INK, 0),
    "gamepopup": (cv.SANS_BOLD, 38.0, 0.1, 0.07, (255, 255, 255), (255, 226, 170), DARK_INK, 0),
    "popuppoint": (cv.SANS_BOLD, 15.0, 0.2, 0.06, (255, 255, 255), (255, 240, 200), DARK_INK, 0),
    "exit": (cv.SANS_BOLD, 17.0, 0.11, 0.05, (255, 255, 255), (255, 238, 214), DARK_INK, 0),
    # Small figures on light tiles and bubbles: bold, with an outline that stays at small sizes.
    "numbers": (cv.SANS_BOLD, 10.0, 0.22, 0.0, (255, 255, 255), (255, 255, 255), DARK_INK, 1),
    # The notices' titles, drawn at their own size: open letters at 480 pixels wide too.
    "notice": (cv.SANS_BOLD, 8.5, 0.0, 0.0, (255, 255, 255), (255, 255, 255), (0, 0, 0), 1),
}

FACE_NAMES = {cv.SANS: "DejaVu Sans", cv.SANS_BOLD: "DejaVu Sans Bold"}


def _glyph(fnt, ch, pad, ow, shadow, ascent, line_h, top_c, bottom_c, ink):
    """Picture of one glyph and its placement (xoffset, yoffset) from the pen."""
    l, t, r, b = fnt.getbbox(ch, anchor="ls")
    if r <= l or b <= t:
        return None, 0, 0
    w, h = r - l + 2 * pad, b - t + 2 * pad
    org = (pad - l, pad - t)
    fill = Image.new("L", (w, h), 0)
    ImageDraw.Draw(fill).text(org, ch, font=fnt, fill=255, anchor="ls")
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    if ow > 0:
        stroke = Image.new("L", (w, h), 0)
        ImageDraw.Draw(stroke).text(org, ch, font=fnt, fill=255, anchor="ls", stroke_width=ow, stroke_fill=255)
        if shadow > 0:
            sh = Image.new("RGBA", (w, h), (0, 0, 0, 0))
            cv.paint(sh, stroke, (0, 0, 0), 0.45)
            cv.over(img, cv.blur(sh, max(0.6, shadow * 0.5)), (0, shadow))
        cv.paint(img, stroke, ink)
    # The gradient runs over the line (from the ascent line to the baseline), same for every glyph.
    y_asc = org[1] - ascent
    grad = cv.vgrad(w, h, ((0, top_c), (1, bottom_c)), y_asc + ascent * 0.25, org[1])
    cv.paint(img, fill, grad)
    return img, l - pad, ascent + t - pad


def build(dev, name):
    """Returns {path: bytes} for fonts/<name>.fnt and its page."""
    path, em, outline, shadow, top_c, bottom_c, ink, gap = FONTS[name]
    px = int(round(em * dev.s))
    fnt = cv.font(path, px)
    ascent, descent = fnt.getmetrics()
    ow = int(round(outline * px))
    sh = int(round(shadow * px))
    pad = ow + sh + 1
    line_h = ascent + descent + gap + ow
    chars = charset()
    glyphs = {}
    for ch in chars:
        img, xo, yo = _glyph(fnt, ch, pad, ow, sh, ascent, line_h, top_c, bottom_c, ink)
        adv = int(round(fnt.getlength(ch))) + (ow if ow else 0)
        glyphs[ch] = (img, xo, yo, adv)
    drawn = [ch for ch in chars if glyphs[ch][0] is not None]
    aw, ah, pos = atlas.pack([glyphs[ch][0].size for ch in drawn])
    page = Image.new("RGBA", (aw, ah), (0, 0, 0, 0))
    where = {}
    for ch, p in zip(drawn, pos):
        page.paste(glyphs[ch][0], p)
        where[ch] = p
    page_name = "%s_0.png" % name
    lines = [
        'info face="%s" size=%d bold=%d italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        'padding=%d,%d,%d,%d spacing=%d,%d outline=%d'
        % (FACE_NAMES[path], px, 1 if path == cv.SANS_BOLD else 0, pad, pad, pad, pad, atlas.PADDING,
           atlas.PADDING, ow),
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0 alphaChnl=0 redChnl=0 greenChnl=0 "
        "blueChnl=0" % (line_h, ascent, aw, ah),
        'page id=0 file="%s"' % page_name,
        "chars count=%d" % len(chars),
    ]
    for ch in chars:
        img, xo, yo, adv = glyphs[ch]
        if img is None:
            x = y = w = h = 0
            xo = yo = 0
        else:
            x, y = where[ch]
            w, h = img.size
        lines.append("char id=%-5d x=%-5d y=%-5d width=%-5d height=%-5d xoffset=%-5d yoffset=%-5d xadvance=%-5d "
                     "page=0  chnl=15" % (ord(ch), x, y, w, h, xo, yo, adv))
    kerns = []
    letters = [c for c in chars if c.isalpha() and ord(c) < 128]
    for a in letters:
        la = fnt.getlength(a)
        for b in letters:
            k = int(round(fnt.getlength(a + b) - la - fnt.getlength(b)))
            if k != 0:
                kerns.append((ord(a), ord(b), k))
    lines.append("kernings count=%d" % len(kerns))
    for a, b, k in kerns:
        lines.append("kerning first=%-3d second=%-3d amount=%d" % (a, b, k))
    lines.append("")
    return {
        "fonts/%s.fnt" % name: "\n".join(lines).encode("utf-8"),
        "fonts/%s" % page_name: atlas.save_png(page),
    }
