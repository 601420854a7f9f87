"""The game's colours. BROWN, RED and CREAM are also the colours of the text that the game itself draws."""

from typing import NamedTuple

BROWN = "#9a5e00"
RED = "#e42600"
CREAM = "#ffefc2"
WHITE = "#ffffff"
INK = "#33261f"
SHADE = "#47200a"
PAPER = "#fff9e8"
PAPER_DARK = "#f6e3b8"
TAN = "#dcb672"
PINK = "#f7a1ae"
MIST = "#fbf3dc"


class Material(NamedTuple):
    """The four tones of a glossy surface, from its lit top to its outline."""

    light: str
    base: str
    dark: str
    edge: str


LACQUER = Material("#ff7b55", "#e63c22", "#bd2014", "#7d140c")
GOLD = Material("#fff2a8", "#ffcb3d", "#ee9a14", "#9a5408")
AMBER = Material("#ffcf5e", "#ff9d1f", "#ea7110", "#96400a")
JADE = Material("#8fe3a6", "#3bb77e", "#1f8f66", "#115a44")
AZURE = Material("#9fe2ff", "#45aef0", "#2680cf", "#17528f")
PLUM = Material("#dba6f5", "#a765d8", "#8043b5", "#502679")
WOOD = Material("#cb9259", "#a4672f", "#7f481d", "#4f2a10")
IVORY = Material("#fffef8", "#fff5d9", "#f3dca8", "#b5853c")
STONE = Material("#e2ddd4", "#b9b2a6", "#989083", "#655e54")


def mix(colour, other, share):
    """`colour` moved towards `other` by `share` (0 to 1); both are "#rrggbb"."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()
