"""The game's music and effects, synthesised from nothing and encoded as MP3."""

import io
import subprocess
import wave

from . import effects, music
from .track import SAMPLE_RATE

BITRATE_KBPS = 128

SOUNDS = {
    "sound/background.mp3": music.background,
    "sound/gradeup.mp3": effects.grade_up,
    "sound/pass.mp3": effects.level_passed,
    "sound/coin.mp3": effects.coin,
    "sound/onError.mp3": effects.wrong_idiom,
    "sound/onclick.mp3": effects.click,
}


def _wav(frames):
    stream = io.BytesIO()
    with wave.open(stream, "wb") as file:
        file.setnchannels(2)
        file.setsampwidth(2)
        file.setframerate(SAMPLE_RATE)
        file.writeframes((frames * 32767).round().astype("<i2").tobytes())
    return stream.getvalue()


def build(name, path):
    """Writes the sound that the game knows as `name` to `path`."""
    command = ["lame", "--quiet", "--noreplaygain", "-b", str(BITRATE_KBPS), "-", str(path)]
    subprocess.run(command, input=_wav(SOUNDS[name]()), check=True)
