"""The six borders, the card back, and the faces of ghosts, artifacts and special events.

The plates lie where src/scene/cards/CardFace.cpp prints its texts.
"""

from card_grounds import CARD, SHEET, card_picture, cloud, land, scatter, waves
from events import crystal, crystals, pumpkin, snowman, sweet
from props import *

WINDOW = box(36, 114, 428, 398, 22)
NAME_PLATE = box(60, 28, 408, 74, 26)
INFO_PLATE = box(32, 538, 436, 130, 22)
DIAGONAL = 'x2="1" y2="1"'
RAINBOW = ("#FF8FB8", "#FFD66B", "#8FF0B0", "#6FD8FF", "#C49BFF", "#FF8FB8", "#FFD66B")
GOLDS = ("#FFE98F", "#F5A81E", "#FFF3B8", "#FFC53D", "#E08E14", "#FFE27A", "#F5A81E")
SILVERS = ("#FFFFFF", "#A3AFCF", "#F4F8FF", "#C3CCE4", "#8E9AC0", "#EEF3FF", "#A3AFCF")


def around(hole, drawing):
    """The drawing, cut to the card without the hole."""
    return clip([CARD + hole], drawing).replace('"/></clipPath>', '" clip-rule="evenodd"/></clipPath>', 1)


def frame(colours, hole=WINDOW, pattern=""):
    return (
        around(hole, wash(SHEET, *colours, direction=DIAGONAL) + pattern)
        + line(box(14, 14, 472, 672, 29), 3, WHITE, 0.55)
        + line(hole, 6)
        + line(CARD, 10)
    )


def plate(shape, colour, opacity=1):
    return flat(colour, shape, opacity=opacity) + line(shape, 5)


def stat_icons():
    """Strength, vitality, spirit and magic."""
    sword = turn(
        45,
        solid(STEEL, "M64 0 80 20V84H48V20Z", depth=0, outline=4)
        + solid(RED, box(30, 80, 68, 18, 8), box(54, 90, 20, 36, 8), depth=0, outline=4),
    )
    heart = solid(GREEN, "M64 114C-10 64 20 0 64 36 108 0 138 64 64 114Z", outline=4)
    drop = solid(BLUE, "M64 8Q104 56 104 78A40 40 0 0 1 24 78Q24 56 64 8Z", outline=4)
    magic = solid(VIOLET, star(64, 68, 62), outline=4)
    return "".join(place(62 + 106 * i, 575, 0.29, icon) for i, icon in enumerate((sword, heart, drop, magic)))


def plates(colour, opacity=1):
    return (
        plate(NAME_PLATE, colour, opacity)
        + plate(INFO_PLATE, colour, opacity)
        + line("M50 606H450", 2.5, INK if opacity == 1 else WHITE, 0.22)
        + stat_icons()
    )


def monster_plates(colour, opacity=1):
    return plates(colour, opacity) + place(335, 636, 0.36, fame())


def ribbon(colour):
    return pair(detail(dark(colour), "M130 496H88L102 514 88 532H130Z"), 250) + solid(
        colour, box(120, 488, 260, 46, 12), depth=4, outline=4.5
    )


def corners(ornament):
    """The ornament, drawn for the window's upper left corner, in all four."""
    top = pair(ornament, 250)
    return top + transform("matrix(1 0 0 -1 0 626)", top)


def base():
    return frame(("#FFF6E5", "#EBD9B4")) + monster_plates(WHITE)


def first_edition():
    stripes = line("".join(f"M{x} 0l-700 700" for x in range(0, 1250, 56)), 18, WHITE, 0.2)
    seal = solid(RED, star(428, 152, 42, 0.8, 12), depth=4, outline=4) + line("M418 142l13-9v38", 10, WHITE)
    return frame(("#4DA3FF", "#2F62D0"), pattern=stripes) + monster_plates("#EAF5FF") + ribbon(RED) + seal


def silver():
    bracket = detail("#E6ECFA", "M28 106H104L82 130H52V160L28 182Z", depth=3) + detail(WHITE, circle(46, 124, 7))
    return frame(SILVERS) + corners(bracket) + monster_plates("#F4F8FF") + ribbon("#7F8BB5")


def gold():
    scroll = (
        tube(GOLD, "M36 206q26-10 14-36M128 114q-10 26-36 14", 10, 3.5)
        + solid(GOLD, circle(50, 128, 27), depth=4, outline=4)
        + detail(RED, star(50, 128, 17, 0.72, 4), depth=3)
    )
    return frame(GOLDS) + corners(scroll) + monster_plates("#FFF3C4") + ribbon("#E08E14")


