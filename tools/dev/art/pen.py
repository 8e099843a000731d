"""The house style as a few drawing operations: ink outline, two tones, one highlight.

Shapes are SVG path data. Painting a shape gives SVG elements, and a drawing is those elements
joined with `+`, back to front. Props are drawn on a 128-unit square and moved with `place`.
"""

import itertools
import math
import re
from dataclasses import dataclass
from pathlib import Path

THEME = Path(__file__).resolve().parents[3] / "src" / "scene" / "kit" / "Theme.h"


def _theme_colours():
    """The game's colours by their names in Theme.h, which is where they are written: `kInk` and `kRarity[0]`."""
    text = THEME.read_text()
    colours = {}
    for name, value in re.findall(r"constexpr Color (k\w+) = Color::Hex\(0x(\w{6})\)", text):
        colours[name] = "#" + value.upper()
    for name, values in re.findall(r"constexpr std::array (k\w+)\{([^}]*)\}", text):
        for i, value in enumerate(re.findall(r"Color::Hex\(0x(\w{6})\)", values)):
            colours[f"{name}[{i}]"] = "#" + value.upper()
    return colours


_THEME = _theme_colours()
INK, WHITE, CREAM, INDIGO = _THEME["kInk"], _THEME["kWhite"], _THEME["kSheet"], _THEME["kHeader"]
GOLD, CYAN, PINK, VIOLET, ORANGE = (_THEME[k] for k in ("kCoin", "kGem", "kFame", "kDestiny", "kStorePoint"))
GREEN, BLUE, RED, MINT = _THEME["kBuy"], _THEME["kGo"], _THEME["kRefuse"], _THEME["kElement[3]"]
RARITY = {rarity: _THEME[f"kRarity[{i}]"] for i, rarity in enumerate(("basic", "rare", "epic", "legendary"))}
# Drawn only in the art, never on the interface.
STEEL, SLATE, WOOD, BROWN, ICE = "#BFC6E0", "#6E6A99", "#E3A65F", "#9A6239", "#CDEFFF"

OUTLINE = 5
_ids = itertools.count()


def _channels(colour):
    return [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(c * 255):02X}" for c in channels)


def dark(colour):
    """The shade tone: deeper, and a little towards violet so that it never looks grey."""
    r, g, b = _channels(colour)
    return _colour((r * (0.68 + 0.21 * r), g * (0.68 + 0.15 * g), b * (0.80 + 0.13 * b)))


def light(colour, amount=0.45):
    return _colour(c + (1 - c) * amount for c in _channels(colour))


def _n(value):
    return f"{round(value, 2) + 0:g}"


# Shapes


def oval(x, y, rx, ry):
    arc = f"a{_n(rx)} {_n(ry)} 0 1 1"
    return f"M{_n(x - rx)} {_n(y)}{arc} {_n(2 * rx)} 0{arc} {_n(-2 * rx)} 0Z"


def circle(x, y, r):
    return oval(x, y, r, r)


def box(x, y, w, h, r=0):
    if not r:
        return f"M{_n(x)} {_n(y)}h{_n(w)}v{_n(h)}h{_n(-w)}Z"
    arc = f"a{r} {r} 0 0 1"
    return (
        f"M{_n(x + r)} {_n(y)}h{_n(w - 2 * r)}{arc} {r} {r}v{_n(h - 2 * r)}{arc} -{r} {r}"
        f"h{_n(2 * r - w)}{arc} -{r} -{r}v{_n(2 * r - h)}{arc} {r} -{r}Z"
    )


def polar(x, y, r, degrees):
    """The point at a clock angle from (x, y): 0 is straight up."""
    return x + r * math.sin(math.radians(degrees)), y - r * math.cos(math.radians(degrees))


def polyline(points):
    return "M" + " ".join(f"{_n(x)} {_n(y)}" for x, y in points)


def polygon(points, soft=0):
    """A closed outline; `soft` is the share of each side given to rounding its corners."""
    if not soft:
        return polyline(points) + "Z"
    path = ""
    for i, (x, y) in enumerate(points):
        enter, leave = (
            f"{_n(x + (px - x) * soft)} {_n(y + (py - y) * soft)}"
            for px, py in (points[i - 1], points[(i + 1) % len(points)])
        )
        path += f"{'L' if i else 'M'}{enter}Q{_n(x)} {_n(y)} {leave}"
    return path + "Z"


def star(x, y, r, inner=0.53, tips=5, soft=0.2):
    return polygon([polar(x, y, r * inner if i % 2 else r, i * 180 / tips) for i in range(2 * tips)], soft)


def twinkle(x, y, r):
    centre = f"Q{_n(x)} {_n(y)}"
    tips = [polar(x, y, r, angle) for angle in (90, 180, 270, 0)]
    return f"M{_n(x)} {_n(y - r)}" + "".join(f"{centre} {_n(px)} {_n(py)}" for px, py in tips) + "Z"


def rays(x, y, r, count):
    half = 90 / count
    return "".join(
        polygon([(x, y), polar(x, y, r, a - half), polar(x, y, r, a + half)])
        for a in (i * 360 / count for i in range(count))
    )


# Paint


