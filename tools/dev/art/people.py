"""Busts of the eight kinds of customer, and the larger portraits of those who talk."""

from mascots import blush, eyes, grin
from props import *

FAIR, TAN, DEEP = "#FFD9B8", "#E5A672", "#A96B45"
NIGHT, SILVER = "#463668", "#EEEAF7"


def torso(colour, inside="", bottom=118):
    return solid(colour, f"M24 {bottom}C24 100 40 91 64 91S104 100 104 {bottom}Z", inside=inside)


def head(skin):
    return solid(
        skin,
        circle(29, 66, 6.5),
        circle(99, 66, 6.5),
        "M30 58C30 34 44 25 64 25S98 34 98 58C98 84 84 94 64 94S30 84 30 58Z",
        depth=3.5,
    )


def face(iris=BROWN):
    return eyes(65, 15, iris, 0.68) + blush(77, 23)


def smile():
    return line("M57 79q7 7 14 0", 2.8)


def hair(colour, *shapes):
    return solid(colour, *shapes, depth=3, outline=3.5)


def short_hair(colour):
    return hair(colour, "M29 60C20 32 38 16 60 18L70 11 71 19C96 18 106 38 99 60Q92 54 89 42 68 52 42 43 38 54 29 60Z")


def glasses(colour=INK):
    return line(circle(48, 65, 12) + circle(80, 65, 12) + "M60 63q4-3 8 0", 3, colour)


def suit(colour, tie):
    return torso(colour, flat(WHITE, "M48 88H80L64 122Z") + flat(tie, "M60 96h8l-1 5 4 12-7 9-7-9 4-12Z"))


def cap(colour):
    return (
        solid(
            colour, "M29 46C28 22 44 12 64 12S100 22 99 46Z", depth=4, inside=flat(WHITE, "M44 46Q44 18 64 18T84 46Z")
        )
        + flat(GOLD, star(64, 31, 10))
        + solid(dark(colour), "M26 46Q64 34 102 46 106 52 98 52 64 43 30 52 22 52 26 46Z", depth=0, outline=3.5)
    )


def customers():
    straw_hat = solid("#F3D078", oval(64, 40, 52, 11), depth=3) + solid(
        "#F3D078", "M38 37C38 4 90 4 90 37Q64 44 38 37Z", depth=3, outline=4, inside=flat(GREEN, box(0, 30, 128, 20))
    )
    top_hat = solid(NIGHT, "M41 36 38 9H90L87 36Z", depth=3, inside=flat(RED, box(0, 24, 128, 9))) + solid(
        NIGHT, box(24, 34, 80, 9, 4), depth=0, outline=4
    )
    shades = (
        pair(flat(INK, "M34 56H62V66Q60 76 48 76T34 64Z")) + line("M30 58H98", 4) + gloss("M43 68l6-7M75 68l6-7", 2.5)
    )
    moustache = pair(detail(SILVER, "M64 76C56 70 52 80 43 76 46 87 60 86 64 80Z"))
    headphones = tube(CYAN, "M26 60C22 4 106 4 102 60", 6, 3.5) + pair(
        solid(CYAN, box(17, 53, 15, 27, 7), depth=3, outline=4)
    )
    wizard_hat = (
        solid(VIOLET, "M36 40C44 20 58 4 94 9 82 16 86 28 92 40Z", depth=4)
        + flat(GOLD, star(64, 26, 9))
        + solid(dark(VIOLET), "M14 46Q64 26 114 46 64 56 14 46Z", depth=0)
    )
    held = lambda colour: place(103, 98, 0.36, card(colour), 14)
    return {
        "peasant": torso("#C9B28A", line("M44 92V120M84 92V120", 8, BROWN)) + head(TAN) + face() + smile() + straw_hat,
        "average_joe": torso(GREEN, flat(WHITE, box(0, 106, 128, 6)))
        + head(FAIR)
        + short_hair(BROWN)
        + face()
        + smile(),
        "shark": suit("#55689E", CYAN)
        + head(TAN)
        + hair(NIGHT, "M29 56C24 34 38 22 52 20Q64 6 84 7 78 14 80 21C98 26 103 40 99 56L89 41Q64 47 39 41Z")
        + shades
        + solid(WHITE, "M54 81Q66 83 78 78 74 92 54 81Z", depth=0, outline=2),
        "whale": suit("#8C3F73", GOLD)
        + head(FAIR)
        + face(BLUE)
        + line(circle(79, 65, 11) + "M90 67q6 14 2 28", 2.8, "#E69A20")
        + moustache
        + top_hat,
        "collector": torso(ORANGE)
        + head(DEEP)
        + hair(NIGHT, "M29 62V44H99V62L90 50H38Z")
        + face()
        + grin(79, 6)
        + cap(GREEN)
        + held(RARITY["basic"]),
        "super_collector": torso(BLUE)
        + head(FAIR)
        + short_hair(ORANGE)
        + face(GREEN)
        + glasses()
        + grin(81, 5)
        + headphones
        + held(RARITY["rare"]),
        "ultimate_collector": hair(SILVER, "M28 44H100Q114 80 106 102H22Q14 80 28 44Z")
        + torso(INDIGO, flat(GOLD, circle(64, 105, 6)))
        + head(TAN)
        + face(VIOLET)
        + smile()
        + wizard_hat
        + held(RARITY["epic"]),
        "legend_collector": torso(RED, flat(WHITE, "M20 90H108V104Q84 112 72 102V120H56V102Q44 112 20 104Z"))
        + head(DEEP)
        + hair(SILVER, "M29 60C22 20 106 20 99 60Q90 54 88 44H40Q38 54 29 60Z")
        + face(GOLD)
        + grin(79, 7)
        + place(64, 29, 0.5, crown())
        + held(RARITY["legendary"]),
    }


