"""The level-cleared screens of both modes, the idiom's explanation and the promotion."""

from kit import *

BAR = 514, 24  # The track reaches the second milestone; the fill is half as long and five sixths as high.


def _faint_hills(x, foot, w, height):
    range_of_hills = hills(w, foot + 20, height, count=5, seed=3, opacity=.2)
    return clip(rect(x, foot - height, w, height, r=18), at(x, 0, range_of_hills))


def _cleared_panel(w, h, words, top, title_y, hill_height=150):
    """What lies above the ribbon stays empty, since the coin and rain header covers it on a short screen."""
    bottom = h * .95
    return [panel(8, top, w - 16, bottom - top), _faint_hills(24, bottom - 16, w - 48, hill_height),
            mirrored(w / 2, lantern(w - 62, top + 34, 58, cord=16)), ribbon(w / 2, top, 500, words, height=80),
            mirrored(w / 2, cloud(w / 2 + 112, title_y + 2, 54, "#fdeec4"))]


register("jlsuccess_pass_bg.png", 720, 760,
         lambda w, h: _cleared_panel(w, h, "恭喜过关", top=150, title_y=h * .29, hill_height=200))


@picture("caisuccess_bg.png", 720, 824)
def picture_cleared_panel(w, h):
    """This height gives the scrolling text nine whole lines, and the card ends where they do."""
    top, bottom = h * .335, h * .9 + 1
    return [_cleared_panel(w, h, "恭喜答对", top=174, title_y=h * .28),
            rect(w * .1, top, w * .8, bottom - top, "#fffdf4", 12, TAN, 2.5, opacity=.95)]


button_pair("caisuccess_next_btn.png", 360, 108, "下一关")


@picture("cleared_scenery.png", 768, 520, density=1.3)
def lakeside(w, h):
    """It stands on the foot of the screen, and has no sky: the screen's own colour shows above the hills."""
    shore = 330
    lake = linear((0, "#bcd8cc", 0), (.25, "#a9d0c6"), (1, "#5fa59b"))
    return [sun(590, 130, 40), birds(130, 70), hills(w, shore, 250, count=5, seed=5, opacity=.45),
            hills(w, shore + 20, 170, seed=9, opacity=.8), rect(0, shore - 50, w, h - shore + 50, lake),
            ripples(0, shore + 20, w, h - shore - 30), islet(170, 400, 270), pine(116, 378, 124),
            pavilion(200, 380, 96), boat(520, 392, 120), lotus(670, 474, 130, flip=True)]


def _next_for_a_drop(w, h):
    # The spent drop flies to (0.82 w, 0.41 h).
    return [button(w, h), caption(w * .44, h * .44, "下一关", 46, spacing=.06),
            circle(w * .82, h * .43, 31, linear(PAPER, CREAM), LACQUER.edge, 1.5), raindrop(w * .82, h * .42, 46),
            circle(w * .82 + 28, h * .24, 18, sheen(AZURE), WHITE, 2), text(w * .82 + 28, h * .24, "-1", 23, WHITE)]


twins("jlsuccess_next_btn.png", 360, 108, _next_for_a_drop)


@picture("jlsuccess_bar_bg.png", *BAR)
def milestone_track(w, h):
    return [rect(1, 1, w - 2, h - 2, linear("#c9a56a", "#ecd6a4"), h, GOLD.edge, 1.5),
            [circle(x, h / 2, 6, PAPER, GOLD.edge, 1.2) for x in (w / 2, w - 12)]]


@picture("jlsuccess_bar.png", BAR[0] / 2, BAR[1] / 1.2)
def milestone_fill(w, h):
    return [rect(3, 1, w - 5, h - 2, sheen(LACQUER), h), rect(10, 3, w - 19, 5, WHITE, 3, opacity=.4)]


@picture("public_money_small.png", 44, 52)
def milestone_envelope(w, h):
    return red_envelope(w / 2, h / 2, 50)


@picture("jlsuccess_chengyu_info.png", 44, 44)
def look_up_mark(w, h):
    return [circle(w / 2, h / 2, 19, sheen(JADE), GOLD.base, 2.5),
            text(w / 2, h / 2, "释", 24, WHITE, BRUSH, weight=.6)]


@picture("explain_bg.png", 700, 880)
def explanation_page(w, h):
    band = rect(8, 4, w - 16, 104, sheen(JADE), 26, JADE.edge, 2)
    return [panel(8, 4, w - 16, h - 18, JADE, 26, 9, lattice=False), _faint_hills(19, h - 25, w - 38, 170), band,
            rect(8, 4, w - 16, 104, waves(CREAM, 36, .25), 26), rect(17, 102, w - 34, 5, GOLD.base, 2),
            mirrored(w / 2, cloud(w / 2 + 258, 58, 104, linear(GOLD.light, GOLD.base), GOLD.edge))]


# The game centres the heading 2.6 of its own heights below the top, which is where the ribbon lies.
HEADING = 380, 72


@picture("jlgrade_bg.png", 660, 760)
def promotion_panel(w, h):
    ribbon_y = HEADING[1] * 2.6 + 8
    return [rays(w / 2, 170, 170, opacity=1), confetti(60, 40, w - 120, 130, 26), panel(10, ribbon_y, w - 20, 548),
            _faint_hills(26, ribbon_y + 532, w - 52, 220), outlined(scholar_hat(w / 2, 142, 330), colour=GOLD.light),
            ribbon(w / 2, ribbon_y, 560, height=84), divider(w / 2, 396, 380),
            mirrored(w / 2, cloud(w / 2 + 236, 452, 76, "#fdeec4"))]


register("jlgrade_promotion.png", *HEADING, lambda w, h: headline(w / 2, h / 2 - 2, "恭喜晋级", 52, spacing=.12))
register("jlgrade_allpass.png", *HEADING, lambda w, h: headline(w / 2, h / 2 - 2, "金榜题名", 52, spacing=.12))
