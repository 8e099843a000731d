"""The landscapes behind the monsters. A framed card shows the band from y 112 to 512; full art shows it all."""

import random

from props import *

WIDTH, HEIGHT = 500, 700
CARD = box(6, 6, 488, 688, 36)
SHEET = box(0, 0, WIDTH, HEIGHT)


def card_picture(drawing):
    return Picture(drawing, WIDTH, HEIGHT)


def scatter(seed, count, shape, sizes, top=20, bottom=520):
    """Shapes strewn evenly, and the same ones at every run."""
    dice = random.Random(seed)
    return "".join(
        shape(
            20 + (i * 285 + dice.uniform(0, 50)) % 460, top + (bottom - top) * (i + 0.5) / count, dice.uniform(*sizes)
        )
        for i in range(count)
    )


def cloud(x, y, r):
    return (
        circle(x - r, y, 0.62 * r)
        + circle(x, y - 0.35 * r, r * 0.95)
        + circle(x + r, y, 0.62 * r)
        + box(x - r, y, 2 * r, 0.62 * r)
    )


def land(colour, skyline, opacity=1):
    return flat(colour, skyline + "V700H0Z", opacity=opacity)


def waves(y, length, height):
    return f"M0 {y}q{length / 4} {-height} {length / 2} 0" + f"t{length / 2} 0" * int(2 * WIDTH / length)


def fire():
    return (
        wash(SHEET, "#E8483F", "#FF8E45", "#FFD97A", "#FFD97A")
        + halo(250, 310, 270, "#FFF3C4", 0.9)
        + flat("#FFF3C4", cloud(420, 170, 30), cloud(60, 215, 22), opacity=0.35)
        + land("#E5684A", "M0 380 60 290H104L190 410 300 400 388 262H438L500 350")
        + flat(
            "#FFD97A",
            "M60 290H104L116 308 98 322 86 306 70 330 50 305Z",
            "M388 262H438L456 288 432 306 416 284 396 316 376 282Z",
        )
        + land("#B8433F", "M0 420 70 392 150 430 330 436 430 386 500 414")
        + land("#7E2F45", "M0 462Q250 416 500 462")
        + line("M30 492l50-12 40 16M380 480l44 14 50-10M150 560l70 20 90-14 60 30", 7, "#FF9440")
        + flat("#FFF3C4", scatter(1, 16, circle, (2.5, 6)), opacity=0.8)
    )


def earth():
    leaves = "".join(
        circle(x, y, r)
        for x, y, r in ((10, 150, 70), (76, 100, 66), (30, 40, 90), (490, 170, 62), (436, 104, 62), (470, 30, 90))
    )
    return (
        wash(SHEET, "#E7B765", "#FBE3A2", "#FFF3CF", "#FFF3CF")
        + halo(250, 300, 260, WHITE, 0.7)
        + land("#DDAA6A", "M0 330 30 270H110L136 370H330L356 300H400L412 250H480L500 310")
        + line("M24 300H112M14 335H120M356 325H496M408 280H484", 6, "#CC965A")
        + land("#A9B95A", "M0 390Q110 350 240 404T500 376")
        + land("#7FA548", "M0 440Q250 396 500 444")
        + land("#A87844", "M0 478Q250 424 500 478")
        + flat("#6E9E4A", leaves)
        + shift(0, -16, flat("#8DBB55", leaves))
        + flat("#8A5E3A", oval(66, 490, 26, 11), oval(436, 486, 20, 9), oval(300, 590, 36, 12))
        + flat(WHITE, scatter(2, 10, circle, (2.5, 5), 180, 420), opacity=0.7)
    )


