"""What the families share: paint, faces, and ornaments such as flames, wings and crystals.

An ornament is given its foot (x, y), its length, and a clock angle to point at.
"""

import pen
from pen import (
    BLUE,
    BROWN,
    CREAM,
    CYAN,
    GOLD,
    GREEN,
    ICE,
    INDIGO,
    INK,
    MINT,
    ORANGE,
    PINK,
    RED,
    SLATE,
    STEEL,
    VIOLET,
    WHITE,
    WOOD,
    circle,
    dark,
    light,
    oval,
    polar,
    star,
    twinkle,
)

from .shapes import curve, facets, fluff, girth, outlines, shag, spiral, sym, trace

YELLOW, LEAF, LIME, STONE, COAL, LAVA = "#FFE873", "#58B84F", "#A5DB57", "#A9A4B8", "#574A6B", "#FF6A33"
FIRE, SPIRIT_FIRE = (LAVA, GOLD, "#FFF7C2"), ("#4D8DFF", "#6FE3FF", WHITE)
RAINBOW = ("#FF7B9C", "#FFB454", YELLOW, "#7FE3A0", "#5CC4FF", VIOLET)

# Paint


def _paths(shapes):
    return [path for shape in shapes for path in outlines(shape)]


def _highlight(path):
    points = trace(path)
    xs, ys = zip(*points)
    x, y, size = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2, girth(path)
    edge = min(points, key=lambda p: 0.8 * (p[0] - x) / (max(xs) - x) + (p[1] - y) / (max(ys) - y))
    spot = pen.flat(WHITE, oval(0, 0, round(size * 0.24), round(size * 0.1)), opacity=0.55)
    return at(round(edge[0] + size * 0.17), round(edge[1] + size * 0.22), spot, angle=-35)


def part(colour, *shapes, on=""):
    """One outlined, shaded piece of a creature, with `on` printed on it. A large piece gets a highlight."""
    paths = _paths(shapes)
    size = girth(paths[0])
    depth = 0 if size < 6 else round(min(9, 0.24 * size + 1))
    return pen.solid(
        colour,
        *paths,
        depth=depth,
        outline=3.4 if size >= 9 else 2.6,
        inside=on + (_highlight(paths[0]) if size > 26 else ""),
    )


def mark(colour, *shapes, opacity=1):
    return pen.flat(colour, *_paths(shapes), opacity=opacity)


def ink(strokes, width=2.6, colour=INK):
    return pen.line(curve(strokes), width, colour)


def dots(colour, text):
    """Round spots, each "x,y,radius"."""
    return pen.flat(colour, "".join(circle(*map(float, word.split(","))) for word in text.split()))


def glow(x, y, r, colour):
    return pen.fade(circle(x, y, r), colour, (0.25, 1), (1, 0))


def at(x, y, drawing, scale=1, angle=0):
    how = f"translate({round(x, 1):g} {round(y, 1):g})" + (f" rotate({angle:g})" if angle else "")
    return pen.transform(how + (f" scale({scale:.3g})" if scale != 1 else ""), drawing)


def flip(drawing):
    return pen.transform("scale(-1 1)", drawing)


def both(drawing):
    return drawing + flip(drawing)


def each(ornament, text, *more):
    """An ornament at several places, each "x,y,length" or "x,y,length,angle"."""
    return "".join(ornament(*map(float, word.split(",")), *more) for word in text.split())


def fan(ornament, x, y, radius, length, angles, *more):
    return "".join(ornament(*polar(x, y, radius, a), length, a, *more) for a in angles)


def _sized(x, y, length, angle, drawing):
    """Places a drawing that is 40 long."""
    return at(x, y, drawing, length / 40, angle)


# Faces

BABY = oval(0, 0, 9.5, 11.5)
BRIGHT = oval(0, 0, 10, 12)
KEEN = outlines("-11,-10! 0,-7 10,-1! 7,8 -2,10 -10,4")[0]
CALM = outlines("-12,-5! 0,-9 10,-3! 7,7 -1,10 -9,5")[0]


def eye(x, y, r, iris, mood=BRIGHT, side=1):
    """`side` is 1 for an eye whose inner corner is to the right, -1 for the other."""
    sided = (lambda drawing: drawing) if side > 0 else flip
    if mood == BABY:
        ball = mark(INK, mood) + mark(iris, "-7,3! 0,5 7,3! 4,8.5 -4,8.5") + dots(WHITE, "-3,-4.5,4 4,2,1.7")
        return at(x, y, sided(ink(mood, 1.5)) + ball, r / 10)
    ball = (
        mark(dark(iris), oval(0, 0.5, 8.4, 11))
        + mark(light(iris, 0.2), oval(0, 6, 6, 4.6))
        + mark(INK, oval(0, -1, 5.4, 7.2))
        + dots(WHITE, "-3,-4,3.2 3.5,4,1.4" if mood == BRIGHT else "-3,-2,2.7 3.5,4,1.3")
    )
    lid = {KEEN: "-13,-11 0,-7.5 11,-1", CALM: "-15,-8 -11,-6 0,-9 10,-3", BRIGHT: "-12,-5 -6,-11 2,-12 8,-8"}[mood]
    return at(
        x,
        y,
        sided(ink(mood, 4) + mark(WHITE, mood) + pen.clip([mood], at(1.8, 0, sided(ball))) + ink(lid, 3.4)),
        r / 10,
    )


