"""Coloured drawings from the icon set, and our own one-colour symbols for buttons."""

import json
from functools import cache
from pathlib import Path

from .palette import WHITE
from .svg import at, join, outlined, path, shadow

_ICON_SET = Path(__file__).parents[1] / "node_modules/@iconify-json/fluent-emoji-flat/icons.json"
_ICON_SIDE = 32

# Each symbol is (filled path, stroked path) in a box from -50 to 50.
_SYMBOLS = {
    "back": ("", "M14-34L-20 0L14 34"),
    "next": ("", "M-14-34L20 0L-14 34"),
    "close": ("", "M-27-27L27 27M27-27L-27 27"),
    "plus": ("", "M0-33V33M-33 0H33"),
    "check": ("", "M-34 2L-11 26L35-26"),
    "play": ("M-22-34L36 0L-22 34Z", ""),
    "home": ("M0-42L46 0H32V38H11V10H-11V38H-32V0H-46Z", ""),
    "reset": ("M42-38V-6H10Z", "M24-22A33 33 0 1 0 30 16"),
    "video": ("M-36-28H12Q20-28 20-20V-8L45-23V23L20 8V20Q20 28 12 28H-36Q-44 28-44 20V-20Q-44-28-36-28Z"
              "M-23-17V17L6 0Z", ""),
    "share": ("M10-38L46-6L10 26V8Q-24 4-42 34Q-40-16 10-20Z", ""),
    "funnel": ("M-40-34H40L9 4V40L-9 30V4Z", ""),
    "music": ("M-14-32L36-42V18A14 12 0 1 1 29 8V-22L-7-15V28A14 12 0 1 1-14 18Z", ""),
    "speaker": ("M-42-14H-24L0-34V34L-24 14H-42Z", "M26-24Q44 0 26 24"),
}


@cache
def _icons():
    return json.loads(_ICON_SET.read_text())["icons"]


def icon(name, x, y, size, **placement):
    """A drawing of the icon set, such as "light-bulb"; takes `rotate`, `flip` and `opacity`."""
    return at(x, y, at(-_ICON_SIDE / 2, -_ICON_SIDE / 2, _icons()[name]["body"]), scale=size / _ICON_SIDE, **placement)


def sticker(name, x, y, size, rim=WHITE, **placement):
    """An icon with a rim and a shadow, which lifts it off a coloured ground."""
    return shadow(outlined(icon(name, x, y, size, **placement), colour=rim, line=size * .04),
                  dy=size * .04, soft=size * .025)


def symbol(name, x, y, size, fill=WHITE, edge=None):
    """One of our own symbols, with a rim like a caption's when `edge` is given."""
    solid, stroked = _SYMBOLS[name]

    def layer(colour, extra):
        return join(solid and path(solid, colour, colour, 5 + extra, fill_rule="evenodd"),
                    stroked and path(stroked, None, colour, 16 + extra))

    return at(x, y, edge and at(0, 3, layer(edge, 13)), layer(fill, 0), scale=size / 100)
