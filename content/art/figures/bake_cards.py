"""Gathers the statues and the walking frames of all figures into the three sheets of the home screen."""
from dataclasses import replace
from pathlib import Path

from PIL import Image

from kit.sheet import Sprite, read_sheet, write_sheet

PIXELS_PER_UNIT, FRAMES = 80, 8
CARD_PIECES = 'CardHolderWhite', 'CardHolderBlue', 'CardHolderOrange', 'BandBlue', 'BandOrange', 'At', 'Df'

statues = {
    path.stem: Sprite('Statue' + path.stem.capitalize(), Image.open(path), (.5, .02))
    for path in sorted(Path('statues').glob('*.png'))
}
kit = read_sheet('textures/ui/UISheet.png')
write_sheet('textures/cards/StatueSheet.png', [*statues.values(), *(kit[name] for name in CARD_PIECES)], quantise=False)

atlases = {key: read_sheet(f'textures/units/{key}/{key}.png') for key in statues}
for facing in 'D0', 'D8':
    frames = [
        replace(atlases[key][f'Move_{facing}_{i}'], name=f'{statue.name}_{i}') for key, statue in statues.items()
        for i in range(FRAMES)
    ]
    write_sheet(f'textures/cards/UnitMove{facing}Sheet.png', frames, PIXELS_PER_UNIT)
