"""The rungs the levels are played at, and the rules the difficulty curve is held to."""

# A rung is (aim noise in degrees, mean seconds of aiming a shot).
PACE = 3.0
CAREFUL = 1.0
# The noise ladder at a human pace: the careful player, and the two shaky ones that lose levels.
SHAKY = ((3.0, PACE), (5.0, PACE))
NOISE_LADDER = ((CAREFUL, PACE),) + SHAKY
# The pace ladder of the careful player: quick, brisk, human and slow.
QUICK, BRISK, SLOW = (CAREFUL, 1.0), (CAREFUL, 2.0), (CAREFUL, 5.0)
PACE_LADDER = (QUICK, BRISK, (CAREFUL, PACE), SLOW)
HUMAN = (CAREFUL, PACE)
RUNGS = tuple(sorted(set(NOISE_LADDER + PACE_LADDER)))

# A level whose pass rate (at the shaky rungs) lies this far from its area's trend is out of line.
OUTLIER = 0.3
# Slack for rates that should fall from area to area.
SLACK = 0.05
# Three stars at a human pace: this share in the first area, this in the last, and no steeper step between.
FIRST_THREE = (0.80, 0.95)
LAST_THREE = (0.15, 0.30)
THREE_STEP = 0.20


def label(rung):
    """n3 for a rung of the noise ladder, t2 for one of the pace ladder (n1 and t3 are the same rung)."""
    noise, think = rung
    if think == PACE:
        return "n%g" % noise
    return "t%g" % think


def difficulty_trend(rates):
    """The least-squares line through the rates of an area's levels, at each level."""
    n = len(rates)
    xs = range(n)
    mean_x = (n - 1) / 2.0
    mean_y = sum(rates) / n
    var = sum((x - mean_x) ** 2 for x in xs)
    slope = sum((x - mean_x) * (y - mean_y) for x, y in zip(xs, rates)) / var if var else 0.0
    return [mean_y + slope * (x - mean_x) for x in xs]


def shaky_rate(rungs):
    """The pass rate of a level or area over the shaky rungs."""
    return sum(rungs[r].rate() for r in SHAKY) / len(SHAKY)


def outliers(levels):
    """{level name: "harder" or "easier"} for levels far off their area's trend.

    levels: {name: {rung: Rung}} with names "A.L" in order."""
    areas = {}
    for name in levels:
        areas.setdefault(name.split(".")[0], []).append(name)
    out = {}
    for names in areas.values():
        rates = [shaky_rate(levels[n]) for n in names]
        if len(rates) < 3:
            continue
        for name, rate, trend in zip(names, rates, difficulty_trend(rates)):
            if rate < trend - OUTLIER:
                out[name] = "harder"
            elif rate > trend + OUTLIER:
                out[name] = "easier"
    return out


def per_level(check):
    """A rule over every level: check(name, rungs) gives a fault or None."""
    return lambda levels, areas: [f for f in (check(n, r) for n, r in levels.items()) if f]


def cleared_always(name, rungs):
    if rungs[HUMAN].rate() < 1.0:
        return "%s is not cleared in every attempt at noise 1" % name
    return None


def three_stars_reachable(name, rungs):
    if rungs[BRISK].three == 0:
        return "%s never earns three stars in %d attempts at %g s a shot" % (name, rungs[BRISK].runs, BRISK[1])
    return None


def slow_in_time(name, rungs):
    if rungs[SLOW].lost["time"]:
        return "%s is lost on the clock at %g s a shot" % (name, SLOW[1])
    return None


def in_line(levels, areas):
    return ["%s is far %s than its area" % (name, side) for name, side in outliers(levels).items()]


def halves_fall(levels, areas):
    found = []
    per_area = {}
    for name, rungs in levels.items():
        per_area.setdefault(int(name.split(".")[0]), []).append(shaky_rate(rungs))
    for n, rates in per_area.items():
        half = len(rates) // 2
        if half and sum(rates[half:]) / (len(rates) - half) > sum(rates[:half]) / half + SLACK:
            found.append("the second half of area %d passes more often than its first half" % n)
    return found


def areas_fall(levels, areas):
    found = []
    numbers = sorted(areas)
    for rung in SHAKY:
        for a, b in zip(numbers, numbers[1:]):
            if areas[b][rung].rate() > areas[a][rung].rate() + SLACK:
                found.append("area %d passes more often than area %d at noise %g" % (b, a, rung[0]))
    return found


def last_hardest(levels, areas):
    numbers = sorted(areas)
    hardest = numbers[-1]
    return ["area %d is as hard as area %d, the last" % (n, hardest)
            for n in numbers[:-1] if shaky_rate(areas[n]) <= shaky_rate(areas[hardest])]


def three_stars_ends(levels, areas):
    numbers = sorted(areas)
    found = []
    for n, (low, high) in ((numbers[0], FIRST_THREE), (numbers[-1], LAST_THREE)):
        three = areas[n][HUMAN].three_share()
        if not low <= three <= high:
            found.append("three stars come in %.0f%% of area %d at %g s a shot, not %.0f to %.0f%%"
                         % (100 * three, n, PACE, 100 * low, 100 * high))
    return found


def three_stars_fall(levels, areas):
    numbers = sorted(areas)
    three = {n: areas[n][HUMAN].three_share() for n in numbers}
    found = []
    for a, b in zip(numbers, numbers[1:]):
        if three[b] > three[a] + SLACK:
            found.append("three stars come more often in area %d than in area %d" % (b, a))
        elif three[a] - three[b] > THREE_STEP:
            found.append("three stars fall by %.0f points from area %d to area %d" % (100 * (three[a] - three[b]), a, b))
    return found


# The rules, as the report lists them, each with what checks it.
RULES = (
    ("every level is cleared in every attempt at noise 1", per_level(cleared_always)),
    ("every level earns three stars at least once at 2 s a shot", per_level(three_stars_reachable)),
    ("no level is lost on the clock at 5 s a shot", per_level(slow_in_time)),
    ("at noise 3 and 5 no area passes more often than the one before (5 points slack)", areas_fall),
    ("area 8 passes least of all (noise 3 and 5 together)", last_hardest),
    ("in each area the second half passes no more often than the first (5 points slack)", halves_fall),
    ("no level lies more than 30 points off its area's trend at noise 3 and 5", in_line),
    ("three stars at 3 s a shot: 80 to 95% in area 1, 15 to 30% in area 8", three_stars_ends),
    ("three stars at 3 s a shot fall from area to area (5 points slack), never by more than 20 points",
     three_stars_fall),
)


def checked(levels, areas):
    """[(rule, its faults)] for every rule."""
    return [(text, rule(levels, areas)) for text, rule in RULES]


def faults(levels, areas):
    """What breaks the rules, as sentences; none when the curve holds.

    levels: {name: {rung: Rung}}; areas: {number: {rung: Rung}}, as summary gives them."""
    return [fault for _, found in checked(levels, areas) for fault in found]
