"""The daily sign-in: the week's board, the choice of mode and the result."""

from functools import partial

from kit import *

from .activity import many_coins, sheet, some_coins

# The lower row of four days is centred when a day is 0.212 of the board wide, the two modes when one is 0.28.
BOARD_WIDTH = 700
DAY_SIZE = 148, 200
MODE_SIZE = 196, 270


@picture("signin/signin_bg.png", BOARD_WIDTH, 600)
def board(w, h):
    return [sheet(w, h), plum_branch(19, 44, 124)]


def leaf(w, h, material, heading=""):
    """A calendar leaf; its band carries white wording at 0.18 of the height."""
    body = rect(3, 8, w - 6, h - 13, linear(WHITE, GOLD.light if material is LACQUER else "#fff0cc"), 16)
    band = h * .31
    return [shadow(body, dy=2, soft=1.4), clip(body, glow(w / 2, h * .55, w * .45, GOLD.base, .45),
                                               rect(0, 0, w, band, linear(material.base, material.dark)),
                                               rect(0, band, w, 3, GOLD.base)),
            rect(3, 8, w - 6, h - 13, None, 16, material.dark, 2),
            mirrored(w / 2, rect(w * .2, 1, 8, 16, sheen(GOLD), 4, GOLD.edge, 1)),
            heading and text(w / 2, h * .18, heading, 34, WHITE)]


register("signin/signin_day_bg.png", *DAY_SIZE, partial(leaf, material=JADE))
register("signin/signin_day_red_bg.png", *DAY_SIZE, partial(leaf, material=LACQUER))
register("signin/signin_mode_general_bg.png", *MODE_SIZE, partial(leaf, material=JADE, heading="普通"))
register("signin/signin_mode_high_bg.png", *MODE_SIZE, partial(leaf, material=LACQUER))
register("signin/singin_gold.png", 104, 80, some_coins)
register("signin/signin_mode_gold.png", 130, 100, some_coins)
register("signin/singin_mode_gold_more.png", 170, 110, many_coins)


@picture("signin/signin_received.png", 112, 84)
def received_stamp(w, h):
    return [circle(w / 2, h / 2, 39, PAPER, RED, 4, fill_opacity=.88), circle(w / 2, h / 2, 33, None, RED, 1.2),
            symbol("check", w / 2, h / 2, 50, RED)]


button_pair("signin/signin_btn.png", 320, 104, "立即签到")
button_pair("signin/signin_general_btn.png", 236, 88, "普通签到", JADE, size=32)
button_pair("signin/signin_high_btn.png", 256, 88, "高级签到", mark="video", size=32)


def result_panel(w, h):
    """Dark, because the game writes on it in white and orange."""
    body = rect(6, 3, w - 12, h - 9, linear("#b8241a", (.6, "#7d1412"), "#520c0e"), 30, GOLD.base, 4)
    return [body, clip(body, rect(0, 0, w, h, waves(GOLD.base, 52, .1))),
            lattice_corners(15, 12, w - 30, h - 27, 18, GOLD.dark, 1.5)]


register("signin/signin_gold_bg.png", 720, 640, result_panel)


@picture("signin/signin_gold_small_bg.png", 720, 400)
def plain_result(w, h):
    """The game puts the coins and the title on the row at 0.45 of the height, and the balance at 0.88."""
    row = h * .45
    inside = rect(10, 7, w - 20, h - 17, r=26)
    return [result_panel(w, h), clip(inside, rays(w / 2, row, 330, GOLD.base, opacity=.4)),
            headline(w / 2, 78, "签到成功", 60), sparkles(130, 30, w - 260, 90, 6),
            rect(44, row - 48, w - 88, 96, "#4a0a0c", 48, GOLD.dark, 1.5, fill_opacity=.55),
            mirrored(w / 2, coin_heap(w / 2 - 96, 284, 110)), ingot(w / 2, 278, 104)]


@picture("signin/signin_double_bg.png", 600, 390)
def double_offer(w, h):
    """The game rolls the multiplier in the round window."""
    x, y = w / 2 + 50, h / 2 - 96
    body = rect(3, 3, w - 6, h - 6, linear(PAPER, "#ffdf9a"), 24, GOLD.base, 4)
    return [body, clip(body, rays(x, y, 340, GOLD.base, opacity=.5)), disc(x, y, 56),
            text(x - 72, y, "金币再领", 48, RED, BRUSH, align=1, weight=1.6),
            text(x + 72, y, "倍", 56, RED, BRUSH, align=0, weight=1.8),
            coin_heap(w / 2 - 10, 214, 140), mirrored(w / 2, cloud(74, h - 50, 96, opacity=.8, flip=True))]


button_pair("signin/signin_double_btn.png", 300, 96, "翻倍领取", mark="video")


@picture("signin/signin_double_tip.png", 140, 64)
def double_tip(w, h):
    balloon = [rect(4, 4, w - 8, 42, JADE.dark, 21), polygon([(24, 42), (14, 59), (46, 42)], JADE.dark)]
    return [outlined(balloon, line=2.5), text(w / 2, 25, "最高4倍", 26, WHITE)]
