"""The cast: Zivaz, Rurir, Radede, their balloons and the seven mice."""


from PIL import ImageFilter

from . import canvas as cv
from .figure import Figure, rot_ellipse

ORANGE = ((255, 196, 84), (236, 122, 28))
CREAM = (255, 240, 206)
LILAC = ((214, 178, 250), (146, 96, 214))
OWL = ((176, 192, 214), (104, 120, 156))


def zivaz(k, blink=0.0, wave=0.0, mood="happy"):
    """Zivaz: the round orange apprentice with a blue cap. Design box 100 x 140."""
    f = Figure(100, 140, k)
    f.lid_color = ORANGE[0]
    arm_y = 64 - 14 * wave
    f.part(f.mask().line([(28, 88), (8, arm_y)], 11), ORANGE)
    f.part(f.mask().circle(8, arm_y, 7), ORANGE)
    f.part(f.mask().line([(72, 90), (88, 104)], 11), ORANGE)
    for x0 in (24, 54):
        f.part(f.mask().ellipse((x0, 118, x0 + 22, 134)), (226, 110, 24))
    f.part(f.mask().ellipse((22, 62, 78, 128)), ORANGE, light=0.25)
    f.part(f.mask().ellipse((34, 82, 66, 122)), CREAM, outline=False)
    for pts in (((16, 30), (8, 0), (40, 14)), ((84, 30), (92, 0), (60, 14))):
        f.part(f.mask().polygon(pts), ORANGE)
    f.part(f.mask().ellipse((12, 10, 88, 78)), ORANGE, light=0.3)
    f.part(f.mask().polygon([(16, 24), (12, 8), (30, 16)]), (255, 170, 170), outline=False)
    f.part(f.mask().polygon([(84, 24), (88, 8), (70, 16)]), (255, 170, 170), outline=False)
    f.part(f.mask().pieslice(50, 30, 30, 180, 360).rect((20, 26, 80, 31)), ((90, 160, 255), (30, 80, 210)))
    f.part(f.mask().rrect((48, 24, 96, 33), 4), (30, 80, 210))
    f.part(f.mask().circle(50, 14, 5), (255, 220, 60))
    f.part(f.mask().ellipse((20, 66, 80, 82)), ((255, 90, 90), (200, 30, 50)))
    f.part(f.mask().polygon([(60, 74), (74, 98), (64, 100), (54, 78)]), ((255, 90, 90), (200, 30, 50)))
    f.eyes((36, 48), (64, 48), 9, iris=(60, 170, 80), closed=blink)
    f.cheeks((24, 60), (76, 60), 6)
    if mood == "sad":
        f.smile(50, 68, 14, frown=True)
    else:
        f.smile(50, 62, 16, open_mouth=(mood == "cheer"))
    return f.done()


def rurir(k, blink=0.0, wave=0.0, mood="happy"):
    """Rurir: Zivaz's lilac friend with long ears and yellow overalls. Box 100 x 150."""
    f = Figure(100, 150, k)
    f.lid_color = LILAC[0]
    ear = [rot_ellipse(30, 26, 10, 28, -12), rot_ellipse(70, 26, 10, 28, 12)]
    for pts in ear:
        f.part(f.mask().polygon(pts), LILAC)
    for pts in (rot_ellipse(30, 28, 5, 20, -12), rot_ellipse(70, 28, 5, 20, 12)):
        f.part(f.mask().polygon(pts), (255, 178, 210), outline=False)
    arm_y = 84 - 16 * wave
    f.part(f.mask().line([(74, 104), (94, arm_y)], 10), LILAC)
    f.part(f.mask().circle(94, arm_y, 6), LILAC)
    f.part(f.mask().line([(26, 104), (12, 122)], 10), LILAC)
    for x0 in (28, 54):
        f.part(f.mask().ellipse((x0, 134, x0 + 20, 148)), (130, 84, 196))
    f.part(f.mask().ellipse((24, 84, 76, 144)), LILAC, light=0.2)
    f.part(f.mask().rrect((28, 104, 72, 142), 12), ((255, 224, 80), (236, 170, 20)))
    f.part(f.mask().line([(34, 104), (38, 88)], 4), (236, 170, 20), outline=False)
    f.part(f.mask().line([(66, 104), (62, 88)], 4), (236, 170, 20), outline=False)
    f.part(f.mask().circle(50, 120, 5), (255, 120, 150))
    f.part(f.mask().ellipse((14, 40, 86, 100)), LILAC, light=0.3)
    f.eyes((36, 66), (64, 66), 9, iris=(110, 60, 190), closed=blink)
    f.part(f.mask().ellipse((46, 76, 54, 82)), (255, 120, 160))
    f.cheeks((24, 80), (76, 80), 6)
    if mood == "sad":
        f.smile(50, 90, 12, frown=True)
    else:
        f.smile(50, 86, 14, open_mouth=(mood == "cheer"))
    return f.done()


