"""Old-world objects that the icon set lacks."""

import math

import kit

from .card import BLUE, BROWN, CREAM, EARTH, GOLD, GREEN, GREY, INK, PINK, RED, SAND, SKY, SLATE, WHITE, ring
from .marks import heading, stroke
from .scenery import edge, lit, solid

_STEEL = "#c9d3dc"


def sheet(x, y, width, height):
    """A scroll, unrolled between its two rods."""
    left, top, right, bottom = x - width / 2, y - height / 2, x + width / 2, y + height / 2
    return [kit.rect(left, top, width, height, WHITE, 0, SAND, 3),
            stroke(f"M{left - 8} {top}H{right + 8}M{left - 8} {bottom}H{right + 8}", BROWN, 10)]


def sword(x, y, length, direction):
    return kit.at(x, y, solid("M-26-4H40L50 0L40 4H-26Z", _STEEL, .8), stroke("M-24 0H42", GREY, .6),
                  stroke("M-47 0H-28", RED, 5), stroke("M-27-9V9M-49-2V2", GOLD, 4),
                  scale=length / 100, rotate=direction)


def _pole(x0, y0, x1, y1, width, butt, tip):
    length = math.hypot(x1 - x0, y1 - y0)
    return kit.at(x0, y0, stroke(f"M0 0H{length - 20:.1f}", BROWN, width), butt, kit.at(length, 0, tip),
                  rotate=heading(x0, y0, x1, y1))


def shaft(x0, y0, x1, y1):
    """An archer's arrow, its point at (x1, y1): a flight of feathers swept back from the nock, the point forward."""
    vane = "M38-3C26-4 16-10 9-16H-4L2-3Z"
    feathers = kit.group(kit.path(vane, lit(RED), WHITE, 2), stroke("M14-5L6-14M24-5L17-11", WHITE, 1.2))
    flight = [stroke("M-6-4L-1 0L-6 4", BROWN, 3), feathers, kit.group(feathers, transform="scale(1 -1)")]
    return _pole(x0, y0, x1, y1, 6, flight, solid("M0 0L-32-12L-25 0L-32 12Z", SLATE))


def spear(x0, y0, x1, y1):
    tip = [kit.path("M-52-7Q-85-4-92 34Q-62 26-52 7Z", RED), solid("M0 0L-40-15L-56 0L-40 15Z", _STEEL)]
    return _pole(x0, y0, x1, y1, 9, None, tip)


def bow(x, y, length, direction=0):
    return kit.at(x, y, stroke("M-14-46V46", GREY, 1),
                  stroke("M-11-52Q-18-44-4-36T12-8Q9 0 12 8Q12 27-4 36T-11 52", BROWN, 4.5), stroke("M11-6V6", RED, 6),
                  scale=length / 100, rotate=direction)


def boat(x, deck, width):
    return kit.at(x, deck, solid("M-50-7Q-30 1 0 1T50-7Q42 16 26 17H-26Q-42 16-50-7Z", BROWN, .6),
                  stroke("M-44 1Q-26 7 0 7T44 1", EARTH, .8), scale=width / 100)


def junk(x, deck, width):
    sail = [solid("M-24-8Q-30-45-12-72L22-80Q36-45 32-8Z", RED, 1),
            stroke("M-26-26H32M-24-44L30-46M-18-60L27-64", INK, 1)]
    return [kit.at(x, deck, stroke("M0 2V-84", BROWN, 3), sail, scale=width / 100), boat(x, deck, width)]


