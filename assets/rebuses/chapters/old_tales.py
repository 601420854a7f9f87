"""More fables, and words that act out their meaning."""

from ..vocabulary import *


@rebus("盲人摸象")
def feeling_the_elephant():
    yield meadow(), thing("elephant", 345, 225, 300)
    yield man(115, 375, 220, "smiling-face-with-sunglasses", hands=((65, 300), (212, 260)))
    yield stroke("M65 295L45 378", BROWN, 6), word("？", 125, 95, 65, RED)


@rebus("大材小用")
def great_timber_little_use():
    yield word("材", 220, 205, 340, BROWN), word("用", 470, 325, 58, RED)


@rebus("拔苗助长")
def helping_the_seedlings():
    yield thing("sun", 75, 75, 85), meadow(325, EARTH), [thing("seedling", x, 330, 75) for x in (70, 150, 510)]
    yield stroke("M270 200V300m0-25l-18 35m18-35l18 35", PINE, 6), thing("seedling", 270, 170, 125)
    yield man(400, 380, 260, "grinning-face-with-sweat", robe=BROWN, hands=((280, 190), (290, 225)))
    yield ellipse(270, 355, 34, 10, BROWN), arrow(195, 260, 195, 130)


@rebus("里应外合")
def one_within_one_without():
    yield wall(50, 60, 350, 360), block(85, 95, 315, 325, PAPER)
    yield word("应", 200, 210, 170, RED), word("合", 455, 210, 170)


@rebus("胸有成竹")
def bamboo_in_the_chest():
    yield man(286, 560, 530, "smirking-face"), circle(286, 328, 68, CREAM, GOLD, 5)
    yield bamboo(266, 382, 100), bamboo(302, 386, 115)


@rebus("独一无二")
def one_alone_and_no_two():
    yield night(), fade(path("M130 0H190L290 360H30Z", CREAM), 0.4), ellipse(160, 360, 130, 28, CREAM)
    yield word("1", 160, 240, 270, GOLD), hollow("2", 425, 240, 240), cross(425, 240, 130)


@rebus("颠三倒四")
def three_and_four_head_over_heels():
    yield word("叁", 165, 215, 210, RED, turn=180), word("肆", 405, 215, 210, turn=180)
    yield arrow(75, 95, 245, 85, bend=-45, colour=GREY), arrow(495, 335, 325, 345, bend=-45, colour=GREY)


@rebus("鸡飞狗跳")
def uproar_in_the_yard():
    yield meadow(350), fence(300, 480, 375)
    yield thing("rooster", 135, 130, 160, turn=15), wing(185, 100, 90, turn=-15)
    yield thing("feather", 90, 270, 45), thing("feather", 170, 250, 40, turn=80)
    yield thing("dog", 375, 175, 170, turn=25), stroke("M535 350Q520 270 465 235", GREY, 5, dashed=True)


@rebus("一五一十")
def a_five_coin_and_a_ten():
    for x, value, colour in ((150, "5", TEAL), (422, "10", RED)):
        yield circle(x, 209, 118, GOLD, EARTH, 6), circle(x, 209, 98, CREAM, EARTH, 3), word(value, x, 209, 145, colour)


@rebus("火上浇油")
def oil_on_the_flames():
    yield thing("fire", 150, 320, 130), thing("fire", 340, 325, 120), thing("fire", 240, 275, 230)
    yield stroke("M350 110Q260 100 245 215", GOLD, 16)
    yield thing("amphora", 420, 110, 170, turn=-90), circle(425, 110, 36, CREAM), word("油", 425, 110, 52)


@rebus("半信半疑")
def half_trust_half_doubt():
    yield hollow("信", 155, 209, 230), crop(word("信", 155, 209, 230, BLUE), 0, 0, WIDTH, 209)
    yield hollow("疑", 417, 209, 230), crop(word("疑", 417, 209, 230, RED), 0, 209, WIDTH, HEIGHT)


@rebus("话中有话")
def speech_inside_speech():
    yield thing("speaking-head", 90, 330, 130), bubble(335, 180, 390, 290, 160, 330)
    yield word("话", 245, 170, 150), bubble(415, 170, 130, 110, 335, 215, CREAM), word("话", 415, 170, 72, RED)


