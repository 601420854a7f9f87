"""Shapes, paints and effects, as fragments of SVG."""

import hashlib
import math
import re

from .palette import SHADE

_definitions = {}
_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{12})\)")


def join(*parts):
    """One drawing from strings and nested iterables of them; None and False are left out."""
    return "".join(part if isinstance(part, str) else join(*part) for part in parts if part)


def element(tag, *children, **attributes):
    def written(value):
        return f"{value:.5g}" if isinstance(value, float) else value

    pairs = (f' {key.replace("_", "-")}="{written(value)}"' for key, value in attributes.items() if value is not None)
    return f"<{tag}{''.join(pairs)}>{join(children)}</{tag}>"


def define(tag, *children, **attributes):
    """A reference to a gradient, filter, mask or the like. Named by its content, so equal ones are shared."""
    name = "d" + hashlib.sha1(element(tag, children, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, children, id=name, **attributes)
    return f"url(#{name})"


def document(width, height, drawing):
    """A whole SVG file, with the definitions that the drawing refers to."""
    body = join(drawing)
    used, pending = {}, _REFERENCE.findall(body)
    while pending:
        name = pending.pop()
        if name not in used:
            used[name] = _definitions[name]
            pending += _REFERENCE.findall(used[name])
    return element("svg", element("defs", used.values()), body, xmlns="http://www.w3.org/2000/svg",
                   viewBox=f"0 0 {width} {height}", preserveAspectRatio="none", stroke_linejoin="round",
                   stroke_linecap="round", color_interpolation_filters="sRGB")


def _shape(tag, fill, stroke, line, **attributes):
    return element(tag, fill=fill or "none", stroke=stroke, stroke_width=line if stroke else None, **attributes)


def rect(x, y, w, h, fill=None, r=0, stroke=None, line=2, **more):
    return _shape("rect", fill, stroke, line, x=x, y=y, width=w, height=h, rx=min(r, w / 2, h / 2), **more)


def circle(x, y, r, fill=None, stroke=None, line=2, **more):
    return _shape("circle", fill, stroke, line, cx=x, cy=y, r=r, **more)


def ellipse(x, y, rx, ry, fill=None, stroke=None, line=2, **more):
    return _shape("ellipse", fill, stroke, line, cx=x, cy=y, rx=rx, ry=ry, **more)


def path(d, fill=None, stroke=None, line=2, **more):
    return _shape("path", fill, stroke, line, d=d, **more)


def curve(d, colour, line=2, **more):
    """A path that is only stroked."""
    return path(d, None, colour, line, **more)


def polygon(points, fill=None, stroke=None, line=2, **more):
    return path("M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z", fill, stroke, line, **more)


def polar(x, y, r, degrees):
    """The point `r` away from (x, y), clockwise from straight up."""
    return x + r * math.sin(math.radians(degrees)), y - r * math.cos(math.radians(degrees))


def star(x, y, r, fill=None, stroke=None, line=2, points=5, inner=.52, **more):
    corners = [polar(x, y, r * (inner if i % 2 else 1), i * 180 / points) for i in range(points * 2)]
    return polygon(corners, fill, stroke, line, **more)


def smooth(points):
    """Path data for a flowing line through the points."""
    padded = [points[0], *points, points[-1]]
    d = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for (ax, ay), (bx, by), (cx, cy), (dx, dy) in zip(padded, padded[1:], padded[2:], padded[3:]):
        d += (f"C{bx + (cx - ax) / 6:.1f} {by + (cy - ay) / 6:.1f} "
              f"{cx - (dx - bx) / 6:.1f} {cy - (dy - by) / 6:.1f} {cx:.1f} {cy:.1f}")
    return d


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, opacity = (index / (len(stops) - 1), stop, 1) if isinstance(stop, str) else (*stop, 1)[:3]
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)


def linear(*stops, across=False):
    """A gradient down (or across) a shape. A stop is a colour, (offset, colour) or (offset, colour, opacity)."""
    return define("linearGradient", join(_stops(stops)), x2=int(across), y2=int(not across))


def radial(*stops, x=.5, y=.5, r=.5):
    return define("radialGradient", join(_stops(stops)), cx=x, cy=y, r=r)


def sheen(material):
    """The material lit from above."""
    return linear(material.light, (.45, material.base), material.dark)


def group(*parts, **attributes):
    return element("g", parts, **attributes)


def at(x, y, *parts, scale=1, rotate=0, flip=False, **more):
    """Parts drawn about the origin, moved to (x, y); `flip` mirrors left and right."""
    transform = f"translate({x:.2f} {y:.2f}) rotate({rotate:.2f}) scale({-scale if flip else scale:.5f} {scale:.5f})"
    return group(parts, transform=transform, **more)


def mirrored(x, *parts):
    """The parts and their mirror image about the vertical through x."""
    drawing = join(parts)
    return drawing + at(2 * x, 0, drawing, flip=True)


def clip(shape, *parts):
    """The parts, cut to a plain shape (not a group)."""
    return group(parts, clip_path=define("clipPath", shape))


def _filtered(parts, *steps, **more):
    return group(parts, filter=define("filter", steps, x="-50%", y="-50%", width="200%", height="200%"), **more)


def _under_source(colour, opacity=1):
    """Filter steps that paint the silhouette made so far and put the drawing back on top of it."""
    return [element("feOffset", result="silhouette"),
            element("feFlood", flood_color=colour, flood_opacity=opacity),
            element("feComposite", in2="silhouette", operator="in"),
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>']


def blur(amount, *parts, **more):
    return _filtered(parts, element("feGaussianBlur", stdDeviation=amount), **more)


def shadow(*parts, dy=4, soft=3, colour=SHADE, opacity=.35):
    """The parts over their soft shadow, which needs about dy + 2 * soft of room."""
    return _filtered(parts, element("feGaussianBlur", stdDeviation=soft), element("feOffset", dy=dy),
                     _under_source(colour, opacity))


def outlined(*parts, colour="#ffffff", line=3):
    """The parts with a rim round their joint silhouette, like a sticker."""
    harden = element("feComponentTransfer", element("feFuncA", type="linear", slope=14, intercept=-.5))
    return _filtered(parts, element("feGaussianBlur", stdDeviation=line / 1.5), harden, _under_source(colour))


def greyed(*parts):
    return _filtered(parts, element("feColorMatrix", type="saturate", values=.1))


def darkened(*parts, by=.14):
    channels = [element("feFunc" + channel, type="linear", slope=1 - by) for channel in "RGB"]
    return _filtered(parts, element("feComponentTransfer", channels))


def glow(x, y, r, colour="#fff3b0", opacity=.9):
    return circle(x, y, r, radial((0, colour, opacity), (.45, colour, opacity * .5), (1, colour, 0)))
