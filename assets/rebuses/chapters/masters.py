"""The last levels: puns, and pictures that must be put into words before they give themselves away."""

from ..vocabulary import *


@rebus("白日做梦")
def the_white_sun_dreams():
    yield block(0, 0, WIDTH, HEIGHT, SKY), glow(150, 265, 170, WHITE)
    yield [stroke(f"M150 265L{x:.0f} {y:.0f}", WHITE, 10) for x, y in ring(12, 150, 265, 120, 120)]
    yield circle(150, 265, 85, WHITE, BLUE, 2)
    yield stroke("M105 255q15 16 30 0m30 0q15 16 30 0M138 298q12 10 24 0", NIGHT, 5)
    yield thought(410, 135, 240, 185, 260, 215), ingot(365, 145, 100), thing("crown", 460, 125, 95)
    yield thing("zzz", 215, 125, 70)


@rebus("目中无人")
def nobody_in_the_eye():
    yield eye(286, 215, 480), circle(286, 215, 92, WHITE), fade(thing("person-standing", 286, 215, 160), 0.35)
    yield cross(286, 215, 95)


@rebus("能屈能伸")
def able_to_crouch_and_stretch():
    yield meadow(355), word("能", 145, 320, 160, BLUE, tall=0.45), arrow(145, 150, 145, 265, colour=GREY)
    yield word("能", 395, 200, 160, RED, tall=2.1), arrow(510, 300, 510, 70, colour=GREY)


@rebus("比翼双飞")
def a_pair_on_the_wing():
    yield sky(), cloud(100, 350, 150), cloud(480, 345, 140)
    for x, y in ((185, 235), (390, 150)):
        yield wing(x - 90, y - 25, 95, flip=True), wing(x + 90, y - 25, 95), word("比", x, y, 125, RED)


@rebus("自圆其说")
def talking_in_a_circle():
    yield [word("说", x, y, 58, RED) for x, y in ring(14, 286, 209, 155, 155)], word("自", 286, 209, 170)


@rebus("引人入胜")
def drawn_in_to_victory():
    yield meadow(350), block(385, 110, 525, 370, CREAM), word("胜", 455, 175, 105, RED), gate(455, 370, 140, 260)
    yield thing("magnet", 440, 295, 110, turn=135), thing("person-running", 120, 265, 200, flip=True)
    yield arrow(215, 280, 325, 280)


@rebus("格格不入")
def the_grids_keep_it_out():
    yield cells("  ", 150, 190), word("入", 286, 335, 115), thing("no-entry", 190, 150, 90)
    yield thing("no-entry", 382, 150, 90)


@rebus("可圈可点")
def one_ringed_one_dotted():
    yield word("可", 160, 200, 170), stroke("M175 85C20 80 15 320 160 322S310 95 140 95", RED, 10)
    yield word("可", 425, 190, 170), circle(425, 315, 19, RED)


@rebus("心花怒放")
def a_heart_in_full_bloom():
    yield burst(286, 175, 175), stroke("M286 400V230", GREEN, 12), thing("herb", 335, 345, 100)
    for petal in range(6):
        yield turned(thing("pink-heart" if petal % 2 else "red-heart", 286, 100, 110), petal * 60, 286, 178)
    yield thing("pouting-face", 286, 178, 75)


@rebus("千方百计")
def a_square_thousand():
    yield block(50, 100, 270, 320, BLUE, 4), block(50, 100, 270, 320, waves(WHITE)), word("千", 160, 210, 165, WHITE)
    yield thing("abacus", 425, 245, 190), word("100", 425, 105, 90, RED)


@rebus("不三不四")
def neither_three_nor_four():
    yield cells("一二 ", 135, 135), cells(" 五六", 285, 135), cross(425, 135, 70), cross(147, 285, 70)


@rebus("历历在目")
def calendars_in_the_eyes():
    for x in (155, 417):
        yield brow(x, 105, 190), eye(x, 230, 245), circle(x, 230, 58, WHITE), thing("tear-off-calendar", x, 230, 92)


@rebus("头头是道")
def every_head_a_road():
    for x in (155, 417):
        yield path(f"M{x - 25} 190h50l95 228h-240z", SLATE), stroke(f"M{x} 235V410", WHITE, 7, dashed=True)
    yield thing("old-man", 155, 125, 170), thing("boy", 417, 125, 170)


@rebus("势如破竹")
def splitting_the_bamboo():
    yield meadow(370), bamboo(75, 385, 230), bamboo(500, 385, 260)
    yield turned(bamboo(278, 385, 300), -20, 278, 385), turned(bamboo(294, 385, 300), 20, 294, 385)
    yield rush(286, 110, 70, -90), sword(286, 215, 190, 90), burst(286, 325, 34)


@rebus("长话短说")
def long_speech_short_telling():
    yield bubble(286, 125, 510, 160, 90, 250), word("话", 286, 125, 120, wide=3.6)
    yield bubble(420, 315, 90, 80, 490, 375, CREAM), word("说", 420, 315, 62, RED, wide=0.7)


@rebus("如雷贯耳")
def thunder_through_the_ear():
    yield sky(), thing("cloud-with-lightning", 105, 100, 160), thing("ear", 310, 220, 290)
    yield path("M120 160L235 175L228 195L315 222L300 245L190 215L198 195Z", ORANGE)
    yield path("M385 240L460 255L452 275L545 330L410 290L420 272L378 262Z", ORANGE)


@rebus("厚此薄彼")
def this_thick_that_thin():
    yield [word("此", 185 - depth, 195 + depth, 210, EARTH) for depth in range(36, 0, -3)], word("此", 185, 195, 210, RED)
    yield word("彼", 450, 209, 210, GREY, wide=0.3)


