"""Sheep, roosters and hares."""

from .kit import *


def sheep():
    """Fair-weather fleece that builds into a thunderhead."""
    skin = "#F7CDB0"

    def head(mood, wool, horn="", face=skin, horn_colour=GOLD):
        ridges = ink("-34,-56 -30,-20 | -60,-50 -42,-20 | -86,-20 -46,-10 | -78,20 -50,0", 2.4, dark(dark(horn_colour)))
        return (
            both(part(face, "-24,-6,5 -42,2,8 -56,8,2"))
            + (both(part(horn_colour, horn, on=ridges)) if horn else "")
            + part(face, sym("0,-30 -28,-18 -31,8 -17,30 0,35"))
            + part(wool, fluff(0, -27, 27, 14, 8))
            + eyes(0, 1, 15, 8.5, BLUE, mood)
            + muzzle(0, 18, 0.7, nose=dark(PINK))
        )

    yield "Pufflamb", (
        both(part(SLATE, "-20,50,7 -20,68,7"))
        + part(WHITE, fluff(0, 10, 54, 48, 12))
        + at(0, 8, head(BABY, "#DDF0FF"), 1.05, -8)
        + flower(22, -24, 9)
    )
    yield "Cloudfleece", (
        part(SLATE, "-14,40,7 -38,56,6 | 6,44,7 -8,70,6 | 50,36,7 70,56,6 | 62,22,7 88,36,6")
        + cloud(80, -14, 16)
        + part("#DDF0FF", fluff(24, 8, 56, 42, 11), on=ink(spiral(40, 4, 14, 1.5), 3, "#8FC3F0"))
        + at(-30, -18, head(BRIGHT, WHITE, "-16,-24,8 -34,-34,7 -46,-22,5 -40,-12,0"), 1.05, -8)
        + orb(-24, 28, 9, GOLD)
    )
    rain = "#B4BFE8"
    yield "Nimbram", (
        part(dark(SLATE), "-40,40,11 -62,58,8 -52,74,8 | 44,44,11 42,88,8")
        + part(SLATE, "-6,44,13 -8,90,9 | 70,36,14 80,64,9 78,90,9", on=hooves(GOLD, 86))
        + part(rain, fluff(26, 8, 70, 50, 13), on=ink(spiral(58, 4, 16, 1.5), 3, WHITE))
        + part(WHITE, fluff(-24, 4, 54, 56, 11))
        + at(-32, -20, head(KEEN, rain, "-14,-24,11 -42,-40,13 -66,-18,12 -58,12,9 -40,10,6 -42,-4,0"), 1.08, -5)
        + each(drop, "18,84,15 104,66,15")
    )
    storm = "#6A6CB0"
    yield "Thunderwool", (
        both(bolt(-66, -66, 60, -28) + bolt(-88, 52, 52, -150))
        + part(storm, fluff(0, 0, 104, 74, 15), on=glow(0, -20, 90, "#A9A4F0"))
        + part(rain, fluff(0, -68, 44, 26, 9))
        + both(
            part(COAL, "-58,56,12 -62,96,10", on=hooves(GOLD, 90))
            + part(COAL, "-26,50,16 -28,104,13", on=hooves(GOLD, 96))
        )
        + part(WHITE, fluff(0, 32, 58, 46, 11))
        + bolt(-2, 36, 40, 180)
        + at(
            0,
            -18,
            head(KEEN, WHITE, "-12,-24,10 -38,-46,12 -66,-32,11 -68,0,9 -50,14,7 -40,0,5 -50,-10,0", "#D5CFF2")
            + crystal(0, -32, 34, 0, YELLOW),
            1.22,
        )
    )


