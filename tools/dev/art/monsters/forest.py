"""Mushrooms, tortoises and deer."""

from .kit import *


def mushrooms():
    """A button that learns to walk, then to conjure, then to rule."""
    stem = "#FFEBCB"

    def toadstool(x, y, length, angle=0, colour=ORANGE):
        return at(
            x,
            y,
            part(stem, "0,0,5 0,-20,4")
            + part(colour, sym("0,-40 -14,-34 -20,-19! 0,-17"), on=dots(WHITE, "-6,-30,3 8,-26,2.5")),
            length / 40,
            angle,
        )

    yield "Capling", (
        both(part(stem, oval(-16, 58, 12, 7)))
        + part(stem, sym("0,-10 -28,0 -36,36 -22,56 0,58"))
        + eyes(0, 26, 15, 8.5, ORANGE, BABY)
        + smile(0, 38, 4)
        + at(
            0,
            4,
            part(
                "#F2994A",
                sym("0,-52 -36,-40 -54,-8 -40,4 0,0"),
                on=ink("-30,-26 -20,-34 | 0,-18 8,-30 | 28,-14 36,-22", 7, YELLOW),
            )
            + leaf(8, -50, 22, 40),
            1,
            -8,
        )
    )
    yield "Sporetot", (
        part(stem, "0,0,27 0,42,24", "-10,56,9 -28,78,8 | 12,56,9 18,82,8 | -20,32,6 -50,16,6 | 20,32,6 46,42,6")
        + part(WHITE, "-26,34! 0,40 26,34! 36,54! 18,52! 10,62! -2,54! -16,62! -22,52! -36,52!")
        + eyes(0, 10, 13, 8, VIOLET)
        + grin(0, 23, 6)
        + part(
            "#E86FA8",
            "-58,0! -38,-28 -14,-66 20,-90 48,-78! 26,-68 32,-34 58,-4! 0,-8",
            on=dots(YELLOW, "-20,-26,7 14,-44,6 30,-18,5 4,-68,4"),
        )
        + each(orb, "-60,-2,7 -72,-26,5 -58,-46,4", LIME)
    )
    yield "Toadstride", (
        part(BROWN, "-72,100,3 -68,30,4 -76,-10,4")
        + toadstool(-76, -4, 40, -6, CYAN)
        + part(
            stem,
            "0,-30,26 0,30,18",
            "-8,36,9 -34,60,7 -30,96,6 -46,100,5 | 8,36,9 26,68,7 54,84,6 50,100,5 | -16,6,6 -44,26,5 "
            "-68,22,6 | 16,6,6 46,18,5 58,0,6",
        )
        + part(LEAF, "-22,-4! 22,-4! 44,48! 24,38! 14,54! 0,40! -16,52! -24,36! -40,42!")
        + orb(0, 4, 5, GOLD)
        + flame(62, -8, 26, 5, (GREEN, LIME, WHITE))
        + eyes(0, -26, 13, 8.5, VIOLET, KEEN)
        + smile(0, -12, 5)
        + at(
            0,
            -48,
            part("#EBC9A0", oval(0, 0, 70, 9))
            + part(
                "#8E5BD6",
                sym("0,-48 -30,-36 -56,-14 -88,0! -50,0 0,-5"),
                on=dots(LIME, "-30,-18,7 8,-30,8 40,-12,6 -58,-6,3"),
            ),
            1,
            7,
        )
    )
    yield "Myceliking", (
        part("#6A45B0", sym("0,-30 -50,-14 -78,44 -94,98! 0,98"))
        + part(
            stem,
            "0,-26,42 0,60,42",
            "-20,74,16 -46,96,10 -78,102,0 | 20,74,16 46,96,10 78,102,0 | 0,80,16 0,108,4 | -36,22,12 "
            "-70,36,9 -92,22,9 | 36,22,12 70,36,9 88,22,9",
        )
        + part(GOLD, "-94,96,3 -94,-4,4")
        + orb(-94, -10, 13, CYAN)
        + toadstool(92, 16, 34, 8, CYAN)
        + part(LIME, sym("0,0 -36,0 -40,30! -28,30! -24,58! -12,54! 0,80!"))
        + both(part(WHITE, "-2,6,6 -22,12,8 -42,2,0"))
        + eyes(0, -16, 19, 11, CYAN, KEEN)
        + orb(0, 0, 6, "#FFB9A6")
        + part("#EBC9A0", oval(0, -42, 96, 12))
        + part(
            "#2FA8B8",
            sym("0,-102 -52,-92 -94,-64 -114,-38! -70,-42 0,-48"),
            on=both(glow(-56, -68, 22, "#B8FFE8") + dots(WHITE, "-56,-68,8 -88,-50,4 -24,-60,5")),
        )
        + both(toadstool(-62, -86, 28, -28, PINK))
        + crown(0, -94, 36)
        + each(toadstool, "66,104,26,12 -58,106,20,-8")
    )


