"""The faces in the bubbles over customers' heads, and the sweet that a startled party guest drops."""

from events import sweet
from pen import *

LIPS, TEARS, QUEASY = "#8E2F45", "#7FD4FF", "#A5D86B"


def face(*features, colour=GOLD):
    return solid(colour, circle(64, 64, 53), depth=7) + gloss("M27 46Q33 29 50 23") + "".join(features)


def heart(x, y, r):
    return (
        f"M{x} {y + r}Q{x - 1.5 * r} {y} {x - r} {y - 0.7 * r}Q{x - 0.4 * r} {y - 1.2 * r} {x} {y - 0.45 * r}"
        f"Q{x + 0.4 * r} {y - 1.2 * r} {x + r} {y - 0.7 * r}Q{x + 1.5 * r} {y} {x} {y + r}Z"
    )


def drop(x, y, r=9):
    return detail(TEARS, f"M{x} {y - 2 * r}L{x + 0.87 * r} {y - 0.5 * r}A{r} {r} 0 1 1 {x - 0.87 * r} {y - 0.5 * r}Z")


def eyes(shape):
    return pair(line(shape, 7))


def mouth(shape):
    return line(shape, 7)


def pictures():
    dots = pair(flat(INK, oval(45, 56, 7, 10)))
    arcs, shut, squeezed = eyes("M34 58Q45 42 56 58"), eyes("M34 56Q45 66 56 56"), eyes("M35 45 54 55 35 64")
    shiny = pair(flat(INK, circle(43, 58, 13))) + flat(WHITE, circle(39, 53, 5), circle(81, 53, 5))
    wide = pair(detail(WHITE, circle(44, 52, 13)) + flat(INK, circle(45, 52, 5)))
    cross_brows, sad_brows = eyes("M31 37 56 49"), pair(line("M31 42 52 34", 6))
    cheeks = pair(flat(PINK, oval(28, 76, 10, 7)))
    smile, frown, level = mouth("M42 80Q64 102 86 80"), mouth("M45 93Q64 74 83 93"), mouth("M47 87H81")
    wobble = mouth("M40 89Q48 79 56 88T72 88T88 87")
    grin = detail(LIPS, "M36 74H92Q88 102 64 102T36 74Z", inside=flat(PINK, oval(64, 102, 17, 12)))
    beam = detail(WHITE, "M33 74H95Q90 100 64 100T33 74Z")
    teeth = detail(WHITE, box(38, 77, 52, 19, 8), inside=line("M51 77V96M64 77V96M77 77V96", 3))
    tongue = detail(PINK, box(58, 86, 22, 24, 10))
    heap = solid(
        BROWN,
        box(14, 82, 100, 34, 17),
        box(26, 54, 76, 36, 18),
        "M40 62Q38 34 68 12Q92 38 88 62Z",
        inside=line("M30 84H70M44 57H78", 4, dark(BROWN)),
    )
    faces = {
        "angry": face(dots, cross_brows, frown, colour=RED),
        "big_smile": face(dots, beam),
        "clench_teeth": face(dots, teeth),
        "clench_teeth2": face(squeezed, teeth),
        "cool": face(
            pair(flat(INK, "M17 44H64V52H59Q57 70 41 70T21 52Z") + line("M32 52h9", 4, WHITE)),
            mouth("M48 88Q70 98 86 81"),
        ),
        "cry": face(pair(flat(TEARS, box(33, 62, 16, 44, 7))), shut, detail(LIPS, oval(64, 89, 10, 12))),
        "cute": face(shiny, cheeks, mouth("M50 83Q57 93 64 83Q71 93 78 83")),
        "derp": face(
            detail(WHITE, circle(42, 54, 16), circle(86, 54, 11)),
            flat(INK, circle(36, 49, 6), circle(89, 58, 5)),
            mouth("M44 92 84 84"),
        ),
        "disappoint": face(shut, sad_brows, level),
        "disappoint2": face(eyes("M32 51H56"), pair(flat(INK, oval(45, 57, 7, 7))), mouth("M47 91Q64 82 81 88")),
        "drool": face(arcs, smile, drop(82, 104)),
        "happy": face(arcs, cheeks, smile),
        "heart": face(pair(detail(RED, heart(42, 53, 14))), grin),
        "kiss": face(shut, cheeks, line("M56 76Q74 80 61 87Q74 94 56 98", 6), detail(RED, heart(100, 92, 15))),
        "laugh": face(squeezed, grin),
        "laugh_cry": face(arcs, grin, pair(drop(18, 78))),
        "laugh_sweat": face(arcs, grin, drop(104, 38, 11)),
        "poop": heap
        + pair(detail(WHITE, circle(49, 71, 9)) + flat(INK, circle(50, 71, 4)))
        + line("M53 103Q64 94 75 103", 5),
        "sad": face(dots, sad_brows, frown),
        "shocked": face(wide, detail(LIPS, oval(64, 90, 11, 14))),
        "sick1": face(dots, sad_brows, wobble, colour=QUEASY),
        "sick2": face(squeezed, wobble, colour=QUEASY),
        "sick3": face(eyes("M36 47 54 63M54 47 36 63"), tongue, level, colour=QUEASY),
        "silly": face(flat(INK, oval(45, 56, 7, 10)), line("M93 46 74 55 93 62", 7), tongue, smile),
        "teary_eye": face(shiny, sad_brows, frown, drop(97, 84)),
        "silence": "".join(solid(SLATE, circle(x, 64, 11), depth=3) for x in (26, 64, 102)),
        "exclamation": solid(RED, polygon([(44, 10), (84, 10), (75, 80), (53, 80)], 0.2))
        + solid(RED, circle(64, 105, 12)),
    }
    return {f"emotes/{name}": drawing for name, drawing in faces.items()} | {"events/sweet": sweet()}
