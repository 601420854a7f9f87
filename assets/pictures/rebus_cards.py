"""The picture mode's levels: each rebus mounted on a card of rice paper."""

from functools import partial

from kit import TAN, WOOD, lattice_corners, paper, rect, register
from rebuses import REBUSES, levels
from rebuses.vocabulary import HEIGHT, WIDTH

# The game scales the card to fit, so it can do with fewer pixels than the other pictures.
DENSITY = 1.5


def mounted(draw, w, h):
    frame = [rect(0, 0, w, h, stroke=WOOD.dark, line=14), rect(7, 7, w - 14, h - 14, stroke=TAN, line=3)]
    return [paper(w, h), lattice_corners(16, 16, w - 32, h - 32, 18, line=1), draw(), frame]


for idiom, name in levels():
    register(f"caiLevelImages/{name}", WIDTH, HEIGHT, partial(mounted, REBUSES[idiom]), density=DENSITY)
