"""White signs for coloured buttons."""

from pen import *


def stroke(d, width=20):
    return tube(WHITE, d, width, outline=6)


def body(*shapes, inside=""):
    return solid(WHITE, *shapes, outline=6, inside=inside)


def arrow(angle):
    points = [(64, 12), (116, 68), (84, 68), (84, 112), (44, 112), (44, 68), (12, 68)]
    return body(
        polygon(
            [
                polar(64, 64, math.hypot(x - 64, y - 64), math.degrees(math.atan2(x - 64, 64 - y)) + angle)
                for x, y in points
            ],
            0.14,
        )
    )


def lock(colour=WHITE, is_open=False):
    shackle = "M42 60V34a21 17 0 0 1 42-3" if is_open else "M42 60V40a22 22 0 0 1 44 0V60"
    return (
        tube(WHITE if colour == WHITE else STEEL, shackle, 12, 6)
        + solid(colour, box(22, 56, 84, 60, 14), outline=6)
        + flat(INK, circle(64, 79, 9))
        + line("M64 82V98", 8)
    )


def cog():
    teeth = [
        polar(64, 64, r, tooth * 45 + offset)
        for tooth in range(8)
        for r, offset in ((39, -15), (54, -10), (54, 10), (39, 15))
    ]
    return body(polygon(teeth, 0.25)) + flat(INK, circle(64, 64, 17))


def pictures():
    glyphs = {
        "close": stroke("M30 30 98 98M98 30 30 98", 23),
        "check": stroke("M24 68 52 96 104 34", 23),
        "plus": stroke("M64 24V104M24 64H104", 25),
        "minus": stroke("M24 64H104", 25),
        "arrow_up": arrow(0),
        "arrow_right": arrow(90),
        "arrow_down": arrow(180),
        "arrow_left": arrow(270),
        "info": stroke("M54 62H65V104M50 105H80", 19) + body(circle(63, 24, 13)),
        "lock": lock(),
        "unlock": lock(is_open=True),
        "clock": body(circle(64, 64, 51)) + line("M63 32V64L84 77", 10),
        "settings": cog(),
        "sort": stroke("M22 30H106M22 64H82M22 98H56", 17),
        "star": body(star(64, 68, 62)),
        "refresh": stroke("M101 77A39 39 0 1 1 88 34", 17) + body("M110 16V56H70Z") + line("M76 27 92 38", 13, WHITE),
        "play": body(polygon([(30, 10), (118, 64), (30, 118)], 0.16)),
        "camera": body(box(12, 38, 104, 70, 14), "M40 40 49 22H79L88 40Z")
        + flat(INK, circle(64, 71, 24))
        + flat(ICE, circle(64, 71, 15))
        + flat(INK, circle(99, 53, 5)),
        "share": stroke("M94 30 32 64 94 98", 9)
        + body(circle(94, 30, 18))
        + body(circle(32, 64, 18))
        + body(circle(94, 98, 18)),
    }
    return {f"icons/{name}": drawing for name, drawing in glyphs.items()}
