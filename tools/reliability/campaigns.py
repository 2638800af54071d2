#!/usr/bin/env python3
"""The reliability campaigns: fuzzing, kills during saves, the soak and the
damaged package. Runs the sanitized fizzle_probe (and the fuzz build's
targets) one process a case and writes the figures to a Markdown report.

Every child is started with an argument list, never through a shell."""

import argparse
import concurrent.futures
import datetime
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import hostile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer", "SUMMARY: UndefinedBehavior")
ENV = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy",
           ASAN_OPTIONS="detect_leaks=1:abort_on_error=0", UBSAN_OPTIONS="print_stacktrace=1")
# A report the fuzz build could recover from is a finding too: stopping at it
# makes libFuzzer keep the input that caused it.
FUZZ_ENV = dict(ENV, UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
FINDINGS = os.path.join(ROOT, "fuzz", "findings")
# Inputs as large as the readers meet: a package XML or atlas of megabytes,
# whole pieces of music; the rest keep libFuzzer's default.
MAX_LEN = {"plist_fuzz": 4 << 20, "sprite_xml_fuzz": 4 << 20, "texts_fuzz": 4 << 20, "ogg_stream_fuzz": 256 << 10,
           "zip_fuzz": 1 << 20}


def sanitizer_report(text):
    return any(mark in text for mark in SANITIZER_MARKS)


# ---------------------------------------------------------------- fuzzing

def fuzz(fuzz_build, seconds, jobs, grow, only=None):
    """Every libFuzzer target of the fuzz build for `seconds`, over its corpus.
    New inputs go to a scratch folder; with `grow`, those that reach new code
    are merged into fuzz/corpus/ afterwards."""
    folder = os.path.join(fuzz_build, "fuzz")
    targets = sorted(n for n in os.listdir(folder) if n.endswith("_fuzz") and os.access(os.path.join(folder, n), os.X_OK)
                     and (not only or n in only))
    rows = []

    def one(name):
        corpus = os.path.join(ROOT, "fuzz", "corpus", name[: -len("_fuzz")])
        os.makedirs(corpus, exist_ok=True)
        found = tempfile.mkdtemp(prefix="fizzle-fuzz-")
        scratch = tempfile.mkdtemp(prefix="fizzle-corpus-")
        target = os.path.join(folder, name)
        args = [target, "-max_total_time=%d" % seconds, "-print_final_stats=1",
                "-artifact_prefix=%s/" % found, "-rss_limit_mb=2048", scratch, corpus]
        if name in MAX_LEN:
            args.insert(1, "-max_len=%d" % MAX_LEN[name])
        run = subprocess.run(args, env=FUZZ_ENV, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                             errors="replace", timeout=seconds + 300)
        if grow:
            subprocess.run([target, "-merge=1", corpus, scratch], env=FUZZ_ENV, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        shutil.rmtree(scratch, ignore_errors=True)
        stats = {}
        for line in run.stdout.splitlines():
            if line.startswith("stat::"):
                key, _, value = line[6:].partition(":")
                stats[key.strip()] = value.strip()
        crashes = keep_findings(name, found, run.stdout)
        shutil.rmtree(found, ignore_errors=True)
        reported = sanitizer_report(run.stdout)
        return dict(name=name, runs=stats.get("number_of_executed_units", "?"), seconds=seconds,
                    max_len=MAX_LEN.get(name, 0), corpus=len(os.listdir(corpus)),
                    findings=max(len(crashes), int(run.returncode != 0 or reported)), kept=crashes)

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        rows = list(pool.map(one, targets))
    return rows


def keep_findings(name, found, output):
    """Moves libFuzzer's crash, leak, timeout and out-of-memory inputs into
    fuzz/findings/<target>/, each beside a note with the command that replays
    it and the report's first lines. Never deleted: a fixed finding stays as
    a case that must keep passing."""
    kept = []
    for artifact in sorted(os.listdir(found)):
        folder = os.path.join(FINDINGS, name)
        os.makedirs(folder, exist_ok=True)
        shutil.move(os.path.join(found, artifact), os.path.join(folder, artifact))
        report_lines = [l for l in output.splitlines() if "ERROR:" in l or "runtime error:" in l or "SUMMARY:" in l]
        with open(os.path.join(folder, artifact + ".txt"), "w") as note:
            note.write("replay: build-fuzz/fuzz/%s fuzz/findings/%s/%s\n" % (name, name, artifact))
            note.write("".join(l + "\n" for l in report_lines[:6]))
        kept.append("fuzz/findings/%s/%s" % (name, artifact))
    return kept


# ---------------------------------------------------------- crash consistency

def kills(probe, count, seed):
    """kill -9 the save loop at random moments; each time every file must load whole."""
    rng = random.Random(seed)
    data = tempfile.mkdtemp(prefix="fizzle-kills-")
    torn = 0
    during = 0
    last = {}
    try:
        for _ in range(count):
            child = subprocess.Popen([probe, "save-loop", data], env=ENV, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL)
            child.stdout.readline()
            time.sleep(rng.uniform(0.0, 0.05))
            child.send_signal(signal.SIGKILL)
            child.wait()
            child.stdout.close()
            check = subprocess.run([probe, "check-saves", data], env=ENV, stdout=subprocess.PIPE, text=True)
            if check.returncode != 0:
                torn += 1
            now = {}
            for line in check.stdout.splitlines():
                key, _, value = line.partition(": ")
                if value.isdigit():
                    now[key] = int(value)
            # The loop saves without pause once started: a counter that moved
            # means the kill fell among the saves.
            if now and now != last:
                during += 1
            last = now
    finally:
        shutil.rmtree(data, ignore_errors=True)
    return dict(kills=count, during=during, torn=torn, files=len(last))


# ------------------------------------------------------------------- the soak

def soak(probe, frames, seed):
    data = tempfile.mkdtemp(prefix="fizzle-soak-")
    started = time.time()
    run = subprocess.run([probe, "soak", os.path.join(ROOT, "package"), data, str(frames), str(seed)], env=ENV,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace")
    shutil.rmtree(data, ignore_errors=True)
    said = {}
    for line in run.stdout.splitlines():
        key, _, value = line.partition(":")
        said[key] = value.strip()
    # Exit 5: a scene of the game was never reached, so it was not tested.
    return dict(frames=frames, rc=run.returncode, sanitizer=sanitizer_report(run.stderr), visited=said.get("visited", ""),
                missed=said.get("not visited", ""), screens=said.get("game screens", ""),
                won=said.get("levels won", "?"), seconds=round(time.time() - started))


# --------------------------------------------------------- the damaged package

DAMAGES = ("missing", "halved", "noise")


def package_files(sample):
    """(relative path, window size) of every package file; one of each kind when sampling."""
    out = []
    base = os.path.join(ROOT, "package")
    for folder, _, names in os.walk(base):
        for name in sorted(names):
            rel = os.path.relpath(os.path.join(folder, name), base)
            # Licences and notes travel with the package; the game never reads them.
            if name.endswith(".txt"):
                continue
            size = "768x1024" if rel.startswith("ipad/") else "320x480"
            out.append((rel, size))
    out.sort()
    if not sample:
        return out
    chosen = {}
    for rel, size in out:
        kind = os.path.splitext(rel)[1].lower()
        if rel.startswith("iphone/") or rel == "levels.tumboproj":
            chosen.setdefault(kind, (rel, size))
    return sorted(chosen.values())


def damaged_copy(rel, how, rng):
    """A copy of the package (hard links) with one file damaged."""
    root = tempfile.mkdtemp(prefix="fizzle-pkg-")
    shutil.copytree(os.path.join(ROOT, "package"), root, dirs_exist_ok=True, copy_function=os.link)
    path = os.path.join(root, rel)
    with open(path, "rb") as f:
        data = f.read()
    os.unlink(path)
    if how == "halved":
        data = data[: len(data) // 2]
    elif how == "noise":
        data = bytes(rng.getrandbits(8) for _ in range(len(data)))
    if how != "missing":
        with open(path, "wb") as f:
            f.write(data)
    return root


def package_case(probe, rel, size, how, seed):
    rng = random.Random("%s/%s/%d" % (rel, how, seed))
    root = damaged_copy(rel, how, rng)
    data = tempfile.mkdtemp(prefix="fizzle-data-")
    try:
        # Frames of 1/20 s: the same scenes and times in a third of the frames.
        run = subprocess.run([probe, "session", root, data, size, "4000", "0.05"], env=ENV, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True, errors="replace", timeout=900)
    finally:
        shutil.rmtree(root, ignore_errors=True)
        shutil.rmtree(data, ignore_errors=True)
    # An atlas is looked for under each of its picture extensions: a missing one is named by the first.
    stem = os.path.splitext(rel)[0]
    named = [l for l in run.stderr.splitlines()
             if l.startswith("W/files: ") and os.path.splitext(l.split(" ")[1])[0].endswith("/" + stem)]
    return dict(file=rel, damage=how, rc=run.returncode, sanitizer=sanitizer_report(run.stderr),
                warned=len(named), stdout=run.stdout, stderr=run.stderr[-2000:])


def case_failed(c):
    """A crash, a sanitizer report, false progress or a file named more than once."""
    return c["rc"] not in (0, 4) or c["sanitizer"] or c["warned"] > 1


def unread_files(cases):
    """Files that none of their three damages made the game name: the session
    never reads them (balls of other colours, other areas' sets, the endings,
    sounds not played) or reads them with a loader that does not report."""
    named = {}
    for c in cases:
        named[c["file"]] = named.get(c["file"], 0) + c["warned"]
    return {f for f, n in named.items() if n == 0}


def damaged_package(probe, sample, jobs, seed):
    cases = [(rel, size, how) for rel, size in package_files(sample) for how in DAMAGES]
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        return list(pool.map(lambda c: package_case(probe, c[0], c[1], c[2], seed), cases))


# ------------------------------------------------------------------ the report

def report(path, figures):
    now = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    lines = ["# Reliability", "", "Written by `make reliability` (tools/reliability/campaigns.py) on %s." % now, ""]
    if "fuzz" in figures:
        rows = figures["fuzz"]
        lines += ["## Fuzzing", "",
                  "Every libFuzzer target of `fuzz/` (ASan + UBSan + libFuzzer), %d s each, over its corpus in "
                  "`fuzz/corpus/`." % (rows[0]["seconds"] if rows else 0), "",
                  "| target | executions | largest input | corpus files | findings |", "|---|---|---|---|---|"]
        lines += ["| %s | %s | %s | %d | %d |" % (r["name"], r["runs"], "%d KiB" % (r["max_len"] >> 10)
                                                  if r.get("max_len") else "libFuzzer's default", r["corpus"],
                                                  r["findings"]) for r in rows]
        kept = [k for r in rows for k in r.get("kept", [])]
        lines += [""] + (["Findings kept, each with the command that replays it beside it (`.txt`):", ""] +
                         ["- `%s`" % k for k in kept] + [""] if kept else [])
        lines += [UNINSTRUMENTED, ""]
    if "kills" in figures:
        k = figures["kills"]
        lines += ["## Kills during saves", "",
                  "`kill -9` at random moments while the progress record, the achievements file, the pending "
                  "score, the refused ids and the \"finish\" marker are saved in a loop; after each kill every "
                  "file is loaded through the game's loaders and must be a whole record of one save.", "",
                  "- kills: %d, each after every file had been saved once; %d of them found a file changed since "
                  "the kill before" % (k["kills"], k["during"]), "- torn or reset records: %d" % k["torn"],
                  "- files checked after each kill: %d" % k["files"], ""]
    if "soak" in figures:
        s = figures["soak"]
        lines += ["## Soak", "",
                  "The walker through the scenes, the game's automatic player in its levels, in turns with random "
                  "touches (downs, moves, ups, cancels, frame times from 0 to 0.25 s); its turns go out of their way "
                  "in turn for a pause and resume, the menu's intro replay and the map's tutorial. Half from a fresh "
                  "record and half from one where every level but the first holds a star, so that winning it brings "
                  "the endings; under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.", "",
                  "- frames: %d (%d s); levels won: %s" % (s["frames"], s["seconds"], s.get("won", "?")),
                  "- exit code: %d; sanitizer reports: %s" % (s["rc"], "yes" if s["sanitizer"] else "none"),
                  "- scenes visited: %s" % s["visited"],
                  "- scenes of the game not visited: %s" % (s.get("missed") or "none"),
                  "- the game scene's own screens seen: %s" % (s.get("screens") or "none"), ""]
    if "package" in figures:
        cases = figures["package"]
        unread = unread_files(cases)
        read = [c for c in cases if c["file"] not in unread]
        crashed = [c for c in cases if c["rc"] not in (0, 3, 4) or c["sanitizer"]]
        progress = [c for c in cases if c["rc"] == 3]
        twice = [c for c in cases if c["warned"] > 1]
        unnamed = [c for c in read if c["warned"] == 0]
        stuck = [c for c in cases if c["rc"] == 4]
        lines += ["## Damaged package", "",
                  "Each package file in turn removed, halved and replaced by random bytes; each case a sanitized "
                  "session from the logos into level 1.1, lost on time, to the game-over scene and back to the menu "
                  "(iphone files at 320x480, ipad files at 768x1024; frames of 1/20 s).", "",
                  "- cases: %d (%d files)" % (len(cases), len(cases) // len(DAMAGES)),
                  "- crashes or sanitizer reports: %d" % len(crashed),
                  "- false progress saved: %d" % len(progress),
                  "- files named more than once: %d" % len(twice),
                  "- files the session reads: %d; their cases without the `W/files:` line: %d (a halved or noisy "
                  "file the loader could still use in part, e.g. the top of a JPEG or the glyphs before the cut)"
                  % (len(read) // len(DAMAGES), len(unnamed)),
                  "- files the session never reads, or reads through a loader that does not report "
                  "(`common/controller.xml`, `common/settings.xml` keep their defaults): %d" % len(unread),
                  "- sessions that could not go on: %d" % len(stuck), ""]
        for title, group in (("Crashes", crashed), ("Could not go on", stuck), ("Read but not named", unnamed)):
            if group:
                lines += ["### %s" % title, ""] + ["- `%s` %s (exit %d, named %d times)" % (
                    c["file"], c["damage"], c["rc"], c["warned"]) for c in group[:80]] + [""]
    if "hostile" in figures:
        cases = figures["hostile"]
        lines += ["## Hostile files and folders", "", hostile.__doc__.replace("\n", " ").strip(), "",
                  "| case | exit | sanitizer report | as it should be | what the game said first |",
                  "|---|---|---|---|---|"]
        lines += ["| %s | %s | %s | %s | %s |" % (c["case"], c["rc"], "yes" if c["sanitizer"] else "none",
                                                "yes" if c["ok"] else "**no**",
                                                "; ".join("`%s`" % short_line(l) for l in c["said"][:1]) or "nothing")
                  for c in cases]
        lines += [""]
    with open(path, "w") as f:
        f.write("\n".join(lines))


def short_line(line):
    """A line of the game's stderr without its temporary folder."""
    parts = line.split("/")
    for i, part in enumerate(parts):
        if part.startswith("fizzle-hostile-"):
            return "/".join(parts[:i]) + "/…/" + "/".join(parts[i + 2:])
    return line


UNINSTRUMENTED = (
    "TinyXML, libvorbisfile, libpng and SDL_image come from Debian's binary packages, built without coverage "
    "instrumentation: libFuzzer sees the game's own parsing code and everything those libraries hand back, but "
    "not the branches inside them, so it mutates blindly there. Building them from their Debian source packages "
    "with `-fsanitize=fuzzer-no-link,address` is the way to reach inside; it is not done here because it needs a "
    "`deb-src` entry and a rebuild of four libraries in the fuzz build's own prefix, which this campaign's time "
    "did not allow. AddressSanitizer still checks every byte our code reads from what they return.")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--probe", required=True, help="the sanitized fizzle_probe")
    parser.add_argument("--fuzz-build", help="the fuzz build folder (skips fuzzing when absent)")
    parser.add_argument("--fuzz-seconds", type=int, default=600)
    parser.add_argument("--fuzz-targets", help="only these targets, comma-separated (e.g. image_fuzz)")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--soak-frames", type=int, default=100000)
    parser.add_argument("--package-sample", action="store_true", help="one file of each kind")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--grow-corpus", action="store_true", help="merge new fuzz inputs into fuzz/corpus/")
    parser.add_argument("--parts", default="fuzz,kills,soak,package,hostile", help="which campaigns, comma-separated")
    parser.add_argument("--figures", help="JSON file the figures of each part are merged into (and read from)")
    parser.add_argument("--report", help="Markdown file to write")
    args = parser.parse_args()
    parts = set(args.parts.split(","))

    figures = {}
    if args.figures and os.path.exists(args.figures):
        with open(args.figures) as f:
            figures = json.load(f)
    failed = False
    if args.fuzz_build and "fuzz" in parts:
        only = set(args.fuzz_targets.split(",")) if args.fuzz_targets else None
        rows = fuzz(args.fuzz_build, args.fuzz_seconds, args.jobs, args.grow_corpus, only)
        print("fuzz:", rows, flush=True)
        failed = failed or any(r["findings"] for r in rows)
        # Targets run again replace their earlier figures.
        kept = [r for r in figures.get("fuzz", []) if r["name"] not in {n["name"] for n in rows}]
        figures["fuzz"] = sorted(kept + rows, key=lambda r: r["name"])
    if "kills" in parts:
        figures["kills"] = kills(args.probe, args.kills, args.seed)
        print("kills:", figures["kills"], flush=True)
        failed = failed or figures["kills"]["torn"] > 0
    if "soak" in parts:
        figures["soak"] = soak(args.probe, args.soak_frames, args.seed)
        print("soak:", figures["soak"], flush=True)
        if figures["soak"]["missed"]:
            print("soak: scenes not visited: %s" % figures["soak"]["missed"], flush=True)
        failed = failed or figures["soak"]["rc"] != 0 or figures["soak"]["sanitizer"]
    if "package" in parts:
        figures["package"] = damaged_package(args.probe, args.package_sample, args.jobs, args.seed)
        bad = [c for c in figures["package"] if case_failed(c)]
        unread = unread_files(figures["package"])
        for c in figures["package"]:
            if c["file"] not in unread and c["damage"] == "missing" and c["warned"] != 1:
                bad.append(c)
        for c in bad:
            print("package: %s %s exit %d named %d\n%s%s" % (c["file"], c["damage"], c["rc"], c["warned"],
                                                              c["stdout"], c["stderr"]), flush=True)
        print("package: %d cases, %d not as they should be" % (len(figures["package"]), len(bad)), flush=True)
        failed = failed or bool(bad)
    if "hostile" in parts:
        figures["hostile"] = hostile.run(args.probe, ROOT, ENV, sanitizer_report, args.jobs)
        for c in figures["hostile"]:
            print("hostile: %s: exit %s%s%s" % (c["case"], c["rc"], " sanitizer report" if c["sanitizer"] else "",
                                                "" if c["ok"] else " NOT AS IT SHOULD BE"), flush=True)
        failed = failed or any(not c["ok"] for c in figures["hostile"])
    if args.figures:
        with open(args.figures, "w") as f:
            json.dump(figures, f)
    if args.report:
        report(args.report, figures)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
