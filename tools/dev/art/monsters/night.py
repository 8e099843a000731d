"""Moths, owls and bats."""

from .kit import *


def moths():
    """A ball of fuzz whose wings open into moons and then into the northern lights."""
    fuzz, lilac = "#FFF0D6", "#C9A4F5"

    def head(mood, plume, colour=GOLD):
        return (
            both(
                ink("-8,-24 -14,-36", 3)
                + at(
                    -13,
                    -34,
                    part(
                        colour,
                        "0,2! -12,-6! -8,-10! -16,-18! -9,-20! -12,-30! 0,-42! 11,-26 10,-8",
                        on=ink("0,0 1,-32", 2, BROWN),
                    ),
                    plume,
                    -28,
                )
            )
            + part(fuzz, fluff(0, 0, 35, 29, 14))
            + eyes(0, 0, 16, 9.5, VIOLET, mood)
            + smile(0, 14, 4)
        )

    yield "Fuzzlit", (
        both(part(lilac, "-20,20 -46,4 -66,14 -56,40 -24,40", on=dots(WHITE, "-52,22,6")))
        + part(fuzz, fluff(0, 44, 28, 24, 10), on=ink("-26,50 0,56 26,50", 6, lilac))
        + both(part(VIOLET, oval(-13, 68, 8, 5), circle(-12, 40, 5)))
        + at(0, 0, head(BABY, 0.6), 1.2)
    )
    yield "Dustflit", at(
        0,
        0,
        (
            both(
                part(PINK, "-8,20 -52,22 -64,52 -40,68 -16,52", on=dots(YELLOW, "-42,46,8"))
                + part(
                    lilac,
                    "-10,6 -44,-36 -86,-40 -88,-2 -56,24",
                    on=dots(WHITE, "-64,-12,15") + dots(VIOLET, "-64,-12,8"),
                )
            )
            + part(fuzz, "0,16,16 2,44,17 8,70,0", on=ink("-18,38 20,36 | -14,54 20,50", 6, lilac))
            + part(WHITE, fluff(0, 18, 25, 13))
            + at(0, -10, head(BRIGHT, 0.85))
        ),
        1,
        -12,
    ) + each(sparkle, "-60,86,7 70,66,9")
    jade = "#B5F0C4"
    moon = mark(GOLD, "-62,-58! -82,-48 -80,-24 -56,-24! -70,-32 -72,-46")
    yield "Moonflutter", (
        both(
            part(
                jade,
                "-6,10 -56,10 -70,40 -52,66 -56,92 -74,108! -44,100 -32,66 -14,46",
                on=dots(INDIGO, "-48,36,9") + dots(GOLD, "-48,36,5"),
            )
            + part(
                "#5B54B8",
                "-8,0 -40,-56 -108,-84! -102,-34 -78,8 -40,16",
                on=ink("-108,-84 -102,-34 -78,8 -40,16", 16, jade) + moon + dots(WHITE, "-48,-8,2.5 -88,-62,2"),
            )
        )
        + part(fuzz, "0,10,15 0,46,15 0,80,0", on=ink("-18,42 18,42 | -14,58 14,58", 5, VIOLET))
        + part(WHITE, shag(0, 12, 32, 22, 11))
        + at(0, -18, head(CALM, 1.2), 0.92)
    )
    lights = "".join(
        glow(x, y, 58, colour) for x, y, colour in ((-100, -90, PINK), (-110, -20, "#66F0B4"), (-60, -50, CYAN))
    )
    yield "Auroramoth", (
        both(
            part(PINK, "-14,40,5 -34,74,10 -24,100,7 -38,120,0")
            + part(
                VIOLET,
                "-6,14 -70,6 -108,34! -94,46 -102,74! -80,72 -70,104! -44,76 -16,50",
                on=glow(-92, 70, 50, CYAN) + sparkle(-64, 46, 17, WHITE),
            )
            + part(
                INDIGO,
                "-8,0 -30,-62 -70,-100 -118,-112! -112,-84 -124,-62! -110,-46 -118,-20! -98,-12 " "-92,12! -40,18",
                on=lights
                + ink("-20,0 -56,-62 -106,-100 | -20,4 -106,-24", 2.4, WHITE)
                + part(GOLD, circle(-80, -52, 17))
                + part(INDIGO, circle(-80, -52, 9))
                + dots(WHITE, "-83,-55,3"),
            )
        )
        + part(fuzz, "0,10,18 0,50,18 0,92,0", on=ink("-20,48 0,54 20,48 | -16,66 0,71 16,66", 5, GOLD))
        + part(WHITE, shag(0, 14, 42, 28, 13))
        + crystal(0, 18, 24, 180, PINK)
        + at(0, -20, head(CALM, 1.45, WHITE) + diadem(0, -19, 20, CYAN))
    )


