#!/usr/bin/env python3
"""Redraws every picture under content/art. Pass group names (ui heroes enemies arenas icons rift) to
redraw only those."""

import sys

sys.dont_write_bytecode = True

import arenas  # noqa: E402
import enemies  # noqa: E402
import heroes  # noqa: E402
import icons  # noqa: E402
import rift_auras  # noqa: E402
import ui_art  # noqa: E402

GROUPS = {"ui": ui_art.draw, "heroes": heroes.draw, "enemies": enemies.draw, "arenas": arenas.draw, "icons": icons.draw,
          "rift": rift_auras.draw}

if __name__ == "__main__":
    for name in sys.argv[1:] or list(GROUPS):
        GROUPS[name]()
