"""Ink-wash scenery. Whatever looks random comes from a seed, so it is the same in every build."""

import random

from .ornament import cloud
from .palette import GOLD, INK, LACQUER, MIST, PAPER, PINK, TAN, WHITE, mix
from .svg import (at, circle, clip, curve, ellipse, glow, group, join, linear, mirrored, path, polar, rect, smooth)


def paper(w, h, top=PAPER, bottom="#f8e8c2", seed=1):
    """A whole sheet of rice paper, fibres and all."""
    dice = random.Random(seed)

    def fibre():
        bend = " ".join(f"{dice.uniform(-reach, reach):.1f}" for reach in (8, 8, 16, 16))
        return f"M{dice.random() * w:.0f} {dice.random() * h:.0f}q{bend}"

    fibres = "".join(fibre() for _ in range(int(w * h / 2600)))
    return rect(0, 0, w, h, linear(top, bottom)) + curve(fibres, TAN, .7, opacity=.2)


def peak(x, foot, width, height, colour="#4f9a92", seed=1):
    """One mountain, dense at the summit and dissolving into mist at its foot."""
    dice = random.Random(seed)
    lean = dice.uniform(-.12, .12)
    ridge = []
    for step in range(-8, 9):
        t = step / 8
        rise = (1 - t * t) ** 2 * (1 - .3 * abs(t)) + dice.uniform(-.075, .075) * (1 - abs(t))
        ridge.append((x + (t + lean * rise) * width / 2, foot - height * rise))
    outline = smooth(ridge)

    def fold(px, py):
        side = (px - x) / width
        return smooth([(px + i * (side * 26 - 3) + dice.uniform(-5, 5), py + i * height * .11) for i in range(5)])

    ink = mix(colour, "#12333c", .5)
    fading_ink = linear((0, ink, .6), (.8, ink, 0))
    wash = linear((0, mix(colour, "#2a6690", .3)), (.35, colour, .95), (.7, mix(colour, "#e4dfa4", .55), .8),
                  (1, MIST, 0))
    folds = [curve(fold(*point), fading_ink, 1.6, opacity=.6) for point in ridge[5:12]]
    return join(path(outline + "Z", wash), clip(path(outline + "Z"), folds), curve(outline, fading_ink, 2))


def hills(w, foot, height, colour="#4f9a92", count=4, seed=1, opacity=1):
    """A range of peaks across the whole width."""
    dice = random.Random(seed)
    places = [(i + dice.uniform(-.25, .25)) * w / (count - 1) for i in range(count)]
    dice.shuffle(places)
    return group([peak(x, foot, w / count * dice.uniform(2, 2.7), height * dice.uniform(.55, 1), colour, seed * 31 + i)
                  for i, x in enumerate(places)], opacity=opacity)


def sun(x, y, r, colour="#f4764e"):
    return glow(x, y, r * 2.6, "#ffd9a0", .7) + circle(x, y, r, linear((0, colour, .9), (1, "#ffc58a", .6)))


def birds(x, y, size=22, colour=INK):
    wings = path("M-10-3Q-4-6 0 1Q5-7 12-6Q5-4 0 4Q-4-3-10-3Z", colour)
    flock = [(0, 0, 1), (1.5, -.8, .8), (2.3, .5, .7), (3.5, -.3, .55)]
    return join(at(x + dx * size, y + dy * size, wings, scale=size * s / 18, opacity=.6) for dx, dy, s in flock)


def blossom(x, y, r, colour=PINK, turn=0):
    """A plum flower."""
    petals = [circle(*polar(0, 0, 5.4, a), 4.7, colour, mix(colour, LACQUER.dark, .4), .5) for a in range(0, 360, 72)]
    stamens = [circle(*polar(0, 0, 3, a + 36), .8, GOLD.base) for a in range(0, 360, 72)]
    return at(x, y, petals, circle(0, 0, 4.4, mix(colour, WHITE, .6)), stamens, circle(0, 0, 1.5, LACQUER.base),
              scale=r / 10, rotate=turn)


def plum_branch(x, y, length, colour=PINK, seed=1, **placement):
    """A flowering branch that grows to the right from (x, y)."""
    dice = random.Random(seed)
    limbs = [("M0 0L48 20L92 12", 11), ("M92 12L140 38L196 32", 7), ("M196 32L240 52L296 46", 3.6),
             ("M48 20L78 62L124 84", 4.6), ("M92 12L128-16L180-24", 4), ("M140 38L168 76L206 90", 3),
             ("M196 32L232 6L258 2", 2.6)]
    flowers = [(70, 50), (118, 82), (96, 68), (126, -14), (168, -24), (104, 14), (150, 42), (172, 76), (200, 28),
               (234, 6), (246, 52), (36, 8)]
    buds = [(184, -25), (210, 91), (262, 1), (297, 46), (276, 44), (146, -24), (132, 89)]
    return at(x, y, [curve(d, "#5b3a2a", line) for d, line in limbs],
              [circle(bx, by, 4.4, mix(colour, LACQUER.base, .4)) for bx, by in buds],
              [blossom(fx, fy, dice.uniform(10, 16), colour, dice.uniform(0, 72)) for fx, fy in flowers],
              scale=length / 300, **placement)


def bamboo(x, foot, height, colour="#4c8f62", seed=1, **placement):
    """One cane with its leaves, standing on (x, foot)."""
    dice = random.Random(seed)
    joints = 6
    leaf = path("M0 0Q22-10 66 0Q24 8 0 0Z", colour)
    cane = [rect(-5, -(i + 1) * 70, 10, 67, linear(mix(colour, WHITE, .35), colour, across=True), 3)
            for i in range(joints)]
    sprays = [at(0, -i * 70, curve("M0 0Q14-16 30-18", colour, 1.6),
                 [at(28, -18, leaf, rotate=a + dice.uniform(-12, 12), scale=dice.uniform(.7, 1.1),
                     opacity=dice.uniform(.65, 1)) for a in (-18, 22, 62)], flip=i % 2 == 1)
              for i in range(2, joints + 1)]
    return at(x, foot, cane, sprays, scale=height / (joints * 70), **placement)


