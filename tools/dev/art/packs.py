"""Wrappers for the pack opening, and the packs and boxes that the shop sells."""

import mascots
from props import *

MASCOTS = {
    "basic": mascots.seedling,
    "rare": mascots.pond_sprite,
    "epic": mascots.night_imp,
    "legendary": mascots.sun_lion,
}
WIDTH, HEIGHT, TEAR_Y = 400, 640, 120
WRAPPER = (
    polyline([(20 + 15 * i, 22 if i % 2 else 12) for i in range(25)])
    + "V66Q370 84 374 120V520Q370 556 380 574"
    + polyline([(380 - 15 * i, 618 if i % 2 else 628) for i in range(25)]).replace("M", "L")
    + "V574Q30 556 26 520V120Q30 84 20 66Z"
)
TEAR = [(20 * i, TEAR_Y + (-7, 6, -3, 8, -8, 4)[i % 6]) for i in range(21)]
RAINBOW = ("#FF8AD0", "#FFE66B", "#7DFFC4", "#6BD5FF", "#C48BFF", "#FF8AD0", "#FFE66B")


def wrapper(colour, mascot, badge, is_foil=False):
    ground = wash(box(0, 0, WIDTH, HEIGHT), light(colour, 0.2), colour, dark(colour))
    if is_foil:
        ground += wash(box(0, 0, WIDTH, HEIGHT), *RAINBOW, direction='x2="1" y2="1"', opacity=0.88)
    ground += flat(WHITE, rays(200, 310, 460, 14), opacity=0.17) + halo(200, 310, 230, WHITE, 0.7)
    ground += flat(dark(dark(colour)), "M0 470Q200 550 400 470V640H0Z") + line("M0 470Q200 550 400 470", 9, GOLD)
    seal = STEEL if is_foil else colour
    ground += flat(dark(seal), box(0, 0, WIDTH, 68), box(0, 572, WIDTH, 68)) + line("M0 68H400M0 572H400", 5, INK, 0.5)
    ground += line("".join(f"M{x} 30v26M{x} 584v26" for x in range(35, 380, 15)), 5, light(seal, 0.3))
    ground += line(f"M44 {TEAR_Y}" + "h14m14 0" * 11 + "h6", 4, WHITE, 0.75)
    ground += flat(INK, "M400 0V640H356V574Q344 556 350 520V120Q344 84 356 66V0Z", opacity=0.13)
    ground += line("M48 150V400M48 424v16", 11, WHITE, 0.5)
    glints = ((86, 176, 22), (326, 190, 16), (322, 440, 20), (84, 444, 13)) + (
        ((200, 94, 20), (330, 528, 18), (70, 534, 16)) if is_foil else ()
    )
    return (
        solid(colour, WRAPPER, depth=0, outline=8, inside=ground)
        + place(200, 308, 2.2, mascot)
        + flat(WHITE, *(twinkle(*glint) for glint in glints))
        + place(200, 508, 0.82, badge)
        + pair(flat(GOLD, star(118, 534, 15)), 200)
    )


def torn(name, drawing):
    """The whole wrapper and its two halves, which lie on one canvas so that they meet exactly."""

    def half(edge_y, lip):
        white_edge = clip([WRAPPER], line(polyline(TEAR), 16, WHITE) + line(polyline(TEAR), 6))
        return clip([polygon([(x, y + lip) for x, y in TEAR] + [(WIDTH, edge_y), (0, edge_y)])], drawing + white_edge)

    parts = {"": drawing, "_top": half(0, 1), "_bottom": half(HEIGHT, -1)}
    return {f"packs/{name}{suffix}": Picture(part, WIDTH, HEIGHT) for suffix, part in parts.items()}


def display_box(rarity):
    colour = RARITY[rarity]
    packs = "".join(place(x, 53, 0.46, small_pack(rarity), angle) for x, angle in ((33, -7), (95, 7), (64, 0)))
    return (
        solid(dark(colour), "M17 70V30Q17 22 25 22H42Q64 0 86 22H103Q111 22 111 30V70Z", depth=0)
        + packs
        + solid(
            colour,
            "M11 62H36Q42 72 52 72H76Q86 72 92 62H117V109Q117 116 110 116H18Q11 116 11 109Z",
            depth=6,
            inside=flat(CREAM, box(0, 88, 128, 12)),
        )
        + place(64, 94, 0.33, rarity_gem(rarity))
        + gloss("M19 70H30", 4)
    )


def wisp():
    return solid(
        "#8CF5E4", "M68 8C66 34 104 46 104 80a40 38 0 0 1-80 0C24 64 32 54 40 46Q42 56 48 58C46 36 54 20 68 8Z", depth=7
    ) + flat(WHITE, "M64 62C70 74 82 78 82 90a18 16 0 0 1-36 0C46 78 58 74 64 62Z")


def pictures():
    result = torn("ghost", wrapper("#3F8FA6", mascots.ghost(), wisp()))
    for rarity, colour in RARITY.items():
        result |= torn(rarity, wrapper(colour, MASCOTS[rarity](), rarity_gem(rarity)))
        result |= torn(f"{rarity}_foil", wrapper(colour, MASCOTS[rarity](), rarity_gem(rarity), is_foil=True))
        result[f"items/{rarity}_pack"] = turn(8, small_pack(rarity))
        result[f"items/{rarity}_box"] = display_box(rarity)
    return result
