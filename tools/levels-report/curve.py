"""The rules the difficulty curve is held to, over the numbers of the report's tables."""

# Noise rungs of the report: the careful player, and the two that lose levels.
CAREFUL = 1.0
SHAKY = (3.0, 5.0)
# A level whose pass rate (at the shaky rungs) lies this far from its area's trend is out of line.
OUTLIER = 0.3
# Slack for rates that should fall from area to area.
SLACK = 0.05


def difficulty_trend(rates):
    """The least-squares line through the rates of an area's levels, at each level."""
    n = len(rates)
    xs = range(n)
    mean_x = (n - 1) / 2.0
    mean_y = sum(rates) / n
    var = sum((x - mean_x) ** 2 for x in xs)
    slope = sum((x - mean_x) * (y - mean_y) for x, y in zip(xs, rates)) / var if var else 0.0
    return [mean_y + slope * (x - mean_x) for x in xs]


def outliers(levels):
    """{level name: "harder" or "easier"} for levels far off their area's trend.

    levels: {name: {noise: rate}} with names "A.L" in order."""
    areas = {}
    for name in levels:
        areas.setdefault(name.split(".")[0], []).append(name)
    out = {}
    for names in areas.values():
        rates = [sum(levels[n][s] for s in SHAKY) / len(SHAKY) for n in names]
        if len(rates) < 3:
            continue
        for name, rate, trend in zip(names, rates, difficulty_trend(rates)):
            if rate < trend - OUTLIER:
                out[name] = "harder"
            elif rate > trend + OUTLIER:
                out[name] = "easier"
    return out


def faults(levels, areas):
    """What breaks the rules, as sentences; none when the curve holds.

    levels: {name: {"rate": {noise: r}}}; areas: {number: {"rate": {noise: r}, "three": share, "stars": mean}}."""
    found = []
    for name, level in levels.items():
        if level["rate"].get(CAREFUL, 0.0) < 1.0:
            found.append("%s is not cleared in every attempt at noise 1" % name)
    numbers = sorted(areas)
    for noise in SHAKY:
        for a, b in zip(numbers, numbers[1:]):
            if areas[b]["rate"][noise] > areas[a]["rate"][noise] + SLACK:
                found.append("area %d passes more often than area %d at noise %g" % (b, a, noise))
    shaky = {n: sum(areas[n]["rate"][s] for s in SHAKY) for n in numbers}
    hardest = numbers[-1]
    for n in numbers[:-1]:
        if shaky[n] <= shaky[hardest]:
            found.append("area %d is as hard as area %d, the last" % (n, hardest))
    per_area = {}
    for name, level in levels.items():
        per_area.setdefault(int(name.split(".")[0]), []).append(sum(level["rate"][s] for s in SHAKY))
    for n, rates in per_area.items():
        half = len(rates) // 2
        if half and sum(rates[half:]) / (len(rates) - half) > sum(rates[:half]) / half + SLACK:
            found.append("the second half of area %d passes more often than its first half" % n)
    for name, side in outliers({n: level["rate"] for n, level in levels.items()}).items():
        found.append("%s is far %s than its area" % (name, side))
    first, last = numbers[0], numbers[-1]
    if areas[first]["three"] < 0.8:
        found.append("a careful player earns three stars in only %.0f%% of area %d" % (100 * areas[first]["three"], first))
    if areas[last]["three"] > 0.5:
        found.append("a careful player earns three stars in %.0f%% of area %d" % (100 * areas[last]["three"], last))
    if areas[last]["stars"] < 1.5:
        found.append("a careful player earns only %.1f stars a level in area %d" % (areas[last]["stars"], last))
    for a, b in zip(numbers, numbers[1:]):
        if areas[b]["three"] > areas[a]["three"] + 0.1:
            found.append("three stars come more often in area %d than in area %d" % (b, a))
    return found
