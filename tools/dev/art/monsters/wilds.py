"""Boars, foxes, golems and moles."""

from .kit import *


def boars():
    """A piglet with an ember on its brow grows a burning ridge, then a back of molten rock."""

    def head(hide, mood, tusk="", on=""):
        ear = part(hide, "-18,-28! -36,-46 -54,-42! -50,-24 -38,-12!", on=mark(dark(RED), "-30,-26 -46,-37! -42,-22"))
        snout = part("#FFB9A6", oval(0, 0, 19, 14)) + mark(INK, oval(-7, 0, 3, 5), oval(7, 0, 3, 5))
        return (
            both(ear)
            + part(hide, sym("0,-38 -32,-26 -46,6 -34,32 0,40"), on=on)
            + eyes(-4, -6, 22, 10, ORANGE, mood)
            + at(-5, 16, (both(part(CREAM, tusk)) if tusk else "") + snout)
        )

    pink, red, rust = "#FF9E94", "#F2765C", "#B5503F"
    yield "Snortlet", (
        ink("36,52 52,50 56,38 48,36 50,46 62,46", 4)
        + part(pink, oval(0, 46, 38, 32), on=dots(CREAM, "-2,58,20"))
        + both(part(pink, oval(-30, 70, 14, 13), on=mark(COAL, oval(-36, 74, 9, 11))) + part(pink, "-26,36,8 -14,52,7"))
        + flame(2, -40, 30, 8)
        + at(0, -4, head(pink, BABY), 1.08, -6)
    )
    yield "Sizzlesnout", (
        flame(76, 8, 28, 50)
        + each(flame, "48,-4,30,35 24,-10,38,20")
        + part(dark(red), "0,40,11 10,70,8 | 54,36,12 76,56,8")
        + part(
            red,
            oval(26, 24, 52, 36),
            "-12,40,13 -34,52,9 -36,66,8 | 46,40,16 48,60,10 42,74,8",
            on=ink("24,-8 32,8 28,22 | 44,-4 52,10 48,22 | 62,4 68,14 66,22", 6, YELLOW) + hooves(COAL, 66),
        )
        + flame(-26, -30, 38, -5)
        + at(-26, 0, head(red, BRIGHT, "-16,10,5 -27,4,4 -29,-6,0"), 1, -8)
    )
    yield "Cinderboar", (
        blaze("-30,-30,60,-10 -4,-30,74,10 24,-24,66,28 48,-12,54,42 66,2,38,55")
        + ink("84,20 98,18 102,4", 5)
        + flame(102, 6, 22, 10)
        + part(dark(rust), "-44,40,15 -54,78,11 | 40,40,14 40,78,10", on=hooves(INK, 76))
        + part(
            rust,
            "-50,0 -10,-44 44,-28 86,14 70,54 0,62",
            "6,34,22 6,62,14 2,82,12 | 66,34,20 78,60,12 76,82,10",
            on=hooves(COAL, 78) + ink("36,-10 46,4! 40,16 | 56,0 64,12! 60,22", 5, GOLD),
        )
        + part(COAL, shag(-30, 8, 58, 56, 13))
        + at(-40, 16, head(rust, KEEN, "-14,10,7 -38,4,6 -44,-24,0"), 0.98, 4)
    )
    cracks = ink("20,-30 34,-6! 24,16! 36,40 | 34,-6 60,-2! 74,22! 66,44 | 60,-2 72,-20", 5, LAVA)
    yield "Magmatusk", (
        each(flame, "-34,-66,48,-18 22,-80,58,5 70,-46,46,28")
        + part(
            "#7A5560",
            facets("-70,-10 -48,-70 -22,-70 -10,-50 6,-84 40,-84 50,-44 60,-52 84,-42 96,20"),
            on=mark(
                GOLD, "0,-90! 46,-90! 42,-66 34,-72 26,-52 18,-70 4,-66 | -54,-76! -18,-76! -24,-56 " "-34,-60 -46,-50"
            ),
        )
        + part(dark(COAL), "-56,50,20 -66,92,16 | 50,50,16 52,92,13", on=hooves(LAVA, 92))
        + part(
            COAL,
            "-70,10 -20,-44 50,-32 100,14 84,62 0,76",
            "14,44,26 16,76,19 14,96,17 | 80,44,22 92,72,15 90,96,13",
            on=glow(40, 76, 46, LAVA) + cracks + hooves(GOLD, 96),
        )
        + corona(-34, 20, 36, 48, range(-150, 151, 30))
        + at(
            -34,
            24,
            head(COAL, KEEN, "-14,12,9 -48,8,10 -66,-20,7 -54,-58,0", glow(-4, 30, 36, LAVA))
            + part(GOLD, sym("0,-56! -10,-38! -24,-42! -18,-24! 0,-12!"))
            + orb(0, -28, 5, RED),
            1.1,
        )
    )


