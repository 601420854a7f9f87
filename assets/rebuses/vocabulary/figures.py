"""People and creatures that the icon set lacks."""

import kit

from .card import BLUE, BROWN, CREAM, EARTH, GOLD, INK, ORANGE, PINK, RED, SKIN, SLATE, WHITE, WINE
from .marks import stroke, thing
from .scenery import edge, solid

# A figure is drawn in units of which it is this many high, with its feet at the origin.
_STATURE = 200
_SHOULDERS = ((-19, -104), (19, -104))
_HANDS_AT_REST = ((-40, -55), (40, -55))
# Icons that are a whole head, rather than a bare round face that wants hair.
_WHOLE_HEADS = {"fox", "ninja", "old-man", "old-woman"}


def _arm(shoulder, hand, robe):
    (x0, y0), (x1, y1) = shoulder, hand
    elbow = f"{(x0 + x1) / 2:.1f} {(y0 + y1) / 2 + 8:.1f}"
    cuff = f"{x0 + (x1 - x0) * .85:.1f} {y0 + (y1 - y0) * .85:.1f}"
    sleeve = f"M{x0} {y0}Q{elbow} {cuff}"
    return [stroke(sleeve, edge(robe), 22), stroke(sleeve, kit.mix(robe, WHITE, .15), 19),
            kit.circle(x1, y1, 8.5, SKIN, EARTH, 1)]


def _head(face):
    if face in _WHOLE_HEADS:
        return thing(face, 0, -150, 92)
    return [kit.circle(0, -190, 10, INK), kit.ellipse(0, -156, 38, 31, INK), stroke("M-9-185H9", RED, 4),
            thing(face, 0, -144, 78)]


def man(x, foot, height, face="slightly-smiling-face", robe=BLUE, hands=None):
    """Someone in a long robe, with an icon for a face; `hands` are two points on the card, the left one first."""
    scale = height / _STATURE
    reach = [((hx - x) / scale, (hy - foot) / scale) for hx, hy in hands] if hands else _HANDS_AT_REST
    body = [kit.mirrored(0, kit.ellipse(15, -5, 13, 6, INK)), solid("M-22-116H22L36-10Q0-2-36-10Z", robe, 1.5),
            stroke("M-13-113L0-94M13-113L-8-82", CREAM, 4), stroke("M-26-68H26M6-68L10-42", GOLD, 6)]
    arms = [_arm(shoulder, hand, robe) for shoulder, hand in zip(_SHOULDERS, reach)]
    return kit.at(x, foot, body, _head(face), arms, scale=scale)


def eye(x, y, width):
    lids = "M-50 0Q0-52 50 0Q0 46-50 0Z"
    iris = [kit.circle(0, -1, 21, kit.radial(EARTH, BROWN)), kit.circle(0, -1, 11, INK), kit.circle(7, -8, 4.5, WHITE)]
    return kit.at(x, y, kit.path(lids, WHITE), iris, stroke(lids, INK, 2), stroke("M-50 0Q0-52 50 0", INK, 4),
                  scale=width / 100)


def brow(x, y, width, turn=0):
    return kit.at(x, y, kit.path("M-50 10Q0-26 50 10Q0-4-50 10Z", INK, INK, 3), scale=width / 100, rotate=turn)


def crane(x, foot, height):
    return kit.at(x, foot, stroke("M-2-40V0h-6M5-40L8-20L5 0h-6", SLATE, 1.5),
                  kit.path("M14-56Q30-50 32-34Q20-40 8-41Z", INK),
                  stroke("M-12-56C-24-68-6-78-12-92", INK, 4.5),
                  solid("M-16-58Q4-68 22-46Q4-34-10-44Q-18-50-16-58Z", WHITE, .7),
                  stroke("M-6-55Q0-44 14-47", SLATE, .6), kit.path("M-17-96L-33-91L-17-91Z", GOLD),
                  kit.circle(-14, -94, 4.4, WHITE, SLATE, .6), kit.ellipse(-14, -98, 3, 1.7, RED),
                  kit.circle(-15.5, -94.3, .8, INK), scale=height / 100)


def wing(x, y, size, turn=0, flip=False):
    """A white wing, its root at the lower left unless flipped."""
    feathers = [kit.at(-38, 30, kit.path("M0 0Q40-26 100-6Q60 20 0 0Z", WHITE, EARTH, 2), rotate=angle, scale=length)
                for angle, length in ((14, .55), (-4, .72), (-22, .9), (-40, 1.08), (-8, .4), (-34, .52))]
    return kit.at(x, y, feathers, scale=size / 100, rotate=turn, flip=flip)


def roaring_tiger(x, y, size):
    mouth = "M-22 21Q-10 17 0 20Q10 17 22 21Q23 48 0 48T-22 21Z"
    inside = [kit.ellipse(0, 46, 13, 10, PINK), kit.mirrored(0, kit.path("M10 18L14 32L19 18Z", WHITE))]
    jaw = kit.path("M-28 24Q-29 54 0 54T28 24Z", ORANGE)
    return [kit.at(x, y, jaw, scale=size / 100), kit.icon("tiger-face", x, y, size),
            kit.at(x, y, kit.path(mouth, WINE, WHITE, 2), kit.clip(kit.path(mouth), inside), scale=size / 100)]
