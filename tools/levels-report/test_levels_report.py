"""The report's sums, the curve rules catching what breaks them, the clock rule, the check that a
committed report is current, and the same report from a local cluster and an existing one."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import attempts as attemptlib  # noqa: E402
import clocks  # noqa: E402
import curve  # noqa: E402
import stale  # noqa: E402
from attempts import Attempt, parse_result  # noqa: E402
from summary import by_area, by_level  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "levels_report.py")
RUNS = 5

# A stand-in for fizzlecrate --autoplay: the result line follows from the arguments alone (FAKE_SHIFT
# changes how it plays), and the clock is the one level 1.L of the sources next to FAKE_LEVELS sets.
FAKE_PLAYER = r'''#!/usr/bin/env python3
import os, re, sys
args = {}
argv = sys.argv[1:]
for i, word in enumerate(argv):
    if word.startswith("--") and i + 1 < len(argv) and not argv[i + 1].startswith("--"):
        args[word] = argv[i + 1]
level = args["--level"]
noise, think, seed = float(args["--noise"]), float(args["--think"]), int(args["--seed"])
with open(os.path.join(os.environ["FAKE_LEVELS"], "area1.txt")) as f:
    allowed = [int(m) for m in re.findall(r"^time (\d+)", f.read(), re.M)][int(level.split(".")[1]) - 1]
time = 10 + 3 * think + noise + seed + float(os.environ.get("FAKE_SHIFT", "0"))
stars = 3 if time < allowed / 4 else 2
print("autoplay level=%s outcome=cleared stars=%d time=%.2f allowed=%d shots=%d points=100 frames=1"
      % (level, stars, time, allowed, seed + 3))
'''


def attempts_for(levels):
    """Five attempts a rung for every level: {name: {rung: (cleared, three stars)}}; the rest lost in the hole."""
    out = []
    for name, rungs in levels.items():
        for (noise, think), (cleared, three) in rungs.items():
            for seed in range(1, RUNS + 1):
                won = seed <= cleared
                out.append(Attempt(name, noise, think, seed, "cleared" if won else "hole",
                                   (3 if seed <= three else 2) if won else 0, 20.0 if won else 5.0, 100.0, 10, 1000))
    return out


def falling_game():
    """Eight areas of twelve levels whose curve holds every rule."""
    levels = {}
    for area in range(1, 9):
        shaky = 5 if area < 4 else (4 if area < 8 else 3)
        for level in range(1, 13):
            # Three stars at 3 s a shot in 90% of area 1, ten points fewer each area: 20% in area 8.
            three = (10 - area + level % 2) // 2
            levels["%d.%d" % (area, level)] = {
                curve.QUICK: (5, 5), curve.BRISK: (5, 5), curve.HUMAN: (5, three), curve.SLOW: (5, 0),
                curve.SHAKY[0]: (shaky, 0), curve.SHAKY[1]: (shaky, 0)}
    return levels


def faults_of(attempts):
    return curve.faults(by_level(attempts), by_area(attempts))


def set_rung(levels, names, rung, value):
    for name in names:
        levels[name][rung] = value


def area(n):
    return ["%d.%d" % (n, level) for level in range(1, 13)]


class CurveTest(unittest.TestCase):
    def test_a_result_line_becomes_an_attempt(self):
        line = "autoplay level=3.8 outcome=hole stars=0 time=12.50 allowed=300 shots=4 points=900 frames=800"
        attempt = parse_result(line, 5.0, 2.0, 2)
        self.assertEqual((attempt.level, attempt.rung, attempt.outcome, attempt.time, attempt.shots),
                         ("3.8", (5.0, 2.0), "hole", 12.5, 4))
        self.assertIsNone(parse_result("fizzlecrate: wrote x.png", 1.0, 3.0, 1))

    def test_the_table_reads_back_as_written(self):
        attempts = attempts_for({"1.1": falling_game()["1.1"]})
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "report.tsv")
            attemptlib.write_table(path, {a.key: a for a in attempts}, {"1.1": "abc"})
            table, boards = attemptlib.read_table(path)
        self.assertEqual(boards, {"1.1": "abc"})
        self.assertEqual(sorted(a.row() for a in table.values()), sorted(a.row() for a in attempts))

    def test_a_falling_curve_holds(self):
        self.assertEqual(faults_of(attempts_for(falling_game())), [])

    def test_each_rule_catches_its_fault(self):
        cases = {
            "2.3 is not cleared in every attempt": lambda g: set_rung(g, ["2.3"], curve.HUMAN, (4, 2)),
            "3.4 never earns three stars": lambda g: set_rung(g, ["3.4"], curve.BRISK, (5, 0)),
            "area 6 passes more often than area 5 at noise 5": lambda g: set_rung(g, area(6), curve.SHAKY[1], (5, 0)),
            "area 7 is as hard as area 8": lambda g: [set_rung(g, area(8), r, (4, 0)) for r in curve.SHAKY],
            "second half of area 5": lambda g: [set_rung(g, area(5)[:6], curve.SHAKY[1], (3, 0)),
                                                set_rung(g, area(5)[6:], curve.SHAKY[1], (5, 0))],
            "2.5 is far harder than its area": lambda g: [set_rung(g, ["2.5"], curve.SHAKY[0], (1, 0)),
                                                          set_rung(g, ["2.5"], curve.SHAKY[1], (0, 0))],
            "8.9 is far easier than its area": lambda g: [set_rung(g, area(8), r, (2, 0)) for r in curve.SHAKY]
            + [set_rung(g, ["8.9"], r, (5, 0)) for r in curve.SHAKY],
            "three stars come in 100% of area 1": lambda g: set_rung(g, area(1), curve.HUMAN, (5, 5)),
            "three stars come in 0% of area 8": lambda g: set_rung(g, area(8), curve.HUMAN, (5, 0)),
            "three stars come more often in area 3": lambda g: set_rung(g, area(3), curve.HUMAN, (5, 5)),
            "three stars fall by 40 points from area 4 to area 5": lambda g: set_rung(g, area(5), curve.HUMAN, (5, 1)),
        }
        for words, spoil in cases.items():
            game = falling_game()
            spoil(game)
            found = faults_of(attempts_for(game))
            self.assertTrue(any(words in fault for fault in found), (words, found))

    def test_a_slow_player_who_runs_out_of_time_is_a_fault(self):
        attempts = attempts_for(falling_game())
        slow = next(a for a in attempts if a.level == "4.5" and a.rung == curve.SLOW)
        slow.outcome = "time"
        self.assertEqual(faults_of(attempts), ["4.5 is lost on the clock at 5 s a shot"])


class ClockRuleTest(unittest.TestCase):
    def test_the_clock_is_four_times_a_run_at_the_areas_pace_within_its_floors(self):
        times = {1.0: 10.0, 2.0: 20.0, 3.0: 30.0, 5.0: 50.0}
        pace = clocks.THREE_STAR_PACE
        cases = [
            # (area, slowest run at 5 s, coloured balls, clock)
            (1, 50.0, 3, 5 * round(4 * 10 * pace[1] / 5)),
            (8, 50.0, 3, 5 * round(4 * 10 * pace[8] / 5)),
            # The slow careful player's slowest run, a tenth to spare, rounded up.
            (8, 200.0, 3, 220),
            # Four seconds a coloured ball.
            (8, 50.0, 80, 320),
        ]
        for area_number, slowest, balls, expected in cases:
            self.assertEqual(clocks.clock(area_number, times, slowest, balls), expected, area_number)
        self.assertAlmostEqual(clocks.time_at({2.0: 20.0, 3.0: 26.0, 5.0: 40.0}, 2.5), 23.0)
        self.assertAlmostEqual(clocks.time_at({2.0: 20.0, 3.0: 26.0, 5.0: 40.0}, 4.0), 33.0)

    def test_tuning_rewrites_only_the_clocks(self):
        with tempfile.TemporaryDirectory() as folder:
            board = "\n".join(". . . . . . . . ." if r % 2 == 0 else " . . . . . . . ." for r in range(13))
            with open(os.path.join(folder, "area1.txt"), "w") as f:
                f.write("Meadow\ntime 300\n# a comment\nR R . . . . . . .\n" + board.split("\n", 1)[1] + "\n")
            attempts = [Attempt("1.1", noise, think, 1, "cleared", 3, think * 10.0, 300, 5, 100)
                        for noise, think in curve.RUNGS]
            changes = clocks.retune(folder, attempts)
            with open(os.path.join(folder, "area1.txt")) as f:
                text = f.read()
        expected = 5 * round(4 * 10 * clocks.THREE_STAR_PACE[1] / 5)
        self.assertEqual(changes, {"1.1": (300, expected)})
        self.assertIn("time %d\n# a comment\nR R" % expected, text)


def run_report(out, levels, player, env, *extra):
    command = [sys.executable, SCRIPT, "--fizzlecrate", player, "--out", out, "--levels-dir", levels, "--runs", "2",
               "--levels", "1.1,1.2"] + list(extra)
    return subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)


class ReportOnAClusterTest(unittest.TestCase):
    """A small report of a stand-in player over two levels, made and checked the way make does it."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="levels-report-test-")
        self.levels = os.path.join(self.folder, "levels")
        os.mkdir(self.levels)
        rows = "\n".join(". . . . . . . . ." if r % 2 == 0 else " . . . . . . . ." for r in range(1, 13))
        with open(os.path.join(self.levels, "area1.txt"), "w") as f:
            f.write("Meadow\ntime 120\nR R . . . . . . .\n%s\ntime 90\nB B . . . . . . .\n%s\n" % (rows, rows))
        self.player = os.path.join(self.folder, "player")
        with open(self.player, "w") as f:
            f.write(FAKE_PLAYER)
        os.chmod(self.player, 0o755)
        # The stand-in player runs under this process's environment when the check plays it.
        os.environ["FAKE_LEVELS"] = self.levels
        self.env = dict(os.environ)
        self.env.pop("LEVELS_SCHEDULER", None)
        self.out = os.path.join(self.folder, "out")
        os.mkdir(self.out)

    def tearDown(self):
        os.environ.pop("FAKE_LEVELS", None)
        shutil.rmtree(self.folder, ignore_errors=True)

    def read(self, name):
        with open(os.path.join(self.out, name), encoding="utf-8") as f:
            return f.read()

    def replayed(self, shift):
        """What re-playing four committed attempts finds, the player's times shifted by `shift` seconds."""
        table, _ = attemptlib.read_table(os.path.join(self.out, "report.tsv"))
        os.environ["FAKE_SHIFT"] = shift
        try:
            return stale.replay_faults(self.player, list(table.values())[:4])
        finally:
            os.environ.pop("FAKE_SHIFT", None)

    def test_the_same_report_from_a_local_cluster_and_from_an_existing_one(self):
        from distributed import LocalCluster

        made = run_report(self.out, self.levels, self.player, self.env, "--jobs", "2")
        self.assertEqual(made.returncode, 0, made.stdout)
        local = (self.read("REPORT.md"), self.read("report.tsv"))
        os.remove(os.path.join(self.out, "report.tsv"))
        with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None) as existing:
            env = dict(self.env, LEVELS_SCHEDULER=existing.scheduler_address)
            made = run_report(self.out, self.levels, self.player, env)
        self.assertEqual(made.returncode, 0, made.stdout)
        self.assertEqual((self.read("REPORT.md"), self.read("report.tsv")), local)
        self.assertIn("1.1\t1\t5\t2\tcleared", local[1])

    def test_a_report_that_no_longer_tells_the_truth_is_stale(self):
        made = run_report(self.out, self.levels, self.player, self.env, "--jobs", "2")
        self.assertEqual(made.returncode, 0, made.stdout)
        self.assertEqual(self.replayed("0"), [])
        self.assertTrue(any("plays again as" in f for f in self.replayed("0.5")))
        path = os.path.join(self.levels, "area1.txt")
        with open(path) as f:
            text = f.read()
        for changed, words in ((text.replace("time 90", "time 95"), "1.2 has a clock of 95 s, its report rows 90 s"),
                               (text.replace("B B", "B G"), "1.2 has a board its report rows were not played on")):
            with open(path, "w") as f:
                f.write(changed)
            table, boards = attemptlib.read_table(os.path.join(self.out, "report.tsv"))
            found = stale.source_faults(self.levels, table, boards)
            self.assertTrue(any(words in fault for fault in found), (words, found))
        with open(path, "w") as f:
            f.write(text)
        # A hand-made change to REPORT.md is not what the table gives.
        with open(os.path.join(self.out, "REPORT.md"), "a") as f:
            f.write("\n")
        found = stale.check(self.out, self.levels, self.player)
        self.assertEqual(found, ["REPORT.md is not what report.tsv gives (write it with make levels-report)"])


if __name__ == "__main__":
    unittest.main()
