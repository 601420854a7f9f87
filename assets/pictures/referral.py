"""The referral hub: its tabs, the income and friend panels, and the popup that asks for a share."""

from kit import *

from .invitation import scan_mark
from .pages import HILL_GOLD, heading_mark, sheet, titled_sheet, watermark

PANEL_WIDTH = 736
TAB = PANEL_WIDTH / 2, 84

button_pair("income/income_share_btn.png", 380, 88, "立即分享", mark="share")
button_pair("income/income_share_friend_btn.png", 440, 88, "邀请好友赚钱", mark="share")
round_pair("income/income_scancode_btn.png", 108, 124, scan_mark, "扫码邀请", JADE)


def _tab_outline(w, h, top):
    return f"M4 {h + 2}V{top + 24}Q4 {top} 28 {top}H{w - 28}Q{w - 4} {top} {w - 4} {top + 24}V{h + 2}Z"


@picture("income/income_tab1.png", *TAB)
def chosen_tab(w, h):
    outline = _tab_outline(w, h, 2)
    return [path(outline, linear("#fff3bd", "#ffd25e")), path(outline, waves(GOLD.dark, 36, .18), GOLD.dark, 2.5),
            rect(w / 2 - 44, h - 11, 88, 6, sheen(LACQUER), 3)]


@picture("income/income_tab2.png", *TAB)
def other_tab(w, h):
    return path(_tab_outline(w, h, 12), linear("#fbeec9", "#efd9a6"), TAN, 2)


def _under_tabs(w):
    return rect(3, 0, w - 6, 6, sheen(LACQUER))


def _figure_pair(w, top, height):
    return [well(28, top, w - 56, height, "#fff3d2"), curve(f"M{w / 2} {top + 22}v{height - 44}", TAN, 1.6)]


@picture("income/income_profit_bg.png", PANEL_WIDTH, 620)
def income_panel(w, h):
    """The sheet ends above the rules, whose length is the server's to choose."""
    captions = [text(w * share, h * .725, words, 32, BROWN, PLAIN) for share, words in
                ((.25, "邀请收益"), (.75, "好友进贡"))]
    return [sheet(4, -30, w - 8, h * .795 + 30, cloud(w - 100, h * .095, 96, CREAM, flip=True, opacity=.7)),
            _under_tabs(w), heading_mark(26, h * .1), heading_mark(26, h * .49),
            _figure_pair(w, h * .17, h * .255), _figure_pair(w, h * .555, h * .22), captions]


@picture("income/income_friend_bg.png", PANEL_WIDTH, 1000)
def friend_panel(w, h):
    partitions = [curve(f"M{w * share} 27v28", TAN, 1.6) for share in (.35, .65)]
    band = [rect(0, 0, w, h * .082, "#fff3d2"), rect(0, h * .082, w, 1.6, TAN), partitions]
    return [sheet(4, -30, w - 8, h + 23, watermark(w, h), band), _under_tabs(w)]


@picture("income/income_friend_arrow.png", 72, 12)
def sub_tab_pointer(w, h):
    return [polygon([(w / 2 - 10, 10), (w / 2, 1), (w / 2 + 10, 10)], LACQUER.base),
            rect(0, 7, w, 5, linear(LACQUER.base, LACQUER.dark), 3)]


