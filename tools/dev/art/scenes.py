"""The logo, the loading screen and the application's icon."""

import mascots
from icons import awning
from props import *

# Letters as single strokes on a baseline at 0, with their advance widths.
LETTERS = {
    "F": ("M0 0V-150H82M0-76H62", 122),
    "o": (circle(46, -46, 46), 152),
    "i": ("M0 0V-92M0-152v-1", 62),
    "l": ("M0-156V-26Q0 0 24 0", 60),
    "a": (circle(46, -46, 46) + "M92-92V0", 154),
    "m": ("M0 0V-92M0-56C0-104 66-104 66-56V0M66-56C66-104 132-104 132-56V0", 192),
    "e": ("M4-46H92C92-114 0-116 0-48 0 4 54 12 82-2", 120),
    "&": ("M96 0 26-84C2-116 26-134 44-134 72-134 80-100 44-78 10-58-2-46 2-28 10 10 78 12 94-56", 110),
}


def lettering(text, x, y, colours, weight=36):
    """Returns the word's dark backing and its face apart, so that no backing covers a neighbour's face."""
    strokes = []
    for letter in text:
        d, advance = LETTERS[letter]
        strokes.append((x, d))
        x += advance

    def pass_of(width, colour, dy=0):
        return "".join(shift(left, y + dy, line(d, width, colour)) for left, d in strokes)

    top, bottom = colours
    definition, paint = gradient(
        [(0, top, 1), (1, bottom, 1)], 'gradientUnits="userSpaceOnUse" x2="0" y1="-150" y2="0"'
    )
    return (
        pass_of(weight + 58, WHITE, 6),
        pass_of(weight + 24, INK, 14)
        + pass_of(weight + 24, INK)
        + pass_of(weight, dark(bottom), 3)
        + definition
        + pass_of(weight - 5, paint, -2),
    )


def logo():
    words = (
        lettering("Foil", 180, 232, ("#E6FDFF", CYAN)),
        lettering("&", 622, 226, ("#FFD3E4", PINK), 26),
        lettering("Fame", 178, 446, ("#FFF3B0", "#FFB52E")),
    )
    cards = place(96, 290, 1.35, card(VIOLET), -18) + place(800, 270, 1.35, card(RARITY["basic"]), 16)
    return (
        cards
        + "".join(backing for backing, _ in words)
        + "".join(face for _, face in words)
        + gloss("M176 130V80H222M174 344V294H220", 9)
        + place(790, 92, 2.4, spark(64, 64, 20, GOLD))
        + place(82, 120, 2, spark(64, 64, 16))
    )


def cloud(x, y, size):
    return transform(
        f"translate({x} {y}) scale({size})",
        flat(
            WHITE,
            circle(-50, -28, 42) + circle(14, -48, 58) + circle(76, -20, 36) + box(-120, -26, 250, 52, 26),
            opacity=0.9,
        ),
    )


def tree():
    return (
        solid(BROWN, box(58, 70, 12, 52, 3), depth=2)
        + solid("#5FC46E", circle(64, 34, 27), circle(42, 58, 24), circle(86, 58, 24), circle(64, 62, 24), depth=7)
        + line("M50 28q4-9 13-10M30 56q2-8 9-10", 3, "#A5E58C")
    )


def skyline():
    drawing = ""
    for x, top, colour in ((-30, 860, "#B7C4F2"), (110, 960, "#C9BDF0"), (800, 930, "#C9BDF0"), (940, 820, "#B7C4F2")):
        drawing += flat(colour, box(x, top, 180, 700, 14))
        drawing += flat(
            WHITE, *(box(x + dx, y, 36, 48, 6) for dx in (32, 108) for y in range(top + 40, 1400, 90)), opacity=0.5
        )
    return drawing


def shop_window(x, rarities):
    goods = wash(box(x, 1100, 220, 290), "#FFE9A8", "#FFC978")
    for row, y in enumerate((1222, 1332)):
        goods += "".join(place(x + 44 + 66 * i, y, 0.66, small_pack(rarities[(row + i) % 2])) for i in range(3))
        goods += flat(BROWN, box(x, y + 38, 220, 14))
    goods += flat(WHITE, polygon([(x + 110, 1100), (x + 170, 1100), (x + 30, 1390), (x - 30, 1390)]), opacity=0.22)
    return solid(ICE, box(x, 1100, 220, 290, 12), depth=0, outline=8, inside=goods) + solid(
        WHITE, box(x - 14, 1386, 248, 22, 9), outline=7
    )


