"""Bears, dragons and the lone unicorn."""

from .kit import *


def bears():
    """Mud dries to clay, clay to boulders, and the boulders open into amber."""
    brown = "#B97D50"

    def head(coat, mood, roar=False, on=""):
        return (both(part(coat, circle(-31, -27, 14), on=dots(dark(coat), "-31,-26,7")))
                + part(coat, sym("0,-34 -30,-25 -43,10 -28,31 0,36"), on=mark("#FFE2B8", oval(0, 20, 19, 16)) + on)
                + eyes(0, -3, 20, 9, GOLD, mood) + muzzle(0, 13, 1.15, roar))

    def pad(x, y, r, coat):
        return part(coat, circle(x, y, r), on=at(x, y, dots("#FFE2B8", "0,3,4.6 -5,-3.5,2 0,-6,2 5,-3.5,2"), r / 10))

    def boulder(x, y, size, angle=0, colour=STONE):
        return at(x, y, part(colour, facets("-20,-12 -4,-22 16,-17 23,4 10,20 -16,17", 0.18), on=ink("22,2 8,0! 2,-8", 1.6)), size / 20, angle)

    mud = "#7A5240"
    yield "Mudcub", (
        part(mud, fluff(0, 70, 60, 10, 11)) + part(brown, oval(0, 44, 32, 28), "-24,30,9 -40,42,8 | 24,30,9 42,20,8", on=dots("#FFE2B8", "0,48,17"))
        + pad(-28, 62, 14, brown) + pad(28, 62, 14, brown)
        + at(0, 0, head(brown, BABY, on=mark(mud, "-10,-40! 34,-36! 30,-16 20,-22 12,-14 4,-24 -8,-24")) + leaf(6, -33, 18, 20), 1.05, -7))
    clay = "#DB8A58"
    yield "Claypaw", (
        part(clay, oval(0, 38, 37, 38), "-16,60,13 -24,84,13 | 16,60,13 24,84,13 | -26,16,11 -54,2,11 | 26,18,11 48,34,10", on=dots("#FFE2B8", "0,42,23"))
        + toes("-24,96 24,96") + pad(-62, -10, 21, dark(RED)) + part("#5FBFC4", "34,30! 66,30! 62,38! 74,56 62,76 38,76 26,56 38,38!", on=ink("26,56 38,50! 50,60! 62,50! 74,56", 3.5, CREAM))
        + at(0, -18, head(clay, BRIGHT, on=both(ink("-42,10 -30,12 | -40,19 -29,19", 3, WHITE))), 1, 6))
    dun = "#96654A"
    yield "Boulderbruin", (
        part(dark(dun), "-54,40,17 -62,82,16 | 52,44,16 48,84,14") + part(dun, "-50,10 -16,-36 50,-26 94,16 80,60 0,68", "0,36,23 -2,86,19 | 74,36,22 84,86,16")
        + each(boulder, "78,-4,20,40 48,-28,26,90 4,-42,32,0") + part(LIME, fluff(2, -70, 20, 8)) + boulder(10, 30, 26, 160, "#8B87A6")
        + each(claws, "-64,88,18,200 -4,94,20,195 82,92,16,190") + at(-48, 8, head(dun, KEEN, True), 1.12, -6))
    umber, amber = "#85573F", "#FFB938"
    yield "Ursaterra", (
        both(each(crystal, "-52,-30,62,-14 -66,-22,52,-42 -30,-50,54,-8", amber))
        + part(umber, oval(0, 34, 62, 64), "-30,70,24 -46,100,20 | 30,70,24 46,100,20",
               on=dots("#FFE2B8", "0,50,38") + mark(dark(amber), "-26,66! -10,36! 0,52! 10,30! 28,66!"))
        + both(part(umber, "-54,-4,22 -90,26,19 -92,54,20", on=ink("-116,36 -68,42", 10, GOLD)) + claws(-92, 64, 28, 175, amber)
               + boulder(-66, -12, 31, 20, "#8B87A6") + claws(-48, 106, 18, 185))
        + part(LEAF, shag(0, -12, 52, 42, 13)) + at(0, -34, head(umber, KEEN, True) + crown(0, -29, 30, 0, MINT), 1.2))


