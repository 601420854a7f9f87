"""What the popups of the daily activities have in common."""

from kit import *


def sheet(w, h, frame=LACQUER):
    """A panel that fills its picture, with a slim border: the activities' tables run close to the edge."""
    return panel(7, 3, w - 14, h - 17, frame, border=11)


def festive_ground(w, h, top, bottom):
    """Brocade with a burst of light behind the title."""
    return [rect(0, 0, w, h, linear(top, bottom)), rect(0, 0, w, h, waves(GOLD.base, 64, .16)),
            rays(w / 2, h * .16, w * .75, "#ffc46a", 18, .5)]


def halo(w, h):
    """The light behind a prize, over the dimmed screen."""
    r = min(w, h) / 2
    # The dimming alone leaves the screen's own words showing through the prize's.
    shade = rect(0, 0, w, h, radial((0, "#2a0a04", .95), (.7, "#2a0a04", .85), (1, "#2a0a04", 0)))
    return [shade, rays(w / 2, h / 2, r), confetti(w * .1, h * .08, w * .8, h * .5, 20, 3),
            sparkles(w * .1, h * .1, w * .8, h * .5, 10, size=16)]


def coin_prize(w, h):
    """The game centres the amount on the picture's bottom edge, so the lowest part stays empty."""
    return [lucky_bag(w / 2, h * .42, w * .74), mirrored(w / 2, coin_heap(w * .24, h * .72, w * .44))]


def coin_stack(x, foot, count, r):
    """Coins lying on one another, seen from the side."""
    def layer(y):
        return [path(f"M{x - r} {y}v{r * .3}a{r} {r * .4} 0 0 0 {2 * r} 0v{-r * .3}Z", GOLD.dark, GOLD.edge, 1.2),
                ellipse(x, y, r, r * .4, linear(GOLD.light, GOLD.base), GOLD.edge, 1.2),
                rect(x - r * .24, y - r * .11, r * .48, r * .22, "#b8690c", 1)]

    return [layer(foot - r * .7 - i * r * .32) for i in range(count)]


def some_coins(w, h):
    return [coin_stack(w * .38, h * .86, 5, h * .3), coin(w * .64, h * .62, h * .32, rotate=12),
            sparkle(w * .76, h * .2, h * .12, GOLD.base)]


def many_coins(w, h):
    return coin_heap(w / 2, h * .52, min(w * .96, h * 1.55))


@picture("public_close2_btn.png", 64, 64)
def close_button(w, h):
    return [disc(w / 2, 30, 27), symbol("close", w / 2, 30, 28, WHITE, LACQUER.edge)]
