"""Buttons. Each fills a picture of w by h, shadow included."""

from .catalogue import register
from .icons import symbol
from .lettering import caption, text, text_width
from .palette import BROWN, GOLD, IVORY, LACQUER, WHITE
from .svg import at, circle, curve, darkened, ellipse, join, linear, mirrored, rect, shadow, sheen

_PALE_MATERIALS = (GOLD, IVORY)


def pill(x, y, w, h, material=LACQUER, r=None):
    """A glossy slab in a gold rim, without wording."""
    r = h / 2 if r is None else r
    rim, depth = max(h * .055, 2), h * .07
    fx, fy, fw, fh = x + rim, y + rim, w - 2 * rim, h - depth - 2 * rim
    inset = min(r, fh / 2) * .5
    return join(
        shadow(rect(x, y + depth, w, h - depth, "#b86c10", r, GOLD.edge, 1.5), dy=h * .03, soft=h * .022),
        rect(x, y, w, h - depth, sheen(GOLD), r, GOLD.edge, 1.5),
        rect(fx, fy, fw, fh, sheen(material), r - rim, material.edge, 1.2),
        rect(fx + inset, fy + fh * .06, fw - 2 * inset, fh * .42, linear((0, WHITE, .5), (1, WHITE, .04)), r * .6))


def button(w, h, words="", material=LACQUER, mark=None, size=None, r=None):
    """A pill with wording. `mark` stands before it: a symbol's name, or a function (x, y, size) that draws."""
    margin = h * .05
    middle = h * .44
    size = size or min(h * .42, (w - h * .62) / (text_width(words or "口", 1, spacing=.04) + (1.3 if mark else 0)))
    pale = material in _PALE_MATERIALS
    mark_room = size * (1.3 if words else 1.1) if mark else 0
    width = mark_room + (text_width(words, size, spacing=.04) if words else 0)
    left = (w - width) / 2
    parts = [pill(margin, margin * .6, w - 2 * margin, h * .88, material, r)]
    if w - width > h * 1.35:
        parts.append(mirrored(w / 2, _scroll(h * .42, middle, h, material.dark if pale else material.light)))
    if callable(mark):
        parts.append(mark(left + size * .55, middle, size * 1.1))
    elif mark:
        parts.append(symbol(mark, left + size * .55, middle, size, *((BROWN,) if pale else (WHITE, material.edge))))
    if words and pale:
        parts.append(text(left + mark_room, middle, words, size, "#8a3c00", stroke="#fff6cf", line=size * .05, align=0,
                          spacing=.04))
    elif words:
        parts.append(caption(left + mark_room, middle, words, size, material.edge, align=0, spacing=.04))
    return join(parts)


def _scroll(x, y, h, colour):
    return at(x, y, curve("M14 12C-4 18-16 6-11-5C-7-13 6-12 6-3C6 3-2 4-3-1", colour, 3), scale=h / 100, opacity=.8)


def disc(x, y, r, material=LACQUER):
    """A glossy round face in a gold rim; its shadow reaches 1.2 * r below the centre."""
    return join(shadow(circle(x, y + r * .07, r, "#b86c10", GOLD.edge, 1.5), dy=r * .04, soft=r * .04),
                circle(x, y, r, sheen(GOLD), GOLD.edge, 1.5),
                circle(x, y, r * .86, sheen(material), material.edge, 1.2),
                ellipse(x, y - r * .42, r * .58, r * .36, linear((0, WHITE, .55), (1, WHITE, .03))))


def round_button(w, h, mark, words="", material=LACQUER):
    """A disc with a mark (as for `button`) and, if there are words, a caption across its foot; make h about 1.15 w."""
    r = min(w * .45, h * .43)
    x, y = w / 2, r * 1.06
    face = mark(x, y, r * 1.25) if callable(mark) else symbol(mark, x, y, r * 1.02, WHITE, material.edge)
    size = min(w * .27, w * .9 / max(len(words), 1))
    return join(disc(x, y, r, material), face, words and caption(x, h - size * .72, words, size, "#6b2f0a"))


def pressed(w, h, drawing):
    """How any button looks under the finger: smaller, lower and darker."""
    return at(w / 2, h * .515, at(-w / 2, -h / 2, darkened(drawing)), scale=.95)


def twins(name, w, h, draw, on_name=None):
    """Registers draw(w, h) as `name` and its pressed look as `on_name` (by default "x_btn" gives "x_on_btn")."""
    register(name, w, h, draw)
    register(on_name or "_on_btn".join(name.rsplit("_btn", 1)), w, h, lambda w, h: pressed(w, h, draw(w, h)))


def button_pair(name, w, h, words="", material=LACQUER, on_name=None, **style):
    twins(name, w, h, lambda w, h: button(w, h, words, material, **style), on_name)


def round_pair(name, w, h, mark, words="", material=LACQUER, on_name=None):
    twins(name, w, h, lambda w, h: round_button(w, h, mark, words, material), on_name)
