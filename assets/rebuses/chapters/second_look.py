"""Pictures that want a second look: the trick is in how a thing is drawn."""

from ..vocabulary import *


@rebus("笑里藏刀")
def blade_behind_the_smile():
    yield thing("kitchen-knife", 420, 140, 220, turn=-95), thing("beaming-face-with-smiling-eyes", 255, 220, 330)


@rebus("四分五裂")
def four_parted_five_cracked():
    yield split(word("四", 150, 209, 210), 150, 18)
    # The cracks show only on the strokes of the 五, not as pale lines across the card.
    cracks = [stroke("M430 100L400 165L435 205L395 255L420 320", PAPER, 11),
              stroke("M435 205L500 170M400 165L345 185M395 255L340 310", PAPER, 7)]
    stencil = kit.define("mask", word("五", 415, 209, 230, WHITE), maskUnits="userSpaceOnUse", x=0, y=0,
                         width=WIDTH, height=HEIGHT)
    yield word("五", 415, 209, 230, RED), kit.group(cracks, mask=stencil)


@rebus("马到成功")
def horse_at_the_finish():
    yield meadow(), thing("horse", 355, 250, 230), rush(475, 250, 65)
    yield stroke("M213 370V115", BROWN, 9), thing("chequered-flag", 215, 110, 115)
    yield burst(90, 275, 75), thing("trophy", 90, 285, 125), thing("confetti-ball", 85, 105, 85)


@rebus("花好月圆")
def fine_flowers_full_moon():
    yield night(), glow(405, 150, 190), thing("full-moon", 405, 150, 225)
    yield thing("hibiscus", 125, 280, 190), thing("cherry-blossom", 235, 345, 95), thing("thumbs-up", 135, 125, 105)


@rebus("粗茶淡饭")
def thick_tea_faint_rice():
    yield word("茶", 165, 175, 220, PINE, weight=13), thing("teapot", 165, 340, 95)
    yield fade([word("饭", 415, 175, 200), thing("cooked-rice", 415, 340, 90)], 0.2)


@rebus("闻鸡起舞")
def sword_dance_at_cockcrow():
    yield thing("sun", 290, 330, 150), meadow(), fence(35, 180, 375), thing("rooster", 105, 215, 150, flip=True)
    yield ripples(160, 170, 40, -10), thing("ear", 280, 150, 70)
    yield turned([sword(478, 115, 160, -70), man(400, 375, 240, hands=((315, 255), (458, 172)))], 8, 400, 375)


@rebus("朝三暮四")
def three_at_dawn_four_at_dusk():
    yield sky(), crop(night(), 286, 0, WIDTH, HEIGHT), thing("sun", 140, 115, 130)
    yield thing("crescent-moon", 430, 115, 115), [thing("chestnut", x, 265, 66) for x in row(3, 65, 205)]
    yield [thing("chestnut", x, y, 66) for x in (410, 485) for y in (235, 310)], thing("monkey", 286, 330, 130)


@rebus("顺手牵羊")
def leading_off_a_goat():
    yield meadow(), thing("goat", 430, 275, 195), stroke("M205 265Q290 330 385 270", RED, 6)
    yield man(130, 380, 250, "shushing-face", robe=SLATE, hands=((85, 320), (200, 268)))
    yield thing("raised-fist", 215, 265, 65, turn=90), arrow(350, 110, 220, 110)


@rebus("一叶障目")
def leaf_before_the_eye():
    yield peak(470, 420, 260, 230, MIST), brow(230, 90, 250), eye(230, 225, 340)
    yield thing("maple-leaf", 275, 235, 230, turn=20)


@rebus("虎口拔牙")
def dentist_to_a_tiger():
    yield roaring_tiger(180, 190, 310)
    yield stroke("M215 275L455 265", SLATE, 3), thing("tooth", 360, 270, 75, turn=-40)
    yield man(495, 385, 200, "grimacing-face", hands=((435, 266), (450, 275))), arrow(345, 200, 425, 195)


