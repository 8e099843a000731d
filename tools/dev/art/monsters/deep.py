"""Jellyfish, octopuses, whales and seahorses."""

from .kit import *


def jellyfish():
    """A droplet, a bell, a veiled dancer and a chandelier of the abyss."""

    def frill(y, w, colour):
        return part(colour, fluff(0, y, w, 10, 14))

    def streamer(x, y, length, r, sway):
        return (
            f"{x},{y},{r} {x + sway},{y + length * 0.33},{r} "
            f"{x + sway * 0.2},{y + length * 0.66},{r * 0.8} {x + sway * 1.5},{y + length},0"
        )

    aqua, rose = "#9EE8F5", "#FFB3DE"
    yield "Blibble", (
        both(part(rose, "-28,20,7 -34,38,7 -42,44,5") + part(rose, "-10,20,7 -12,48,7"))
        + frill(22, 46, WHITE)
        + part(aqua, sym("0,-46 -34,-32 -46,6 -36,19 0,21"), on=dots(WHITE, "24,-28,4 32,-18,2.5"))
        + eyes(0, -6, 18, 9.5, BLUE, BABY)
        + grin(0, 6, 5)
        + each(orb, "48,-46,7 58,-30,4")
    )
    yield "Driftbell", at(
        0,
        0,
        (
            both(part(aqua, streamer(-32, 14, 62, 5, -12)) + part(rose, streamer(-12, 14, 84, 7, -9)))
            + orb(0, 28, 11, GOLD)
            + frill(14, 56, rose)
            + ink(circle(0, -68, 9), 10)
            + ink(circle(0, -68, 9), 4, GOLD)
            + part("#8FB8FF", sym("0,-62 -28,-50 -38,-12 -54,10! 0,14"), on=ink("-30,-42 0,-48 30,-42", 4, WHITE))
            + eyes(0, -20, 16, 10, VIOLET)
            + grin(0, -4, 6)
        ),
        1,
        14,
    ) + each(orb, "-62,-40,7 -54,-60,4")
    yield "Glowveil", (
        both(
            part(
                "#E6D4FF",
                "-40,-30! -76,-10 -98,36 -92,78! -76,58 -62,76! -52,48 -34,56! -30,10",
                on=glow(-84, 60, 50, CYAN) + ink("-50,-14 -72,20 -76,56", 2, WHITE),
            )
            + ink("-26,0 -34,40 -26,66 -36,92", 3)
            + orb(-37, 96, 6, YELLOW)
        )
        + both(part(rose, streamer(-10, -4, 112, 10, -7)))
        + frill(-8, 62, WHITE)
        + fan(drop, 0, -44, 32, 26, (-28, 28, 0), YELLOW)
        + part(
            "#C08CFF",
            sym("0,-80 -42,-66 -62,-26 -52,-12 0,-8"),
            on=glow(0, -30, 54, rose) + both(dots(WHITE, "-46,-42,3 -34,-58,3")),
        )
        + eyes(0, -36, 20, 11.5, CYAN, CALM)
        + smile(0, -19, 5)
    )
    yield "Abyssabell", (
        both(
            part(VIOLET, "-50,-10,7 -76,30,6 -104,34,5 -110,10,3")
            + orb(-110, 2, 10, YELLOW)
            + part(CYAN, "-40,0,7 -52,52,6 -78,78,5 -96,66,3")
            + orb(-98, 60, 9, YELLOW)
            + part(PINK, streamer(-24, 0, 112, 11, -14), on=glow(-40, 100, 50, YELLOW))
        )
        + part(WHITE, "0,0,14 6,44,13 -5,84,10 2,122,0", on=glow(0, 100, 50, CYAN))
        + frill(2, 76, rose)
        + fan(crystal, 0, -24, 58, 34, (-56, 56, -30, 30), CYAN)
        + part(
            "#4B4FC9",
            sym("0,-88 -48,-74 -72,-34 -92,-10! -68,-2 -54,-12! -36,2 -18,-8! 0,4"),
            on=glow(0, -34, 64, "#6FD8F5") + both(dots(YELLOW, "-68,-16,4 -56,-40,3.5 -44,-60,3")),
        )
        + ink("0,-86 0,-102", 4)
        + glow(0, -108, 22, YELLOW)
        + orb(0, -108, 11, YELLOW)
        + diadem(0, -72, 28, PINK)
        + eyes(0, -42, 23, 13, PINK, CALM)
        + smile(0, -22, 6)
    )


