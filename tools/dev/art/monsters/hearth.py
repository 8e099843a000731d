"""Lions, wolves and cats."""

from .kit import *


def lions():
    """The mane catches: a smudge of coal, a ring of embers, a blaze, the sun."""
    tan = "#FFC266"

    def head(coat, mood, roar=False):
        return (
            both(part(coat, circle(-29, -26, 12), on=dots(dark(ORANGE), "-29,-25,6")))
            + part(
                coat,
                sym("0,-33 -30,-24 -39,6 -26,29 0,36"),
                on=mark(CREAM, oval(0, 23, 21, 16)) + mark(LAVA, sym("0,-12! -5,-22 0,-31!")),
            )
            + eyes(0, -2, 18, 9.5, ORANGE, mood)
            + muzzle(0, 14, 1.05, roar, "#8A3A3A")
        )

    yield "Cubcoal", (
        part(tan, "40,44,4 64,36,4 68,14,3")
        + orb(68, 10, 9, COAL)
        + part(tan, oval(16, 42, 34, 22), "36,48,10 42,64,9")
        + part(tan, "-22,44,9 -32,62,10")
        + part(tan, "2,46,9 0,64,10")
        + toes("-32,71 0,73 42,72")
        + at(-12, 0, part(COAL, shag(0, -32, 18, 14, 7), on=glow(0, -28, 14, LAVA)) + head(tan, BABY), 1.1, -8)
    )
    yield "Singemane", (
        part(tan, "24,70,5 58,62,4 64,34,4")
        + flame(64, 34, 26, 5)
        + part(tan, "0,16,22 0,54,28", on=mark(CREAM, oval(0, 44, 14, 24)))
        + both(part(tan, "-26,60,14 -38,78,9"))
        + part(tan, "12,36,9 13,78,10")
        + toes("13,87")
        + part("#C9503C", shag(0, -12, 58, 54, 12), on=glow(0, -12, 62, ORANGE))
        + part(tan, "-18,40,9 -44,42,9 -56,26,11")
        + at(0, -12, head(tan, BRIGHT), 1, 6)
    )
    yield "Blazeroar", (
        part(tan, "70,20,6 96,4,5 94,-26,4")
        + flame(94, -24, 34, 5)
        + part(dark(tan), "-44,34,13 -70,60,10 -84,78,11 | 50,34,14 44,58,9 44,80,10")
        + part(
            tan,
            "-16,22,33 58,26,23",
            "-8,36,17 -14,62,12 -22,84,13 | 62,32,20 82,60,10 82,84,11",
            on=ink("34,4 40,18 | 50,4 56,18", 5, LAVA),
        )
        + toes("-22,96 82,94")
        + corona(-34, -10, 34, 46, range(-168, 180, 28))
        + at(-36, -8, head(tan, KEEN, True), 1.08, -6)
    )
    ivory = "#FFE7AD"
    yield "Sunmonarch", (
        part("#C23A55", sym("0,0 -56,20 -84,70 -100,112! 0,108"), on=both(ink("-58,24 -84,70 -100,112", 12, WHITE)))
        + both(part(ivory, "-44,80,22 -62,104,12"))
        + part(ivory, "0,30,40 0,74,32")
        + both(part(ivory, "-24,46,16 -24,84,13 -26,104,16", on=ink("-42,86 -6,86", 8, GOLD)) + toes("-26,119"))
        + fan(spike, 0, -26, 62, 44, range(-105, 106, 30), YELLOW)
        + corona(0, -26, 42, 52, range(-120, 121, 30))
        + part(
            ORANGE,
            sym("0,-84 -44,-68 -62,-24! -52,-22! -58,12! -42,8! -38,42! -22,32! 0,66!"),
            on=glow(0, -16, 66, GOLD),
        )
        + orb(0, 38, 8, CYAN)
        + at(0, -22, head(ivory, KEEN) + crown(0, -28, 32), 1.18)
    )