def _opacity(value):
    return f' opacity="{value}"' if value != 1 else ""


def flat(colour, *shapes, opacity=1):
    return "".join(f'<path d="{d}" fill="{colour}"{_opacity(opacity)}/>\n' for d in shapes)


def line(d, width=3.5, colour=INK, opacity=1):
    return f'<path d="{d}" stroke="{colour}" stroke-width="{_n(width)}"{_opacity(opacity)}/>\n'


def gloss(d, width=5):
    return line(d, width, WHITE, 0.8)


def _outline(d, width):
    return f'<path class="outline" stroke-width="{_n(width)}" d="{d}" stroke="{INK}"/>\n'


def clip(shapes, drawing):
    name = f"id{next(_ids)}"
    paths = "".join(f'<path d="{d}"/>' for d in shapes)
    return f'<clipPath id="{name}">{paths}</clipPath>\n<g clip-path="url(#{name})">\n{drawing}</g>\n'


def solid(colour, *shapes, depth=5, outline=OUTLINE, inside=""):
    """The shapes as one outlined body, shaded `depth` units at the lower right; `inside` is printed on it."""
    drawing = "".join(_outline(d, 2 * outline) for d in shapes) if outline else ""
    drawing += flat(dark(colour) if depth else colour, *shapes)
    lit = shift(-0.6 * depth, -depth, flat(colour, *shapes)) if depth else ""
    return drawing + (clip(shapes, lit + inside) if lit or inside else "")


def detail(colour, *shapes, depth=0, inside=""):
    """A small part, with a finer outline."""
    return solid(colour, *shapes, depth=depth, outline=3, inside=inside)


def tube(colour, d, width, outline=OUTLINE):
    """An outlined, shaded stroke."""
    return (
        line(d, width + 2 * outline)
        + line(d, width, dark(colour))
        + shift(-0.05 * width, -0.1 * width, line(d, 0.78 * width, colour))
    )


def spark(x, y, r, colour=WHITE):
    return solid(colour, twinkle(x, y, r), depth=0, outline=2.5)


def gradient(stops, direction='x2="0" y2="1"', kind="linear"):
    """Returns the definition and the paint. A stop is (offset, colour, opacity)."""
    name = f"id{next(_ids)}"
    body = "".join(f'<stop offset="{_n(at)}" stop-color="{c}" stop-opacity="{_n(a)}"/>\n' for at, c, a in stops)
    return f'<{kind}Gradient id="{name}" {direction}>\n{body}</{kind}Gradient>\n', f"url(#{name})"


def wash(shape, *colours, direction='x2="0" y2="1"', opacity=1):
    definition, paint = gradient([(i / (len(colours) - 1), c, 1) for i, c in enumerate(colours)], direction)
    return definition + flat(paint, shape, opacity=opacity)


def fade(shape, colour, *stops):
    """Fills a shape from its centre outwards; a stop is (offset, opacity)."""
    definition, paint = gradient([(at, colour, a) for at, a in stops], 'r="0.5"', "radial")
    return definition + flat(paint, shape)


def halo(x, y, r, colour, strength=1):
    return fade(circle(x, y, r), colour, *((i / 8, strength * (1 - (i / 8) ** 2) ** 3) for i in range(9)))


# Arrangement


def transform(how, drawing):
    return f'<g transform="{how}">\n{drawing}</g>\n'


def shift(x, y, drawing):
    return transform(f"translate({_n(x)} {_n(y)})", drawing)


def turn(degrees, drawing, x=64, y=64):
    return transform(f"rotate({_n(degrees)} {x} {y})", drawing)


def mirror(drawing, x=64):
    return transform(f"matrix(-1 0 0 1 {2 * x} 0)", drawing)


def pair(drawing, x=64):
    """A left-hand part together with its mirror image."""
    return drawing + mirror(drawing, x)


def place(x, y, scale, prop, angle=0):
    """Centres a prop on (x, y). Its outlines change less than its size, so that props of any size match."""
    prop = re.sub(
        r'(class="outline" stroke-width=")([\d.]+)', lambda found: found[1] + _n(float(found[2]) * scale**-0.5), prop
    )
    rotation = f" rotate({_n(angle)})" if angle else ""
    return transform(f"translate({_n(x)} {_n(y)}){rotation} scale({scale}) translate(-64 -64)", prop)


@dataclass
class Picture:
    drawing: str
    width: int = 128
    height: int = 128

    def svg(self):
        rows, depth, names = [], 1, {}
        for row in self._with_unique_ids(names):
            depth -= row.startswith("</")
            rows.append("  " * depth + row)
            depth += row.startswith(("<g ", "<linearGradient", "<radialGradient"))
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}" fill="none" stroke-linecap="round" '
            'stroke-linejoin="round">\n' + "\n".join(rows) + "\n</svg>\n"
        )

    def _with_unique_ids(self, names):
        """Numbers the definitions afresh: a prop used twice must not define one name twice."""
        numbers = itertools.count(1)
        for row in self.drawing.splitlines():
            for name in re.findall(r'id="(id\d+)"', row):
                names[name] = f"d{next(numbers)}"
            yield re.sub(r"\bid\d+\b", lambda found: names[found[0]], row).replace(' class="outline"', "")
