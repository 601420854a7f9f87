"""The instruments. Each turns a pitch in Hz into mono samples, as a sum of decaying partials."""

from functools import cache

import numpy as np

from .track import SAMPLE_RATE, fades, noise, ramp, timeline

HIGHEST_PARTIAL_HZ = 9000

# (frequency ratio, level, seconds to fall to 1/e) of each mode of a struck body.
BELL_MODES = [(1, 1, 0.30), (1.004, 0.4, 0.36), (2.76, 0.22, 0.10), (5.4, 0.07, 0.04)]
GONG_MODES = [(1, 1, 0.8), (1.012, 0.5, 0.7), (2, 0.5, 0.6), (2.98, 0.35, 0.45), (4.1, 0.2, 0.3), (5.43, 0.12, 0.2)]
BLOCK_MODES = [(1, 1, 0.016), (1.58, 0.35, 0.009), (2.9, 0.15, 0.005)]
BAR_MODES = [(1, 1, 0.09), (2, 0.3, 0.06), (3.9, 0.15, 0.025)]

FLUTE_HARMONICS = [1, 0.32, 0.16, 0.05, 0.03]


def _phase(hertz, semitones):
    """The running phase of a tone that is bent by `semitones` at each sample."""
    return 2 * np.pi * np.cumsum(hertz * 2 ** (semitones / 12)) / SAMPLE_RATE


def _vibrato(time, depth):
    """A player lets the note speak before shaking it."""
    return depth * ramp((time - 0.25) / 0.5) * np.sin(2 * np.pi * 5.2 * time)


@cache
def zither(hertz, seconds=3.0, slide=0, vibrato=0.0):
    """A plucked string. `slide` presses it up to its pitch from that many semitones below."""
    pluck_point = 0.14
    stiffness = 0.00004
    time = timeline(seconds)
    phase = _phase(hertz, _vibrato(time, vibrato) - slide * (1 - ramp((time - 0.07) / 0.16)))
    tone = np.zeros_like(time)
    for harmonic in range(1, min(16, int(HIGHEST_PARTIAL_HZ / hertz)) + 1):
        level = np.sin(np.pi * harmonic * pluck_point) / harmonic**1.35
        damping = 0.9 + harmonic * hertz / 750
        tone += level * np.exp(-damping * time) * np.sin(harmonic * (1 + stiffness * harmonic**2) * phase)
    fingernail = 0.035 * noise(time, 2600, 0.9) * np.exp(-time / 0.006)
    return (tone + fingernail) * fades(time, 0.002, seconds / 3)


def flute(hertz, seconds):
    """A bamboo flute: a nearly pure tone with some breath in it."""
    time = timeline(seconds)
    phase = _phase(hertz, _vibrato(time, 0.13) - 0.3 * np.exp(-time / 0.05))
    tone = sum(level * np.sin(harmonic * phase) for harmonic, level in enumerate(FLUTE_HARMONICS, 1))
    breath = 0.03 * noise(time, 2 * hertz, 0.8)
    return (tone + breath) * fades(time, 0.12, seconds * 0.45)


def struck(modes, hertz, seconds):
    time = timeline(seconds)
    tone = sum(level * np.exp(-time / life) * np.sin(2 * np.pi * hertz * ratio * time)
               for ratio, level, life in modes if hertz * ratio < HIGHEST_PARTIAL_HZ)
    return tone * fades(time, 0.0015, seconds / 3)
