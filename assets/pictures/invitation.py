"""The red page that a player holds out to a friend, and the QR code on it."""

import qrcode

from kit import *

from .pages import SCENERY_DENSITY, sheet

QUIET_MODULES = 4  # The blank margin that a scanner needs round a code.
CODE_OFFSET = .03  # The page puts the picture this share of its size right of and below the centre.

FIRST_STEP, STEP_PITCH = .25, .17  # Where the page writes the four captions, as shares of the picture's width.


def scan_mark(x, y, size):
    """A viewfinder."""
    corners = [at(0, 0, curve("M-38-16V-38H-16", WHITE, 9), rotate=turn) for turn in range(0, 360, 90)]
    blocks = [rect(bx, by, 17, 17, WHITE, 3) for bx in (-20, 3) for by in (-20, 3)]
    return at(x, y, corners, blocks, scale=size / 112)


def qr_modules(address):
    code = qrcode.QRCode(error_correction=qrcode.ERROR_CORRECT_Q, border=QUIET_MODULES)
    code.add_data(address)
    return code.get_matrix()


@picture("income/income_code_vesk.png", 296, 296)
def invitation_code(w, h):
    """Drawn up and to the left in its picture, so that it stands centred on the page."""
    side = w * (1 - 2 * CODE_OFFSET)
    modules = qr_modules(f"http://{settings.web_host}/")
    dark = "".join(f"M{x} {y}h1v1h-1Z" for y, row in enumerate(modules) for x, is_dark in enumerate(row) if is_dark)
    return [rect(1, 1, side - 2, side - 2, WHITE, 16, TAN, 2), at(0, 0, path(dark, INK), scale=side / len(modules))]


def _chat_mark(x, y, size):
    return at(x, y, path("M-24 18L-30 38L-4 26Z", WHITE), ellipse(0, -3, 40, 32, WHITE),
              [circle(dx, -3, 5.5, JADE.dark) for dx in (-18, 0, 18)], scale=size / 100)


def _steps(w, y):
    marks = [(JADE, _chat_mark), (AZURE, scan_mark), (IVORY, red_envelope), (AMBER, ingot)]
    places = [w * (FIRST_STEP + index * STEP_PITCH) for index in range(len(marks))]
    return [[[disc(x, y, 35, material), mark(x, y, 46)] for x, (material, mark) in zip(places, marks)],
            [symbol("next", x + w * STEP_PITCH / 2, y, 26, GOLD.light) for x in places[:-1]]]


def _envelope_pocket(left, top, width, bottom):
    right = left + width
    lip = f"M{left} {top}Q{left + width / 2} {top + 100} {right} {top}"
    pocket = f"{lip}V{bottom - 28}q0 28-28 28H{left + 28}q-28 0-28-28Z"
    return [shadow(path(pocket, linear("#ee4a2c", "#cf2a1b"), LACQUER.edge, 2)), path(pocket, waves(GOLD.base, 48, .1)),
            curve(lip, GOLD.edge, 9), curve(lip, GOLD.base, 6)]


# Wider than the screen: the captions are spaced by the picture's width, and at 768 they would run together.
@picture("income/income_scancode_bg.png", 880, 848)
def invitation_letter(w, h):
    """A letter half drawn from a red envelope. The top left stays clear for the back button beneath it."""
    left, width, top = 100, w - 200, h * .19
    letter = left + 26, top, width - 52, h * .6
    flowers = mirrored(w / 2, plum_branch(left + 20, h * .5, 150, rotate=-42, seed=4))
    ticker = rect(left + 56, h * .24 - 21, width - 112, 42, "#ffedbd", 22)
    return [rays(w / 2, h * .3, h * .3, opacity=.5), rect(left, h * .36, width, h * .5, "#8f1712", 28),
            sheet(*letter, flowers, ticker, lattice_corners(left + 36, top + 10, width - 72, h * .6, 18, TAN, 1.6)),
            _envelope_pocket(left, h * .68, width, h - 12), _steps(w, h * .852),
            mirrored(w / 2, coin(left + 4, h * .68, 26, rotate=20), red_envelope(left + 34, 102, 74, "", rotate=-18)),
            sparkles(170, 24, w - 340, 130, 10, seed=6), headline(w / 2, 90, "邀好友 赚现金", 78, rim="#a5200f")]


@picture("income/income_scancode_ground.png", 768, 860, density=SCENERY_DENSITY)
def festive_ground(w, h):
    """Tone on tone, under the rules."""
    return [rect(0, 0, w, h, linear((0, "#8f1712", 0), (1, "#8f1712", .8))), rect(0, h - 30, w, 30, waves(GOLD.base, 36, .4)),
            rect(0, h - 32, w, 2, GOLD.base, opacity=.6)]
