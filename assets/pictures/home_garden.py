"""The home scene's garden and its money tree.

The tree's own picture must stay low, because the free-coin button hangs from its bottom edge. So it holds the trunk
and the lower boughs, and the upper crown stands behind it in the background. The two overlap widely, since they slide
against each other by some 30 points between short and tall screens.
"""

import math
import random

from kit import *

BARK = "#5a3214"
NEAR_LEAVES = ("#1d6f52", "#3aa563", "#d3ee78")
FAR_LEAVES = ("#2b8064", "#56b672", "#e6f494")
TREE_X = 768 * .52


def leaf_tone(tones, light):
    dark, middle, bright = tones
    light = min(max(light, 0), 1)
    return mix(dark, middle, light * 2) if light < .5 else mix(middle, bright, light * 2 - 1)


def foliage(x, y, rx, ry, tones, seed):
    """A cushion of leaves, lit from the upper left."""
    dice = random.Random(seed)

    def leaf(u, v):
        colour = leaf_tone(tones, .52 - v * .42 - u * .1 + dice.uniform(-.1, .1))
        blade = path("M0-9C9-4 9 7 0 15C-9 7-9-4 0-9Z", colour, mix(colour, tones[0], .55), .8)
        return at(x + u * rx, y + v * ry, blade, rotate=-u * 75 + dice.uniform(-28, 28), scale=dice.uniform(.9, 1.25))

    # A sunflower spiral covers the cushion evenly; lower leaves go first, so that the upper ones overhang them.
    count = int(rx * ry / 32)
    spots = [polar(0, 0, math.sqrt(i / count), i * 137.5) for i in range(count)]
    leaves = [leaf(u, v) for u, v in sorted(spots, key=lambda spot: -spot[1])]
    return shadow(ellipse(x, y, rx, ry, tones[0]), leaves, dy=6, soft=4, colour="#0d4034", opacity=.45)


def coin_string(x, y, coins, r=15):
    """Coins on a red cord, ending in a tassel."""
    end = y + 14 + coins * r * 2.1
    return [curve(f"M{x} {y}V{end}", LACQUER.dark, 2.4),
            path(f"M{x} {end}l-6 24q6 4 12 0Z", sheen(LACQUER), LACQUER.edge, 1), circle(x, end + 2, 4, GOLD.base),
            [coin(x, y + 12 + r + i * r * 2.1, r, rotate=45) for i in range(coins)]]


def bough(d, thickness):
    return curve(d, BARK, thickness + 4) + curve(d, WOOD.base, thickness)


def trunk():
    outline = ("M246 362Q300 346 306 300C310 262 282 240 296 196C304 168 322 140 318 80H362C372 140 350 176 356 204"
               "C362 234 388 256 384 298Q384 346 440 362Q400 372 372 360Q346 378 318 361Q284 372 246 362Z")
    grain = ("M296 352Q326 326 324 290C322 256 300 236 314 196M346 356Q356 320 350 286M392 352Q366 326 370 290"
             "M338 236C324 204 344 160 340 110")
    return [bough("M310 236C262 226 236 176 176 120", 22), bough("M254 200C210 214 160 200 96 176", 11),
            bough("M360 232C420 222 450 170 508 118", 22), bough("M432 192C480 212 530 196 588 170", 11),
            path(outline, linear(WOOD.light, (.45, WOOD.base), WOOD.dark, across=True), BARK, 2.5),
            curve(grain, BARK, 2, opacity=.45), ellipse(352, 262, 7, 11, WOOD.dark, BARK, 2)]


def trunk_charm():
    return [curve("M297 204Q326 216 356 204", LACQUER.base, 7),
            at(330, 244, rect(-22, -22, 44, 44, sheen(LACQUER), 4, GOLD.base, 2.5), rotate=45),
            text(330, 244, "财", 32, GOLD.light, BRUSH, weight=1)]


@picture("main_tree_bg.png", 680, 380)
def tree(w, h):
    cushions = [(92, 168, 68, 30), (590, 164, 66, 30), (168, 88, 118, 54), (512, 88, 118, 54), (340, 74, 116, 54)]
    strings = [(52, 190, 2), (196, 136, 3), (252, 116, 1), (426, 116, 1), (484, 136, 3), (630, 186, 2)]
    fruit = [(92, 96), (238, 104), (300, 92), (388, 96), (446, 108), (586, 98), (104, 166), (580, 162)]
    return [ellipse(340, 358, 240, 20, radial((0, "#1d5c3c", .5), (1, "#1d5c3c", 0))), trunk(), trunk_charm(),
            [coin_string(*string) for string in strings],
            lantern(122, 240, 54, cord=50), lantern(558, 236, 54, cord=50),
            [foliage(*cushion, NEAR_LEAVES, seed) for seed, cushion in enumerate(cushions)],
            [coin(x, y, 17, rotate=x) for x, y in fruit], coin_heap(204, 332, 128), coin_heap(478, 332, 128, flip=True),
            sparkles(60, 30, 560, 260, 12, size=11, seed=4)]


