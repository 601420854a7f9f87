"""Less common idioms, for a player who has learnt the tricks."""

from ..vocabulary import *


@rebus("独一无二")
def one_alone_and_no_two():
    yield night(), fade(path("M130 0H190L290 360H30Z", CREAM), 0.4), ellipse(160, 360, 130, 28, CREAM)
    yield word("1", 160, 240, 270, GOLD), hollow("2", 425, 240, 240), cross(425, 240, 130)


@rebus("本末倒置")
def roots_in_the_air():
    yield meadow(350), turned([thing("deciduous-tree", 286, 150, 250),
                               stroke("M286 255v70m0-60l-60 55m60-55l60 55m-90-28l-45 5m105-5l45 5", BROWN, 10)],
                              180, 286, 200)
    yield word("本", 115, 115, 125, RED, turn=180), word("末", 460, 290, 125, turn=180)


@rebus("隔岸观火")
def a_fire_across_the_river():
    yield meadow(230), path("M290 222H350Q330 320 410 418H190Q290 320 290 222Z", BLUE)
    yield thing("hut", 470, 245, 130), thing("fire", 470, 155, 140), thing("fire", 415, 235, 65)
    yield man(95, 370, 220, "smirking-face"), thing("telescope", 195, 235, 130, flip=True)


@rebus("立竿见影")
def pole_and_shadow():
    yield sky(), meadow(290, SAND), thing("sun", 85, 80, 110)
    yield fade(stroke("M235 335L510 375", INK, 15), 0.5), bamboo(235, 338, 270)
    yield eye(460, 160, 115), arrow(455, 205, 435, 335)


@rebus("苦尽甘来")
def bitter_goes_sweet_comes():
    for x, size, strength in ((55, 50, 0.15), (115, 80, 0.35), (205, 115, 0.65)):
        yield fade(word("苦", x, 185, size, PINE), strength)
    yield fade(thing("confounded-face", 150, 315, 85), 0.5), arrow(530, 345, 340, 345)
    yield thing("honey-pot", 405, 200, 170), thing("lollipop", 505, 125, 95), thing("candy", 330, 95, 70)


@rebus("入木三分")
def three_marks_into_the_wood():
    yield thing("wood", 260, 265, 280), brush(262, 172, 200, -42)
    yield [word("分", 255, y, 60, CREAM) for y in (225, 285, 345)], arrow(470, 160, 470, 340)


@rebus("班门弄斧")
def showing_off_at_the_masters_gate():
    yield block(85, 140, 255, 385, NIGHT), gate(170, 385, 170, 245), sheet(170, 175, 110, 56), word("鲁", 170, 175, 44)
    yield man(440, 390, 220, "zany-face", robe=GREEN, hands=((365, 235), (515, 235)))
    yield thing("axe", 360, 170, 100, turn=-15), thing("axe", 470, 85, 100, turn=95)


@rebus("偷天换日")
def swapping_the_sun():
    yield sky(), word("天", 90, 85, 110, BLUE), thing("light-bulb", 440, 95, 115), thing("sun", 135, 315, 130)
    yield man(286, 395, 240, "ninja", robe=SLATE, hands=((185, 305), (385, 185)))
    yield arrow(370, 70, 150, 235, bend=-70), arrow(385, 350, 475, 180, bend=50)


@rebus("非同小可")
def two_alike_and_a_small_one():
    yield word("非", 135, 185, 190), word("＝", 270, 185, 85, GREY), word("非", 405, 185, 190)
    yield word("可", 500, 345, 52, RED)


@rebus("缘木求鱼")
def fishing_up_a_tree():
    yield meadow(370), thing("deciduous-tree", 215, 205, 380), thing("ladder", 250, 325, 125)
    yield man(265, 275, 170, "pleading-face", hands=((215, 170), (325, 175)))
    yield thought(450, 110, 170, 135, 330, 140), thing("fish", 450, 110, 100)