def _child(x, foot, height, robe, buns, flip=False):
    """A child of the New Year prints, holding up an ingot; `buns` are the x of its knots of hair."""
    skin, outline = "#ffe2c4", "#b9774a"
    body = [mirrored(0, ellipse(13, -4, 11, 5, INK)),
            path("M-19-66Q-33-36-33-10Q0-1 33-10Q33-36 19-66Z", sheen(robe), robe.edge, 1.5),
            curve("M-31-14Q0-5 31-14", GOLD.base, 3.5), ingot(0, -40, 50),
            mirrored(0, path("M19-64Q42-50 36-34Q30-26 20-32Q26-44 17-54Z", sheen(robe), robe.edge, 1.5),
                     circle(21, -33, 5.5, skin, outline, 1))]
    hair = [[circle(bun, -124 + abs(bun) * .35, 12, INK), circle(bun * .85, -116 + abs(bun) * .3, 7, LACQUER.base)]
            for bun in buns]
    face = [mirrored(0, circle(30, -85, 5.5, skin, outline, 1)), ellipse(0, -88, 31, 28, skin, outline, 1.2),
            path("M-31-88C-36-127 36-127 31-88Q22-94 17-104Q9-94 0-99Q-9-94-17-104Q-22-94-31-88Z", INK),
            mirrored(0, curve("M7-85Q12-92 17-85", INK, 2.2), ellipse(19, -77, 6, 4, PINK, opacity=.85)),
            path("M-6-77Q0-75 6-77Q5-68 0-68T-6-77Z", LACQUER.dark)]
    return at(x, foot, ellipse(0, 0, 38, 6, SHADE, opacity=.18), body, at(0, 0, hair, face, rotate=3),
              scale=height / 136, flip=flip)


def _friends(x, foot, height):
    """Two children on either side of the treasure that they share."""
    return [lucky_bag(x, foot - height * .42, height * .86),
            mirrored(x, coin_heap(x - height * .3, foot - height * .05, height * .36)),
            _child(x - height * .68, foot, height, AZURE, buns=[0], flip=True),
            _child(x + height * .68, foot, height, JADE, buns=[-24, 24])]


@picture("income/income_bttom_bg.png", 768, 640)
def invitation_strip(w, h):
    """Clear at the top, where it overlaps the income panel on a short screen."""
    ground = h * .535
    lawn = f"M-4 {ground - 6}Q{w / 2} {ground - 46} {w + 4} {ground - 6}V{h + 4}H-4Z"
    return [hills(w, ground + 10, 230, "#8fbcae", 5, seed=5, opacity=.45), rays(w * .44, ground - 90, 170, "#ffdf7a"),
            hills(w, ground + 20, 150, seed=12, opacity=.6), pine(62, ground - 4, 150),
            path(lawn, linear("#fff3c9", "#ffdf94")), path(lawn, waves(HILL_GOLD, 48, .2), GOLD.dark, 2),
            _friends(w * .44, ground, 186)]


@picture("income/income_scancode_treasure.png", 768, 300)
def treasure_on_clouds(w, h):
    """Between the envelope and the rules of the QR page, on a tall screen."""
    foot = h - 62
    bank = [cloud(w / 2 - 250, foot - 8, 150, "#cf4032", "#e9a04e", flip=True),
            cloud(w / 2 - 120, foot + 6, 210, CREAM, GOLD.dark, flip=True)]
    return [rays(w / 2, h / 2, h / 2, opacity=.6), sparkles(90, 30, w - 180, 130, 14, seed=3),
            mirrored(w / 2, red_envelope(130, 110, 70, "", rotate=-18), coin(72, 168, 17, rotate=20), bank),
            cloud(w / 2, foot + 8, 190, CREAM, GOLD.dark), _friends(w / 2, foot, 200)]


register("income/income_share_bg.png", 660, 800, lambda w, h: titled_sheet(w, h, band=h * .135))


@picture("income/income_share_card.png", 580, 330)
def share_card(w, h):
    x, y, width, height = 4, 14, w - 8, h - 20
    scene = [rect(x, y, width, height, radial(LACQUER.light, LACQUER.base, LACQUER.dark, y=.7, r=.75)),
             rays(w / 2, h * .72, 330, opacity=.55), confetti(20, 100, w - 40, 130, 16, seed=5),
             mirrored(w / 2, red_envelope(66, 180, 76, "", rotate=-18), cloud(60, h - 30, 190, CREAM, GOLD.dark)),
             _friends(w / 2, h - 18, 192)]
    return [sheet(x, y, width, height, scene), rect(x, y, width, height, None, 22, GOLD.base, 4),
            headline(w / 2, 66, "邀好友 · 领红包", 56)]
