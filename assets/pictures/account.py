"""The account hub and the page on which an inviter's code is entered."""

from kit import *

from .pages import LIST_WIDTH, brocade, sheet, watermark, writing_field

DOOR_SIZE = 120
DOOR_PLACES = (.18, .48, .78)  # Where the hub puts its three doors, as shares of the panel's width.


def gear(x, y, size):
    teeth = [at(0, 0, rect(-10, -46, 20, 92, WHITE, 5), rotate=turn) for turn in range(0, 180, 45)]
    return at(x, y, teeth, circle(0, 0, 33, WHITE), circle(0, 0, 15, LACQUER.dark), scale=size / 104)


def code_tab(w, h):
    """A tab that slides in from the screen's right edge."""
    return [pill(3, 2, w + h, h * .88), coin(34, h * .44, h * .29),
            caption(w * .6, h * .44, "填写邀请码", 26)]


def binding_button(words, material):
    """Drawn low in its picture, which keeps it clear of the name above."""
    return lambda w, h: at(0, 8, button(w, h - 8, words, material, size=27))


round_pair("cash_home_setting.png", 58, 58, gear, on_name="cash_home_setting_on.png")
twins("cash_home_input_code.png", 216, 64, code_tab, "cash_home_input_code_on.png")
twins("cash_home_login_btn.png", 200, 68, binding_button("绑定微信", JADE))
twins("cash_home_loginout_btn.png", 200, 68, binding_button("解除绑定", IVORY))
button_pair("cash_home_copy_btn.png", 112, 56, "复制", AMBER, size=26)
register("cash_invitation_bg.png", 660, 112, lambda w, h: writing_field(w, h, 30))


@picture("cash_home_invite_code_bg.png", 380, 48)
def code_frame(w, h):
    return [rect(1, 1, w - 2, h - 4, "#fffdf4", h / 2, TAN, 2), cloud(38, h * .47, 42, CREAM, TAN)]


def _moon_gate(x, y):
    return [circle(x, y, 80, radial("#fffbe8", (.6, "#ffefbd"), "#ffdf94"), TAN, 2),
            circle(x, y, 73, None, WHITE, 2, opacity=.8)]


@picture("cash_home_info_bg.png", LIST_WIDTH, 580)
def balance_panel(w, h):
    band = h * .31
    hem = [rect(0, 0, w, 14, sheen(LACQUER)), rect(0, 14, w, 3, GOLD.base)]
    return [sheet(4, 2, w - 8, h - 9, brocade(0, 0, w, band), hem, watermark(w, h + 40), r=26),
            plaque(w / 2, band, 190, "我的财富", height=54),
            [_moon_gate(w * place, h * .56) for place in DOOR_PLACES]]


@picture("cash_home_money.png", DOOR_SIZE, DOOR_SIZE)
def withdrawal_door(w, h):
    return shadow(red_envelope(44, 58, 84, "", rotate=-16), red_envelope(68, 56, 96, "￥", rotate=8),
                  coin(28, 94, 17), coin(98, 92, 15, rotate=20), dy=2, soft=2)


@picture("cash_home_lucky_bag.png", DOOR_SIZE, DOOR_SIZE)
def wallet_door(w, h):
    return shadow(lucky_bag(w / 2, h * .48, 108), ingot(94, 98, 44, rotate=8), dy=2, soft=2)