def foxes():
    """Its one tail winds up from a puff into a whirlwind."""
    fur, breeze = "#FFD98A", "#5FD6C8"

    def head(mood, ear=0):
        return (
            both(
                part(
                    fur,
                    f"-8,-26! -24,{-52 - ear} -46,{-66 - ear}! -50,-38 -38,-8!",
                    on=mark(breeze, f"-20,-22! -41,{-52 - ear}! -38,-16!"),
                )
            )
            + part(
                fur,
                sym("0,-32 -30,-22 -42,0! -56,6! -44,13! -50,22! -22,28 0,36"),
                on=mark(WHITE, sym("0,10 -14,12 -34,6 -60,4! -50,40! 0,44"))
                + ink(spiral(-2, -18, 8, 1.3), 2.6, breeze),
            )
            + eyes(-3, 2, 19, 9.5, "#1FA5A0", mood)
            + muzzle(-4, 18, 0.8)
        )

    yield "Whiffkit", (
        part(fur, "20,62,8 54,52,20 62,20,17 46,0,0", on=mark(breeze, fluff(56, 10, 26, 20, 7)))
        + part(fur, oval(0, 50, 27, 26), oval(-22, 70, 12, 7), oval(22, 70, 12, 7), on=dots(WHITE, "-2,42,15"))
        + both(part(WHITE, "-9,58,6 -9,72,7"))
        + at(-4, 2, head(BABY), 1, -10)
    )
    yield "Breezetail", (
        part(
            fur,
            "40,34,7 74,18,19 76,-22,23 48,-46,13 34,-30,0",
            on=mark(breeze, fluff(56, -40, 42, 28, 9)) + ink("84,-18 70,-40 48,-44", 3, WHITE),
        )
        + part(dark(fur), "-6,44,8 4,62,6 -2,78,6 | 36,44,9 58,56,6 66,70,6")
        + part(fur, "-14,30,22 34,36,18", "-22,40,9 -44,46,6 -48,60,6 | 32,42,13 38,62,7 30,80,6", on=hooves(WHITE, 66))
        + part(WHITE, shag(-22, 22, 26, 22, 8))
        + at(-26, -10, head(BRIGHT, 8), 0.92, 6)
    )
    yield "Galevix", (
        part(
            breeze,
            "50,0,8 88,-20,20 78,-66,26 30,-84,18 0,-70,8 10,-56,0",
            on=ink("70,-6 90,-36 70,-70 30,-78 | 98,-50 76,-86 44,-94", 5, WHITE),
        )
        + part(dark(fur), "-30,34,9 -62,50,6 -84,52,6 | 44,10,12 76,24,7 100,20,6")
        + part(
            fur,
            "-26,22,25 10,16,18 44,6,19",
            "-18,32,12 -34,62,7 -58,78,7 | 44,12,17 60,42,8 88,54,7",
            on=ink(spiral(44, 10, 12, 1.4), 3.5, breeze) + mark(breeze, circle(-58, 78, 18), circle(88, 54, 18)),
        )
        + part(WHITE, "-30,-10,10 0,-22,9 30,-26,0", shag(-38, 14, 34, 30, 9))
        + at(-50, -16, head(KEEN, 18), 0.86, -8)
        + each(leaf, "10,72,20,70 -96,26,16,-40")
    )
    funnel = "10,76! 44,62 44,30 20,-6 6,-48! 26,-74 76,-80 118,-62! 112,-20 86,20 74,62 46,86"
    gusts = ink("8,-40 56,-26 114,-40 | 22,-4 60,8 102,-6 | 42,30 62,36 84,26 | 44,60 58,62 74,56", 6, WHITE)
    yield "Cyclovulp", (
        part(
            breeze,
            funnel,
            on=gusts
            + mark(dark(breeze), oval(64, -58, 44, 13))
            + ink("34,-56 60,-66 92,-60 70,-52 56,-57", 3.5, WHITE),
        )
        + part(WHITE, "84,-12,0 112,-16,5 124,-32,3 116,-40,0 | 66,44,0 92,40,5 102,26,0")
        + cloud(-8, 92, 76)
        + part(breeze, "-50,-10,9 -88,-6,8 -98,24,7 -84,48,5 -102,66,0")
        + part(fur, "-34,0,22 -22,40,27 4,62,28", "16,82,9 -8,86,8", on=ink(spiral(10, 60, 16, 1.5), 4, breeze))
        + part(fur, "-48,24,11 -52,58,7 -56,84,8", "-26,26,11 -28,58,7 -30,86,8", on=hooves(breeze, 66))
        + part(WHITE, "-38,0,24 -40,30,16 -34,52,0", shag(-36, -8, 48, 36, 12))
        + crystal(-40, 30, 24, 0, breeze)
        + at(-38, -42, each(feather, "-2,-24,40,-22 2,-24,40,22 0,-24,54,0", WHITE, breeze) + head(CALM, 16), 1.08)
        + each(leaf, "96,62,20,50 84,-86,18,70")
    )


