"""The little scholar who fronts the game."""

from .lettering import BRUSH, text
from .ornament import waves
from .palette import GOLD, INK, JADE, LACQUER, PAPER, TAN, WHITE, WOOD
from .svg import at, circle, curve, ellipse, glow, linear, mirrored, path, radial, rect, sheen

_SKIN = "#ffe2c2"
_SKIN_EDGE = "#b9764a"


def scholar_hat(x, y, width, **placement):
    """The winged hat of a top graduate, placed by the middle of its brim; 0.46 of its width high."""
    gauze, edge = linear("#4b5068", "#23253a"), "#15162a"
    wing = [curve("M60-22Q84-22 100-32", edge, 7), at(122, -40, ellipse(0, 0, 31, 19, gauze, edge, 2.5),
                                                     ellipse(0, 0, 22, 11, None, GOLD.base, 2), rotate=-18)]
    plume = [curve("M52-40Q70-70 66-104", GOLD.dark, 3),
             [circle(cx, cy, r, sheen(GOLD), GOLD.edge, 1.5) for cx, cy, r in [(63, -64, 7), (68, -84, 6)]],
             circle(66, -106, 10, sheen(LACQUER), LACQUER.edge, 1.5)]
    return at(x, y, mirrored(0, wing, plume), path("M-46-50Q-52-118 0-120T46-50Z", gauze, edge, 2.5),
              path("M-78 6Q-82-74 0-76T78 6Q0-16-78 6Z", gauze, edge, 2.5),
              curve("M-58-40Q-48-62-22-66M-32-90Q-26-108-8-110", WHITE, 4, opacity=.25),
              path("M-79 8L-78-14Q0-38 78-14L79 8Q0-14-79 8Z", sheen(LACQUER), GOLD.base, 3),
              circle(0, -22, 17, sheen(GOLD), GOLD.edge, 2), circle(0, -22, 10, sheen(JADE), JADE.edge, 1.5),
              scale=width / 306, **placement)


def _face():
    eye = [ellipse(31, -46, 9.5, 12, INK), circle(33, -51, 3.8, WHITE), circle(28, -41, 1.8, WHITE)]
    return [mirrored(0, circle(78, -40, 14, _SKIN, _SKIN_EDGE, 2.5)),
            path("M-76-90H76C90-20 60 12 0 12S-90-20-76-90Z", radial("#fff0dc", _SKIN, r=.7), _SKIN_EDGE, 2.5),
            mirrored(0, path("M78-92L79-54Q66-66 60-92Z", INK), curve("M22-69Q32-75 43-68", INK, 3.4),
                     glow(52, -24, 21, "#ff8a7a", .8)),
            eye, at(-62, 0, eye), curve("M-3-32Q0-29 3-32", _SKIN_EDGE, 2.2),
            path("M-14-21Q0-17 14-21Q12-2 0-2T-14-21Z", "#a8281c", "#7d140c", 1.5), ellipse(0, -7, 7, 4, "#ff8f86")]


def _robe():
    gown = "M-44 0Q-70 60-76 140Q0 160 76 140Q70 60 44 0Z"
    return [mirrored(0, ellipse(30, 153, 25, 12, "#23253a")), path(gown, sheen(LACQUER), LACQUER.edge, 2.5),
            path(gown, waves(GOLD.base, 22, .45)), curve("M-73 133Q0 153 73 133", GOLD.base, 7),
            path("M-30 4L0 38L30 4Z", PAPER, GOLD.base, 5),
            mirrored(0, path("M44 6Q92 24 106 76Q100 116 70 118Q46 80 44 6Z", sheen(LACQUER), LACQUER.edge, 2.5))]


def _scroll(words):
    return [rect(-84, 50, 168, 58, linear(PAPER, "#f8e6ba"), 2, TAN, 2),
            text(0, 79, words, min(40, 140 / len(words)), INK, BRUSH, weight=.8),
            mirrored(0, rect(79, 42, 12, 74, sheen(WOOD), 5, WOOD.edge, 2),
                     [circle(85, end, 6, GOLD.base, GOLD.edge, 1.5) for end in (41, 117)],
                     ellipse(91, 80, 13, 15, _SKIN, _SKIN_EDGE, 2.5))]


def scholar(x, y, height, words, **placement):
    """He holds out a scroll with `words`; placed by his centre, and 0.82 of his height wide."""
    return at(x, y, at(0, 22, _robe(), _face(), scholar_hat(0, -88, 310), _scroll(words)), scale=height / 375,
              **placement)
