"""The flat painting that a battlefield's props stand on. Masks are arrays of 0..1, one value a pixel."""
from math import cos, pi, sin
from random import uniform

import numpy as np
from PIL import Image, ImageDraw

from battlefields import layout
from battlefields.layout import (HEIGHT, MIDDLE_SIZE, MIDDLE_WIDTH, PIXELS_PER_UNIT, SIDE, SIZE, aside, drawing_at, paving,
                                 road, spots, to_pixels)
from kit.shapes import ramp, rgb, soften

STENCIL_OVERSAMPLING = 2


def widened(middle, sides):
    """A grid of the middle's size with its sides' columns beside it."""
    return np.concatenate([sides[:, :SIDE], middle, sides[:, SIDE:]], 1)


def noise(span, stretch=1.5):
    """Smooth noise with blobs about `span` wide, `stretch` times as wide as high."""
    rows, columns = int(HEIGHT / span * stretch), int(MIDDLE_WIDTH / span)
    cells = np.random.rand(rows, columns).astype('f')
    middle = np.asarray(Image.fromarray(cells).resize(MIDDLE_SIZE, Image.BICUBIC))
    # The sides go on with cells of their own, and bend to meet the middle, whose edge was drawn without them.
    cell = MIDDLE_SIZE[0] / columns
    extra = int(SIDE / cell) + 3
    more = layout.sides.random((rows, 2 * extra), 'f')
    cells = np.concatenate([more[:, :extra], cells, more[:, extra:]], 1)
    start = extra - SIDE / cell
    wide = np.asarray(Image.fromarray(cells).resize(SIZE, Image.BICUBIC, (start, 0, start + SIZE[0] / cell, rows)))
    seam = [SIDE, SIDE + MIDDLE_SIZE[0] - 1]
    gap = middle[:, [0, -1]] - wide[:, seam]
    fading = np.clip(1 - np.arange(SIDE, dtype='f')[::-1] / cell, 0, 1) ** 2
    left, right = wide[:, :SIDE] + gap[:, :1] * fading, wide[:, -SIDE:] + gap[:, 1:] * fading[::-1]
    return widened(middle, np.concatenate([left, right], 1))


def lower(mask, by):
    rows = np.arange(len(mask)) - round(by * PIXELS_PER_UNIT)
    return mask[rows.clip(0, len(mask) - 1)]


def inside(distance):
    return ramp(.01, -.01, distance)


def _drawn(figures, draw_one):
    image = Image.new('L', [side * STENCIL_OVERSAMPLING for side in SIZE])
    pen = ImageDraw.Draw(image)
    for figure in figures:
        draw_one(pen, [tuple(c * STENCIL_OVERSAMPLING for c in to_pixels(*point)) for point in figure])
    return np.asarray(image.reduce(STENCIL_OVERSAMPLING), 'f') / 255


def stencil(outlines):
    return _drawn((soften(outline, 2, True) for outline in outlines), lambda pen, points: pen.polygon(points, 255))


def strokes(paths, width):
    pixels = round(width * PIXELS_PER_UNIT * STENCIL_OVERSAMPLING)
    return _drawn(paths, lambda pen, points: pen.line(points, 255, pixels, 'curve'))


def slab(x, v, half_width, half_height, rough=.14):
    corners = (-1, -.7), (-.7, -1), (.7, -1), (1, -.7), (1, .7), (.7, 1), (-.7, 1), (-1, .7)
    with drawing_at(x):
        return [(x + half_width * (i + uniform(-rough, rough)), v + half_height * (j + uniform(-rough, rough)))
                for i, j in corners]


def sized(x, small, large):
    with drawing_at(x):
        return uniform(small, large)


def tufts(places, size):

    def tuft(x, v):
        with drawing_at(x):
            return [[(x + (i - .6) * size * .4, v), (x + i * size * .8, v + size * uniform(1.1, 1.7)),
                     (x + (i + .6) * size * .4, v), (x, v - size * .3)] for i in (-1, 0, 1)]

    return stencil(blade for x, v in places for blade in tuft(x, v))


def cracks(places, step, width):
    """Three crooked lines out of each place."""

    def crack(x, v, heading):
        points = [(x, v)]
        with drawing_at(x):
            for _ in range(4):
                turn = heading + uniform(-.8, .8)
                x, v = x + step * cos(turn), v + step * .6 * sin(turn)
                points.append((x, v))
        return points

    return strokes((crack(x, v, x * 9 + arm * 2 * pi / 3) for x, v in places for arm in range(3)), width)


