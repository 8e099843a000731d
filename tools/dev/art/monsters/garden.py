"""Snails, beetles, bees and cacti."""

from .kit import *


def snails():
    """It carries its hearth about: a coal, a brick kiln, a lava flow, a volcano."""
    flesh = "#FFD9A0"

    def head(colour, mood, stalk):
        return (
            both(part(colour, f"-12,-20,4 -18,{-22 - stalk},3") + orb(-19, -26 - stalk, 6.5, LAVA))
            + part(colour, oval(0, 0, 32, 28))
            + eyes(-2, -2, 15, 9, LAVA, mood)
            + (smile if mood == CALM else grin)(-2, 12, 6)
        )

    def coil(x, y, r, colour, seam):
        return part(colour, circle(x, y, r), on=ink(spiral(x, y, r * 0.85, 2), r / 7, seam))

    yield "Smoldi", (
        part(flesh, "-28,10,17 -20,36,15 24,42,11 66,44,0")
        + flame(30, -20, 24, 14)
        + coil(26, 8, 32, COAL, ORANGE)
        + at(-28, 0, head(flesh, BABY, 10), 1.1, -8)
    )
    courses = ink(
        "-20,-12 80,-12 | -20,10 80,10 | 16,-12 16,-34 | 44,-12 44,-34 | 0,-12 0,10 | 60,-12 60,10 | " "-20,30 80,30",
        2.4,
        CREAM,
    )
    yield "Kilnshell", (
        cloud(56, -82, 18, STEEL)
        + part("#A84A3C", facets("36,-30 38,-64 58,-64 60,-20"))
        + part(COAL, "36,-64,4 60,-64,4")
        + part(flesh, "-46,-10,16 -42,40,19 10,54,13 94,56,0")
        + part("#D9694A", "-20,44! -14,-14 28,-42 72,-14 78,44!", on=courses)
        + part(INK, "8,44! 10,12 30,0 50,12 52,44!")
        + flame(30, 38, 32)
        + at(-46, -20, head(flesh, BRIGHT, 20), 1.05, 5)
    )
    hot = "#FFB054"
    yield "Lavaslide", (
        part(LAVA, "-84,62,8 -30,72,12 50,68,13 96,56,10 108,30,0", on=ink("-70,68 -20,74 | 30,72 84,62", 4, YELLOW))
        + blaze("50,-30,54,60 66,-4,50,80 24,-44,48,35")
        + part(hot, "-66,-8,19 -44,38,24 16,54,14 86,44,0", on=mark(CREAM, "-84,0,8 -62,46,12 0,68,8"))
        + fan(spike, 22, 0, 44, 22, (-40, -5, 30, 65, 100), SLATE)
        + coil(22, 0, 50, COAL, LAVA)
        + ink(spiral(22, 0, 42.5, 2), 2.4, YELLOW)
        + at(-66, -18, head(hot, KEEN, 26), 1.05, -14)
    )
    lava = mark(LAVA, "0,-84! 66,-84! 62,-44 52,-56 46,-22 36,-28 32,-54 22,-40 14,-56 4,-50")
    yield "Volcoil", (
        cloud(-6, -104, 24, SLATE)
        + cloud(76, -100, 26, SLATE)
        + blaze("24,-66,46,-32 44,-66,46,32 34,-66,66,0")
        + part(LAVA, fluff(10, 98, 104, 13, 14), on=ink("-70,102 -20,104 | 30,104 90,100", 4, YELLOW))
        + part(
            hot,
            "-62,-10,22 -60,56,28 0,82,20 112,88,0",
            on=mark(CREAM, "-78,10,10 -78,64,13 -20,98,9")
            + ink("-90,34 -68,34 | -92,52 -68,50 | -86,72 -64,66", 2, ORANGE),
        )
        + part("#7A5560", "-26,50! -6,-10 14,-70! 34,-66 54,-70! 76,-10 104,50! 40,70", on=lava)
        + coil(42, 36, 48, COAL, GOLD)
        + each(crystal, "90,14,28,50 84,-4,22,30", LAVA)
        + corona(-62, -16, 26, 36, (-140, 140, -105, 105, -70, 70))
        + at(-62, -18, head(hot, CALM, 30) + crystal(0, -20, 22, 0, RED), 1.18)
    )


