"""Skies, grounds, plants and buildings."""

import kit

from .card import BLUE, BRICK, BROWN, CREAM, EARTH, GOLD, GRASS, GREEN, HEIGHT, INK, LIME, MIST, NIGHT, PINE, RED, SAND
from .card import SKY, SLATE, WHITE, WIDTH, scatter
from .marks import block, stroke


def lit(colour):
    """A paint: the colour, lighter at the top."""
    return kit.linear(kit.mix(colour, WHITE, .22), colour)


def edge(colour):
    return kit.mix(colour, INK, .45)


def solid(outline, colour, line=2.5):
    """A shape lit from above, with a darker edge."""
    return kit.path(outline, lit(colour), edge(colour), line)


def sky():
    return block(0, 0, WIDTH, HEIGHT, kit.linear(SKY, kit.mix(SKY, CREAM, .8)))


def night():
    stars = [kit.sparkle(x, y, 4, CREAM, opacity=.5) for x, y in scatter(22, 0, 0, WIDTH, HEIGHT * .7)]
    return [block(0, 0, WIDTH, HEIGHT, kit.linear(NIGHT, kit.mix(NIGHT, SKY, .35))), stars]


def meadow(top=330, colour=GRASS):
    """Rolling ground before faint hills."""
    ground = f"M0 {top}Q140 {top - 16} 286 {top}T{WIDTH} {top - 4}V{HEIGHT}H0Z"
    blades = "".join(f"M{x:.0f} {y:.0f}l-4-7m9 7v-9m5 9l4-7" for x, y in scatter(9, 20, top + 25, WIDTH - 20, HEIGHT))
    return [kit.hills(WIDTH, top + 22, 95, opacity=.22), kit.path(ground, lit(colour)),
            kit.curve(blades, edge(colour), 1.6, opacity=.3)]


def water(top):
    surface = f"M-10 {top}" + "q18 14 37 0" * 16
    return [kit.path(f"{surface}V{HEIGHT}H-10Z", kit.linear(kit.mix(BLUE, SKY, .55), BLUE)), stroke(surface, WHITE, 3),
            kit.ripples(0, top + 25, WIDTH, HEIGHT - top, 7)]


def peak(x, foot, width, height, colour="#5f9f8c"):
    body = "M-50 0L-33-48Q-29-58-24-50L-20-44L-5-95Q0-105 5-95L19-52L24-60Q28-67 32-56L50 0Z"
    shade = "M0-100Q3-99 5-95L19-52L24-60Q28-67 32-56L50 0H8L14-26L2-48L6-70Z"
    return kit.group(kit.path(body, kit.linear(colour, kit.mix(colour, MIST, .6))), kit.path(shade, INK, opacity=.13),
                     transform=f"translate({x} {foot}) scale({width / 100} {height / 100})")


def cliff(brink, top):
    """High ground from `brink` to the right side of the card."""
    return [solid(f"M{brink} {top}l25 45l-8 30l35 50l-6 60l30 70v90H{WIDTH}V{top}Z", EARTH),
            stroke(f"M{brink + 3} {top}H{WIDTH}", GRASS, 14)]


def tuft(x, foot, height):
    blades = [kit.path(f"M{lean * .2 - 6} 0Q{lean * .2} -50 {lean} {abs(lean) * .7 - 100}Q{lean * .3 + 9} -50 "
                       f"{lean * .2 + 6} 0Z", lit(colour))
              for lean, colour in ((-45, PINE), (45, PINE), (-22, GREEN), (22, GREEN), (0, PINE))]
    return kit.at(x, foot, blades, scale=height / 100)


def bamboo(x, foot, height):
    joints = [solid(f"M-6 {y}q2-12 0-24h12q-2 12 0 24Z", GREEN, .8) for y in (0, -25, -50, -75)]
    spray = [kit.at(0, 0, kit.path("M0 0Q12-6 28 0Q12 4 0 0Z", PINE), rotate=angle) for angle in (-45, -10, 25)]
    return kit.at(x, foot, kit.at(4, -75, spray, scale=.8), kit.at(-4, -50, spray, scale=.7, flip=True), joints,
                  scale=height / 100)


def shoot(x, foot, height):
    """A bamboo shoot in its overlapping husks."""
    husks = [kit.at(0, y, solid("M-20 0Q-22-22-16-40Q6-28 20 0Z", colour, 1), scale=size, flip=flip)
             for y, size, colours in ((-46, .6, (LIME, LIME)), (-24, .85, (SAND, SAND)), (0, 1.1, (EARTH, EARTH)))
             for colour, flip in zip(colours, (False, True))]
    return kit.at(x, foot, solid("M-19 0Q-17-60 0-100Q17-60 19 0Z", GRASS, 1), husks, scale=height / 100)


def wall(left, top, right, bottom):
    brick_width, course = 56, 28
    bricks = [block(x + 2, y + 2, x + brick_width - 2, y + course - 2, lit(BRICK), 3)
              for index, y in enumerate(range(int(top), int(bottom), course))
              for x in range(int(left) - index % 2 * course, int(right), brick_width)]
    face = block(left, top, right, bottom, SAND)
    return kit.clip(face, face, bricks)


def fence(left, right, foot):
    posts = [solid(f"M{x} {foot}v-85l10-14l10 14v85Z", EARTH) for x in range(left, right - 10, 40)]
    return [stroke(f"M{left} {foot - 25}H{right}M{left} {foot - 65}H{right}", BROWN, 10), posts]


def gate(x, foot, width, height):
    """A roofed gateway with both leaves swung open."""
    half, leaf = width / 2, width * .28
    studs = [kit.circle(half + leaf * across, -height * up, 4, GOLD) for across in (.3, .7) for up in (.2, .4, .6, .8)]
    door = [solid(f"M{half} 0l{leaf} 14V{-height - 4}L{half} {-height + 10}Z", RED), studs]
    roof = solid(f"M0 {-height + 8}H{half + 10}q35 0 50-32q-45 4-65-28H0", SLATE)
    return kit.at(x, foot, kit.mirrored(0, door, roof))
