"""The kinds of furniture, as the shelf screen shows them."""

from props import *


def pack_row(left, bottom, count, first=0, step=20):
    colours = list(RARITY.values())
    return "".join(
        solid(colours[(first + i) % 4], box(left + step * i, bottom - 21, 14, 21, 2), depth=2, outline=2.5)
        + flat(WHITE, circle(left + step * i + 7, bottom - 11, 3.5))
        for i in range(count)
    )


def rack(left, top, width, rows):
    drawing = pair(solid(BROWN, box(left + 5, 104, 12, 14, 3), depth=0, outline=4))
    drawing += solid(WOOD, box(left, top, width, 110 - top, 7), depth=3)
    height = (104 - top) / rows
    for row in range(rows):
        bottom = top + height * (row + 1) - 1
        count = (width - 12) // 20
        drawing += flat("#7C4B34", box(left + 7, bottom - height + 7, width - 14, height - 7, 3))
        drawing += pack_row(64 - count * 10 + 3, bottom - 2, count, row)
    return drawing


def shelf():
    return rack(12, 28, 104, 2)


def counter():
    return (
        solid(SLATE, "M70 58 75 36H104L109 58Z", box(85, 26, 9, 14), depth=3, outline=4)
        + detail(MINT, box(76, 17, 27, 13, 3))
        + flat(WHITE, *(circle(x, y, 2.3) for x in (82, 90, 98) for y in (43, 50)))
        + pack_row(24, 56, 2, 1)
        + solid("#7A63D1", box(17, 66, 94, 49, 6))
        + detail(ICE, box(26, 77, 76, 30, 4))
        + pack_row(37, 104, 3)
        + solid(WOOD, box(10, 57, 108, 12, 5), depth=3)
    )


def vending_machine():
    return (
        solid(RED, box(22, 10, 84, 107, 10), depth=5)
        + detail(ICE, box(31, 20, 48, 62, 4))
        + pack_row(38, 47, 2)
        + pack_row(38, 78, 2, 2)
        + detail(INDIGO, box(33, 94, 44, 13, 4))
        + detail(MINT, box(88, 24, 10, 12, 2))
        + detail(GOLD, circle(93, 50, 4))
        + line("M93 64V76", 4)
    )


def play_table():
    cards = "".join(
        place(x, y, 0.27, card(c), a) for x, y, c, a in ((42, 50, RED, -22), (86, 50, BLUE, 20), (64, 54, VIOLET, 0))
    )
    return (
        solid(BROWN, box(56, 76, 16, 32), oval(64, 109, 27, 8), depth=3)
        + solid(dark(WOOD), oval(64, 60, 54, 31), depth=0)
        + solid(WOOD, oval(64, 52, 54, 31), depth=0, outline=4)
        + flat(GREEN, oval(64, 52, 46, 24))
        + cards
    )


def stand():
    return (
        solid("#7A63D1", box(32, 84, 64, 32, 5))
        + solid(ICE, box(30, 11, 68, 70, 8), depth=4)
        + place(64, 47, 0.52, card(PINK))
        + gloss("M37 36V20", 4)
        + solid(WOOD, box(23, 78, 82, 11, 5), depth=3, outline=4)
        + place(64, 103, 0.17, coin())
    )


def pedestal():
    return (
        solid(STEEL, box(44, 82, 40, 26))
        + line("M55 90v12M64 90v12M73 90v12", 3, SLATE)
        + solid("#E4E6F5", box(31, 74, 66, 11, 5), depth=3)
        + solid("#E4E6F5", box(27, 106, 74, 11, 5), depth=3)
        + place(64, 36, 0.52, card(CYAN), 8)
        + spark(26, 40, 13, ICE)
        + spark(103, 26, 11, ICE)
    )


def pictures():
    kinds = {
        "shelf": shelf(),
        "counter": counter(),
        "vending_machine": vending_machine(),
        "play_table": play_table(),
        "stand": stand(),
        "pedestal": pedestal(),
    }
    return {f"shelves/{name}": drawing for name, drawing in kinds.items()}
