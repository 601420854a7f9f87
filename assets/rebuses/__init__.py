"""The levels of the picture mode: one hand-composed rebus for each idiom.

A rebus is a generator that yields its drawings from back to front, on a card 572 wide and 418 high:

    @rebus("大同小异")
    def huge_same_tiny_different():
        yield word("同", 225, 205, 350), word("异", 460, 325, 62, RED)

Its idiom must be in the dictionary. A player's progress is a level number, so a new rebus goes at the very end.
To look at them all: `assets/build.py OUT --only 'caiLevelImages/*' --sheet sheet.png`.
"""

from . import chapters
from .catalogue import REBUSES


def levels():
    """The (idiom, image name) of every level in the order of play. The names give nothing away."""
    return [(idiom, f"level_{number:03}.jpg") for number, idiom in enumerate(REBUSES, start=1)]