def nose(skin):
    return line("M62 73q2 2 4 0", 1.6, dark(dark(skin)))


def guide():
    locks, apron = "#E8643F", "#35B5A0"
    wave = tube(CREAM, "M34 112Q20 112 16 98", 12, 2.8) + solid(
        FAIR,
        oval(14, 89, 8, 8.5),
        box(6.5, 75, 4.6, 14, 2.3),
        box(11.7, 72.5, 4.6, 14, 2.3),
        box(17, 75, 4.6, 14, 2.3),
        oval(23, 89, 4.5, 3),
        depth=1.5,
    )
    outfit = (
        solid(apron, "M46 104H82L88 134H40Z", depth=0, outline=3)
        + pair(line("M48 105 44 92", 5, apron) + detail(GOLD, circle(50, 109, 2)))
        + flat(CREAM, star(64, 118, 8))
    )
    return (
        pair(hair(locks, circle(29, 25, 15)) + line("M21 24q2-8 10-8", 1.8, light(locks)))
        + hair(locks, "M25 56C22 6 106 6 103 56Q108 84 92 92H36Q20 84 25 56Z")
        + wave
        + torso(CREAM, outfit, 134)
        + head(FAIR)
        + hair(
            locks,
            "M28 62C20 28 42 17 64 17S108 28 100 62C92 58 86 48 84 40 74 50 60 52 50 50Q54 46 55 41C48 52 38 58 28 62Z",
        )
        + line("M42 30q10-7 22-7", 2.6, light(locks))
        + detail(GOLD, star(91, 39, 8))
        + eyes(66, 15, apron, 0.78)
        + pair(line("M43 62l-3-2", 2))
        + blush(78, 23)
        + nose(FAIR)
        + grin(79, 7)
    )