def pine(x, foot, height, colour="#2f7462", **placement):
    crown = path("M-30 4Q-32-5-20-6Q-16-16-4-13Q6-20 14-10Q28-11 31 3Q0 10-30 4Z",
                 linear(mix(colour, "#c8e6a0", .35), colour))
    tiers = [(-24, -50, .8), (26, -62, .9), (-12, -76, .85), (4, -92, .75)]
    return at(x, foot, curve("M0 0Q-9-24 2-44T2-88", "#5b3a2a", 6), curve("M0-38L-22-48M4-52L24-60", "#5b3a2a", 3),
              [at(cx, cy, crown, scale=s) for cx, cy, s in tiers], scale=height / 104, **placement)


def pavilion(x, foot, width, **placement):
    roof = "M0-92Q-16-62-54-62Q-48-50-32-50H32Q48-50 54-62Q16-62 0-92Z"
    return at(x, foot, rect(-42, -6, 84, 7, "#d9cdb2", 2, "#8d8068", 1),
              mirrored(0, rect(26, -52, 5, 46, LACQUER.dark), rect(10, -52, 4, 46, LACQUER.base),
                       curve("M12-18H28M12-12H28M20-18V-7", LACQUER.dark, 1.6)),
              rect(-32, -51, 64, 7, LACQUER.dark), path(roof, linear("#5e8c94", "#2d525e"), "#213c46", 1.2),
              mirrored(0, curve("M0-90Q6-64 22-51M0-90Q1-66 7-51", "#213c46", .8)), circle(0, -94, 3.6, GOLD.base),
              scale=width / 108, **placement)


def boat(x, y, width, **placement):
    """A fisherman's skiff."""
    return at(x, y, ellipse(0, 12, 50, 4, "#2d6a70", opacity=.18), path("M-22 0Q-20-20 0-20T18 0Z", "#b88c4c", INK, 1),
              path("M-50-8Q0 6 50-10Q36 10 0 10T-50-8Z", "#5b3a2a"), path("M26-4L30-22L36-5Z", "#3d5a66"),
              path("M20-21L30-30L40-21Z", "#d9b268"), curve("M34-14L70-34V6", INK, .8), scale=width / 100, **placement)


def ripples(x, y, w, h, count=14, colour=WHITE, seed=1):
    dice = random.Random(seed)
    strokes = (f"M{x + dice.random() * w:.0f} {y + dice.random() * h:.0f}h{dice.randint(24, 80)}"
               for _ in range(count))
    return curve("".join(strokes), colour, 2, opacity=.6)


def landscape(w, h, horizon=.72, sky="#cfe9e2", colour="#4f9a92", seed=1):
    """A whole background: sky, three ranges of hills standing on `horizon` (a share of h), and a lake."""
    foot = h * horizon
    lake = linear((0, MIST, 0), (.35, mix(colour, WHITE, .6), .8), (1, mix(colour, WHITE, .3)))
    return join(paper(w, h, MIST, MIST, seed), rect(0, 0, w, foot * .7, linear((0, sky), (1, sky, 0))),
                cloud(w * .16, foot * .3, w * .22, opacity=.6),
                cloud(w * .86, foot * .42, w * .18, opacity=.6, flip=True),
                hills(w, foot - w * .1, w * .48, mix(colour, "#9db8d0", .7), 5, seed, .5),
                hills(w, foot - w * .02, w * .36, mix(colour, WHITE, .2), 4, seed + 1, .75),
                rect(0, foot - w * .06, w, h - foot + w * .06, lake),
                hills(w, foot + w * .05, w * .22, colour, 4, seed + 2),
                ripples(-20, foot + w * .07, w, max(h - foot - w * .07, 1), seed=seed))


def islet(x, y, width):
    """A grassy rock in the water, to stand things on; its top is about 0.1 * width above y."""
    return at(x, y, ellipse(0, 9, 54, 5, "#2d6a70", opacity=.2),
              path("M-50 8Q-46-8-28-10Q-8-14 12-10Q32-11 38-2Q47-1 50 8Q0 13-50 8Z", linear("#a9b58e", "#5d8578")),
              path("M-44-3Q-40-9-28-10Q-8-14 12-10Q30-11 36-4Q20-1 8-3Q-18 1-44-3Z", linear("#b5d68c", "#7fb47c")),
              curve("M-26 1L-29 7M-4 1L-2 8M22 0L26 7M38 0L37 6", "#3f665e", .5, opacity=.6), scale=width / 100)


def lotus(x, y, width, **placement):
    """A flower among its floating leaves."""
    green = linear("#86c88a", "#3f9468")
    pad = [path("M0 0L30-7A34 12 0 1 0 34 1Z", green, "#2f7456", .8),
           curve("M0 0L-26-5M0 0L-22 7M0 0L6 10M0 0L-2-10", "#2f7456", .6, opacity=.6)]
    petal = path("M0 0C-13-10-10-26 0-35C10-26 13-10 0 0Z", linear("#f4859c", "#fff0ee"), "#d4607c", .7)
    return at(x, y, at(-18, 6, pad), at(28, 14, pad, scale=.66, flip=True),
              [at(0, 2, petal, rotate=turn) for turn in (-72, 72, -46, 46, -22, 22, 0)], scale=width / 100, **placement)
