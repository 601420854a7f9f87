"""Words, icons, and the signs of a comic strip: arrows, bubbles, bursts and speed lines."""

import math

import kit

from .card import BROWN, CREAM, GOLD, GREY, INK, PAPER, RED, WHITE, WIDTH
from .effects import tinted


def stroke(outline, colour, width, dashed=False):
    return kit.curve(outline, colour, width, stroke_dasharray=f"{width * 2} {width * 2.6}" if dashed else None)


def block(left, top, right, bottom, colour, corner=0):
    return kit.rect(left, top, right - left, bottom - top, colour, corner)


def thing(name, x, y, size, turn=0, flip=False, tint=None):
    """A drawing of the icon set. Its animals and people face left unless flipped."""
    icon = kit.icon(name, x, y, size, rotate=turn, flip=flip)
    return kit.shadow(tinted(icon, tint) if tint else icon, dy=2.5, soft=2, opacity=.3)


def word(text, x, y, size, colour=INK, turn=0, flip=False, wide=1, tall=1, weight=0):
    """Brush lettering; `wide` and `tall` stretch it."""
    ink = kit.linear(kit.mix(colour, WHITE, .14), colour)
    letters = kit.text(0, 0, text, size, ink, kit.BRUSH, weight=size * .012 + weight)
    return kit.at(x, y, kit.group(letters, transform=f"scale({wide} {tall})"), rotate=turn, flip=flip)


def hollow(text, x, y, size):
    """Only the outline of a word: the place of something that is missing."""
    return kit.text(x, y, text, size, PAPER, kit.BRUSH, stroke=GREY, line=2.5, weight=size * .012)


def cells(text, y, size):
    """A centred row of copybook squares, one for each character; a blank leaves its square empty."""
    half = size / 2
    square = [kit.rect(-half, -half, size, size, WHITE, 0, RED, 3),
              kit.group(stroke(f"M{-half} 0H{half}M0 {-half}V{half}", RED, 1.5, dashed=True), opacity=.4)]
    first = (WIDTH - size * (len(text) - 1)) / 2
    return [kit.at(first + place * size, y, square, word(character, 0, 0, size * .8))
            for place, character in enumerate(text)]


def heading(x0, y0, x1, y1):
    return math.degrees(math.atan2(y1 - y0, x1 - x0))


def arrow(x0, y0, x1, y1, bend=0, colour=RED):
    """An arrow to (x1, y1), its middle pulled down by `bend`."""
    via = (x0 + x1) / 2, (y0 + y1) / 2 + bend
    head = kit.path("M8 0L-16-13L-11 0L-16 13Z", colour, colour, 3)
    return [stroke(f"M{x0} {y0}Q{via[0]} {via[1]} {x1} {y1}", colour, 7),
            kit.at(x1, y1, head, rotate=heading(*via, x1, y1))]


def cross(x, y, size, colour=RED):
    return kit.at(x, y, stroke("M-5-5Q1-1 5 5M5-5Q-1-1-5 5", colour, 1.3), scale=size / 10)


def rush(x, y, length, direction=0):
    """Speed lines that trail from (x, y)."""
    return kit.at(x, y, stroke(f"M8-24h{length * .7}M0 0h{length}M12 24h{length * .6}", GREY, 5), rotate=direction)


def ripples(x, y, reach, direction, colour=RED):
    """A sound that spreads from (x, y)."""
    arcs = "".join(f"M{r * .85} {-r * .5}A{r} {r} 0 0 1 {r * .85} {r * .5}" for r in (reach * .5, reach, reach * 1.5))
    return kit.at(x, y, stroke(arcs, colour, 5), rotate=direction)


def burst(x, y, radius):
    return kit.star(x, y, radius, kit.radial(WHITE, CREAM, GOLD), points=12, inner=.68, opacity=.85)


def _balloon(shapes, colour):
    """Shapes merged under one outline."""
    return [kit.group(shapes, stroke=BROWN, stroke_width=7), kit.group(shapes, fill=colour)]


def bubble(x, y, width, height, mouth_x, mouth_y, colour=WHITE):
    body = kit.rect(x - width / 2, y - height / 2, width, height, "inherit", min(width, height) * .35)
    root = min(width, height) * .25
    tail = kit.path(f"M{-root} 0L0 {math.hypot(mouth_x - x, mouth_y - y):.1f}L{root} 0Z", "inherit")
    return _balloon([body, kit.at(x, y, tail, rotate=heading(x, y, mouth_x, mouth_y) - 90)], colour)


def thought(x, y, width, height, head_x, head_y):
    puffs = [kit.ellipse(x + dx * width, y + dy * height, width * .21, height * .23, "inherit")
             for dx, dy in (kit.polar(0, 0, .31, angle) for angle in range(0, 360, 45))]
    trail = [kit.circle(x + (head_x - x) * share, y + (head_y - y) * share, radius, "inherit")
             for share, radius in ((.8, 9), (1, 5))]
    return _balloon([puffs, kit.ellipse(x, y, width * .3, height * .3, "inherit"), trail], WHITE)
