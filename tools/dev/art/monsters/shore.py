"""Crabs, frogs, penguins and newts."""

from .kit import *


def crabs():
    """Its house grows from nothing to a conch, a reef and a sand castle."""
    red = "#FF7A66"

    def pincer(x, y, size, angle, colour=red, on=""):
        return at(
            x,
            y,
            part(
                colour,
                "0,6 -20,-6 -23,-30 -4,-54! -3,-34 2,-22! 10,-30 14,-46! 24,-24 18,-2",
                on=mark(CREAM, oval(2, -54, 30, 17)) + on,
            ),
            size,
            angle,
        )

    def legs(colour, spread):
        return both(
            at(
                -spread,
                0,
                part(colour, "0,20,6 -26,20,6 -38,44,0")
                + part(colour, "6,28,6 -14,36,6 -20,58,0")
                + part(colour, "18,32,6 4,44,6 2,62,0"),
            )
        )

    yield "Nipsy", (
        at(0, -4, legs(red, 26), 0.85)
        + both(pincer(-46, 2, 0.62, -30))
        + part(red, oval(0, 6, 46, 34), on=mark(CREAM, oval(0, 42, 36, 16)))
        + eyes(0, 0, 18, 10, BLUE, BABY)
        + grin(0, 14, 6)
        + part(YELLOW, star(14, -32, 16))
        + each(orb, "-14,-46,6 -24,-60,4")
    )
    yield "Clackshell", (
        part(
            "#FFE1C2",
            "-26,-10 -24,-44 0,-54! 10,-72 28,-72! 56,-94! 56,-62! 64,-44 56,-30! 62,-4 40,20",
            on=ink("0,-54 30,-46 56,-30 | 28,-72 56,-62", 3) + ink("-20,-36 20,-28 58,-6", 7, PINK),
        )
        + legs(red, 28)
        + part(red, "-30,14,7 -62,4,7 | 30,18,6 56,22,6")
        + pincer(-66, 4, 1.15, -12)
        + pincer(58, 24, 0.6, 40)
        + part(red, oval(0, 16, 44, 28), "-16,0,6 -18,-18,6 | 14,0,6 16,-18,6", on=mark(CREAM, oval(0, 46, 34, 14)))
        + eyes(-1, -18, 17, 11, BLUE)
        + grin(-1, 10, 10)
    )
    wine = "#E8506E"
    coral = "-20,-20,7 -28,-52,6 -22,-78,5 | -28,-48,5 -46,-58,5 -48,-74,4 | -26,-58,4 -8,-66,4"
    yield "Reefclaw", (
        part(PINK, coral)
        + at(8, 6, flip(part(GOLD, coral)))
        + each(leaf, "4,-24,40,0", MINT)
        + at(0, 6, legs(wine, 38), 1.15)
        + both(part(wine, "-44,14,9 -78,10,9"))
        + part(
            wine,
            sym("0,-32 -30,-28! -44,-38! -48,-18! -68,-14! -54,8 -34,42 0,48"),
            on=mark(CREAM, oval(0, 52, 38, 20)),
        )
        + eyes(0, -2, 20, 12, CYAN, KEEN)
        + grin(0, 18, 8, True)
        + each(spike, "-102,-18,18,-80 -98,-40,16,-60")
        + pincer(-82, 14, 1.35, -4, wine, dots(MINT, "-10,-10,4 2,-4,3"))
        + flip(pincer(-76, 24, 1.1, -32, wine, dots(MINT, "-10,-10,4")))
    )
    navy, sand = "#4A68D8", "#F7D791"
    door = mark(INK, sym("0,-72 -6,-66 -6,-54! 0,-54"))
    yield "Tidepincer", (
        both(
            part(sand, facets("-48,0 -46,-58 -22,-58 -20,0"), on=mark(INK, oval(-34, -42, 3.5, 6)))
            + part(red, facets("-51,-56 -34,-86 -17,-56"))
        )
        + ink("0,-108 0,-128")
        + part(CYAN, "0,-130! 22,-124! 0,-117!")
        + part(sand, facets("-20,0 -17,-82 17,-82 20,0"), on=door)
        + part(red, facets("-23,-80 0,-114 23,-80"))
        + splash(0, 74, 112)
        + at(0, 10, legs(navy, 36), 1.25)
        + both(
            part(navy, "-44,24,11 -84,20,10 -90,0,10")
            + each(spike, "-112,-20,20,-90 -112,-44,18,-70", GOLD)
            + pincer(-88, 0, 1.45, 2, navy, ink("-22,-8 0,-2 22,-8", 6, GOLD))
            + orb(-83, -52, 10, "#FFE9F4")
        )
        + part(
            navy,
            sym("0,-22 -42,-16 -66,6! -52,24 -34,54 0,62"),
            on=mark(CREAM, oval(0, 66, 40, 22)) + ink("-66,4 -40,-14 0,-19 40,-14 66,4", 12, GOLD),
        )
        + eyes(0, 14, 21, 13, GOLD, KEEN)
        + smile(0, 34, 10)
        + orb(0, -14, 8, red)
    )