def wolves():
    """An ash-grey pup whose embers burn blue by the end."""
    ash, soot = "#A9A6C4", "#6C6690"

    def head(coat, mood, ear, accent=LAVA, roar=False):
        return (
            both(part(coat, ear, on=mark(accent, "-20,-24! -33,-48! -35,-18!")))
            + part(
                coat,
                sym("0,-33 -28,-24 -38,-4! -50,6! -40,10! -48,22! -30,22! -14,34 0,38"),
                on=mark("#F1EEFA", sym("0,-8! -9,6 -24,12 -50,10! -40,40! 0,44"))
                + both(mark(accent, oval(-15, -19, 5, 3))),
            )
            + eyes(0, -3, 18, 9.5, accent, mood)
            + muzzle(0, 15, 1.15, roar)
        )

    pricked = "-8,-28! -22,-48 -38,-60! -43,-36 -36,-10!"
    yield "Ashpup", (
        part(ash, "44,16,7 60,0,10 58,-22,0", on=glow(58, -20, 26, LAVA))
        + part(ash, "0,42,20 36,26,20", "42,32,12 50,60,8")
        + part(ash, "-24,52,9 -48,64,8")
        + part(ash, "6,54,9 -10,68,8")
        + toes("50,67")
        + at(
            -18,
            14,
            head(ash, BABY, "-10,-30! -34,-42 -54,-22 -50,-2! -34,-12!") + part(PINK, "0,27,4 0,33,4.5"),
            1.05,
            -12,
        )
    )
    yield "Soothound", (
        cloud(80, -36, 18, STEEL)
        + part(soot, "48,20,7 70,6,11 72,-22,0", on=glow(72, -18, 28, LAVA))
        + part(dark(soot), "-2,36,9 4,80,7 | 36,36,9 32,80,7")
        + part(soot, "-12,24,23 40,26,18", "-20,34,10 -26,82,8 | 46,30,14 60,58,8 58,82,8", on=hooves("#F1EEFA", 70))
        + part(RED, "-48,4! 4,2! -6,22 -26,38! -42,22")
        + at(-22, -20, head(soot, BRIGHT, pricked, roar=True), 0.98, 6)
    )
    yield "Brandhowl", (
        blaze("50,66,62,50 46,60,66,22")
        + part(STONE, facets("-72,108 -58,86 66,86 84,108"))
        + blaze("4,-34,44,55 12,-10,48,65 20,14,42,65")
        + part(dark(soot), "-36,24,10 -44,82,9")
        + part(
            soot,
            "-16,-34,21 -14,14,29 22,58,28",
            "-16,30,12 -18,82,10 | 30,78,10 6,82,8",
            on=ink("14,50 26,42! 26,60! 40,52", 4.5, GOLD),
        )
        + toes("-18,91 -44,90")
        + part("#F1EEFA", "-36,-36! -14,-20 -6,6! -16,2! -18,28! -28,18! -38,34! -42,12! -50,14! -44,-10")
        + at(
            -18,
            -50,
            part(dark(soot), "2,-20,11 16,-54,0")
            + part("#F1EEFA", "-6,16,12 -44,24,6")
            + mark("#7A2447", "-46,8! -10,6! -44,20!")
            + spike(-40, 10, 10, 180, WHITE)
            + part(
                soot,
                "30,-8 12,-28 -14,-24 -28,-12 -54,-8 -56,6 -44,11 -14,10! -4,26 16,28! 34,28! 28,16! 42,10!",
                on=mark("#F1EEFA", "-60,2! -20,2 10,12 44,8! 30,40! -60,30!"),
            )
            + part(soot, "16,-14,12 28,-34,9 38,-52,0", on=mark(LAVA, "20,-20,5 34,-44,0"))
            + orb(-54, -5, 6, COAL)
            + eye(-4, -6, 11, GOLD, KEEN, -1)
            + flame(-58, 18, 30, -88),
            1.05,
            32,
        )
    )
    night = "#6A66AD"
    yield "Pyrewulf", (
        blaze("76,14,50,55 72,0,96,10 36,-4,76,12 4,-24,90,8", SPIRIT_FIRE)
        + blaze("-86,90,30,-35 88,94,32,40", SPIRIT_FIRE)
        + part(dark(night), "-50,40,14 -72,66,11 -80,94,12 | 52,40,15 46,68,10 44,94,10")
        + part(
            night,
            "-22,28,36 58,30,24",
            "-12,44,19 -12,74,13 -18,100,14 | 64,36,22 86,68,11 82,98,12",
            on=ink("26,16 38,28! 28,40 | 46,18 58,30! 48,42", 5, CYAN) + hooves("#CDF3FF", 88),
        )
        + toes("-18,113 82,109")
        + corona(-40, -12, 30, 50, (-120, 120, -88, 88, -56, 56, -20, 20), SPIRIT_FIRE)
        + part("#F1EEFA", shag(-40, 22, 42, 38, 11))
        + crystal(-40, 34, 22, 180, CYAN)
        + at(-40, -16, head(night, KEEN, pricked, CYAN, True) + part(GOLD, sym("0,-46! -8,-32! -20,-32! 0,-12!")), 1.15)
    )