def radede(k, blink=0.0, mood="happy"):
    """Radede: the old balloon pilot, grey-blue owl with goggles and a moustache. Box 100 x 130."""
    f = Figure(100, 130, k)
    f.lid_color = OWL[0]
    f.part(f.mask().polygon(rot_ellipse(12, 82, 10, 24, 20)), OWL)
    f.part(f.mask().polygon(rot_ellipse(88, 82, 10, 24, -20)), OWL)
    f.part(f.mask().ellipse((14, 26, 86, 128)), OWL, light=0.25)
    f.part(f.mask().ellipse((28, 84, 72, 124)), (222, 228, 240), outline=False)
    f.part(f.mask().ellipse((20, 34, 80, 94)), ((230, 236, 246), (186, 196, 216)))
    f.part(f.mask().pieslice(50, 38, 34, 180, 360).rect((16, 34, 84, 40)), ((170, 110, 60), (110, 64, 30)))
    f.part(f.mask().rect((18, 34, 28, 52)), (110, 64, 30))
    f.part(f.mask().rect((72, 34, 82, 52)), (110, 64, 30))
    f.part(f.mask().rect((18, 22, 82, 27)), (70, 50, 40), outline=False)
    for cx in (37, 63):
        f.part(f.mask().circle(cx, 24, 11), (150, 110, 60))
        f.part(f.mask().circle(cx, 24, 7.5), ((200, 240, 255), (110, 180, 230)), outline=False)
        f.part(f.mask().circle(cx - 2.5, 21.5, 2.5), (255, 255, 255), outline=False)
    f.eyes((38, 54), (62, 54), 7.5, iris=(230, 150, 40), closed=max(blink, 0.35))
    f.part(f.mask().polygon([(44, 62), (56, 62), (50, 76)]), ((255, 190, 70), (230, 120, 20)))
    for pts in (rot_ellipse(37, 74, 14, 6, -12 if mood != "sad" else 12),
                rot_ellipse(63, 74, 14, 6, 12 if mood != "sad" else -12)):
        f.part(f.mask().polygon(pts), (255, 255, 255))
    f.part(f.mask().polygon([(20, 94), (80, 94), (74, 104), (26, 104)]), ((255, 255, 255), (214, 220, 236)))
    f.part(f.mask().polygon([(66, 100), (80, 100), (90, 124), (76, 126)]), ((255, 255, 255), (214, 220, 236)))
    return f.done()


