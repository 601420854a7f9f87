"""A crossword while it grows. It may spread in any direction, as long as it would still fit the grid."""

from .idioms import IDIOM_LENGTH
from .placement import GRID_SIZE, Placement, cells_from


class Layout:
    def __init__(self, idiom, down):
        self.placements = []
        self._grid = {}
        self._taken = set()  # (cell, down): an idiom runs through the cell in that direction.
        self.add(Placement(idiom, down, 0, 0))

    def add(self, placement):
        self.placements.append(placement)
        self._grid.update(zip(placement.cells, placement.idiom))
        self._taken.update((cell, placement.down) for cell in placement.cells)

    def openings(self):
        """Each (down, row, column, pattern) at which another idiom could cross those already laid."""
        starts = {(down, row - offset * down, col - offset * (not down))
                  for row, col in self._grid for down in (False, True) for offset in range(IDIOM_LENGTH)
                  if ((row, col), down) not in self._taken}
        for down, row, col in sorted(starts):
            cells = cells_from(row, col, down)
            if self._touches_only_by_crossing(cells, down) and self._fits_grid(cells):
                yield down, row, col, [self._grid.get(cell) for cell in cells]

    def on_grid(self):
        """The placements, moved so that rows and columns count from 1."""
        top, left = map(min, zip(*self._grid))
        return [p._replace(row=p.row - top + 1, col=p.col - left + 1) for p in self.placements]

    def _fits_grid(self, cells):
        return all(max(axis) - min(axis) < GRID_SIZE for axis in zip(*self._grid, *cells))

    def _touches_only_by_crossing(self, cells, down):
        if any((cell, down) in self._taken for cell in cells):
            return False
        dr, dc = (1, 0) if down else (0, 1)
        (first_row, first_col), (last_row, last_col) = cells[0], cells[-1]
        ends = [(first_row - dr, first_col - dc), (last_row + dr, last_col + dc)]
        flanks = [(row + side * dc, col + side * dr)
                  for row, col in cells if (row, col) not in self._grid for side in (-1, 1)]
        return not any(cell in self._grid for cell in ends + flanks)