def owls():
    """An owlet who studies the weather until it commands it."""
    tawny, dusk = "#C98F5A", "#6B5BB5"

    def head(coat, mood, tuft, iris=GOLD):
        tufts = both(each(feather, f"-26,-18,{tuft},-38 -28,-12,{tuft * 0.75},-66", coat, CREAM)) if tuft else ""
        return (
            tufts
            + part(coat, oval(0, 0, 47, 37), on=mark(CREAM, circle(-19, 3, 22), circle(19, 3, 22)))
            + eyes(0, 2, 20, 12, iris, mood)
            + beak(0, 14, 0.85)
        )

    def breast(colour, y):
        return mark(CREAM, oval(0, y + 8, 25, 32)) + at(
            0, y, ink("-16,0 -10,5! -4,0 | 4,0 10,5! 16,0 | -6,14 0,19! 6,14", 2.8, colour)
        )

    def talons(y):
        return both(at(-16, y, part(GOLD, "0,0,4 -8,9,3.5 | 0,0,4 0,11,3.5 | 0,0,4 8,9,3.5")))

    yield "Hootkin", (
        both(part(dark(tawny), "-34,22,10 -44,42,9 -40,58,0"))
        + part(tawny, fluff(0, 34, 38, 34, 14), on=breast(tawny, 42))
        + talons(64)
        + at(0, 0, each(feather, "0,-32,18,-20 2,-32,20,20", tawny) + head(tawny, BABY, 0), 1, -10)
    )
    yield "Tuftwing", (
        part(BROWN, "-66,86,5 0,80,7 66,84,5")
        + each(leaf, "56,82,26,40 -56,86,22,-130")
        + at(-26, 24, feathered_wing(tawny, CREAM, dark(tawny)), 0.62, -5)
        + part(tawny, oval(0, 34, 36, 42), on=breast(tawny, 34))
        + part(dark(tawny), "28,14,11 40,40,12 34,70,0")
        + talons(72)
        + at(2, -16, head(tawny, BRIGHT, 36), 0.95, 8)
    )
    yield "Duskhoot", (
        fan(feather, 0, 44, 0, 56, (150, 210, 170, 190), dusk, ORANGE)
        + both(at(-22, 10, feathered_wing(dusk, ORANGE, INDIGO), 0.98, 12))
        + part(dusk, oval(0, 28, 34, 44), on=breast(dusk, 28))
        + talons(66)
        + at(0, -22, head(dusk, KEEN, 48, ORANGE) + mark(GOLD, "4,-34! -8,-30 -6,-17 6,-16! -1,-21 -2,-28"), 0.92)
    )
    grey = "#E4E8FA"
    yield "Stormsage", (
        both(at(-30, 22, feathered_wing("#5566B8", YELLOW, grey), 0.94, -2) + bolt(-92, 70, 44, 200))
        + part("#5566B8", sym("0,-20 -38,0 -50,50 -44,84! 0,88"), on=both(ink("-22,0 -28,44 -24,88", 6, GOLD)))
        + cloud(-46, 84, 42, "#9AA6DB")
        + cloud(46, 84, 42, "#9AA6DB")
        + cloud(0, 92, 42, "#C3CBF0")
        + part(WHITE, sym("0,-10 -34,0 -32,30! -22,26! -18,52! -10,46! 0,72!"))
        + at(
            0,
            -20,
            head(grey, KEEN, 0, CYAN)
            + both(part(WHITE, "-4,-6,3 -30,-16,8 -58,-14,5 -72,-28,0"))
            + part(INDIGO, "-32,-30! -16,-70 10,-100 44,-96! 22,-82 24,-56 32,-30! 0,-26")
            + part(INDIGO, "-52,-24,2 0,-30,7 52,-24,2")
            + ink(spiral(0, -54, 13, 1.6), 3.5, CYAN)
            + ink("-28,-37 0,-39 28,-37", 4, GOLD),
        )
    )