def balloon(k, stripes=((255, 90, 80), (255, 214, 80)), who=None, blink=0.0, flame=0):
    """A hot-air balloon; who is a function drawing the passenger. Box 140 x 230."""
    f = Figure(140, 230, k)
    env = f.mask()
    env.circle(70, 66, 60)
    env.polygon([(14, 86), (126, 86), (92, 150), (48, 150)])
    m = env.done()
    ow = max(1, int(round(f.line_w * k)))
    cv.paint(f.img, m.filter(ImageFilter.MaxFilter(ow * 2 + 1)), f.ink)
    steps = []
    for i in range(7):
        c = stripes[i % 2]
        steps += [(i / 7.0 + 0.0001, c), ((i + 1) / 7.0 - 0.0001, c)]
    band = cv.hgrad(f.w, f.h, steps)
    cv.paint(f.img, m, band)
    shade_img = cv.radial(f.w, f.h, (46 + f.margin) * k, (44 + f.margin) * k, 90 * k, ((0, (255, 255, 255, 90)), (0.45, (255, 255, 255, 0)),
                                                          (0.8, (40, 20, 60, 40)), (1, (40, 20, 60, 110))))
    cv.paint(f.img, m, shade_img)
    for x in (34, 52, 88, 106):
        f.ink_line([(x * 0.3 + 70 * 0.7 + (x - 70) * 0.1, 148), (x, 90)], 1.2, opacity=0.6)
    f.part(f.mask().rrect((46, 146, 94, 156), 3), ((180, 120, 70), (120, 70, 30)))
    for x0, x1 in ((50, 52), (88, 90)):
        f.ink_line([(x0, 156), (x0 + 2, 184)], 1.6)
        f.ink_line([(x1, 156), (x1 - 2, 184)], 1.6)
    f.part(f.mask().polygon([(64, 154), (70, 136 - 4 * flame), (76, 154)]), ((255, 240, 120), (255, 120, 30)),
           outline=False)
    if who is not None:
        rider = who(k * 0.62)
        cv.over(f.img, rider, ((70 + f.margin) * k - rider.width / 2.0, (186 + f.margin) * k - rider.height * 0.62))
    f.part(f.mask().rrect((44, 180, 96, 222), 6), ((196, 136, 74), (130, 80, 36)), light=0.15)
    for y in (192, 204):
        f.ink_line([(46, y), (94, y)], 1.2, opacity=0.5)
    for x in (56, 70, 84):
        f.ink_line([(x, 182), (x, 220)], 1.2, opacity=0.5)
    f.part(f.mask().rrect((40, 176, 100, 184), 4), ((150, 96, 46), (110, 64, 30)))
    return f.done()


FUR = {
    "mouse_nero": ((112, 110, 128), (70, 68, 84)),
    "mouse_azzurro": ((150, 200, 255), (70, 140, 236)),
    "mouse_verde": ((160, 230, 140), (70, 170, 70)),
    "mouse_viola": ((214, 166, 250), (150, 90, 210)),
    "mouse_rosso": ((255, 150, 146), (224, 70, 70)),
    "mouse_bianco": ((255, 255, 255), (214, 214, 228)),
    "mouse_giallo": ((255, 238, 140), (240, 196, 40)),
}


def mouse(k, fur, pose="idle", frame=0):
    """A mouse clinging to the top of a ball (design box 100 x 100)."""
    f = Figure(100, 100, k, line=3.2)
    f.lid_color = fur[0]
    if pose == "escape":
        return _flying_mouse(f, fur, frame)
    for cx in (24, 76):
        f.part(f.mask().circle(cx, 24, 17), fur)
        f.part(f.mask().circle(cx, 25, 10), (255, 180, 200), outline=False)
    f.part(f.mask().ellipse((20, 16, 80, 70)), fur, light=0.3)
    wave = 0
    if pose == "help":
        wave = (0, 1, 2, 1)[frame % 4]
    f.eyes((38, 40), (62, 40), 7, closed=1.0 if (pose == "idle" and frame == 1) else 0.0)
    f.part(f.mask().circle(50, 54, 5), (255, 120, 150))
    for sgn in (-1, 1):
        for dy in (-3, 3):
            f.ink_line([(50 + sgn * 10, 56 + dy * 0.3), (50 + sgn * 28, 52 + dy * 2)], 1.6, opacity=0.7)
    if pose == "help":
        f.part(f.mask().ellipse((44, 60, 56, 70)), (120, 30, 50))
        py = 40 - 12 * wave
        f.part(f.mask().line([(22, 66), (8, py)], 9), fur)
        f.part(f.mask().circle(8, py, 7), fur)
        f.part(f.mask().ellipse((62, 64, 80, 78)), fur)
    else:
        f.smile(50, 60, 10)
        f.part(f.mask().ellipse((20, 64, 38, 78)), fur)
        f.part(f.mask().ellipse((62, 64, 80, 78)), fur)
    return f.done()