def dragons():
    """A smoky hatchling that is tempered in the forge and wakes a caldera."""
    red, plate = "#E8555F", "#FFD9A0"

    def face(mood, horn):
        return (both(part(CREAM, horn) + part(GOLD, "-30,-4! -52,-14! -46,0! -54,8! -32,14!"))
                + part(red, oval(0, -4, 37, 30), oval(-2, 16, 29, 18)) + eyes(-2, -6, 18, 9.5, GOLD, mood) + dots(INK, "-8,10,1.8 4,10,1.8") + grin(-2, 18, 9, True))

    def profile(hide, horn):
        return (part(dark(horn), "-4,-20,7 6,-44,6 26,-60,0") + each(spike, "20,6,26,100 14,16,22,130", horn)
                + part(plate, "8,16! -14,34 -42,34! -46,26! -14,12!") + mark(INK, "-50,10! 0,8! -14,22! -42,26!") + each(spike, "-38,10,10,180 -24,10,9,180", WHITE)
                + part(hide, "28,0 18,-24 -10,-26 -28,-12 -52,-10 -58,4 -48,12! -12,11! 2,22! 20,18") + spike(-46, -9, 15, -10, horn)
                + dots(INK, "-49,0,2") + eye(-4, -7, 11.5, GOLD, KEEN, -1) + part(horn, "14,-18,8 36,-32,7 60,-32,0"))

    yield "Puffwyrm", (
        part(red, "14,52,15 46,56,9 62,36,0") + both(at(-18, 36, webbed_wing(red, GOLD), 0.36, -12))
        + part(red, oval(0, 46, 27, 25), on=mark(plate, oval(0, 50, 16, 20)) + ink("-12,46 12,46 | -12,56 12,56", 2, WOOD))
        + both(part(red, oval(-22, 68, 12, 8))) + at(0, 0, face(BABY, "-16,-26,7 -22,-42,3"), 1.08, -6) + cloud(-56, -32, 13, STEEL))
    yield "Smokescale", (
        cloud(-70, -22, 18, STEEL) + cloud(-56, 2, 9, STEEL) + at(14, 22, flip(webbed_wing(red, GOLD)), 0.68, -4)
        + each(spike, "46,56,16,10 64,44,15,-20", SLATE) + part(red, "10,56,18 50,64,11 76,42,6 78,22,0")
        + part(red, "-6,10,16 0,48,27", "-12,60,12 -26,84,10 | 16,60,13 18,86,10 | -16,24,7 -40,34,7", on=mark(plate, oval(-6, 46, 16, 26)) + ink("-20,38 8,38 | -20,50 8,50 | -18,62 6,62", 2, WOOD))
        + toes("-26,93 18,95") + at(-8, -20, face(BRIGHT, "-16,-26,7 -26,-44,5 -22,-60,0"), 0.95, 4))
    yield "Forgewing", (
        at(16, 6, flip(webbed_wing(SLATE, ORANGE, glow(-50, 0, 56, YELLOW))), 0.98, -20)
        + part(red, "30,56,18 70,70,12 96,54,7 98,34,5") + part(STEEL, facets("80,36 78,14 118,10 118,34"))
        + part(dark(red), "-24,44,11 -46,66,9 -54,88,10")
        + part(red, "-34,-36,16 -24,10,24 10,48,32", "22,56,21 36,78,12 24,94,11", on=mark(plate, "-46,-24,8 -40,18,13 -10,66,15") + ink("-52,0 -30,-4 | -50,20 -26,14 | -40,40 -16,30", 2, WOOD))
        + part(red, "-12,22,11 -38,38,8 -60,28,8") + claws(-62, 27, 15, -70) + part(STEEL, oval(-8, 14, 18, 15), on=dots(GOLD, "-16,16,2.4 0,18,2.4"))
        + toes("24,104 -54,97") + at(-42, -48, profile(red, STEEL), 1, -4))
    crimson = "#C23A55"
    yield "Calderax", (
        both(at(-14, -4, webbed_wing(COAL, LAVA, glow(-50, 4, 62, YELLOW)), 1.08, 20))
        + part(COAL, facets("-78,122 -52,92 52,92 78,122"), on=mark(LAVA, "-56,88! 56,88! 46,108 30,100 14,114 -6,102 -30,112 -42,100"))
        + part(crimson, "24,70,19 70,80,13 102,58,9 102,30,5") + each(spike, "98,36,26,-30 106,36,26,40 102,32,32,5", GOLD)
        + each(spike, "20,-40,22,70 24,-18,22,80", GOLD)
        + part(crimson, "6,-54,18 2,-6,25 0,46,38", on=mark(plate, "-6,-40,9 -4,0,15 -2,56,25") + ink("-18,-14 8,-14 | -20,4 14,4 | -26,48 22,48 | -26,64 22,64", 2, WOOD) + glow(-2, 26, 24, LAVA))
        + crystal(-2, 38, 26, 0, GOLD) + both(part(crimson, "-32,58,21 -44,90,14") + claws(-46, 94, 18, 190, GOLD)
                                              + part(crimson, "-26,10,11 -52,32,9 -72,22,9") + claws(-74, 20, 17, -55, GOLD))
        + blaze("-50,-52,52,-100") + at(0, -70, each(spike, "-6,-22,28,-10 6,-24,34,12", GOLD) + profile(crimson, GOLD), 1.15, -4))