def beetles():
    """A grub that hardens into horn, iron and gemstone."""
    grub = "#FFF0C9"
    yield "Nubgrub", (
        "".join(
            part(GOLD, oval(x, y + r, 5, 6)) + part(grub, circle(x, y, r), on=dots(ORANGE, f"{x + 6},{y},3"))
            for x, y, r in ((66, 8, 13), (56, 28, 18), (32, 34, 22), (4, 30, 25))
        )
        + part(BROWN, "-22,-28,8 -25,-44,6")
        + part(grub, oval(-20, 0, 38, 34), on=mark(WOOD, oval(-20, -36, 40, 20)))
        + eyes(-22, 2, 17, 9.5, BROWN, BABY)
        + grin(-22, 16, 5)
    )
    clay = "#C9834A"
    yield "Clodhorn", (
        part(COAL, "-6,30,6 -20,46,5 -18,62,4 | 24,34,6 26,50,5 18,64,4 | 54,28,6 70,42,5 68,62,4")
        + part(
            clay,
            "-20,30! -14,-16 28,-34 68,-14 78,30! 30,40",
            on=ink("10,-30 36,-4 42,38", 2.6) + dots(YELLOW, "56,4,6 14,12,7 40,-20,4"),
        )
        + part(dark(clay), "-38,-12,11 -52,-40,8 -48,-64,6 | -48,-58,6 -64,-74,0 | -48,-58,6 -32,-76,0")
        + part(WOOD, oval(-34, 12, 36, 30))
        + eyes(-37, 10, 16, 9.5, GREEN)
        + grin(-37, 25, 6)
    )
    iron = "#8794BF"
    yield "Ironpinch", (
        both(
            part(
                COAL,
                "-24,60,9 -46,76,7 -46,98,6 -62,100,4 | -34,40,7 -72,46,6 -82,68,0 | -34,14,8 -70,16,7 " "-88,-4,6",
            )
            + claws(-88, -4, 20, -30, STEEL)
            + part(dark(iron), "-4,-6! -48,-2 -62,46 -42,84! -10,60")
        )
        + part(WOOD, oval(0, 44, 32, 40), on=ink("-32,36 0,42 32,36 | -30,54 0,60 30,54 | -22,70 0,75 22,70", 2.4))
        + both(
            part(iron, oval(-38, 10, 20, 15), on=dots(WHITE, "-46,10,2.4 -36,14,2.4"))
            + part(
                STEEL,
                "-12,-36! -40,-42 -58,-70 -48,-102 -14,-116! -32,-96 -36,-86! -20,-84! -37,-72! "
                "-34,-64! -18,-64! -20,-52 -4,-46!",
            )
        )
        + part(iron, sym("0,-46 -32,-38 -40,-10 -24,14 0,18"), on=dots(WHITE, "0,-36,2.6 -14,-35,2.4 14,-35,2.4"))
        + eyes(0, -12, 18, 10.5, ORANGE, KEEN)
        + ink("-7,6 7,6")
    )
    emerald = "#2FBF8F"
    yield "Gemgoliath", (
        both(
            part("#D6F7FF", "-20,10! -70,14 -118,52! -84,66 -40,46", on=ink("-30,20 -104,52", 2, CYAN))
            + part(
                emerald,
                "-16,-6! -48,-58 -106,-70! -116,-24 -80,14 -36,22",
                on=glow(-100, -50, 44, VIOLET) + ink("-106,-70 -116,-24 -80,14 -36,22", 11, GOLD),
            )
            + each(crystal, "-58,-54,28,10 -82,-62,34,-12", PINK)
            + part(INDIGO, "-24,66,13 -48,84,11 -48,106,9 -68,108,5 | -36,24,12 -66,44,10 -62,66,10")
            + claws(-62, 70, 22, 180, GOLD)
        )
        + part(INDIGO, oval(0, 50, 42, 46), on=ink("-40,68 0,78 40,68 | -30,84 0,91 30,84", 4, GOLD))
        + part(
            PINK,
            facets("-14,28 14,28 24,42 0,68 -24,42", 0),
            on=mark(light(PINK), "-14,28! 0,28! -8,42! 0,68! -24,42!"),
        )
        + both(part(GOLD, "-24,-24,8 -46,-42,7 -40,-72,0"))
        + part(emerald, sym("0,-42 -34,-32 -43,-4 -26,22 0,26"))
        + eyes(0, -4, 19, 11, PINK, KEEN)
        + smile(0, 14, 7)
        + part(GOLD, sym("0,-100! -12,-106 -28,-126! -28,-100 -9,-80 -10,-46 -14,-30! 0,-20!"))
        + crystal(0, -98, 32, 0, CYAN)
        + orb(0, -38, 5, PINK)
    )


