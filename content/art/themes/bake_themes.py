"""Bakes MiniSheet, the layers of the home screen's five theme pictures."""
from effects.vector import document
from kit.sheet import Sprite, write_sheet
from kit.svg import render
from themes import beach, desert, forest, snow, volcano

WIDTH, HEIGHT = 540, 448
THEMES = {'Beach': beach, 'Desert': desert, 'Forest': forest, 'Snow': snow, 'Volcano': volcano}


def trimmed_evenly(image):
    """Cuts equal margins off opposite sides, so that the drawing's origin stays in the centre."""
    left, top, right, bottom = image.getchannel('A').getbbox()
    x, y = min(left, WIDTH - right), min(top, HEIGHT - bottom)
    return image.crop((x, y, WIDTH - x, HEIGHT - y))


def sprite(theme, name, layer):
    image = render(document(layer.drawing, -WIDTH // 2, -HEIGHT // 2, WIDTH, HEIGHT))
    return Sprite(f'Mini{theme}{name}', image if name == 'Main' else trimmed_evenly(image))


def main():
    write_sheet('textures/ui/MiniSheet.png',
                [sprite(name, *layer) for name, theme in THEMES.items() for layer in theme.LAYERS.items()],
                quantise=False)


if __name__ == '__main__':
    main()