def octopuses():
    """More arm at every stage, and more treasure in them."""
    pink = "#F78FB8"

    def arm(colour, spine):
        suckers = " ".join(
            f"{x},{float(y) + 0.3 * float(r)},{0.34 * float(r):.1f}"
            for x, y, r in (p.split(",") for p in spine.split()[1:-1])
        )
        return part(colour, spine, on=dots(CREAM, suckers))

    yield "Inkpip", (
        both(arm(pink, "-24,22,10 -46,32,8 -58,20,4"))
        + part(
            pink,
            oval(0, -6, 42, 40),
            "-14,24,11 -20,44,9 -32,48,4 | 14,24,11 20,44,9 32,48,4",
            on=mark(INDIGO, "-30,-50! 34,-50! 30,-26 20,-30 12,-20 4,-30 -12,-28"),
        )
        + eyes(0, 2, 18, 10, VIOLET, BABY)
        + part(dark(pink), circle(0, 18, 3.5))
        + drop(52, -26, 20, 30, INDIGO)
    )
    coral = "#FF8F70"
    yield "Swirlarm", (
        arm(coral, "-20,20,10 -54,16,9 -74,-8,8 -66,-32,6 -50,-26,4 -56,-16,2")
        + arm(coral, "20,22,10 56,28,9 78,10,7 70,-8,5 58,0,2")
        + both(arm(coral, "-16,26,10 -38,50,9 -62,56,7 -68,42,3") + arm(coral, "-6,28,10 -12,58,9 -26,76,6 -38,72,2"))
        + part(coral, sym("0,-62 -34,-46 -38,-8 -28,26 0,34"))
        + eyes(0, -4, 16, 10, BLUE)
        + grin(0, 13, 7)
        + at(6, -52, part(WHITE, sym("0,-20 -22,-14 -26,0! 0,0")) + part(BLUE, "-28,0,5 28,0,5"), 1, 12)
    )
    wine = "#D9528F"
    anchor = "0,-40,4 0,36,4 | -14,-26,3.5 14,-26,3.5 | -26,14,0 -18,32,5 0,40,5 18,32,5 26,14,0"
    yield "Coralgrip", (
        at(-84, -34, part(STEEL, anchor) + orb(0, -44, 7, STEEL), 1.05, -10)
        + both(part(ORANGE, "-14,-56,6 -24,-82,5 -18,-102,4 | -23,-78,4 -40,-86,4 -44,-98,3"))
        + arm(wine, "-20,26,13 -54,22,12 -66,-6,9 -76,-36,7 -98,-38,4")
        + arm(wine, "20,26,13 62,22,12 86,-6,10 84,-40,8 66,-48,3")
        + both(arm(wine, "-18,32,13 -50,58,12 -84,62,9 -96,42,3") + arm(wine, "-6,36,13 -16,70,11 -38,92,8 -58,86,3"))
        + part(wine, sym("0,-72 -38,-56 -44,-14 -32,30 0,42"), on=dots(light(wine), "18,-52,6 30,-38,4 4,-42,3"))
        + eyes(0, -2, 19, 12, GOLD, KEEN)
        + grin(0, 19, 8, True)
        + part(YELLOW, star(36, -30, 13))
    )
    royal = "#8552CF"
    yield "Deepcrown", (
        both(
            arm(royal, "-26,16,14 -66,-6,13 -78,-48,11 -92,-84,8 -112,-82,5 -110,-66,2")
            + arm(royal, "-26,30,15 -78,36,14 -108,12,10 -106,-16,5")
        )
        + both(orb(-104, -28, 12, "#FFE9F4"))
        + splash(0, 92, 108)
        + both(
            arm(royal, "-20,38,15 -52,66,14 -86,72,10 -100,54,3") + arm(royal, "-8,42,15 -18,80,13 -40,104,9 -60,98,3")
        )
        + part(
            royal,
            sym("0,-84 -44,-68 -54,-20 -40,32 0,48"),
            on=glow(0, 0, 54, "#C78AF0") + both(dots(CYAN, "-40,-34,4 -30,-44,3")),
        )
        + eyes(0, -6, 22, 13.5, GOLD, KEEN)
        + smile(0, 17, 8)
        + fan(lambda x, y, r, _: orb(x, y, r, WHITE), 0, -6, 48, 6, range(132, 229, 16))
        + crown(0, -62, 60, 0, CYAN)
    )


