"""Turns a drawing into a card picture: framed to its stage's size, with ink of one weight, alive or as a ghost."""

import collections
import math
import re

from pen import INK, Picture

from . import kit
from .shapes import trace

CANVAS = 256
GHOST_INK = "#2E2A78"
GHOST_TONES = ((0x3A, 0x2C, 0x96), (0x6A, 0x5C, 0xE0), (0x6C, 0xB4, 0xF8), (0xA6, 0xF4, 0xF4), (0xFF, 0xFF, 0xFF))


def _apply(how, x, y):
    for name, text in reversed(re.findall(r"(\w+)\(([^)]*)\)", how)):
        values = [float(n) for n in text.split()]
        if name == "translate":
            x, y = x + values[0], y + values[1]
        elif name == "scale":
            x, y = x * values[0], y * values[-1]
        else:
            cos, sin = math.cos(math.radians(values[0])), math.sin(math.radians(values[0]))
            x, y = x * cos - y * sin, x * sin + y * cos
    return x, y


def _rows(drawing):
    """Each row of a drawing with the transform that it lies under, and whether it is clipped."""
    groups = []
    for row in drawing.splitlines(keepends=True):
        if row.startswith("<g "):
            groups.append(row)
        elif row.startswith("</g>"):
            groups.pop()
        opened = "".join(groups)
        yield row, " ".join(re.findall(r'transform="([^"]*)"', opened)), "clip-path" in opened


def _framed(drawing, size):
    """Scales the longer side to `size`; smaller creatures stand on the same ground as larger ones."""
    xs, ys = zip(
        *(
            _apply(how, *point)
            for row, how, clipped in _rows(drawing)
            if "stroke=" in row and not clipped
            for point in trace(re.search(r' d="([^"]*)"', row)[1])
        )
    )
    width, height = max(xs) - min(xs), max(ys) - min(ys)
    scale = size / max(width, height)
    floor = CANVAS - max(8, 0.3 * (CANVAS - height * scale))
    return kit.at(CANVAS / 2 - scale * (min(xs) + width / 2), floor - scale * max(ys), drawing, scale)


def _evenly_inked(drawing):
    def reweigh(row, how):
        scale = math.dist(_apply(how, 0, 0), _apply(how, 1, 0))
        return re.sub(r'(?<=stroke-width=")[\d.]+', lambda width: f"{float(width[0]) / scale:.3g}", row)

    return "".join(reweigh(row, how) if 'class="outline"' in row else row for row, how, _ in _rows(drawing))


def _compact(drawing):
    """Defines each outline once, however often it is painted."""
    uses = collections.Counter(re.findall(r' d="([^"]{40,})"', drawing))
    names = {path: f"p{i}" for i, path in enumerate(path for path, count in uses.items() if count > 1)}
    body = re.sub(
        r'<path([^>]*?) d="([^"]*)"',
        lambda found: f'<use{found[1]} href="#{names[found[2]]}"' if found[2] in names else found[0],
        drawing,
    )
    definitions = "".join(f'<path id="{name}" d="{path}"/>\n' for path, name in names.items())
    return f"<defs>\n{definitions}</defs>\n{body}"


def _ghost_tone(found):
    if found[0] == INK:
        return GHOST_INK
    red, green, blue = bytes.fromhex(found[0][1:])
    level = (0.3 * red + 0.55 * green + 0.15 * blue) / 256 * (len(GHOST_TONES) - 1)
    low, high = GHOST_TONES[int(level)], GHOST_TONES[int(level) + 1]
    return "#" + "".join(f"{round(a + (b - a) * (level % 1)):02X}" for a, b in zip(low, high))


def portrait(drawing, size):
    return Picture(_compact(_evenly_inked(_framed(drawing, size))), CANVAS, CANVAS)


def ghost_portrait(drawing):
    """The creature in moonlight tones, rising out of mist among spirit flames."""
    spirit = re.sub(r"#[0-9A-F]{6}\b", _ghost_tone, kit.at(0, -8, _framed(drawing, 226)))
    puffs = ((128, 236, 34), (78, 234, 30), (178, 234, 30), (36, 228, 22), (220, 228, 22))
    mist = kit.part("#EEF2FF", *(kit.fluff(x, y, r, 13, 7) for x, y, r in puffs))
    wisps = kit.each(
        kit.flame, "20,48,28,-10 236,40,24,10 240,186,18,10 16,180,18,-10", ("#B79CFF", "#D9FBFF", "#FFFFFF")
    )
    return Picture(_compact(_evenly_inked(spirit + (mist + wisps).replace(INK, GHOST_INK))), CANVAS, CANVAS)