def net(x, y, radius):
    lines = "".join(f"M{x + offset - radius} {y - radius}l{2 * radius} {2 * radius}m0 {-2 * radius}"
                    f"l{-2 * radius} {2 * radius}" for offset in range(-2 * radius, 2 * radius, 12 + radius // 6))
    return [kit.clip(kit.circle(x, y, radius), stroke(lines, EARTH, 1.5 + radius / 90)),
            kit.circle(x, y, radius, None, BROWN, 6)]


def zither(x, y, width):
    strings = "".join(f"M-44 {offset}H46" for offset in (-6, -3, 0, 3, 6))
    bridges = [kit.path(f"M{across} {down}l2-4l2 4Z", GOLD) for across, down in ((-20, 8), (-6, 4), (8, 0), (22, -4))]
    return kit.at(x, y, stroke("M-38 8V18M38 8V18", INK, 4), solid("M-48-11H46Q53 0 46 11H-48Q-52 0-48-11Z", BROWN, .8),
                  stroke(strings, CREAM, .6), bridges, stroke("M-43-9V9", INK, 2), scale=width / 100, rotate=-4)


def cup(x, y, width):
    """A porcelain wine cup, seen a little from above."""
    return kit.at(x, y, solid("M-16 26L-20 38H20L16 26Z", BLUE, 1), solid("M-48-26Q-44 28 0 30Q44 28 48-26Z", WHITE, 1),
                  stroke("M-38 4Q0 24 38 4", BLUE, 3), kit.ellipse(0, -26, 48, 22, WHITE, BLUE, 2),
                  kit.ellipse(0, -25, 42, 18, lit(SKY)), scale=width / 100)


def cauldron(x, y, width):
    steam = stroke("M-16-34q-5-6 0-11t0-11M0-36q-5-6 0-11t0-11M16-34q-5-6 0-11t0-11", GREY, 2)
    return kit.at(x, y, steam, kit.mirrored(0, stroke("M36-12q16-2 12 10l-10 3", INK, 3.5)),
                  solid("M-38-20Q-50 30 0 30T38-20Z", SLATE, 1), kit.ellipse(0, -21, 40, 8, SAND, INK, 3),
                  scale=width / 100)


def mirror(x, y, radius):
    studs = [kit.circle(*point, 3, EARTH) for point in ring(16, 0, 0, 44, 44)]
    return kit.at(x, y, stroke("M-22 72H22M0 48V70", BROWN, 8), kit.circle(0, 0, 50, lit(GOLD), edge(GOLD), 1.5), studs,
                  kit.circle(0, 0, 38, lit(SKY)), stroke("M-22 4L4-22M-12 18L18-12", WHITE, 5), scale=radius / 50)


def jade(x, y, radius):
    """A pierced disc of jade with a tassel."""
    grains = [kit.circle(*point, 3, WHITE, opacity=.6) for point in ring(10, 0, 0, 32, 32)]
    return kit.at(x, y, stroke("M0 48V60M0 60L-7 82M0 60V84M0 60L7 82", RED, 4),
                  kit.circle(0, 0, 32, None, edge(GREEN), 38), kit.circle(0, 0, 32, None, kit.sheen(kit.JADE), 34),
                  grains, scale=radius / 50)


def pearl(x, y, radius):
    return kit.circle(x, y, radius, kit.radial(WHITE, WHITE, kit.mix(PINK, SKY, .5), x=.38, y=.32, r=.7), GREY, 1.5)


def lotus_root(x, y, length, facing):
    """Half a lotus root, its cut end at (x, y) and looking right (1) or left (-1)."""
    holes = [kit.ellipse(*point, 3.5, 6, EARTH) for point in [*ring(6, 0, 0, 11, 21), (0, 0)]]
    return kit.at(x, y, solid("M-70-8Q-80-22-96-12Q-106 0-96 12Q-80 22-70 8Z", SAND, 1.2),
                  solid("M0-34Q-70-42-74 0Q-70 42 0 34Z", SAND, 1.2), kit.ellipse(0, 0, 20, 34, WHITE, EARTH, 1.2),
                  holes, scale=length / 100, flip=facing < 0)


def brush(x, y, length, direction=-45, ink=INK):
    """A writing brush with its point on (x, y) and its handle towards `direction`."""
    hairs = kit.path("M0 0Q12-1 18-5.5T30-4V4Q24 9 17 5T0 0Z", kit.linear(ink, ink, CREAM, across=True), INK, .6)
    return kit.at(x, y, solid("M33-3H97V3H33Z", EARTH, .7), stroke("M58-2.5v5M80-2.5v5", BROWN, 1), hairs,
                  solid("M29-4.5H37V4.5H29ZM95-3.5H100V3.5H95Z", RED, .7), scale=length / 100, rotate=direction)


def officials_cap(x, y, width, turn=0):
    flaps = kit.mirrored(0, stroke("M18 8H30", INK, 3), kit.ellipse(38, 7, 14, 6, lit(INK)))
    return kit.at(x, y, flaps, solid("M-15-4Q-17-28 0-28T15-4Z", INK, .5), solid("M-23 16Q-24-8 0-8T23 16Z", INK, .5),
                  stroke("M-22 13H22", GOLD, 2.5), kit.circle(0, 3, 4, GREEN), scale=width / 100, rotate=turn)
