"""The creatures printed on the wrappers, one for each kind of pack."""

from pen import *


def eyes(y, gap=17, iris=INK, size=1):
    drawing = ""
    for x in (64 - gap, 64 + gap):
        drawing += (
            flat(INK, oval(x, y, 8.5 * size, 10.5 * size))
            + flat(iris, oval(x, y + 4 * size, 5.5 * size, 4.5 * size))
            + flat(
                WHITE, circle(x - 2.5 * size, y - 4 * size, 3.6 * size), circle(x + 3 * size, y + 3 * size, 1.5 * size)
            )
        )
    return drawing


def blush(y, gap=29):
    return flat(PINK, oval(64 - gap, y, 7, 4.5), oval(64 + gap, y, 7, 4.5), opacity=0.65)


def grin(y, w=9):
    mouth = f"M{64 - w} {y}Q64 {y + 2} {64 + w} {y}C{64 + w} {y + w * 1.4:.1f} {64 - w} {y + w * 1.4:.1f} {64 - w} {y}Z"
    return solid("#7A2748", mouth, depth=0, outline=1.8, inside=flat(PINK, oval(64, y + w * 1.15, w * 0.7, w * 0.55)))


def seedling():
    leaves = (
        solid(GREEN, "M64 34C62 14 44 4 28 10 30 28 46 36 64 34Z", depth=4)
        + line("M42 19 60 31", 2)
        + solid(MINT, "M64 34C66 10 88 0 106 6 102 28 84 38 64 34Z", depth=4)
        + line("M90 16 68 31", 2)
    )
    return (
        leaves
        + pair(solid("#E9CD8A", oval(42, 113, 13, 8), depth=3) + solid("#F8EDB5", "M24 74C8 66 4 78 20 90Z", depth=2))
        + solid(
            "#F8EDB5",
            "M64 32C74 44 110 48 110 82 110 106 90 114 64 114S18 106 18 82C18 48 54 44 64 32Z",
            depth=7,
            inside=flat("#9EDB6F", "M0 20H128V64Q108 74 98 60 84 70 76 56 64 68 52 56 44 70 30 60 20 74 0 64Z"),
        )
        + eyes(80, 18, GREEN)
        + blush(93, 31)
        + grin(92, 7)
    )


def pond_sprite():
    gills = "".join(
        turn(a, solid(PINK, "M34 74C22 62 6 64 0 74 6 84 22 84 34 74Z", depth=3), 44, 74) for a in (52, 20, -14)
    )
    return (
        pair(gills)
        + solid(CYAN, "M52 44C50 26 62 14 78 10 72 22 80 32 78 44Z", depth=4)
        + solid(
            "#C6F1FF",
            oval(64, 76, 45, 38),
            depth=7,
            inside=flat(CYAN, circle(64, 49, 5), circle(51, 51, 3), circle(77, 51, 3)),
        )
        + eyes(76, 21, BLUE)
        + blush(90, 32)
        + line("M54 89q5 7 10 1 5 6 10-1", 2.8)
        + gloss("M31 62Q35 53 42 50", 3)
    )


def night_imp():
    wing = solid(PINK, "M34 74C26 52 10 44-4 48-2 60-6 72-8 82Q2 76 8 90 18 84 28 100Z", depth=4) + line(
        "M2 54 9 84", 2
    )
    ear = solid("#6650B8", "M26 62C18 42 20 22 26 8 42 16 54 30 58 44Z", depth=3) + flat(
        PINK, "M31 48Q27 34 30 22 42 30 46 41Z"
    )
    return (
        pair(wing + ear)
        + solid(
            "#6650B8",
            oval(64, 76, 43, 39),
            depth=6,
            inside=flat("#EBDDFF", oval(46, 82, 22, 22), oval(82, 82, 22, 22), oval(64, 100, 30, 18)),
        )
        + detail(GOLD, "M64 44 70 53 64 62 58 53Z")
        + eyes(79, 18, VIOLET)
        + grin(95, 9)
        + pair(flat(WHITE, "M56 95h6l-3 6Z"))
    )


def sun_lion():
    return (
        solid(RED, star(64, 70, 68, 0.74, 11, 0.3), depth=6)
        + flat(ORANGE, star(64, 71, 56, 0.78, 11, 0.3))
        + pair(solid("#FFD96B", circle(35, 47, 10), depth=2) + flat(PINK, circle(35, 47, 5)))
        + solid("#FFD96B", oval(64, 75, 38, 34), depth=5, inside=flat(CREAM, oval(64, 94, 19, 14)))
        + eyes(73, 17, ORANGE, 0.9)
        + grin(93, 7)
        + flat(INK, polygon([(57, 83), (71, 83), (64, 92)], 0.25))
        + blush(87, 27)
        + solid(GOLD, "M47 44 43 18 55 28 64 12 73 28 85 18 81 44Q64 40 47 44Z", depth=3)
        + detail(CYAN, "M64 28 68 33 64 38 60 33Z")
    )


def ghost():
    sheet = (
        "M22 60C22 30 40 10 64 10S106 30 106 60Q116 54 121 60C120 72 112 80 106 82 106 96 110 106 116 114 104 120 96 116 88 108"
        "Q78 124 64 110 50 124 40 108 30 120 18 112 22 98 22 82C16 80 8 72 7 60Q12 54 22 60Z"
    )
    return solid("#F0FBFF", sheet, depth=7) + eyes(54, 17, CYAN) + blush(69, 28) + grin(69, 8)
