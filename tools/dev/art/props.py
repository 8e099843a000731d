"""Objects that appear in more than one picture, each filling the 128-unit square."""

from pen import *


def coin():
    return (
        solid(GOLD, circle(64, 64, 53), depth=7)
        + flat("#EE9A22", circle(63, 63, 39))
        + flat("#FFB52E", circle(65, 66, 35))
        + flat("#D9821E", star(65, 70, 32))
        + flat("#FFEFA8", star(63, 66, 32))
        + gloss("M20 52A45 45 0 0 1 46 22")
    )


def coin_stack(x, bottom, count, r=22):
    drawing = ""
    for i in range(count):
        y = bottom - 11 * i
        drawing += solid(
            "#F2A428", f"M{x - r} {y - 8}v8a{r} 9 0 0 0 {2 * r} 0v-8a{r} 9 0 0 0 {-2 * r} 0Z", depth=0, outline=3.5
        )
        drawing += flat("#FFD95E", oval(x, y - 8, r, 9))
    return drawing + line(oval(x, y - 8, r * 0.58, 4.5), 2.5, "#EE9A22")


def gem(colour=CYAN):
    facets = (
        flat(light(colour, 0.4), "M0 0H128V52H0Z")
        + flat(light(colour, 0.75), "M64 18 86 52H42Z")
        + flat(colour, "M94 20 120 52H86Z")
        + flat(dark(colour), "M86 52H122L64 118Z")
        + flat(light(colour, 0.25), "M42 52H86L64 118Z")
        + flat(light(colour, 0.6), "M34 20 42 52H8Z")
    )
    return solid(
        colour, polygon([(34, 20), (94, 20), (119, 52), (64, 117), (9, 52)], 0.07), depth=0, inside=facets
    ) + flat(WHITE, twinkle(40, 44, 16))


def fame():
    facets = flat(
        dark(PINK),
        *(polygon([(64, 69), polar(64, 69, 70, a), polar(64, 69, 40, a + 36)]) for a in range(0, 360, 72)),
        opacity=0.75,
    )
    return (
        solid(PINK, star(64, 69, 65, 0.56), depth=0, inside=facets)
        + flat("#FFE1EC", star(64, 69, 25, 0.56))
        + gloss("M51 40 60 23")
        + gloss("M22 54 36 51")
    )


def destiny():
    swirl = line("M34 86C22 62 38 36 62 34M94 42C106 66 90 92 66 94", 6, light(VIOLET))
    return (
        solid(VIOLET, circle(64, 64, 52), depth=8, inside=flat("#6B45C9", circle(64, 64, 41)) + swirl)
        + flat(WHITE, star(64, 64, 33, 0.34, 4, 0.15))
        + gloss("M21 50A45 45 0 0 1 44 23")
    )


def ticket():
    shape = "M20 32H108q8 0 8 8V53a11 11 0 0 0 0 22V88q0 8-8 8H20q-8 0-8-8V75a11 11 0 0 0 0-22V40q0-8 8-8Z"
    return turn(
        -16,
        solid(ORANGE, shape)
        + line("M89 38v6m0 9v6m0 9v6m0 9v5", 3.5, CREAM)
        + flat(CREAM, star(56, 65, 25))
        + gloss("M20 41H34", 4),
    )


def card(colour=BLUE):
    return (
        solid(CREAM, box(26, 12, 76, 104, 10), depth=3)
        + solid(colour, box(33, 19, 62, 90, 6), outline=0, depth=7)
        + flat(WHITE, star(64, 66, 26))
        + gloss("M40 38V27H49", 4)
    )


def card_fan():
    return (
        place(42, 68, 0.68, card(RARITY["basic"]), -18)
        + place(86, 68, 0.68, card(PINK), 18)
        + place(64, 60, 0.78, card())
    )


def crate():
    return (
        solid(WOOD, "M64 12 114 33V93L64 117 14 93V33Z", depth=0)
        + flat(light(WOOD, 0.35), "M64 12 114 33 64 55 14 33Z")
        + flat(dark(WOOD), "M64 55 114 33V93L64 117Z")
        + flat(CREAM, "M32 25.5 46 19.5 96 41 82 47Z")
        + flat("#EBD5C0", "M82 47 96 41V64L89 62 82 70Z")
        + line("M14 33 64 55 114 33M64 55V117", 3)
        + flat(WHITE, "M24 68 48 79V96L24 85Z")
        + line("M29 77 43 83.5", 3, RED)
    )