def cats():
    """Keepers of the light: wick, candlestick, lantern, bonfire."""
    wax = "#FFF1DC"

    def head(coat, mood, iris, tuft=False, on=""):
        ear = part(coat, "-10,-26! -26,-42 -40,-48! -42,-28 -36,-8!", on=mark("#FFA8A0", "-20,-24! -36,-40! -35,-18!"))
        return (
            both((flame(-39, -44, 22, -18) if tuft else "") + ear)
            + part(coat, sym("0,-31 -30,-22 -43,6 -28,26 0,30"), on=on)
            + eyes(0, 0, 19, 10, iris, mood)
            + muzzle(0, 13, 0.65, nose=dark(PINK))
            + both(ink("-36,10 -54,6 | -36,16 -52,19", 2))
        )

    def wick(length):
        return ink("0,-30 0,-40", 3.5) + flame(0, -39, length)

    drips = mark("#FFB870", "-44,-40! 44,-40! 36,-14 26,-20 16,-16 8,-22 0,-10 -8,-22 -20,-17 -34,-18")
    yield "Wickitten", (
        part(wax, oval(16, 30, 46, 26), on=mark("#FFB870", oval(40, 12, 22, 14)))
        + part("#FFB870", "58,34,8 46,54,8 14,56,6")
        + part(wax, oval(-34, 48, 11, 8))
        + part(wax, oval(-10, 50, 11, 8))
        + at(-16, 10, wick(26) + head(wax, BABY, ORANGE, on=drips), 1.05, -8)
    )
    yield "Candlepurr", (
        ink(circle(-58, 70, 12), 11)
        + ink(circle(-58, 70, 12), 5, GOLD)
        + part(wax, "20,68,7 52,56,7 50,24,6 62,4,6")
        + flame(63, -2, 20, 10)
        + part(GOLD, oval(0, 82, 54, 12))
        + part(
            wax,
            sym("0,0 -20,8 -28,50 -32,76 0,82"),
            on=mark("#FFB870", "-30,0! 30,0! 24,40 14,30 6,46 -4,30 -16,42 -26,30"),
        )
        + ink("0,58 0,80 | -15,60 -15,79 | 15,60 15,79", 2.4)
        + part(RED, "-20,14,4 0,19,4 20,14,4")
        + orb(0, 25, 6, GOLD)
        + at(0, -14, wick(34) + head(wax, BRIGHT, GREEN, on=drips), 1, 5)
    )
    ginger = "#F2A35C"
    ruff = both(part(wax, "-30,-4! -56,18! -44,20! -48,38! -16,26!"))
    lantern = (
        part(RED, oval(0, 0, 22, 24), on=glow(0, 0, 24, YELLOW) + ink(oval(0, 0, 10, 24), 1.8, LAVA))
        + part(COAL, "-9,-24,3.5 9,-24,3.5 | -9,24,3.5 9,24,3.5")
        + part(GOLD, "0,29,2 0,42,4")
    )
    yield "Lanternlynx", (
        part(ginger, "56,30,8 92,8,7 98,-50,6 78,-88,6 50,-84,4")
        + ink("50,-82 50,-66", 3)
        + at(50, -42, lantern)
        + part(dark(ginger), "-36,44,10 -64,56,8 -78,74,9 | 42,44,11 34,68,8 30,90,8")
        + part(
            ginger,
            "-24,36,25 50,38,21",
            "-16,46,13 -22,90,10 | 54,42,18 74,68,9 72,90,9",
            on=dots(BROWN, "12,28,4 28,36,4 44,28,4 58,42,4 12,46,3 66,60,3") + hooves(wax, 82),
        )
        + toes("-22,99 72,98")
        + at(
            -40,
            0,
            ruff
            + head(
                ginger,
                KEEN,
                GREEN,
                True,
                mark(wax, oval(0, 22, 20, 14)) + ink("0,-30 0,-18 | -10,-29 -8,-20 | 10,-29 8,-20", 3, BROWN),
            ),
            1,
            -5,
        )
    )
    char = "#74609C"
    yield "Bonfeline", (
        blaze("-54,80,84,-40 54,80,84,40 -44,50,116,-22 44,50,116,22 0,0,122,0")
        + part(BROWN, "-76,108,10 60,88,10")
        + part(WOOD, "76,108,10 -60,88,10")
        + both(orb(-78, 108, 9, CREAM))
        + part(char, "24,80,9 62,68,8 66,34,7 52,18,6")
        + part(
            char, sym("0,-10 -24,0 -30,40 -42,72 -34,92 0,92"), on=both(ink("-42,60 -28,66 | -42,76 -28,78", 4, GOLD))
        )
        + both(part(char, "-12,36,10 -12,88,10", on=hooves(GOLD, 80)))
        + part(GOLD, "-30,4! 0,12 30,4! 22,28 0,38 -22,28")
        + orb(0, 26, 7, RED)
        + at(
            0,
            -22,
            head(char, CALM, GOLD, True, mark(light(char, 0.3), oval(0, 22, 18, 13))) + diadem(0, -20, 22, RED),
            1.22,
        )
    )


FAMILIES = (lions, wolves, cats)
