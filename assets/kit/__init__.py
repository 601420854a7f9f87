"""The drawing kit that gives every picture of the game one style: rice paper, ink-wash hills, lacquer and gold.

A drawing is a string of SVG. Drawings are joined with `+` or put in (nested) lists; later ones lie on top.
Units are the game's points, the origin is the top-left corner and y runs down. Boxes are (x, y, w, h); round
things, lettering, icons and props are placed by their centre. Extra keywords become SVG attributes (`opacity=.5`).

    @picture("shop/sign.png", 400, 300)
    def sign(w, h):
        return [panel(10, 30, w - 20, h - 45), plaque(w / 2, 45, 240, "小卖部"), coin(w / 2, 170, 50)]

    button_pair("shop/buy_btn.png", 300, 96, "购买", JADE)    # also registers shop/buy_on_btn.png

    palette    the colours, and the materials (LACQUER, GOLD, JADE, ...) that buttons and plaques are made of
    svg        shapes, gradients, moving, clipping, shadows
    lettering  text as outlines, in three faces
    icons      the coloured icon set, and our own one-colour symbols
    ornament   clouds, lattice corners, rays, sparkles, panels, plaques, ribbons
    props      coin, ingot, rain drop, red envelope, lucky bag, lantern
    scenery    paper, hills, pines, bamboo, blossom, a pavilion, a whole landscape
    scholar    the little scholar who fronts the game, and his hat
    buttons    pills and round buttons with their pressed twins
    catalogue  `picture` and `register`, which name a drawing for the build

To look at some: `assets/build.py OUT --only 'shop/*' --sheet sheet.png`.
"""

from .buttons import *
from .catalogue import *
from .icons import *
from .lettering import *
from .ornament import *
from .palette import *
from .props import *
from .scenery import *
from .scholar import *
from .svg import *
