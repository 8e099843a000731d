"""Outlines for creatures, written as the points they pass through. x = 0 is the creature's middle; y runs down.

    "0,0 40,10 20,50!"     a closed smooth outline; `!` makes a point a corner
    "0,0,12 30,-20,0"      a limb: a spine with a radius at each point (legs, tails, horns)
    "... | ..."            several of them
"""

import math
import re

from pen import polar, polygon


def _read(text):
    return [(*map(float, word.rstrip("!").split(",")), word.endswith("!")) for word in text.split()]


def _xy(x, y):
    return f"{round(x, 1) + 0:g} {round(y, 1) + 0:g}"


def _spline(points, closed=True):
    """A curve through (x, y, is_corner) points."""
    count = len(points)

    def handle(i, towards):
        x, y, corner = points[i % count]
        if corner or (not closed and i in (0, count - 1)):
            return x, y
        before, after = points[(i - towards) % count], points[(i + towards) % count]
        dx, dy = after[0] - before[0], after[1] - before[1]
        reach = 0.36 * math.dist((x, y), after[:2]) / (math.hypot(dx, dy) or 1)
        return x + dx * reach, y + dy * reach

    path = "M" + _xy(*points[0][:2])
    for i in range(count if closed else count - 1):
        path += f"C{_xy(*handle(i, 1))} {_xy(*handle(i + 1, -1))} {_xy(*points[(i + 1) % count][:2])}"
    return path + ("Z" if closed else "")


def _limb(spine):
    left, right, caps = [], [], []
    for i, (x, y, r, _) in enumerate(spine):
        before, after = spine[max(i - 1, 0)], spine[min(i + 1, len(spine) - 1)]
        heading = sum(
            z / abs(z) for z in (complex(x - before[0], y - before[1]), complex(after[0] - x, after[1] - y)) if z
        )
        dx, dy = heading.real / abs(heading) * r, heading.imag / abs(heading) * r
        left.append((x + dy, y - dx, not r))
        right += [(x - dy, y + dx, False)] if r else []
        way = 1 if i else -1
        caps.append([(x + way * dx, y + way * dy, False)] if r else [])
    return _spline(left + caps[-1] + right[::-1] + caps[0])


def outlines(text):
    """Path data for each outline in the notation above. Path data passes through."""
    if text.startswith("M"):
        return [text]
    pieces = [_read(piece) for piece in text.split("|")]
    return [_limb(points) if len(points[0]) == 4 else _spline(points) for points in pieces]


def curve(text):
    """Open strokes through the points."""
    return text if text.startswith("M") else "".join(_spline(_read(piece), False) for piece in text.split("|"))


def sym(text):
    """A symmetrical outline from its left half, which starts and ends on x = 0."""
    half = _read(text)
    return _spline(half + [(-x, y, corner) for x, y, corner in half[-2:0:-1]])


def facets(text, soft=0.12):
    """An outline with straight sides: rock, ice, metal."""
    return polygon([point[:2] for point in _read(text)], soft)


def _rim(x, y, rx, ry, turns, reach=1):
    dx, dy = polar(0, 0, reach, 360 * turns)
    return _xy(x + rx * dx, y + ry * dy)


def fluff(x, y, rx, ry, count=9):
    """A scalloped oval: wool, cloud, leaves."""
    bulge = 1 + 2.6 / count
    return (
        f"M{_rim(x, y, rx, ry, 0, 0.9)}"
        + "".join(
            f"C{_rim(x, y, rx, ry, (i + 0.1) / count, bulge)} {_rim(x, y, rx, ry, (i + 0.9) / count, bulge)} "
            f"{_rim(x, y, rx, ry, (i + 1) / count, 0.9)}"
            for i in range(count)
        )
        + "Z"
    )


def shag(x, y, rx, ry, count=12, cut=0.76):
    """An oval of pointed locks: a mane or a ruff."""
    return (
        f"M{_rim(x, y, rx, ry, 0, cut)}"
        + "".join(
            f"Q{_rim(x, y, rx, ry, (i + 0.1) / count, 0.97)} {_rim(x, y, rx, ry, (i + 0.7) / count, 1.08)}"
            f"Q{_rim(x, y, rx, ry, (i + 0.7) / count, 0.9)} {_rim(x, y, rx, ry, (i + 1) / count, cut)}"
            for i in range(count)
        )
        + "Z"
    )


def spiral(x, y, r, turns=2):
    steps = round(turns * 6)
    return _spline(
        [(*polar(x, y, r * (i + 1) / (steps + 1), 60 * (i - steps)), False) for i in range(steps + 1)], False
    )


def trace(path):
    """Points along a path made here or by the pen, close enough to measure it by."""
    points = []
    for command, text in re.findall(r"([MLCQa])([^A-Za-z]*)", path):
        numbers = [float(n) for n in text.split()]
        if command == "a":  # half an oval
            (x, y), half, ry = points[-1], numbers[5] / 2, math.copysign(numbers[1], numbers[5])
            points += [
                (x + half - half * math.cos(k * math.pi / 8), y - ry * math.sin(k * math.pi / 8)) for k in range(1, 9)
            ]
            continue
        given = list(zip(numbers[::2], numbers[1::2]))
        if command in "CQ":
            controls, weights = [points[-1]] + given, (1, 3, 3, 1) if command == "C" else (1, 2, 1)
            middle = tuple(sum(w * p[axis] for w, p in zip(weights, controls)) / sum(weights) for axis in (0, 1))
            given = [middle, given[-1]]
        points += given
    return points


def girth(path):
    """The radius of a round shape, or the width of a long one."""
    points = trace(path)
    sides = list(zip(points, points[1:] + points[:1]))
    return abs(sum(a[0] * b[1] - a[1] * b[0] for a, b in sides)) / sum(math.dist(a, b) for a, b in sides)
