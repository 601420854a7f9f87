"""The share poster and the panel under it."""

from kit import *

from .activity import festive_ground

POSTER_SIZE = 620, 1000


@picture("share_bg.png", 680, 270)
def share_panel(w, h):
    """It rises from the bottom of the screen, so its lower edge is cut off."""
    return [panel(8, 4, w - 16, h + 120), text(w / 2, 56, "分享给好友", 30),
            mirrored(w / 2, cloud(w / 2 + 126, 58, 56))]


def chat(x, y, size):
    balloon = path("M-26-32H26Q42-32 42-16V8Q42 24 26 24H-4L-26 40V24Q-42 24-42 8V-16Q-42-32-26-32Z",
                   WHITE, JADE.edge, 3)
    return at(x, y, balloon, [circle(dx, -4, 6, JADE.dark) for dx in (-20, 0, 20)], scale=size / 100)


def circle_of_friends(x, y, size):
    friends = [circle(*polar(0, 0, 32, turn), 12, WHITE, AMBER.edge, 3) for turn in range(0, 360, 72)]
    return at(x, y + 2, circle(0, 0, 32, None, WHITE, 6), friends, scale=size / 100)


def destination(w, h, mark, words, material):
    return [disc(w / 2, 54, 50, material), mark(w / 2, 54, 66), text(w / 2, h - 18, words, 26)]


twins("share_wx_session.png", 140, 150, lambda w, h: destination(w, h, chat, "微信好友", JADE), "share_wx_session_on.png")
twins("share_wx_timeline.png", 140, 150, lambda w, h: destination(w, h, circle_of_friends, "朋友圈", AMBER),
      "share_wx_timeline_on.png")


def tile(x, y, word):
    """A crossword cell; "?" is one still to fill."""
    material = GOLD if word == "?" else IVORY
    return [shadow(rect(x - 39, y - 39, 78, 78, sheen(material), 12, material.edge, 2), dy=3, soft=2),
            text(x, y, word, 54, RED if word == "?" else INK, BRUSH, weight=1)]


def crossword(x, y):
    across = [tile(x + i * 84, y + 84, word) for i, word in enumerate("万事?意")]
    down = [tile(x + 3 * 84, y + i * 84, word) for i, word in enumerate("诗意?然") if i != 1]
    return across + down


def poster_frame(w, h):
    return [rect(0, 0, w, h, None, 0, LACQUER.dark, 14), lattice_corners(18, 18, w - 36, h - 36, 27, GOLD.dark)]


@picture("share_pic.png", *POSTER_SIZE)
def poster(w, h):
    return [landscape(w, h, .7), sun(120, 380, 40), plum_branch(w, 40, 260, flip=True), bamboo(36, 800, 300),
            headline(w / 2, 190, "成语接龙", 116, rim=CREAM), ribbon(w / 2, 310, 460, "越玩越有文化", JADE, 64),
            crossword(194, 430), boat(230, 730, 120), poster_frame(w, h)]


@picture("share_pic_coin.png", *POSTER_SIZE)
def coin_poster(w, h):
    return [festive_ground(w, h, "#e8492a", "#a01614"), rays(w / 2, 560, 320), confetti(30, 340, w - 60, 320),
            headline(w / 2, 140, "玩成语", 116, rim=GOLD.dark), headline(w / 2, 276, "拿金币", 116, rim=GOLD.dark),
            red_envelope(130, 560, 170, rotate=-20), red_envelope(490, 560, 170, rotate=20),
            lucky_bag(w / 2, 560, 340), mirrored(w / 2, coin_heap(180, 706, 220)), poster_frame(w, h)]


@picture("share_bottom_bg_vesk.png", 590, 200)
def poster_strip(w, h):
    """The game fills the left two thirds with the title, the head and the greeting."""
    return [rect(1, 1, w - 2, h - 8, PAPER, 14, GOLD.dark), rays(w - 100, 82, 80, GOLD.base),
            sticker("panda", w - 100, 82, 104), ribbon(w - 100, 148, 180, "等你来玩", height=42)]


@picture("share_app_logo.png", 84, 84)
def logo(w, h):
    """Also the mask that cuts the player's avatar, so it is a solid disc."""
    return [circle(w / 2, h / 2, w / 2 - 1, sheen(LACQUER)), circle(w / 2, h / 2, w / 2 - 5, None, GOLD.base),
            headline(w / 2, h / 2 - 2, "成", 50)]