def bees():
    """From a fuzzy worker to a lancer and a queen in a honeycomb gown."""
    honey, band, glass = "#FFD043", "#6B4A5A", "#DFF6FF"

    def head(mood):
        return (
            both(ink("-9,-24 -14,-40 -24,-44", 3) + orb(-26, -44, 5, ORANGE))
            + part(honey, oval(0, 0, 34, 29), on=mark(band, sym("0,-14! -12,-22 -34,-20! 0,-40")))
            + eyes(-1, 1, 16, 9.5, BLUE, mood)
            + (grin if mood == BRIGHT else smile)(-1, 15, 5)
        )

    def wing(x, y, length, angle):
        return at(
            x,
            y,
            part(
                glass, sym("0,-60 -16,-48 -13,-20 0,0!"), on=ink("0,-4 0,-46 | 0,-24 -8,-36 | 0,-24 8,-36", 1.6, BLUE)
            ),
            length / 60,
            angle,
        )

    yield "Buzzbit", (
        both(ink("-10,-36 -16,-52", 3) + orb(-17, -55, 6, ORANGE) + wing(-30, -8, 42, -58))
        + spike(0, 38, 16, 180, band)
        + part(honey, fluff(0, 2, 42, 41, 20), on=ink("-44,18 0,28 44,18 | -30,38 0,44 30,38", 8, band))
        + eyes(0, -10, 17, 9.5, BLUE, BABY)
        + grin(0, 3, 5)
    )
    yield "Pollenwhirr", (
        each(wing, "10,0,66,30 12,6,54,68")
        + spike(58, 50, 20, 120, band)
        + part(honey, "0,20,16 36,38,27", on=ink("30,6 14,60 | 54,14 36,68", 10, band))
        + part(WHITE, fluff(-6, 14, 24, 14))
        + part(LEAF, "-30,76,2.5 -48,40,2.5 -68,12,2.5")
        + flower(-70, 6, 21)
        + part(band, "-14,26,4 -30,42,4 -46,40,5 | 10,52,4 4,70,4")
        + orb(4, 72, 8, ORANGE)
        + at(-12, -16, head(BRIGHT), 1.05, -8)
    )
    yield "Whirlsting", (
        each(wing, "4,-14,88,20 6,-10,92,52 8,-4,70,84 -10,-14,70,-46")
        + part(STEEL, "34,78,9 14,96,6 -12,104,0")
        + part(honey, "10,26,8 40,44,25 38,74,14", on=ink("10,50 60,22 | 14,64 70,58", 10, band))
        + part(band, "-8,0,19 6,22,12", "0,26,6 -18,48,5 -12,68,4")
        + part(WHITE, shag(-10, -4, 30, 17, 10))
        + at(
            -40,
            20,
            part(WHITE, sym("0,-84! -15,0! 0,4"), on=ink("-14,-8 14,-20 | -12,-30 10,-40 | -8,-52 8,-60", 5, MINT))
            + part(GOLD, "-17,2,4 17,2,4"),
            1,
            -102,
        )
        + part(band, "-6,8,6 -18,22,5 -32,20,7")
        + at(-18, -34, each(feather, "0,-24,34,10", RED) + head(KEEN), 0.98, -8)
    )
    comb = "".join(
        ink(
            facets(" ".join("{:.0f},{:.0f}".format(*polar(x, y, 13, a)) for a in range(0, 360, 60)), 0),
            2.6,
            dark(ORANGE),
        )
        for y, offset in ((46, 0), (66, 11), (86, 0))
        for x in range(-66 + offset, 70, 22)
    )
    yield "Hivegale", (
        both(each(wing, "-14,14,86,-112 -12,0,112,-76 -10,-8,116,-42"))
        + spike(0, 92, 26, 180, GOLD)
        + part(honey, sym("0,14 -22,22 -52,56 -60,88! 0,98"), on=comb + ink("-62,88 0,98 62,88", 16, band))
        + part(band, "0,-6,19 0,24,13 | -14,2,6 -40,20,5 -64,12,6 | 14,2,6 40,20,5 62,6,6")
        + part(BROWN, "-66,62,3 -66,-20,3")
        + part(ORANGE, oval(-66, -30, 12, 15), on=ink("-80,-35 -52,-35 | -80,-26 -52,-26", 2.4))
        + drop(66, 0, 24, 0, ORANGE)
        + part(WHITE, fluff(0, -8, 40, 16, 11))
        + orb(0, 8, 7, RED)
        + at(0, -42, head(CALM) + crown(0, -25, 32), 1.12)
    )


