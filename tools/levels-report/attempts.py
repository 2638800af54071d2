"""Playing levels with the automatic player and keeping what each attempt gave."""

import os
import subprocess
import tempfile
import shutil

# The columns of one attempt, as report.tsv keeps them.
FIELDS = ("level", "noise", "seed", "outcome", "stars", "time", "allowed", "shots", "points")


class Attempt:
    """One level played once by the automatic player at one skill rung."""

    def __init__(self, level, noise, seed, outcome="unfinished", stars=0, time=0.0, allowed=0.0, shots=0, points=0):
        self.level = level
        self.noise = float(noise)
        self.seed = int(seed)
        self.outcome = outcome
        self.stars = int(stars)
        self.time = float(time)
        self.allowed = float(allowed)
        self.shots = int(shots)
        self.points = int(points)

    @property
    def key(self):
        return (level_key(self.level), self.noise, self.seed)

    @property
    def cleared(self):
        return self.outcome == "cleared"

    def row(self):
        return "\t".join([self.level, fmt(self.noise), str(self.seed), self.outcome, str(self.stars),
                          "%.2f" % self.time, fmt(self.allowed), str(self.shots), str(self.points)])


def fmt(number):
    """A number without a useless fraction: 3 for 3.0, 2.5 for 2.5."""
    return ("%g" % number)


def level_key(name):
    """(area, level) of "A.L", for sorting."""
    area, level = name.split(".")
    return int(area), int(level)


def parse_result(line, noise, seed):
    """The attempt of fizzlecrate's result line "autoplay level=1.1 outcome=cleared ..."."""
    words = line.split()
    if not words or words[0] != "autoplay":
        return None
    values = dict(word.split("=", 1) for word in words[1:] if "=" in word)
    try:
        return Attempt(values["level"], noise, seed, values["outcome"], values["stars"], values["time"],
                       values["allowed"], values["shots"], values["points"])
    except (KeyError, ValueError):
        return None


def play(fizzlecrate, level, noise, seed, think):
    """Plays one attempt headless in a fresh writable directory; the attempt, or None when the run failed."""
    data = tempfile.mkdtemp(prefix="fizzle-levels-")
    try:
        # An argument list, never a shell: level names and paths are passed as they are.
        command = [fizzlecrate, "--headless", "--autoplay", "--level", level, "--noise", fmt(noise),
                   "--think", fmt(think), "--seed", str(seed), "--data", data]
        run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=False)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    if run.returncode != 0:
        return None
    for line in run.stdout.splitlines():
        attempt = parse_result(line, noise, seed)
        if attempt:
            return attempt
    return None


def read_table(path):
    """The attempts of a report.tsv; none when it does not exist."""
    attempts = {}
    if not os.path.exists(path):
        return attempts
    with open(path, encoding="utf-8") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            if len(cells) != len(FIELDS):
                continue
            attempt = Attempt(*cells)
            attempts[attempt.key] = attempt
    return attempts


def write_table(path, attempts):
    """Writes the attempts in level, rung and seed order (through a temporary file beside it)."""
    temporary = path + ".new"
    with open(temporary, "w", encoding="utf-8") as table:
        table.write("# " + "\t".join(FIELDS) + "\n")
        for key in sorted(attempts):
            table.write(attempts[key].row() + "\n")
    os.replace(temporary, path)
