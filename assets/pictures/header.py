"""The strip along the top of several screens: the player's head, the coins and the rain."""

from kit import *


def head_frame(w, h):
    """Also the mask that cuts an avatar round, so it is a solid disc without a shadow."""
    return circle(w / 2, h / 2, w / 2 - 1, sheen(GOLD), GOLD.edge, 1.5)


def default_head(w, h):
    face = circle(w / 2, h / 2, w * .43, linear("#c9f0dc", "#62c0a0"), GOLD.edge, 1.2)
    robe = [ellipse(w / 2, h * .95, w * .33, h * .24, sheen(LACQUER)),
            curve(f"M{w * .38} {h * .76}L{w / 2} {h * .88}L{w * .62} {h * .76}", GOLD.base, w * .035)]
    return [face, clip(face, robe, icon("panda", w / 2, h * .47, w * .68))]


for name, side in [("main_head", 150), ("main_head_samll", 80)]:
    register(f"{name}_bg.png", side, side, head_frame)
    register(f"{name}.png", side, side, default_head)


def counter(w, h):
    """The game sets its number a little above the middle."""
    return [shadow(rect(2, 1.5, w - 4, h - 8, sheen(GOLD), h, GOLD.edge, 1.5), dy=2, soft=1.4),
            rect(5.5, 5, w - 11, h - 15, linear(PAPER_DARK, (.25, PAPER), WHITE), h, TAN, 1)]


register("main_coin_bg.png", 200, 56, counter)
register("main_rain_bg.png", 200, 56, counter)
register("main_coin.png", 108, 108, lambda w, h: coin(w / 2, h / 2, 46))
register("main_rain.png", 80, 96, lambda w, h: raindrop(w / 2, h / 2, 88))

twins("main_cash_btn.png", 84, 74,
      lambda w, h: [pill(2, 12, w - 4, 52, LACQUER, 18), caption(w / 2, 35, "提现", 26)])
twins("main_add_btn.png", 60, 64,
      lambda w, h: [disc(w / 2, 29, 23, JADE), symbol("plus", w / 2, 29, 28, WHITE, JADE.edge)])