def cacti():
    """It outgrows its pot, takes up guard, and flowers once in a hundred years."""
    green, clay = "#6CC46A", "#E5845A"

    def needle(x, y, length, angle=0):
        return spike(x, y, length, angle, CREAM)

    def prickles(text):
        places = [map(float, word.split(",")) for word in text.split()]
        return ink("|".join(f"{x - 3},{y - 4} {x},{y}! {x + 3},{y - 4}" for x, y in places), 2, CREAM)

    def pot(y):
        return at(
            0,
            y,
            part(
                clay,
                facets("-36,0 36,0 28,34 -28,34"),
                on=ink("-32,22 -20,14! -10,24! 0,14! 10,24! 20,14! 32,22", 3, CREAM),
            )
            + part(clay, "-36,0,7 36,0,7"),
        )

    yield "Prickpot", (
        fan(needle, 0, -4, 37, 13, (-95, -65, -35, 65, 95))
        + part(green, oval(0, -4, 40, 38), on=prickles("-14,-26 2,-30"))
        + eyes(0, -2, 17, 9.5, ORANGE, BABY)
        + smile(0, 11, 4)
        + pot(30)
        + flower(20, -40, 13)
    )
    yield "Spinesprout", (
        part(green, "-16,60,8 -26,88,9 | 16,60,8 24,88,9")
        + each(needle, "-62,-26,12,-40 -62,0,12,-100 62,22,12,60 -20,-54,13,-35 22,-52,13,40")
        + part(
            green,
            "0,-32,29 0,30,29",
            "-20,12,10 -48,6,11 -54,-20,11 | 20,4,10 48,6,10 54,26,10",
            on=prickles("-52,-12 50,18 0,22 -14,16 14,16"),
        )
        + eyes(0, -24, 14, 9, ORANGE)
        + grin(0, -8, 7)
        + pot(36)
        + each(leaf, "0,-60,22,-30 0,-60,26,25", PINK)
    )
    deep = "#3FA86B"
    yield "Needleguard", (
        part(CREAM, "-78,100,3 -78,-40,5 -78,-104,0")
        + fan(needle, 0, -46, 32, 24, (-60, -30, 0, 30, 60))
        + part(
            deep,
            "0,-46,34 0,20,38 0,44,28",
            "-16,50,15 -32,88,15 | 16,50,15 32,88,15 | -30,0,14 -60,20,12 -78,10,13",
            on=prickles("-30,84 32,84 -56,22 -18,62 18,62")
            + part(RED, "-44,-10! 44,-10! 44,14! 0,44! -44,14!", on=ink("-44,6 0,34! 44,6", 5, GOLD)),
        )
        + both(each(needle, "-46,-18,16,-20 -54,-10,16,-65") + part(clay, oval(-40, -6, 19, 14)))
        + eyes(0, -42, 16, 10, GOLD, KEEN)
        + ink("-7,-22 7,-22")
        + fan(needle, 64, 36, 32, 15, range(0, 360, 40))
        + part(LIME, oval(64, 36, 33, 37), on=prickles("50,22 78,22 50,58 78,58"))
        + flower(64, 38, 13)
    )
    yield "Dunebloom", (
        fan(leaf, 0, -44, 22, 62, range(-100, 101, 40), "#F25C9A")
        + fan(leaf, 0, -44, 18, 50, range(-80, 81, 40), "#FFC2DC")
        + both(
            each(needle, "-108,-10,15,-85 -106,18,15,-110 -72,78,14,-80") + part(deep, "-30,70,11 -60,76,12 -66,56,10")
        )
        + part(
            deep,
            "0,-30,38 0,30,42 0,66,40",
            "-30,28,16 -82,28,17 -94,-24,16 | 30,28,16 82,28,17 94,-24,16",
            on=both(ink("-16,20 -18,100", 2.6, dark(deep)) + prickles("-92,-4 -84,26 -60,30 -30,60 0,74")),
        )
        + both(fan(leaf, -94, -38, 0, 28, (-50, 50, 0), YELLOW) + part(GOLD, "-110,-14,4 -78,-14,4"))
        + part(GOLD, "-40,2! 0,12 40,2! 30,30 0,44 -30,30", on=ink("-32,16 0,29 32,16", 5, CYAN))
        + orb(0, 32, 8, RED)
        + eyes(0, -28, 17, 10.5, PINK, CALM)
        + smile(0, -9, 7)
        + diadem(0, -52, 26, CYAN)
        + part(
            "#F7D791",
            "-104,112! -74,90 -30,94 30,84 76,92 104,112! 0,118",
            on=ink("-70,104 -40,106 | 20,100 60,103", 2.5, WOOD),
        )
    )


FAMILIES = (snails, beetles, bees, cacti)