def whales():
    """A spout, a leap, a song, and a sovereign with fins like wings."""
    blue = "#6FB5F5"

    def fluke(x, y, length, angle, colour):
        return at(x, y, part(colour, sym("0,-22! -14,-34 -38,-38! -28,-14 -6,0 0,6")), length / 40, angle)

    def spout(x, y, size):
        return at(x, y, both(part("#CDF3FF", "0,0,3 -6,-24,6 -20,-34,7 -28,-24,4")) + drop(0, -34, 14), size)

    yield "Spoutling", (
        spout(-8, -34, 0.8)
        + fluke(56, -6, 26, 15, blue)
        + part(
            blue,
            "-50,6 -36,-28 0,-36 34,-14 48,6! 52,-10! 60,-8! 54,24 10,42 -34,36",
            on=mark(WHITE, oval(-10, 44, 48, 22)),
        )
        + part(blue, "18,24,8 32,42,4")
        + eyes(-12, 0, 19, 9.5, BLUE, BABY)
        + grin(-12, 13, 6)
    )
    teal = "#4CCFD1"
    yield "Bubblefluke", (
        fluke(52, 62, 40, 150, teal)
        + part(teal, "10,-40,12 34,-54,0")
        + part(dark(teal), "-46,6,9 -70,26,3")
        + part(
            teal,
            "-72,-14 -52,-48 -6,-50 40,-18 60,30 58,66! 46,66! 28,30 -14,20 -54,14",
            on=mark(WHITE, "-80,0! -30,2 20,14 52,60! -20,50") + dots(WHITE, "24,-14,4 36,2,3 14,-28,2.5"),
        )
        + part(teal, "-4,8,10 4,32,8 18,44,0")
        + eyes(-36, -20, 18, 10, BLUE)
        + grin(-38, -2, 9)
        + each(orb, "-46,-72,11 -22,-82,7 -68,-60,5 -30,56,9")
    )
    navy = "#5277D9"

    def note(x, y, length, angle):
        return at(x, y, part(YELLOW, oval(0, 0, 9, 7), "7,0,2.5 7,-28,2.5 | 7,-27,3 20,-20,2"), length / 30, angle)

    yield "Wavesinger", (
        splash(14, 84, 88)
        + fluke(84, 18, 42, 20, navy)
        + part(dark(navy), "-44,0,10 -74,16,10 -98,44,0")
        + part(
            navy,
            "-66,-56 -26,-70 16,-38 38,20 60,46 78,16! 90,20! 76,72 24,78 -34,40 -66,-10",
            on=mark("#E6F4FF", "-80,-34! -36,-22 -6,20 30,80! -70,70")
            + ink("-56,-14 -36,20 0,60 | -42,-12 -22,20 12,62", 2, blue),
        )
        + part(navy, "4,14,12 30,6,12 62,-22,0", on=dots(WHITE, "30,10,3 42,0,2.5"))
        + eye(-16, -34, 12, CYAN, CALM, -1)
        + grin(-50, -34, 13)
        + each(note, "-84,-72,24,-15 22,-76,26,10 60,-54,20,15")
    )
    king = "#3F5FC0"
    yield "Oceanarch", (
        spout(-26, -62, 1.3)
        + fluke(86, -42, 46, 5, king)
        + splash(0, 78, 116)
        + part(
            king,
            "-112,4 -98,-38 -44,-52 16,-34 56,0 74,-8 80,-44! 92,-44! 98,4 62,56 -10,72 -84,54",
            on=glow(-50, -20, 70, "#5FA8F0")
            + mark("#E6F4FF", "-120,14! -70,24 -30,20! 20,40 70,56! -20,90 -110,70")
            + ink("-96,34 -50,44 10,50 | -80,50 -40,58 10,62", 2, blue)
            + ink("-110,14 -70,24 -36,20 -28,14", 3.2)
            + ink("6,-38 18,-4 12,34 | 74,-12 98,-4", 7, GOLD)
            + dots(YELLOW, "38,6,3 52,18,4 70,14,3 80,-22,2.5"),
        )
        + at(4, 44, each(feather, "0,0,50,150 0,0,62,125 0,0,68,100", "#8FD8FF", WHITE))
        + orb(6, 42, 9, GOLD)
        + part(GOLD, "-84,-34,9 -100,-60,6 -114,-88,0", on=ink("-98,-42 -82,-48 | -106,-58 -92,-64", 2))
        + eye(-38, -6, 15, GOLD, KEEN, -1)
        + crown(-28, -46, 36, 6, CYAN)
    )


