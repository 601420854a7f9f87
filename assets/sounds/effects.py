"""The five effects. The more often one is heard, the shorter and quieter it is."""

from .instruments import BAR_MODES, BELL_MODES, BLOCK_MODES, GONG_MODES, struck, zither
from .scale import pitch, pitches
from .track import Track


def _bell(hertz):
    return struck(BELL_MODES, hertz, 1.0)


def _run(track, instrument, notes, start, step, gain):
    """Plays the notes one after another, sweeping from left to right."""
    run = pitches(notes)
    for index, hertz in enumerate(run):
        track.add(start + index * step, instrument(hertz), gain, pan=0.8 * index / len(run) - 0.4)


def grade_up():
    """A sweep across the strings that lands on a gong, with bells above it."""
    track = Track(2.6)
    _run(track, zither, "5, 6, 1 2 3 5 6 1' 2' 3'", start=0, step=0.045, gain=0.6)
    track.add(0.52, struck(GONG_MODES, pitch("1,"), 2.0), 0.4)
    _run(track, zither, "1 5 1' 3' 5'", start=0.52, step=0.012, gain=0.8)
    _run(track, _bell, "1'' 5' 1'' 3'' 5''", start=0.52, step=0.14, gain=0.2)
    track.reverberate(1.4, wet=0.3)
    return track.finish(peak_db=-3, release=0.7)


def level_passed():
    """Four rising notes and a bright chord."""
    track = Track(1.5)
    _run(track, zither, "5 6 1' 3'", start=0, step=0.095, gain=0.9)
    _run(track, zither, "1 1' 5'", start=0.42, step=0.014, gain=0.8)
    track.add(0.44, _bell(pitch("1''")), 0.22)
    track.reverberate(1.0, wet=0.25)
    return track.finish(peak_db=-4, release=0.5)


def coin():
    """Coins dropping on one another."""
    track = Track(0.65)
    for start, note, gain in [(0, "5''", 0.7), (0.06, "1'''", 1.0), (0.15, "6''", 0.3), (0.2, "1'''", 0.35)]:
        track.add(start, _bell(pitch(note)), gain)
    return track.finish(peak_db=-8, release=0.4)


def wrong_idiom():
    """Two falling wooden notes: a shake of the head rather than a buzzer."""
    track = Track(0.5)
    track.add(0, struck(BAR_MODES, pitch("3"), 0.3), 0.85)
    track.add(0.15, struck(BAR_MODES, pitch("6,"), 0.35))
    return track.finish(peak_db=-5, release=0.1)


def click():
    """A tap on a small wood block."""
    track = Track(0.12)
    track.add(0, struck(BLOCK_MODES, pitch("5'"), 0.12))
    return track.finish(peak_db=-7, release=0.04)
