"""The last levels: puns, and pictures that must be put into words before they give themselves away."""

from ..vocabulary import *


@rebus("比翼双飞")
def a_pair_on_the_wing():
    yield sky(), cloud(100, 350, 150), cloud(480, 345, 140)
    for x, y in ((185, 235), (390, 150)):
        yield wing(x - 90, y - 25, 95, flip=True), wing(x + 90, y - 25, 95), word("比", x, y, 125, RED)


@rebus("外强中干")
def strong_outside_dry_within():
    yield [word("强", x, y, 92, weight=2) for x, y in ring(8, 286, 209, 200, 142)]
    yield circle(286, 209, 72, SAND), word("干", 286, 209, 100, RED)


@rebus("自圆其说")
def talking_in_a_circle():
    yield [word("说", x, y, 58, RED) for x, y in ring(14, 286, 209, 155, 155)], word("自", 286, 209, 170)


@rebus("引人入胜")
def drawn_in_to_victory():
    yield meadow(350), block(345, 110, 495, 370, CREAM), word("胜", 420, 175, 105, RED), gate(420, 370, 150, 260)
    yield thing("magnet", 420, 295, 110, turn=90), ripples(385, 295, 62, 180, GOLD)
    yield thing("person-running", 110, 265, 200, flip=True), arrow(195, 295, 270, 295)


@rebus("格格不入")
def the_grids_keep_it_out():
    yield cells("  ", 150, 190), word("入", 286, 335, 115), thing("no-entry", 190, 150, 90)
    yield thing("no-entry", 382, 150, 90)


@rebus("七零八落")
def seven_zeros_and_a_falling_eight():
    yield [word("0", x, y, 105, BLUE, turn=x % 50 - 25) for x, y in [*ring(6, 165, 209, 105, 125), (165, 209)]]
    yield rush(440, 215, 140, -90), word("八", 440, 305, 160, RED, turn=15)


@rebus("可圈可点")
def one_ringed_one_dotted():
    yield word("可", 160, 200, 170), stroke("M175 85C20 80 15 320 160 322S310 95 140 95", RED, 10)
    yield word("可", 425, 190, 170), circle(425, 315, 19, RED)


@rebus("接二连三")
def twos_and_threes_in_a_chain():
    yield word("2", 95, 209, 210, BLUE), thing("handshake", 195, 215, 100), word("2", 275, 209, 130, BLUE)
    # The end links go round a stroke of a 3, behind it on the left and in front of it on the right.
    rings = [ellipse(450, y + 41, 9, 17, None, "#8f8f8f", 6.5) for y in (80, 209)]
    rings += [ellipse(450, y - 31, 9, 15, None, "#8f8f8f", 6.5) for y in (209, 338)]
    yield rings, [word("3", 450, y, 100, RED) for y in (80, 209, 338)], crop(rings, 450, 0, 470, HEIGHT)
    bars = [f"M450 {y + 52}V{y + 88}" for y in (80, 209)]
    yield [[stroke(bar, "#8f8f8f", 11), stroke(bar, "#c8c8c8", 6)] for bar in bars]


@rebus("心花怒放")
def a_heart_in_full_bloom():
    yield burst(286, 178, 160), thing("herb", 328, 342, 100, turn=25), stroke("M286 400V230", GREEN, 12)
    for petal in range(6):
        yield turned(thing("pink-heart" if petal % 2 else "red-heart", 286, 100, 110), petal * 60, 286, 178)
    yield circle(286, 178, 40, CREAM, GOLD, 4), word("怒", 286, 178, 56, RED)


@rebus("不三不四")
def neither_three_nor_four():
    yield cells("一二 ", 135, 135), cells(" 五六", 285, 135), cross(425, 135, 70), cross(147, 285, 70)


@rebus("历历在目")
def calendars_in_the_eyes():
    for x in (155, 417):
        yield brow(x, 105, 190), eye(x, 230, 245), circle(x, 228, 53, WHITE), thing("tear-off-calendar", x, 230, 92)


@rebus("势如破竹")
def splitting_the_bamboo():
    yield meadow(370), bamboo(75, 385, 230), bamboo(500, 385, 260)
    yield turned(bamboo(278, 385, 300), -20, 278, 385), turned(bamboo(294, 385, 300), 20, 294, 385)
    yield rush(286, 110, 70, -90), sword(286, 215, 190, 90), burst(286, 325, 34)


@rebus("如雷贯耳")
def thunder_through_the_ear():
    yield sky(), path("M315 222L460 255L452 275L545 330L410 290L420 272L300 245Z", ORANGE), thing("ear", 310, 220, 290)
    yield path("M138 100L235 175L228 195L315 222L300 245L190 215L198 195Z", ORANGE)
    yield thing("cloud-with-lightning", 122, 100, 160)