def eyes(x, y, gap, r, iris, mood=BRIGHT):
    cheeks = mark(PINK, *(oval(x + s * (gap + 0.7 * r), y + 1.55 * r, 0.7 * r, 0.4 * r) for s in (-1, 1)), opacity=0.75)
    return (cheeks if mood == BABY else "") + eye(x - gap, y, r, iris, mood) + eye(x + gap, y, r, iris, mood, -1)


def smile(x, y, w=6):
    return ink(f"{x - w},{y} {x},{y + min(0.55 * w, 7)} {x + w},{y}")


def grin(x, y, w=8, fangs=False):
    mouth = outlines("-10,0! 0,1 10,0! 6,9 0,11.5 -6,9")[0]
    teeth = mark(WHITE, "-8,0! -3,0! -5.5,6! | 8,0! 3,0! 5.5,6!") if fangs else ""
    inside = pen.clip([mouth], mark(PINK, oval(0, 11, 6, 5)) + teeth)
    return at(x, y, ink(mouth, round(36 / w, 1)) + mark("#7A2447", mouth) + inside, w / 10)


def muzzle(x, y, size=1, roar=False, nose=INK):
    """A furry animal's nose and lips."""
    return at(
        x,
        y,
        (grin(0, 7, 9, True) if roar else "")
        + ink("-10,6 -5,8.5 0,5! 5,8.5 10,6 | 0,0 0,5", 2.3)
        + mark(nose, sym("0,-4 -5.5,-2.5 -3,2 0,3.5"))
        + dots(WHITE, "-2,-2,1"),
        size,
    )


def beak(x, y, size=1, colour=GOLD):
    return at(x, y, part(colour, sym("0,-6 -8,-1! -4,6 0,12!")), size)


# Ornaments


def flame(x, y, length, angle=0, colours=FIRE):
    tongue = "0,4 -12,-3 -14,-14 -11,-24! -7,-18! -5,-30 4,-42! 5,-30 9,-22! 13,-27! 15,-13 11,-2"
    return _sized(
        x,
        y,
        length,
        angle,
        part(
            colours[0],
            tongue,
            on=mark(colours[1], "0,4 -8,-5 -4,-15 1,-27! 8,-10 6,0") + mark(colours[2], "0,3 -4,-3 0,-13! 4,-3"),
        ),
    )


def _tongue(x, y, length, angle, share):
    """A flickering tongue of fire; `share` shrinks it towards its foot."""
    bend = -1 if angle % 360 > 180 else 1
    spine = ((0, 0, 0.22), (0.4, 0.06, 0.25), (0.72, 0.05, 0.14), (1, -0.13, 0))
    size = length * share
    return " ".join(
        "{:.0f},{:.0f},{:.0f}".format(
            *polar(*polar(x, y, along * size, angle), bend * across * size, angle + 90), radius * size
        )
        for along, across, radius in spine
    )


def blaze(text, colours=FIRE):
    """One fire of many tongues, each "x,y,length,angle"."""
    tongues = [tuple(map(float, word.split(","))) for word in text.split()]
    outer, middle, core = ([_tongue(*tongue, share) for tongue in tongues] for share in (1, 0.68, 0.36))
    return (
        pen.solid(colours[0], *_paths(outer), depth=0, outline=3.2)
        + mark(colours[1], *middle)
        + mark(colours[2], *core)
    )


def corona(x, y, radius, length, angles, colours=FIRE):
    """A ring of fire."""
    return blaze(" ".join("{:.0f},{:.0f},{},{}".format(*polar(x, y, radius, a), length, a) for a in angles), colours)


def leaf(x, y, length, angle=0, colour=LEAF):
    return _sized(
        x, y, length, angle, part(colour, sym("0,-40! -10,-24 -9,-9 0,0!"), on=ink("0,-2 0,-27", 2, light(colour)))
    )


def feather(x, y, length, angle=0, colour=WHITE, tip=None):
    return _sized(
        x,
        y,
        length,
        angle,
        part(
            colour,
            sym("0,-40! -6,-30 -5.5,-14 0,2!"),
            on=mark(tip, "-9,-23! 0,-28! 9,-23! 9,-42! -9,-42!") if tip else "",
        ),
    )


