"""The four ancient artifacts and the magic circle that they complete."""

from props import *


def jewel(colour, x, y, r):
    return detail(colour, circle(x, y, r), depth=r / 4) + flat(WHITE, circle(x - r * 0.35, y - r * 0.35, r * 0.25))


def sun_disc():
    dots = flat(CREAM, *(circle(*polar(64, 64, 29, a), 1.8) for a in range(0, 360, 20)))
    return (
        turn(22.5, solid(ORANGE, star(64, 64, 54, 0.6, 8, 0.1), depth=2))
        + solid(GOLD, star(64, 64, 62, 0.52, 8, 0.08), depth=3)
        + solid("#F2A428", circle(64, 64, 34), depth=3)
        + dots
        + solid("#FFE58A", circle(64, 64, 23), depth=3, outline=3)
        + pair(line("M50 62q5 5 10 0", 2) + flat(PINK, oval(50, 70, 4, 2.5), opacity=0.7))
        + line("M59 73q5 5 10 0", 2)
        + jewel(RED, 64, 50, 3.5)
    )


def moon_chalice():
    silver = "#D5DEF7"
    return (
        solid("#FFEFA8", "M62 6A17 17 0 1 0 81 28 14 14 0 0 1 62 6Z", depth=2.5)
        + pair(tube(silver, "M34 54C12 46 12 78 42 78", 4, 2.8))
        + solid(
            silver,
            "M30 47H98C98 72 86 84 70 88V102Q74 110 88 113V120H40V113Q54 110 58 102V88C42 84 30 72 30 47Z",
            depth=4,
            inside=line("M28 60Q64 76 100 60", 9, "#5568C9"),
        )
        + solid(CYAN, oval(64, 47, 34, 6), depth=-2)
        + detail(GOLD, box(53, 92, 22, 6, 3))
        + jewel(CYAN, 64, 69, 7)
        + pair(jewel(GOLD, 44, 65, 2.6))
        + gloss("M46 46h14", 2)
    )


def star_key():
    return turn(
        35,
        solid(GOLD, box(59, 50, 10, 76, 5), "M66 98H88V106H80V112H88V120H66Z", depth=2.5)
        + detail(ORANGE, box(54, 70, 20, 6, 3))
        + solid(INDIGO, circle(64, 37, 27), depth=3)
        + line(circle(64, 37, 23), 1.5, GOLD)
        + solid(GOLD, star(64, 37, 36), depth=3)
        + detail(RED, star(64, 37, 19), depth=2.5)
        + flat(WHITE, twinkle(60, 33, 6)),
    )


def age_glass():
    return (
        pair(tube(GOLD, "M31 24C16 44 32 52 22 64 32 76 16 84 31 104", 4, 2.8))
        + place(64, 64, 0.92, hourglass(GOLD, "#4FDB9A"))
        + jewel(GREEN, 64, 17, 7)
        + jewel(GREEN, 64, 110, 5)
        + pair(jewel(GREEN, 21, 64, 4))
        + flat(WHITE, twinkle(70, 92, 5), twinkle(62, 48, 4))
    )


def artifact(drawing, aura):
    glints = flat(WHITE, twinkle(48, 70, 20), twinkle(356, 96, 14), twinkle(346, 330, 20), twinkle(62, 336, 12))
    return Picture(halo(200, 200, 200, aura) + glints + place(200, 200, 2.8, drawing), 400, 400)


def magic_circle():
    runes = (
        "M-9 12 0-12 9 12M-5 4H5",
        "M0-12V12M-9-6 0 2 9-6",
        "M0-12 9 0 0 12-9 0Z",
        "M-8-12V12L8 0Z",
        "M-9-10H9L-9 10H9",
        circle(0, 0, 9) + "M0-14V14",
    )
    pale = light(VIOLET, 0.6)
    drawing = (
        halo(400, 400, 400, VIOLET)
        + flat("#32246B", circle(400, 400, 376), opacity=0.92)
        + halo(400, 400, 330, VIOLET, 0.8)
    )
    drawing += (
        line(circle(400, 400, 376), 10, GOLD)
        + line(circle(400, 400, 360), 3, pale)
        + line(circle(400, 400, 304), 6, GOLD)
    )
    drawing += "".join(
        transform(f"rotate({i * 12} 400 400) translate(400 68)", line(runes[i * 5 % 6], 4, pale)) for i in range(30)
    )
    drawing += "".join(
        line(polygon([polar(400, 400, 302, a + start) for a in range(0, 360, 90)]), 5, pale) for start in (0, 45)
    )
    drawing += (
        line(circle(400, 400, 212), 3, pale)
        + line(circle(400, 400, 104), 6, GOLD)
        + line(star(400, 400, 208, 0.5, 8, 0), 3, pale, 0.7)
    )
    drawing += flat(GOLD, *(circle(*polar(400, 400, 304, a), 13) for a in range(0, 360, 45)))
    return Picture(drawing + halo(400, 400, 120, WHITE, 0.7) + flat(WHITE, star(400, 400, 84, 0.3, 4, 0.1)), 800, 800)


def pictures():
    return {
        "artifacts/1": artifact(sun_disc(), GOLD),
        "artifacts/2": artifact(moon_chalice(), CYAN),
        "artifacts/3": artifact(star_key(), PINK),
        "artifacts/4": artifact(age_glass(), MINT),
        "artifacts/circle": magic_circle(),
    }
