"""One idiom on a crossword's grid, and how the level file writes it: `画(蛇)添(足) across 2,4`."""

import re
from typing import NamedTuple

from .idioms import IDIOM_LENGTH
from .source import require

GRID_SIZE = 9
MAX_OWN_BLANKS = 2  # A database row has two columns for blank positions.

_CHARACTER = r"\(\w\)|\w"
_PLACEMENT = re.compile(r"((?:%s){%d}) (across|down) (\d+),(\d+)" % (_CHARACTER, IDIOM_LENGTH))


def cells_from(row, col, down):
    """The (row, column) of each character of an idiom that starts at the given cell."""
    return [(row + i, col) if down else (row, col + i) for i in range(IDIOM_LENGTH)]


class Placement(NamedTuple):
    idiom: str
    down: bool
    row: int
    col: int
    blanks: tuple = ()  # Positions within the idiom, from 0.

    @property
    def cells(self):
        return cells_from(self.row, self.col, self.down)

    def __str__(self):
        marked = "".join(f"({char})" if i in self.blanks else char for i, char in enumerate(self.idiom))
        return f"{marked} {'down' if self.down else 'across'} {self.row},{self.col}"

    @classmethod
    def parse(cls, text):
        match = _PLACEMENT.fullmatch(text)
        require(match, f"'{text}' does not read like '画(蛇)添(足) across 2,4'")
        marked = re.findall(_CHARACTER, match[1])
        placement = cls(idiom="".join(char.strip("()") for char in marked),
                        down=match[2] == "down", row=int(match[3]), col=int(match[4]),
                        blanks=tuple(i for i, char in enumerate(marked) if char.startswith("(")))
        require(len(placement.blanks) <= MAX_OWN_BLANKS, f"'{text}' has more than {MAX_OWN_BLANKS} blanks")
        require(all(1 <= n <= GRID_SIZE for cell in placement.cells for n in cell), f"'{text}' leaves the grid")
        return placement