def roosters():
    """The comb is a flame, and the tail becomes a sunrise."""

    def head(coat, mood, comb, crowing=False):
        bill = sym("0,-7 -10,0! -6,9 0,15! ") if not crowing else sym("0,-7 -11,1! 0,7!")
        return (
            blaze(f"-12,-16,{comb * 0.75},-24 18,-10,{comb * 0.7},58 10,-18,{comb * 0.9},30 -2,-18,{comb},2")
            + part(coat, oval(0, 0, 33, 29))
            + eyes(-4, -3, 16, 9.5, ORANGE, mood)
            + at(
                -6,
                8,
                both(part(RED, "-3,10,3 -6,26,6"))
                + (part(GOLD, sym("0,0 -10,2! 0,22!"), on=mark(INK, sym("0,0 -7,2! 0,14!"))) if crowing else "")
                + part(GOLD, bill),
            )
        )

    def leg(spine, x, y):
        return part(
            GOLD,
            spine,
            f"{x},{y},4 {x - 18},{y + 4},2.5 | {x},{y},4 {x - 6},{y + 9},2.5 | {x},{y},4 {x + 11},{y + 4},2",
        )

    yield "Peepspark", (
        leg("-14,40,3 -14,52,3", -14, 52)
        + leg("18,40,3 18,52,3", 18, 52)
        + both(part(CREAM, "-36,10,10 -52,2,8 -60,-10,0"))
        + each(flame, "-12,-34,18,-30 12,-34,18,30 0,-36,26,0")
        + part(CREAM, fluff(0, 2, 44, 43, 18), on=mark("#FFD9A0", oval(0, 46, 34, 20)))
        + eyes(0, -4, 19, 10, ORANGE, BABY)
        + beak(0, 9, 1, ORANGE)
    )
    yield "Combflare", (
        blaze("36,28,54,85 38,22,66,50 32,16,62,18")
        + leg("10,52,4 12,80,4", 12, 80)
        + leg("-8,48,4 -30,62,4", -30, 62)
        + part(CREAM, "-20,-16,18 -8,24,31 30,24,20")
        + part(ORANGE, "0,12 24,10 44,20! 34,26! 38,34! 26,36! 24,44! 2,36")
        + part(ORANGE, shag(-20, -4, 27, 20, 9))
        + at(-22, -30, head(CREAM, BRIGHT, 44), 1.05)
    )
    rust, teal = "#D9503F", "#2F8F96"
    yield "Scorchspur", (
        part(teal, "36,20,8 72,4,11 98,24,8 98,58,0")
        + part(dark(teal), "34,16,8 62,-24,12 96,-20,9 112,8,0")
        + at(12, 0, flip(feathered_wing(rust, GOLD, ORANGE)), 0.8, -28)
        + leg("20,50,6 26,72,4 18,96,4", 18, 96)
        + flame(26, 78, 22, 80)
        + flame(-56, 50, 28, 170)
        + part(rust, "-20,-24,18 -6,18,33 30,24,22", "18,40,15 22,60,8 | -10,34,15 -38,42,8")
        + part(GOLD, "-40,42,5 -72,32,4")
        + claws(-72, 32, 22, -70, GOLD)
        + part(GOLD, shag(-18, -16, 33, 28, 10))
        + at(-26, -46, head(rust, KEEN, 56), 1, -6)
    )
    plumes = (
        ("20,40,8 70,52,13 96,78,9 88,104,0", VIOLET),
        ("20,36,8 72,16,15 108,32,11 116,66,0", PINK),
        ("18,30,8 58,-20,16 98,-24,12 120,6,0", LAVA),
        ("14,26,8 34,-50,17 74,-76,13 112,-54,0", GOLD),
    )
    yield "Dawncrower", (
        fan(spike, -22, -42, 58, 20, range(-120, 61, 20), GOLD)
        + part("#FFF3B0", circle(-22, -42, 62))
        + "".join(part(colour, spine, on=glow(108, 0, 50, YELLOW)) for spine, colour in plumes)
        + cloud(-14, 104, 62, "#FFD9E6")
        + leg("-28,60,6 -32,94,5", -32, 94)
        + leg("4,60,6 6,94,5", 6, 94)
        + each(feather, "-44,24,58,-125 -44,18,66,-100 -44,12,62,-76", LAVA, GOLD)
        + part(WHITE, "-26,-26,22 -24,24,40 16,36,28", "-26,50,14 -28,68,8 | 4,50,14 4,68,8")
        + part(LAVA, "0,14 26,12 56,26! 44,32! 52,44! 36,44! 36,56! 6,42", on=glow(56, 44, 34, GOLD))
        + at(-26, 0, part(GOLD, sym("0,-30 -28,-22 -38,10! -24,6! -20,28! -10,20! 0,40!")))
        + orb(-26, 14, 7, CYAN)
        + at(-24, -42, head(WHITE, KEEN, 56, True), 1.2, 4)
    )


