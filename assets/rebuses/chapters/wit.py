"""Scenes with a twist, and the first puzzles of something missing."""

from ..vocabulary import *


@rebus("抛砖引玉")
def brick_out_jade_in():
    yield meadow(), man(190, 380, 230, "winking-face", hands=((105, 200), (275, 300)))
    yield turned(wall(40, 55, 152, 111), -20, 96, 83), rush(108, 130, 45, 85)
    yield stroke("M275 300Q350 320 410 250", RED, 5), glow(455, 215, 110), jade(455, 215, 72), arrow(420, 350, 320, 360)


@rebus("水中捞月")
def monkey_after_the_moon():
    yield night(), water(255), cliff(410, 215), thing("monkey", 475, 145, 150)
    yield glow(165, 330, 120), thing("full-moon", 165, 330, 125)
    yield stroke("M75 310h60M180 345h70M105 372h75", SKY, 4)
    yield stroke("M450 175L305 285", EARTH, 8), net(268, 313, 46)


@rebus("深入浅出")
def in_deep_out_shallow():
    sea, surface, _ = water(120)
    streaks = "M77 398h72M36 180h72M257 339h74M190 292h68M223 326h73M1 278h70M459 321h30"  # one kept clear of 入
    yield sky(), sea, surface, fade(stroke(streaks, WHITE, 2), .6), path("M230 418Q330 400 370 230T572 165V418Z", SAND)
    yield arrow(130, 60, 130, 260, colour=NIGHT), word("入", 130, 330, 125, NIGHT)
    yield word("出", 470, 105, 115, RED), arrow(385, 165, 385, 55)


@rebus("杯弓蛇影")
def what_the_cup_reflects():
    yield bow(130, 130, 190, -25), stroke("M175 175L250 235", GREY, 4, dashed=True)
    yield cup(295, 295, 240), silhouette(thing("snake", 295, 228, 80), PINE)
    yield thing("face-screaming-in-fear", 470, 120, 140)


@rebus("叶公好龙")
def the_dragon_lover_gets_a_visit():
    yield block(335, 55, 540, 290, BROWN, 8), block(347, 67, 528, 278, SKY), thing("dragon-face", 425, 180, 200)
    yield man(150, 390, 260, "old-man", robe=PURPLE, hands=((75, 210), (225, 210)))
    yield circle(150, 310, 40, CREAM), word("叶", 150, 310, 56, PINE), thing("red-heart", 265, 105, 80, turn=15)


@rebus("千钧一发")
def great_weight_on_a_hair():
    yield stroke("M150 45H422", BROWN, 16), stroke("M286 215V55c-25-30 25-35 5-5q-15 25-35 20", INK, 2)
    yield stroke("M260 235a26 26 0 0 1 52 0", SLATE, 12), path("M190 235H382L420 385H152Z", SLATE)
    yield word("1000钧", 286, 315, 62, WHITE), thing("person-bald", 470, 135, 115), arrow(405, 135, 305, 140)


@rebus("泪如雨下")
def eyes_for_rainclouds():
    yield eye(180, 115, 170), eye(392, 115, 170), brow(180, 52, 130, -14), brow(392, 52, 130, 14)
    yield [thing("droplet", x, y, 34) for x, y in scatter(26, 90, 165, 490, 370)], thing("umbrella", 286, 320, 150)


@rebus("眼高手低")
def eye_aloft_hand_below():
    yield cloud(205, 105, 130), cloud(370, 105, 130), eye(286, 75, 170)
    yield meadow(375), thing("raised-back-of-hand", 286, 345, 95)
    yield arrow(480, 200, 480, 55), arrow(92, 220, 92, 365, colour=BLUE)


@rebus("丢三落四")
def dropping_things_on_the_way():
    yield meadow(), thing("person-running", 130, 245, 240), thing("backpack", 205, 205, 85, turn=70)
    yield stroke("M245 200Q330 170 350 250M245 200Q440 90 475 270", GREY, 4, dashed=True)
    yield word("3", 350, 305, 120, RED, turn=35), word("4", 480, 330, 120, BLUE, turn=-70)


@rebus("鱼目混珠")
def an_eye_among_the_pearls():
    yield thing("fish", 105, 110, 150, flip=True), arrow(180, 90, 335, 215, bend=-55, colour=GREY)
    yield ellipse(320, 325, 220, 62, RED), [pearl(x, 275, 36) for x in (200, 275, 425)], thing("eye", 350, 275, 82)
    yield [pearl(x, 335, 36) for x in row(4, 205, 435)]


@rebus("顺藤摸瓜")
def along_the_vine():
    yield meadow(300), stroke("M20 130C140 40 120 300 250 220S330 330 437 277", PINE, 9)
    yield [thing("herb", x, y, 60) for x, y in ((70, 85), (170, 200), (345, 255))]
    yield thing("melon", 485, 340, 135), thing("palm-down-hand", 400, 190, 135)
    yield arrow(150, 85, 315, 150, bend=25)


@rebus("一手遮天")
def a_hand_over_the_sky():
    yield sky(), meadow(370), thing("sun", 440, 85, 110), cloud(90, 120, 140), word("天", 345, 150, 230, BLUE)
    yield thing("raised-back-of-hand", 250, 255, 330, turn=12)


@rebus("点石成金")
def the_golden_touch():
    yield thing("rock", 140, 285, 180), thing("backhand-index-pointing-down", 135, 125, 160), burst(125, 205, 30)
    yield arrow(250, 285, 325, 285), burst(440, 265, 110), ingot(440, 275, 190)


