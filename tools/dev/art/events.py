"""The emblem of each special event, and the token that the player collects in it."""

from props import *


def crystal(colour):
    return solid(
        colour,
        "M64 8 88 34 82 116H46L40 34Z",
        depth=0,
        inside=flat(light(colour, 0.55), "M64 8 56 38 57 116H30V8Z") + flat(dark(colour), "M64 8 73 38 71 116H100V8Z"),
    )


def crystals():
    return (
        place(36, 76, 0.66, crystal(PINK), -28)
        + place(92, 76, 0.66, crystal(VIOLET), 28)
        + place(64, 60, 0.98, crystal(CYAN))
        + spark(24, 28, 12)
        + spark(102, 24, 9)
    )


def pumpkin():
    carving = detail(
        "#FFF08A",
        "M38 70 48 54 57 70Z",
        "M90 70 80 54 71 70Z",
        "M34 81 48 86 53 93 59 87H69L75 93 80 86 94 81C88 108 40 108 34 81Z",
    )
    return (
        solid(GREEN, "M56 36Q56 18 68 11L78 19Q70 24 72 36Z", depth=3)
        + solid("#F47C2C", oval(38, 73, 28, 38), oval(90, 73, 28, 38), depth=5)
        + solid(ORANGE, oval(64, 73, 28, 41), depth=4, outline=0)
        + carving
        + gloss("M20 62Q22 50 30 45", 4)
    )


def snowman():
    return (
        solid(WHITE, oval(64, 112, 40, 24))
        + solid(WHITE, circle(64, 64, 34))
        + tube(RED, "M38 90Q64 104 90 90M82 96l4 16", 9, 3.5)
        + solid(BLUE, "M36 40C38 8 90 8 92 40Z", depth=4)
        + solid(ICE, box(31, 35, 66, 12, 6), depth=3, outline=4)
        + detail(WHITE, circle(64, 12, 7))
        + flat(INK, oval(51, 61, 4, 5), oval(77, 61, 4, 5))
        + line("M53 79q11 9 22 0", 3)
        + detail(ORANGE, "M62 66 82 71 62 74Z")
        + flat(PINK, oval(42, 72, 5, 3.5), opacity=0.6)
    )


def sweet():
    stripes = line("M40 90 62 30M64 98 86 38", 10, CREAM)
    return turn(
        -28,
        pair(solid(VIOLET, "M40 64 11 41Q4 52 10 58 3 64 10 70 4 76 11 87Z", depth=4))
        + solid(ORANGE, oval(64, 64, 32, 28), depth=6, inside=stripes),
    )


def token_card(colour, sign):
    return turn(
        8,
        solid(CREAM, box(24, 12, 80, 104, 10), depth=3)
        + solid(colour, box(31, 19, 66, 90, 6), outline=0, depth=7)
        + place(64, 64, 0.52, sign),
    )


def emblem(ground, ribbon, subject):
    disc = circle(64, 58, 46)
    tails = pair(solid(dark(ribbon), "M30 98H5L12 108 5 118H30Z", depth=0))
    banner = solid(ribbon, "M20 94Q64 104 108 94V113Q64 123 20 113Z", depth=3) + flat(
        CREAM, star(64, 109, 8), star(45, 107.5, 5.5), star(83, 107.5, 5.5)
    )
    drawing = (
        tails
        + solid(GOLD, circle(64, 58, 52), depth=3)
        + detail(ground, disc, inside=flat(WHITE, rays(64, 58, 60, 12), opacity=0.14))
        + place(64, 58, 0.72, subject)
        + banner
    )
    return Picture(place(128, 128, 2, drawing), 256, 256)


def pictures():
    return {
        "events/emblem_1": emblem(INDIGO, PINK, crystals()),
        "events/token_1": token_card(INDIGO, gem()),
        "events/emblem_2": emblem("#54317A", GREEN, pumpkin()),
        "events/token_2": sweet(),
        "events/emblem_3": emblem("#2F6FC4", RED, snowman()),
        "events/token_3": token_card(BLUE, snowflake(width=11)),
    }