@rebus("指鹿为马")
def calling_a_deer_a_horse():
    yield meadow(), thing("deer", 435, 255, 230)
    yield man(115, 375, 230, "smirking-face", robe=PURPLE, hands=((70, 320), (215, 265)))
    yield thing("backhand-index-pointing-left", 240, 262, 70, flip=True)
    yield bubble(235, 95, 150, 125, 160, 175), thing("horse", 235, 92, 95)


def drawn_bow(x, y, length, direction, pull):
    """A bow whose string is drawn back by `pull` (in hundredths of its length) to the nock of an arrow."""
    return kit.at(x, y, stroke(f"M-14-46L{-14 - pull} 0L-14 46", GREY, 1),
                  stroke("M-11-52Q-18-44-4-36T12-8Q9 0 12 8Q12 27-4 36T-11 52", BROWN, 4.5), stroke("M11-6V6", RED, 6),
                  scale=length / 100, rotate=direction)


@rebus("左右开弓")
def a_bow_in_either_hand():
    # Each hand holds its string at the nock, just behind the feathers.
    yield meadow(), drawn_bow(120, 225, 230, 180, 23), drawn_bow(452, 225, 230, 0, 23)
    yield shaft(205, 225, 48, 225), shaft(367, 225, 524, 225)
    yield man(286, 380, 280, "angry-face", robe=RED, hands=((212, 225), (360, 225)))


@rebus("雪上加霜")
def frost_on_top_of_snow():
    yield sky(), meadow(310, WHITE), [thing("snowflake", x, y, 40) for x, y in scatter(9, 40, 230, 540, 380)]
    yield thing("snowman", 286, 295, 190), word("＋", 286, 170, 70, RED), word("霜", 286, 82, 110, BLUE)


@rebus("半斤八两")
def half_a_catty_in_the_scales():
    yield path("M286 300L250 380H322Z", BROWN), stroke("M40 295H532", EARTH, 14)
    yield hollow("斤", 140, 200, 180), crop(word("斤", 140, 200, 180, RED), 0, 0, 140, HEIGHT)
    yield [word("两", x, y, 58) for x in row(4, 325, 505) for y in (195, 256)]


@rebus("大海捞针")
def needle_on_the_seabed():
    yield sky(), man(200, 150, 125, "face-with-monocle", hands=((235, 105), (250, 115)))
    yield water(150), boat(190, 130, 210), stroke("M225 90L355 265", BROWN, 7), net(378, 298, 42)
    yield thing("fish", 120, 280, 60), thing("coral", 70, 365, 80), thing("tropical-fish", 490, 215, 55)
    yield burst(465, 345, 52), thing("sewing-needle", 465, 345, 80)


@rebus("长话短说")
def long_speech_short_telling():
    yield bubble(286, 125, 510, 160, 90, 250), word("话", 286, 125, 120, wide=3.6)
    yield bubble(420, 315, 90, 80, 490, 375, CREAM), word("说", 420, 315, 62, RED, wide=0.7)


@rebus("画饼充饥")
def a_painted_supper():
    yield stroke("M340 390L400 40L460 390", BROWN, 10), sheet(400, 185, 230, 230), thing("flatbread", 400, 185, 170)
    yield man(135, 385, 270, "drooling-face", hands=((130, 310), (240, 265))), brush(345, 215, 150, 152)
    yield word("咕咕", 245, 350, 40, RED, turn=-10)


@rebus("七嘴八舌")
def mouths_and_tongues():
    yield [thing("mouth", x, y, 82) for x, y in [*ring(6, 150, 209, 95, 130), (150, 209)]]
    yield [thing("tongue", x, y, 72, turn=10) for x in (375, 475) for y in row(4, 80, 340)]


@rebus("悬崖勒马")
def reined_in_at_the_edge():
    yield sky(), peak(90, 430, 260, 120, MIST), cliff(215, 285)
    yield thing("horse", 290, 175, 210, turn=25), stroke("M235 110Q350 150 440 200", RED, 6)
    yield man(490, 290, 170, "fearful-face", hands=((435, 197), (450, 215))), thing("rock", 185, 335, 28)


@rebus("黑白分明")
def bright_split_in_black_and_white():
    yield block(0, 0, 286, HEIGHT, INK), block(286, 0, WIDTH, HEIGHT, WHITE)
    yield word("日", 180, 200, 230, WHITE), word("月", 410, 209, 260)


