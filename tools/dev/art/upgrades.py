"""Upgrades, destiny powers and quests: mostly a prop with a smaller one at its corner."""

from furniture import shelf
from glyphs import lock
from props import *


def badged(prop, badge):
    return place(58, 59, 0.9, prop) + place(96, 95, 0.5, badge)


def storage(rarity):
    return (
        place(44, 46, 0.6, small_pack(rarity), -12)
        + place(82, 45, 0.62, small_pack(rarity), 10)
        + solid(WOOD, box(14, 66, 100, 50, 7), depth=6, inside=line("M14 96H114", 2.5, BROWN))
        + solid(light(WOOD, 0.25), box(10, 62, 108, 13, 5), depth=3, outline=4)
        + place(64, 96, 0.3, rarity_gem(rarity))
    )


def basket():
    return (
        place(46, 44, 0.54, small_pack("basic"), -14)
        + place(80, 42, 0.56, small_pack("epic"), 12)
        + solid(RED, polygon([(17, 64), (111, 64), (100, 115), (28, 115)], 0.1), depth=6)
        + line("M39 82l3 20M56 82l1 20M72 82l-1 20M89 82l-3 20", 6, "#9E2F4B")
        + solid(light(RED, 0.2), box(10, 58, 108, 14, 7), depth=3, outline=4)
    )


def foil_card():
    face = box(33, 19, 62, 90, 6)
    return turn(
        8,
        solid(CREAM, box(26, 12, 76, 104, 10), depth=3)
        + wash(face, PINK, "#FFE66B", "#5FE8B0", BLUE, direction='x2="1" y2="1"')
        + spark(64, 64, 30),
    )


def destined(prop):
    """A destiny power: its subject on the violet seal that all of them share."""
    return (
        solid(VIOLET, star(64, 64, 59, 0.87, 12, 0.3), depth=5, outline=4)
        + flat("#6B45C9", circle(64, 64, 46))
        + halo(64, 64, 56, "#F1C9FF")
        + place(64, 63, 0.7, prop)
        + spark(106, 22, 15)
    )


def crowd():
    return (
        place(32, 52, 0.6, person(GREEN, GOLD))
        + place(96, 52, 0.6, person(PINK, "#40305E", "#C98A5E"))
        + place(64, 76, 0.72, person())
    )


def open_pack():
    lower = solid(
        RARITY["rare"],
        "M28 62 38 68 48 60 58 68 68 60 78 68 88 60 100 66V117H28Z",
        inside=flat(dark(RARITY["rare"]), box(0, 106, 128, 20)),
    )
    return (
        place(50, 46, 0.58, card(PINK), -14)
        + place(76, 43, 0.6, card(ORANGE), 10)
        + lower
        + place(64, 88, 0.27, rarity_gem("rare"))
        + spark(16, 62, 11, GOLD)
        + spark(113, 60, 11, GOLD)
    )


def pictures():
    ripples = tube(GOLD, "M30 24 18 20M38 11 32 5M76 24 88 20M69 11 75 5", 5, 3)
    upgrades = {f"storage_{rarity}": storage(rarity) for rarity in RARITY} | {
        "mini_supply": crate(),
        "mini_earning": place(52, 72, 0.82, coin()) + place(92, 44, 0.6, up_arrow()),
        "mini_up": up_arrow(),
        "tap_power": shift(2, 7, ripples) + place(55, 73, 0.86, hand()),
        "spending_power": wallet(),
        "buy_more": basket(),
        "spawn_time": badged(person(GREEN), stopwatch(RED)),
        "destiny_gold": destined(coin()),
        "destiny_gem": destined(gem()),
        "destiny_fame": destined(fame()),
        "destiny_shelf": destined(badged(shelf(), price_tag())),
        "destiny_double_customer": destined(two_people()),
        "destiny_restock": destined(badged(crate(), stopwatch(RED))),
        "destiny_spending": destined(wallet()),
        "destiny_foil": destined(foil_card()),
        "destiny_customer_max": destined(crowd()),
    }
    quests = {
        "card_collected": card_fan(),
        "unlock_shelf": badged(shelf(), lock(GOLD, is_open=True)),
        "upgrade_shelf": badged(shelf(), up_arrow()),
        "sell_pack": badged(turn(-8, small_pack("basic")), coin()),
        "upgrade": badged(crate(), up_arrow()),
        "open_pack": open_pack(),
        "upgrade_earning": badged(coin(), up_arrow()),
        "upgrade_customer": badged(person(), up_arrow()),
    }
    return {f"upgrades/{name}": d for name, d in upgrades.items()} | {f"quests/{name}": d for name, d in quests.items()}