def shop_front():
    bricks = flat("#F5CFA0", *(box(x, y, 64, 26, 8) for x, y in ((190, 880), (226, 914), (820, 872), (790, 930))))
    wall = solid(
        "#FFE9C4",
        box(160, 830, 760, 670),
        depth=0,
        outline=9,
        inside=bricks + flat("#8E78DD", box(0, 1424, 1080, 90)) + flat(INK, box(0, 1000, 1080, 150), opacity=0.13),
    )
    door = (
        solid(BLUE, box(456, 1130, 168, 370, 16), depth=12, outline=8)
        + solid("#FFE9A8", box(482, 1170, 116, 160, 14), depth=-10, outline=6)
        + place(540, 1250, 0.7, fame())
        + solid(dark(BLUE), box(482, 1390, 116, 80, 10), depth=0, outline=0)
        + solid(GOLD, circle(598, 1360, 11), depth=3, outline=5)
    )
    sign = (
        solid(GOLD, box(330, 760, 420, 180, 48), circle(540, 790, 130), depth=10, outline=9)
        + flat(INDIGO, box(350, 780, 380, 140, 32), circle(540, 790, 110))
        + halo(540, 810, 150, VIOLET)
        + place(540, 806, 2.1, card_fan())
        + pair(flat(GOLD, star(388, 856, 24)), 540)
    )
    return (
        wall
        + shop_window(200, ("basic", "rare"))
        + shop_window(660, ("epic", "legendary"))
        + door
        + solid(INDIGO, box(134, 800, 812, 50, 18), depth=10, outline=9)
        + awning(135, 985, 90, 95, 9, outline=9)
        + solid(RED, box(124, 964, 832, 30, 15), depth=8, outline=8)
        + sign
    )


def street():
    joints = "".join(f"M{x} 1500L{540 + (x - 540) * 1.25:g} 1660" for x in range(0, 1081, 135)) + "M0 1574H1080"
    return (
        flat("#E9DDF0", box(0, 1490, 1080, 180))
        + line(joints, 4, "#CFC0E0")
        + line("M0 1492H1080", 8)
        + wash(box(0, 1690, 1080, 230), INDIGO, "#32246B")
        + solid(STEEL, box(-20, 1660, 1120, 34), depth=12, outline=7)
    )


def loading():
    sky = (
        wash(box(0, 0, 1080, 1500), "#4FA8F5", "#9EDCFF", "#FFF0D6")
        + flat(WHITE, rays(540, 820, 1200, 18), opacity=0.12)
        + halo(540, 820, 560, WHITE, 0.7)
    )
    clouds = "".join(cloud(*c) for c in ((110, 690, 1.1), (960, 640, 1.25), (930, 130, 0.9), (170, 90, 0.7)))
    trees = place(60, 1310, 3.4, tree()) + place(1020, 1310, 3.4, tree())
    shadows = flat(INK, oval(270, 1622, 96, 18), oval(810, 1626, 100, 18), oval(540, 1540, 130, 22), opacity=0.16)
    visitors = (
        place(270, 1530, 1.65, mascots.seedling(), -5)
        + place(810, 1522, 1.55, mascots.ghost(), 6)
        + place(858, 728, 1.35, mascots.night_imp(), 12)
        + place(228, 738, 1.3, mascots.pond_sprite(), -10)
    )
    return (
        sky
        + clouds
        + skyline()
        + street()
        + trees
        + shop_front()
        + shadows
        + solid(RED, box(440, 1512, 200, 40, 16), depth=8, outline=6)
        + visitors
    )


def app_icon():
    tile = box(16, 16, 480, 480, 108)
    ground = (
        wash(tile, "#8E6BF0", INDIGO)
        + flat(WHITE, rays(256, 256, 400, 12), opacity=0.12)
        + halo(256, 250, 250, PINK, 0.7)
    )
    front = (
        solid(GOLD, box(22, 10, 84, 108, 10), depth=3)
        + detail(CYAN, box(29, 17, 70, 94, 6), inside=flat(WHITE, rays(64, 64, 80, 10), opacity=0.35))
        + place(64, 62, 0.6, mascots.sun_lion())
    )
    return (
        clip([tile], ground)
        + place(160, 276, 2.3, card(RARITY["basic"]), -20)
        + place(352, 276, 2.3, card(PINK), 20)
        + place(256, 256, 3.2, front)
        + flat(WHITE, twinkle(424, 96, 44), twinkle(84, 110, 26))
    )


def pictures():
    return {
        "scenes/logo": Picture(logo(), 900, 520),
        "scenes/loading": Picture(loading(), 1080, 1920),
        "app_icon": Picture(app_icon(), 512, 512),
    }
