#!/usr/bin/env python3
"""The levels report: every level played by the automatic player at each rung of the noise and the pace
ladders, headless, on a Dask cluster, written as levels/REPORT.md, levels/report.png and
levels/report.tsv (the attempts and the boards they were played on).

    levels_report.py --fizzlecrate build/fizzlecrate [--levels 3.8,3.9] [--area 3] [--runs 5] [--jobs N]
                     [--scheduler tcp://host:8786]
    levels_report.py --check --fizzlecrate build/fizzlecrate   # is the committed report current, and does
                                                               # the curve hold?
    levels_report.py --tune                        # set the clocks of levels/*.txt by the clock rule

A run of some levels replaces their attempts in report.tsv and rewrites the report from all of it."""

import argparse
import os
import sys

import attempts as attemptlib
import clocks
import cluster
import curve
import markdown
import plot
import stale
from summary import by_area, by_level

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "levels"))
AREAS = 8
LEVELS_PER_AREA = 12


def wanted_levels(levels, area):
    if levels:
        names = [name.strip() for name in levels.split(",") if name.strip()]
    elif area:
        names = ["%d.%d" % (int(area), level) for level in range(1, LEVELS_PER_AREA + 1)]
    else:
        names = ["%d.%d" % (a, l) for a in range(1, AREAS + 1) for l in range(1, LEVELS_PER_AREA + 1)]
    for name in names:
        a, _, l = name.partition(".")
        if not (a.isdigit() and l.isdigit() and 1 <= int(a) <= AREAS and 1 <= int(l) <= LEVELS_PER_AREA):
            raise SystemExit("levels-report: no level %r (levels are A.L, 1.1 to %d.%d)" % (name, AREAS, LEVELS_PER_AREA))
    return names


class Progress:
    """A bar on the terminal (a line every tenth elsewhere)."""

    def __init__(self, total):
        self.total = total
        self.done = 0
        self.tty = sys.stderr.isatty()
        self.shown = -1

    def step(self, label):
        self.done += 1
        if self.tty:
            filled = int(40 * self.done / self.total)
            sys.stderr.write("\r[%s%s] %d/%d %-8s" % ("#" * filled, "." * (40 - filled), self.done, self.total, label))
            if self.done == self.total:
                sys.stderr.write("\n")
        elif self.done * 10 // self.total != self.shown:
            self.shown = self.done * 10 // self.total
            sys.stderr.write("levels-report: %d/%d attempts\n" % (self.done, self.total))
        sys.stderr.flush()


def run(args):
    fizzlecrate = player(args.fizzlecrate)
    names = wanted_levels(args.levels, args.area)
    jobs = [(name, noise, think, seed) for name in names for noise, think in curve.RUNGS
            for seed in range(1, args.runs + 1)]
    table_path = os.path.join(args.out, "report.tsv")
    table, boards = attemptlib.read_table(table_path)
    # The levels played now replace what the table had of them, and are recorded with the boards they had.
    table = {key: a for key, a in table.items() if a.level not in names}
    sources = clocks.read_boards(args.levels_dir)
    boards.update({name: sources[name] for name in names if name in sources})
    progress = Progress(len(jobs))
    played, failed = cluster.play_all(fizzlecrate, jobs, args.scheduler, args.jobs, lambda job: progress.step(job[0]))
    if failed:
        raise SystemExit("levels-report: the player failed on " +
                         ", ".join(sorted("%s noise %g think %g seed %d" % job for job in failed)))
    table.update({a.key: a for a in played.values()})
    attemptlib.write_table(table_path, table, boards)
    everything = list(table.values())
    report = os.path.join(args.out, "REPORT.md")
    markdown.write(report, everything)
    plot.write(os.path.join(args.out, "report.png"), everything)
    print("levels-report: wrote %s, %s and %s" % (report, os.path.join(args.out, "report.png"), table_path))
    for fault in curve.faults(by_level(everything), by_area(everything)):
        print("levels-report: " + fault)


def player(path):
    fizzlecrate = os.path.abspath(path)
    if not os.access(fizzlecrate, os.X_OK):
        raise SystemExit("levels-report: no player at %s (build it first)" % fizzlecrate)
    return fizzlecrate


def check(args):
    """The committed report against the level sources and the player of today, then the curve's rules."""
    found = stale.check(args.out, args.levels_dir, player(args.fizzlecrate))
    table, _ = attemptlib.read_table(os.path.join(args.out, "report.tsv"))
    everything = list(table.values())
    if everything:
        found += curve.faults(by_level(everything), by_area(everything))
    for fault in found:
        print("levels-report: " + fault)
    print("%d passed, %d failed" % (0 if found else 1, 1 if found else 0))
    return 1 if found else 0


def tune(args):
    table, _ = attemptlib.read_table(os.path.join(args.out, "report.tsv"))
    if not table:
        raise SystemExit("levels-report: no attempts in %s to tune by (run the report first)" % args.out)
    for name, (old, new) in sorted(clocks.retune(args.levels_dir, table.values()).items(),
                                   key=lambda item: attemptlib.level_key(item[0])):
        if old != new:
            print("levels-report: %s clock %d s -> %d s" % (name, old, new))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--fizzlecrate", default="build/fizzlecrate", help="the player executable")
    parser.add_argument("--levels", default="", help="levels to play, A.L separated by commas")
    parser.add_argument("--area", default="", help="play the twelve levels of one area")
    parser.add_argument("--runs", type=int, default=5, help="attempts per level and rung (default 5)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                        help="workers of the local cluster (default: the machine's cores)")
    parser.add_argument("--scheduler", default=os.environ.get("LEVELS_SCHEDULER", ""),
                        help="a running Dask scheduler to play on, tcp://host:8786 (default: $LEVELS_SCHEDULER, "
                             "else a local cluster)")
    parser.add_argument("--out", default=LEVELS_DIR, help="where REPORT.md, report.png and report.tsv are")
    parser.add_argument("--levels-dir", default=LEVELS_DIR, help="the level sources (default levels/)")
    parser.add_argument("--check", action="store_true",
                        help="re-play a sample of the report, hold it to the level sources and the curve's rules")
    parser.add_argument("--tune", action="store_true", help="set the levels' clocks from report.tsv and exit")
    args = parser.parse_args()
    if args.check:
        return check(args)
    if args.tune:
        return tune(args)
    if args.runs < 1 or args.jobs < 1:
        raise SystemExit("levels-report: --runs and --jobs need a number above 0")
    run(args)
    return 0


if __name__ == "__main__":
    sys.exit(main())
