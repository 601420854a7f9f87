"""The leaderboards."""

from functools import partial

from kit import *

SILVER = Material("#ffffff", "#d5dde6", "#a3b0c0", "#5c6b7e")
BRONZE = Material("#ffd9b4", "#e59a5c", "#bd6c34", "#74391a")


def board(w, h, frame):
    """The main tabs stand on a pale gold band along the top."""
    inside = rect(18, 12, w - 36, h - 32, r=22)
    return [shadow(rect(7, 2, w - 14, h - 12, linear(frame.base, frame.dark), 32, frame.edge, 2.5), dy=3, soft=3),
            clip(inside, rect(0, 0, w, h, linear(PAPER, "#fdedc8")), hills(w, h, 190, "#8fb8a4", opacity=.22),
                 rect(0, 0, w, 88, linear("#fff6c4", "#ffdd85")), rect(0, 0, w, 88, waves(GOLD.dark, 36, .16)),
                 icon("trophy", 62, 50, 48, rotate=-10)),
            rect(18, 12, w - 36, h - 32, None, 22, GOLD.base, 3)]


register("ranking/ranking_bg.png", 700, 1080, partial(board, frame=LACQUER))
register("ranking/ranking_wealth_bg.png", 700, 1080, partial(board, frame=AMBER))
register("ranking/ranking_tab_line.png", 130, 8, lambda w, h: rect(1, 1, w - 2, h - 2, RED, h))
register("ranking/ranking_tab.png", 240, 60, lambda w, h: rect(2, 3, w - 4, h - 6, "#f8ebcc", h, "#e6cd9c"))
register("ranking/ranking_tab_sel.png", 240, 60,
         lambda w, h: rect(2, 3, w - 4, h - 6, linear("#fff8c8", "#ffd65a"), h, GOLD.dark, 3))
register("ranking/ranking_item_my.png", 656, 104,
         lambda w, h: card(4, 4, w - 8, h - 10, linear(WHITE, "#ffeeb0"), 18, GOLD.dark))
register("ranking/ranking_record_line.png", 640, 4,
         lambda w, h: curve(f"M2 2H{w - 2}", TAN, 1.5, stroke_dasharray="7 6", opacity=.8))


def medal(w, h, place, metal):
    x, y = w / 2, 36
    return [mirrored(x, path(f"M{x - 20} 52l-10 28l13-3l8 10l11-30Z", sheen(LACQUER), LACQUER.edge, 1.2)),
            star(x, y, 34, sheen(metal), metal.edge, 1.4, points=14, inner=.88),
            circle(x, y, 24, linear(metal.dark, metal.base), metal.light, 2),
            caption(x, y - 1, str(place), 34, metal.edge)]


for place, metal in enumerate((GOLD, SILVER, BRONZE), 1):
    register(f"ranking/ranking_num{place}.png", 76, 90, partial(medal, place=place, metal=metal))