def spike(x, y, length, angle=0, colour=CREAM):
    return _sized(x, y, length, angle, part(colour, sym("0,-40! -8,-20 -11,0! 0,4")))


def crystal(x, y, length, angle=0, colour=CYAN):
    return _sized(
        x,
        y,
        length,
        angle,
        part(
            colour,
            facets("0,-40 10,-28 7,2 -7,2 -10,-28", 0),
            on=mark(light(colour, 0.6), "0,-40! -2,-26! -2,2! -7,2! -10,-28!"),
        ),
    )


def bolt(x, y, length, angle=0, colour=YELLOW):
    return _sized(x, y, length, angle, part(colour, facets("-5,0 7,0 3,-14 11,-14 -4,-42 -1,-23 -10,-23", 0)))


def drop(x, y, length, angle=0, colour="#8FE0FF"):
    return _sized(x, y, length, angle, part(colour, sym("0,-40! -12,-17 -10,-4 0,0"), on=dots(WHITE, "-5,-14,3.5")))


def flower(x, y, r, colour=PINK):
    return part(colour, fluff(x, y, r * 0.85, r * 0.85, 5)) + dots(YELLOW, f"{x},{y},{r * 0.36}")


def orb(x, y, r, colour=ICE):
    return part(colour, circle(x, y, r), on=dots(WHITE, f"{x - r * 0.35},{y - r * 0.35},{r * 0.28}"))


def cloud(x, y, r, colour=WHITE):
    return part(colour, fluff(x, y, r, r * 0.55, 7))


def sparkle(x, y, r, colour=YELLOW):
    return pen.solid(colour, twinkle(x, y, r), depth=0, outline=1.8)


def crown(x, y, length, angle=0, jewel=RED):
    return _sized(
        x,
        y,
        length,
        angle,
        part(GOLD, "-22,0! -29,-30! -13,-17! 0,-38! 13,-17! 29,-30! 22,0! 0,3")
        + part(jewel, facets("0,-18 5,-10 0,-3 -5,-10", 0)),
    )


def claws(x, y, length, angle=0, colour=CREAM):
    return _sized(
        x,
        y,
        length,
        angle,
        part(colour, "-20,0,9 -26,-20,7 -26,-38,0")
        + part(colour, "20,0,9 26,-20,7 26,-38,0")
        + part(colour, "0,-4,10 0,-26,8 0,-46,0"),
    )


def toes(text):
    """The two creases of a paw whose sole is at each "x,y"."""
    places = [map(float, word.split(",")) for word in text.split()]
    return ink("|".join(f"{x + s},{y} {x + s},{y - 6}" for x, y in places for s in (-4, 3)), 2.2)


def hooves(colour, y):
    """Print for legs: everything below y."""
    return mark(colour, f"-150,{y}! 150,{y}! 150,{y + 40}! -150,{y + 40}!")


def feathered_wing(colour, tip, covert):
    """A raised left wing, 100 long, with its shoulder at the origin."""
    quills = "-8,0,48,-140 -16,-8,58,-118 -24,-18,64,-96 -30,-28,68,-74 -34,-38,70,-52 -36,-44,68,-30"
    return each(feather, quills, colour, tip) + part(
        covert, "6,4 -12,16! -16,6! -34,6! -32,-6! -52,-12! -44,-22! -62,-36! -50,-40! -58,-66! " "-28,-46 -6,-20"
    )


def webbed_wing(bone, web, on=""):
    """A raised left wing, 100 long, with its shoulder at the origin."""
    return (
        part(
            web,
            "0,0! -36,-66! -72,-62 -108,-30! -88,-28 -82,2! -62,-8 -48,22! -30,12 -4,28!",
            on=on + ink("-36,-64 -66,-36 -82,2 | -36,-64 -46,-22 -48,22", 3, dark(bone)),
        )
        + spike(-36, -66, 17, 15)
        + part(bone, "0,2,7 -18,-28,5 -36,-66,5 | -36,-66,5 -74,-61,4 -110,-28,0")
    )


def splash(x, y, w, colour="#4FB8F5"):
    """A curling wave to ride on, 2 w wide."""
    wave = part(
        colour,
        "-20,24! -70,22 -96,2 -98,-22 -80,-34! -84,-16 -70,-2 -20,-2!",
        on=ink("-96,2 -97,-22 -80,-33", 12, WHITE),
    )
    pool = part(colour, oval(0, 14, 78, 16), on=ink("-50,20 -36,23 -22,20 | 14,21 30,24 46,20", 3, WHITE))
    return at(x, y, both(wave) + pool + both(part(WHITE, fluff(-66, 14, 17, 10, 7))), w / 100)


def diadem(x, y, length, jewel):
    """A jewel on the brow, in a winged setting."""
    return _sized(x, y, length, 0, both(part(GOLD, "0,0,7 -22,-6,7 -38,-24,0")) + crystal(0, 6, 44, 0, jewel))