def tortoises():
    """What grows on its shell: moss, ferns, an old stone gate, an island with a lighthouse."""
    skin, shell = "#C4D96B", "#B07A4A"

    def head(colour, mood):
        return (
            part(colour, sym("0,-28 -27,-18 -33,8 -20,25 0,28"), on=mark(CREAM, oval(-2, 30, 28, 15)))
            + eyes(-3, -3, 16, 9, BROWN, mood)
            + (grin(-3, 11, 6) if mood == BRIGHT else smile(-3, 13, 9))
        )

    def dome(x, y, size, colour, on=""):
        plates = ink(
            "-20,-34 -30,-14! -18,4 | 20,-34 30,-14! 18,4 | -20,-34 20,-34 | -30,-14 -60,-18 | 30,-14 60,-18",
            2.4,
            dark(dark(colour)),
        )
        return at(
            x,
            y,
            part(colour, sym("0,-52 -38,-38 -54,2! 0,8"), on=plates + on) + part(light(colour), "-54,3,5 0,9,6 54,3,5"),
            size,
        )

    def fern(x, y, length, angle):
        leaflets = "".join(both(leaf(0, -step, 24 - step / 4, -62)) for step in (10, 24, 38))
        return at(x, y, leaflets + leaf(0, -44, 20), length / 60, angle)

    yield "Mosslet", (
        part(skin, "-8,24,10 -12,42,10 | 44,24,10 48,42,10 | 56,20,5 72,20,0")
        + dome(18, 18, 0.88, shell, mark(LEAF, fluff(0, -46, 44, 22, 10)))
        + flower(26, -30, 10, WHITE)
        + at(-30, 4, head(skin, BABY), 1.1, -6)
    )
    yield "Fernback", (
        each(fern, "8,-16,56,-18 46,-10,54,48 26,-20,68,14")
        + part(dark(skin), "10,34,10 14,58,10")
        + part(skin, "-18,30,12 -34,56,11 | 54,30,13 62,58,11 | -20,20,13 -46,2,12 -52,-20,12 | 70,26,6 92,20,0")
        + toes("-34,66 62,68")
        + dome(22, 24, 1.05, shell, mark(LEAF, fluff(0, -50, 38, 16, 10)))
        + at(-54, -28, head(skin, BRIGHT), 1, 6)
    )
    moss = "#8DBF5A"
    yield "Groveshell", (
        part(GREEN, fluff(66, -34, 28, 26))
        + part(LEAF, fluff(-14, -44, 28, 26))
        + each(flower, "-22,-54,7 76,-42,7")
        + part(STONE, facets("0,-20 4,-78 18,-78 18,-20"), facets("38,-20 38,-78 52,-78 56,-20"))
        + part(STONE, facets("-8,-76 -6,-94 62,-94 64,-76"), on=mark(LIME, fluff(10, -94, 22, 9)))
        + part(dark(moss), "14,50,14 16,84,14")
        + part(moss, "-24,44,19 -32,82,17 | 68,44,19 76,82,16 | -20,34,19 -60,22,18")
        + toes("-32,98 76,97")
        + dome(24, 38, 1.4, "#8B87A6", mark(LEAF, fluff(0, -50, 48, 20, 12)))
        + each(spike, "-8,46,16,185 24,50,16,180 56,48,16,175 88,42,16,160")
        + at(-66, 16, each(leaf, "-8,-22,26,-20 8,-22,30,25 0,-24,34,0") + head(moss, KEEN), 1.08)
    )
    sage = "#6FB89A"
    palm = part(BROWN, "0,0,4 -4,-22,3 2,-42,3") + fan(leaf, 2, -42, 0, 28, (-110, 110, -55, 55, 0))
    yield "Isleback", (
        mark(YELLOW, "34,-98! 108,-120! 108,-84!", opacity=0.8)
        + at(-22, -32, palm, 1, -12)
        + at(78, -16, palm, 0.85, 18)
        + part(WHITE, facets("18,-36 24,-90 44,-90 50,-36"), on=ink("10,-52 60,-58 | 10,-74 60,-80", 9, RED))
        + part(YELLOW, facets("25,-90 25,-104 43,-104 43,-90"))
        + part(RED, facets("19,-103 34,-122 49,-103"))
        + splash(8, 84, 112)
        + part(sage, "-22,50,21 -34,88,19 | 78,50,21 86,88,18 | -20,40,22 -66,22,20")
        + toes("-34,106 86,105")
        + dome(26, 44, 1.66, shell, mark("#F7D791", fluff(0, -42, 56, 22, 12)) + mark(LEAF, fluff(0, -48, 48, 20, 12)))
        + part("#7FD4FF", "40,-22,5 50,10,8 52,66,10", on=ink("48,4 50,26 | 54,36 54,56", 2.5, WHITE))
        + cloud(52, 76, 20)
        + at(
            -72,
            10,
            part(WHITE, "0,18,14 -2,38,10 6,56,0")
            + head(sage, CALM)
            + both(part(WHITE, "-8,-15,3 -26,-17,5 -42,-4,0"))
            + flower(14, -27, 10),
            1.2,
        )
    )