def bats():
    """Ears first, then wings: it ends as a squall that wears the moon."""
    plum, web = "#8E6BC9", "#FF9CC6"

    def head(fur, mood, ear, iris=PINK):
        tip = f"{-24 - ear * 0.5},{-26 - ear}!"
        outer = f"-6,-22! -14,{-26 - ear * 0.6} {tip} {-38 - ear * 0.3},{-10 - ear * 0.4} -32,-2!"
        lining = f"-16,-20! {-23 - ear * 0.42},{-20 - ear * 0.86}! {-32 - ear * 0.2},{-12 - ear * 0.36} -28,-10!"
        return (
            both(part(fur, outer, on=mark(web, lining)))
            + part(fur, sym("0,-36! -6,-29! -30,-18 -37,4! -44,14! -32,18! -18,29 0,31"))
            + eyes(0, -1, 17, 9.5, iris, mood)
            + grin(0, 15, 8, True)
            + mark(web, sym("0,4! -5,10 0,12"))
        )

    yield "Flitpip", (
        both(at(-22, 28, webbed_wing(plum, web), 0.42, -12) + part(plum, "-9,48,5 -11,60,4"))
        + part(plum, oval(0, 36, 22, 20), on=dots(CREAM, "0,40,12"))
        + at(0, 0, head(plum, BABY, 24), 1.12, 6)
    )
    yield "Echoear", (
        both(ink("-76,-74 -86,-54 -84,-32 | -88,-82 -99,-56 -96,-28", 4, WHITE) + part(plum, "-10,58,6 -16,80,5"))
        + part(plum, oval(0, 40, 22, 28), on=mark(CREAM, shag(0, 32, 16, 18, 7)))
        + both(
            part(
                dark(web),
                "-16,20! -52,14! -70,42 -68,76! -54,62 -42,76! -34,58 -18,58!",
                on=ink("-52,16 -42,74", 2.5, plum),
            )
            + part(plum, "-14,24,6 -52,14,4 | -52,14,4 -68,42,3 -68,76,0")
        )
        + at(0, -4, head(plum, BRIGHT, 62))
    )
    steel = "#5A62B0"
    yield "Gustfang", at(
        0,
        0,
        (
            both(
                at(-14, 8, webbed_wing(steel, "#7FE0D2"), 0.98, 14)
                + part(steel, "-10,44,9 -22,62,6")
                + claws(-23, 62, 14, 195)
            )
            + part(steel, "0,50,5 4,78,4 22,88,3 30,76,0")
            + part(steel, "0,14,24 0,42,15")
            + part(WHITE, shag(0, 10, 34, 24, 11))
            + at(0, -16, head(steel, KEEN, 40, GOLD), 0.95)
        ),
        1,
        -16,
    )
    night = "#5E4FA8"
    stars = (
        glow(-60, 10, 60, "#E263C8")
        + dots(WHITE, "-80,-40,2 -56,-22,2.5 -26,-10,2")
        + mark(YELLOW, twinkle(-56, -44, 6))
    )
    yield "Nightsquall", (
        part(YELLOW, circle(0, -58, 62), on=dots(GOLD, "-26,-100,7 14,-104,5 40,-84,8"))
        + both(
            at(-14, 46, webbed_wing(night, "#7A4FD0", stars), 0.8, -42)
            + at(-20, -2, webbed_wing(night, "#7A4FD0", stars), 0.98, 16)
        )
        + part("#B9C4F2", "0,60,22 14,88,15 -8,106,8 8,120,0", on=ink("-16,78 30,84 | -14,96 20,102", 3, WHITE))
        + part(night, "0,16,30 0,56,18", on=ink("-14,52 0,60! 14,52", 4, GOLD))
        + both(part(RED, "0,14! -44,4 -54,-30! -20,-16"))
        + part(WHITE, sym("0,0 -30,6 -28,28! -16,24! 0,48!"))
        + orb(0, 22, 8, RED)
        + at(0, -26, head(night, KEEN, 52, GOLD) + mark(YELLOW, twinkle(0, -19, 9)))
    )


FAMILIES = (moths, owls, bats)
