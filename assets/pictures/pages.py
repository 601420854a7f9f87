"""What the cream pages (settings, wallet, referrals) share: their buttons, rules and sheets of paper."""

from kit import *

LIST_WIDTH = 736
HILL_GOLD = "#d9a95a"
SHEET = linear("#fffdf4", PAPER)

round_pair("public_back_btn.png", 72, 72, "back")
button_pair("public_submit_btn.png", 420, 92, "提 交")


def rule(w, h):
    """The line between two rows of a list."""
    return rect(0, h / 2 - .8, w, 1.6, linear((0, TAN, 0), (.08, TAN, .7), (.92, TAN, .7), (1, TAN, 0), across=True))


for name in ("setting_cell_line.png", "cash_wallet_line.png", "cash_record_line.png"):
    register(name, 680, 4, rule)


def watermark(w, foot):
    """Hills faint enough for pale text to be read over them."""
    return group(hills(w, foot, 210, HILL_GOLD, 5, seed=4, opacity=.6), hills(w, foot + 16, 140, HILL_GOLD, seed=9),
                 opacity=.11)


# Scenery for the pages without a background of their own. The game scales it to the screen's width.
SCENERY_DENSITY = 1.125


@picture("page_sky.png", 768, 460, density=SCENERY_DENSITY)
def page_sky(w, h):
    return [rect(0, 0, w, h, linear("#ffd97f", (.5, "#ffe7a8"), (1, CREAM, 0))),
            rays(w / 2, 130, 330, "#fffbe6", 20, .8),
            cloud(206, 44, 84, opacity=.6, flip=True), cloud(w - 196, 30, 64, opacity=.5)]


@picture("page_shore.png", 768, 560, density=SCENERY_DENSITY)
def page_shore(w, h):
    """Its foot is open water, pale enough for a footnote or a banner."""
    bank = h - 190
    water = rect(0, bank - 30, w, 220, linear((0, "#e4efd6", 0), (.2, "#dcecd6"), (1, "#f3f0cd")))
    return [group(sun(w * .72, 150, 46), birds(w * .52, 110), opacity=.7),
            hills(w, bank, 250, "#8fbcae", 5, seed=5, opacity=.45), water, ripples(0, bank + 10, w, 60, 10),
            hills(w, bank + 14, 160, seed=12, opacity=.65), pine(70, bank + 4, 170), boat(w * .56, bank + 22, 92),
            lotus(w - 86, bank + 10, 104)]


@picture("page_lanterns.png", 768, 230)
def lantern_string(w, h):
    """Hung across the gap that a tall screen leaves; its lanterns spell an idiom of good fortune."""
    top, sag = 22, 50

    def hook(share):
        return w * share, top + 4 * sag * share * (1 - share)

    lanterns = [lantern(x, y + 62, 92, word, cord=22)
                for (x, y), word in zip(map(hook, (.2, .4, .6, .8)), "招财进宝")]
    charms = [[curve(f"M{x} {y}v26", GOLD.edge, 1.6), coin(x, y + 38, 15)]
              for x, y in map(hook, (.06, .3, .5, .7, .94))]
    return [curve(f"M0 {top}Q{w / 2} {top + 2 * sag} {w} {top}", LACQUER.dark, 3), charms, lanterns]


def sheet(x, y, w, h, *printed, r=22):
    """A raised, gold-edged sheet, with whatever is printed on it cut to its shape."""
    return [card(x, y, w, h, SHEET, r), clip(rect(x, y, w, h, r=r), printed), rect(x, y, w, h, None, r, TAN, 2)]


def list_sheet(w, h):
    """The ground of a list. Rows scroll over all of it, so it is plain but for a watermark."""
    return sheet(4, 2, w - 8, h - 9, watermark(w, h), r=16)


def writing_field(w, h, r):
    return [shadow(rect(5, 3, w - 10, h - 11, sheen(GOLD), r, GOLD.edge, 1.2), dy=2, soft=2, opacity=.25),
            well(10, 8, w - 20, h - 22, "#fffdf6", r - 5)]


def heading_mark(x, y):
    """The red stroke that stands before a heading."""
    return rect(x - 4, y - 16, 8, 32, sheen(LACQUER), 4)


def brocade(x, y, w, h):
    """A band of gold silk, pale enough for brown and red text."""
    return [rect(x, y, w, h, linear("#fff0b8", "#ffdd85")), rect(x, y, w, h, waves(GOLD.dark, 40, .2)),
            rect(x, y + h - 3, w, 3, GOLD.dark, opacity=.7)]


def titled_sheet(w, h, band):
    """A popup whose title the game writes in brown on a band `band` high. Its text runs close to the thin frame."""
    x, y, width, height = 14, 10, w - 28, h - 30
    clouds = mirrored(w / 2, cloud(w / 2 - 190, (y + band) / 2, 76, "#fffbe6", GOLD.dark, flip=True))
    printed = [watermark(w, h - 14), brocade(0, y, w, band - y), clouds]
    return [shadow(rect(x - 8, y - 8, width + 16, height + 16, linear(LACQUER.base, LACQUER.dark), 32, LACQUER.edge)),
            sheet(x, y, width, height, printed, r=24), rect(x, y, width, height, None, 24, GOLD.base, 3)]
