"""The opening levels: the fables every child knows, and the plainest tricks of size, place and count."""

from ..vocabulary import *


@rebus("画蛇添足")
def snake_given_feet():
    yield sheet(270, 209, 400, 330)
    yield [[stroke(f"M{x} 260V325", RED, 13), thing("foot", x - 14, 322, 66)] for x in (205, 265, 325)]
    yield thing("snake", 255, 175, 240)
    yield brush(352, 335, 260, -50)


@rebus("七上八下")
def seven_up_eight_down():
    yield word("七", 225, 105, 170, RED), arrow(225, 370, 225, 205)
    yield word("八", 360, 315, 170, BLUE), arrow(360, 50, 360, 215, colour=BLUE)


@rebus("对牛弹琴")
def concert_for_an_ox():
    yield meadow()
    yield man(150, 365, 240, "relieved-face", hands=((105, 285), (215, 280))), zither(160, 315, 240)
    yield thing("ox", 435, 275, 200), word("？", 440, 125, 80, RED)
    yield thing("musical-notes", 270, 165, 70), thing("musical-note", 330, 105, 50, turn=15)


@rebus("大同小异")
def huge_same_tiny_different():
    yield word("同", 225, 205, 350), word("异", 460, 325, 62, RED)


@rebus("井底之蛙")
def frog_down_the_well():
    yield sky(), thing("sun", 480, 60, 70), cloud(100, 60, 110)
    yield block(0, 135, WIDTH, HEIGHT, EARTH), block(0, 125, WIDTH, 142, GRASS)
    yield wall(170, 90, 402, 418), block(212, 90, 360, 385, NIGHT)
    yield fade(path("M240 90H332L360 385H212Z", CREAM), 0.35), block(212, 350, 360, 385, BLUE)
    yield ellipse(286, 350, 52, 26, GREEN), thing("frog", 286, 305, 105)


@rebus("一石二鸟")
def one_stone_for_two():
    yield sky(), meadow(370)
    yield stroke("M50 370Q90 270 170 235", GREY, 5, dashed=True), thing("rock", 225, 215, 110, turn=20)
    yield burst(385, 120, 85), thing("bird", 395, 115, 125, turn=25)
    yield burst(420, 275, 85), thing("blackbird", 430, 270, 130, turn=35)


@rebus("三长两短")
def long_three_short_two():
    yield word("三", 286, 135, 170, wide=3.3), word("两", 286, 315, 130, RED, wide=0.65, tall=0.6)


@rebus("鸡飞蛋打")
def hen_gone_egg_broken():
    yield meadow(320), rush(335, 175, 90, 150)
    yield thing("rooster", 430, 125, 170, turn=-20, flip=True), wing(385, 90, 95, turn=20, flip=True)
    yield ellipse(185, 355, 105, 27, WHITE), ellipse(185, 348, 32, 20, GOLD)
    egg = ellipse(185, 272, 50, 64, lit(ORANGE), BROWN, 3)
    yield turned(within(egg, "M100 180H185L170 235L198 262L172 292L185 350H100Z"), -35, 150, 345)
    yield turned(within(egg, "M270 180H185L170 235L198 262L172 292L185 350H270Z"), 35, 220, 345)


@rebus("十全十美")
def ten_of_each():
    yield [word("全", x, y, 76, BLUE) for x in row(5, 100, 472) for y in (75, 160)]
    yield [word("美", x, y, 76, RED) for x in row(5, 100, 472) for y in (260, 345)]


@rebus("一刀两断")
def cleaver_through_two():
    yield split(word("两", 286, 260, 260), 286, 32, tilt=9)
    yield thing("kitchen-knife", 296, 135, 190, turn=45)


@rebus("守株待兔")
def waiting_by_the_stump():
    yield meadow(), thing("sun", 490, 75, 80)
    yield man(115, 365, 220, "drooling-face", robe=BROWN), thing("wood", 250, 305, 135)
    yield thought(270, 95, 150, 115, 170, 170), thing("hourglass-not-done", 270, 95, 75)
    yield thing("rabbit", 420, 295, 125, turn=-10), rush(490, 300, 50)


@rebus("如虎添翼")
def tiger_with_wings():
    yield sky(), cloud(110, 345, 170), cloud(480, 350, 150)
    yield wing(285, 160, 160, turn=-35), thing("tiger", 275, 235, 280), wing(365, 170, 190)


