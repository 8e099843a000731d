#!/usr/bin/env python3
"""Writes the interface's pictures to assets/art. The output is committed; run this after editing a drawing."""

import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from pen import Picture

SHEETS = (
    "glyphs",
    "icons",
    "effects",
    "packs",
    "upgrades",
    "furniture",
    "people",
    "emotes",
    "relics",
    "events",
    "scenes",
    "card_grounds",
    "card_frames",
    "monsters",
)
ART = Path(__file__).resolve().parents[3] / "assets" / "art"


def main():
    for sheet in sys.argv[1:] or SHEETS:
        for name, picture in importlib.import_module(sheet).pictures().items():
            path = ART / f"{name}.svg"
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text((picture if isinstance(picture, Picture) else Picture(picture)).svg())


if __name__ == "__main__":
    main()
