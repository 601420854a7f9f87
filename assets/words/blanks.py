"""Chooses which cells of a finished layout the player must fill."""

from collections import defaultdict

from .idioms import IDIOM_LENGTH
from .placement import MAX_OWN_BLANKS

_HALF = IDIOM_LENGTH // 2


def with_blanks(level, difficulty, random):
    """The level with as many blanks as the difficulty asks, one at least in each idiom; None if this try fails."""
    idioms_at = defaultdict(list)  # The first idiom of a cell owns it: only its mark counts in the game.
    for placement in level:
        for cell in placement.cells:
            idioms_at[cell].append(placement)
    owned = {p: [cell for cell in p.cells if idioms_at[cell][0] is p] for p in level}
    crossings = [cell for cell, idioms in idioms_at.items() if len(idioms) > 1]
    plain = [cell for cell in idioms_at if cell not in crossings]
    blanks = set()

    def has_room_for(cell):
        idioms = idioms_at[cell]
        return (len(blanks.intersection(owned[idioms[0]])) < MAX_OWN_BLANKS
                and all(len(blanks.intersection(p.cells)) < difficulty.most_blanks_in_an_idiom for p in idioms))

    def could_swap(cell):
        # Many idioms also circulate with their halves' characters exchanged (万山千水, 山秀水清), and no word list has
        # them all. Only a crossing settles which of two such blanks is which.
        cells = idioms_at[cell][0].cells
        counterpart = cells[(cells.index(cell) + _HALF) % IDIOM_LENGTH]
        return counterpart in blanks and counterpart in plain and cell in plain

    def blank_some(cells, until_total):
        for cell in random.sample(cells, len(cells)):
            if len(blanks) < until_total and has_room_for(cell) and not could_swap(cell):
                blanks.add(cell)

    blank_some(crossings, round(len(crossings) * difficulty.blank_crossing_share))
    for placement in level:
        if blanks.isdisjoint(owned[placement]):
            blank_some([cell for cell in placement.cells if cell in plain], len(blanks) + 1)
    blank_some(plain, difficulty.blanks)

    if len(blanks) != difficulty.blanks or any(blanks.isdisjoint(p.cells) for p in level):
        return None
    return [p._replace(blanks=tuple(p.cells.index(cell) for cell in owned[p] if cell in blanks)) for p in level]
