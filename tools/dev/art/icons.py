"""Currencies, the buttons of the shop floor, and the signs of menus and prompts."""

from props import *


def album():
    return (
        solid(dark(VIOLET), box(20, 20, 88, 97, 11), depth=0)
        + detail(CREAM, box(28, 98, 78, 12, 5))
        + solid(VIOLET, box(20, 11, 88, 88, 11), outline=4.5, inside=flat("#7550D1", box(0, 0, 36, 128)))
        + line("M22 30H34M22 80H34", 5, GOLD)
        + place(71, 55, 0.53, card(ORANGE), 8)
        + detail(RED, "M80 104H94V122L87 117 80 122Z")
    )


def truck():
    wheels = "".join(solid(SLATE, circle(x, 97, 13), depth=0) + flat(WHITE, circle(x, 97, 5.5)) for x in (37, 94))
    return (
        solid(BLUE, "M74 44H96Q101 44 104 49L117 70V90Q117 96 111 96H74Z")
        + detail(ICE, "M86 53H96L106 70H86Z")
        + solid(WOOD, box(11, 24, 65, 72, 7), depth=6, inside=flat(CREAM, "M35 20H52V52L43.5 46 35 52Z"))
        + line("M21 72H40", 4, BROWN)
        + flat(GOLD, box(110, 77, 7, 8, 2))
        + wheels
        + gloss("M19 33V44", 4)
    )


def awning(x, y, stripe, height, count, colour=RED, outline=OUTLINE):
    stripes = [
        f"M{x + i * stripe} {y}h{stripe}v{height}a{stripe / 2} {stripe / 2.4:.1f} 0 0 1 {-stripe} 0Z"
        for i in range(count)
    ]
    return (
        solid(CREAM, *stripes, depth=0, outline=outline)
        + flat(colour, *stripes[::2])
        + clip(stripes, flat(INK, box(x, y + height, stripe * count, stripe), opacity=0.14))
    )


def stall():
    return (
        solid("#7A63D1", box(20, 44, 88, 72, 7), inside=flat(INDIGO, box(28, 40, 72, 62, 4)))
        + place(64, 85, 0.43, gem())
        + solid(WOOD, box(14, 106, 100, 11, 4), depth=3, outline=4)
        + awning(11.5, 22, 21, 24, 5)
        + solid(RED, box(16, 12, 96, 11, 5), depth=0, outline=4)
    )


def clipboard(content):
    return (
        solid(WOOD, box(20, 17, 88, 100, 11))
        + detail(WHITE, box(30, 28, 68, 78, 4))
        + content
        + solid(STEEL, box(45, 15, 38, 16, 6), circle(64, 15, 7), depth=3, outline=4)
    )


def scroll():
    ticks = "".join(line(f"M38 {y}l6 6 11-13", 6, GREEN) + line(f"M64 {y}H88", 6, "#B79A78") for y in (48, 72))
    return (
        solid(CREAM, box(26, 20, 76, 86), depth=6)
        + ticks
        + solid("#F5CF8E", box(16, 12, 96, 18, 9))
        + solid("#F5CF8E", box(16, 97, 96, 18, 9))
        + place(97, 98, 0.38, solid(GOLD, star(64, 68, 62), depth=10))
    )


def calendar():
    return (
        solid(WHITE, box(14, 22, 100, 94, 14), inside=flat(RED, box(0, 0, 128, 47)))
        + tube(STEEL, "M40 14V30M88 14V30", 8, 4)
        + place(64, 81, 0.5, gift(BLUE))
    )


def party_popper():
    stripes = line("M22 72 58 106M16 92 38 112", 8, RED)
    return (
        tube(PINK, "M60 58C74 44 56 34 70 16", 6, 3.5)
        + tube(CYAN, "M72 70C88 56 96 76 114 60", 6, 3.5)
        + solid(GOLD, polygon([(11, 118), (38, 44), (85, 91)], 0.06), inside=stripes)
        + turn(45, solid("#C9572F", oval(62, 67, 33, 10), depth=0, outline=4), 62, 67)
        + detail(GOLD, star(96, 32, 21), depth=3)
        + detail(GREEN, circle(40, 22, 6))
        + detail(VIOLET, circle(106, 92, 6))
    )


def magic_circle():
    beads = "".join(
        detail(c, circle(*polar(64, 64, 46, a), 10), depth=3)
        for a, c in ((45, CYAN), (135, GREEN), (225, PINK), (315, GOLD))
    )
    return (
        solid(VIOLET, circle(64, 64, 52))
        + detail(INDIGO, circle(64, 64, 39))
        + halo(64, 64, 40, PINK, 0.8)
        + line("M64 27 101 64 64 101 27 64Z", 3, light(VIOLET))
        + flat(WHITE, star(64, 64, 30, 0.34, 4, 0.15))
        + beads
    )


