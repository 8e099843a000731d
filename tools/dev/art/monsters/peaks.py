"""Bears, dragons and the lone unicorn."""

from .kit import *


def bears():
    """Mud dries to clay, clay to boulders, and the boulders open into amber."""
    brown = "#B97D50"

    def head(coat, mood, roar=False, on=""):
        return (
            both(part(coat, circle(-31, -27, 14), on=dots(dark(coat), "-31,-26,7")))
            + part(coat, sym("0,-34 -30,-25 -43,10 -28,31 0,36"), on=mark("#FFE2B8", oval(0, 20, 19, 16)) + on)
            + eyes(0, -3, 20, 9, GOLD, mood)
            + muzzle(0, 13, 1.15, roar)
        )

    def pad(x, y, r, coat):
        return part(coat, circle(x, y, r), on=at(x, y, dots("#FFE2B8", "0,3,4.6 -5,-3.5,2 0,-6,2 5,-3.5,2"), r / 10))

    def boulder(x, y, size, angle=0, colour=STONE):
        return at(
            x,
            y,
            part(colour, facets("-20,-12 -4,-22 16,-17 23,4 10,20 -16,17", 0.18), on=ink("22,2 8,0! 2,-8", 1.6)),
            size / 20,
            angle,
        )

    mud = "#7A5240"
    yield "Mudcub", (
        part(mud, fluff(0, 70, 60, 10, 11))
        + part(brown, oval(0, 44, 32, 28), "-24,30,9 -40,42,8 | 24,30,9 42,20,8", on=dots("#FFE2B8", "0,48,17"))
        + pad(-28, 62, 14, brown)
        + pad(28, 62, 14, brown)
        + at(
            0,
            0,
            head(brown, BABY, on=mark(mud, "-10,-40! 34,-36! 30,-16 20,-22 12,-14 4,-24 -8,-24"))
            + leaf(6, -33, 18, 20),
            1.05,
            -7,
        )
    )
    clay = "#DB8A58"
    yield "Claypaw", (
        part(
            clay,
            oval(0, 38, 37, 38),
            "-16,60,13 -24,84,13 | 16,60,13 24,84,13 | -26,16,11 -54,2,11 | 26,18,11 48,34,10",
            on=dots("#FFE2B8", "0,42,23"),
        )
        + toes("-24,96 24,96")
        + pad(-62, -10, 20, dark(clay))
        + part(
            "#5FBFC4",
            "34,30! 66,30! 62,38! 74,56 62,76 38,76 26,56 38,38!",
            on=ink("26,56 38,50! 50,60! 62,50! 74,56", 3.5, CREAM),
        )
        + at(
            0,
            -18,
            head(clay, BRIGHT, on=ink("-34,-16 -22,-24! -11,-17! 0,-25! 11,-17! 22,-24! 34,-16", 4, CREAM)),
            1,
            6,
        )
    )
    dun = "#96654A"
    yield "Boulderbruin", (
        part(dark(dun), "-54,40,17 -62,82,16 | 52,44,16 48,84,14")
        + part(dun, "-50,10 -16,-36 50,-26 94,16 80,60 0,68", "0,36,23 -2,86,19 | 74,36,22 84,86,16")
        + each(boulder, "78,-4,20,40 48,-28,26,90 4,-42,32,0")
        + part(LIME, fluff(2, -70, 20, 8))
        + boulder(10, 30, 26, 160, "#8B87A6")
        + each(claws, "-64,88,18,200 -4,94,20,195 82,92,16,190")
        + at(-48, 8, head(dun, KEEN, True), 1.12, -6)
    )
    umber, amber = "#85573F", "#FFB938"
    yield "Ursaterra", (
        both(each(crystal, "-52,-30,62,-14 -66,-22,52,-42 -30,-50,54,-8", amber))
        + part(
            umber,
            oval(0, 34, 62, 64),
            "-30,70,24 -46,100,20 | 30,70,24 46,100,20",
            on=dots("#FFE2B8", "0,50,38") + mark(dark(amber), "-26,66! -10,36! 0,52! 10,30! 28,66!"),
        )
        + both(
            part(umber, "-54,-4,22 -90,26,19 -92,54,20", on=ink("-116,36 -68,42", 10, GOLD))
            + claws(-92, 64, 28, 175, amber)
            + boulder(-66, -12, 31, 20, "#8B87A6")
            + claws(-48, 106, 18, 185)
        )
        + part(LEAF, shag(0, -12, 52, 42, 13))
        + at(0, -34, head(umber, KEEN, True) + each(crystal, "-13,-27,18,-22 13,-27,18,22 0,-26,30,0", MINT), 1.2)
    )


