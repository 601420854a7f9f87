"""The buttons and signs of the home scene."""

from functools import partial

from kit import *

FRAME_TILTS = (0, -9, 0, 9)
TIP_GROUND = "#5c2410"


@picture("main_grade_bg.png", 380, 190)
def grade_scroll(w, h):
    """The grade's number goes in the upper left of the paper and its name across the middle."""
    roller = [rect(23, 14, 12, 152, sheen(GOLD), 6, GOLD.edge, 1.5),
              rect(15, 26, 28, 128, linear(LACQUER.dark, (.4, LACQUER.light), LACQUER.dark, across=True), 7,
                   LACQUER.edge, 1.5),
              [rect(14, y, 30, 8, sheen(GOLD), 3, GOLD.edge, 1) for y in (24, 148)]]
    sheet = [rect(36, 32, w - 72, 116, linear(JADE.base, JADE.dark), 0, JADE.edge, 1.5),
             rect(42, 40, w - 84, 100, linear(PAPER, "#fdecc4"), 0, GOLD.base, 2),
             cloud(280, 62, 62, PAPER, TAN, opacity=.7, flip=True), seal(320, 122, 20, "榜")]
    return shadow(sheet, mirrored(w / 2, roller), dy=5, soft=4)


def start_button(w, h):
    """The spent drop lands on the one drawn here, at 0.8 of the width."""
    return [pill(4, 3, w - 8, h - 12), headline(w * .41, h * .43, "成语接龙", 52),
            raindrop(w * .8, h * .4, 46), caption(w * .885, h * .52, "-1", 24)]


twins("main_start_btn.png", 360, 112, start_button)
button_pair("main_btn/main_kuatucai_btn.png", 320, 100, "看图猜成语", JADE, size=36,
            mark=partial(sticker, "framed-picture"))
button_pair("main_getcoin_btn.png", 220, 62, "免费金币", GOLD, mark="video", size=30)


def tip(w, h):
    """A dark label whose tail points up."""
    x, top = w / 2, h * .2
    return outlined(rect(3, top + 1, w - 6, h - top - 3, TIP_GROUND, h),
                    polygon([(x - top, top + 2), (x, 3), (x + top, top + 2)], TIP_GROUND), colour=GOLD.base, line=1.6)


register("main_cashtip_bg.png", 384, 54, tip)
register("main_btn/main_getcoin_time_tip.png", 104, 40, tip)


@picture("main_bubble_rain.png", 88, 88)
def bubble(w, h):
    film = radial((0, WHITE, .55), (.7, "#d6f3ff", .6), (1, "#8fd6ff", .9))
    return [circle(44, 44, 41, film, WHITE, 2), raindrop(44, 43, 50),
            curve("M13 38A32 32 0 0 1 32 14", WHITE, 4.5), curve("M74 56A32 32 0 0 1 60 72", WHITE, 2.5, opacity=.8),
            sparkle(70, 18, 9)]


def gear(x, y, size):
    teeth = [at(0, 0, rect(-9, -42, 18, 84, WHITE, 4), rotate=turn) for turn in range(0, 180, 45)]
    wheel = outlined(teeth, circle(0, 0, 31, WHITE), colour=AMBER.edge, line=5)
    return at(x, y, wheel, circle(0, 0, 13, AMBER.base, AMBER.edge, 4), scale=size / 100)


round_pair("main_sound_btn.png", 84, 84, "music", material=AMBER)
round_pair("main_setting.png", 84, 84, gear, material=AMBER, on_name="main_setting_on.png")


@picture("main_sound_bg.png", 204, 240)
def sound_panel(w, h):
    """Its tail points at the sound button, and it is wide enough to hide the settings button."""
    tail = polygon([(w * .8 - 14, 24), (w * .8, 6), (w * .8 + 14, 24)], PAPER)
    body = rect(4, 22, w - 8, h - 32, linear(PAPER, "#fdecc4"), 18)
    return shadow(outlined(body, tail, colour=GOLD.dark), dy=2, soft=2)


