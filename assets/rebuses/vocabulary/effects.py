"""What can be done to a finished drawing: fade it, recolour it, turn it, cut it."""

import kit

from .card import HEIGHT, WIDTH


def fade(drawing, strength):
    return kit.group(drawing, opacity=strength)


def _recoloured(drawing, colour, shading):
    """The drawing in one colour, with the share `shading` of its own light and dark."""
    rows = (f"{.8 * shading * level:.3f} {1.2 * shading * level:.3f} {.2 * shading * level:.3f} 0 "
            f"{(1 - shading) * level:.3f}" for level in (byte / 255 for byte in bytes.fromhex(colour[1:])))
    matrix = kit.element("feColorMatrix", values=" ".join(rows) + " 0 0 0 1 0")
    return kit.group(drawing, filter=kit.define("filter", matrix))


def tinted(drawing, colour):
    return _recoloured(drawing, colour, .5)


def silhouette(drawing, colour):
    return _recoloured(drawing, colour, 0)


def turned(drawing, degrees, x, y):
    return kit.group(drawing, transform=f"rotate({degrees} {x} {y})")


def within(drawing, outline):
    return kit.clip(kit.path(outline), drawing)


def crop(drawing, left, top, right, bottom):
    return within(drawing, f"M{left} {top}H{right}V{bottom}H{left}Z")


def split(drawing, x, gap, tilt=0):
    """The drawing cut along the vertical through x, each half moved `gap` aside and leaning `tilt` outwards."""
    halves = ((-1, crop(drawing, 0, 0, x, HEIGHT)), (1, crop(drawing, x, 0, WIDTH, HEIGHT)))
    return [kit.at(side * gap, 0, turned(half, side * tilt, x, HEIGHT * .7)) for side, half in halves]