def seahorses():
    """A curl of a thing that grows a mane of kelp, then of surf, then armour of pearl."""

    def head(colour, mood, snout):
        return (
            part(colour, "10,-18,7 22,-40,0")
            + part(colour, oval(0, 0, 29, 26), f"-10,6,14 {-snout},14,9 {-snout - 6},15,11")
            + dots(INK, f"{-snout - 9},11,1.8")
            + ink(f"{-snout - 12},20 {-snout - 2},21 {-snout + 6},18", 2)
            + eye(0, -2, 12, BLUE, mood, -1)
        )

    def fin(x, y, length, angle, colour):
        return at(
            x,
            y,
            part(
                colour,
                "0,0! -24,-28! -12,-30 -8,-42! 2,-34 12,-42! 14,-30 26,-26!",
                on=ink("0,0 -8,-38 | 0,0 11,-38", 1.6, WHITE),
            ),
            length / 40,
            angle,
        )

    def belly(spine, rungs):
        return mark(CREAM, spine) + ink(rungs, 2, WOOD)

    yellow = "#FFD45E"
    yield "Curlfin", (
        fin(14, 36, 28, 85, PINK)
        + fin(8, -20, 26, 25, PINK)
        + part(
            yellow,
            "4,14,13 -2,40,19 8,64,10 0,82,7 -16,78,5 -12,68,2",
            on=belly("-12,22,8 -14,44,10", "-22,34 -6,36 | -22,46 -6,46"),
        )
        + at(0, 0, head(yellow, BABY, 26), 1.15)
        + each(orb, "-52,-10,5 -46,-26,7")
    )
    jade = "#6FD6A0"
    yield "Kelpcolt", (
        part(dark(LEAF), "10,-40,6 40,-36,9 54,-14,7 72,-10,0")
        + part(LIME, "-4,-58,6 24,-68,9 44,-54,7 64,-58,0")
        + fin(18, 26, 36, 85, LIME)
        + part(
            jade,
            "4,-24,14 -6,16,24 10,54,15 4,84,10 -22,90,7 -32,72,5 -18,66,2",
            on=belly("-12,-10,8 -20,18,12 -6,50,6", "-30,6 -10,8 | -32,20 -10,20 | -26,34 -8,32"),
        )
        + part(jade, "-10,14,7 -36,18,6 -42,32,5")
        + at(-4, -38, head(jade, BRIGHT, 34), 1.05, 4)
    )
    blue = "#58A8F0"
    surf = "-20,-70,10 18,-86,13 46,-70,9 44,-52,0 | -6,-50,12 32,-48,14 56,-28,9 50,-12,0 | 0,-24,12 30,-12,12 42,12,0"
    yield "Surfsteed", (
        splash(10, 82, 92)
        + part(WHITE, surf, on=glow(-4, -44, 50, CYAN))
        + fin(82, 14, 42, 10, CYAN)
        + part(dark(blue), "-30,4,9 -64,-2,7 -78,14,6")
        + part(
            blue,
            "-16,-42,16 -20,10,28 10,56,21 56,64,14 80,42,9 82,12,5",
            on=belly("-32,-20,8 -38,14,13 -10,62,10", "-48,4 -28,4 | -48,20 -24,18 | -38,38 -18,32"),
        )
        + part(blue, "-18,20,11 -52,30,8 -56,52,7")
        + fin(-56, 52, 20, 180, CYAN)
        + at(-26, -54, head(blue, KEEN, 40), 1.05, -10)
    )
    pearl = "#F3EEFF"
    yield "Pearlcharger", (
        fin(14, 8, 96, 62, "#FF9CCB")
        + fin(14, 10, 62, 66, "#FFD6EA")
        + part(
            CYAN,
            "-24,-80,10 10,-104,12 42,-98,8 56,-110,0 | -10,-62,12 26,-76,12 52,-66,8 70,-76,0",
            on=glow(56, -94, 44, WHITE),
        )
        + part(dark(pearl), "-34,0,9 -70,-10,7 -86,6,6")
        + fin(-86, 6, 22, 215, GOLD)
        + part(
            pearl,
            "-20,-52,17 -24,6,30 -6,62,22 28,98,16 70,94,12 84,64,9 66,44,6 50,52,2",
            on=mark("#9EE8F5", "-44,20,12 -22,72,12 20,110,8")
            + ink("-30,58 14,46 | 14,112 28,80 | 66,84 84,104", 7, GOLD),
        )
        + orb(62, 68, 13, "#FFD6EA")
        + part(pearl, "-24,20,11 -62,28,8 -68,50,7")
        + fin(-68, 50, 24, 185, GOLD)
        + part(GOLD, "-46,-24! -20,-18 2,-28! 6,0 -26,20! -54,2")
        + orb(-27, -2, 9, WHITE)
        + at(
            -30,
            -62,
            head(pearl, KEEN, 42)
            + part(GOLD, "-14,-20,7 -30,-44,4 -40,-66,0")
            + part(GOLD, "-34,2,3 -16,-18,5 8,-24,4")
            + orb(-14, -21, 6, PINK),
            1.1,
            -10,
        )
    )


FAMILIES = (jellyfish, octopuses, whales, seahorses)
