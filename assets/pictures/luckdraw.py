"""The lucky draw, its prize and fu popups, and its records."""

from functools import partial

from kit import *

from .activity import coin_prize, festive_ground, halo, many_coins, sheet, some_coins

GRID = 700
CELL_W, CELL_H = 168, 120
# The game finds the cells at these shares of the grid picture, measured from its centre.
COLUMN_STEP, ROW_STEP, TOP_ROW = int(GRID * .254), int(GRID * .184), GRID * .205
PRIZE_SIZE = 112, 68


@picture("luckdraw/luckdraw_bg.png", 768, 1365, density=1)
def background(w, h):
    return festive_ground(w, h, "#d9361e", "#7a0f14")


@picture("luckdraw/luckdraw_flower_bg.png", 768, 300)
def festoon(w, h):
    return [confetti(30, 70, w - 60, 190, 30, 6), sparkles(120, 60, w - 240, 190, 10, size=14),
            lantern(66, 136, 78, "福", cord=26), cloud(66, 86, 92, linear(GOLD.light, GOLD.base), GOLD.edge)]


@picture("luckdraw/luckdraw_title.png", 500, 140)
def title(w, h):
    return [shadow(headline(w / 2, h * .47, "幸运大抽奖", 86, rim=GOLD.dark)), sparkle(36, 30, 16), sparkle(468, 104, 12)]