def switch(w, h, is_on):
    material = JADE if is_on else STONE
    knob, word = (w - h / 2, h * .68) if is_on else (h / 2, w - h * .68)
    return [rect(2, 3, w - 4, h - 6, linear(material.dark, material.base), h, material.edge, 1.5),
            text(word, h / 2, "开" if is_on else "关", 22, WHITE),
            circle(knob, h / 2, h / 2 - 2, sheen(IVORY), IVORY.edge, 1.5)]


register("main_sound_on.png", 96, 44, partial(switch, is_on=True))
register("main_sound_off.png", 96, 44, partial(switch, is_on=False))


def prize_wheel(x, y, size, frame=0):
    colours = (LACQUER.base, PAPER, AMBER.base, PAPER)
    slices = [path("M0 0V-50A50 50 0 0 1 35.4-35.4Z", colours[i % 4], transform=f"rotate({i * 45 + frame * 45})")
              for i in range(8)]
    return at(x, y, slices, circle(0, 0, 50, None, GOLD.light, 4),
              path("M0-36L11-4H-11Z", sheen(GOLD), GOLD.edge, 2), circle(0, 0, 14, sheen(GOLD), GOLD.edge, 2),
              scale=size / 96)


def lucky_draw_button(w, h, frame=0):
    return round_button(w, h, partial(prize_wheel, frame=frame), "免费抽奖", PLUM)


def envelopes(x, y, size, frame=0):
    fan = [red_envelope(side * size * .27, size * .04, size * .78, rotate=side * 20) for side in (-1, 1)]
    return at(x, y, fan, red_envelope(0, 0, size), rotate=FRAME_TILTS[frame])


def rain_button(w, h, frame=0):
    return round_button(w, h, partial(envelopes, frame=frame), "红包雨", AMBER)


def waiting_rain_button(w, h, frame=0):
    """The game writes two lines of countdown on the lower half."""
    return [disc(w / 2, 50, 46, STONE), envelopes(w / 2, 42, 54, frame),
            rect(12, h / 2 - 1, w - 24, h / 2 - 1, TIP_GROUND, 14, GOLD.base, 2)]


def animated_button(stem, w, h, draw):
    for frame in range(len(FRAME_TILTS)):
        register(f"main_btn/{stem}_{frame + 1}.png", w, h, partial(draw, frame=frame))
    register(f"main_btn/{stem}_on.png", w, h, lambda w, h: pressed(w, h, draw(w, h)))


animated_button("main_free_luck", 120, 128, lucky_draw_button)
animated_button("main_redp_rain", 120, 128, rain_button)
animated_button("main_redp_rain_time", 120, 140, waiting_rain_button)
round_pair("main_btn/main_ranking_btn.png", 100, 108, partial(sticker, "trophy"), "排行榜", AZURE)
round_pair("main_btn/main_share_profit_btn.png", 116, 124, lambda x, y, size: lucky_bag(x, y, size * 1.1), "分享赚钱",
           JADE)


@picture("main_btn/main_share_profit_coin.png", 120, 120)
def referral_income(w, h):
    return [red_envelope(54, 54, 96, "邀", rotate=-10), coin(92, 74, 21), ingot(74, 96, 62),
            sparkle(104, 26, 10, GOLD.base)]


def hand(w, h, is_tapping):
    """The guide centres it on the lower right corner of its target: the finger points up and left, under the text."""
    rings = [circle(74, 86, r, None, GOLD.light, 4, opacity=opacity) for r, opacity in [(18, .95), (32, .55)]]
    reach = 0 if is_tapping else 12
    return [is_tapping and rings, sticker("backhand-index-pointing-up-light", 110 + reach, 122 + reach, 104, rotate=-35)]


register("main_hand_1.png", 200, 200, partial(hand, is_tapping=False))
register("main_hand_2.png", 200, 200, partial(hand, is_tapping=True))
