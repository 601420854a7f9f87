"""The crossword levels. A level is a list of placements; where two cross, the earlier says if the cell is blank."""

from itertools import count

from .placement import Placement
from .source import FOLDER, read_records, require

LEVEL_FILE = "crosswords.txt"

_HEADING = """\
# The crossword levels, written by generator.py. Players know them by number: mend a level, never renumber.
# level | idiom direction row,column | ...    (Brackets) mark a blank; at a crossing the earlier idiom decides.
"""


def characters(level):
    """The character of each cell."""
    return {cell: char for placement in level for cell, char in zip(placement.cells, placement.idiom)}


def blank_cells(level):
    is_blank = {}
    for placement in level:
        for position, cell in enumerate(placement.cells):
            is_blank.setdefault(cell, position in placement.blanks)
    return {cell for cell, blank in is_blank.items() if blank}


def read_levels(dictionary, folder=FOLDER):
    numbers = count(1)
    return read_records(folder / LEVEL_FILE, lambda fields: _parse_level(fields, next(numbers), dictionary))


def write_levels(levels, folder=FOLDER):
    lines = [" | ".join(map(str, [number, *level])) + "\n" for number, level in enumerate(levels, start=1)]
    (folder / LEVEL_FILE).write_text(_HEADING + "".join(lines), encoding="utf-8")


def _parse_level(fields, number, dictionary):
    require(fields[0] == str(number), f"expected level {number}, found '{fields[0]}'")
    level = [Placement.parse(field) for field in fields[1:]]
    require(blank_cells(level), "the level has no blank")
    grid = characters(level)
    for placement in level:
        require(placement.idiom in dictionary, f"{placement.idiom} is not in the dictionary")
        require("".join(grid[cell] for cell in placement.cells) == placement.idiom,
                f"{placement.idiom} disagrees with an idiom that crosses it")
    return level
