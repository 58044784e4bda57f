#!/usr/bin/python3
"""Lays a baked sheet out with names, for looking at: contact.py SHEET.png OUT.png [NAME_PATTERN [SCALE]]"""

import re
import sys
from pathlib import Path

from PIL import Image, ImageDraw
from sheet import read_sheet

WIDTH, GAP, CAPTION = 2000, 12, 14
BACKDROP = "#3b6272"


def contact_sheet(sprites, scale):
    placed, x, y, row_height = [], GAP, GAP, 0
    for sprite in sprites:
        image = sprite.image.resize([max(1, round(side * scale)) for side in sprite.image.size], Image.LANCZOS)
        width = max(image.width, 6 * len(sprite.name))
        if x + width > WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        placed.append((sprite.name, image, x, y))
        x, row_height = x + width + GAP, max(row_height, image.height + CAPTION)

    page = Image.new("RGBA", (WIDTH, y + row_height + GAP), BACKDROP)
    for name, image, x, y in placed:
        ImageDraw.Draw(page).text((x, y), name)
        page.alpha_composite(image, (x, y + CAPTION))
    return page


def main(sheet, out, pattern="", scale=1):
    sprites = [sprite for name, sprite in read_sheet(Path(sheet).resolve()).items() if re.search(pattern, name)]
    contact_sheet(sprites, float(scale)).convert("RGB").save(out)


if __name__ == "__main__":
    main(*sys.argv[1:]) if 3 <= len(sys.argv) <= 5 else sys.exit(__doc__)