@rebus("东倒西歪")
def east_toppled_west_leaning():
    yield meadow(335)
    yield word("东", 170, 265, 200, RED, turn=-90), arrow(190, 90, 75, 165, bend=35, colour=GREY)
    yield word("西", 415, 235, 200, turn=25)


@rebus("狐假虎威")
def fox_before_the_tiger():
    yield meadow(), thing("tiger", 415, 225, 270)
    yield man(235, 375, 200, "fox", robe=ORANGE, hands=((160, 240), (290, 300)))
    yield thing("rabbit", 75, 320, 85, turn=-12), thing("sweat-droplets", 100, 245, 50)


@rebus("白纸黑字")
def ink_on_a_clean_sheet():
    page = [block(130, 45, 410, 375, WHITE), word("字", 270, 209, 230)]
    yield block(0, 0, WIDTH, HEIGHT, EARTH), turned(page, -6, 270, 209), brush(450, 350, 280, -78)


@rebus("五颜六色")
def five_faces_six_hues():
    for x, colour in zip(row(5, 100, 472), RAINBOW):
        yield word("颜", x, 135, 88, colour)
    for x, colour in zip(row(6, 76, 496), reversed(RAINBOW)):
        yield word("色", x, 280, 88, colour)


@rebus("虎头蛇尾")
def tiger_in_front_snake_behind():
    tail = "M200 205C280 300 310 170 385 195S470 300 540 150C510 330 430 305 375 245C330 205 290 370 185 265Z"
    bands = "".join(f"M{x} 150l-25 180" for x in row(9, 290, 545))
    yield meadow(350), solid(tail, GREEN), within(stroke(bands, GOLD, 9), tail)
    yield thing("tiger-face", 155, 200, 240)


@rebus("三言两语")
def three_words_and_two():
    yield thing("speaking-head", 85, 335, 120), thing("speaking-head", 487, 335, 120, flip=True)
    yield bubble(180, 100, 290, 125, 115, 260), word("言言言", 180, 100, 78)
    yield bubble(395, 215, 215, 110, 420, 315, CREAM), word("语语", 395, 215, 76, RED)


@rebus("画龙点睛")
def the_last_dot():
    yield sheet(250, 209, 390, 330), thing("dragon-face", 235, 220, 280, flip=True)
    yield burst(238, 198, 42), circle(238, 198, 19, WHITE), circle(241, 198, 10, INK)
    yield brush(246, 194, 300, -28)


@rebus("人山人海")
def crowds_heaped_and_rolling():
    # The sea without its ripples, which would run into the strokes of the crowd in it.
    sea, surface, _ = water(280)
    yield peak(286, 290, 470, 275, MIST), sea, surface
    for tier in range(5):
        yield [word("人", 286 + (place - tier / 2) * 62, 72 + tier * 45, 42, INK, weight=1) for place in range(tier + 1)]
    for y, shift in ((318, -15), (370, 15)):
        yield [word("人", x + shift, y, 42, WHITE, weight=1) for x in row(8, 66, 506)]


@rebus("掩耳盗铃")
def thief_who_hears_nothing():
    yield night(), stroke("M330 55H560M436 55V110", BROWN, 14)
    yield thing("bell", 420, 175, 160, turn=15), ripples(470, 160, 45, -10, GOLD), ripples(370, 140, 45, 200, GOLD)
    yield man(165, 400, 320, "grinning-squinting-face", robe=SLATE, hands=((95, 185), (235, 185)))
    yield thing("raised-back-of-hand", 102, 165, 70, turn=12)
    yield thing("raised-back-of-hand", 228, 165, 70, turn=-12, flip=True)
    yield thing("money-bag", 285, 350, 100)


@rebus("三心二意")
def three_hearts_two_minds():
    yield [thing("red-heart", x, 130, 140, turn=(x - 286) / 12) for x in row(3, 130, 442)]
    yield word("意", 205, 300, 145), word("意", 367, 300, 145)


@rebus("自相矛盾")
def own_spear_against_own_shield():
    yield meadow(), man(286, 385, 280, "confused-face", hands=((175, 250), (400, 280)))
    yield thing("shield", 425, 265, 165), burst(365, 262, 36), spear(50, 243, 375, 262), word("？", 380, 95, 80, RED)


