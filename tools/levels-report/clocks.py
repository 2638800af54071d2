"""Setting every level's clock by the tuning rule of levels/README.md from the careful player's times."""

import os
import re
import statistics

import curve

# Clock = room x the careful player's median time; room per area, narrowing by level within an area.
AREA_ROOM = {1: 5.4, 2: 5.1, 3: 4.8, 4: 4.5, 5: 4.2, 6: 3.9, 7: 2.4, 8: 2.2}
LEVEL_NARROWING = 0.01
# Clocks are whole multiples of five seconds, and never below the floor of the level design test.
ROUNDING = 5
SECONDS_PER_COLOURED_BALL = 4
COLOURED = set("KBGPRWY")


def room(area, level):
    """How many times the careful player's time a level's clock gives."""
    return AREA_ROOM[area] * (1.0 + LEVEL_NARROWING * (5.5 - level))


def clock(area, level, median_time, coloured_balls):
    seconds = room(area, level) * median_time
    seconds = max(seconds, SECONDS_PER_COLOURED_BALL * coloured_balls)
    return int(ROUNDING * max(1, round(seconds / ROUNDING)))


def careful_times(attempts):
    """{level: median seconds the careful player took} over its cleared attempts."""
    times = {}
    for attempt in attempts:
        if attempt.noise == curve.CAREFUL and attempt.cleared:
            times.setdefault(attempt.level, []).append(attempt.time)
    return {level: statistics.median(values) for level, values in times.items()}


def retune(levels_dir, attempts):
    """Rewrites the "time" line of every level with a careful time; returns {level: (old, new)}."""
    times = careful_times(attempts)
    changes = {}
    for area in sorted(AREA_ROOM):
        path = os.path.join(levels_dir, "area%d.txt" % area)
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as source:
            lines = source.read().split("\n")
        level = 0
        start = None
        for i, line in enumerate(lines + ["time 0"]):
            if not re.match(r"^time \d+\s*$", line):
                continue
            if start is not None:
                name = "%d.%d" % (area, level)
                board = "".join(l for l in lines[start + 1:i] if not l.lstrip().startswith("#"))
                balls = sum(1 for c in board if c in COLOURED)
                if name in times:
                    old = int(lines[start].split()[1])
                    new = clock(area, level, times[name], balls)
                    lines[start] = "time %d" % new
                    changes[name] = (old, new)
            level += 1
            start = i
        temporary = path + ".new"
        with open(temporary, "w", encoding="utf-8") as out:
            out.write("\n".join(lines))
        os.replace(temporary, path)
    return changes