@rebus("闭月羞花")
def moon_hides_flower_blushes():
    yield night(), thing("full-moon", 125, 110, 145), cloud(140, 150, 240), stroke("M465 410V290", GREEN, 9)
    yield man(286, 395, 260, "smiling-face", robe=PINK, hands=((245, 325), (335, 305)))
    yield thing("hibiscus", 325, 150, 55), thing("folding-hand-fan", 345, 285, 75)
    yield thing("cherry-blossom", 465, 255, 160, turn=20), thing("face-with-peeking-eye", 465, 258, 75, turn=20)


@rebus("厚此薄彼")
def this_thick_that_thin():
    yield [word("此", 185 - depth, 195 + depth, 210, EARTH) for depth in range(36, 0, -3)], word("此", 185, 195, 210, RED)
    yield word("彼", 450, 209, 210, GREY, wide=0.3)


@rebus("后来居上")
def the_latecomer_on_top():
    yield block(196, 225, 376, 385, RED), block(50, 305, 196, 385, EARTH), block(376, 335, 522, 385, EARTH)
    yield word("1", 286, 305, 100, GOLD), word("先", 120, 260, 80, GREY), word("后", 286, 140, 160)
    yield arrow(510, 300, 380, 120, bend=60)


@rebus("旁敲侧击")
def knocked_from_the_sides():
    yield thing("drum", 286, 225, 190), burst(195, 250, 38), burst(377, 250, 38)
    yield word("敲", 95, 235, 130, turn=20), word("击", 470, 250, 130, RED, turn=-90)


@rebus("节外生枝")
def a_twig_from_the_joint():
    yield bamboo(200, 470, 560), circle(200, 190, 62, CREAM, PINE, 4), word("节", 200, 190, 90, PINE)
    yield stroke("M265 195Q400 210 500 110M400 180Q460 220 510 220", BROWN, 11), thing("cherry-blossom", 410, 160, 48)
    yield thing("herb", 490, 95, 90), thing("herb", 506, 212, 70, turn=60)


@rebus("胆大包天")
def courage_bigger_than_the_sky():
    yield word("胆", 286, 205, 380, RED), circle(357, 200, 34, SKY), word("天", 357, 200, 52, BLUE)


@rebus("出口成章")
def essays_from_the_lips():
    yield thing("mouth", 110, 265, 165), arrow(170, 180, 300, 100, bend=-30)
    yield [word(text, x, y, 40, GREY) for text, x, y in (("之", 215, 255), ("乎", 260, 230), ("也", 300, 200))]
    yield sheet(435, 209, 190, 290), word("第一章", 435, 115, 44)
    yield [stroke(f"M370 {y}H500", GREY, 6, dashed=True) for y in row(5, 175, 315)]


@rebus("不翼而飞")
def airborne_without_wings():
    yield sky(), meadow(375), rush(225, 290, 110, 130), word("而", 286, 175, 170, turn=-12)
    for x in (130, 442):
        yield fade(wing(x, 150, 130, flip=x < 286), 0.4), cross(x, 150, 75)


@rebus("表里如一")
def a_clock_with_only_ones():
    yield block(236, 10, 336, 408, BROWN, 20), circle(286, 209, 160, GOLD), circle(286, 209, 145, WHITE)
    yield [word("1", x, y, 40, RED) for x, y in ring(12, 286, 209, 118, 118)]
    yield word("如", 286, 255, 75), stroke("M235 160L286 200L330 130", INK, 8), circle(286, 200, 10, INK)


@rebus("满城风雨")
def weather_all_over_town():
    yield wall(40, 275, 532, 390), [wall(x - 22, 245, x + 22, 277) for x in row(7, 62, 510)]
    yield path("M241 390V345a45 45 0 0 1 90 0V390Z", NIGHT)
    for index, (x, y) in enumerate((x, y) for y in (75, 180) for x in row(5, 90, 482)):
        yield thing("cloud-with-rain" if index % 2 else "tornado", x, y, 92)


@rebus("缺衣少食")
def counting_without_the_ends():
    yield cells(" 2345", 135, 100), cells("6789 ", 283, 100)
    yield fade([thing("t-shirt", 86, 135, 80), thing("cooked-rice", 486, 283, 76)], 0.3)


@rebus("天方夜谭")
def square_sky_and_a_night_tale():
    yield night(), block(50, 100, 270, 320, SKY), word("天", 160, 210, 170, BLUE)
    yield thing("crescent-moon", 490, 80, 85), word("谭", 415, 225, 150, CREAM)


@rebus("非同小可")
def two_alike_and_a_small_one():
    yield word("非", 135, 185, 190), word("＝", 270, 185, 85, GREY), word("非", 405, 185, 190)
    yield word("可", 500, 345, 52, RED)