def hares():
    """Its ears catch the wind: a wisp, a kite, a pair of wings."""
    fur, sky = "#FFF1F4", "#8CCBFF"

    def head(mood):
        return (
            part(fur, sym("0,-30 -27,-20 -37,8! -42,18! -30,22 0,31"), on=mark(sky, sym("0,-8! -8,-22 0,-34")))
            + eyes(-2, 0, 17, 9.5, "#E8589A", mood)
            + muzzle(-2, 13, 0.8, nose=dark(PINK))
        )

    def ear(spine, lining, on=""):
        return part(fur, spine, on=ink(lining, 8, "#FFB3CC") + on)

    yield "Hopwisp", (
        cloud(38, 54, 16, sky)
        + part(fur, oval(0, 46, 30, 26))
        + both(part(fur, oval(-22, 68, 15, 8)) + part(fur, circle(-10, 44, 7)))
        + ear("-14,-20,7 -22,-48,12 -20,-72,5", "-16,-30 -21,-60")
        + ear("14,-20,7 26,-48,11 48,-48,10 56,-30,3", "18,-32 28,-48 46,-44")
        + at(0, 2, head(BABY), 1.1)
    )
    yield "Kitehare", (
        ink("38,24 66,0 72,-30", 2)
        + at(
            74,
            -56,
            part(RED, facets("0,-30 22,-6 0,30 -22,-6", 0), on=mark(YELLOW, "0,-30! 22,-6! -22,-6! 0,30!")),
            1,
            18,
        )
        + cloud(26, 58, 14, sky)
        + part(
            fur,
            "-8,20,18 0,50,22",
            "-10,58,11 -30,62,8 -50,52,8 | 6,60,11 8,80,7 -8,90,7 | 4,22,7 36,24,7 | -18,24,7 -42,20,7",
        )
        + part(MINT, "-28,10,5 -8,17,7 12,10,5")
        + at(
            -12,
            -14,
            ear("-14,-20,7 -16,-54,12 -4,-84,0", "-15,-30 -13,-62")
            + ear("12,-20,7 24,-52,12 46,-72,0", "15,-30 28,-56")
            + head(BRIGHT),
            1,
            -8,
        )
    )
    tips = mark(sky, circle(70, -84, 40), circle(100, -44, 36))
    yield "Skybounder", (
        cloud(66, 88, 36)
        + cloud(66, 6, 18, sky)
        + part(dark(fur), "36,36,13 72,46,8 102,60,8 | -30,20,8 -76,22,7")
        + part(
            fur,
            "-26,10,22 10,20,20 40,28,23",
            "40,34,20 44,60,10 74,76,9 | -22,22,9 -44,44,7 -68,48,7",
            on=ink(spiral(40, 28, 14, 1.4), 3.5, sky),
        )
        + ear("-44,-44,7 -10,-78,15 30,-86,13 70,-96,0", "-34,-56 -8,-77 24,-84", tips)
        + ear("-28,-36,7 14,-50,15 56,-44,13 100,-54,0", "-14,-43 14,-49 50,-44", tips)
        + part(sky, shag(-34, 6, 30, 24, 9))
        + at(-50, -20, head(KEEN) + both(part(GOLD, circle(-12, -25, 9)) + dots(CYAN, "-12,-25,5")), 1, -10)
    )
    yield "Zephyrlop", (
        both(at(-22, -44, feathered_wing(fur, sky, fur) + ink("-6,-4 -26,-24 -46,-48", 7, "#FFB3CC"), 1.04, -14))
        + both(part(MINT, "-10,10,6 -56,26,8 -90,44,8 -84,70,6 -112,82,0"))
        + cloud(0, 90, 72, "#D5ECFF")
        + both(part(fur, oval(-30, 62, 22, 22), oval(-42, 82, 21, 9), on=ink(spiral(-34, 60, 11, 1.3), 3, sky)))
        + part(fur, "0,10,24 0,56,28")
        + both(part(fur, "-11,44,9 -11,84,9", on=ink("-22,70 0,70", 5, GOLD)))
        + part(sky, sym("0,-10 -34,-4 -44,20! -28,18! -26,38! -12,32! 0,52!"))
        + orb(0, 26, 8, MINT)
        + at(0, -26, head(CALM) + diadem(0, -22, 22, MINT), 1.28)
    )


FAMILIES = (sheep, roosters, hares)
