"""The five-note scale on D that music and effects share, so that an effect never jars with the tune."""

TONIC_HZ = 293.665
SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}


def pitch(note):
    """The Hz of a note in numbered notation: a degree, then ' for each octave up or , for each octave down."""
    octave = note.count("'") - note.count(",")
    return TONIC_HZ * 2 ** (octave + SEMITONES[note[0]] / 12)


def pitches(notes):
    return [pitch(note) for note in notes.split()]