@rebus("旁敲侧击")
def knocked_from_the_sides():
    yield thing("drum", 286, 225, 190), burst(195, 250, 38), burst(377, 250, 38)
    yield word("敲", 95, 235, 130, turn=20), word("击", 470, 250, 130, RED, turn=-90)


@rebus("风吹草动")
def a_breath_on_the_grass():
    yield sky(), meadow(), thing("wind-face", 110, 150, 190)
    yield stroke("M230 170H400q40-5 25-40M240 210H480q40-5 25-40", WHITE, 8)
    yield [turned(tuft(x, 375, 140), 28, x, 375) for x in row(4, 215, 455)]


@rebus("横冲直撞")
def charging_across_crashing_down():
    yield rush(165, 305, 120, 180), word("冲", 255, 305, 130, RED, wide=1.4, tall=0.8)
    yield burst(430, 330, 65), rush(430, 115, 80, -90), word("撞", 430, 220, 130, wide=0.85, tall=1.5)


@rebus("近朱者赤")
def the_nearer_the_redder():
    yield circle(115, 209, 90, RED), word("朱", 115, 209, 125, WHITE)
    for x, colour in zip(row(4, 255, 505), (RED, BRICK, PINK, MIST)):
        yield word("者", x, 209, 84, colour)


@rebus("一字千金")
def a_word_worth_its_gold():
    yield sheet(135, 209, 180, 230), word("字", 135, 209, 145), word("＝", 275, 209, 75, RED)
    for tier in range(3):
        yield [ingot(430 + (place - tier / 2) * 78, 135 + tier * 52, 82) for place in range(tier + 1)]
    yield word("×1000", 430, 325, 60, RED)


@rebus("釜底抽薪")
def firewood_from_under_the_pot():
    yield thing("fire", 190, 295, 120), cauldron(190, 175, 250), stroke("M120 365L260 345M125 340L250 370", BROWN, 18)
    yield stroke("M305 345L450 320", BROWN, 22), thing("left-facing-fist", 475, 315, 105), arrow(370, 250, 510, 225)


@rebus("杯水车薪")
def a_cupful_for_a_burning_cart():
    yield meadow(350), thing("fire", 310, 150, 150), thing("fire", 430, 135, 190)
    yield [stroke(f"M245 {y}H515", BROWN, 19) for y in (215, 238, 261)], stroke("M170 305L235 287H530", EARTH, 14)
    yield thing("wheel", 385, 325, 115), turned(cup(95, 130, 95), 55, 95, 130), thing("droplet", 165, 175, 36)


@rebus("表里如一")
def a_clock_with_only_ones():
    yield block(236, 10, 336, 408, BROWN, 20), circle(286, 209, 160, GOLD), circle(286, 209, 145, WHITE)
    yield [word("1", x, y, 40, RED) for x, y in ring(12, 286, 209, 118, 118)]
    yield word("如", 286, 255, 75), stroke("M235 160L286 200L330 130", INK, 8)


@rebus("鹬蚌相争")
def beak_caught_in_the_shell():
    yield water(230), meadow(300, SAND), man(490, 300, 160, "smirking-face", robe=BROWN), thing("oyster", 340, 310, 150)
    yield stroke("M125 260L110 375h25M150 260L165 375h25", ORANGE, 6), stroke("M255 180L345 300", ORANGE, 9)
    yield solid("M40 190Q120 140 200 165Q215 135 248 145Q275 165 250 195Q225 200 210 230Q130 305 40 190Z", EARTH)
    yield solid("M75 195Q130 170 180 195Q140 255 75 195Z", BROWN), circle(243, 165, 5, INK)
    yield thing("anger-symbol", 340, 170, 60)


@rebus("日上三竿")
def sun_over_three_poles():
    yield sky(), meadow(370), thing("sun-with-face", 286, 100, 155), [bamboo(x, 385, 200) for x in (196, 286, 376)]
    yield thing("person-in-bed", 485, 335, 100), thing("zzz", 490, 265, 45)


