"""The red-envelope rain and its reward."""

from functools import partial

from kit import *

from .activity import coin_prize, halo

ENVELOPES = {"red": LACQUER, "purple": PLUM, "yellow": GOLD, "orange": AMBER}


@picture("redpaperrain/redpaper_bg.png", 768, 1365, density=1.05)
def background(w, h):
    """Pale in the middle, where the brown hint and the red gains are written. Tall screens crop 80 from each side."""
    sky = linear("#e8492a", (.16, "#ff9a52"), (.36, "#ffeab8"), (.7, "#fff2cc"), "#ffb45e")
    gilded = linear(WHITE, GOLD.light)
    return [rect(0, 0, w, h, sky), rays(w / 2, h / 2, 700, WHITE, 20, .5), confetti(0, 60, w, 460, 36),
            mirrored(w / 2, lantern(150, 110, 104, cord=80)), headline(w / 2, 290, "红包雨", 132, rim=CREAM),
            mirrored(w / 2, cloud(110, h - 150, 280, gilded, GOLD.dark), coin_heap(170, h - 70, 300)),
            lucky_bag(w / 2, h - 130, 260)]


def falling_envelope(w, h, material):
    return shadow(red_envelope(w / 2, h / 2 - 3, 158, material=material), dy=3, soft=2)


for colour, material in ENVELOPES.items():
    register(f"redpaperrain/redpaper_{colour}.png", 132, 172, partial(falling_envelope, material=material))

register("redpaperrain/redpaper_over_bg.png", 720, 780, halo)


@picture("redpaperrain/redpaper_get_bg.png", 440, 560)
def big_envelope(w, h):
    """The open button lies on its lower part."""
    body = rect(6, 4, w - 12, h - 8, linear(LACQUER.base, LACQUER.dark), 32, LACQUER.edge, 2)
    flap = path(f"M0 0H{w}V190Q{w / 2} 310 0 190Z", linear(LACQUER.light, LACQUER.base), GOLD.base, 5)
    return [body, clip(body, rect(0, 0, w, h, waves(GOLD.base, 48, .18)), shadow(flap)),
            headline(w / 2, 82, "恭喜发财", 72), text(w / 2, 156, "红包雨奖励已备好", 28, CREAM, spacing=.08),
            disc(w / 2, 254, 58, GOLD), text(w / 2, 252, "福", 68, LACQUER.dark, BRUSH, weight=2),
            text(w / 2, 364, "观看视频 领取金币", 30, GOLD.light, spacing=.06)]


button_pair("redpaperrain/redpaper_get_open_btn.png", 300, 96, "拆开红包", GOLD, mark="video")
register("redpaperrain/redpaper_over_coin.png", 360, 360, coin_prize)
button_pair("redpaperrain/redpaper_over_receive_btn.png", 300, 100, "收下金币", GOLD)
