"""levels/REPORT.md: writing it from the attempts, and reading its tables back for the curve check."""

import os

import curve
from summary import LOSSES, by_area, by_level, clocks

LEVEL_HEADER = ("level", "clock s", "cleared n1", "cleared n3", "cleared n5", "stars n1", "3★ n1",
                "time used n1", "shots n1", "stars n5", "lost n3", "lost n5", "note")
AREA_HEADER = ("area", "cleared n1", "cleared n3", "cleared n5", "stars n1", "3★ n1", "time used n1",
               "shots n1", "stars n5", "lost n3", "lost n5")


def cleared(rung):
    return "%d/%d" % (rung.cleared, rung.runs)


def lost(rung):
    parts = ["%s %d" % (loss, rung.lost[loss]) for loss in LOSSES if rung.lost[loss]]
    return ", ".join(parts) if parts else "–"


def used(rung):
    if not rung.won:
        return "–"
    return "%.0f/%.0f s (%.0f%%)" % (rung.mean_used(), rung.mean_allowed(), 100 * rung.used_share())


def cells(rungs, noises):
    careful, shaky = noises[0], noises[1:]
    row = [cleared(rungs[n]) for n in noises]
    row += ["%.1f" % rungs[careful].mean_stars(), "%.0f%%" % (100 * rungs[careful].three_share()),
            used(rungs[careful]), "%.1f" % rungs[careful].mean_shots(), "%.1f" % rungs[noises[-1]].mean_stars()]
    row += [lost(rungs[n]) for n in shaky]
    return row


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines)


def write(path, attempts, think):
    """Writes the report (through a temporary file beside it)."""
    noises = (curve.CAREFUL,) + curve.SHAKY
    levels = by_level(attempts)
    counts = sorted({rung.runs for rungs in levels.values() for rung in rungs.values()})
    runs = "%d" % counts[0] if len(counts) == 1 else "%d to %d" % (counts[0], counts[-1])
    areas = by_area(attempts)
    complete = {name: rungs for name, rungs in levels.items() if all(n in rungs for n in noises)}
    marks = curve.outliers({name: {n: rungs[n].rate() for n in noises} for name, rungs in complete.items()})
    clock = clocks(attempts)
    level_rows = []
    for name, rungs in complete.items():
        note = "**outlier: %s than its area**" % marks[name] if name in marks else ""
        level_rows.append([name, "%.0f" % clock.get(name, 0)] + cells(rungs, noises) + [note])
    area_rows = [[str(area)] + cells(rungs, noises) for area, rungs in areas.items() if all(n in rungs for n in noises)]
    text = [
        "# Levels report",
        "",
        "Written by `make levels-report`: every level played %s times at each skill rung by the automatic" % runs,
        "player (`fizzlecrate --autoplay`), aim noise 1, 3 and 5 degrees (n1, n3, n5), aiming %g s a shot" % think,
        "on average (human pace), seeds 1 upwards. \"time used\" is the clock the cleared attempts used, of the",
        "clock they had (three stars below 25%, two below 50%, one below 75%); \"shots\" are those of cleared",
        "attempts; \"lost\" counts the attempts lost when the clock ran out (time) or a ball came to rest in",
        "the hole (hole). Outliers pass far more or less often at n3 and n5 than their area's trend. The",
        "rules the curve is held to are in `levels/README.md`; `report.png` draws the pass rates.",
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
    temporary = path + ".new"
    with open(temporary, "w", encoding="utf-8") as out:
        out.write("\n".join(text))
    os.replace(temporary, path)


def rows_under(lines, heading):
    """The cells of the table that follows a heading."""
    rows = []
    inside = False
    for line in lines:
        if line.startswith("## "):
            inside = line.strip() == heading
            continue
        if inside and line.startswith("|") and not line.startswith("|---"):
            rows.append([cell.strip() for cell in line.strip().strip("|").split("|")])
    return rows[1:]


def fraction(cell):
    done, runs = cell.split("/")
    return int(done) / int(runs)


def read(path):
    """The report's numbers as curve.faults takes them: (levels, areas)."""
    with open(path, encoding="utf-8") as report:
        lines = report.read().splitlines()
    noises = (curve.CAREFUL,) + curve.SHAKY
    levels = {}
    for row in rows_under(lines, "## Levels"):
        levels[row[0]] = {"rate": {n: fraction(row[2 + i]) for i, n in enumerate(noises)}}
    areas = {}
    for row in rows_under(lines, "## Areas"):
        areas[int(row[0])] = {
            "rate": {n: fraction(row[1 + i]) for i, n in enumerate(noises)},
            "stars": float(row[4]),
            "three": float(row[5].rstrip("%")) / 100.0,
        }
    return levels, areas
