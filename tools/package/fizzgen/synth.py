"""A small deterministic synthesizer: wavetable voices, drums, noise, mixing and Ogg output.

Everything runs on plain Python floats at 22050 Hz, mono. Buffers are array('f').
A looping buffer wraps the tails of its notes around to the start, so that the last
sample flows into the first one without a click.
"""

import math
import os
import random
import subprocess
import tempfile
import wave
from array import array

RATE = 22050
TABLE = 2048


def _table(fn):
    return array("f", [fn(2 * math.pi * i / TABLE) for i in range(TABLE)])


def _additive(partials):
    def fn(x):
        return sum(a * math.sin(n * x) for n, a in partials)
    t = _table(fn)
    peak = max(abs(v) for v in t) or 1.0
    return array("f", [v / peak for v in t])


WAVES = {
    "sine": _table(math.sin),
    "triangle": _additive([(n, (1.0 / (n * n)) * (-1 if (n // 2) % 2 else 1)) for n in range(1, 16, 2)]),
    "square": _additive([(n, 1.0 / n) for n in range(1, 14, 2)]),
    "saw": _additive([(n, 1.0 / n) for n in range(1, 12)]),
    "organ": _additive([(1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15), (6, 0.08)]),
    "marimba": _additive([(1, 1.0), (4, 0.25), (10, 0.06)]),
    "flute": _additive([(1, 1.0), (2, 0.18), (3, 0.06)]),
}


def midi_hz(n):
    return 440.0 * 2 ** ((n - 69) / 12.0)


class Buffer:
    """A mono float buffer of a fixed length; loop=True wraps writes around."""

    def __init__(self, seconds, loop=False):
        self.n = int(round(seconds * RATE))
        self.data = array("f", bytes(4 * self.n))
        self.loop = loop

    def add(self, samples, start, gain=1.0):
        i0 = int(round(start * RATE))
        d, n = self.data, self.n
        for k, v in enumerate(samples):
            i = i0 + k
            if i >= n:
                if not self.loop:
                    break
                i %= n
            elif i < 0:
                continue
            d[i] += v * gain


def voice(freq, dur, wave_name="sine", attack=0.01, decay=0.3, sustain=0.6, release=0.15, vibrato=0.0,
          glide=0.0, detune=0.0):
    """One note of a wavetable voice with an ADSR envelope; returns its samples (with release tail)."""
    table = WAVES[wave_name]
    total = int((dur + release) * RATE)
    out = array("f", bytes(4 * total))
    phase = 0.0
    phase2 = 0.0
    inc0 = freq * TABLE / RATE
    n_att = max(1, int(attack * RATE))
    n_dec = max(1, int(decay * RATE))
    n_on = int(dur * RATE)
    n_rel = max(1, total - n_on)
    level_at_release = None
    for i in range(total):
        if i < n_att:
            env = i / n_att
        elif i < n_att + n_dec:
            env = 1.0 - (1.0 - sustain) * (i - n_att) / n_dec
        else:
            env = sustain
        if i >= n_on:
            if level_at_release is None:
                level_at_release = env
            env = level_at_release * (1.0 - (i - n_on) / n_rel) ** 2
        inc = inc0
        if glide:
            inc = inc0 * (1.0 + glide * max(0.0, 1.0 - i / (0.06 * RATE)))
        if vibrato and i > 0.15 * RATE:
            inc *= 1.0 + vibrato * math.sin(2 * math.pi * 5.5 * i / RATE)
        phase = (phase + inc) % TABLE
        v = table[int(phase)]
        if detune:
            phase2 = (phase2 + inc * (1.0 + detune)) % TABLE
            v = 0.5 * (v + table[int(phase2)])
        out[i] = v * env
    return out


def pluck(freq, dur, brightness=0.5, seed=0):
    """Karplus-Strong plucked string."""
    rnd = random.Random(seed)
    period = max(2, int(RATE / freq))
    ring = [rnd.uniform(-1, 1) for _ in range(period)]
    total = int((dur + 0.2) * RATE)
    out = array("f", bytes(4 * total))
    k = 0.5 + 0.49 * brightness
    prev = 0.0
    for i in range(total):
        j = i % period
        v = ring[j]
        nv = 0.996 * (k * v + (1 - k) * prev)
        prev = v
        ring[j] = nv
        fade = 1.0 if i < dur * RATE else max(0.0, 1.0 - (i - dur * RATE) / (0.2 * RATE))
        out[i] = v * fade
    return out


def bell(freq, dur, ratio=3.5, index=2.0, decay=1.2):
    """FM bell: bright attack, long ringing decay."""
    total = int((dur + decay) * RATE)
    out = array("f", bytes(4 * total))
    w = 2 * math.pi * freq / RATE
    for i in range(total):
        t = i / RATE
        env = math.exp(-t * 3.0 / (dur + decay))
        mod = index * env * math.sin(w * ratio * i)
        out[i] = math.sin(w * i + mod) * env * min(1.0, i / 60.0)
    return out


def noise(dur, seed, color=0.0, env_decay=None):
    """White (color 0) to darker (color near 1) noise with an optional exponential decay."""
    rnd = random.Random(seed)
    total = int(dur * RATE)
    out = array("f", bytes(4 * total))
    prev = 0.0
    for i in range(total):
        v = rnd.uniform(-1, 1)
        prev = prev * color + v * (1 - color)
        env = 1.0 if env_decay is None else math.exp(-i / (env_decay * RATE))
        out[i] = prev * env * (1.0 / (1.0 - color * 0.7))
    return out


def kick(dur=0.35, f0=140.0, f1=46.0):
    total = int(dur * RATE)
    out = array("f", bytes(4 * total))
    ph = 0.0
    for i in range(total):
        t = i / RATE
        f = f1 + (f0 - f1) * math.exp(-t * 28)
        ph += 2 * math.pi * f / RATE
        out[i] = math.sin(ph) * math.exp(-t * 9) * min(1.0, i / 30.0)
    return out


def snare(dur=0.22, seed=7):
    nz = noise(dur, seed, 0.2, 0.06)
    total = len(nz)
    for i in range(total):
        t = i / RATE
        nz[i] = 0.7 * nz[i] + 0.45 * math.sin(2 * math.pi * 190 * t) * math.exp(-t * 30)
    return nz


def hat(dur=0.06, seed=3, open_hat=False):
    nz = noise(dur if not open_hat else 0.25, seed, 0.0, 0.015 if not open_hat else 0.08)
    prev = 0.0
    for i in range(len(nz)):
        v = nz[i]
        nz[i] = v - prev
        prev = v
    return nz


def sweep(f0, f1, dur, wave_name="sine", curve=1.0, attack=0.005, release=0.05):
    table = WAVES[wave_name]
    total = int(dur * RATE)
    out = array("f", bytes(4 * total))
    ph = 0.0
    for i in range(total):
        t = i / max(1, total - 1)
        f = f0 + (f1 - f0) * (t ** curve)
        ph = (ph + f * TABLE / RATE) % TABLE
        env = min(1.0, i / max(1, attack * RATE), (total - i) / max(1, release * RATE))
        out[i] = table[int(ph)] * env
    return out


def lowpass(samples, amount):
    """One-pole low-pass; amount 0 (none) .. close to 1 (dark)."""
    out = array("f", samples)
    prev = 0.0
    for i, v in enumerate(out):
        prev = prev * amount + v * (1 - amount)
        out[i] = prev
    return out


def finish(buf, peak=0.89, fade_in=0.0, fade_out=0.0):
    """Normalise, soft-clip and fade; returns 16-bit samples."""
    d = buf.data if isinstance(buf, Buffer) else buf
    top = max(1e-9, max(abs(v) for v in d))
    k = peak / top
    n = len(d)
    fi, fo = int(fade_in * RATE), int(fade_out * RATE)
    out = array("h", bytes(2 * n))
    for i, v in enumerate(d):
        x = v * k
        x = math.tanh(x * 1.1) / math.tanh(1.1)
        if fi and i < fi:
            x *= i / fi
        if fo and i > n - fo:
            x *= (n - i) / fo
        out[i] = int(max(-32767, min(32767, round(x * 32767))))
    return out


def to_ogg(samples, serial, quality=1):
    """Encode 16-bit mono samples at 22050 Hz with oggenc (fixed serial: same bytes every run)."""
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, "in.wav")
        ogg_path = os.path.join(tmp, "out.ogg")
        with wave.open(wav_path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(samples.tobytes())
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", str(serial), "-o", ogg_path, wav_path],
                       check=True)
        with open(ogg_path, "rb") as f:
            return f.read()


def decoded_peak(ogg):
    """The largest sample magnitude of an Ogg Vorbis stream as a decoder gives it back (oggdec)."""
    with tempfile.TemporaryDirectory() as tmp:
        ogg_path = os.path.join(tmp, "in.ogg")
        raw_path = os.path.join(tmp, "out.raw")
        with open(ogg_path, "wb") as f:
            f.write(ogg)
        subprocess.run(["oggdec", "-Q", "-R", "-b", "16", "-e", "0", "-s", "1", "-o", raw_path, ogg_path],
                       check=True)
        pcm = array("h")
        with open(raw_path, "rb") as f:
            pcm.frombytes(f.read())
        return max((abs(v) for v in pcm), default=0)


def to_ogg_with_headroom(samples, serial, quality=1, ceiling_db=-1.0):
    """to_ogg, the samples turned down until the decoded stream peaks at most ceiling_db dBFS:
    the codec's ripple lifts peaks above the samples it was given."""
    ceiling = 32767 * 10 ** (ceiling_db / 20.0)
    gain = 1.0
    for _ in range(6):
        scaled = samples if gain == 1.0 else array("h", (int(round(v * gain)) for v in samples))
        ogg = to_ogg(scaled, serial, quality)
        peak = decoded_peak(ogg)
        if peak <= ceiling:
            return ogg
        gain *= 0.98 * ceiling / peak
    raise RuntimeError("no headroom after six tries")