def frogs():
    """A tadpole, a leaper, a lily-pad singer and the lord of the rains."""
    green, teal = "#7BD66B", "#35B8A6"

    def head(skin, mood, mouth):
        return (
            part(
                skin,
                oval(0, 4, 48, 28),
                circle(-26, -20, 18),
                circle(26, -20, 18),
                on=mark("#F4FBC9", oval(0, 32, 46, 20)),
            )
            + eyes(0, -19, 26, 11, ORANGE, mood)
            + dots(INK, "-4,-2,1.4 4,-2,1.4")
            + mouth
        )

    def foot(x, y, angle, skin):
        return at(x, y, part(skin, "0,0,5 -13,-13,4.5 | 0,0,5 0,-18,4.5 | 0,0,5 13,-13,4.5"), 1, angle)

    yield "Plipling", (
        part("#C4F5E4", "20,24,12 58,18,22 72,-14,14 62,-44,0", on=ink("30,26 58,18 68,-16", 6, green))
        + foot(-18, 36, 200, green)
        + foot(16, 38, 170, green)
        + part(green, oval(0, 0, 44, 40), on=mark("#F4FBC9", oval(-4, 38, 36, 22)))
        + eyes(-4, -4, 20, 11, teal, BABY)
        + grin(-4, 12, 7)
        + drop(-4, -40, 26)
    )
    yield "Puddlehop", (
        part("#8FE0FF", oval(0, 92, 44, 8))
        + each(drop, "-30,78,16,-30 32,78,16,30")
        + both(
            part(green, "-14,36,12 -50,30,9 -54,34,7 | -52,32,8 -58,58,5")
            + foot(-58, 58, 215, green)
            + part(green, "-18,8,7 -52,0,5 -66,-18,5")
            + foot(-66, -18, -25, green)
        )
        + part(green, oval(0, 24, 27, 29), on=mark("#F4FBC9", oval(0, 28, 17, 21)))
        + part(RED, "10,0,6 36,14,6 50,12,0 | -24,2,5 0,8,6 24,2,5")
        + at(0, -24, head(green, BRIGHT, grin(0, 6, 14)), 0.95, 8)
    )
    yield "Lilycroak", (
        part(LEAF, oval(0, 84, 98, 18), on=ink("-90,84 90,84 | -50,100 50,70", 2, LIME))
        + ink("66,50 72,-20 50,-78", 9)
        + ink("66,50 72,-20 50,-78", 4, LIME)
        + part(
            LEAF,
            "-24,-78! 4,-106 56,-108 104,-62! 78,-68 56,-70! 26,-80",
            on=ink("44,-106 20,-82 | 46,-106 62,-72", 2.4, LIME),
        )
        + both(part(teal, "-30,64,20 -58,44,17", on=dots(YELLOW, "-62,40,5 -50,52,3")) + foot(-54, 80, -95, teal))
        + part(teal, oval(0, 40, 44, 42))
        + part(teal, "34,24,9 54,30,7 70,14,8 | -32,30,9 -28,72,7")
        + foot(-28, 72, 190, teal)
        + at(-4, -16, head(teal, CALM, smile(0, 6, 26)), 1.08)
        + part("#FFE9A8", oval(-4, 26, 30, 22))
        + fan(leaf, -4, -40, 0, 28, (-50, 50, 0), PINK)
        + each(drop, "-82,-20,18 -64,-58,14")
    )
    royal = "#3D8FE0"
    yield "Monsoonarch", (
        both(bolt(-94, -58, 40, 190) + cloud(-70, -72, 42, "#9AA6DB"))
        + cloud(0, -88, 50, "#C3CBF0")
        + part("#C2478F", sym("0,-20 -60,-16 -88,36 -108,92! 0,92"))
        + both(part(royal, "-40,76,24 -76,54,21", on=dots(CYAN, "-82,48,6 -66,60,4")) + foot(-74, 96, -95, royal))
        + part(
            royal,
            oval(0, 46, 60, 54),
            on=mark("#F4FBC9", oval(0, 58, 42, 42)) + ink("-36,72 0,78 36,72 | -28,86 0,91 28,86", 3, LIME),
        )
        + part(WHITE, fluff(0, 10, 70, 20, 13), on=dots(INK, "-54,14,2.5 -30,24,2.5 30,24,2.5 54,14,2.5"))
        + both(part(royal, "-52,34,11 -44,52,9 -24,46,8"))
        + orb(0, 44, 18, CYAN)
        + at(
            0,
            -22,
            crown(0, -24, 36, 0, CYAN)
            + head(royal, KEEN, smile(0, 6, 28))
            + both(part(WHITE, "-30,6,3 -56,6,4 -70,-6,3 -82,0,0")),
            1.2,
        )
        + each(drop, "-108,10,18 108,10,18")
    )


