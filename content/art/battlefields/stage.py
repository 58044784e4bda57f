"""Stands props on a painted ground.

The camera is orthographic, so a prop looks the same everywhere: each is rendered once and stamped from back to front.
"""
from math import radians, sin
from random import choice, uniform

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from battlefields.layout import MIDDLE_SIZE, PIXELS_PER_UNIT, REACH, SIDE, SIZE, drawing_at, to_pixels
from kit.render import KEY, PITCH, add, bounds, measure, shade, studio
from kit.shapes import put, ramp, rgb, rotation

OUTLINE = 1.6  # thinner than the units', which must stand out
OVERSAMPLING = 2
MARGIN = 24


class Stamp:
    """A picture, and the pixel of it that stands on the ground."""

    def __init__(self, image, foot):
        self.image, self.foot = image, np.array(foot)

    def span(self, place, size):
        """The columns that it covers when pressed there."""
        left = round(to_pixels(*place)[0] - self.foot[0] * size)
        return left, left + round(self.image.width * size)

    def press(self, target, place, size):
        image = self.image.resize([round(side * size) for side in self.image.size], Image.LANCZOS)
        target.paste(image, tuple(np.round(to_pixels(*place) - self.foot * size).astype(int)), image)


def _portrait(shapes):
    studio()
    for shape in shapes:
        add(shape)
    box = np.round(bounds(PITCH) * PIXELS_PER_UNIT).astype(int) + (-4, -4, 4, 4)
    picture = shade(measure(box, PITCH, PIXELS_PER_UNIT, OVERSAMPLING), OVERSAMPLING, OUTLINE)
    padded = Image.new('RGBA', [side + 2 * MARGIN for side in picture.size])
    padded.paste(picture, (MARGIN, MARGIN))
    # A faint dark halo parts the prop from whatever stands behind it.
    halo = Image.new('RGBA', padded.size, '#1c1440')
    halo.putalpha(padded.getchannel('A').filter(ImageFilter.GaussianBlur(MARGIN / 3)).point(lambda a: a * .35))
    return Stamp(Image.alpha_composite(halo, padded), MARGIN - box[:2])


def _shadow(shapes):
    sun = np.array(rotation((90 - PITCH, 0, 0)) @ KEY)
    foreshortening = np.array((1, -sin(radians(PITCH)))) * PIXELS_PER_UNIT
    cast = [(s.verts[:, :2] - s.verts[:, 2:] * sun[:2] / sun[2]) * foreshortening for s in shapes]
    corner = np.concatenate(cast).min(0) - MARGIN
    image = Image.new('L', tuple((np.concatenate(cast).max(0) - corner + MARGIN).astype(int)))
    pen = ImageDraw.Draw(image)
    for shape, points in zip(shapes, cast):
        points = [tuple(point) for point in (points - corner).tolist()]
        for face in shape.faces:
            pen.polygon([points[i] for i in face], 255)
    return Stamp(image.filter(ImageFilter.GaussianBlur(2.5)), -corner)


class Prop:

    def __init__(self, shapes, turn=0):
        shapes = put(shapes, turn=(0, 0, turn))
        for shape in shapes:
            shape.verts[:, 2] = np.maximum(shape.verts[:, 2], 0)  # there is no floor to hide what is sunk
        self.portrait, self.shadow = _portrait(shapes), _shadow(shapes)

    def beside_middle(self, place, size):
        """Whether it stands wholly on one side of the middle, which keeps the picture it had before the sides."""
        spans = [stamp.span(place, size) for stamp in (self.portrait, self.shadow)]
        return max(right for _, right in spans) <= SIDE or min(left for left, _ in spans) >= SIDE + MIDDLE_SIZE[0]


def turned(shapes, *turns):
    return [Prop(shapes, turn) for turn in turns]


class Stage:

    def __init__(self, ground):
        self._ground, self._planted = ground, []

    def plant(self, props, places, small=1, large=1):
        for place in places:
            with drawing_at(place[0]):
                prop, size = choice(props), uniform(small, large)
            if abs(place[0]) <= REACH or prop.beside_middle(place, size):
                self._planted.append((place, prop, size))

    def scatter(self, props, places, small=1, large=1, room=.7):
        """Plants only where nothing stands within `room` yet."""
        taken = [place for place, _, _ in self._planted]
        self.plant(props, [(x, v) for x, v in places if all(np.hypot(x - a, v - b) > room for a, b in taken)], small,
                   large)

    def picture(self, shadow, dusk):
        """Multiplies shadows by one colour and the picture's rim by the other, so that the units own the light."""
        shadows = Image.new('L', SIZE)
        for place, prop, size in self._planted:
            prop.shadow.press(shadows, place, size)
        floor = self._ground.pixels * (1 + (rgb(shadow) - 1) * np.asarray(shadows, 'f')[..., None] / 255)
        image = Image.fromarray((floor.clip(0, 1) * 255).astype(np.uint8))
        for place, prop, size in sorted(self._planted, key=lambda planted: -planted[0][1]):
            prop.portrait.press(image, place, size)
        x = ((np.arange(SIZE[0]) - SIDE) * 2 / (MIDDLE_SIZE[0] - 1) - 1).astype('f')  # the middle spans -1 to 1
        x, v = np.meshgrid(x, np.linspace(-1, 1, SIZE[1], dtype='f'))
        rim = ramp(.6, 1.25, (x ** 4 + v ** 4) ** .25)[..., None]
        return Image.fromarray((np.asarray(image, 'f') * (1 + (rgb(dusk) - 1) * rim)).astype(np.uint8))
