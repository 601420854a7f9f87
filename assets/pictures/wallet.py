"""The coin wallet, the withdrawal page and its history."""

from kit import *

from .pages import HILL_GOLD, LIST_WIDTH, brocade, heading_mark, list_sheet, sheet, watermark

# The two backgrounds are stretched to the screen, and the game places their text by shares of its height.
# They are drawn midway between the shortest screen and the tallest.
PAGE = 768, 1536
PAGE_DENSITY = 1.125

TIER_BOX = 208, 150
TIER_BADGE = 108, 31

register("cash_wallet_detail_bg.png", LIST_WIDTH, 6 * 121, list_sheet)
register("cash_record_detail_bg.png", LIST_WIDTH, 9 * 132, list_sheet)
button_pair("cash_wallet_cash_btn.png", 340, 76, "立即提现")


def _golden_sky(w, h, depth):
    return [paper(w, h, CREAM, CREAM), rect(0, 0, w, depth, linear("#ffdb85", (.6, "#ffe9ae"), (1, CREAM, 0)))]


def _lakeside(w, h):
    """The foot of the wallet, which its list covers on a short screen."""
    bank = h - 70
    return [rect(0, bank - 30, w, 100, linear((0, "#e4efd6", 0), (.4, "#dcecd6"), "#dcecd6")),
            hills(w, bank + 10, 130, seed=12, opacity=.6), ripples(0, bank + 14, w, 44, 10),
            boat(w * .3, bank + 30, 84), lotus(w - 150, bank + 16, 84)]


@picture("cash_wallet_bg.png", *PAGE, density=PAGE_DENSITY)
def wallet_page(w, h):
    totals_top, totals_height = h * .29, h * .095
    middle = curve(f"M{w / 2} {totals_top + 26}v{totals_height - 52}", TAN, 1.6)
    return [_golden_sky(w, h, h * .42), rays(w / 2, h * .15, 400, "#fffbe6", 20, .9),
            hills(w, totals_top + 30, 190, HILL_GOLD, 5, seed=2, opacity=.35),
            cloud(96, h * .14, 130, opacity=.75), cloud(190, h * .045, 84, opacity=.6, flip=True),
            lantern(w - 76, 92, 76, "财", cord=90),
            lucky_bag(84, totals_top - 52, 128, rotate=-6), ingot(158, totals_top - 14, 64),
            coin_heap(w - 108, totals_top - 40, 170),
            sheet(16, totals_top, w - 32, totals_height, middle), heading_mark(26, h * .44),
            _lakeside(w, h)]


@picture("cash_out_bg.png", *PAGE, density=PAGE_DENSITY)
def withdrawal_page(w, h):
    def section(top, bottom, *printed):
        return sheet(24, h * top, w - 48, h * (bottom - top), printed)

    treasure = [brocade(0, h * .092, w, h * .114), glow(w - 120, h * .12, 130, WHITE)]
    return [_golden_sky(w, h, h * .3),
            section(.092, .205, treasure), coin_heap(w - 120, h * .124, 112),
            section(.22, .342), section(.354, .642, cloud(w - 110, h * .381, 92, CREAM, opacity=.6, flip=True)),
            section(.652, 1.05, watermark(w, h + 10)),
            [heading_mark(62, h * share) for share in (.12, .25, .38, .675)]]


def _tier_box(w, h, fill, edge, line):
    return shadow(rect(4, 3, w - 8, h - 10, fill, 16, edge, line), dy=2, soft=1.5, opacity=.2)


def _chosen_tier_box(w, h, fill, material):
    """The tick sits in the upper left corner: the badge takes the right one and the small print the foot."""
    corner = clip(rect(4, 3, w - 8, h - 10, r=16), polygon([(4, 3), (58, 3), (4, 57)], material.base))
    return [_tier_box(w, h, fill, material.base, 4), corner, symbol("check", 21, 20, 21)]


register("cash_out_box.png", *TIER_BOX, lambda w, h: _tier_box(w, h, linear(WHITE, "#fffaea"), TAN, 2))
register("cash_out_box_selected.png", *TIER_BOX,
         lambda w, h: _chosen_tier_box(w, h, linear("#ffe3c4", (.6, "#fff9ee"), WHITE), LACQUER))
register("cash_out_box_selected_dray.png", *TIER_BOX,
         lambda w, h: _chosen_tier_box(w, h, linear("#e9e6e0", (.6, "#faf9f6"), WHITE), STONE))


def _new_player_badge(w, h, material):
    flag = f"M1 1H{w - 15}Q{w - 1} 1 {w - 1} 15V{h - 1}H15Q1 {h - 1} 1 {h - 15}Z"
    return [path(flag, linear(material.base, material.dark), material.edge, 1),
            text(w / 2, h / 2, "新人专享", 21, WHITE)]


register("cash_out_new.png", *TIER_BADGE, lambda w, h: _new_player_badge(w, h, LACQUER))
register("cash_out_new_dray.png", *TIER_BADGE, lambda w, h: _new_player_badge(w, h, STONE))