def penguins():
    """A chick in its egg, a belly-slider, a guard with an ice shield and an emperor robed in glacier."""
    navy, frost = "#41508F", "#A8E6FF"

    def head(coat, mood):
        return (
            part(coat, oval(0, 0, 40, 36), on=mark(WHITE, sym("0,-4! -14,-19 -31,-8 -30,20 0,36")))
            + eyes(0, 2, 17, 9, BLUE, mood)
            + beak(0, 13, 0.95, ORANGE)
        )

    feet = both(part(ORANGE, "-8,-6 -30,-6 -42,6! -30,5! -24,10! -16,5! -6,7!"))
    down = "#A9B4D6"
    yield "Waddlit", (
        both(part(down, "-26,26,10 -46,20,8 -58,8,3"))
        + part(down, oval(0, 36, 36, 34))
        + each(feather, "0,-32,20,-25 2,-32,24,15", down)
        + head(down, BABY)
        + at(0, 76, feet, 0.8)
        + part(
            frost,
            "-42,36! -28,48! -16,36! 0,50! 14,38! 28,48! 42,34! 34,64 0,78 -34,64",
            on=dots(WHITE, "-20,60,5 14,64,4"),
        )
    )
    yield "Sleetbeak", (
        part(frost, facets("-86,52 60,36 92,46 70,66 -50,78"))
        + part(ORANGE, "62,-10,6 84,-30,9 | 66,4,6 94,-8,8")
        + part(navy, "4,-10,11 10,-46,11 30,-70,2")
        + part(navy, "-16,18,36 30,12,32 66,-2,13", on=mark(WHITE, oval(14, 46, 60, 24)))
        + part(
            RED, "-12,-18,7 6,-30,7 26,-24,7 46,-32,8", "-14,-18,8 0,12,8 -18,42,7", on=ink("34,-40 38,-16", 5, WHITE)
        )
        + part(navy, "16,18,11 40,36,9 66,40,2")
        + at(-40, 4, each(crystal, "-10,-30,22,-15 14,-28,20,35 2,-32,32,10", frost) + head(navy, BRIGHT), 1, -12)
    )
    yield "Floeguard", (
        ink("-70,96 -70,-60", 10)
        + ink("-70,96 -70,-60", 4, STEEL)
        + crystal(-70, -52, 54, 0, frost)
        + at(0, 90, feet, 1.2)
        + part(
            navy,
            sym("0,-30 -38,-14 -50,44 -34,82 0,90"),
            "-34,4,13 -58,24,10 -74,18,7",
            on=mark(WHITE, oval(0, 46, 34, 42)),
        )
        + both(part(frost, facets("-22,-14 -52,-24 -62,4 -34,10")))
        + at(
            0,
            -38,
            head(navy, KEEN)
            + crystal(0, -30, 36, 0, CYAN)
            + part(frost, sym("0,-44 -30,-34 -45,-4 -40,16! -33,-14! 0,-10!")),
        )
        + part(
            frost,
            facets("54,-4 92,16 92,62 54,88 18,62 18,16"),
            on=ink("54,14 54,68 | 31,27 77,55 | 77,27 31,55", 5, WHITE),
        )
        + orb(54, 41, 8, CYAN)
    )
    yield "Glacieror", (
        fan(crystal, 0, 10, 40, 88, (-78, 78, -54, 54, -30, 30), frost)
        + part(
            "#6C8BF0",
            sym("0,-30 -46,-20 -76,40 -102,100! -70,94! -56,104! 0,98"),
            on=both(ink("-56,0 -78,48 -100,100", 12, WHITE)),
        )
        + at(0, 100, feet, 1.3)
        + both(part(navy, "-36,-2,15 -70,20,13 -104,14,2"))
        + part(
            navy, sym("0,-36 -40,-16 -52,48 -36,92 0,100"), on=mark(WHITE, oval(0, 48, 38, 52)) + glow(0, 4, 42, GOLD)
        )
        + part(WHITE, fluff(0, -10, 50, 15, 11))
        + crystal(0, 4, 34, 180, CYAN)
        + at(
            0,
            -48,
            each(crystal, "-24,-24,28,-25 24,-24,28,25 -12,-28,38,-10 12,-28,38,10 0,-28,52,0", CYAN)
            + head(navy, KEEN)
            + part(GOLD, "-30,-25,4 0,-31,5 30,-25,4")
            + both(part(YELLOW, "-8,-8,2 -34,-17,6 -62,-30,0 | -30,-14,4 -46,-10,5 -64,-8,0")),
        )
        + each(sparkle, "-96,-84,11 98,-80,9", WHITE)
    )