def water():
    weed = line("M44 480q-26-40 0-76t0-76M82 480q22-30 0-58t4-52", 16, "#35B9A8")
    return (
        wash(SHEET, "#8FE6F7", "#45A8E8", "#2F74CC", "#2F5CB0")
        + halo(250, 300, 260, "#DFFBFF", 0.75)
        + flat(WHITE, "M120 0H190L90 470H-20ZM250 0H290L270 470H190ZM350 0H420L520 470H410Z", opacity=0.14)
        + land("#2F74CC", "M0 380Q70 320 150 396T340 400Q430 320 500 370", 0.7)
        + pair(weed, 250)
        + land("#F3DFA8", "M0 468Q250 420 500 468")
        + land("#E2C588", waves(530, 250, 22))
        + flat(PINK, star(420, 486, 20))
        + flat(CREAM, oval(84, 492, 14, 8))
        + line(scatter(3, 14, circle, (5, 15), 30, 440), 3.5, WHITE, 0.65)
    )


def wind():
    gusts = "M20 250h70a22 22 0 1 0-22-22M400 330h56a18 18 0 1 0-18-18M370 180h110M30 280h40"
    return (
        wash(SHEET, "#43C2B0", "#9BEBCB", "#EFFFF0", "#EFFFF0")
        + halo(250, 300, 260, WHITE, 0.7)
        + flat(WHITE, cloud(410, 226, 36), cloud(110, 160, 30), cloud(330, 70, 30), opacity=0.75)
        + line(gusts, 7, WHITE, 0.85)
        + flat(WHITE, cloud(50, 390, 64), cloud(450, 404, 58), cloud(250, 430, 70))
        + land("#8FDDA8", "M0 420Q120 396 250 436T500 416")
        + land("#55BE8C", "M0 470Q250 416 500 470")
        + land("#3FA57E", "M0 570Q200 510 500 580")
        + flat(CREAM, star(70, 488, 10), star(430, 484, 9), star(396, 498, 6))
    )


def destiny_sky():
    return (
        wash(SHEET, "#241657", "#5A34B0", "#B45FD8", "#3A2380")
        + halo(110, 200, 220, CYAN, 0.45)
        + halo(400, 400, 230, PINK, 0.6)
        + halo(250, 300, 230, "#F3E4FF", 0.7)
        + turn(
            -24,
            line(oval(250, 310, 270, 84), 5, "#F3E4FF", 0.6) + line(oval(250, 310, 300, 108), 2, WHITE, 0.4),
            250,
            310,
        )
        + flat("#FFE9A8", "M92 140a36 36 0 1 0 30 52 30 30 0 0 1-30-52Z")
        + flat(CYAN, circle(432, 180, 14))
        + flat(WHITE, scatter(4, 44, circle, (1.2, 3), 20, 680), scatter(5, 12, twinkle, (8, 18)))
    )


def champion_hall():
    drape = "M0 0H130Q120 170 0 290Z"
    return (
        wash(SHEET, "#9C2148", "#E24A55", "#FFB04A", "#9C2148")
        + flat(GOLD, rays(250, 310, 520, 16), opacity=0.35)
        + halo(250, 310, 270, "#FFF3C4")
        + pair(flat("#7C1840", drape) + line("M130 0Q120 170 0 290", 8, GOLD), 250)
        + land("#7C1840", "M0 500Q250 450 500 500")
        + flat(GOLD, oval(250, 500, 190, 36))
        + flat("#FFE9A8", oval(250, 492, 180, 28), scatter(6, 14, star, (6, 13)))
    )


def radiant(ground):
    """Full art has the same landscape, in a burst of light."""
    return (
        ground
        + fade(rays(250, 320, 440, 14), WHITE, (0, 0.75), (1, 0.05))
        + flat(WHITE, scatter(7, 9, twinkle, (10, 22), 110))
    )


def pictures():
    grounds = {
        "fire": fire(),
        "earth": earth(),
        "water": water(),
        "wind": wind(),
        "destiny": destiny_sky(),
        "champion": champion_hall(),
    }
    found = {}
    for name, ground in grounds.items():
        shadow = flat(INK, oval(250, 472, 130, 20), opacity=0.16)
        found[f"cards/ground_{name}"] = card_picture(clip([CARD], ground + shadow))
        found[f"cards/full_{name}"] = card_picture(clip([CARD], radiant(ground)))
    return found
