"""The popups that ask for something: more rain, more tips, a rating."""

from kit import *

from .common import SMALL, WIDE

REFILL_PANEL = 600, 660


def _refill_panel(w, h, frame, spot):
    """`spot` is the height at which the game shows what is on offer. The title has two places, so no plate."""
    tint = mix(frame.light, WHITE, .2)
    return [panel(8, 4, w - 16, h - 18, frame), divider(w / 2, 137, 420),
            rays(w / 2, spot, 140, tint), cloud(104, spot + 36, 110), cloud(w - 104, spot - 20, 96, flip=True),
            sparkles(150, spot - 80, w - 300, 160, 7, GOLD.base, seed=4)]


def _times_three(w, h):
    return headline(w / 2 + 4, h / 2 - 2, "×3", 62, face=BOLD, spacing=-.12)


register("jlrain_bg.png", *REFILL_PANEL, lambda w, h: _refill_panel(w, h, AZURE, 278))
register("answertip_bg.png", *REFILL_PANEL, lambda w, h: _refill_panel(w, h, LACQUER, 332))
register("jlrain_rain_num.png", 116, 84, _times_three)
register("answertip_num.png", 116, 84, _times_three)
button_pair("jlrain_gain_btn.png", *WIDE, "领取雨露", AMBER, mark="video")
button_pair("jlrain_gain_small_btn.png", *SMALL, "领取雨露", AMBER, mark="video")


@picture("jlrain_rain.png", 116, 150)
def great_drop(w, h):
    return [shadow(raindrop(w / 2, h / 2 - 3, 138), colour=AZURE.edge, dy=3, soft=2), sparkle(96, 40, 13)]


RATING_PANEL = 680, 700
RATING_BUTTON = 190, 92


def _rating_panel(w, h, scroll, question, plea):
    stars = [star(w / 2 + i * 72, 452, 30, sheen(GOLD), GOLD.edge, 2) for i in range(-2, 3)]
    return [rays(w / 2, 160, 160), panel(8, 190, w - 16, h - 224),
            outlined(scholar(w / 2, 146, 272, scroll), colour=PAPER),
            text(w / 2, 330, question, 44, RED), text(w / 2, 386, plea, 28), shadow(stars, dy=2, soft=2),
            icon("red-heart", w / 2 + 8, h * .8 - 4, 52)]


register("comment_bg.png", *RATING_PANEL,
         lambda w, h: _rating_panel(w, h, "求个好评", "给我们评个分吧", "您的鼓励，是我们前进的动力"))
register("enjoy_bg.png", *RATING_PANEL,
         lambda w, h: _rating_panel(w, h, "不亦乐乎", "玩得还开心吗？", "喜欢的话，去商店夸夸我们吧"))


def _rating_button(name, width, words, material):
    """The game places the pair lopsidedly by their widths; empty room on the right of each evens them out."""
    face = button(*RATING_BUTTON, words, material)
    register(f"{name}_btn.png", width, RATING_BUTTON[1], lambda w, h: face)
    register(f"{name}_on_btn.png", width, RATING_BUTTON[1], lambda w, h: pressed(*RATING_BUTTON, face))


_rating_button("enjoy_ok", 250, "去评价", LACQUER)
_rating_button("enjoy_next", 350, "下次吧", IVORY)
