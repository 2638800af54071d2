"""The report's sums, its tables read back, and the curve rules catching what breaks them."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import curve  # noqa: E402
import markdown  # noqa: E402
from attempts import Attempt, parse_result  # noqa: E402


def attempts_for(rates, clock=100.0, time=20.0, stars=3):
    """Five attempts a rung for every level, cleared at the given rate: {name: {noise: cleared of 5}}."""
    out = []
    for name, by_noise in rates.items():
        for noise, cleared in by_noise.items():
            for seed in range(1, 6):
                won = seed <= cleared
                out.append(Attempt(name, noise, seed, "cleared" if won else "time", stars if won else 0,
                                   time if won else clock, clock, 10, 1000))
    return out


def falling_game():
    """Eight areas of twelve levels whose pass rates fall as the rules want."""
    rates = {}
    for area in range(1, 9):
        for level in range(1, 13):
            shaky = 5 if area < 4 else (4 if area < 8 else 3)
            rates["%d.%d" % (area, level)] = {1.0: 5, 3.0: 5, 5.0: shaky}
    return rates


def faults_of(attempts):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "REPORT.md")
        markdown.write(path, attempts, 3.0)
        return curve.faults(*markdown.read(path))


class ReportTest(unittest.TestCase):
    def test_a_result_line_becomes_an_attempt(self):
        line = "autoplay level=3.8 outcome=hole stars=0 time=12.50 allowed=300 shots=4 points=900 frames=800"
        attempt = parse_result(line, 5.0, 2)
        self.assertEqual((attempt.level, attempt.outcome, attempt.time, attempt.shots), ("3.8", "hole", 12.5, 4))
        self.assertIsNone(parse_result("fizzlecrate: wrote x.png", 1.0, 1))

    def test_the_tables_read_back_as_written(self):
        attempts = attempts_for({"1.1": {1.0: 5, 3.0: 4, 5.0: 2}, "1.2": {1.0: 5, 3.0: 5, 5.0: 1}})
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "REPORT.md")
            markdown.write(path, attempts, 3.0)
            levels, areas = markdown.read(path)
        self.assertEqual(levels["1.1"]["rate"], {1.0: 1.0, 3.0: 0.8, 5.0: 0.4})
        self.assertAlmostEqual(areas[1]["rate"][5.0], 0.3)
        self.assertAlmostEqual(areas[1]["three"], 1.0)
        self.assertAlmostEqual(areas[1]["stars"], 3.0)

    def test_a_falling_curve_holds(self):
        stars = []
        for a in attempts_for(falling_game()):
            area = int(a.level.split(".")[0])
            if area == 8 and a.cleared:
                a.stars = 2
            stars.append(a)
        self.assertEqual(faults_of(stars), [])

    def test_each_rule_catches_its_fault(self):
        cases = {
            "not cleared in every attempt": lambda r: r["2.3"].update({1.0: 4}),
            "passes more often than area": lambda r: [r["6.%d" % l].update({5.0: 5}) for l in range(1, 13)],
            "far harder than its area": lambda r: r["2.5"].update({3.0: 1, 5.0: 0}),
            "second half of area 5": lambda r: [r["5.%d" % l].update({5.0: 3 if l < 7 else 5}) for l in range(1, 13)],
        }
        for words, spoil in cases.items():
            rates = falling_game()
            spoil(rates)
            found = faults_of(attempts_for(rates))
            self.assertTrue(any(words in fault for fault in found), (words, found))

    def test_three_stars_everywhere_is_a_fault_late_in_the_game(self):
        found = faults_of(attempts_for(falling_game()))
        self.assertTrue(any("three stars in 100% of area 8" in fault for fault in found), found)


if __name__ == "__main__":
    unittest.main()
