"""From SVG to picture files, and from picture files to a contact sheet."""

import io
import subprocess

from PIL import Image, ImageDraw

_JPEG_QUALITY = 88
_LARGE_PNG_BYTES = 200_000
_SHEET_WIDTH = 2000
_SHEET_GROUND = "#7f8a8c"
_THUMBNAIL = (480, 640)
_GAP = 16
_LETTER_WIDTH = 6


def _with_seven_bit_colours(image):
    """No eye sees the lowest bit, and gradients pack much better without its noise. Alpha keeps all eight."""
    colour, alpha = [level | 1 for level in range(256)], list(range(256))
    return image.convert("RGBA").point(3 * colour + alpha)


def render(svg, pixels, colours, target):
    command = ["rsvg-convert", "--width", str(pixels[0]), "--height", str(pixels[1])]
    png = subprocess.run(command, input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    if target.suffix == ".jpg":
        Image.open(io.BytesIO(png)).convert("RGB").save(target, quality=_JPEG_QUALITY, subsampling=0)
    elif colours:
        Image.open(io.BytesIO(png)).quantize(colours).save(target)
    elif len(png) > _LARGE_PNG_BYTES:
        _with_seven_bit_colours(Image.open(io.BytesIO(png))).save(target)
    else:
        target.write_bytes(png)


def contact_sheet(folder, pictures, target):
    """Lays the built pictures out in rows, at a pixel a point (large ones smaller), each over its name."""
    placed, x, y, bottom = [], _GAP, _GAP, 0
    for name, picture in sorted(pictures.items(), key=lambda item: min(item[1].height, _THUMBNAIL[1]) // 120):
        image = Image.open(folder / name).convert("RGBA")
        image.thumbnail((min(picture.width, _THUMBNAIL[0]), min(picture.height, _THUMBNAIL[1])), Image.LANCZOS)
        width = max(image.width, len(name) * _LETTER_WIDTH)
        if x + width > _SHEET_WIDTH:
            x, y = _GAP, bottom
        placed.append((name, image, x, y))
        x, bottom = x + width + _GAP, max(bottom, y + image.height + 2 * _GAP)
    sheet = Image.new("RGB", (_SHEET_WIDTH, max(bottom, 1)), _SHEET_GROUND)
    for name, image, x, y in placed:
        sheet.paste(image, (x, y), image)
        ImageDraw.Draw(sheet).text((x, y + image.height + 2), name, "white")
    sheet.save(target)
