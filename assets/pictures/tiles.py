"""Letter tiles, their cursors and the count badges of both play modes."""

from functools import partial

from kit import (GOLD, JADE, LACQUER, SHADE, WHITE, Material, at, caption, circle, curve, linear, picture, rect,
                 register, sheen)

CROSSWORD_CELL = 76  # Nine rows of these just clear the tip button at 9:16.
PICTURE_BOX = 88
BADGE = 42

BLANK = Material("#ffffff", "#fffdf6", "#dccba4", "#a98f5e")
GIVEN = Material("#fff3c0", "#ffdd85", "#dda23c", "#a8701c")
CHOSEN = Material("#effff0", "#c2f0cf", "#62bd8c", JADE.dark)
WRONG = Material("#ffdcd6", "#ffa99e", "#e2604f", LACQUER.dark)
SOLVED = Material("#f8694a", "#d9301b", "#a01a10", LACQUER.edge)


def tile(w, h, material, inlay=None):
    """A thick glazed tile; `inlay` colours the fine line round its face."""
    r, depth = w * .15, h * .075
    return [rect(1.5, 3, w - 3, h - 3, SHADE, r, opacity=.18),
            rect(1.5, 1.5, w - 3, h - 4, material.dark, r, material.edge, 1.5),
            rect(2.3, 2.3, w - 4.6, h - 4.6 - depth, linear(material.light, material.base), r - 1),
            rect(5.5, 5.5, w - 11, h - 11 - depth, None, r - 4, inlay or WHITE, 2 if inlay else 1.2,
                 opacity=.9 if inlay else .55)]


def cursor(w, h, inset):
    """Four corner brackets, which breathe in and out from frame to frame."""
    reach = w / 2 - 3.5 - inset
    d = f"M{-reach} {-reach + 19}v-11q0-8 8-8h11"
    return [at(w / 2, h / 2, curve(d, colour, line), rotate=turn)
            for colour, line in [(WHITE, 7), ("#f2560f", 4.5)] for turn in range(0, 360, 90)]


def badge(w, h, count):
    return [circle(w / 2, h / 2, w / 2 - 1.5, sheen(GOLD), GOLD.edge, 1.2),
            circle(w / 2, h / 2, w / 2 - 4.5, sheen(LACQUER)), caption(w / 2, h / 2 - 1, str(count), h * .62)]


@picture("public_word_bg.png", 72, 72)
def practice_square(w, h):
    guides = f"M8 8L{w - 8} {h - 8}M{w - 8} 8L8 {h - 8}M{w / 2} 6V{h - 6}M6 {h / 2}H{w - 6}"
    return [rect(1.5, 1.5, w - 3, h - 3, linear(WHITE, "#fff3d4"), 9, "#d8583a", 2.5),
            curve(guides, "#eeb49a", 1, stroke_dasharray="3 4"), rect(6, 6, w - 12, h - 12, None, 5, "#eeb49a", 1)]


def _register_mode(prefix, side, materials):
    for look, material in materials.items():
        register(f"{prefix}_box_{look}.png", side, side, partial(tile, material=material))
    for frame, inset in enumerate((0, 1.5, 3, 1.5), 1):
        register(f"{prefix}_box_anim_{frame}.png", side, side, partial(cursor, inset=inset))


_LOOKS = {"white": BLANK, "yellow": GIVEN, "checked": CHOSEN, "red": SOLVED}
_register_mode("caiplay", PICTURE_BOX, _LOOKS)
_register_mode("jlplay", CROSSWORD_CELL, {**_LOOKS, "error": WRONG})
register("jlplay_box_white_red.png", CROSSWORD_CELL, CROSSWORD_CELL, partial(tile, material=BLANK, inlay=LACQUER.base))

for _prefix in ("public", "caiplay"):
    for _count in (1, 2, 3):
        register(f"{_prefix}_num_{_count}.png", BADGE, BADGE, partial(badge, count=_count))
