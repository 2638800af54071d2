"""The nine music pieces: a small sequencer, phrase-built melodies and fixed arrangements.

Looping pieces are whole bars long and wrap their note tails round, so they loop
without a click, and a held chord crosses the loop point, so that the last beat
never thins out into a gap; the others end with a cadence and fade.
"""

import random

from . import synth as sy

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)


class Song:
    def __init__(self, bpm, bars, beats=4, loop=False, tail=0.0):
        self.spb = 60.0 / bpm
        self.beats = beats
        self.bars = bars
        self.length = bars * beats * self.spb + tail
        self.buf = sy.Buffer(self.length, loop)
        self._cache = {}

    def t(self, beat):
        return beat * self.spb

    def note(self, beat, dur, midi, inst, vel=1.0):
        key = (inst, midi, round(dur, 4))
        if key not in self._cache:
            self._cache[key] = render(inst, midi, dur * self.spb)
        self.buf.add(self._cache[key], self.t(beat), vel)

    def drum(self, beat, kind, vel=1.0):
        key = ("drum", kind)
        if key not in self._cache:
            self._cache[key] = {"kick": sy.kick(), "snare": sy.snare(), "hat": sy.hat(),
                                "ohat": sy.hat(open_hat=True), "clap": sy.snare(0.15, 11),
                                "tick": sy.hat(0.03, 5)}[kind]
        self.buf.add(self._cache[key], self.t(beat), vel)


def render(inst, midi, secs):
    f = sy.midi_hz(midi)
    if inst == "lead":
        return sy.voice(f, secs, "flute", 0.02, 0.2, 0.7, 0.12, vibrato=0.004)
    if inst == "square":
        return sy.lowpass(sy.voice(f, secs, "square", 0.005, 0.15, 0.5, 0.08), 0.5)
    if inst == "pluck":
        return sy.pluck(f, secs, 0.6, seed=midi)
    if inst == "bell":
        return sy.bell(f, min(secs, 0.4), 3.5, 1.6, 0.9)
    if inst == "marimba":
        return sy.voice(f, min(secs, 0.25), "marimba", 0.003, 0.22, 0.0, 0.1)
    if inst == "bass":
        return sy.lowpass(sy.voice(f, secs, "saw", 0.005, 0.2, 0.55, 0.06), 0.75)
    if inst == "pad":
        return sy.voice(f, secs, "organ", 0.25, 0.4, 0.7, 0.4, detune=0.004)
    if inst == "brass":
        return sy.lowpass(sy.voice(f, secs, "saw", 0.03, 0.2, 0.75, 0.12, vibrato=0.003), 0.55)
    raise KeyError(inst)


def degree(key, scale, d):
    """Midi note of scale degree d (0 = tonic, may be negative or above 6)."""
    octave, step = divmod(d, 7)
    return key + 12 * octave + scale[step]


def chord_tones(root_degree):
    return (root_degree, root_degree + 2, root_degree + 4)


def phrase(rng, chords, rhythm, start, end_on_tonic):
    """Scale degrees for a phrase: chord tones on beat 1, steps between, ending on the tonic."""
    out = []
    cur = start
    for bar, root in enumerate(chords):
        tones = chord_tones(root)
        rising = bar < len(chords) / 2.0
        for k, (off, dur) in enumerate(rhythm):
            last = bar == len(chords) - 1 and k == len(rhythm) - 1
            if last and end_on_tonic:
                target = [t for t in range(cur - 7, cur + 8) if t % 7 == 0]
                cur = min(target, key=lambda t: abs(t - cur))
            elif off == 0 or off == 2:
                cands = [t + 7 * o for t in tones for o in (-1, 0, 1)]
                ahead = [c for c in cands if 0 < (c - cur if rising else cur - c) <= 4]
                near = sorted(cands, key=lambda c: abs(c - cur))[:3]
                cur = rng.choice(ahead if ahead and rng.random() < 0.6 else near)
            else:
                step = rng.choice((1, 1, 2, 1))
                cur += step if (rng.random() < 0.7) == rising else -step
            if cur > 9 or cur < -1:
                cur = 8 if cur > 9 else 0
            out.append((bar, off, dur, cur))
    return out


def play_phrase(song, bar0, notes, key, scale, inst, vel, octave=0):
    for bar, off, dur, d in notes:
        song.note((bar0 + bar) * song.beats + off, dur, degree(key, scale, d) + 12 * octave, inst, vel)