@rebus("鹤立鸡群")
def crane_among_hens():
    yield meadow(300), crane(286, 350, 320)
    yield [thing("rooster", x, y, 92, flip=x < 286) for x, y in ((75, 285), (495, 285), (170, 295), (405, 295))]
    yield [thing("rooster", x, 352, 92, flip=x < 286) for x in (115, 225, 350, 460)]


@rebus("口是心非")
def lips_say_yes_heart_says_no():
    yield thing("mouth", 145, 280, 190), bubble(150, 115, 150, 120, 145, 215), word("是", 150, 115, 90, GREEN)
    yield thing("red-heart", 405, 220, 260), word("非", 405, 215, 120, WHITE)


@rebus("亡羊补牢")
def mending_the_pen():
    yield meadow(270), thing("ewe", 95, 240, 115), fence(30, 215, 360), fence(335, 400, 360)
    nails = [circle(x, y, 2.6, SLATE) for x in (-74, 74) for y in (-5, 5)]
    board = [solid("M-83-10H83V10H-83Z", kit.mix(EARTH, SAND, .4), 2), stroke("M-60-3H-8M14 4H58", EARTH, 1.5), nails]
    yield kit.at(272, 307, board, rotate=heading(200, 325, 345, 290)), thing("hammer", 290, 235, 105)
    yield man(410, 385, 220, "downcast-face-with-sweat", hands=((325, 270), (455, 330)))
    yield fade(thing("ewe", 480, 100, 95, flip=True), 0.45), arrow(200, 190, 415, 95, bend=-45, colour=GREY)


@rebus("头重脚轻")
def heavy_head_light_feet():
    yield path("M286 270L245 375H327Z", BROWN), stroke("M55 340L520 200", EARTH, 14)
    yield word("头", 150, 205, 220, turn=-17)
    yield word("脚", 470, 165, 62, GREY, turn=-17), thing("balloon", 490, 85, 80)
    # The balloon's string runs on down to the feet and is knotted round them.
    string = "#3f5fff"
    yield stroke("M468.6 118.6C460 124 474 133 469 144", string, 3.7), circle(469, 146, 4, None, string, 2.6)


@rebus("三头六臂")
def the_many_armed_hero():
    yield burst(286, 209, 195)
    for reach, y in ((150, 190), (160, 270), (120, 335)):
        yield man(286, 395, 300, "angry-face", robe=RED, hands=((286 - reach, y), (286 + reach, y)))
    yield thing("angry-face", 200, 120, 100, turn=-25), thing("angry-face", 372, 120, 100, turn=25)


@rebus("刻舟求剑")
def notch_on_the_gunwale():
    yield sky(), man(290, 235, 190, "smirking-face", hands=((240, 170), (352, 185)))
    yield water(250), boat(300, 215, 380), cross(372, 243, 24, CREAM), thing("kitchen-knife", 365, 205, 60, turn=25)
    yield sword(125, 340, 150, 55), thing("bubbles", 75, 345, 45)


@rebus("一箭双雕")
def two_eagles_one_shaft():
    yield sky(), bow(95, 325, 150, -28)
    yield thing("eagle", 255, 225, 190, turn=-15), thing("eagle", 420, 135, 190, turn=-15)
    yield shaft(150, 295, 530, 90)


@rebus("九牛一毛")
def nine_oxen_and_a_hair():
    yield [thing("ox", x, y, 112) for x in row(3, 90, 330) for y in row(3, 88, 326)]
    yield burst(475, 209, 75), thing("feather", 475, 209, 90)


@rebus("雪中送炭")
def coals_through_the_snow():
    yield sky(), meadow(330, WHITE), [thing("snowflake", x, y, 34) for x, y in scatter(13, 40, 35, 535, 200)]
    yield man(130, 380, 220, robe=RED, hands=((200, 300), (230, 290))), thing("fire", 275, 215, 65)
    yield [silhouette(thing("rock", x, y, 52), INK) for x, y in ((245, 268), (305, 268), (275, 255))]
    yield path("M212 280H338L318 325H232Z", BROWN), man(455, 380, 220, "cold-face", robe=GREY)


@rebus("左思右想")
def thoughts_to_either_side():
    yield thing("thinking-face", 286, 305, 170)
    yield thought(115, 125, 170, 150, 215, 245), word("思", 115, 125, 105, BLUE)
    yield thought(457, 125, 170, 150, 357, 245), word("想", 457, 125, 105, RED)
