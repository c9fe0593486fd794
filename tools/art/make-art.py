#!/usr/bin/env python3
"""Draws the emoticons and table animations into assets/, and has holdem-still make the emoticons' still pictures.

Usage: tools/art/make-art.py PATH_OF_HOLDEM_STILL
"""

import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from animations import ANIMATIONS, PARTS
from drawing import at, document
from emoticons import EMOTICONS

ASSETS = Path(__file__).resolve().parents[2] / "assets"
WITH_BEHAVIOUR = {"Star", "Dancer", "Beer", "Cigarx"}


def placed(body, left, top, size, name=None):
    """A drawing that ends up at (left, top) of its display instance, which moves it left by half and up by 85%."""
    x, y = round(left + size / 2), round(top + 0.85 * size)
    return document(f"{x} {y} {size} {size}", at(x + size / 2, y + size / 2, body, scale=size / 100), name)


def write(path, text):
    path.parent.mkdir(exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main(still_tool):
    for name, body in EMOTICONS.items():
        drawing = ASSETS / "files" / "emo" / f"{name}.svg"
        # Centred on the seat's spot, which at the top seats is 35 below the edge of the stage.
        write(drawing, placed(body, -35, -35, 70))
        subprocess.run([still_tool, drawing, drawing.with_suffix(".jpg"), "60"], check=True)
    for name, body in ANIMATIONS.items():
        # On the felt to the right of the board: the cards stay in view for the twenty seconds that it plays.
        write(ASSETS / "files" / "anim" / f"{name}.svg", placed(body, 550, 140, 140, name if name in WITH_BEHAVIOUR else None))
    for name, (view_box, body) in PARTS.items():
        write(ASSETS / "modules" / "catalog" / f"{name}.svg", document(view_box, body))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
