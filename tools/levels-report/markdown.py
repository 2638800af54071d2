"""levels/REPORT.md, written from the attempts."""

import os

import curve
from summary import LOSSES, by_area, by_level, clocks

NOISES = curve.NOISE_LADDER
PACES = curve.PACE_LADDER
TIMED = (curve.BRISK, curve.HUMAN, curve.SLOW)

COMMON = (["cleared %s" % curve.label(r) for r in NOISES] + ["3★ t%g" % r[1] for r in PACES]
          + ["stars t3", "shots t3"] + ["time t%g" % r[1] for r in TIMED]
          + ["lost %s" % curve.label(r) for r in curve.SHAKY] + ["lost t5"])
LEVEL_HEADER = ["level", "clock s"] + COMMON + ["note"]
AREA_HEADER = ["area", "clock s"] + COMMON


def cleared(rung):
    return "%d/%d" % (rung.cleared, rung.runs)


def lost(rung):
    parts = ["%s %d" % (loss, rung.lost[loss]) for loss in LOSSES if rung.lost[loss]]
    return ", ".join(parts) if parts else "–"


def seconds(rung):
    return "%.0f" % rung.mean_used() if rung.won else "–"


def cells(rungs):
    row = [cleared(rungs[r]) for r in NOISES]
    row += ["%.0f%%" % (100 * rungs[r].three_share()) for r in PACES]
    row += ["%.1f" % rungs[curve.HUMAN].mean_stars(), "%.1f" % rungs[curve.HUMAN].mean_shots()]
    row += [seconds(rungs[r]) for r in TIMED]
    row += [lost(rungs[r]) for r in curve.SHAKY + (curve.SLOW,)]
    return row


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines)


def rules(levels, areas):
    lines = []
    for text, found in curve.checked(levels, areas):
        lines.append("- %s: %s" % (text, "holds" if not found else "**fails**: " + "; ".join(found)))
    return "\n".join(lines)


def render(attempts):
    """The report's text."""
    levels = {name: rungs for name, rungs in by_level(attempts).items() if all(r in rungs for r in curve.RUNGS)}
    areas = {area: rungs for area, rungs in by_area(attempts).items() if all(r in rungs for r in curve.RUNGS)}
    counts = sorted({rung.runs for rungs in levels.values() for rung in rungs.values()})
    runs = "%d" % counts[0] if len(counts) == 1 else "%d to %d" % (counts[0], counts[-1])
    marks = curve.outliers(levels)
    clock = clocks(attempts)
    level_rows = []
    area_clocks = {}
    for name, rungs in levels.items():
        note = "**outlier: %s than its area**" % marks[name] if name in marks else ""
        level_rows.append([name, "%.0f" % clock.get(name, 0)] + cells(rungs) + [note])
        area_clocks.setdefault(int(name.split(".")[0]), []).append(clock.get(name, 0))
    area_rows = [[str(area), "%.0f" % (sum(area_clocks[area]) / len(area_clocks[area]))] + cells(rungs)
                 for area, rungs in areas.items()]
    text = [
        "# Levels report",
        "",
        "Written by `make levels-report`: every level played %s times at each rung by the automatic player" % runs,
        "(`fizzlecrate --autoplay`), seeds 1 upwards, on two ladders. The noise ladder: aim noise 1, 3 and 5",
        "degrees (n1, n3, n5) at a human pace of 3 s of aiming a shot. The pace ladder: the careful player",
        "(noise 1) aiming 1, 2, 3 and 5 s a shot (t1, t2, t3, t5; t3 is n1). \"3★\" is the share of attempts",
        "cleared within a quarter of the clock; \"stars\" and \"shots\" are at t3 (shots of cleared attempts);",
        "\"time\" is the mean seconds of the cleared attempts; \"lost\" counts the attempts lost when the clock",
        "ran out (time) or a ball came to rest in the hole (hole). An area's clock is its levels' mean. The",
        "clock rule and what the rules below mean are in `levels/README.md`; `report.png` draws both ladders.",
        "",
        "## Rules",
        "",
        rules(levels, areas),
        "",
        "## Areas",
        "",
        table(AREA_HEADER, area_rows),
        "",
        "## Levels",
        "",
        table(LEVEL_HEADER, level_rows),
        "",
    ]
    return "\n".join(text)


def write(path, attempts):
    """Writes the report (through a temporary file beside it)."""
    temporary = path + ".new"
    with open(temporary, "w", encoding="utf-8") as out:
        out.write(render(attempts))
    os.replace(temporary, path)