def ex():
    hole = polygon(
        [
            (76, 114),
            (424, 114),
            (464, 154),
            (464, 280),
            (446, 313),
            (464, 346),
            (464, 472),
            (424, 512),
            (76, 512),
            (36, 472),
            (36, 346),
            (54, 313),
            (36, 280),
            (36, 154),
        ]
    )
    neon = line(hole, 24, "#FF4FA3") + line(hole, 13, "#FFD0E8") + line(CARD, 26, CYAN)
    blade = detail(CYAN, "M14 270 46 313 14 356 24 313Z")
    wing = detail(GOLD, "M130 492 58 462 82 496 54 500 90 520 76 534H130Z", depth=3)
    return (
        frame(("#3A2380", "#17112E", "#54207A"), hole, neon)
        + pair(blade + wing, 250)
        + monster_plates("#F1E6FF")
        + solid("#F0368F", "M132 486H368L384 511 368 536H132L116 511Z", depth=4, outline=4.5)
    )


def thin_frame(colours):
    return frame(colours, box(22, 22, 456, 656, 24))


def full_art():
    return (
        around(box(22, 22, 456, 656, 24), wash(SHEET, *RAINBOW, direction=DIAGONAL))
        + line(CARD, 10)
        + line(box(22, 22, 456, 656, 24), 3, WHITE)
        + flat(INK, NAME_PLATE, opacity=0.3)
        + flat(INK, INFO_PLATE, opacity=0.55)
        + line(INFO_PLATE, 3, WHITE, 0.7)
        + line("M50 606H450", 2, WHITE, 0.3)
        + stat_icons()
        + place(335, 636, 0.36, fame())
    )


def champion():
    sprig = line("M110 528Q30 490 44 380", 6) + "".join(
        turn(angle, detail(GOLD, oval(x, y, 9, 20), depth=3), x, y)
        for x, y, angle in (
            (92, 506, -30),
            (66, 516, -90),
            (70, 478, -5),
            (42, 480, -60),
            (60, 444, 20),
            (32, 440, -35),
            (60, 408, 30),
            (32, 402, -20),
            (46, 370, 5),
        )
    )
    return (
        pair(sprig, 250)
        + solid("#F5A81E", box(142, 610, 322, 54, 18), depth=5, outline=4)
        + place(432, 136, 0.62, crown(), 16)
    )


def foil_stars():
    return flat(
        WHITE, scatter(8, 13, twinkle, (9, 21), 120, 510), scatter(9, 20, circle, (1.5, 3.5), 120, 510), opacity=0.9
    )


def back():
    lattice = "".join(twinkle(x + y % 120 * 0.6, y, 13) for y in range(0, 720, 60) for x in range(-2, 520, 72))
    medallion = (
        solid(GOLD, star(250, 350, 176, 0.8, 12), depth=7)
        + solid("#35287A", circle(250, 350, 122), depth=0)
        + flat(VIOLET, rays(250, 350, 120, 12), opacity=0.3)
        + place(250, 350, 1.6, fame())
    )
    return (
        clip(
            [CARD],
            wash(SHEET, "#6A50C8", "#35287A") + flat(WHITE, lattice, opacity=0.12) + halo(250, 350, 300, VIOLET, 0.8),
        )
        + line(box(34, 34, 432, 632, 20), 7, GOLD)
        + line(CARD, 10)
        + medallion
        + "".join(spark(x, y, 26, GOLD) for x in (78, 422) for y in (80, 620))
    )


def ghost(sky, mist, rim, panel):
    flames = scatter(
        10,
        9,
        lambda x, y, r: f"M{x:.0f} {y:.0f}c{-2 * r:.0f} {2.6 * r:.0f} {2 * r:.0f} {2.6 * r:.0f} 0 0Z",
        (16, 26),
        110,
        470,
    )
    ground = (
        wash(SHEET, *sky)
        + halo(250, 310, 280, mist, 0.7)
        + line(circle(250, 310, 188), 5, mist, 0.7)
        + flat(mist, "".join(twinkle(*polar(250, 310, 188, a), 16) for a in range(0, 360, 45)), flames)
        + land(mist, waves(470, 250, 40), 0.25)
        + land(mist, waves(510, 166, -30), 0.3)
    )
    return (
        clip([CARD], ground)
        + thin_frame(rim)
        + plates(panel, 0.8)
        + place(
            62,
            64,
            0.72,
            solid(WHITE, "M24 112V56a40 40 0 0 1 80 0v56l-20-14-20 16-20-16Z")
            + flat(INK, oval(50, 58, 7, 10), oval(78, 58, 7, 10)),
        )
    )