@rebus("骑虎难下")
def no_way_off_the_tiger():
    yield meadow(360), man(315, 270, 220, "anxious-face-with-sweat", hands=((240, 120), (390, 120)))
    yield thing("tiger", 280, 255, 270), arrow(490, 130, 490, 330), cross(490, 220, 60, INK)


@rebus("目中无人")
def nobody_in_the_eye():
    yield eye(286, 215, 480), circle(286, 215, 92, WHITE), fade(thing("person-standing", 286, 215, 160), 0.35)
    yield cross(286, 215, 95)


@rebus("锦上添花")
def a_flower_upon_brocade():
    yield block(110, 190, 462, 385, RED, 10), block(110, 190, 462, 385, waves(GOLD, 36, 0.5), 10)
    yield stroke("M122 202H450V373H122Z", GOLD, 4), word("锦", 286, 290, 150, CREAM)
    yield thing("hibiscus", 296, 120, 170), word("＋", 165, 115, 90, RED)


@rebus("四面八方")
def noodles_and_squares():
    yield [thing("steaming-bowl", x, y, 105) for x in (230, 342) for y in (152, 260)]
    for (x, y), colour in zip(ring(8, 286, 209, 225, 158), RAINBOW * 2):
        yield block(x - 25, y - 25, x + 25, y + 25, colour, 3)


@rebus("顶天立地")
def head_to_sky_feet_on_earth():
    yield block(0, 0, WIDTH, 105, SKY), cloud(110, 70, 120), cloud(465, 65, 120)
    yield word("天", 286, 60, 85, BLUE), meadow(320, EARTH), word("地", 286, 365, 70, CREAM)
    yield man(286, 328, 232, "face-with-steam-from-nose", robe=RED, hands=((205, 112), (367, 112)))
    yield thing("evergreen-tree", 110, 305, 50), thing("house", 460, 300, 48)


@rebus("小题大做")
def tiny_question_huge_doing():
    yield sheet(100, 290, 105, 125), word("题", 100, 275, 44, RED), word("1+1=?", 100, 320, 24)
    yield word("做", 360, 205, 330)


@rebus("望梅止渴")
def plums_in_the_distance():
    yield meadow(330, SAND), thing("sun", 65, 65, 80), thing("deciduous-tree", 455, 195, 240)
    yield [circle(x, y, 12, LIME) for x, y in scatter(9, 405, 120, 505, 235)], word("梅", 455, 350, 55, PINE)
    yield man(140, 385, 250, "drooling-face", hands=((95, 320), (205, 175)))
    yield stroke("M215 195L365 175", RED, 4, dashed=True), thing("droplet", 275, 300, 65), cross(275, 305, 60)


@rebus("五湖四海")
def five_lakes_four_seas():
    for x in row(5, 75, 497):
        yield ellipse(x, 125, 50, 42, SKY), word("湖", x, 125, 58, PINE)
    yield water(290), [thing("water-wave", x, 290, 125) for x in row(4, 90, 482)]


@rebus("羊入虎口")
def lamb_walks_into_the_jaws():
    yield meadow(365), roaring_tiger(190, 195, 350), thing("ewe", 470, 310, 135), arrow(390, 320, 225, 320, colour=GOLD)


@rebus("打草惊蛇")
def stick_in_the_grass():
    yield meadow(), thing("snake", 450, 215, 160, turn=12), word("！", 530, 95, 90, RED)
    yield burst(320, 305, 55), [tuft(x, 375, 120) for x in (290, 360, 430, 500)]
    yield stroke("M175 215L325 305", BROWN, 11)
    yield man(110, 380, 240, "angry-face", hands=((180, 220), (205, 236)))


@rebus("愚公移山")
def the_old_man_and_the_mountain():
    yield meadow(350), peak(390, 330, 280, 240), stroke("M245 335H535", BROWN, 14)
    yield thing("wheel", 310, 362, 56), thing("wheel", 470, 362, 56), arrow(330, 90, 200, 90)
    yield stroke("M175 295L250 335", EARTH, 6), thing("pick", 65, 240, 90)
    yield man(135, 385, 220, "old-man", robe=BROWN, hands=((85, 268), (185, 300)))


@rebus("眉开眼笑")
def brows_apart_eyes_laughing():
    yield brow(130, 115, 150, -12), brow(442, 115, 150, 12), word("开", 286, 110, 100, RED)
    for x in (165, 407):
        yield eye(x, 270, 220), thing("beaming-face-with-smiling-eyes", x, 270, 105)