def podium():
    return (
        solid(STEEL, box(11, 76, 36, 40, 5))
        + solid("#E58F55", box(81, 88, 36, 28, 5))
        + solid(GOLD, box(44, 58, 40, 58, 5))
        + line("M57 78 65 72V101", 7)
        + place(64, 29, 0.47, crown())
    )


def megaphone():
    return turn(
        -16,
        tube(INDIGO, "M38 76 44 104", 13)
        + solid(RED, box(11, 48, 28, 32, 9))
        + solid(WHITE, "M36 48Q66 44 86 24V104Q66 84 36 80Z", depth=7)
        + solid(RED, box(82, 20, 13, 88, 6), depth=3)
        + tube(GOLD, "M109 44l6-5M111 64h7M109 84l6 5", 5, 3),
    )


def medal(colour):
    return (
        solid(BLUE, "M24 11H52L76 56H50Z", depth=0)
        + solid(RED, "M104 11H76L52 56H78Z", depth=0)
        + solid(colour, circle(64, 80, 37), depth=6)
        + flat(dark(colour), circle(64, 80, 27))
        + flat(light(colour, 0.65), star(64, 82, 23))
        + gloss("M34 71A31 31 0 0 1 48 53", 4)
    )


def chest_base():
    bands = flat(GOLD, box(24, 0, 13, 128), box(91, 0, 13, 128))
    return (
        solid("#B9703B", box(14, 66, 100, 48, 7), depth=6, inside=line("M14 90H114", 2.5, "#8A4E2B") + bands)
        + solid(GOLD, box(53, 62, 22, 28, 7), depth=3, outline=4)
        + flat(INK, circle(64, 73, 4))
        + line("M64 74v8", 4)
    )


def coin_chest():
    heap = "".join(
        place(x, y, 0.27, coin(), x) for x, y in ((64, 33), (46, 43), (83, 42), (29, 58), (99, 58), (52, 58), (75, 56))
    )
    return (
        solid("#8A4E2B", "M18 66 14 28Q14 14 28 14H100Q114 14 114 28L110 66Z", depth=0)
        + heap
        + chest_base()
        + spark(108, 22, 15)
        + spark(17, 38, 10)
    )


def globe():
    land = flat(
        "#7FD67B",
        "M10 36Q36 14 56 22 62 34 48 42 54 54 40 58 56 66 56 80 50 92 44 108 30 92 30 72 12 64 10 36Z",
        "M80 16Q112 26 118 62 108 66 104 82 96 102 86 96 86 78 74 72 66 58 82 50 68 36 80 16Z",
    )
    return solid(BLUE, circle(64, 64, 52), depth=7, inside=land) + gloss("M23 50A43 43 0 0 1 42 26")


def currencies():
    return {
        "coin": coin(),
        "gem": gem(),
        "fame": fame(),
        "destiny": destiny(),
        "store_point": ticket(),
        "coins_small": coin_stack(48, 94, 5, 29) + place(88, 88, 0.54, coin()) + spark(100, 34, 14),
        "coins_medium": place(62, 58, 0.9, money_bag())
        + coin_stack(104, 109, 3, 17)
        + coin_stack(24, 110, 2, 17)
        + spark(108, 36, 13),
        "coins_large": coin_chest(),
        "gems_pile": place(64, 42, 0.6, gem())
        + place(35, 82, 0.52, gem(), -16)
        + place(88, 86, 0.6, gem(), 12)
        + spark(110, 26, 12),
        "rarity_common": rarity_gem("basic"),
        "rarity_rare": rarity_gem("rare"),
        "rarity_epic": rarity_gem("epic"),
        "rarity_legendary": rarity_gem("legendary"),
    }


def floor_buttons():
    bars = "".join(
        detail(c, box(x, top, 11, 97 - top, 2)) for x, top, c in ((39, 76, BLUE), (58.5, 62, PINK), (78, 44, GREEN))
    )
    boost = place(101, 94, 0.48, bolt())
    return {
        "albums": album(),
        "restock": truck(),
        "shop": stall(),
        "quests": scroll(),
        "upgrades": up_arrow() + spark(108, 24, 15, GOLD) + spark(19, 99, 12, GOLD),
        "packs": place(46, 64, 0.78, small_pack("rare"), -14) + place(79, 66, 0.84, small_pack("legendary"), 12),
        "daily": calendar(),
        "event": party_popper(),
        "magic_circle": magic_circle(),
        "leaderboard": podium(),
        "report": clipboard(bars),
        "mega_blast": megaphone(),
        "call_customer": place(58, 64, 1, person(ORANGE)) + place(99, 95, 0.44, plus_badge()),
        "boost_customer": two_people() + boost,
        "boost_restock": place(58, 60, 0.92, crate()) + place(94, 92, 0.55, stopwatch(RED)),
        "boost_money": place(60, 63, 0.98, money_bag()) + boost,
        "boost_gems": place(60, 60, 0.96, gem()) + boost,
    }


