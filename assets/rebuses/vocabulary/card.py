"""The card's size, the paint box, and ways to spread things over the card."""

from kit import CREAM, INK, PAPER, PINK, WHITE, polar

WIDTH = 572
HEIGHT = 418

RED = "#d8321e"
BRICK = "#d0664a"
WINE = "#6e1420"
ORANGE = "#f5862b"
GOLD = "#f9be2c"
SAND = "#ecd39b"
EARTH = "#bf8d55"
BROWN = "#7c4e2c"
LIME = "#d3ea6a"
GRASS = "#a9d17c"
GREEN = "#25ad62"
PINE = "#26694b"
TEAL = "#12a5a0"
MIST = "#b9d2c6"
SKY = "#bfe3f5"
BLUE = "#2c7fc9"
NIGHT = "#26365e"
PURPLE = "#8552b0"
GREY = "#968d82"
SLATE = "#575e6b"
SKIN = "#ffc83d"
RAINBOW = (RED, ORANGE, GREEN, TEAL, BLUE, PURPLE)

# Multiples of these two irrationals fill a square evenly, without a pattern that the eye picks up.
_SCATTER_STEP = (.7548777, .5698403)


def row(count, first, last):
    """Evenly spaced coordinates from `first` to `last`."""
    return [first + (last - first) * place / (count - 1) for place in range(count)]


def ring(count, x, y, rx, ry):
    """Points round an ellipse, the first at the top."""
    directions = (polar(0, 0, 1, 360 * place / count) for place in range(count))
    return [(x + dx * rx, y + dy * ry) for dx, dy in directions]


def scatter(count, left, top, right, bottom):
    across, down = _SCATTER_STEP
    return [(left + (right - left) * (n * across % 1), top + (bottom - top) * (n * down % 1))
            for n in range(1, count + 1)]
