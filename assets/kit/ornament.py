"""Decoration, and the panels and plaques that are made of it."""

import random

from .lettering import BRUSH, headline, text
from .palette import CREAM, GOLD, LACQUER, PAPER, PAPER_DARK, RED, SHADE, TAN, WHITE
from .svg import (at, circle, clip, curve, define, glow, group, join, linear, mirrored, path, polar, polygon, radial,
                  rect, shadow, sheen)


def cloud(x, y, width, fill=WHITE, edge=TAN, **placement):
    """An auspicious cloud, its tail to the right (`flip` turns it)."""
    body = ("M-34 18C-54 18-55-8-36-9C-38-28-12-35-3-19C7-28 25-20 22-6C32-7 36 1 35 5C43 8 51 6 58 0"
            "C54 16 38 20 24 16C16 24 2 23-4 18C-12 25-27 25-34 18Z")
    curls = ("M-36-9C-24-9-21 5-30 7C-36 8-38 1-33 0M-3-19C4-8-3 3-12 0C-19-3-16-12-10-10"
             "M22-6C12-5 8 5 14 9C18 11 22 8 20 4")
    return at(x, y, path(body, fill, edge, 2.2), curve(curls, edge, 2.2), scale=width / 110, **placement)


def lattice_corners(x, y, w, h, size=26, colour=TAN, line=2):
    """A thin frame whose corners turn in a key pattern."""
    unit = size / 3
    key = [(0, h / 2 / unit), (0, 2), (3, 2), (3, 3), (2, 3), (2, 0), (w / 2 / unit, 0)]
    knot = [(0, 0), (1, 0), (1, 1), (0, 1), (0, 0)]

    def corner(cx, cy, dx, dy):
        return "".join("M" + "L".join(f"{cx + dx * a * unit:.1f} {cy + dy * b * unit:.1f}" for a, b in run)
                       for run in (key, knot))

    d = corner(x, y, 1, 1) + corner(x + w, y, -1, 1) + corner(x, y + h, 1, -1) + corner(x + w, y + h, -1, -1)
    return curve(d, colour, line, stroke_linejoin="miter")


def waves(colour=TAN, size=44, opacity=.25):
    """A paint: the overlapping-wave pattern of brocade."""
    arcs = [curve(f"M{cx - r * .92:.1f} {cy - r * .38:.1f}A{r} {r} 0 0 1 {cx + r * .92:.1f} {cy - r * .38:.1f}",
                  colour, size / 36)
            for cx, cy in [(size / 2, size * .5), (0, size), (size, size)]
            for r in (size * .48, size * .33, size * .18)]
    return define("pattern", group(arcs, opacity=opacity), width=size, height=size, patternUnits="userSpaceOnUse")


def rays(x, y, r, colour="#ffe58a", count=16, opacity=.8):
    """A burst of light that fades out at radius r."""
    step = 360 / count
    beams = [polygon([(x, y), polar(x, y, r * 1.1, i * step - step / 4), polar(x, y, r * 1.1, i * step + step / 4)])
             for i in range(count)]
    fading = circle(x, y, r, radial((0, colour, opacity), (.5, colour, opacity * .6), (1, colour, 0)))
    return clip(beams, fading) + glow(x, y, r * .75, colour, opacity)


def sparkle(x, y, r, colour=WHITE, **placement):
    return at(x, y, path("M0-10Q1.4-1.4 10 0Q1.4 1.4 0 10Q-1.4 1.4-10 0Q-1.4-1.4 0-10Z", colour), scale=r / 10,
              **placement)


def sparkles(x, y, w, h, count=10, colour="#fff6c8", size=12, seed=1):
    dice = random.Random(seed)
    return join(sparkle(x + dice.random() * w, y + dice.random() * h, size * dice.uniform(.4, 1), colour)
                for _ in range(count))


def confetti(x, y, w, h, count=24, seed=1):
    dice = random.Random(seed)
    colours = [GOLD.base, LACQUER.light, "#6fd6a0", "#7ccbff", CREAM]
    return join(at(x + dice.random() * w, y + dice.random() * h, rect(-7, -3.5, 14, 7, colours[i % len(colours)], 2),
                   rotate=dice.uniform(0, 180), scale=dice.uniform(.7, 1.3)) for i in range(count))


def seal(x, y, size, word, colour=RED, **placement):
    """A square stamp with one character."""
    return at(x, y, rect(-50, -50, 100, 100, colour, 14), rect(-42, -42, 84, 84, None, 9, PAPER, 3),
              text(0, 0, word, 68, PAPER, BRUSH, weight=2), scale=size / 100, **placement)