def up_arrow(colour=GREEN):
    points = [(64, 8), (118, 68), (87, 68), (87, 116), (41, 116), (41, 68), (10, 68)]
    return solid(colour, polygon(points, 0.13), depth=8) + gloss("M37 54 58 30", 6)


def bolt():
    return solid(GOLD, polygon([(56, 8), (98, 8), (76, 48), (106, 48), (42, 122), (56, 70), (26, 70)], 0.06), depth=6)


def plus_badge(colour=GREEN):
    return solid(colour, circle(64, 64, 52), depth=10) + line("M64 36V90M37 63H91", 19, WHITE)


def stopwatch(colour=BLUE):
    return (
        tube(STEEL, "M64 16V30M52 14H76M97 32 103 26", 8)
        + solid(colour, circle(64, 72, 45))
        + detail(WHITE, circle(64, 72, 32))
        + flat(light(RED), "M64 72V43A29 29 0 0 1 89 57Z")
        + line("M64 50V72L81 62", 6)
    )


def hourglass(frame=WOOD, sand=GOLD):
    glass = "M34 22H94C94 50 72 56 72 64S94 78 94 106H34C34 78 56 72 56 64S34 50 34 22Z"
    grains = flat(sand, "M30 40H98L66 66V84L98 102V110H30V102L62 84V66Z")
    return (
        solid(ICE, glass, depth=4, inside=grains)
        + gloss("M43 30q1 9 7 16", 4)
        + solid(frame, box(24, 11, 80, 13, 6), depth=4)
        + solid(frame, box(24, 104, 80, 13, 6), depth=4)
    )


def money_bag(colour="#E0A064"):
    return (
        solid(colour, "M50 38 38 15Q46 8 54 15 64 6 74 15 82 8 90 15L78 38Z")
        + solid(colour, "M50 38H78C100 52 114 76 111 96 109 114 90 117 64 117S19 114 17 96C14 76 28 52 50 38Z", depth=8)
        + tube(RED, "M47 39H81", 7, 3.5)
        + place(64, 81, 0.42, coin())
        + gloss("M28 80Q31 65 41 56")
    )


def wallet():
    return (
        turn(-14, detail("#8BE0A0", box(28, 18, 66, 40, 4)) + flat(GREEN, circle(61, 35, 9)))
        + solid("#C4773F", box(13, 42, 98, 70, 13), depth=7)
        + line("M24 53H100M24 100H100", 2.5, "#F0BC84")
        + solid("#8F512E", box(78, 63, 39, 27, 12), depth=0, outline=4)
        + flat(GOLD, circle(93, 76.5, 6.5))
    )


def crown(colour=GOLD):
    return (
        solid(
            colour,
            "M24 100 16 42 43 64 64 28 85 64 112 42 104 100Z",
            circle(17, 40, 8),
            circle(64, 26, 9),
            circle(111, 40, 8),
        )
        + solid(dark(colour), box(21, 92, 86, 16, 6), depth=0, outline=4)
        + detail(RED, "M64 60 73 72 64 84 55 72Z")
        + gloss("M28 64 31 80", 4)
    )


def trophy():
    return (
        pair(tube(GOLD, "M36 28H17C15 52 26 62 44 64", 7))
        + solid(GOLD, "M33 13H95V44C95 64 84 75 71 78V88L82 100H46L57 88V78C44 75 33 64 33 44Z", depth=7)
        + solid(INDIGO, box(34, 99, 60, 18, 5), depth=0)
        + flat(GOLD, box(52, 105, 24, 6, 2))
        + flat(CREAM, star(65, 43, 20))
        + gloss("M41 22V44", 4)
    )