def things():
    heart = "M64 112C30 90 12 70 12 47 12 16 52 10 64 38 76 10 116 16 116 47 116 70 98 90 64 112Z"
    return {
        "hand": hand(),
        "pointer": turn(
            180,
            solid(
                GOLD, polygon([(64, 8), (118, 68), (87, 68), (87, 116), (41, 116), (41, 68), (10, 68)], 0.13), depth=-8
            ),
        )
        + gloss("M51 23V58", 6),
        "trophy": trophy(),
        "crown": crown(),
        "hourglass": hourglass(),
        "crate": crate(),
        "medal_gold": medal(GOLD),
        "medal_silver": medal(STEEL),
        "medal_bronze": medal("#E58F55"),
        "gift": gift(),
        "card": turn(8, card()),
        "person": person(),
        "heart": solid(RED, heart, depth=8) + gloss("M24 47Q24 32 37 30", 6),
        "moon": solid("#FFE07A", "M58 13A52 52 0 1 0 114 78 42 42 0 0 1 58 13Z", depth=7)
        + spark(92, 38, 19)
        + gloss("M21 62Q22 44 34 33"),
        "door": solid(BROWN, "M22 116V50a42 38 0 0 1 84 0V116Z", depth=0)
        + detail(WOOD, "M33 116V51a31 28 0 0 1 62 0V116Z", depth=5)
        + detail(ICE, circle(64, 52, 13))
        + detail(GOLD, circle(83, 85, 5))
        + line("M51 78V108M66 78V108", 3, dark(WOOD)),
    }


def settings():
    link = (
        tube(STEEL, box(12, 47, 58, 34, 17), 11)
        + tube(BLUE, box(58, 47, 58, 34, 17), 11)
        + tube(STEEL, "M53 47a17 17 0 0 1 17 17", 11, 0)
    )
    return {
        "music": solid(PINK, "M42 26 110 12V86H98V42L54 51V98H42Z", oval(34, 99, 20, 16), oval(90, 88, 20, 16))
        + gloss("M51 33 76 28", 4),
        "sound": solid(BLUE, polygon([(12, 45), (36, 45), (70, 14), (70, 114), (36, 83), (12, 83)], 0.12), depth=7)
        + tube(GOLD, "M87 49q10 15 0 30M101 32q24 32 0 64", 7, 4)
        + gloss("M21 54H38L52 41", 4),
        "language": globe(),
        "cloud": solid(ICE, circle(34, 78, 23), circle(60, 54, 30), circle(93, 75, 26), box(34, 70, 60, 31), depth=7)
        + line("M63 88V58M50 70 63 57 76 70", 9, BLUE),
        "mail": solid(CREAM, box(11, 26, 106, 78, 11))
        + line("M15 99 50 64M113 99 78 64", 3)
        + line("M14 31 64 73 114 31", 4.5)
        + detail(RED, circle(64, 72, 10), depth=3),
        "wifi_off": tube(STEEL, "M16 48Q64 4 112 48M36 72Q64 46 92 72", 13)
        + solid(STEEL, circle(64, 98, 12))
        + tube(RED, "M26 18 104 108", 10),
        "edit": turn(
            45,
            solid(
                GOLD,
                "M48 10q0-10 10-10H70q10 0 10 10V100L64 130 48 100Z",
                depth=0,
                inside=flat(dark(GOLD), box(69, 0, 12, 100))
                + flat(PINK, box(40, -4, 48, 24))
                + flat(STEEL, box(40, 20, 48, 10))
                + flat(CREAM, box(40, 98, 48, 40))
                + flat(INK, box(40, 117, 48, 20)),
            )
            + line("M48 30H80M48 98H80", 3),
        ),
        "trash": solid(STEEL, polygon([(26, 40), (102, 40), (94, 117), (34, 117)], 0.1), depth=7)
        + line("M47 58 49 100M64 58V100M81 58 79 100", 6, SLATE)
        + solid(RED, box(18, 24, 92, 16, 7), box(49, 12, 30, 16, 6), depth=4),
        "link": turn(-42, link),
        "bell": solid(ORANGE, circle(64, 104, 13))
        + solid(GOLD, "M16 98C16 88 29 86 29 58a35 37 0 0 1 70 0C99 86 112 88 112 98Z", circle(64, 18, 8), depth=7)
        + gloss("M39 58Q39 40 52 33"),
        "shield": solid(
            BLUE,
            "M64 11Q86 25 110 25C113 72 98 102 64 118 30 102 15 72 18 25Q42 25 64 11Z",
            depth=0,
            inside=flat(dark(BLUE), box(64, 0, 64, 128)),
        )
        + line("M43 64 58 79 86 47", 12, WHITE),
        "warning": solid(GOLD, polygon([(64, 6), (124, 112), (4, 112)], 0.13), depth=7)
        + line("M64 46V74", 12)
        + flat(INK, circle(64, 94, 7)),
    }


def pictures():
    icons = currencies() | floor_buttons() | things() | settings()
    return {f"icons/{name}": drawing for name, drawing in icons.items()}
