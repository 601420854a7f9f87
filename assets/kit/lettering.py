"""Text as outlines, so that a picture does not depend on the machine's font settings."""

from functools import cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from .palette import BROWN, GOLD, LACQUER, WHITE
from .svg import at, join, linear, path

# A face is a font file and an index into it; 2 is the Simplified Chinese member of a collection.
PLAIN = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2)
BOLD = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2)
SERIF = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2)
BRUSH = ("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf", -1)

_EM = 1000
_MIDDLE = 370  # Height of a Chinese character's centre above the baseline.


@cache
def _open(face):
    font = TTFont(face[0], fontNumber=face[1], lazy=True)
    return font.getBestCmap(), font.getGlyphSet(), _EM / font["head"].unitsPerEm


@cache
def _outline(words, face, spacing):
    names, glyphs, scale = _open(face)
    pen = SVGPathPen(glyphs, ntos=lambda number: str(round(number)))
    x = 0
    for character in words:
        glyph = glyphs[names[ord(character)]]
        glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, x, _MIDDLE)))
        x += glyph.width * scale + spacing * _EM
    return pen.getCommands(), x - spacing * _EM


def text_width(words, size, face=BOLD, spacing=0):
    return _outline(words, face, spacing)[1] * size / _EM


def text(x, y, words, size, fill=BROWN, face=BOLD, stroke=None, line=3, align=.5, spacing=0, weight=0, **more):
    """One line, centred on y. `align` 0 starts it at x and 1 ends it there; `spacing` is in ems.

    `stroke` is an outline `line` wide outside the letters; `weight` thickens the letters themselves.
    """
    d, width = _outline(words, face, spacing)
    scale = size / _EM
    rim = stroke and path(d, stroke, stroke, (2 * line + weight) / scale)
    letters = path(d, fill, fill if weight else None, weight / scale)
    return at(x, y, at(-width * align, 0, rim, letters), scale=scale, **more)


def caption(x, y, words, size, edge=LACQUER.edge, fill=WHITE, **more):
    """Light lettering with a dark rim and a little depth: legible on anything."""
    style = dict(stroke=edge, line=size * .085, **more)
    return text(x, y + size * .05, words, size, edge, **style) + text(x, y, words, size, fill, **style)


def headline(x, y, words, size, edge=LACQUER.edge, face=BRUSH, rim=None, **more):
    """Raised gold lettering for titles; `rim` adds a second outline."""
    style = dict(face=face, weight=size * .035, **more)
    gold = linear("#fffdea", (.45, GOLD.light), GOLD.base)
    return join(rim and text(x, y + size * .025, words, size, rim, stroke=rim, line=size * .14, **style),
                text(x, y + size * .055, words, size, edge, stroke=edge, line=size * .07, **style),
                text(x, y, words, size, gold, stroke=edge, line=size * .07, **style))


def column(x, y, words, size, fill=BROWN, face=BRUSH, step=1.08, **more):
    """Characters from top to bottom, the first centred on (x, y)."""
    return join(text(x, y + i * size * step, word, size, fill, face, **more) for i, word in enumerate(words))
