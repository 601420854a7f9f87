"""Less common idioms, for a player who has learnt the tricks."""

from ..vocabulary import *


@rebus("本末倒置")
def roots_in_the_air():
    yield meadow(350), turned([thing("deciduous-tree", 286, 150, 250),
                               stroke("M286 255v70m0-60l-60 55m60-55l60 55m-90-28l-45 5m105-5l45 5", BROWN, 10)],
                              180, 286, 200)
    yield word("本", 115, 115, 125, RED, turn=180), word("末", 460, 290, 125, turn=180)


@rebus("隔岸观火")
def a_fire_across_the_river():
    yield sky(), meadow(215), water(255), path("M0 300H200Q330 305 350 418H0Z", lit(GRASS))
    yield thing("hut", 440, 185, 130), thing("fire", 445, 100, 135), thing("fire", 385, 185, 65)
    yield man(95, 390, 220, "smirking-face"), thing("telescope", 190, 285, 140, flip=True)


@rebus("南辕北辙")
def bound_south_driving_north():
    yield meadow(), thing("horse", 445, 275, 170, flip=True), man(250, 285, 150, "grinning-face")
    yield block(185, 255, 320, 310, RED, 6), stroke("M320 290L430 275", BROWN, 7), thing("wheel", 250, 325, 95)
    yield word("北", 450, 75, 75), arrow(400, 135, 530, 135), thought(105, 100, 140, 115, 205, 165)
    yield word("南", 105, 100, 75, RED)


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


@rebus("内忧外患")
def trouble_indoors_and_out():
    yield block(75, 180, 305, 375, CREAM), stroke("M75 180V375H305V180", BROWN, 10)
    yield path("M35 190L190 55L345 190Z", BRICK), word("忧", 190, 280, 140, BLUE)
    yield thing("cloud-with-lightning", 450, 115, 140), word("患", 450, 290, 150)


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


@rebus("缘木求鱼")
def fishing_up_a_tree():
    yield meadow(370), thing("deciduous-tree", 215, 205, 380), thing("ladder", 250, 325, 125)
    yield man(265, 275, 170, "pleading-face", hands=((215, 170), (325, 175)))
    yield thought(450, 110, 170, 135, 330, 140), thing("fish", 450, 110, 100)


@rebus("逆水行舟")
def rowing_against_the_stream():
    rower = man(270, 250, 160, "persevering-face", hands=((275, 212), (286, 196)))
    river = [block(-100, 255, 700, 600, BLUE), rower, boat(280, 225, 270),
             stroke("M290 190L215 300", EARTH, 9), [arrow(x, 335, x - 110, 335, colour=WHITE) for x in (180, 340, 500)]]
    yield sky(), turned([river, arrow(385, 160, 520, 160)], -13, 286, 260)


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


@rebus("众星捧月")
def stars_hold_up_the_moon():
    yield night(), thing("full-moon-face", 286, 140, 190), thing("palms-up-together", 286, 275, 130)
    yield [thing("glowing-star", x, y, 62) for x, y in ring(14, 286, 175, 225, 180) if y > 90]


@rebus("釜底抽薪")
def firewood_from_under_the_pot():
    yield thing("fire", 190, 295, 120), cauldron(190, 175, 250), stroke("M120 365L260 345M125 340L250 370", BROWN, 18)
    yield stroke("M305 345L540 314", BROWN, 22), thing("left-facing-fist", 475, 315, 105), arrow(370, 250, 510, 225)


@rebus("杯水车薪")
def a_cupful_for_a_burning_cart():
    yield meadow(350), thing("fire", 310, 150, 150), thing("fire", 430, 135, 190)
    yield [stroke(f"M245 {y}H515", BROWN, 19) for y in (215, 238, 261)], stroke("M170 305L235 287H530", EARTH, 14)
    yield thing("wheel", 385, 325, 115), turned(cup(95, 130, 95), 55, 95, 130), thing("droplet", 165, 175, 36)


@rebus("鹬蚌相争")
def beak_caught_in_the_shell():
    yield sky(), water(215), path("M0 300Q200 275 572 290V418H0Z", lit(SAND))
    yield man(495, 335, 170, "smirking-face", robe=BROWN), thing("oyster", 340, 310, 150)
    yield stroke("M125 260L110 375h25M150 260L165 375h25", ORANGE, 6), stroke("M255 180L345 300", ORANGE, 9)
    yield solid("M40 190Q120 140 200 165Q215 135 248 145Q275 165 250 195Q225 200 210 230Q130 305 40 190Z", EARTH)
    yield solid("M75 195Q130 170 180 195Q140 255 75 195Z", BROWN), circle(243, 165, 5, INK)
    yield thing("anger-symbol", 340, 170, 60)


@rebus("日上三竿")
def sun_over_three_poles():
    yield sky(), meadow(370), thing("sun-with-face", 286, 100, 155), [bamboo(x, 385, 200) for x in (196, 286, 376)]
    yield thing("person-in-bed", 485, 335, 100), thing("zzz", 490, 265, 45)


@rebus("远走高飞")
def far_walker_high_flier():
    yield sky(), meadow(260), path("M190 255H205L330 418H40Z", SAND), word("走", 198, 235, 44)
    yield thing("footprints", 185, 365, 65), thing("footprints", 195, 300, 36)
    yield cloud(400, 135, 130), wing(389, 40, 55, turn=-5, flip=True), word("飞", 450, 75, 100, RED)


@rebus("唇亡齿寒")
def teeth_without_lips():
    yield fade(thing("mouth", 140, 209, 210), 0.3), cross(140, 209, 130)
    yield circle(410, 209, 135, SKY), thing("tooth", 410, 215, 190), thing("cold-face", 410, 190, 90)
    yield [thing("snowflake", x, y, 46) for x, y in ring(5, 410, 209, 122, 140)]


@rebus("上行下效")
def as_above_so_below():
    yield thing("person-walking", 200, 110, 165), word("行", 360, 110, 140, RED), stroke("M50 205H522", BROWN, 8)
    yield [thing("person-walking", x, 320, 100) for x in (100, 165, 230)], word("效", 360, 305, 140)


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
