#!/usr/bin/env python3
"""The levels report: every level played by the automatic player at each skill rung, headless and in
parallel, written as levels/REPORT.md, levels/report.png and levels/report.tsv (the attempts).

    levels_report.py --fizzlecrate build/fizzlecrate [--levels 3.8,3.9] [--area 3] [--runs 5] [--jobs N]
    levels_report.py --check levels/REPORT.md      # the difficulty curve's rules over a report
    levels_report.py --tune                        # set the clocks of levels/*.txt by the tuning rule

A run of some levels replaces their attempts in report.tsv and rewrites the report from all of it."""

import argparse
import concurrent.futures
import os
import sys

import attempts as attemptlib
import clocks
import curve
import markdown
import plot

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
    fizzlecrate = os.path.abspath(args.fizzlecrate)
    if not os.access(fizzlecrate, os.X_OK):
        raise SystemExit("levels-report: no player at %s (build it first)" % fizzlecrate)
    names = wanted_levels(args.levels, args.area)
    noises = (curve.CAREFUL,) + curve.SHAKY
    jobs = [(name, noise, seed) for name in names for noise in noises for seed in range(1, args.runs + 1)]
    table_path = os.path.join(args.out, "report.tsv")
    table = attemptlib.read_table(table_path)
    # The levels played now replace what the table had of them.
    table = {key: a for key, a in table.items() if a.level not in names}
    progress = Progress(len(jobs))
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(attemptlib.play, fizzlecrate, name, noise, seed, args.think): (name, noise, seed)
                   for name, noise, seed in jobs}
        for future in concurrent.futures.as_completed(futures):
            name, noise, seed = futures[future]
            attempt = future.result()
            if attempt is None:
                failed.append("%s noise %g seed %d" % (name, noise, seed))
            else:
                table[attempt.key] = attempt
            progress.step(name)
    if failed:
        raise SystemExit("levels-report: the player failed on " + ", ".join(sorted(failed)))
    attemptlib.write_table(table_path, table)
    everything = list(table.values())
    report = os.path.join(args.out, "REPORT.md")
    markdown.write(report, everything, args.think)
    plot.write(os.path.join(args.out, "report.png"), everything)
    print("levels-report: wrote %s, %s and %s" % (report, os.path.join(args.out, "report.png"), table_path))
    for fault in curve.faults(*markdown.read(report)):
        print("levels-report: " + fault)


def check(path):
    found = curve.faults(*markdown.read(path))
    for fault in found:
        print("curve: " + fault)
    print("%d passed, %d failed" % (0 if found else 1, 1 if found else 0))
    return 1 if found else 0


def tune(out):
    table = attemptlib.read_table(os.path.join(out, "report.tsv"))
    if not table:
        raise SystemExit("levels-report: no attempts in %s to tune by (run the report first)" % out)
    for name, (old, new) in sorted(clocks.retune(LEVELS_DIR, table.values()).items(),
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
    parser.add_argument("--think", type=float, default=3.0, help="mean seconds of aiming a shot (default 3)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="attempts played at once")
    parser.add_argument("--out", default=LEVELS_DIR, help="where REPORT.md, report.png and report.tsv go")
    parser.add_argument("--check", metavar="REPORT", help="check the curve rules over a report and exit")
    parser.add_argument("--tune", action="store_true", help="set the levels' clocks from report.tsv and exit")
    args = parser.parse_args()
    if args.check:
        return check(args.check)
    if args.tune:
        return tune(args.out)
    if args.runs < 1 or args.jobs < 1:
        raise SystemExit("levels-report: --runs and --jobs need a number above 0")
    run(args)
    return 0


if __name__ == "__main__":
    sys.exit(main())