def lender():
    coat = "#4E9A6B"
    load = (
        place(21, 74, 0.3, small_pack("rare"), -16)
        + place(107, 73, 0.3, small_pack("epic"), 16)
        + solid("#B9703B", box(10, 84, 108, 60, 9), depth=3)
        + solid("#CE8446", box(7, 81, 114, 17, 7), depth=3)
    )
    beard = solid(
        SILVER,
        "M29 66Q36 78 46 76H82Q92 78 99 66C104 88 92 100 84 102Q78 112 70 110L64 116 58 110Q50 112 44 102C36 100 24 88 29 66Z",
        depth=3.5,
        outline=4,
    )
    hat = (
        solid("#B9703B", "M12 44Q64 22 116 44 100 52 64 46 28 52 12 44Z", depth=2)
        + solid(
            "#CE8446",
            "M36 38C36 16 44 6 54 9Q64 13 74 9C84 6 92 16 92 38Q64 32 36 38Z",
            depth=3,
            inside=line("M30 35Q64 27 98 35", 8, RED),
        )
        + solid(GOLD, "M84 32C82 18 94 6 108 5 108 20 98 30 84 32Z", depth=2.5, outline=4)
        + line("M85 31 100 14", 1.4)
    )
    return (
        load
        + torso(
            coat,
            pair(line("M40 92 37 134", 8, BROWN) + detail(GOLD, box(34, 114, 8, 6, 1)))
            + flat(CREAM, box(56, 90, 16, 50)),
            134,
        )
        + head(TAN)
        + eyes(64, 15, BROWN, 0.58)
        + line(circle(49, 65, 9.5) + circle(79, 65, 9.5) + "M58.5 64q5.5-4 11 0", 1.8, "#FFE07A")
        + beard
        + grin(85, 6)
        + pair(detail(WHITE, "M64 76C54 70 50 82 39 79 43 91 60 88 64 81Z"))
        + detail("#EE8F6E", oval(64, 73, 6.5, 5), depth=1.5)
        + pair(detail(WHITE, "M39 55Q46 47 57 52 50 56 39 55Z"))
        + hat
    )


def trader():
    hoodie = flat(dark(GOLD), oval(64, 93, 28, 12)) + pair(line("M55 103v14", 2.2, WHITE))
    cards = "".join(
        place(x, y, 0.27, card(c), a)
        for x, y, c, a in ((92, 97, RARITY["basic"], -22), (112, 97, VIOLET, 22), (102, 93, PINK, 0))
    )
    wink = clip([box(0, 0, 64, 128)], eyes(66, 15, BROWN, 0.76)) + line("M73 68q6-8 13 0", 2.8)
    return (
        torso(GOLD, hoodie, 134)
        + hair(NIGHT, circle(28, 52, 9), circle(100, 52, 9), circle(31, 76, 7), circle(97, 76, 7))
        + head(DEEP)
        + hair(NIGHT, "M29 44H99V58Q92 60 88 52 80 57 74 51 64 56 56 51 48 57 40 52 36 60 29 58Z")
        + wink
        + blush(78, 23)
        + nose(DEEP)
        + grin(79, 8)
        + flat(WHITE, box(59, 80, 10, 3, 1))
        + cap(BLUE)
        + cards
        + solid(DEEP, oval(102, 113, 9, 7), depth=2)
    )


def spirit():
    veil = "#D9C4FF"
    body = "M64 22C92 22 104 44 102 66 100 92 84 104 74 108 70 116 80 120 90 118 76 130 50 126 44 106 32 96 26 82 26 64 26 40 38 22 64 22Z"
    flame = solid(
        VIOLET,
        "M25 62C12 40 26 30 24 16Q34 20 38 26C40 12 54 8 66 3 64 12 76 14 84 24Q92 22 100 12C100 28 116 40 103 62Z",
        depth=3,
        inside=flat(PINK, oval(64, 44, 36, 28), opacity=0.5),
    )
    return (
        halo(64, 64, 64, "#E9D5FF", 0.9)
        + flame
        + solid(veil, body, depth=5, inside=flat(WHITE, oval(62, 64, 29, 28), opacity=0.75))
        + tube(GOLD, "M30 46Q64 30 98 46", 3, 1.8)
        + detail(CYAN, star(64, 38, 10, 0.45, 4, 0.1))
        + eyes(62, 16, VIOLET, 0.8)
        + blush(74, 25)
        + line("M59 74q5 5 10 0", 2.2)
        + halo(64, 97, 20, GOLD)
        + detail("#FFEFA8", star(64, 97, 12))
        + pair(detail(veil, oval(47, 97, 7, 5.5), depth=1.5))
        + spark(13, 82, 8, GOLD)
        + spark(115, 88, 9, GOLD)
        + spark(108, 110, 5)
        + spark(22, 106, 5)
    )


def pictures():
    portraits = {"guide": guide(), "lender": lender(), "trader": trader(), "spirit": spirit()}
    return {f"customers/{name}": drawing for name, drawing in customers().items()} | {
        f"portraits/{name}": Picture(place(200, 200, 3.125, drawing), 400, 400) for name, drawing in portraits.items()
    }
