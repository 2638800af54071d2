"""The twenty sound effects, each built from the synthesizer's voices."""

import math
import random
from array import array

from . import synth as sy


def _mix(length, parts):
    buf = sy.Buffer(length)
    for samples, start, gain in parts:
        buf.add(samples, start, gain)
    return buf


def _env(samples, attack=0.002, decay=None):
    out = array("f", samples)
    n = len(out)
    for i in range(n):
        e = min(1.0, i / max(1, attack * sy.RATE))
        if decay:
            e *= math.exp(-i / (decay * sy.RATE))
        out[i] *= e
    return out


def _bandnoise(dur, seed, f0, f1, q=0.96):
    """Noise through a resonant band-pass whose centre glides from f0 to f1."""
    rnd = random.Random(seed)
    n = int(dur * sy.RATE)
    out = array("f", bytes(4 * n))
    y1 = y2 = 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        f = f0 + (f1 - f0) * t
        w = 2 * math.pi * f / sy.RATE
        c = 2 * q * math.cos(w)
        x = rnd.uniform(-1, 1)
        y = x * (1 - q) + c * y1 - q * q * y2
        y2, y1 = y1, y
        out[i] = y * 3.0 * math.sin(math.pi * t)
    return out


def effect(name):
    """16-bit samples of one effect (file name without extension)."""
    if name == "Tap":
        b = _mix(0.12, [(sy.sweep(1400, 900, 0.05, "sine", 1.0, 0.001, 0.03), 0, 0.9),
                        (_env(sy.noise(0.01, 1), decay=0.003), 0, 0.3)])
    elif name == "Indietro":
        b = _mix(0.22, [(sy.voice(880, 0.06, "triangle", 0.002, 0.05, 0.6, 0.04), 0, 0.8),
                        (sy.voice(587, 0.08, "triangle", 0.002, 0.06, 0.6, 0.06), 0.08, 0.8)])
    elif name == "PremiPausa":
        b = _mix(0.3, [(sy.sweep(500, 760, 0.08, "sine", 0.6, 0.002, 0.04), 0, 0.9),
                       (sy.sweep(760, 520, 0.1, "sine", 1.0, 0.002, 0.06), 0.1, 0.7)])
    elif name == "Achievement":
        notes = (72, 76, 79, 84, 88)
        parts = [(sy.bell(sy.midi_hz(m), 0.3, 3.5, 1.4, 0.8), i * 0.09, 0.6) for i, m in enumerate(notes)]
        parts.append((_bandnoise(0.9, 4, 5000, 9000, 0.9), 0.3, 0.25))
        b = _mix(1.6, parts)
    elif name == "BolleAttaccate":
        b = _mix(0.25, [(_env(sy.sweep(320, 180, 0.08, "sine", 1.0, 0.001, 0.05), decay=0.03), 0, 0.9),
                        (_env(sy.noise(0.04, 2, 0.7), decay=0.01), 0, 0.4),
                        (sy.sweep(900, 1500, 0.05, "sine", 0.5, 0.002, 0.03), 0.03, 0.25)])
    elif name == "BolleEsplodono":
        rnd = random.Random(13)
        parts = []
        for i in range(6):
            f = rnd.uniform(600, 1400)
            parts.append((sy.sweep(f, f * 1.8, 0.04, "sine", 0.5, 0.001, 0.02), i * 0.035, 0.5))
        parts.append((_env(sy.noise(0.35, 3, 0.3), decay=0.08), 0, 0.5))
        parts.append((_bandnoise(0.4, 5, 3000, 7000, 0.85), 0.04, 0.3))
        b = _mix(0.5, parts)
    elif name == "BonusPreso":
        parts = [(sy.sweep(500, 1800, 0.45, "triangle", 0.8, 0.01, 0.15), 0, 0.6)]
        for i, m in enumerate((79, 83, 86, 91)):
            parts.append((sy.bell(sy.midi_hz(m), 0.2, 3.0, 1.0, 0.5), 0.08 + i * 0.07, 0.45))
        b = _mix(0.9, parts)
    elif name in ("LancioSfera1", "LancioSfera2"):
        up = name == "LancioSfera1"
        b = _mix(0.4, [(_bandnoise(0.32, 21 if up else 22, 600 if up else 900, 2400 if up else 1500, 0.93), 0, 1.0),
                       (sy.sweep(300 if up else 420, 600 if up else 300, 0.18, "sine", 1.0, 0.005, 0.1), 0, 0.35)])
    elif name == "ResocontoStella":
        b = _mix(1.3, [(sy.bell(sy.midi_hz(84), 0.3, 3.5, 1.8, 0.9), 0, 0.7),
                       (sy.bell(sy.midi_hz(91), 0.3, 3.5, 1.2, 0.8), 0.06, 0.5),
                       (_bandnoise(0.6, 8, 6000, 9000, 0.9), 0.02, 0.2)])
    elif name == "RimbalzoMuro":
        b = _mix(0.25, [(_env(sy.sweep(260, 140, 0.12, "triangle", 1.0, 0.001, 0.05), decay=0.04), 0, 1.0),
                        (_env(sy.noise(0.03, 9, 0.5), decay=0.008), 0, 0.6)])
    elif name == "StelllaScompare":
        parts = [(sy.sweep(1600, 400, 0.5, "triangle", 0.7, 0.005, 0.2), 0, 0.5)]
        for i, m in enumerate((88, 84, 79)):
            parts.append((sy.bell(sy.midi_hz(m), 0.15, 3.0, 1.0, 0.4), i * 0.1, 0.35))
        b = _mix(0.9, parts)
    elif name == "TempoFinito":
        parts = []
        for i, m in enumerate((67, 63, 58)):
            parts.append((sy.lowpass(sy.voice(sy.midi_hz(m), 0.28, "saw", 0.01, 0.1, 0.8, 0.1), 0.5), i * 0.3, 0.6))
            parts.append((sy.lowpass(sy.voice(sy.midi_hz(m - 12), 0.28, "square", 0.01, 0.1, 0.8, 0.1), 0.6),
                          i * 0.3, 0.4))
        b = _mix(1.4, parts)
    elif name == "TeschioPreso":
        b = _mix(1.3, [(sy.kick(0.9, 90, 30), 0, 1.0),
                       (_env(sy.noise(1.1, 17, 0.85), decay=0.35), 0, 0.9),
                       (_env(sy.noise(0.2, 18, 0.2), decay=0.04), 0, 0.6)])
    elif name == "Timer10sec":
        parts = []
        for i in range(20):
            hi = i % 2 == 0
            g = 0.35 + 0.5 * i / 19.0
            tick = _env(sy.sweep(2200 if hi else 1600, 1800 if hi else 1300, 0.03, "triangle", 1.0, 0.001, 0.02),
                        decay=0.012)
            parts.append((tick, i * 0.5, g))
            if i >= 14 and hi:
                parts.append((sy.voice(sy.midi_hz(81), 0.08, "square", 0.002, 0.05, 0.5, 0.04), i * 0.5, 0.15))
        b = _mix(10.0, parts)
    elif name in ("Topo_Volo1", "Topo_Volo2"):
        first = name == "Topo_Volo1"
        rnd = random.Random(31 if first else 32)
        parts = []
        t = 0.0
        for i in range(4 if first else 3):
            f0 = rnd.uniform(1800, 2400)
            parts.append((sy.voice(f0, 0.07, "triangle", 0.005, 0.04, 0.7, 0.03, glide=-0.25), t, 0.5))
            t += 0.09
        parts.append((sy.sweep(900 if first else 1500, 2600 if first else 700, 0.5, "sine", 0.6, 0.01, 0.15), t, 0.4))
        parts.append((_bandnoise(0.6, 33 if first else 34, 800, 1600, 0.9), 0.1, 0.4))
        b = _mix(t + 0.7, parts)
    elif name == "ApreChiudeScatola":
        parts = [(_bandnoise(0.35, 41, 300, 700, 0.985), 0, 0.5)]
        for i in range(5):
            parts.append((_env(sy.noise(0.02, 42 + i, 0.6), decay=0.006), 0.05 + i * 0.05, 0.25))
        parts.append((sy.kick(0.3, 120, 60), 0.36, 0.9))
        parts.append((_env(sy.noise(0.15, 48, 0.7), decay=0.03), 0.36, 0.6))
        b = _mix(0.8, parts)
    elif name == "Completato":
        parts = []
        for i, m in enumerate((60, 64, 67, 72)):
            parts.append((sy.lowpass(sy.voice(sy.midi_hz(m + 12), 0.14, "saw", 0.01, 0.1, 0.8, 0.06), 0.55),
                          i * 0.12, 0.5))
        for m in (72, 76, 79, 84):
            parts.append((sy.lowpass(sy.voice(sy.midi_hz(m), 0.8, "saw", 0.02, 0.2, 0.7, 0.3, vibrato=0.004), 0.5),
                          0.5, 0.35))
        parts.append((sy.bell(sy.midi_hz(96), 0.3, 3.5, 1.2, 0.9), 0.5, 0.3))
        parts.append((sy.kick(), 0.5, 0.6))
        b = _mix(2.0, parts)
    elif name == "ReadyGo":
        parts = [(sy.voice(sy.midi_hz(72), 0.18, "square", 0.005, 0.1, 0.6, 0.1), 0.0, 0.4),
                 (sy.voice(sy.midi_hz(72), 0.18, "square", 0.005, 0.1, 0.6, 0.1), 1.0, 0.4),
                 (sy.voice(sy.midi_hz(84), 0.5, "square", 0.005, 0.1, 0.7, 0.3), 2.0, 0.45),
                 (sy.voice(sy.midi_hz(79), 0.5, "triangle", 0.005, 0.1, 0.7, 0.3), 2.0, 0.35),
                 (sy.bell(sy.midi_hz(96), 0.3, 3.5, 1.0, 0.6), 2.0, 0.3)]
        b = _mix(3.0, parts)
    else:
        raise KeyError(name)
    return sy.finish(b, 0.85)


# name: folder
EFFECTS = {
    "Achievement": "Menu", "Tap": "Menu", "Indietro": "Menu",
    "BolleAttaccate": "Game", "BolleEsplodono": "Game", "BonusPreso": "Game", "LancioSfera1": "Game",
    "LancioSfera2": "Game", "PremiPausa": "Game", "ResocontoStella": "Game", "RimbalzoMuro": "Game",
    "StelllaScompare": "Game", "TempoFinito": "Game", "TeschioPreso": "Game", "Timer10sec": "Game",
    "Topo_Volo1": "Game", "Topo_Volo2": "Game", "ApreChiudeScatola": "Game", "Completato": "Game",
    "ReadyGo": "Game",
}