def newts():
    """A violet newt whose feathery gills are flames; they spread into a frill and then a sun."""
    skin, belly, spots = "#8A5BD6", "#FFD47A", GOLD

    def head(mood, gill):
        return (
            both(fan(flame, -14, 2, 22, gill, (-105, -68, -32)))
            + part(
                skin,
                sym("0,-30 -32,-22 -44,6 -28,27 0,31"),
                on=mark(belly, oval(0, 36, 38, 18)) + dots(spots, "0,-20,4 -11,-21,2.5 11,-21,2.5"),
            )
            + eyes(0, -1, 22, 10, ORANGE, mood)
            + (grin(0, 13, 9) if mood in (BABY, BRIGHT) else smile(0, 15, 15))
        )

    yield "Newtwick", (
        part(skin, "0,34,20 36,40,15 62,28,9 62,4,3", "30,44,7 42,58,6", on=dots(spots, "34,32,4 50,30,3 60,20,2.5"))
        + both(part(skin, "-14,36,7 -22,56,7"))
        + toes("-22,62 22,62")
        + at(-2, 0, head(BABY, 20), 1, -6)
    )
    yield "Kindlenewt", (
        part(skin, "6,54,16 46,66,12 74,46,9 66,20,6 52,26,2", on=dots(spots, "44,62,4 64,54,4 72,38,3"))
        + part(
            skin,
            "0,8,18 0,46,25",
            "-12,56,11 -24,80,8 | 14,56,11 20,80,8 | -14,18,7 -40,28,6 -58,16,7 | 14,18,7 32,36,6",
            on=mark(belly, oval(-3, 42, 15, 26)),
        )
        + toes("-24,87 20,87")
        + flame(-64, 6, 30, -10)
        + at(0, -22, head(BRIGHT, 30), 0.95, 8)
    )
    yield "Flarecrest", (
        part(COAL, facets("-84,96 -70,66 40,60 84,72 94,96"), on=ink("-20,64 -10,80! -20,96", 3.5, LAVA))
        + blaze("6,14,50,10 30,20,52,14 54,16,44,5 88,14,36,80 94,-10,36,55 86,-34,44,10")
        + part(
            skin,
            "-34,-8,20 -16,28,25 36,36,21 78,22,13 92,-14,8 82,-48,0",
            "-30,30,11 -56,42,8 -56,64,9 | 0,36,11 -4,52,8 -14,66,9 | 44,38,15 62,50,9 52,66,9",
            on=mark(belly, oval(-36, 22, 13, 22)) + dots(spots, "14,24,6 36,26,5 58,24,5 78,12,4 88,-6,3"),
        )
        + toes("-56,72 -14,74 52,74")
        + at(-40, -30, flame(0, -24, 44) + head(KEEN, 42), 0.9, -8)
    )
    yield "Solarnewt", (
        fan(spike, 0, -34, 70, 28, range(-100, 101, 25), GOLD)
        + part(YELLOW, circle(0, -34, 74), on=glow(0, -34, 74, WHITE))
        + each(flame, "72,74,34,110 92,46,34,75 -66,90,30,-130 -92,64,30,-90")
        + part(
            skin,
            "0,-10,20 -6,34,27 22,74,24 66,68,17 82,38,11 70,18,0",
            "30,80,20 -30,90,16 -76,76,11 -88,46,6 -74,36,0",
            on=mark(belly, "-2,0,12 -10,36,17 12,76,10")
            + ink("-20,22 6,22 | -24,38 6,38 | -20,54 10,52", 2, ORANGE)
            + dots(spots, "44,72,6 64,64,5 76,46,4 -30,88,5 -54,84,4 -74,72,3"),
        )
        + both(part(skin, "-20,10,9 -50,22,7 -78,2,8") + part(GOLD, "-68,18,4 -60,4,4") + flame(-88, -6, 34, -14))
        + at(0, -34, head(CALM, 34) + diadem(0, -22, 26, RED), 1)
    )


FAMILIES = (crabs, frogs, penguins, newts)