def deer():
    """Its antlers are a tree: two leaves, twigs, blossom, a whole crown of foliage."""
    fawn = "#E8A868"

    def head(coat, mood):
        return (
            both(
                part(coat, "-20,-14! -40,-28 -60,-24! -48,-6 -26,-2!", on=mark("#FFC9C0", "-28,-10! -52,-21! -42,-10"))
            )
            + part(
                coat,
                sym("0,-30 -26,-20 -31,4 -16,27 0,34"),
                on=mark(CREAM, oval(0, 28, 17, 16)) + dots(CREAM, "0,-18,3 -8,-22,2 8,-22,2"),
            )
            + eyes(0, -1, 16, 9, GREEN, mood)
            + muzzle(0, 19, 0.7)
        )

    yield "Sprigfawn", (
        part(CREAM, "56,40,7 68,28,0")
        + part(fawn, oval(18, 48, 42, 24), on=dots(CREAM, "22,34,4 38,38,4 30,48,3 48,50,3"))
        + part(fawn, "-14,58,8 -34,68,6 -12,72,5")
        + part(fawn, "44,60,11 18,70,5")
        + at(-12, 4, both(part(BROWN, "-9,-26,3 -12,-38,3") + leaf(-12, -38, 20, -30)) + head(fawn, BABY), 1.15, -8)
    )
    twig = "-10,-24,4 -20,-46,4 -18,-70,3 | -19,-44,3 -38,-56,3"
    yield "Twigbuck", (
        part(CREAM, "52,18,7 68,2,0")
        + part(dark(fawn), "-2,36,7 0,90,4 | 36,36,8 36,62,5 32,90,4", on=hooves(COAL, 84))
        + part(
            fawn,
            "-8,26,20 38,28,19",
            "-20,-10,12 -12,22,17 | -14,34,8 -40,48,5 -34,68,5 | 44,32,13 56,62,5 56,90,5",
            on=dots(CREAM, "16,16,3 30,18,3 44,20,3 24,28,3") + mark(CREAM, oval(-28, 20, 10, 20)) + hooves(COAL, 84),
        )
        + at(
            -24, -20, both(part(BROWN, twig) + each(leaf, "-18,-68,18,10 -36,-55,18,-55")) + head(fawn, BRIGHT), 0.95, 5
        )
    )
    bay = "#C47F52"
    bough = "-10,-24,5 -32,-46,5 -44,-82,3 | -30,-44,4 -62,-50,3 -74,-68,3 | -36,-58,3 -16,-76,3"
    yield "Bloomantler", (
        part(CREAM, "66,32,8 88,22,0")
        + part(dark(bay), "-22,20,9 -60,18,6 -70,40,5 | 44,50,11 40,78,6 28,102,5", on=hooves(COAL, 96))
        + part(
            bay,
            "-10,18,25 50,42,22",
            "-20,-20,14 -12,14,20 | -16,32,10 -46,46,6 -44,70,5 | 52,46,17 72,76,7 70,104,6",
            on=hooves(COAL, 98) + each(flower, "50,36,8 28,26,6", WHITE),
        )
        + part(CREAM, shag(-22, 6, 26, 26, 9))
        + at(
            -22,
            -28,
            both(part(BROWN, bough) + each(flower, "-44,-84,13 -74,-68,12 -16,-76,9 -54,-48,8", "#FFA8CC"))
            + head(bay, KEEN),
            0.92,
            -4,
        )
    )
    white = "#F6F0DC"
    tree = "-10,-24,7 -36,-44,6 -54,-80,4 | -32,-42,5 -74,-42,4 -98,-60,3 | -42,-56,4 -18,-82,3"
    yield "Elderhart", (
        at(
            0,
            -22,
            both(part(GREEN, fluff(-92, -62, 28, 20)) + part(LEAF, fluff(-54, -86, 36, 22)))
            + part(LIME, fluff(0, -92, 34, 20))
            + both(
                part(GOLD, tree)
                + ink("-96,-44 -96,-24 | -72,-40 -72,-28", 2)
                + each(orb, "-96,-18,7 -72,-24,5", YELLOW)
                + each(flower, "-68,-92,7 -104,-68,6")
            ),
        )
        + part(LEAF, "76,40,8 96,44,10 102,70,0")
        + part(dark(white), "-20,56,10 -26,112,6 | 50,56,11 48,112,6", on=hooves(GOLD, 104))
        + part(
            white,
            "0,46,28 58,48,24",
            "6,58,12 8,90,7 6,114,7 | 64,52,18 78,86,8 76,114,7",
            on=hooves(GOLD, 104) + ink(spiral(62, 48, 14, 1.5), 3.5, LEAF),
        )
        + part(LEAF, shag(0, 20, 44, 42, 12))
        + part(LIME, sym("0,-10 -24,0 -22,28! -12,24! 0,50!"))
        + at(0, -22, head(white, CALM) + crystal(0, -12, 18, 0, MINT), 1.05)
    )


FAMILIES = (mushrooms, tortoises, deer)
