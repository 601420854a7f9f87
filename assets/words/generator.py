"""Writes crosswords.txt afresh: `python3 -m words.generator`, from the assets folder.

The build never runs this. Any change to the dictionary changes every level that it makes, and a player's level 300
must stay what it was.
"""

from collections import Counter
from itertools import cycle, islice
from random import Random

from .blanks import with_blanks
from .crosswords import write_levels
from .difficulty import LEVEL_COUNT, difficulty_of
from .idioms import read_dictionary
from .layout import Layout
from .placement import Placement
from .solver import has_one_solution, wide_vocabulary
from .word_index import WordIndex

SEED = 5
LEVELS_BEFORE_A_REPEAT = 30
LAYOUT_TRIES = 5000
BLANK_TRIES = 20
CHANCE = 1.5  # How many earlier uses of an idiom luck can outweigh.
LOOK_ALIKE_CHARACTERS = 3  # Idioms that share this many, like 光明正大 and 正大光明, never share a level.


class Generator:
    def __init__(self, idioms):
        """`idioms` runs from familiar to rare."""
        self._idioms = idioms
        self._all_words = WordIndex(dict.fromkeys(idioms + wide_vocabulary()))
        self._random = Random(SEED)
        self._uses = Counter()
        self._levels = []

    def generate(self, count):
        while len(self._levels) < count:
            level = self._make_level(len(self._levels) + 1)
            self._levels.append(level)
            self._uses.update(placement.idiom for placement in level)
        return self._levels

    def _make_level(self, number):
        difficulty = difficulty_of(number)
        recent = {placement.idiom for level in self._levels[-LEVELS_BEFORE_A_REPEAT:] for placement in level}
        pool = [idiom for idiom in self._idioms[:difficulty.vocabulary] if idiom not in recent]
        index = WordIndex(pool)
        for first in islice(cycle(sorted(pool, key=self._staleness)), LAYOUT_TRIES):
            layout = Layout(first, down=self._random.random() < 0.5)
            if self._grow(layout, index, difficulty.idioms) and (level := self._make_puzzle(layout, difficulty)):
                return level
        raise RuntimeError(f"found no crossword for level {number}: widen its vocabulary in difficulty.py")

    def _grow(self, layout, index, size):
        while len(layout.placements) < size:
            options = [Placement(idiom, down, row, col)
                       for down, row, col, pattern in layout.openings() for idiom in index.matching(pattern)]
            options.sort(key=lambda option: self._staleness(option.idiom))
            choice = next((option for option in options if not _has_look_alike(option.idiom, layout)), None)
            if not choice:
                return False
            layout.add(choice)
        return True

    def _make_puzzle(self, layout, difficulty):
        for _ in range(BLANK_TRIES):
            level = with_blanks(layout.on_grid(), difficulty, self._random)
            if level and has_one_solution(level, self._all_words):
                return level
        return None

    def _staleness(self, idiom):
        """Lowest for the idioms seen least, which spreads the dictionary evenly and brings new words in soon."""
        return self._uses[idiom] + self._random.random() * CHANCE


def _has_look_alike(idiom, layout):
    return any(sum(char in placed.idiom for char in idiom) >= LOOK_ALIKE_CHARACTERS for placed in layout.placements)


if __name__ == "__main__":
    write_levels(Generator(list(read_dictionary())).generate(LEVEL_COUNT))
