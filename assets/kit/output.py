"""From SVG to picture files, and from picture files to a contact sheet."""

import io
import struct
import subprocess
import zlib

from PIL import Image, ImageDraw

_JPEG_QUALITY = 88
_LARGE_PNG_BYTES = 200_000
_PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_BITS_A_CHANNEL = 8
_COLOUR_TYPES = {"RGB": 2, "RGBA": 6}
_NO_FILTER = b"\0"
_SHEET_WIDTH = 2000
_SHEET_GROUND = "#7f8a8c"
_THUMBNAIL = (480, 640)
_GAP = 16
_LETTER_WIDTH = 6


def _with_seven_bit_colours(image):
    """No eye sees the lowest bit, and gradients pack much better without its noise. Alpha keeps all eight."""
    colour, alpha = [level | 1 for level in range(256)], list(range(256))
    return image.point(3 * colour + (alpha if image.mode == "RGBA" else []))


def _unfiltered_png(image):
    """An RGB or RGBA image as a PNG file whose rows are not predicted from their neighbours.

    Flat drawings come out smaller that way, and decode in half the time. Pillow cannot be told to write them so.
    """
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    pixels = image.tobytes()
    stride = len(pixels) // image.height
    rows = b"".join(_NO_FILTER + pixels[start:start + stride] for start in range(0, len(pixels), stride))
    header = struct.pack(">2I2B3x", *image.size, _BITS_A_CHANNEL, _COLOUR_TYPES[image.mode])
    return _PNG_SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def render(svg, pixels, target):
    command = ["rsvg-convert", "--width", str(pixels[0]), "--height", str(pixels[1])]
    png = subprocess.run(command, input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    image = Image.open(io.BytesIO(png))
    if target.suffix == ".jpg":
        image.convert("RGB").save(target, quality=_JPEG_QUALITY, subsampling=0)
    else:
        target.write_bytes(_unfiltered_png(_with_seven_bit_colours(image) if len(png) > _LARGE_PNG_BYTES else image))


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
