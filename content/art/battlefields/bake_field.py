"""Bakes one battlefield: bake_field.py Beach"""
import importlib
import random

import numpy as np

from kit.blender import arguments
from kit.sheet import Sprite, write_sheet


def main(name):
    seed = sum(name.encode())  # the same picture every time, and a different road for each field
    random.seed(seed)
    np.random.seed(seed)
    picture = importlib.import_module(f'battlefields.{name.lower()}').paint()
    write_sheet(f'textures/levels/{name}.png', [Sprite(name, picture.convert('RGBA'))], dither=True)


if __name__ == '__main__':
    main(*arguments())
