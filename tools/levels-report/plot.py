"""levels/report.png: the pass rate of every level at each rung, and the clock the careful player uses."""

from PIL import Image, ImageDraw, ImageFont

import curve
from summary import by_level

# One colour an area, light enough for bands and strong enough for marks.
AREA_COLOURS = [(230, 126, 34), (39, 174, 96), (41, 128, 185), (142, 68, 173),
                (192, 57, 43), (22, 160, 133), (44, 62, 80), (211, 84, 0)]
RUNG_MARKS = {1.0: "circle", 3.0: "square", 5.0: "triangle"}
FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def font(size):
    try:
        return ImageFont.truetype(FONT_PATH, size)
    except OSError:
        return ImageFont.load_default()


def mark(draw, shape, x, y, colour, r=5):
    if shape == "circle":
        draw.ellipse((x - r, y - r, x + r, y + r), fill=colour, outline=(0, 0, 0))
    elif shape == "square":
        draw.rectangle((x - r, y - r, x + r, y + r), fill=colour, outline=(0, 0, 0))
    else:
        draw.polygon([(x, y - r - 1), (x - r - 1, y + r), (x + r + 1, y + r)], fill=colour, outline=(0, 0, 0))


def panel(draw, box, title, ticks, text):
    left, top, right, bottom = box
    draw.rectangle(box, outline=(120, 120, 120))
    draw.text((left, top - 22), title, fill=(0, 0, 0), font=font(15))
    for value, label in ticks:
        y = bottom - value * (bottom - top)
        draw.line((left, y, right, y), fill=(215, 215, 215))
        draw.text((left - 44, y - 8), label, fill=(60, 60, 60), font=text)


def write(path, attempts):
    levels = by_level(attempts)
    names = list(levels)
    width, height = 1500, 900
    image = Image.new("RGB", (width, height), (255, 255, 255))
    draw = ImageDraw.Draw(image)
    text = font(12)
    left, right = 70, width - 30
    step = (right - left) / max(1, len(names))
    passes = (left, 80, right, 460)
    stars = (left, 540, right, 820)
    panel(draw, passes, "Pass rate per level: ● noise 1   ■ noise 3   ▲ noise 5", [(v / 4, "%d%%" % (25 * v)) for v in range(5)], text)
    panel(draw, stars, "Clock used by the careful player (noise 1, cleared attempts); below a line: 3, 2, 1 stars",
          [(v / 4, "%d%%" % (25 * v)) for v in range(5)], text)
    for threshold, label in ((0.25, "3★"), (0.5, "2★"), (0.75, "1★")):
        y = stars[3] - threshold * (stars[3] - stars[1])
        draw.line((stars[0], y, stars[2], y), fill=(200, 160, 0), width=2)
        draw.text((stars[2] - 22, y - 16), label, fill=(160, 120, 0), font=text)
    for i, name in enumerate(names):
        area = int(name.split(".")[0])
        colour = AREA_COLOURS[(area - 1) % len(AREA_COLOURS)]
        x = left + step * (i + 0.5)
        if name.endswith(".1"):
            band = tuple(int(c + (255 - c) * 0.85) for c in colour)
            for box in (passes, stars):
                draw.rectangle((left + step * i, box[1] + 1, min(right, left + step * (i + 12)), box[3] - 1), fill=band)
            draw.text((x, passes[3] + 28), "area %d" % area, fill=colour, font=font(14))
        if name.endswith((".1", ".6")):
            draw.text((x - 10, passes[3] + 6), name, fill=(60, 60, 60), font=text)
            draw.text((x - 10, stars[3] + 6), name, fill=(60, 60, 60), font=text)
    for box in (passes, stars):
        draw.rectangle(box, outline=(120, 120, 120))
    for threshold in (0.25, 0.5, 0.75):
        y = stars[3] - threshold * (stars[3] - stars[1])
        draw.line((stars[0], y, stars[2], y), fill=(200, 160, 0), width=2)
    for i, name in enumerate(names):
        area = int(name.split(".")[0])
        colour = AREA_COLOURS[(area - 1) % len(AREA_COLOURS)]
        x = left + step * (i + 0.5)
        for noise, shape in RUNG_MARKS.items():
            rung = levels[name].get(noise)
            if rung:
                y = passes[3] - rung.rate() * (passes[3] - passes[1])
                mark(draw, shape, x, y, colour, 4 if noise != curve.CAREFUL else 5)
        careful = levels[name].get(curve.CAREFUL)
        if careful and careful.won:
            share = min(1.0, careful.used_share())
            y = stars[3] - share * (stars[3] - stars[1])
            mark(draw, "circle", x, y, colour, 4)
    image.save(path)