def golems():
    """A pebble, a brawler, a gatehouse and at last a mountain."""
    rock, slab = STONE, "#8B87A6"

    def stone(text, colour=rock, on=""):
        return part(colour, facets(text, 0.2), on=on)

    yield "Cobbling", (
        both(stone("-34,34 -8,34 -8,58 -38,58", slab) + stone("-66,0 -48,-8 -40,18 -60,26", slab))
        + stone(
            "-26,-44 22,-48 50,-16 46,34 12,48 -40,42 -52,-6",
            on=mark(LIME, fluff(-4, -46, 40, 17, 9)) + ink("48,-8 36,-12! 32,-22"),
        )
        + each(leaf, "2,-48,24,-40 2,-48,30,30")
        + eyes(-2, 2, 20, 10, CYAN, BABY)
        + grin(-2, 16, 6)
    )
    fist = stone("-24,-22 18,-26 28,4 18,26 -20,26 -30,2", WOOD, ink("-12,-24 -11,-6 | 5,-25 5,-6 | -28,4 -6,6! -4,16"))
    yield "Cobblefist", (
        both(stone("-36,44 -8,46 -8,84 -46,84", slab))
        + part(slab, "-36,6,11 -66,-4,10 -72,-30,10 | 36,6,11 62,26,10")
        + stone("-44,-10 44,-10 32,56 -32,56", on=ink(spiral(0, 32, 12, 1.4), 4, CYAN))
        + stone("-30,-58 26,-62 40,-30 32,8 -32,8 -40,-26", on=mark(LIME, fluff(6, -62, 34, 15, 9)))
        + flower(22, -62, 10)
        + eyes(-2, -24, 17, 9.5, CYAN)
        + grin(-2, -8, 8)
        + at(-74, -46, fist, 1, -10)
        + at(68, 44, fist, 0.95, 160)
    )
    bricks = ink("-50,14 50,14 | -44,38 44,38 | -22,14 -22,38 | 22,14 22,38 | 0,38 0,60", 2.4, dark(slab))
    yield "Cragwarden", (
        both(stone("-44,50 -10,54 -10,98 -56,98", slab) + stone("-88,-10 -58,-10 -62,40 -88,40", slab))
        + stone("-62,-36 62,-36 38,64 -38,64", on=bricks)
        + crystal(0, 38, 34)
        + both(stone("-100,-6 -102,-56 -88,-56 -86,-44 -76,-44 -76,-58 -62,-58 -60,-44 -46,-44 -48,0", WOOD))
        + stone("-34,-82 -20,-82 -18,-70 -8,-70 -8,-86 8,-86 8,-70 18,-70 20,-82 34,-82 36,-14 0,-4 -36,-14")
        + eyes(0, -42, 16, 10, CYAN, KEEN)
        + ink("-10,-20 10,-20")
        + at(-80, 54, fist, 0.95, 190)
        + stone(
            "48,14 82,4 114,14 110,66 82,96 52,66",
            "#5C7FD6",
            ink("58,22 82,14 104,22 101,62 82,83 61,62 58,22", 4, GOLD),
        )
        + sparkle(82, 46, 16)
    )
    snow = mark(WHITE, "-60,-140! 60,-140! 36,-74! 20,-84! 8,-68! -8,-84! -22,-70! -40,-84!")
    yield "Mountolith", (
        both(
            stone("-52,54 -12,58 -10,108 -64,108", dark(slab))
            + stone(
                "-116,0 -84,-88 -36,-10", slab, mark(WHITE, "-110,-50! -92,-56! -84,-46! -74,-58! -50,-48! -84,-100!")
            )
        )
        + stone(
            "0,-128 50,-46 72,0 46,74 -46,74 -72,0 -50,-46",
            on=snow + ink("0,40 -24,52! -26,72 | 0,40 26,50! 30,72", 4, CYAN),
        )
        + both(
            stone("-118,-14 -62,-20 -66,40 -110,44", on=mark(LEAF, fluff(-90, -18, 36, 16, 9)))
            + each(crystal, "-104,50,34,-40")
            + at(-90, 70, fist, 1.25, 185)
            + each(spike, "-102,-16,26,0 -84,-18,20,0", GREEN)
        )
        + stone("-42,-12 -26,-2 26,-2 42,-12 36,22 -36,22", slab, ink("-14,6 0,10 14,6"))
        + eyes(0, -26, 21, 13, CYAN, KEEN)
        + both(stone("-44,-54 -6,-42 -6,-32 -44,-42", LEAF))
        + each(crystal, "-8,62,24,-40 8,62,24,40 0,64,36,0")
        + cloud(48, -88, 22)
        + cloud(-46, -100, 15)
    )