@rebus("眼高手低")
def eye_aloft_hand_below():
    yield cloud(205, 105, 130), cloud(370, 105, 130), eye(286, 75, 170)
    yield meadow(375), thing("raised-hand", 286, 345, 95)
    yield arrow(480, 200, 480, 55), arrow(92, 220, 92, 365, colour=BLUE)


@rebus("唇亡齿寒")
def teeth_without_lips():
    yield fade(thing("mouth", 140, 209, 210), 0.3), cross(140, 209, 130)
    yield circle(410, 209, 135, SKY), thing("tooth", 410, 215, 190), thing("cold-face", 410, 190, 90)
    yield [thing("snowflake", x, y, 46) for x, y in ring(5, 410, 209, 122, 140)]


@rebus("喜出望外")
def joy_leaps_out():
    yield block(55, 105, 305, 355, BROWN, 10), block(68, 118, 292, 342, CREAM), word("望", 180, 230, 180)
    yield arrow(265, 160, 375, 105, bend=-35, colour=GREY), burst(455, 150, 100), word("喜", 455, 150, 145, RED, 15)


@rebus("星罗棋布")
def stars_on_a_game_board():
    yield night(), block(106, 35, 466, 385, EARTH, 8)
    yield [stroke(f"M{136 + step} 60V360M136 {60 + step}H436", BROWN, 3) for step in range(0, 301, 50)]
    for index, (x, y) in enumerate(scatter(18, 0, 0, 7, 7)):
        x, y = 136 + 50 * int(x), 60 + 50 * int(y)
        yield thing("star", x, y, 50) if index % 3 else circle(x, y, 20, WHITE if index % 2 else INK)


@rebus("水涨船高")
def the_boat_rises_with_the_water():
    yield sky(), crop(water(335), 0, 0, 270, HEIGHT), crop(water(165), 270, 0, WIDTH, HEIGHT)
    yield fade(junk(130, 320, 150), 0.5), junk(425, 150, 150), arrow(425, 375, 425, 225, colour=WHITE)


@rebus("石破天惊")
def the_sky_is_startled():
    yield sky(), meadow(360), word("天", 250, 100, 150, BLUE, turn=-10), thing("astonished-face", 385, 95, 90)
    yield word("！", 470, 90, 95, RED), burst(286, 290, 100), split(thing("rock", 286, 295, 190), 286, 30, tilt=14)


@rebus("青出于蓝")
def green_out_of_blue():
    yield arrow(245, 230, 355, 125, bend=-45, colour=GREY), word("青", 440, 125, 170, TEAL)
    yield path("M60 225H320L290 385H90Z", BLUE), ellipse(190, 225, 130, 26, NIGHT), word("蓝", 190, 315, 105, WHITE)


@rebus("闭月羞花")
def moon_hides_flower_blushes():
    yield night(), thing("full-moon", 125, 110, 145), cloud(140, 150, 240), stroke("M465 410V290", GREEN, 9)
    yield man(286, 395, 260, "smiling-face", robe=PINK, hands=((245, 325), (335, 305)))
    yield thing("hibiscus", 325, 150, 55), thing("folding-hand-fan", 345, 285, 75)
    yield thing("cherry-blossom", 465, 255, 160, turn=20), thing("face-with-peeking-eye", 465, 258, 75, turn=20)


@rebus("花好月圆")
def fine_flowers_full_moon():
    yield night(), glow(405, 150, 190), thing("full-moon", 405, 150, 225)
    yield thing("hibiscus", 125, 280, 190), thing("cherry-blossom", 235, 345, 95), thing("thumbs-up", 135, 125, 105)


@rebus("缺衣少食")
def counting_without_the_ends():
    yield cells(" 2345", 135, 100), cells("6789 ", 283, 100)
    yield fade([thing("t-shirt", 86, 135, 80), thing("cooked-rice", 486, 283, 76)], 0.3)