def divider(x, y, width, colour=TAN):
    """A thin rule with a lozenge in its middle."""
    return (mirrored(x, curve(f"M{x - width / 2} {y}H{x - 16}", colour, 1.6))
            + polygon([(x - 8, y), (x, y - 6), (x + 8, y), (x, y + 6)], colour))


def card(x, y, w, h, fill=PAPER, r=16, edge=TAN):
    """A light raised card, for rows and cells."""
    return shadow(rect(x, y, w, h, fill, r, edge, 2), dy=2, soft=2, opacity=.2)


def well(x, y, w, h, fill=PAPER_DARK, r=16):
    """A sunken field, for counters, tracks and text."""
    lip = rect(x - 4, y - 1, w + 8, h + 12, None, r + 4, SHADE, 8, opacity=.13)
    return rect(x, y + 2, w, h, WHITE, r, opacity=.55) + rect(x, y, w, h, fill, r) + clip(rect(x, y, w, h, r=r), lip)


def panel(x, y, w, h, frame=LACQUER, r=34, border=14, lattice=True, clouds=True):
    """A popup's sheet of paper in a gold-lined frame. Leave 8 points beside it and 14 below for its shadow."""
    px, py, pw, ph = x + border, y + border, w - 2 * border, h - 2 * border
    sheet_r = max(r - border, 4)
    hem = min(ph * .22, 90)
    corner_clouds = [cloud(px + hem * .75, py + ph - hem * .3, hem * 1.9, "#fff7e0", TAN, opacity=.4),
                     cloud(px + pw - hem * .75, py + ph - hem * .3, hem * 1.9, "#fff7e0", TAN, opacity=.4, flip=True)]
    return join(
        shadow(rect(x, y, w, h, linear(frame.base, frame.dark), r, frame.edge, 2.5), dy=5, soft=4),
        rect(x + 3.5, y + 3.5, w - 7, h - 7, None, r - 3, frame.light, 1.5, opacity=.8),
        rect(px, py, pw, ph, linear(PAPER, (.6, "#fff4d8"), "#fbe8bd"), sheet_r, GOLD.base, 4),
        clouds and clip(rect(px + 2, py + 2, pw - 4, ph - 4, r=sheet_r), corner_clouds),
        lattice and lattice_corners(px + 11, py + 11, pw - 22, ph - 22, 21, TAN, 1.6))


def plaque(x, y, width, words="", material=LACQUER, height=76):
    """A title board between two gold clouds, which reach out about 0.8 * height on each side."""
    a, b, notch = width / 2, height / 2, height * .2

    def board(inset):
        p, q = a - inset, b - inset
        return (f"M{-p + notch} {-q}H{p - notch}Q{p - notch} {-q + notch} {p} {-q + notch}V{q - notch}"
                f"Q{p - notch} {q - notch} {p - notch} {q}H{-p + notch}Q{-p + notch} {q - notch} {-p} {q - notch}"
                f"V{-q + notch}Q{-p + notch} {-q + notch} {-p + notch} {-q}Z")

    wings = mirrored(0, cloud(a + height * .16, height * .1, height * 1.15, linear(GOLD.light, GOLD.base), GOLD.edge))
    body = [path(board(0), sheen(GOLD), GOLD.edge, 2), path(board(6), sheen(material), material.edge, 1.5)]
    title = words and headline(0, -2, words, height * .56, material.edge, spacing=.08)
    return at(x, y, shadow(wings, body, dy=3, soft=2), title)


def ribbon(x, y, width, words="", material=LACQUER, height=76):
    """A swallow-tailed banner, `width` from tip to tip; its tails hang 0.35 * height below the band."""
    a, b = width / 2 - height * .62, height / 2
    drop, tip = height * .3, width / 2
    tail = [path(f"M{a - b} {-b + drop}H{tip}L{tip - b * .7} {drop}L{tip} {b + drop}H{a - b}Z",
                 linear(material.base, material.dark), material.edge, 2),
            polygon([(a, b), (a - b, b + drop), (a - b, b - 6)], material.edge)]
    rise = height * .2
    band = path(f"M{-a} {-b}Q0 {-b - rise} {a} {-b}V{b}Q0 {b - rise} {-a} {b}Z", sheen(material), material.edge, 2)
    piping = [curve(f"M{-a + 2} {edge}Q0 {edge - rise} {a - 2} {edge}", GOLD.base, 2.5) for edge in (-b + 7, b - 7)]
    title = words and headline(0, -rise / 2 - 1, words, height * .56, material.edge, spacing=.08)
    return at(x, y, shadow(mirrored(0, tail), band, dy=3, soft=2), piping, title)