def dragons():
    """A smoky hatchling that is tempered in the forge and wakes a caldera."""
    red, plate = "#E8555F", "#FFD9A0"

    def face(mood, horn, hide=red):
        return (
            both(part(CREAM, horn) + part(GOLD, "-30,-4! -52,-14! -46,0! -54,8! -32,14!"))
            + part(hide, oval(0, -4, 37, 30), oval(-2, 16, 29, 18))
            + eyes(-2, -6, 18, 9.5, GOLD, mood)
            + dots(INK, "-8,10,1.8 4,10,1.8")
            + grin(-2, 18, 9, True)
        )

    def profile(hide, horn):
        return (
            part(dark(horn), "-4,-20,7 6,-44,6 26,-60,0")
            + each(spike, "20,6,26,100 14,16,22,130", horn)
            + part(plate, "8,16! -14,34 -42,34! -46,26! -14,12!")
            + mark(INK, "-50,10! 0,8! -14,22! -42,26!")
            + each(spike, "-38,10,10,180 -24,10,9,180", WHITE)
            + part(hide, "28,0 18,-24 -10,-26 -28,-12 -52,-10 -58,4 -48,12! -12,11! 2,22! 20,18")
            + spike(-46, -9, 15, -10, horn)
            + dots(INK, "-49,0,2")
            + eye(-4, -7, 11.5, GOLD, KEEN, -1)
            + part(horn, "14,-18,8 36,-32,7 60,-32,0")
        )

    yield "Puffwyrm", (
        part(red, "14,52,15 46,56,9 62,36,0")
        + both(at(-18, 36, webbed_wing(red, GOLD), 0.36, -12))
        + part(
            red, oval(0, 46, 27, 25), on=mark(plate, oval(0, 50, 16, 20)) + ink("-12,46 12,46 | -12,56 12,56", 2, WOOD)
        )
        + both(part(red, oval(-22, 68, 12, 8)))
        + at(0, 0, face(BABY, "-16,-26,7 -22,-42,3"), 1.08, -6)
        + cloud(-56, -32, 13, STEEL)
    )
    yield "Smokescale", (
        cloud(-70, -22, 18, STEEL)
        + cloud(-56, 2, 9, STEEL)
        + at(14, 22, flip(webbed_wing(red, GOLD)), 0.68, -4)
        + each(spike, "46,56,16,10 64,44,15,-20", SLATE)
        + part(red, "10,56,18 50,64,11 76,42,6 78,22,0")
        + part(
            red,
            "-6,10,16 0,48,27",
            "-12,60,12 -26,84,10 | 16,60,13 18,86,10 | -16,24,7 -40,34,7",
            on=mark(plate, oval(-6, 46, 16, 26)) + ink("-20,38 8,38 | -20,50 8,50 | -18,62 6,62", 2, WOOD),
        )
        + toes("-26,93 18,95")
        + at(-8, -20, face(BRIGHT, "-16,-26,7 -26,-44,5 -22,-60,0"), 0.95, 4)
    )
    yield "Forgewing", (
        at(16, 6, flip(webbed_wing(SLATE, ORANGE, glow(-50, 0, 56, YELLOW))), 0.98, -20)
        + part(red, "30,56,18 70,70,12 96,54,7 98,34,5")
        + part(STEEL, facets("84,38 90,26 72,14 120,10 108,24 114,36"))
        + part(dark(red), "-24,44,11 -46,66,9 -54,88,10")
        + part(
            red,
            "-34,-36,16 -24,10,24 10,48,32",
            "22,56,21 36,78,12 24,94,11",
            on=mark(plate, "-46,-24,8 -40,18,13 -10,66,15")
            + ink("-52,0 -30,-4 | -50,20 -26,14 | -40,40 -16,30", 2, WOOD),
        )
        + part(red, "-12,22,11 -38,38,8 -60,28,8")
        + claws(-62, 27, 15, -70)
        + part(STEEL, oval(-8, 14, 18, 15), on=dots(GOLD, "-16,16,2.4 0,18,2.4"))
        + toes("24,104 -54,97")
        + at(-42, -48, profile(red, STEEL), 1, -4)
    )
    crimson = "#D9435A"
    yield "Calderax", (
        both(at(-16, 0, webbed_wing(COAL, "#8A4FC0", glow(-50, 14, 58, ORANGE)), 1.22, 14))
        + part(
            COAL,
            facets("-78,122 -52,92 52,92 78,122"),
            on=mark(LAVA, "-56,88! 56,88! 46,108 30,100 14,114 -6,102 -30,112 -42,100"),
        )
        + part(crimson, "24,70,19 70,80,13 102,58,9 102,30,5")
        + each(spike, "98,36,26,-30 106,36,26,40 102,32,32,5", GOLD)
        + part(
            crimson,
            "0,-40,22 0,0,30 0,46,40",
            on=mark(plate, "-2,-30,12 -2,0,18 -2,56,26")
            + ink("-18,-14 8,-14 | -20,4 14,4 | -26,48 22,48 | -26,64 22,64", 2, WOOD)
            + glow(-2, 26, 24, LAVA),
        )
        + crystal(-2, 38, 26, 0, GOLD)
        + both(
            part(crimson, "-32,58,21 -44,90,14")
            + claws(-46, 94, 18, 190, GOLD)
            + part(crimson, "-26,10,11 -52,32,9 -72,22,9")
            + claws(-74, 20, 17, -55, GOLD)
        )
        + at(
            0,
            -52,
            blaze("-10,-24,34,-20 10,-24,34,20 0,-26,48,0")
            + both(each(spike, "-26,14,26,-120", GOLD))
            + face(KEEN, "-18,-22,9 -34,-40,7 -52,-62,0 | -32,-38,5 -30,-60,0", crimson)
            + diadem(0, -22, 18, CYAN),
            1.2,
        )
    )