def comp(song, bar0, chords, key, scale, style, vel=0.35):
    """Bass and chords under the melody."""
    for i, root in enumerate(chords):
        b = (bar0 + i) * song.beats
        bass = degree(key, scale, root) - 24
        if style == "bounce":
            for off in range(song.beats):
                song.note(b + off, 0.45, bass + (7 if off % 2 else 0), "bass", 0.55)
            for off in (0.5, 1.5, 2.5, 3.5)[:song.beats]:
                for t in chord_tones(root):
                    song.note(b + off, 0.4, degree(key, scale, t) - 12, "pluck", vel * 0.5)
        elif style == "waltz":
            song.note(b, 0.9, bass, "bass", 0.6)
            for off in (1, 2):
                for t in chord_tones(root):
                    song.note(b + off, 0.8, degree(key, scale, t) - 12, "marimba", vel * 0.6)
        elif style == "arp":
            song.note(b, 1.8, bass, "bass", 0.5)
            song.note(b + 2, 1.8, bass, "bass", 0.45)
            tones = list(chord_tones(root)) + [root + 7]
            for k in range(song.beats * 2):
                song.note(b + k * 0.5, 0.45, degree(key, scale, tones[k % 4]) - 12, "marimba", vel * 0.7)
        elif style == "pad":
            for t in chord_tones(root):
                song.note(b, song.beats - 0.1, degree(key, scale, t) - 12, "pad", vel * 0.45)
            song.note(b, song.beats - 0.2, bass, "bass", 0.35)
        elif style == "drive":
            for off in range(song.beats * 2):
                song.note(b + off * 0.5, 0.4, bass + (12 if off % 4 == 3 else 0), "bass", 0.5)
            for t in chord_tones(root):
                song.note(b, 0.9, degree(key, scale, t) - 12, "square", vel * 0.35)
                song.note(b + 2.5, 0.9, degree(key, scale, t) - 12, "square", vel * 0.3)


def beat(song, bar0, bars, pattern):
    for i in range(bars):
        b = (bar0 + i) * song.beats
        if pattern == "pop":
            for off in (0, 2):
                song.drum(b + off, "kick", 0.9)
            for off in (1, 3):
                song.drum(b + off, "snare", 0.5)
            for k in range(8):
                song.drum(b + k * 0.5, "hat", 0.25 if k % 2 else 0.35)
        elif pattern == "four":
            for off in range(4):
                song.drum(b + off, "kick", 0.9)
                song.drum(b + off + 0.5, "ohat", 0.22)
            for off in (1, 3):
                song.drum(b + off, "clap", 0.45)
        elif pattern == "shuffle":
            for off in (0, 2.67):
                song.drum(b + off, "kick", 0.85)
            song.drum(b + 1, "snare", 0.45)
            song.drum(b + 3, "snare", 0.5)
            for k in range(4):
                song.drum(b + k, "hat", 0.3)
                song.drum(b + k + 0.67, "hat", 0.2)
        elif pattern == "waltz":
            song.drum(b, "kick", 0.7)
            song.drum(b + 1, "hat", 0.25)
            song.drum(b + 2, "hat", 0.25)
        elif pattern == "light":
            song.drum(b, "kick", 0.5)
            song.drum(b + 2, "tick", 0.3)
            for k in range(4):
                song.drum(b + k + 0.5, "hat", 0.15)


RHYTHMS = {
    "even": [(0, 1), (1, 1), (2, 1), (3, 1)],
    "skip": [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)],
    "busy": [(0, 0.5), (0.5, 0.5), (1, 1), (2, 0.5), (2.5, 0.5), (3, 1)],
    "long": [(0, 2), (2, 1), (3, 1)],
    "waltz": [(0, 1), (1, 1), (2, 1)],
    "waltz2": [(0, 2), (2, 1)],
}


