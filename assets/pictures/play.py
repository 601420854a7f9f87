"""The two play screens: their backgrounds and tools."""

from kit import *

# Both backgrounds are scaled to the screen's height, so a tall phone loses their sides.
BACKGROUND = dict(width=770, height=1365, density=1.3)
TOOL = 100


@picture("jlplay_bg.png", **BACKGROUND)
def crossword_background(w, h):
    tray = h * .708  # Just above the first row of candidates.
    return [landscape(w, tray + 40, horizon=.86, sky="#c6e4dc", seed=7), sun(600, 330, 48), birds(120, 400),
            plum_branch(w + 10, 120, 270, flip=True, rotate=-6), bamboo(36, tray, 560, rotate=4),
            # A veil, so that the scenery never competes with the board.
            rect(0, 0, w, tray, linear((0, MIST, .15), (.3, MIST, .45), (.75, MIST, .4), (1, MIST, 0))),
            islet(170, 935, 230), pine(130, 916, 96), pavilion(200, 918, 72),
            rect(0, tray, w, h - tray, linear("#3f8f84", "#24625f")), rect(0, tray, w, h - tray, waves(CREAM, 56, .13)),
            rect(0, tray, w, 34, linear((0, INK, .4), (1, INK, 0))), rect(0, tray - 8, w, 18, sheen(WOOD)),
            rect(0, tray - 9, w, 3, GOLD.base), rect(0, tray + 9, w, 3, GOLD.dark)]


@picture("caiplay_bg.png", **BACKGROUND)
def picture_background(w, h):
    return [landscape(w, h, horizon=.6, sky="#fbd9b4", colour="#4a948e", seed=11),
            plum_branch(-10, 130, 280, rotate=-4), bamboo(w - 30, 820, 520, rotate=-3),
            rect(0, 0, w, h * .64, linear((0, MIST, .1), (.6, MIST, .35), (1, MIST, 0))),
            rect(0, h * .64, w, h * .36, linear((0, "#2f7f7a", 0), (1, "#2f7f7a", .7))),
            lotus(150, 1318, 140), lotus(630, 1326, 110, flip=True)]


@picture("caiplay_frame.png", 670, 500)
def picture_frame(w, h):
    """It lies under the picture's mount, which the game paints, and shows 12 points all round."""
    return [shadow(rect(8, 8, w - 16, h - 16, sheen(WOOD), 10, WOOD.edge, 2), dy=3, soft=2),
            rect(17, 17, w - 34, h - 34, GOLD.base, 3)]


def _bulb(x, y, size):
    return glow(x, y - size * .1, size * .6) + sticker("light-bulb", x, y - size * .05, size * .95)


for _mode in ("jlplay", "caiplay"):
    round_pair(f"{_mode}_tip_btn.png", TOOL, TOOL, _bulb, "提示")
    round_pair(f"{_mode}_reset_btn.png", TOOL, TOOL, "reset", "重置", JADE)
round_pair("caiplay_filter_btn.png", TOOL, TOOL, "funnel", "筛选", AZURE)


@picture("jlplay_video.png", 40, 30)
def video_tag(w, h):
    return [rect(1.5, 1.5, w - 3, h - 3, sheen(AZURE), 8, WHITE, 2), symbol("video", w / 2, h / 2, 24)]


@picture("jlplay_lucky_bag.png", 92, 92)
def coin_purse(w, h):
    return shadow(lucky_bag(w / 2, h / 2 - 1, 84), dy=2, soft=1.5)


@picture("jlplay_coin.png", 72, 72)
def coin_bubble(w, h):
    film = radial((.6, "#fff3b0", .3), (1, GOLD.base, .85))
    return [circle(w / 2, h / 2, 34, film, WHITE, 2), coin(w / 2, h / 2, 26), sparkle(57, 15, 11)]
