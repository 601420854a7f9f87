"""The window icon, the welcome picture, the consent popup and the message box."""

from kit import *

from .tiles import SOLVED, tile


@picture("icon.png", 128, 128, density=1)
def window_icon(w, h):
    face = rect(4, 4, w - 8, h - 8, sheen(LACQUER), 28)
    return [face, clip(face, rays(w / 2, h / 2, 90, opacity=.35), cloud(26, 112, 64, GOLD.base, GOLD.edge),
                       cloud(104, 114, 56, GOLD.base, GOLD.edge, flip=True)),
            rect(4, 4, w - 8, h - 8, None, 28, sheen(GOLD), 6), headline(w / 2, 58, "成", 84)]


def _title(x, y):
    side = 128
    blank = at(-side / 2, -side / 2, tile(side, side, SOLVED, GOLD.base))
    tiles = [at(x + place * 138, y - 8 + place ** 2 * 8, blank, headline(0, -6, word, 92), rotate=place * 4)
             for place, word in zip((-1.5, -.5, .5, 1.5), "妙趣成语")]
    return [headline(x, y - 165, "Cizora", 128, face=SERIF, rim=PAPER), shadow(tiles, dy=8, soft=6),
            text(x, y + 116, "接龙填字 · 看图猜词", 32, BROWN, BRUSH, stroke=PAPER, line=3, spacing=.12)]


# Scaled to the screen's height: a tall phone shows only the middle 614 points. The mist at 0.7 h is kept clear
# for the refusal notice.
@picture("welcome_bg.png", 770, 1365, density=1.5)
def welcome(w, h):
    return [landscape(w, h, horizon=.675, seed=4), sun(622, 556, 40), birds(130, 600, 26),
            plum_branch(-10, 30, 360, rotate=4), lantern(640, 92, 84, "福", cord=90),
            _title(w / 2, 385), glow(w / 2, 714, 230, PAPER, .9), scholar(w / 2, 694, 316, "开卷有益"),
            cloud(w / 2 - 70, 850, 190), cloud(w / 2 + 80, 854, 170, flip=True), cloud(w / 2 + 6, 864, 150),
            blur(14, ellipse(w / 2, 956, 460, 60, MIST, opacity=.9)),
            boat(480, 1130, 130), islet(150, 1250, 400), pine(105, 1215, 170), pavilion(215, 1222, 120),
            lotus(590, 1290, 150), lotus(690, 1240, 90, flip=True)]


def _reading_sheet(w, h):
    """A panel for text that runs nearly from edge to edge."""
    return panel(6, 3, w - 12, h - 17, border=10, r=28, lattice=False)


@picture("agreement_bg.png", 700, 980)
def consent_panel(w, h):
    return [_reading_sheet(w, h), rect(18, 15, w - 36, 70, linear("#ffe9ae", "#fbdc92"), 16),
            mirrored(w / 2, cloud(w / 2 + 200, 52, 96, PAPER))]


@picture("popwin_bg.png", 640, 440)
def message_panel(w, h):
    return [_reading_sheet(w, h), divider(w / 2, h * .61, w * .7)]


button_pair("agreement_ok_btn.png", 250, 88, "同意")
button_pair("agreement_refuse_btn.png", 250, 88, "不同意", IVORY)
button_pair("popwin_ok_btn.png", 230, 88, "确定")
button_pair("popwin_cancel_btn.png", 230, 88, "取消", IVORY)