def _flying_mouse(f, fur, frame):
    leg = 6 if frame % 2 else -6
    f.part(f.mask().line([(30, 80), (12, 88), (6, 76)], 3), (255, 160, 180))
    f.part(f.mask().line([(40, 74), (30 + leg, 94)], 8), fur)
    f.part(f.mask().line([(58, 74), (68 - leg, 94)], 8), fur)
    f.part(f.mask().ellipse((28, 52, 72, 86)), fur, light=0.2)
    f.part(f.mask().line([(34, 58), (14, 30 + leg)], 8), fur)
    f.part(f.mask().line([(66, 58), (86, 30 - leg)], 8), fur)
    for cx in (28, 72):
        f.part(f.mask().circle(cx, 20, 14), fur)
        f.part(f.mask().circle(cx, 21, 8), (255, 180, 200), outline=False)
    f.part(f.mask().ellipse((26, 14, 74, 58)), fur, light=0.3)
    f.eyes((40, 34), (60, 34), 7, look=(0.0, -0.2))
    f.part(f.mask().ellipse((44, 44, 56, 54)), (120, 30, 50))
    f.part(f.mask().circle(50, 42, 3.5), (255, 120, 150))
    for i in range(3):
        y = 40 + i * 12
        f.ink_line([(2, y), (12, y)], 2, color=(255, 255, 255), opacity=0.8)
    return f.done()


def airplane(k):
    """A toy plane hanging on a thread from the top of the screen. Box 120 x 170."""
    f = Figure(120, 170, k)
    f.ink_line([(60, 0), (60, 104)], 1.4, color=(240, 240, 250), opacity=0.9)
    f.part(f.mask().polygon([(14, 112), (106, 112), (96, 124), (24, 124)]), ((255, 240, 160), (240, 190, 40)))
    f.part(f.mask().ellipse((20, 112, 108, 146)), ((255, 110, 100), (210, 40, 50)), light=0.3)
    f.part(f.mask().polygon([(22, 118), (4, 104), (8, 132)]), ((255, 110, 100), (210, 40, 50)))
    f.part(f.mask().polygon([(40, 130), (84, 130), (76, 158), (46, 158)]), ((255, 240, 160), (240, 190, 40)))
    f.part(f.mask().circle(104, 129, 6), (120, 120, 140))
    f.part(f.mask().rrect((106, 112, 112, 146), 3), (200, 200, 220))
    f.part(f.mask().ellipse((62, 118, 80, 130)), ((200, 240, 255), (110, 180, 230)))
    for x in (46, 56):
        f.part(f.mask().circle(x, 136, 2.5), (255, 255, 255), outline=False)
    return f.done()


def floating_zivaz(k):
    """Zivaz, a little sad, hanging from three balloons. Box 100 x 100 (plus margin)."""
    f = Figure(100, 100, k)
    for cx, cy, col in ((30, 18, (255, 110, 110)), (52, 10, (110, 200, 255)), (72, 20, (255, 220, 90))):
        f.ink_line([(cx, cy + 14), (50, 52)], 1.0)
        f.part(f.mask().ellipse((cx - 11, cy - 13, cx + 11, cy + 13)), (cv.shade(col, 1.25), cv.shade(col, 0.8)),
               light=0.4)
    z = zivaz(k * 0.46, mood="sad", wave=1.0)
    cv.over(f.img, z, ((50 + f.margin) * k - z.width / 2.0, (44 + f.margin) * k))
    return f.done()