@rebus("举一反三")
def one_lifted_three_reversed():
    yield meadow(360), man(165, 380, 240, "grimacing-face", hands=((95, 125), (235, 125)))
    yield word("一", 165, 108, 270, RED), word("3", 430, 215, 300, flip=True)


@rebus("破镜重圆")
def mirror_made_whole():
    yield split(mirror(135, 209, 80), 135, 16, tilt=10), arrow(262, 209, 325, 209)
    yield mirror(440, 209, 98), thing("sparkles", 505, 100, 70)


@rebus("无中生有")
def something_out_of_nothing():
    yield hollow("无", 286, 260, 290), stroke("M286 250Q265 190 290 140", GREEN, 9)
    yield thing("herb", 300, 200, 80), burst(290, 95, 72), word("有", 290, 95, 105, RED)


@rebus("如鱼得水")
def fish_finds_water():
    yield sky(), water(255), cliff(400, 255), thing("tropical-fish", 490, 210, 95, tint=GREY)
    yield arrow(465, 160, 290, 135, bend=-75), thing("tropical-fish", 190, 225, 200, turn=-25)
    yield thing("two-hearts", 85, 105, 90), thing("sweat-droplets", 310, 245, 60, turn=180, flip=True)


@rebus("天长地久")
def long_sky_and_nine_below():
    yield sky(), word("天", 286, 115, 150, BLUE, wide=3.5), meadow(240, EARTH)
    yield [word("地", x, 325, 56, CREAM) for x in row(9, 54, 518)]


@rebus("鸟语花香")
def birds_chat_flowers_breathe():
    yield meadow(), stroke("M0 255Q130 235 250 265", BROWN, 12), thing("bird", 105, 190, 125, flip=True)
    yield bubble(235, 90, 150, 90, 170, 160), word("你好", 235, 90, 50)
    yield thing("tulip", 375, 320, 125), thing("sunflower", 480, 315, 135), thing("nose", 460, 90, 85)
    yield [stroke(f"M{x} 240q-18-22 0-44t0-44", PINK, 7) for x in (395, 440, 485)]


@rebus("一落千丈")
def one_falls_a_long_way():
    yield sky(), cliff(400, 110), hollow("1", 455, 65, 90), rush(295, 205, 140, -90), word("1", 295, 300, 170, RED, -20)
    yield arrow(120, 215, 120, 50, colour=SLATE), arrow(120, 215, 120, 385, colour=SLATE)
    yield block(40, 185, 200, 245, WHITE, 12), word("1000丈", 120, 215, 40)


@rebus("惊弓之鸟")
def twang_of_an_empty_bow():
    yield sky(), bow(140, 280, 230, -35), ripples(175, 250, 70, -35)
    yield thing("dove", 425, 150, 180, turn=35, flip=True), word("！", 335, 80, 95, RED)
    yield thing("sweat-droplets", 510, 70, 55), thing("feather", 430, 300, 50), thing("feather", 495, 345, 42, 70)


@rebus("风吹草动")
def a_breath_on_the_grass():
    yield sky(), meadow(), thing("wind-face", 110, 150, 190)
    yield stroke("M230 170H400q40-5 25-40M240 210H480q40-5 25-40", WHITE, 8)
    yield [turned(tuft(x, 375, 140), 28, x, 375) for x in row(4, 215, 455)]


@rebus("走马观花")
def flowers_from_the_saddle():
    yield meadow(320), man(385, 235, 180, "star-struck"), thing("horse", 360, 250, 230), rush(480, 255, 60)
    yield stroke("M335 100L140 270", RED, 4, dashed=True)
    yield thing("tulip", 60, 335, 90), thing("sunflower", 135, 330, 105), thing("rose", 210, 350, 80)


