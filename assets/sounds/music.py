"""The background music: a slow tune for zither, answered by a bamboo flute.

MP3 pads both ends of a file, so no loop of it is seamless. The piece therefore dies away to silence and begins
again as a player would, after a breath.
"""

import random

from .instruments import flute, zither
from .scale import pitch, pitches
from .track import Track

BEAT = 60 / 72
BAR = 4 * BEAT
LEAD_IN = 0.6
LAST_BREATH = 1.0

# A bar is eight half-beats. "-" holds the note before it, and "/" slides up into a note from a whole tone below.
OPENING = [
    "3 - 5 6 1' - 6 5", "/6 - - 5 3 - - -", "2 - 3 5 6 - 5 3", "2 - 1 2 /3 - - -",
    "3 - 5 6 1' - 2' 3'", "/2' - 1' 6 5 - 6 -", "3 5 2 - 3 2 6, -", "1 - - - - - - -",
]
ANSWER = [
    "6 - - 1' 2' - 3' -", "2' - 1' 2' 6 - - -", "5 - - 6 1' - 3' 2'", "2' - - - - - - -",
    "3' - - 5' 3' - 2' 1'", "2' - 3' 1' 6 - - -", "5 - 6 1' 2' - 1' 6", "5 - - - - - - -",
]
CLOSE = [
    "3' - 2' 3' 1' - 6 5", "/6 - 1' 5 3 - - -", "2 3 5 - 6 1' 5 3", "2 - 1 2 /3 - - -",
    "5 - 3 5 /6 - 1' -", "/2' - 1' 6 5 - 3 -", "2 - - 3 2 - 6, -", "1 - - - - - - -",
]

# The left hand's broken chord for each bar, named by its root.
CHORDS = {"1": "1, 5, 1 2 3 5,", "2": "2, 6, 2 3 2 6,", "3": "3, 6, 1 3 1 6,", "5": "5,, 2, 5, 6, 2 5,",
          "6": "6,, 3, 6, 1 3 6,"}
ROOTS = "16231651" "62156255" "16231521"
SPARSE_BEATS = [0, 0.5, 1.5]
FLOWING_BEATS = [0, 0.5, 1, 1.5, 2.5, 3]
SWEEP = "5, 6, 1 2 3 5 6 1'"


def _bar_start(bar):
    return LEAD_IN + bar * BAR


def _notes(bars, first_bar):
    """The (start, seconds, note) of every note of a tune."""
    steps = " ".join(bars).split()
    onsets = [index for index, step in enumerate(steps) if step != "-"]
    for onset, following in zip(onsets, onsets[1:] + [len(steps)]):
        yield _bar_start(first_bar) + onset * BEAT / 2, (following - onset) * BEAT / 2, steps[onset]


def _pluck(track, hand, start, sound, gain, pan):
    """No two plucks of a hand are quite on time or equally strong."""
    track.add(start + hand.uniform(0, 0.016), sound, gain * hand.uniform(0.82, 1), pan)


def _zither_tune(track, hand, bars, first_bar):
    for start, seconds, note in _notes(bars, first_bar):
        is_long = seconds >= BEAT
        sound = zither(pitch(note.lstrip("/")), slide=2 if note[0] == "/" else 0, vibrato=0.2 if is_long else 0)
        _pluck(track, hand, start, sound, 1.0 if is_long else 0.8, pan=0.2)


def _flute_tune(track, bars, first_bar):
    overlap = 0.12
    for start, seconds, note in _notes(bars, first_bar):
        track.add(start, flute(pitch(note), seconds + overlap), 0.16, pan=0.1)


def _accompaniment(track, hand):
    for bar, root in enumerate(ROOTS):
        is_flowing = len(OPENING) // 2 <= bar < len(ROOTS) - 2
        for beat, hertz in zip(FLOWING_BEATS if is_flowing else SPARSE_BEATS, pitches(CHORDS[root])):
            _pluck(track, hand, _bar_start(bar) + beat * BEAT, zither(hertz), 0.36 if beat else 0.5, pan=-0.35)


def _sweep_into(track, bar):
    step = 0.06
    run = pitches(SWEEP)
    for index, hertz in enumerate(run):
        track.add(_bar_start(bar) - (len(run) - index) * step, zither(hertz), 0.12 + 0.025 * index, 0.1 * index - 0.4)


def background():
    hand = random.Random(1)
    answer_bar = len(OPENING)
    close_bar = answer_bar + len(ANSWER)
    track = Track(_bar_start(len(ROOTS)) + LAST_BREATH)
    _zither_tune(track, hand, OPENING, 0)
    _flute_tune(track, ANSWER, answer_bar)
    _zither_tune(track, hand, CLOSE, close_bar)
    _accompaniment(track, hand)
    for bar in (0, answer_bar, close_bar):
        _sweep_into(track, bar)
    track.reverberate(2.4, wet=0.4)
    return track.finish(peak_db=-4, release=LAST_BREATH)