def showpiece(ground, rim, banner):
    """A card that is all picture, with a banner for its name."""
    return (
        clip([CARD], ground)
        + thin_frame(rim)
        + pair(solid(dark(banner), "M60 586H14L30 620 14 654H60Z", depth=0), 250)
        + solid(banner, box(46, 570, 408, 84, 20), depth=7)
    )


def burst(sky, glow):
    return wash(SHEET, *sky) + fade(rays(250, 300, 460, 14), glow, (0, 0.7), (1, 0.05)) + halo(250, 300, 240, glow, 0.8)


def artifact():
    runes = "".join(star(*polar(250, 310, 200, a), 11, 0.5, 4) for a in range(0, 360, 20))
    return showpiece(
        burst(("#12404F", "#1E7F7A", "#12404F"), "#FFE9A8")
        + flat(GOLD, runes)
        + line(circle(250, 310, 180) + circle(250, 310, 220), 4, GOLD),
        GOLDS,
        "#B9772E",
    )


def gem_gala():
    gems = "".join(
        place(x, y, s, gem(c), a)
        for x, y, s, c, a in ((84, 100, 0.7, PINK, -20), (414, 120, 0.8, GOLD, 18), (250, 70, 0.5, CYAN, 0))
    )
    return showpiece(
        burst(("#2A1B66", "#8A4FD8", "#2A1B66"), "#BFF6FF")
        + flat(WHITE, scatter(11, 14, twinkle, (7, 16)))
        + gems
        + place(250, 330, 3.3, crystals())
        + land("#35287A", "M0 500 90 470 250 496 410 466 500 500")
        + pair(place(70, 500, 1, crystal(MINT), -14), 250),
        RAINBOW,
        PINK,
    )


def pumpkin_parade():
    bat = "M0 0q14-18 30-4l6-10 6 10q16-14 30 4-14-2-18 10-10-6-18 6-8-12-18-6-4-12-18-10Z"
    return showpiece(
        burst(("#1F1440", "#7A3A9A", "#F47C2C"), "#FFD97A")
        + flat("#FFF3C4", circle(380, 120, 64))
        + flat(WHITE, scatter(12, 12, twinkle, (5, 12), 30, 400))
        + "".join(shift(x, y, flat(INK, bat)) for x, y in ((320, 120), (60, 90), (150, 150)))
        + land("#35204F", "M0 480Q250 420 500 480")
        + place(250, 340, 3.1, pumpkin())
        + place(90, 510, 0.9, sweet())
        + place(410, 514, 0.9, sweet(), 60),
        (ORANGE, GOLD, "#F47C2C", GOLD, ORANGE),
        "#7A3A9A",
    )


def snow_festival():
    fir = solid("#2FA58A", "M64 250 108 330H90L124 400H100L134 480H-6L28 400H4L38 330H20Z", depth=8)
    flakes = "".join(place(x, y, s, snowflake()) for x, y, s in ((84, 110, 0.7), (420, 90, 0.55), (424, 200, 0.4)))
    return showpiece(
        burst(("#1F4FA8", "#6FC4F5", ICE), WHITE)
        + flat(WHITE, scatter(13, 30, circle, (2, 6)))
        + flakes
        + pair(fir, 250)
        + place(250, 300, 3.1, snowman())
        + flat(WHITE, cloud(60, 520, 70), cloud(440, 520, 70))
        + land(WHITE, "M0 520Q250 480 500 520"),
        SILVERS,
        RED,
    )


def pictures():
    drawings = {
        "border_base": base(),
        "border_first_edition": first_edition(),
        "border_silver": silver(),
        "border_gold": gold(),
        "border_ex": ex(),
        "border_full_art": full_art(),
        "champion": champion(),
        "sheen": flat(WHITE, box(11, 11, 478, 678, 31)),
        "foil_stars": foil_stars(),
        "back": back(),
        "ghost": ghost(("#7FB8E8", "#B9B4F5", "#8FE0E8"), WHITE, (WHITE, ICE, "#D9CCFF", WHITE, ICE), "#6E7FC8"),
        "ghost_black": ghost(
            ("#0E0A1E", "#2A1650", "#0E0A1E"),
            "#B58CFF",
            ("#54407F", "#17112E", "#8A5FE0", "#17112E", "#54407F"),
            "#0E0A1E",
        ),
        "artifact": artifact(),
        "special_1": gem_gala(),
        "special_3": pumpkin_parade(),
        "special_4": snow_festival(),
    }
    return {f"cards/{name}": card_picture(drawing) for name, drawing in drawings.items()}