class Ground:

    def __init__(self, base, light, dark, rim):
        """Starts as blotchy earth that darkens toward the road's edge."""
        step = MIDDLE_WIDTH / (MIDDLE_SIZE[0] - 1)
        self.x, self.v = np.meshgrid(((np.arange(SIZE[0]) - SIDE) * step - MIDDLE_WIDTH / 2).astype('f'),
                                     np.linspace(HEIGHT / 2, -HEIGHT / 2, SIZE[1], dtype='f'))
        self.pixels = np.tile(rgb(base), (*self.x.shape, 1))
        self.edge = road(self.x, self.v)
        self.patches = noise(1.9) * .65 + noise(.6) * .27 + noise(.17) * .08
        self.wash(light, ramp(.52, .535, self.patches) * .6)
        self.wash(dark, ramp(.38, .365, self.patches) * .45)
        self.wash(rim, ramp(-1.5, .1, self.edge + self.patches - .5) * .6)
        self.wash(rim, ramp(.82, .87, noise(.13, 2.2)) * ramp(.45, .8, noise(1.1)) * .5)

    def wash(self, colour, cover):
        self.pixels += (rgb(colour) - self.pixels) * cover[..., None]

    def relief(self, mask, colour, light, dark, depth, cover=1):
        """Paints the mask as a raised layer, lit along its top and `depth` thick."""
        self.wash(dark, np.maximum(lower(mask, depth), lower(mask, -.012)) * cover)
        self.wash(light, mask * cover)
        self.wash(colour, mask * lower(mask, .03) * cover)

    def pebbles(self, tries, colour, light, dark):
        stones = [slab(x, v, size, size * .7, .3) for x, v in spots(tries) for size in [sized(x, .035, .085)]]
        self.relief(stencil(stones), colour, light, dark, .035, .8)

    def pave(self, tones, light, dark, pitch=(.86, .56), stone=None, sparseness=(.12, .6)):
        """Lays staggered rows of flagstones; `stone` gives the outline of the one at a place."""
        stone = stone or (lambda x, v: slab(x, v, pitch[0] * uniform(.39, .47), pitch[1] * uniform(.39, .45), .17))
        stones = [
            stone(x, v) for row, v in enumerate(np.arange(-9.2, 9.3, pitch[1]))
            for x in np.arange(-5, 5, pitch[0]) + row % 2 * pitch[0] / 2
            if road(x, v) < -.5 and paving(x, v) > uniform(*sparseness)
        ]
        for i, tone in enumerate(tones):
            self.relief(stencil(stones[i::len(tones)]), tone, light, dark, .06, .6 + .4 * ramp(.2, .6, self.patches))

    def verge(self):
        """The road's edge with tongues of the surrounding land creeping over it."""
        return self.edge + 1.3 * ramp(.5, .95, noise(1.3) * .8 + noise(.4) * .2) * ramp(-1.6, -.6, self.edge)

    def turf(self, distance, colour, light, dark):
        """Grows grass with a ragged fringe wherever the distance is positive, and returns its mask."""
        chance = widened(np.random.rand(*MIDDLE_SIZE[::-1]), layout.sides.random((SIZE[1], 2 * SIDE)))
        fringe = (abs(distance - .05) < .03) & (chance < 420 / PIXELS_PER_UNIT ** 2)
        beyond = np.ones(fringe.shape, bool)
        beyond[:, SIDE:SIDE + MIDDLE_SIZE[0]] = False
        blades = tufts(zip(self.x[fringe & ~beyond], self.v[fringe & ~beyond]), .12)
        with aside():
            blades = np.maximum(blades, tufts(zip(self.x[fringe & beyond], self.v[fringe & beyond]), .12))
        grass = np.maximum(ramp(.04, .06, distance), blades)
        self.wash('a8703f', lower(grass, .11) * .5)
        self.relief(grass, colour, light, dark, .04)
        return grass

    def channel(self, distance, lip, bank, shallow, deep, foam, depth=.2):
        """Sinks water, ice or lava into the ground, and returns the mask of its surface."""
        self.wash(lip, inside(distance - .12))
        self.wash(bank, inside(distance - .06))
        shore = np.maximum(distance, lower(distance, depth))
        wet = inside(shore)
        self.wash(shallow, wet)
        self.wash(deep, wet * ramp(-.1, -.45, shore))
        self.wash(foam,
                  wet * np.maximum(ramp(-.08, -.06, shore + .1 * noise(.3) - .05), .6 * ramp(.86, .9, noise(.45, 6))))
        return wet