@rebus("开门见山")
def a_view_through_the_gate():
    yield wall(0, 90, WIDTH, HEIGHT), block(166, 110, 406, 400, SKY)
    yield crop([thing("sun", 355, 165, 55), peak(280, 400, 300, 245)], 166, 110, 406, 400), gate(286, 400, 240, 290)


@rebus("火烧眉毛")
def brows_alight():
    for x, lean in ((160, 6), (412, -6)):
        yield [thing("fire", x + offset, 135 + abs(offset) / 2, 150 - abs(offset)) for offset in (-62, 62, 0)]
        yield brow(x, 208, 210, lean), eye(x, 310, 190)


@rebus("金鸡独立")
def the_golden_cock_on_one_leg():
    yield night(), glow(286, 170, 210, GOLD, 0.5), peak(286, 430, 260, 90, MIST)
    yield stroke("M290 245V335m-24 0h44", GOLD, 10), thing("sparkles", 455, 90, 70)
    yield crop(thing("rooster", 286, 175, 260, tint=GOLD), 0, 0, WIDTH, 254)


@rebus("异口同声")
def different_mouths_one_note():
    for x, mouth in zip(row(4, 85, 487), ("mouth", "biting-lip", "tongue", "kiss-mark")):
        yield thing(mouth, x, 310, 105), bubble(x, 135, 112, 115, x, 245), thing("musical-note", x, 135, 70)


@rebus("凿壁偷光")
def reading_by_borrowed_light():
    yield night(), block(430, 0, WIDTH, HEIGHT, CREAM), glow(505, 130, 70, GOLD)
    yield thing("candle", 505, 165, 115, tint=RED), wall(385, 0, 445, HEIGHT)
    yield man(130, 390, 240, "nerd-face", hands=((185, 310), (230, 305))), thing("open-book", 225, 285, 105)
    # The light leaves the wall only where the hole opens on its face (x = 385 cuts the hole from 141 to 163).
    yield fade(path("M385 141L150 240L260 350L385 163Z", GOLD), 0.55), ellipse(412, 152, 30, 24, CREAM)
    yield thing("hammer", 335, 355, 75)


@rebus("一波三折")
def a_wave_folded_thrice():
    yield stroke("M50 350L170 215L295 355L410 215L525 345", BLUE, 34), word("波", 290, 135, 170, BLUE)
    yield stroke("M50 350L170 215L295 355L410 215L525 345", SKY, 5, dashed=True)
    for count, (x, y) in enumerate(((170, 215), (295, 355), (410, 215)), start=1):
        yield circle(x, y, 26, RED), word(str(count), x, y, 40, WHITE)


@rebus("龙飞凤舞")
def dragon_and_phoenix_aloft():
    yield sky(), cloud(110, 300, 170), wing(90, 130, 110, flip=True)
    yield thing("dragon", 170, 165, 210, turn=-12, flip=True), thing("phoenix-bird", 420, 235, 220, turn=15)
    yield thing("musical-notes", 490, 80, 65), thing("ballet-shoes", 400, 355, 75)


@rebus("水落石出")
def the_tide_goes_down():
    yield sky(), thing("rock", 300, 260, 260), water(320), stroke("M20 120H552", BLUE, 5, dashed=True)
    yield arrow(85, 135, 85, 305, colour=BLUE), arrow(490, 135, 490, 305, colour=BLUE), thing("sparkles", 385, 165, 60)


@rebus("大惊小怪")
def big_fright_small_monster():
    yield thing("face-screaming-in-fear", 205, 209, 320), word("！", 420, 120, 150, RED), thing("ogre", 475, 340, 58)


@rebus("雨后春笋")
def shoots_after_the_shower():
    yield sky(), thing("rainbow", 470, 105, 150), thing("cloud-with-rain", 105, 110, 150), meadow(310)
    yield arrow(200, 110, 350, 110, colour=GREY), bamboo(45, 380, 170)
    yield [shoot(x, 385, height) for x, height in zip(row(5, 145, 495), (110, 165, 130, 185, 120))]