def unicorn():
    """The lone legend: winged, with a horn of crystal that splits the light into its mane."""
    coat = "#FBF7FF"

    def locks(x, y, spine, step):
        return "".join(at(x + i * step[0], y + i * step[1], part(colour, spine), 1, i * step[2]) for i, colour in enumerate(RAINBOW))

    yield "Prismane", (
        locks(52, 40, "0,0,4 26,-14,8 48,-6,8 68,-14,0", (0, 1, 15))
        + at(8, 14, flip(feathered_wing(coat, "#8FD8FF", "#E9DDFF")), 1.02, -6)
        + locks(-36, -78, "0,0,8 24,-10,10 44,0,8 62,-6,0", (3, 11, 7))
        + part(dark(coat), "-34,8,10 -70,-2,7 -86,20,6 | 30,56,13 22,84,7 6,110,7", on=hooves(GOLD, 104) + mark(GOLD, circle(-88, 24, 12)))
        + part(coat, "-20,16,28 36,46,25", "-36,-50,17 -24,6,25 | -26,26,12 -62,32,8 -64,58,7 | 40,50,20 56,84,9 50,114,8",
               on=hooves(GOLD, 106) + mark(GOLD, circle(-64, 64, 13)) + mark(VIOLET, twinkle(40, 48, 13)))
        + part(GOLD, "-48,-8,4 -30,4,5 -4,-8,4") + crystal(-32, 4, 20, 190, PINK)
        + at(-44, -56, part(coat, "12,-16,8 22,-32,7 24,-48,0", on=mark(PINK, "16,-22,3 22,-38,0"))
             + part(coat, oval(0, 0, 28, 26), "-8,6,19 -32,20,14", on=mark("#FFD6EA", circle(-42, 24, 18)))
             + dots(INK, "-38,17,2") + ink("-38,28 -28,29 -22,25", 2) + eye(-1, 0, 12.5, VIOLET, BRIGHT, -1)
             + part("#BFF3FF", "-12,-22,8 -22,-48,5 -32,-76,0", on=ink("-24,-30 -6,-36 | -28,-44 -12,-50 | -32,-58 -18,-62", 3, VIOLET))
             + part(RAINBOW[0], "10,-24,6 -8,-22,7 -26,-8,0"), 1.05)
        + each(sparkle, "-100,-112,12 -104,-70,7 -84,88,9"))


FAMILIES = (bears, dragons, unicorn)