def moles():
    """A miner: out of its hill, then with lamp, drill and diamond claws."""
    fur, soil = "#7D6B9E", "#B07A4A"

    def face(mood):
        return (
            eyes(0, 0, 18, 9, GOLD, mood)
            + part(CREAM, oval(0, 18, 16, 11))
            + part(WHITE, facets("-5,25 5,25 5,34 -5,34"))
            + ink("-9,22 0,24 9,22 | -20,18 -36,16 | 20,18 36,16", 2)
            + orb(0, 12, 7, PINK)
        )

    def paw(x, y, size, angle, colour=CREAM):
        return at(x, y, claws(0, -8, 24, 0, colour) + part("#FFB3B8", oval(0, 0, 19, 14)), size, angle)

    def helmet(colour):
        return (
            part(colour, sym("0,-48 -28,-38 -38,-16! 0,-18"))
            + part(colour, "-42,-16,4 0,-19,4 42,-16,4")
            + orb(0, -34, 10, YELLOW)
        )

    yield "Nuzzledig", (
        part(fur, sym("0,-46 -34,-30 -44,20 -40,50! 0,50"))
        + ink("0,-46 -4,-56 | 4,-46 8,-55", 3)
        + at(0, -8, face(BABY), 1.1)
        + part(soil, "-70,64! -56,42 -30,38 0,44 30,38 56,42 70,64! 0,70", on=dots(WOOD, "-44,56,4 8,58,3 46,56,5"))
        + both(paw(-36, 34, 0.7, 160))
        + flower(62, 36, 9, WHITE)
    )
    yield "Spadepaw", (
        both(part("#FFB3B8", oval(-24, 72, 18, 8)))
        + part(fur, "-30,10,12 -58,-4,10 | 30,14,12 54,30,10")
        + part(
            fur,
            sym("0,-54 -32,-36 -42,20 -36,60 0,72"),
            on=mark("#4FA877", sym("0,24! -22,24! -24,40! -50,42! -50,80! 0,80")) + dots(GOLD, "-14,32,3.5 14,32,3.5"),
        )
        + at(0, -18, face(BRIGHT) + helmet(GOLD), 1, -5)
        + at(
            -62,
            -8,
            part(STEEL, sym("0,-56! -20,-36 -22,-8! 0,-6"), on=ink("0,-10 0,-38"))
            + part("#FFB3B8", oval(0, 0, 15, 11)),
            1,
            -18,
        )
        + paw(58, 34, 0.95, 130)
    )
    yield "Drillsnout", (
        part(soil, facets("10,90 30,56 70,60 100,30 116,90"))
        + paw(0, -44, 1.1, -20, STEEL)
        + part(fur, "-10,0,42 40,26,40 76,58,16", on=mark(CREAM, oval(10, 58, 44, 22)))
        + each(spike, "40,-14,22,30 62,2,22,45 78,24,20,60", STEEL)
        + part(ORANGE, "-40,-30 -10,-48 30,-32 44,0! 14,-12 -16,-24", on=ink("0,-48 -6,-20 | 24,-40 16,-10", 6, COAL))
        + at(
            -42,
            -2,
            part(STEEL, sym("0,-74! -23,0! 0,6"), on=ink("-22,-6 20,-18 | -16,-26 14,-36 | -10,-45 8,-52", 3))
            + part(GOLD, "-22,2,5 22,2,5"),
            1,
            -76,
        )
        + eye(-8, -4, 13, GOLD, KEEN, -1)
        + grin(-18, 20, 9, True)
        + part(fur, "26,26,15 6,52,13")
        + paw(-6, 60, 1.25, -125, STEEL)
        + each(sparkle, "-108,-42,10 -92,10,7")
        + part(soil, facets("-70,40 -54,34 -50,52 -66,56"))
    )
    yield "Quakedelver", (
        fan(crystal, 0, 10, 50, 66, (-42, 42, -20, 20), VIOLET)
        + both(part(fur, "-44,10,22 -84,14,18 -90,-10,16") + part(GOLD, oval(-52, -2, 22, 17)))
        + part(
            fur,
            sym("0,-62 -36,-44 -58,16 -54,80 0,92"),
            on=part(STEEL, sym("0,26 -44,14! -40,60 0,84!"), on=ink("-40,44 0,54 40,44"))
            + crystal(0, 68, 30, 0, VIOLET),
        )
        + at(
            0,
            -24,
            part(STEEL, sym("0,-96! -20,-40! 0,-36"), on=ink("-18,-48 14,-58 | -12,-66 8,-74", 2.6))
            + face(KEEN)
            + helmet(GOLD),
            1.12,
        )
        + both(
            paw(-90, -20, 1.3, -10, "#9FF0FF")
            + part(GOLD, "-106,0,6 -88,2,6 -70,-4,6")
            + each(crystal, "-78,84,36,-24", VIOLET)
            + part(soil, facets("-116,104 -106,66 -80,72 -62,104", 0.2))
            + part(WOOD, facets("-78,106 -66,72 -36,68 -18,106", 0.2))
        )
        + part(soil, facets("-34,108 -20,84 18,82 36,108", 0.2))
    )


FAMILIES = (boars, foxes, golems, moles)
