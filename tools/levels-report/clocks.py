"""Setting every level's clock by the clock rule of levels/README.md from the pace ladder's times."""

import hashlib
import math
import os
import re
import statistics

import curve

# The pace, seconds of aiming a shot, at which a careful player's typical run just earns three stars
# (a quarter of the clock): an unhurried player in the first area, a brisk one by the last.
THREE_STAR_PACE = {1: 3.75, 2: 3.6, 3: 3.15, 4: 3.05, 5: 3.0, 6: 2.85, 7: 2.8, 8: 2.55}
# The slowest run of the slow careful player (5 s a shot) still ends with this much of the clock to spare.
SLOW_ROOM = 1.1
# Clocks are whole multiples of five seconds, and never below the floor of the level design test.
ROUNDING = 5
SECONDS_PER_COLOURED_BALL = 4
COLOURED = set("KBGPRWY")


def typical_times(attempts):
    """{level: {think: median seconds of the careful player's runs}} over the pace ladder.

    A run lost on the clock counts with the clock it had: the level took at least that long."""
    runs = {}
    for attempt in attempts:
        if attempt.rung in curve.PACE_LADDER and attempt.outcome in ("cleared", "time"):
            runs.setdefault(attempt.level, {}).setdefault(attempt.think, []).append(attempt.time)
    return {level: {think: statistics.median(times) for think, times in paces.items()}
            for level, paces in runs.items()}


def slowest_times(attempts):
    """{level: seconds of the slow careful player's slowest run}."""
    out = {}
    for attempt in attempts:
        if attempt.rung == curve.SLOW and attempt.outcome in ("cleared", "time"):
            out[attempt.level] = max(out.get(attempt.level, 0.0), attempt.time)
    return out


def time_at(times, pace):
    """A run's seconds at a pace, read off the line between the two nearest rungs of the ladder."""
    paces = sorted(times)
    if len(paces) == 1:
        return times[paces[0]]
    below = max([p for p in paces[:-1] if p <= pace] or [paces[0]])
    above = min(p for p in paces if p > below)
    return times[below] + (times[above] - times[below]) * (pace - below) / (above - below)


def clock(area, times, slowest, coloured_balls):
    """The clock of a level: four times the three-star time, within the slow player's and the design's floors."""
    seconds = ROUNDING * round(4 * time_at(times, THREE_STAR_PACE[area]) / ROUNDING)
    floor = max(SLOW_ROOM * slowest, SECONDS_PER_COLOURED_BALL * coloured_balls)
    return int(max(seconds, ROUNDING * math.ceil(round(floor / ROUNDING, 6))))


def levels_of(lines):
    """(level number, index of its "time" line, its board's slots as one string) of each level of an area
    file's lines."""
    starts = [i for i, line in enumerate(lines) if re.match(r"^time \d+\s*$", line)]
    for number, (start, end) in enumerate(zip(starts, starts[1:] + [len(lines)]), 1):
        rows = [l for l in lines[start + 1:end] if l.strip() and not l.lstrip().startswith("#")]
        yield number, start, "".join("".join(row.split()) for row in rows)


def read_boards(levels_dir):
    """{level: a digest of its board} as the level sources set them."""
    return {"%d.%d" % (area, number): hashlib.sha1(board.encode("utf-8")).hexdigest()[:12]
            for area, _, lines in area_files(levels_dir) for number, _, board in levels_of(lines)}


def area_files(levels_dir):
    """(area, path, lines) of every area file there is."""
    for area in sorted(THREE_STAR_PACE):
        path = os.path.join(levels_dir, "area%d.txt" % area)
        if os.path.exists(path):
            with open(path, encoding="utf-8") as source:
                yield area, path, source.read().split("\n")


def read_clocks(levels_dir):
    """{level: its clock in seconds} as the level sources set them."""
    return {"%d.%d" % (area, number): int(lines[start].split()[1])
            for area, _, lines in area_files(levels_dir) for number, start, _ in levels_of(lines)}


def retune(levels_dir, attempts):
    """Rewrites the "time" line of every level played on the pace ladder; returns {level: (old, new)}."""
    attempts = list(attempts)
    typical = typical_times(attempts)
    slowest = slowest_times(attempts)
    changes = {}
    for area, path, lines in list(area_files(levels_dir)):
        for number, start, board in levels_of(lines):
            name = "%d.%d" % (area, number)
            times = typical.get(name, {})
            # The rule reads the ladder between 2 and 5 s a shot.
            if all(r[1] in times for r in (curve.BRISK, curve.HUMAN, curve.SLOW)) and name in slowest:
                old = int(lines[start].split()[1])
                new = clock(area, times, slowest[name], sum(1 for c in board if c in COLOURED))
                lines[start] = "time %d" % new
                changes[name] = (old, new)
        temporary = path + ".new"
        with open(temporary, "w", encoding="utf-8") as out:
            out.write("\n".join(lines))
        os.replace(temporary, path)
    return changes
