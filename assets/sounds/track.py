"""A stereo track on which notes are laid, and the room in which it is heard."""

import numpy as np

SAMPLE_RATE = 44100


def samples(seconds):
    return round(seconds * SAMPLE_RATE)


def timeline(seconds):
    """The time of each sample of a sound this long."""
    return np.arange(samples(seconds)) / SAMPLE_RATE


def ramp(progress):
    """Rises from 0 to 1 without a corner at either end: a corner in an envelope is heard as a click."""
    return np.sin(np.clip(progress, 0, 1) * np.pi / 2) ** 2


def fades(time, attack, release):
    """An envelope that starts and ends in silence."""
    return ramp(time / attack) * ramp((time[-1] - time) / release)


def noise(time, centre, octaves, seed=0):
    """A band of noise around `centre` Hz, of unit power; seeded, so that every build gives the same bytes."""
    spectrum = np.fft.rfft(np.random.RandomState(seed).standard_normal(len(time)))
    distance = np.log2(np.maximum(np.fft.rfftfreq(len(time), 1 / SAMPLE_RATE), 1) / centre) / octaves
    band = np.fft.irfft(spectrum * np.exp(-distance**2), len(time))
    return band / band.std()


class Track:
    def __init__(self, seconds):
        self._time = timeline(seconds)
        self._channels = np.zeros((2, len(self._time)))

    def add(self, start, sound, gain=1.0, pan=0.0):
        """Mixes in a mono sound at `start` seconds; `pan` runs from -1 (left) to 1 (right)."""
        window = self._channels[:, samples(start):samples(start) + len(sound)]
        angle = (pan + 1) * np.pi / 4
        window += gain * np.outer([np.cos(angle), np.sin(angle)], sound[:window.shape[1]])

    def reverberate(self, seconds, wet):
        """Adds the echo of a hall that falls by 60 dB in `seconds`."""
        time = timeline(seconds)
        decay = 1000 ** (-time / seconds) * ramp(time / 0.03)
        size = 1 << (len(self._time) + len(time)).bit_length()
        for seed, channel in enumerate(self._channels):
            echo = noise(time, 900, 2.5, seed) * decay
            echo /= np.sqrt(np.sum(echo**2))
            channel += wet * np.fft.irfft(np.fft.rfft(channel, size) * np.fft.rfft(echo, size))[:len(channel)]

    def finish(self, peak_db, release):
        """The samples, a row for each instant, dying away over the last `release` seconds."""
        faded = self._channels * fades(self._time, 0.0005, release)
        return (faded * 10 ** (peak_db / 20) / np.abs(faded).max()).T
