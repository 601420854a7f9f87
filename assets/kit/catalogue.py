"""The list of every picture that the build renders."""

from dataclasses import dataclass
from types import SimpleNamespace
from typing import Callable

from .svg import document

FULL_DENSITY = 2048 / 768 * 0.82  # Pixels per point: the game's content scale factor.

# What the build was told; read it while drawing, not while importing.
settings = SimpleNamespace(web_host="")

PICTURES = {}


@dataclass(frozen=True)
class Picture:
    width: float
    height: float
    draw: Callable
    density: float

    def pixels(self):
        return round(self.width * self.density), round(self.height * self.density)

    def svg(self):
        return document(self.width, self.height, self.draw(self.width, self.height))


def register(name, width, height, draw, density=FULL_DENSITY):
    """Names the drawing draw(width, height); a name that ends in ".jpg" gives a JPEG.

    A lower `density` suits only pictures that the game scales to fit, since it takes a picture's size from its
    pixels.
    """
    if name in PICTURES:
        raise ValueError(f"{name} is drawn twice")
    PICTURES[name] = Picture(width, height, draw, density)


def picture(name, width, height, **options):
    """`register` as a decorator."""
    def decorate(draw):
        register(name, width, height, draw, **options)
        return draw

    return decorate