def gift_lid(colour):
    return (
        pair(solid(GOLD, "M64 40C56 10 30 6 30 24 30 38 48 40 64 40Z", depth=4) + line("M46 28 58 37", 3))
        + solid(colour, box(14, 40, 100, 23, 6), depth=4, inside=flat(GOLD, box(53, 30, 22, 40)))
        + gloss("M22 48H38", 4)
    )


def gift_base(colour):
    return solid(
        colour,
        box(22, 60, 84, 56, 7),
        depth=6,
        inside=flat(GOLD, box(53, 50, 22, 70)) + flat(INK, box(0, 60, 128, 14), opacity=0.15),
    )


def gift(colour=RED):
    return gift_base(colour) + gift_lid(colour)


def price_tag():
    return turn(
        -42,
        solid(ORANGE, polygon([(8, 64), (36, 34), (114, 34), (114, 94), (36, 94)], 0.12), depth=6)
        + detail(CREAM, circle(34, 64, 6)),
    ) + place(73, 56, 0.36, coin())


def person(shirt=BLUE, hair=BROWN, skin="#FFD2AE"):
    fringe = flat(hair, "M20 0H108V52H94Q90 38 80 31 62 44 36 41L33 54H20Z")
    return (
        solid(shirt, "M22 116C22 92 38 80 64 80S106 92 106 116Z", depth=6)
        + solid(skin, oval(64, 48, 36, 35), depth=4, inside=fringe)
        + flat(INK, oval(51, 56, 4.5, 6), oval(77, 56, 4.5, 6))
        + line("M57 68q7 7 14 0", 4)
    )


def two_people():
    return place(86, 52, 0.7, person(PINK, "#40305E", "#C98A5E")) + place(47, 72, 0.8, person())


def hand():
    glove = (
        "M53 17a10.5 10.5 0 0 1 21 0V53C77 46 89 47 90 56 94 50 104 53 104 62 109 57 118 61 118 69V82C118 94 110 100 105 106H62"
        "C52 98 38 88 28 78 19 68 31 57 41 66L53 76Z"
    )
    return (
        solid(WHITE, glove, depth=6)
        + line("M74 53V68M90 56V70M104 62V73", 3.5)
        + solid(BLUE, box(57, 104, 53, 15, 5), depth=4)
    )


def rarity_gem(rarity):
    """Each rarity has a cut of its own, so that colour is never the only sign."""
    colour = RARITY[rarity]
    cut = {
        "basic": lambda r: polygon([polar(64, 78, r * 1.32, a) for a in (0, 120, 240)], 0.2),
        "rare": lambda r: polygon(
            [(64, 64 - r * 1.05), (64 + r * 0.85, 64), (64, 64 + r * 1.05), (64 - r * 0.85, 64)], 0.08
        ),
        "epic": lambda r: polygon([polar(64, 64, r, a) for a in range(0, 360, 60)], 0.08),
        "legendary": lambda r: star(64, 68, r * 1.12, 0.56),
    }[rarity]
    return (
        solid(colour, cut(55), depth=0, inside=flat(dark(colour), "M128 10V128H0V118Z"))
        + flat(light(colour), cut(33))
        + flat(WHITE, twinkle(54, 54, 17))
    )


def small_pack(rarity):
    colour = RARITY[rarity]
    crimps = flat(dark(colour), box(0, 0, 128, 25), box(0, 103, 128, 25)) + line(
        "".join(f"M{x} 13v8M{x} 107v8" for x in range(36, 96, 8)), 2.5, light(colour)
    )
    sheen = flat(WHITE, "M20 74 108 26V44L20 92Z", opacity=0.3)
    return (
        solid(
            colour,
            "M27 11H101V24Q98 28 99 36V92Q98 100 101 104V117H27V104Q30 100 29 92V36Q30 28 27 24Z",
            inside=sheen + crimps,
        )
        + turn(-14, flat(light(colour, 0.55), box(39, 35, 42, 58, 6)))
        + turn(6, flat(CREAM, box(45, 34, 44, 60, 6)))
        + place(67, 64, 0.3, rarity_gem(rarity), 6)
    )


def snowflake(colour=WHITE, width=9):
    return "".join(turn(a, line("M64 64V14M50 24 64 37 78 24", width, colour)) for a in range(0, 360, 60))
