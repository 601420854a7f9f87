"""Buttons and coins that many screens share."""

from functools import partial

from kit import *

WIDE = 340, 100
SMALL = 310, 80  # Two of these stack where one wide button would stand.
HALF = 250, 92

round_pair("public_home_btn.png", 84, 84, "home")
button_pair("public_receive_btn.png", *WIDE, "领取", GOLD)
button_pair("public_receive_video_btn.png", *WIDE, "看视频领取", AMBER, mark="video")
button_pair("public_receive_video_small_btn.png", *SMALL, "看视频领取", AMBER, mark="video")
button_pair("public_double_receive_btn.png", *WIDE, "看视频再领", GOLD, mark="video")
button_pair("public_spendcoin_btn.png", *SMALL, "300金币兑换", JADE, mark=lambda x, y, size: coin(x, y, size / 2))
button_pair("public_learned_btn.png", 280, 92, "学会了", JADE)
button_pair("public_share_btn.png", *HALF, "分享", JADE, mark="share")
button_pair("public_continue_btn.png", *HALF, "继续", mark="play")
button_pair("public_replay_btn.png", *HALF, "再玩一次")

for _name in ("public_close_btn.png", "jlrain_rain_colse_btn.png", "answertip_colse_btn.png"):
    register(_name, 64, 64, lambda w, h: round_button(w, h, "close", material=WOOD))


def _coin(w, h):
    return coin(w / 2, h / 2, w / 2 - .5)


def _spinning_coin(w, h, narrowed, tilt):
    edge = [ellipse(shift, 0, 25 * narrowed, 25, GOLD.dark, GOLD.edge, 1.4) for shift in (4, 2)]
    return at(w / 2, h / 2, edge, group(coin(0, 0, 27), transform=f"scale({narrowed} 1)"), rotate=tilt)


for _name, _side in [("public_coin.png", 64), ("public_coin_samll.png", 40), ("jlplay_lucky_coin.png", 44)]:
    register(_name, _side, _side, _coin)
for _group, (_narrowed, _tilt) in enumerate([(.9, -20), (.65, 25), (.5, -35), (.78, 50)]):
    register(f"public_coin_side_{_group}.png", 60, 60, partial(_spinning_coin, narrowed=_narrowed, tilt=_tilt))


@picture("public_stars.png", 32, 32)
def particle(w, h):
    return [glow(w / 2, h / 2, w / 2), star(w / 2, h / 2, 12, sheen(GOLD), GOLD.light, 1.5)]