@rebus("后来居上")
def the_latecomer_on_top():
    yield block(196, 225, 376, 385, RED), block(50, 305, 196, 385, EARTH), block(376, 335, 522, 385, EARTH)
    yield word("1", 286, 305, 100, GOLD), word("先", 120, 260, 80, GREY), word("后", 286, 140, 160)
    yield arrow(510, 300, 380, 120, bend=60)


@rebus("节外生枝")
def a_twig_from_the_joint():
    yield bamboo(200, 470, 560), circle(200, 190, 62, CREAM, PINE, 4), word("节", 200, 190, 90, PINE)
    yield stroke("M265 195Q400 210 500 110M400 180Q460 220 510 220", BROWN, 11), thing("cherry-blossom", 410, 160, 48)
    yield thing("herb", 490, 95, 90), thing("herb", 505, 230, 70, turn=60)


@rebus("金鸡独立")
def the_golden_cock_on_one_leg():
    yield night(), glow(286, 170, 210, GOLD, 0.5), peak(286, 430, 260, 90, MIST)
    yield stroke("M290 250V335m-24 0h44", GOLD, 10), thing("sparkles", 455, 90, 70)
    yield crop(thing("rooster", 286, 175, 260, tint=GOLD), 0, 0, WIDTH, 262)


@rebus("内忧外患")
def trouble_indoors_and_out():
    yield block(75, 180, 305, 375, CREAM), stroke("M75 180V375H305V180", BROWN, 10)
    yield path("M35 190L190 55L345 190Z", BRICK), word("忧", 190, 280, 140, BLUE)
    yield thing("cloud-with-lightning", 450, 115, 140), word("患", 450, 290, 150)


@rebus("逆水行舟")
def rowing_against_the_stream():
    river = [block(-100, 255, 700, 600, BLUE), man(270, 250, 160, "persevering-face"), boat(280, 225, 270),
             stroke("M290 190L215 300", EARTH, 9), [arrow(x, 335, x - 110, 335, colour=WHITE) for x in (180, 340, 500)]]
    yield sky(), turned([river, arrow(385, 160, 520, 160)], -13, 286, 260)


@rebus("众星捧月")
def stars_hold_up_the_moon():
    yield night(), thing("full-moon-face", 286, 140, 190), thing("palms-up-together", 286, 275, 130)
    yield [thing("glowing-star", x, y, 62) for x, y in ring(14, 286, 175, 225, 180) if y > 90]


@rebus("远走高飞")
def far_walker_high_flier():
    yield sky(), meadow(260), path("M190 255H205L330 418H40Z", SAND), word("走", 198, 235, 44)
    yield thing("footprints", 185, 365, 65), thing("footprints", 195, 300, 36)
    yield cloud(400, 135, 130), word("飞", 450, 75, 100, RED), wing(385, 60, 60, flip=True)


@rebus("灯红酒绿")
def red_lamp_green_wine():
    yield night(), glow(165, 175, 190, RED, 0.7), lantern(165, 175, 210)
    yield glow(415, 210, 160, LIME, 0.5), thing("wine-glass", 415, 230, 250, tint=GREEN)


@rebus("古往今来")
def the_old_leaves_the_new_arrives():
    yield fade([word("古", 150, 150, 120, BROWN), thing("amphora", 245, 160, 70)], 0.6)
    yield arrow(255, 65, 55, 65, colour=GREY), word("今", 420, 230, 210, RED), arrow(535, 360, 310, 360)


@rebus("半信半疑")
def half_trust_half_doubt():
    yield hollow("信", 155, 209, 230), crop(word("信", 155, 209, 230, BLUE), 0, 0, WIDTH, 209)
    yield hollow("疑", 417, 209, 230), crop(word("疑", 417, 209, 230, RED), 0, 209, WIDTH, HEIGHT)


@rebus("虎口拔牙")
def dentist_to_a_tiger():
    yield roaring_tiger(180, 190, 310)
    yield stroke("M215 275L455 265", SLATE, 3), thing("tooth", 360, 270, 75, turn=-40)
    yield man(495, 385, 200, "grimacing-face", hands=((435, 266), (450, 275))), arrow(345, 200, 425, 195)


@rebus("雪上加霜")
def frost_on_top_of_snow():
    yield sky(), meadow(310, WHITE), [thing("snowflake", x, y, 40) for x, y in scatter(9, 40, 230, 540, 380)]
    yield thing("snowman", 286, 295, 190), word("＋", 286, 170, 70, RED), word("霜", 286, 82, 110, BLUE)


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


@rebus("满城风雨")
def weather_all_over_town():
    yield wall(40, 275, 532, 390), [wall(x - 22, 245, x + 22, 277) for x in row(7, 62, 510)]
    yield path("M241 390V345a45 45 0 0 1 90 0V390Z", NIGHT)
    for index, (x, y) in enumerate((x, y) for y in (75, 180) for x in row(5, 90, 482)):
        yield thing("cloud-with-rain" if index % 2 else "tornado", x, y, 92)


@rebus("南辕北辙")
def bound_south_driving_north():
    yield meadow(), thing("horse", 445, 275, 170, flip=True), man(250, 285, 150, "grinning-face")
    yield block(185, 255, 320, 310, RED, 6), stroke("M320 290L430 275", BROWN, 7), thing("wheel", 250, 325, 95)
    yield word("北", 450, 75, 75), arrow(400, 135, 530, 135), thought(105, 100, 140, 115, 205, 165)
    yield word("南", 105, 100, 75, RED)


@rebus("天方夜谭")
def square_sky_and_a_night_tale():
    yield night(), block(50, 100, 270, 320, SKY), word("天", 160, 210, 170, BLUE)
    yield thing("crescent-moon", 490, 80, 85), word("谭", 415, 225, 150, CREAM)
