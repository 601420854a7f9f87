"""How hard each crossword level is: the one place to tune the climb."""

from bisect import bisect_right
from typing import NamedTuple

LEVEL_COUNT = 1000

# The first level with two idioms, with three, and so on up to twelve.
_GROWTH_LEVELS = (1, 4, 9, 21, 51, 111, 201, 331, 501, 681, 851)
_FEWEST_IDIOMS = 2

# Curves, as (level, value) points joined by straight lines.
_VOCABULARY = ((1, 12), (2, 45), (10, 130), (40, 300), (150, 650), (400, 1200), (650, 1700), (LEVEL_COUNT, 2000))
_BLANKS_PER_IDIOM = ((1, 1.5), (60, 1.5), (400, 1.8), (LEVEL_COUNT, 2.0))
_BLANK_CROSSING_SHARE = ((1, 0.0), (12, 0.0), (60, 0.2), (LEVEL_COUNT, 0.6))

_FIRST_LEVEL_WITH_LONE_CLUES = 300


class Difficulty(NamedTuple):
    idioms: int
    vocabulary: int  # Idioms come from this many of the most familiar.
    blanks: int
    blank_crossing_share: float
    most_blanks_in_an_idiom: int


def difficulty_of(level):
    idioms = _FEWEST_IDIOMS + bisect_right(_GROWTH_LEVELS, level) - 1
    return Difficulty(idioms=idioms,
                      vocabulary=round(_value_at(_VOCABULARY, level)),
                      blanks=round(idioms * _value_at(_BLANKS_PER_IDIOM, level)),
                      blank_crossing_share=_value_at(_BLANK_CROSSING_SHARE, level),
                      most_blanks_in_an_idiom=2 if level < _FIRST_LEVEL_WITH_LONE_CLUES else 3)


def _value_at(curve, level):
    for (start, low), (end, high) in zip(curve, curve[1:]):
        if level <= end:
            return low + (high - low) * (level - start) / (end - start)
    return curve[-1][1]
