"""Playing levels with the automatic player and keeping what each attempt gave."""

import os
import shlex
import subprocess
import tempfile
import shutil

# The columns of one attempt, as report.tsv keeps them.
FIELDS = ("level", "noise", "think", "seed", "outcome", "stars", "time", "allowed", "shots", "points")


class Attempt:
    """One level played once by the automatic player at one rung: aim noise and pace (think)."""

    def __init__(self, level, noise, think, seed, outcome="unfinished", stars=0, time=0.0, allowed=0.0, shots=0,
                 points=0):
        self.level = level
        self.noise = float(noise)
        self.think = float(think)
        self.seed = int(seed)
        self.outcome = outcome
        self.stars = int(stars)
        self.time = float(time)
        self.allowed = float(allowed)
        self.shots = int(shots)
        self.points = int(points)

    @property
    def key(self):
        return (level_key(self.level), self.rung, self.seed)

    @property
    def rung(self):
        return (self.noise, self.think)

    @property
    def cleared(self):
        return self.outcome == "cleared"

    def row(self):
        return "\t".join([self.level, fmt(self.noise), fmt(self.think), str(self.seed), self.outcome, str(self.stars),
                          "%.2f" % self.time, fmt(self.allowed), str(self.shots), str(self.points)])


def fmt(number):
    """A number without a useless fraction: 3 for 3.0, 2.5 for 2.5."""
    return ("%g" % number)


def level_key(name):
    """(area, level) of "A.L", for sorting."""
    area, level = name.split(".")
    return int(area), int(level)


def parse_result(line, noise, think, seed):
    """The attempt of fizzlecrate's result line "autoplay level=1.1 outcome=cleared ..."."""
    words = line.split()
    if not words or words[0] != "autoplay":
        return None
    values = dict(word.split("=", 1) for word in words[1:] if "=" in word)
    try:
        return Attempt(values["level"], noise, think, seed, values["outcome"], values["stars"], values["time"],
                       values["allowed"], values["shots"], values["points"])
    except (KeyError, ValueError):
        return None


def play(fizzlecrate, level, noise, think, seed):
    """Plays one attempt headless in a fresh writable directory; the attempt, or None when the run failed."""
    data = tempfile.mkdtemp(prefix="fizzle-levels-")
    try:
        # An argument list, never a shell: level names and paths are passed as they are.
        # A cross build's player runs in the emulator FIZZLE_EMULATOR names, as the other tests' do.
        command = shlex.split(os.environ.get("FIZZLE_EMULATOR", "")) + [fizzlecrate, "--headless", "--autoplay", "--level", level, "--noise", fmt(noise),
                   "--think", fmt(think), "--seed", str(seed), "--data", data]
        run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=False)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    if run.returncode != 0:
        return None
    for line in run.stdout.splitlines():
        attempt = parse_result(line, noise, think, seed)
        if attempt:
            return attempt
    return None


def read_table(path):
    """(attempts, boards) of a report.tsv: {key: Attempt} and {level: digest of the board it was played on};
    none when it does not exist."""
    attempts = {}
    boards = {}
    if not os.path.exists(path):
        return attempts, boards
    with open(path, encoding="utf-8") as table:
        for line in table:
            cells = line.rstrip("\n").split("\t")
            if cells[0] == "# board" and len(cells) == 3:
                boards[cells[1]] = cells[2]
            if line.startswith("#") or len(cells) != len(FIELDS):
                continue
            attempt = Attempt(*cells)
            attempts[attempt.key] = attempt
    return attempts, boards


def write_table(path, attempts, boards):
    """Writes the boards played on and the attempts in level, rung and seed order (through a temporary
    file beside it)."""
    temporary = path + ".new"
    with open(temporary, "w", encoding="utf-8") as table:
        for level in sorted(boards, key=level_key):
            table.write("# board\t%s\t%s\n" % (level, boards[level]))
        table.write("# " + "\t".join(FIELDS) + "\n")
        for key in sorted(attempts):
            table.write(attempts[key].row() + "\n")
    os.replace(temporary, path)