def upper_crown():
    cushions = [(0, 622, 116, 50), (-138, 684, 108, 50), (138, 684, 108, 50), (0, 712, 112, 54), (-218, 782, 100, 50),
                (218, 782, 100, 50), (-84, 794, 104, 60), (84, 794, 104, 60)]
    fruit = [(-52, 616), (46, 632), (-176, 682), (-98, 700), (8, 704), (112, 672), (190, 700), (-256, 778),
             (-170, 764), (-76, 770), (84, 764), (176, 770), (262, 784)]
    return at(TREE_X, 0, bough("M0 880V640M0 820L-140 700M0 820L140 700", 22),
              mirrored(0, coin_string(304, 796, 2, 13)),
              [foliage(*cushion, FAR_LEAVES, 10 + seed) for seed, cushion in enumerate(cushions)],
              [coin(x, y, 17, rotate=x) for x, y in fruit], sparkles(-290, 570, 580, 220, 12, size=13, seed=2))


def meadow(w, h):
    dice = random.Random(5)
    spots = [(dice.uniform(0, w), dice.uniform(1130, 1290)) for _ in range(46)]
    tufts = "".join(f"M{x:.0f} {y:.0f}l-5-9m5 9v-13m0 13l6-9" for x, y in spots[:30])
    return [path(f"M0 1090Q120 1050 280 1100T{w} 1070V{h}H0Z", linear("#a9d69a", (.25, "#7fbf88"))),
            path(f"M0 1160Q{TREE_X} 1030 {w} 1150V{h}H0Z", linear("#d9ec9c", (.16, "#a3d47e"), (.45, "#62b072"))),
            curve(tufts, "#3f9160", 2, opacity=.6),
            [blossom(x, y, 7, (WHITE, PINK)[i % 2], x) for i, (x, y) in enumerate(spots[30:])]]


def lily_pad(x, y, r):
    blade = path("M0 0L44-9A50 20 0 1 0 49 4Z", linear("#7ccb84", "#2f9468"), "#247556", 1.4)
    veins = curve("M0 0L-42-5M0 0L-26 14M0 0L14 16M0 0L-10-17M0 0L20-15", "#247556", 1, opacity=.5)
    return at(x, y, ellipse(0, 6, 56, 22, "#1f6f78", opacity=.2), blade, veins, scale=r / 50)


def lotus(x, y, size):
    petal = path("M0 0C-20-14-15-38 0-52C15-38 20-14 0 0Z", linear("#f2708f", "#fff0f0"), "#d4587a", 1.2)
    return at(x, y, [at(0, 0, petal, rotate=turn) for turn in (-74, 74, -46, 46, -20, 20, 0)], scale=size / 100)


def pond(w, h):
    shore = smooth([(-10, 1318), (150, 1300), (360, 1334), (580, 1312), (w + 10, 1330)])
    pads = [(60, 1520, 70), (176, 1560, 48), (700, 1540, 74), (596, 1500, 40), (90, 1660, 60), (640, 1670, 56),
            (168, 1372, 34)]
    return [curve(shore, "#eadfae", 18), path(f"{shore}V{h}H-10Z", linear("#b4e6dc", (.4, "#7ccaca"), "#4aa3b4")),
            ripples(0, 1350, w, h - 1350, 26), [lily_pad(*pad) for pad in pads],
            lotus(172, 1368, 60), lotus(690, 1532, 90), lotus(100, 1652, 90)]


@picture("main_bg.png", 768, 1707, density=1.055)
def garden(w, h):
    """As tall as a 9:20 screen; a 9:16 one shows the middle 1365 points."""
    sky = linear("#8fd0dc", (.22, "#c4e8e0"), (.42, "#fff3d2"), (.65, "#ffe9bc"))
    return [rect(0, 0, w, h, sky), rays(TREE_X, 760, 560, "#fffbe0", 20, .75),
            cloud(96, 560, 150, opacity=.85), cloud(690, 590, 120, opacity=.85, flip=True),
            cloud(600, 340, 90, opacity=.5), birds(70, 660, 18),
            hills(w, 1080, 420, "#8fb4c4", 4, 3, .6), hills(w, 1130, 270, "#58a69c", 5, 8, .85),
            meadow(w, h), pavilion(54, 1096, 92), pine(728, 1100, 104), pond(w, h), upper_crown()]
