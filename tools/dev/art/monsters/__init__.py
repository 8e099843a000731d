"""The monsters on the cards. A family is a function that yields (name, drawing) for each stage, youngest first."""

import importlib
import json
from pathlib import Path

from .portrait import ghost_portrait, portrait

HABITATS = ("wilds", "shore", "night", "farm", "forest", "garden", "deep", "hearth", "peaks")
SIZES = {"Common": 180, "Rare": 204, "Epic": 222, "Legendary": 234}
DATA = Path(__file__).resolve().parents[4] / "data"


def pictures():
    rarities = {row["type"]: row["rarity"] for row in json.loads((DATA / "monsters.json").read_text())["monsters"]}
    ghosts = {row["monster"] for row in json.loads((DATA / "ghost_cards.json").read_text())["cards"]}
    result = {}
    for habitat in HABITATS:
        for family in importlib.import_module(f".{habitat}", __name__).FAMILIES:
            for name, drawing in family():
                result[f"monsters/{name.lower()}"] = portrait(drawing, SIZES[rarities[name]])
                if name in ghosts:
                    result[f"monsters/{name.lower()}_ghost"] = ghost_portrait(drawing)
    return result
