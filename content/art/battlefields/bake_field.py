"""Bakes one battlefield: bake_field.py Beach

The middle, what a 9:16 view shows, keeps the pixels of the sheet already baked when there is one, so that painting the
sides again leaves the view that most phones see as it was. Delete the sheet to paint the middle afresh.
"""
import importlib

import numpy as np
from PIL import Image

from battlefields import layout
from battlefields.layout import MIDDLE_SIZE, PIXELS_PER_UNIT, SIDE, SIZE
from kit.blender import arguments
from kit.sheet import BAKED, Sprite, write_sheet


def kept_middle(path):
    """The middle of the sheet at `path` as an image of palette indices, or None."""
    if not path.exists():
        return None
    sheet = Image.open(path)
    if sheet.mode != 'P' or sheet.height != SIZE[1] or sheet.width not in (MIDDLE_SIZE[0], SIZE[0]):
        return None
    left = (sheet.width - MIDDLE_SIZE[0]) // 2
    return sheet.crop((left, 0, left + MIDDLE_SIZE[0], SIZE[1]))


def with_middle(picture, middle):
    """The picture in the middle's colours, with the middle's own pixels."""
    colours = middle.getpalette()
    colours += colours[:3] * (256 - len(colours) // 3)  # entries that stay unused rather than black
    palette = Image.new('P', (1, 1))
    palette.putpalette(colours)
    indices = np.array(picture.convert('RGB').quantize(palette=palette, dither=Image.Dither.FLOYDSTEINBERG))
    indices[:, SIDE:SIDE + MIDDLE_SIZE[0]] = np.asarray(middle)
    sheet = Image.fromarray(indices, 'P')
    sheet.putpalette(colours)
    return sheet


def main(name):
    layout.seed(sum(name.encode()))  # the same picture every time, and a different road for each field
    picture = importlib.import_module(f'battlefields.{name.lower()}').paint()
    path = BAKED / f'textures/levels/{name}.png'
    middle = kept_middle(path)
    if middle is None:
        write_sheet(path.relative_to(BAKED), [Sprite(name, picture.convert('RGBA'))], dither=True)
        return
    with_middle(picture, middle).save(path, optimize=True)
    path.with_suffix('.yaml').write_text(f'pixelsPerUnit: {PIXELS_PER_UNIT}\nsprites:\n'
                                         f'  - {{name: {name}, rect: [0, 0, {SIZE[0]}, {SIZE[1]}], pivot: [0.5, 0.5]}}\n')
    print(f'{path.name}: the middle kept, {SIZE[0]} x {SIZE[1]}, {path.stat().st_size // 1024} KB')


if __name__ == '__main__':
    main(*arguments())