@rebus("说三道四")
def three_spoken_four_on_the_road():
    yield thing("speaking-head", 90, 270, 140), bubble(185, 115, 150, 135, 155, 245), word("3", 185, 115, 115, RED)
    yield path("M410 60H450L565 418H280Z", SLATE), stroke("M430 70V190", WHITE, 6, dashed=True)
    yield word("4", 425, 300, 190, WHITE)


@rebus("灯红酒绿")
def red_lamp_green_wine():
    yield night(), glow(165, 175, 190, RED, 0.7), lantern(165, 175, 210)
    yield glow(415, 210, 160, LIME, 0.5), thing("wine-glass", 415, 230, 250, tint=GREEN)


@rebus("纸上谈兵")
def a_war_on_paper():
    yield path("M110 255H462L540 385H32Z", WHITE), stroke("M110 255H462L540 385H32Z", EARTH, 4)
    yield man(150, 335, 190, "grinning-face"), man(422, 335, 190, "confused-face", robe=RED)
    yield bubble(286, 105, 150, 135, 195, 190), circle(286, 105, 52, SAND), circle(286, 105, 44, CREAM)
    yield word("兵", 286, 105, 66, RED), thing("crossed-swords", 286, 325, 80)


@rebus("妙笔生花")
def brush_in_bloom():
    yield brush(335, 160, 340, 140, ink=PINK), thing("herb", 395, 185, 100, turn=40)
    yield thing("cherry-blossom", 365, 120, 140), thing("hibiscus", 470, 115, 105), thing("rosette", 265, 85, 80)
    yield thing("sparkles", 115, 200, 70)


@rebus("藕断丝连")
def lotus_root_still_joined():
    yield thing("lotus", 286, 85, 110)
    yield lotus_root(190, 265, 160, facing=1), lotus_root(382, 265, 160, facing=-1)
    yield [stroke(f"M192 {y}Q286 {y + 35} 380 {y}", GREY, 2) for y in row(5, 230, 300)]


@rebus("两面三刀")
def two_faces_three_knives():
    yield thing("smiling-face-with-halo", 195, 125, 165), thing("smiling-face-with-horns", 377, 125, 165)
    yield [thing("kitchen-knife", x, 305, 150) for x in row(3, 135, 437)]


@rebus("白日做梦")
def the_white_sun_dreams():
    yield block(0, 0, WIDTH, HEIGHT, SKY), glow(150, 265, 170, WHITE)
    yield [stroke(f"M150 265L{x:.0f} {y:.0f}", WHITE, 10) for x, y in ring(12, 150, 265, 120, 120)]
    yield circle(150, 265, 85, WHITE, BLUE, 2)
    yield stroke("M105 255q15 16 30 0m30 0q15 16 30 0M138 298q12 10 24 0", NIGHT, 5)
    yield thought(410, 135, 240, 185, 260, 215), ingot(365, 145, 100), thing("crown", 460, 125, 95)
    yield thing("zzz", 215, 125, 70)


@rebus("飞蛾扑火")
def moth_and_flame():
    yield night(), glow(410, 245, 220, GOLD, 0.7), thing("fire", 410, 245, 230)
    yield stroke("M35 340C170 360 40 220 150 190", CREAM, 4, dashed=True)
    yield thing("butterfly", 220, 175, 135, turn=105, tint=SAND)


@rebus("怒发冲冠")
def rage_lifts_the_hat():
    yield [stroke(f"M{286 + offset} 240L{286 + offset * 1.3} 140", INK, 9) for offset in range(-60, 61, 20)]
    yield thing("pouting-face", 286, 300, 210), officials_cap(290, 95, 250, turn=8)
    yield thing("anger-symbol", 430, 225, 75), arrow(115, 260, 115, 120)


@rebus("网开一面")
def one_side_left_open():
    yield crop(net(235, 209, 175), 0, 0, 320, HEIGHT), arrow(265, 240, 385, 215, bend=20)
    # The dove's sprig stood up past its beak; cut above the beak, it hangs from it.
    yield within(thing("dove", 465, 175, 140, flip=True), "M0 0H572V418H0ZM517 110V148.5L525.5 153.4H536V110Z")


@rebus("声东击西")
def noise_east_blow_west():
    yield burst(135, 215, 65), word("西", 135, 285, 165, turn=-10), thing("hammer", 195, 125, 170, turn=-20)
    yield word("东", 440, 285, 165, RED), thing("bell", 440, 120, 120, turn=12)
    yield ripples(475, 115, 38, -10), ripples(405, 105, 38, 195)


@rebus("铁杵成针")
def grinding_the_iron_bar():
    yield meadow(), thing("rock", 245, 345, 130), stroke("M150 215L270 295", SLATE, 32), burst(288, 300, 28)
    yield man(95, 385, 230, "old-woman", robe=PURPLE, hands=((160, 230), (190, 250)))
    yield arrow(280, 215, 370, 185), thing("sewing-needle", 460, 165, 160), thing("sparkles", 515, 260, 50)


@rebus("狗急跳墙")
def dog_over_the_wall():
    yield meadow(365), wall(195, 225, 355, 385), stroke("M510 360Q480 200 390 150", GREY, 5, dashed=True)
    yield thing("dog", 275, 125, 180, turn=12), thing("sweat-droplets", 165, 65, 60, flip=True)
    yield word("！", 430, 85, 95, RED)