def bulbs(x, y, w, h):
    """A string of lamps round a box."""
    spots = [(x + w * i / 14, edge) for i in range(1, 14) for edge in (y, y + h)]
    spots += [(edge, y + h * i / 10) for i in range(1, 10) for edge in (x, x + w)]
    return [glow(*spot, 13) + circle(*spot, 5.5, (WHITE, GOLD.base)[i // 2 % 2]) for i, spot in enumerate(spots)]


def cell(x, y):
    left, top = x - CELL_W / 2, y - CELL_H / 2
    return [rect(left, top + 4, CELL_W, CELL_H, "#e0a050", 16),
            rect(left, top, CELL_W, CELL_H, linear(WHITE, "#ffefc8"), 16)]


@picture("luckdraw/luckdraw_grid.png", GRID, GRID)
def grid(w, h):
    """From the top: the notice line, the fu bar, the ring of prizes, and room for the two draw buttons."""
    cells = [cell(w / 2 + (column - 1) * COLUMN_STEP, h / 2 - TOP_ROW + row * ROW_STEP)
             for row in range(3) for column in range(3) if (row, column) != (1, 1)]
    return [shadow(rect(8, 2, w - 16, h - 12, sheen(GOLD), 36, GOLD.edge, 2), dy=3, soft=3),
            rect(16, 10, w - 32, h - 28, linear(PAPER, "#ffe2a0"), 29, GOLD.dark, 1.5),
            well(60, 16, w - 120, 40, "#fbe6b4", 20),
            rect(44, 122, w - 88, 432, sheen(LACQUER), 34, LACQUER.edge, 2), bulbs(59, 132, w - 118, 411),
            rect(76, 141, w - 152, 393, "#a3170f", 20), cells]


@picture("luckdraw/luckdraw_active.png", CELL_W + 20, CELL_H + 20)
def highlight(w, h):
    """It lies under the cell's prize and wording."""
    return [blur(3, rect(6, 6, w - 12, h - 12, GOLD.light, 20)),
            rect(9, 9, w - 18, h - 18, radial("#fffbd0", "#ffd23d", r=.7), 17, WHITE, 4)]


def raindrops(w, h, count):
    places = [(0, 1), (-.44, .7), (.44, .7), (-.62, .42), (.62, .42)][:count]
    behind_first = places[1:3] + places[:1] + places[3:]
    return [raindrop(w / 2 + dx * h, h * (.96 - share * .46), h * share * .92) for dx, share in behind_first]


PRIZES = {
    "goldcoin_1": lambda w, h: coin(w * .4, h * .46, h * .36, rotate=-12) + coin(w * .6, h * .58, h * .36, rotate=14),
    "goldcoin_2": some_coins,
    "goldcoin_3": many_coins,
    "rain_1": partial(raindrops, count=1),
    "rain_2": partial(raindrops, count=3),
    "rain_3": partial(raindrops, count=5),
    "comeon": lambda w, h: icon("flexed-biceps", w / 2, h / 2, h * .92),
}
for prize, draw in PRIZES.items():
    register(f"luckdraw/luckdraw_prize_{prize}.png", *PRIZE_SIZE, draw)


def fu_award(w, h, is_ready):
    face = rect(2, 2, w - 4, h - 4, sheen(GOLD) if is_ready else linear("#e8674a", "#c73322"), 16, GOLD.light, 3)
    bag = lucky_bag(w / 2, 44, 72)
    return [face, clip(face, rays(w / 2, 46, 110, WHITE)) + bag if is_ready else greyed(bag),
            caption(w / 2, h - 25, "福气大奖", 28, fill=WHITE if is_ready else CREAM)]


for state, is_ready in [("enable", True), ("disable", False)]:
    stem = f"luckdraw/luckdraw_good_award_{state}"
    twins(f"{stem}.png", CELL_W, CELL_H, partial(fu_award, is_ready=is_ready), f"{stem}_on.png")

register("luckdraw/luckdraw_good_pbar_bg.png", 270, 26, lambda w, h: rect(1, 1, w - 2, h - 2, "#e9cd94", h, TAN))
register("luckdraw/luckdraw_good_pbar.png", 270, 26,
         lambda w, h: [rect(1, 2, w - 2, h - 4, sheen(LACQUER), h), rect(10, 5, w - 20, 5, WHITE, 3, opacity=.45)])


def draw_button(w, h, words, material, note=None):
    """Two lines; without a note the game writes the second one."""
    return [pill(4, 3, w - 8, h - 8, material, 30),
            caption(w / 2, h * .33, words, 34, material.edge, spacing=.06), note]


DRAW_BUTTON = 272, 112
twins("luckdraw/luckdraw_free_btn.png", *DRAW_BUTTON, partial(draw_button, words="免费抽奖", material=LACQUER))
twins("luckdraw/luckdraw_gold_spend_btn.png", *DRAW_BUTTON, lambda w, h: draw_button(
    w, h, "金币抽奖", JADE, coin(w / 2 - 54, 77, 13) + text(w / 2 + 14, 77, "100金币", 24, WHITE)))
twins("luckdraw/luckdraw_watch_btn.png", *DRAW_BUTTON, lambda w, h: draw_button(
    w, h, "免费抽奖", PLUM, symbol("video", w / 2 - 42, 77, 28) + text(w / 2 + 16, 77, "看视频", 24, WHITE)))

# A tab that slides in from the right edge of the screen.
twins("luckdraw/luckdraw_prize_win_btn.png", 132, 64,
      lambda w, h: [pill(2, 4, w + 40, 54, GOLD), text(w / 2 + 6, 29, "中奖记录", 26, "#8a3c00")])

register("luckdraw/luckdraw_award_small_bg.png", 620, 520, halo)
register("luckdraw/luckdraw_award_coin.png", 340, 340, coin_prize)
register("luckdraw/luckdraw_award_rain.png", 290, 176, partial(raindrops, count=5))
button_pair("luckdraw/luckdraw_award_receive_btn.png", 300, 100, "领取", GOLD)
button_pair("luckdraw/luckdraw_continue_btn.png", 300, 96, "继续抽奖")
register("luckdraw/luckdraw_good_bg.png", 600, 620, sheet)
register("luckdraw/luckdraw_good_fu.png", 300, 240,
         lambda w, h: [rays(w / 2, h / 2, h / 2, GOLD.base), lucky_bag(w / 2, h / 2, 210)])


@picture("luckdraw/luckdraw_prize_win_bg.png", 764, 800)
def records_panel(w, h):
    """Nearly as wide as the screen, for the sake of the date column."""
    return [panel(2, 2, w - 4, h - 8, border=8, lattice=False, clouds=False),
            rect(12, 96, w - 24, 48, GOLD.base, opacity=.3), mirrored(w / 2, cloud(w / 2 + 132, 52, 66))]


# Empty room above each icon brings it down to the line of its row's text.
register("luckdraw/luckdraw_prize_win_goldcoin.png", 44, 62, lambda w, h: coin(w / 2, h - 22, 20))
register("luckdraw/luckdraw_prize_win_rain.png", 44, 62, lambda w, h: raindrop(w / 2, h - 22, 42))
