"""Whether the committed report still tells the truth about the levels and the player."""

import os

import attempts as attemptlib
import clocks
import cluster
import curve
import markdown

# Attempts re-played by the check: one an area, on rungs and levels that change from area to area.
SAMPLE_LEVELS = (5, 9, 2, 11, 7, 4, 12, 3)


def sample(table):
    """The committed attempts to play again: a few seconds' worth, spread over areas, levels and rungs."""
    picked = []
    for area, level in zip(range(1, 9), SAMPLE_LEVELS):
        rung = curve.RUNGS[area % len(curve.RUNGS)]
        key = ((area, level), rung, 1 + area % 2)
        if key in table:
            picked.append(table[key])
    return picked


def source_faults(levels_dir, table, boards):
    """Levels whose board or clock changed since their rows were played."""
    found = []
    played_clocks = {a.level: a.allowed for a in table.values()}
    for level, clock in clocks.read_clocks(levels_dir).items():
        if level not in played_clocks:
            found.append("%s has no attempts in the report" % level)
        elif played_clocks[level] != clock:
            found.append("%s has a clock of %d s, its report rows %g s" % (level, clock, played_clocks[level]))
    for level, digest in clocks.read_boards(levels_dir).items():
        if boards.get(level) != digest:
            found.append("%s has a board its report rows were not played on" % level)
    return found


def replay_faults(fizzlecrate, picked, scheduler="", workers=None):
    """Committed attempts that play differently now."""
    jobs = {(a.level, a.noise, a.think, a.seed): a for a in picked}
    played, failed = cluster.play_all(fizzlecrate, list(jobs), scheduler, workers or max(1, len(jobs)))
    found = ["%s noise %g think %g seed %d did not play" % job for job in failed]
    for job, committed in jobs.items():
        if job in played and played[job].row() != committed.row():
            found.append("%s plays again as\n  %s\nnot as committed\n  %s" % (job[0], played[job].row(), committed.row()))
    return found


def check(out_dir, levels_dir, fizzlecrate):
    """Everything that makes the committed report stale, as sentences; none when it is current."""
    table, boards = attemptlib.read_table(os.path.join(out_dir, "report.tsv"))
    if not table:
        return ["no attempts in %s" % os.path.join(out_dir, "report.tsv")]
    found = source_faults(levels_dir, table, boards)
    with open(os.path.join(out_dir, "REPORT.md"), encoding="utf-8") as report:
        if report.read() != markdown.render(list(table.values())):
            found.append("REPORT.md is not what report.tsv gives (write it with make levels-report)")
    return found + replay_faults(fizzlecrate, sample(table))
