"""levels/report.png: every level's pass rate on the noise ladder and its three-star share on the pace ladder."""

from PIL import Image, ImageDraw, ImageFont

import curve
from summary import by_area, by_level

# One colour an area, light enough for bands and strong enough for marks.
AREA_COLOURS = [(230, 126, 34), (39, 174, 96), (41, 128, 185), (142, 68, 173),
                (192, 57, 43), (22, 160, 133), (44, 62, 80), (211, 84, 0)]
NOISE_MARKS = dict(zip(curve.NOISE_LADDER, ("circle", "square", "triangle")))
PACE_MARKS = dict(zip(curve.PACE_LADDER, ("circle", "square", "triangle", "diamond")))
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
    elif shape == "diamond":
        draw.polygon([(x, y - r - 1), (x - r - 1, y), (x, y + r + 1), (x + r + 1, y)], fill=colour, outline=(0, 0, 0))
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
    ticks = [(v / 4, "%d%%" % (25 * v)) for v in range(5)]
    panel(draw, passes, "Pass rate per level at 3 s a shot: ● noise 1   ■ noise 3   ▲ noise 5", ticks, text)
    panel(draw, stars, "Three stars per level, careful player (noise 1): ● 1 s a shot   ■ 2 s   ▲ 3 s   ◆ 5 s; "
          "line: the area at 3 s", ticks, text)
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
    for area, rungs in by_area(attempts).items():
        first = next((i for i, name in enumerate(names) if name.startswith("%d." % area)), None)
        if first is None or curve.HUMAN not in rungs:
            continue
        y = stars[3] - rungs[curve.HUMAN].three_share() * (stars[3] - stars[1])
        span = sum(1 for name in names if name.startswith("%d." % area))
        colour = AREA_COLOURS[(area - 1) % len(AREA_COLOURS)]
        draw.line((left + step * first, y, left + step * (first + span), y), fill=colour, width=3)
    for i, name in enumerate(names):
        area = int(name.split(".")[0])
        colour = AREA_COLOURS[(area - 1) % len(AREA_COLOURS)]
        x = left + step * (i + 0.5)
        for key, shape in NOISE_MARKS.items():
            rung = levels[name].get(key)
            if rung:
                y = passes[3] - rung.rate() * (passes[3] - passes[1])
                mark(draw, shape, x, y, colour, 4 if key != curve.HUMAN else 5)
        for key, shape in PACE_MARKS.items():
            rung = levels[name].get(key)
            if rung:
                y = stars[3] - rung.three_share() * (stars[3] - stars[1])
                mark(draw, shape, x, y, colour, 4)
    image.save(path)
