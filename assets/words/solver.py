"""Solves a crossword as a player with a very wide vocabulary would, to show that it has one answer only."""

from collections import Counter
from importlib.util import find_spec
from itertools import islice
from pathlib import Path

from .crosswords import blank_cells, characters
from .idioms import IDIOM_LENGTH
from .variants import OTHER_FORMS


def wide_vocabulary():
    """Every four-character word that jieba knows, idiom or not, and the other forms of our idioms that it lacks."""
    word_list = Path(find_spec("jieba").origin).with_name("dict.txt")
    words = (line.split()[0] for line in word_list.read_text(encoding="utf-8").splitlines())
    return [word for word in words if len(word) == IDIOM_LENGTH] + [form for _, form in OTHER_FORMS]


def has_one_solution(level, index):
    """Whether the candidates make words of the index throughout in exactly one way."""
    grid = characters(level)
    candidates = Counter(grid.pop(cell) for cell in blank_cells(level))
    return len(list(islice(_solutions(level, grid, candidates, index), 2))) == 1


def _solutions(unsolved, grid, candidates, index):
    if not unsolved:
        yield grid
        return
    cells = unsolved[0].cells
    for word in index.matching([grid.get(cell) for cell in cells]):
        filled = {cell: char for cell, char in zip(cells, word) if cell not in grid}
        spent = Counter(filled.values())
        if spent <= candidates:
            yield from _solutions(unsolved[1:], grid | filled, candidates - spent, index)