def aaba(song, seed, key, scale, prog_a, prog_b, rhythm, inst, style, drums, vel=0.8, octave=0, reps=1):
    rng = random.Random(seed)
    a = phrase(rng, prog_a, RHYTHMS[rhythm], 4, False)
    a_end = phrase(random.Random(seed + 1), prog_a, RHYTHMS[rhythm], 4, True)
    a_end = a[:len(a) // 2] + a_end[len(a_end) // 2:]
    b = phrase(rng, prog_b, RHYTHMS["long" if rhythm != "waltz" else "waltz2"], 6, False)
    bar = 0
    for _ in range(reps):
        for part, prog in ((a, prog_a), (a_end, prog_a), (b, prog_b), (a_end, prog_a)):
            play_phrase(song, bar, part, key, scale, inst, vel, octave)
            comp(song, bar, prog, key, scale, style)
            if drums:
                beat(song, bar, len(prog), drums)
            bar += len(prog)
    return bar


def bridge(song, key, scale, vel=0.45):
    """A tonic chord held from the last beat over the loop point into the first bar."""
    start = song.bars * song.beats - 1
    for t in chord_tones(0):
        song.note(start, 2, degree(key, scale, t) - 12, "pad", vel)
    song.note(start, 2, degree(key, scale, 0) - 24, "bass", vel)


def piece(name):
    """Returns (samples, loop) for one of the nine pieces."""
    if name == "Intro":
        s = Song(84, 12, tail=2.5)
        rng = random.Random(5)
        prog = [0, 5, 3, 4, 0, 5, 3, 4, 3, 4, 0, 0]
        mel = phrase(rng, prog, RHYTHMS["skip"], 7, True)
        play_phrase(s, 0, mel, 65, MAJOR, "bell", 0.7)
        comp(s, 0, prog, 65, MAJOR, "pad", 0.5)
        for i in range(0, 12, 2):
            s.note(i * 4, 7.5, 65 - 24, "pad", 0.3)
        return sy.finish(s.buf, peak=0.8, fade_in=0.3, fade_out=2.0), False
    if name == "Menu":
        s = Song(112, 16, tail=1.5)
        aaba(s, 11, 67, MAJOR, [0, 3, 4, 0], [5, 3, 1, 4], "skip", "lead", "bounce", "pop")
        s.note(64, 3, 67 - 12, "bell", 0.6)
        return sy.finish(s.buf, peak=0.8, fade_in=0.01, fade_out=1.2), False
    if name == "Mappa":
        s = Song(100, 16, loop=True)
        aaba(s, 23, 62, MAJOR, [0, 4, 5, 3], [3, 0, 1, 4], "busy", "marimba", "arp", "light", 0.7, 1)
        bridge(s, 62, MAJOR)
        return sy.finish(s.buf, peak=0.8), True
    if name == "Game1":
        s = Song(122, 16, loop=True)
        aaba(s, 31, 64, MAJOR, [0, 5, 3, 4], [3, 4, 2, 5], "busy", "square", "drive", "pop", 0.7, 1)
        bridge(s, 64, MAJOR)
        return sy.finish(s.buf, peak=0.8), True
    if name == "Game2":
        s = Song(116, 16, loop=True)
        aaba(s, 41, 69, MAJOR, [0, 3, 0, 4], [5, 1, 3, 4], "skip", "lead", "bounce", "shuffle", 0.8)
        bridge(s, 69, MAJOR)
        return sy.finish(s.buf, peak=0.8), True
    if name == "Game3":
        s = Song(134, 16, loop=True)
        aaba(s, 53, 62, MINOR, [0, 5, 2, 6], [3, 0, 4, 4], "busy", "square", "drive", "four", 0.7, 1)
        bridge(s, 62, MINOR)
        return sy.finish(s.buf, peak=0.8), True
    if name == "Result":
        s = Song(120, 3, tail=2.0)
        for k, d in enumerate((0, 2, 4, 7)):
            s.note(k * 0.5, 0.5, degree(60, MAJOR, d) + 12, "brass", 0.8)
        s.note(2, 2, 72, "brass", 0.9)
        s.note(2, 2, 76, "brass", 0.7)
        s.note(2, 2, 79, "brass", 0.6)
        s.note(4, 4, 84, "bell", 0.6)
        comp(s, 0, [0, 4, 0], 60, MAJOR, "pad", 0.5)
        beat(s, 0, 1, "pop")
        s.drum(8, "kick", 0.9)
        return sy.finish(s.buf, peak=0.8, fade_in=0.01, fade_out=1.5), False
    if name == "End":
        s = Song(138, 16, beats=3, loop=True)
        aaba(s, 61, 65, MAJOR, [0, 4, 4, 0], [3, 0, 4, 0], "waltz", "lead", "waltz", "waltz", 0.8)
        bridge(s, 65, MAJOR)
        return sy.finish(s.buf, peak=0.8), True
    if name == "GameOver":
        s = Song(76, 3, tail=2.5)
        for k, m in enumerate((67, 66, 65, 64)):
            s.note(k * 0.75, 0.8, m, "lead", 0.8)
        s.note(3, 3, 60, "lead", 0.8)
        for m in (48, 55, 60, 63):
            s.note(3, 5, m, "pad", 0.5)
        s.note(0, 3, 43, "bass", 0.5)
        s.note(3, 4, 36, "bass", 0.6)
        return sy.finish(s.buf, peak=0.8, fade_in=0.01, fade_out=2.0), False
    raise KeyError(name)


PIECES = ("Intro", "Menu", "Mappa", "Game1", "Game2", "Game3", "Result", "End", "GameOver")
