"""The treasures of the game. All are placed by their centre and take `rotate`, `flip` and `opacity`."""

from .lettering import BRUSH, text
from .ornament import sparkle
from .palette import AZURE, GOLD, LACQUER, WHITE
from .svg import at, circle, curve, ellipse, join, linear, mirrored, path, radial, rect, sheen


def coin(x, y, r, **placement):
    """A gold coin with a square hole."""
    petals = [at(0, 0, curve("M-8-25Q0-35 8-25", GOLD.dark, 4), rotate=turn) for turn in range(0, 360, 90)]
    face = [circle(0, 0, 46, sheen(GOLD), GOLD.edge, 3),
            circle(0, 0, 36, linear("#f7b526", "#ffdf6b"), "#d98510", 2.5), petals,
            rect(-15, -15, 30, 30, GOLD.light, 4), rect(-11, -11, 22, 22, linear("#8a4606", "#c9770f"), 2),
            curve("M-37-18A41 41 0 0 1-12-39", WHITE, 4, opacity=.9)]
    return at(x, y, circle(0, 2.5, 46, "#c9770f", GOLD.edge, 3), at(0, -2.5, face), scale=r / 50, **placement)


def ingot(x, y, width, **placement):
    """A boat-shaped gold ingot, 0.62 of its width high."""
    return at(x, y,
              path("M-48-16Q0-30 48-16L0 12Z", GOLD.dark, GOLD.edge, 2),
              ellipse(0, -8, 23, 22, radial(GOLD.light, GOLD.base, GOLD.dark, x=.38, y=.25, r=.8), GOLD.edge, 2),
              path("M-48-16Q-26 2 0 2T48-16Q44 10 28 25Q0 34-28 25Q-44 10-48-16Z", sheen(GOLD), GOLD.edge, 2),
              curve("M-37-2Q-24 8-8 9M-12-18Q-8-24-2-24", WHITE, 3, opacity=.85), scale=width / 100, **placement)


def coin_heap(x, y, width, **placement):
    """Coins and ingots in a pile, 0.6 of its width high."""
    back = [(0, -36, 8), (-30, -20, -20), (32, -20, 25), (-56, 4, 10), (58, 4, -15), (-14, -2, 30), (20, 0, 0),
            (-76, 32, -25), (76, 32, 20)]
    return at(x, y, [coin(cx, cy, 23, rotate=turn) for cx, cy, turn in back],
              ingot(-42, 34, 62, rotate=-10), ingot(42, 34, 62, rotate=10), ingot(0, 30, 88),
              sparkle(-44, -38, 11), sparkle(62, -22, 8), scale=width / 200, **placement)


def raindrop(x, y, height, **placement):
    """A drop of dew, 0.74 of its height wide."""
    water = radial("#d8f6ff", (.45, "#6cc8f8"), AZURE.dark, x=.42, y=.72, r=.7)
    return at(x, y, path("M0-48C10-28 35-8 35 14A35 34 0 0 1-35 14C-35-8-10-28 0-48Z", water, AZURE.edge, 3),
              curve("M-23 12Q-23-2-12-16", WHITE, 6, opacity=.9), circle(-21, 24, 3.2, WHITE),
              curve("M8 39Q22 35 26 22", WHITE, 3, opacity=.5), scale=height / 100, **placement)


def red_envelope(x, y, height, word="福", material=LACQUER, **placement):
    """A red envelope, 0.76 of its height wide."""
    return at(x, y, rect(-37, -49, 74, 98, linear(material.base, material.dark), 8, material.edge, 1.6),
              rect(-32, -44, 64, 88, None, 5, GOLD.base, .8, opacity=.7),
              path("M-37-20Q0 8 37-20V-16Q0 13-37-16Z", material.edge, opacity=.35),
              path("M-37-41Q-37-49-29-49H29Q37-49 37-41V-20Q0 8-37-20Z", linear(material.light, material.base),
                   material.edge, 1.6),
              curve("M-36-21Q0 6 36-21", GOLD.base, 2), circle(0, -6, 15, sheen(GOLD), GOLD.edge, 1.4),
              text(0, -6, word, 19, LACQUER.dark, BRUSH, weight=.6),
              mirrored(0, curve("M0 34Q6 24 13 29T24 30M0 34Q8 39 16 36", GOLD.base, 1.4, opacity=.8)),
              scale=height / 100, **placement)


def lucky_bag(x, y, size, word="福", **placement):
    """A brocade purse brimming with gold."""
    silk = radial(LACQUER.light, (.55, LACQUER.base), LACQUER.dark, x=.38, y=.32, r=.75)
    return at(x, y, coin(-11, -37, 11), coin(11, -38, 11, rotate=20),
              path("M-16-18L-29-37Q-20-41-13-34Q0-40 13-34Q20-41 29-37L16-18Z", sheen(LACQUER), LACQUER.edge, 2),
              path("M-16-20C-38-8-47 12-44 27C-41 44-20 47 0 47S41 44 44 27C47 12 38-8 16-20Z", silk, LACQUER.edge, 2),
              at(0, 18, rect(-17, -17, 34, 34, sheen(GOLD), 4, GOLD.edge, 1.4), rotate=45),
              text(0, 18, word, 26, LACQUER.dark, BRUSH, weight=.8),
              mirrored(0, curve("M3-18Q18-14 24-3", GOLD.base, 2.6), circle(25, -1, 3.4, GOLD.base, GOLD.edge, 1)),
              rect(-20, -23, 40, 7, sheen(GOLD), 4, GOLD.edge, 1.4),
              curve("M-36 20Q-37 8-31 0", WHITE, 3, opacity=.45), scale=size / 100, **placement)


def lantern(x, y, width, word="", cord=40, **placement):
    """A round lantern; its tassel ends 0.95 * width below the centre and `cord` is in hundredths of the width."""
    silk = radial("#ffb066", (.5, "#f04a26"), LACQUER.dark, y=.48, r=.6)
    ribs = [ellipse(0, 0, rx, 40, None, GOLD.base, 1.1, opacity=.6) for rx in (22, 39)]
    fringe = join(curve(f"M{dx * .5} 62L{dx} 94", LACQUER.base, 2.6) for dx in range(-8, 9, 4))
    return at(x, y, curve(f"M0 {-44 - cord}V62", GOLD.edge, 2), fringe, circle(0, 59, 5, GOLD.base, GOLD.edge, 1),
              ellipse(0, 0, 49, 40, silk, LACQUER.edge, 1.6), ribs,
              [rect(-19, top, 38, 10, sheen(GOLD), 3, GOLD.edge, 1.4) for top in (-45, 35)],
              word and text(0, 0, word, 42, GOLD.light, BRUSH, weight=1.2), scale=width / 100, **placement)