def unicorn():
    """The lone legend: winged, with a horn of crystal that splits the light into its mane."""
    coat = "#FBF7FF"

    def locks(x, y, spine, step):
        return "".join(
            at(x + i * step[0], y + i * step[1], part(colour, spine), 1, i * step[2])
            for i, colour in reversed(list(enumerate(RAINBOW)))
        )

    def wing(scale):
        shards = "".join(
            crystal(*polar(0, 0, 24, 2 + 17 * i), 92 - 7 * i, 2 + 17 * i, light(colour, 0.2))
            for i, colour in reversed(list(enumerate(RAINBOW)))
        )
        return at(0, 0, shards + fan(feather, 0, 0, 0, 56, (92, 70, 48, 26, 4), coat), scale)

    yield "Prismane", (
        locks(52, 46, "0,0,4 24,-8,9 46,4,9 66,-4,0", (0, 1, 13))
        + at(-36, 16, flip(wing(0.82)), 1, -16)
        + at(16, 8, wing(1.16), 1, 10)
        + locks(-34, -76, "0,0,9 16,-4,11 32,8,8 46,6,0", (2, 11, 8))
        + part(
            dark(coat),
            "-34,18,10 -68,22,7 -80,44,6 | 30,56,13 20,84,7 6,106,7",
            on=hooves(GOLD, 100) + mark(GOLD, circle(-82, 48, 12)),
        )
        + part(
            coat,
            "-18,20,28 36,48,25",
            "-34,-46,18 -22,10,25 | -22,34,12 -52,52,8 -46,76,7 | 40,52,20 56,84,9 50,110,8",
            on=hooves(GOLD, 102) + mark(GOLD, circle(-45, 82, 13)) + ink("8,0 14,40 4,70", 7, GOLD),
        )
        + part(GOLD, "-46,-2,4 -28,10,5 -2,-2,4")
        + crystal(-30, 10, 22, 190, CYAN)
        + at(
            -40,
            -50,
            part(coat, "12,-16,8 22,-32,7 24,-46,0", on=mark(PINK, "16,-22,3 22,-38,0"))
            + part(coat, oval(0, 0, 28, 26), "-8,6,19 -32,20,14", on=mark("#FFD6EA", circle(-42, 24, 18)))
            + dots(INK, "-38,17,2")
            + ink("-38,28 -28,29 -22,25", 2)
            + eye(-1, 0, 12.5, VIOLET, CALM, -1)
            + part("#BFF3FF", "-12,-22,8 -22,-46,5 -32,-70,0", on=ink("-24,-30 -6,-36 | -28,-44 -12,-50", 3, VIOLET))
            + part(GOLD, "-24,-13,3 -10,-21,4 8,-23,3"),
            1.1,
        )
        + each(sparkle, "-104,-100,12 -88,92,9 100,-96,10")
    )


FAMILIES = (bears, dragons, unicorn)
