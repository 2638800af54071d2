"""What the attempts of a level or an area add up to at each rung."""

from attempts import level_key

LOSSES = ("time", "hole", "unfinished")


class Rung:
    """The attempts of one level (or area) at one rung."""

    def __init__(self, attempts):
        self.runs = len(attempts)
        self.cleared = sum(1 for a in attempts if a.cleared)
        self.stars = sum(a.stars for a in attempts)
        self.three = sum(1 for a in attempts if a.stars == 3)
        won = [a for a in attempts if a.cleared]
        self.used = sum(a.time for a in won)
        self.shots = sum(a.shots for a in won)
        self.won = len(won)
        self.lost = {loss: sum(1 for a in attempts if a.outcome == loss) for loss in LOSSES}

    def rate(self):
        return self.cleared / self.runs if self.runs else 0.0

    def mean_stars(self):
        return self.stars / self.runs if self.runs else 0.0

    def three_share(self):
        return self.three / self.runs if self.runs else 0.0

    def mean_used(self):
        return self.used / self.won if self.won else 0.0

    def mean_shots(self):
        return self.shots / self.won if self.won else 0.0


def group(attempts, key):
    """Attempts grouped by key(attempt) and rung: {group: {rung: [attempts]}}."""
    groups = {}
    for attempt in attempts:
        groups.setdefault(key(attempt), {}).setdefault(attempt.rung, []).append(attempt)
    return groups


def by_level(attempts):
    """{level name: {rung: Rung}} in level order."""
    groups = group(attempts, lambda a: a.level)
    return {name: {rung: Rung(runs) for rung, runs in groups[name].items()}
            for name in sorted(groups, key=level_key)}


def by_area(attempts):
    """{area number: {rung: Rung}} in area order."""
    groups = group(attempts, lambda a: level_key(a.level)[0])
    return {area: {rung: Rung(runs) for rung, runs in groups[area].items()} for area in sorted(groups)}


def clocks(attempts):
    """{level name: the level's clock in seconds}."""
    out = {}
    for attempt in attempts:
        if attempt.allowed:
            out[attempt.level] = attempt.allowed
    return out
