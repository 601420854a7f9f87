"""The popups that hand out coins."""

from kit import *


@picture("jlcoin_lucky_bg.png", 640, 640)
def radiance(w, h):
    return [rays(w / 2, h / 2, w / 2, "#ffc94d", opacity=.9), sparkles(70, 70, w - 140, h - 140, 22, size=16, seed=5)]


@picture("public_lucky_bag.png", 300, 300)
def brimming_bag(w, h):
    return [lucky_bag(w / 2, 144, 280), ingot(52, 266, 88, rotate=-10), coin(250, 266, 30), coin(212, 276, 22),
            sparkle(62, 70, 16), sparkle(246, 96, 12)]


def _great_envelope(w, h, words, emblem):
    """The picture is screen-wide only so that the game's coin and amount, placed by shares of it, do not collide."""
    x, width, bottom = w / 2 - 245, 490, h * .91
    body = rect(x, 14, width, bottom - 14, linear(LACQUER.base, "#b01810"), 36, LACQUER.edge, 2)
    hem = f"M{x} 170Q{w / 2} 300 {x + width} 170"
    flap = path(f"{hem}V0H{x}Z", linear(LACQUER.light, "#ec4526"))
    clouds = mirrored(w / 2, cloud(x + 70, bottom - 26, 190, linear(GOLD.light, GOLD.base), GOLD.edge))
    trim = [rect(x, 0, width, h, waves(GOLD.base, 52, .14)), shadow(flap, dy=6, soft=5), curve(hem, GOLD.base, 6)]
    return [shadow(body), clip(body, trim, clouds), headline(w / 2, 96, words, 66, spacing=.08), emblem,
            rect(x + 50, h / 2 - 48, width - 100, 96, "#6e0f08", 48, opacity=.4)]


@picture("public_money_bg.png", 768, 720)
def red_envelope_offer(w, h):
    clasp = disc(w / 2, 228, 60, GOLD) + text(w / 2, 228, "福", 70, LACQUER.dark, BRUSH, weight=2)
    return _great_envelope(w, h, "过关大红包", clasp)


@picture("public_goldcoin_bg.png", 768, 720)
def coin_offer(w, h):
    return _great_envelope(w, h, "过关奖励", shadow(coin_heap(w / 2, 226, 210)))


@picture("caisuccess_coin_bg.png", 600, 560)
def picture_reward(w, h):
    return [panel(20, 60, w - 40, h * .95 - 60), plaque(w / 2, 60, 280, "过关奖励"), rays(w / 2, 225, 140),
            shadow(coin_heap(w / 2, 226, 300)), sparkles(90, 130, w - 180, 150, 9, GOLD.base)]


@picture("jlreceive_coin_bg.png", 744, 440)
def coin_receipt(w, h):
    """Dark, because the game writes on it in white and orange."""
    body = rect(8, 4, w - 16, h - 18, linear("#d3321c", "#94140e"), 32, sheen(GOLD), 6)
    return [shadow(body), rect(12, 8, w - 24, h - 26, waves(GOLD.base, 48, .12), 28), rays(w / 2, 236, 150, opacity=.5),
            coin_heap(w / 2, 226, 230), mirrored(w / 2, cloud(w - 112, 280, 120, LACQUER.base, GOLD.base, opacity=.7)),
            rect(26, h * .88 - 27, w - 52, 54, "#4f0a06", 22, opacity=.7)]


@picture("jlreceive_coin.png", 110, 96)
def handful_of_gold(w, h):
    return [coin(36, 36, 27, rotate=-15), coin(74, 32, 25, rotate=15), ingot(w / 2, 64, 92), sparkle(99, 14, 10)]


@picture("public_award_bg.png", 720, 800)
def open_envelope(w, h):
    """A card drawn half out of an envelope; the game writes the title and the amount on the card."""
    left, right, mouth, bottom = 124, w - 124, 470, 764
    lip = f"M{left} {mouth}Q{w / 2} {mouth + 130} {right} {mouth}"
    pocket = f"{lip}V{bottom - 32}q0 32-32 32H{left + 32}q-32 0-32-32Z"
    return [rays(w / 2, 380, 360, "#ffc94d"), confetti(70, 70, w - 140, 300, 28, seed=3),
            rect(left, 350, right - left, 300, linear(LACQUER.dark, LACQUER.edge), 30),
            shadow(rect(156, 168, w - 312, 420, linear(PAPER, "#ffe6ac"), 22, GOLD.base, 5)),
            lattice_corners(172, 184, w - 344, 420), shadow(coin_heap(w / 2, 160, 220)), divider(w / 2, 332, 260),
            text(w / 2, 482, "金币", 30, BROWN, spacing=.2),
            shadow(path(pocket, linear("#f0502e", LACQUER.dark), LACQUER.edge, 2)),
            path(pocket, waves(GOLD.base, 48, .15)), curve(lip, GOLD.base, 7),
            ingot(left + 14, bottom - 14, 110, rotate=-12), coin(right - 10, bottom - 18, 36),
            coin(right - 58, bottom - 2, 25)]
