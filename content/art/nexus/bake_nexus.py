"""Bakes the nexus atlas: a floating crystal over a stone base, in each side's colour."""
import numpy as np
from PIL import Image, ImageFilter

from kit.palette import GOLD
from kit.render import FOOT, FRAME, add, picture, studio
from kit.shapes import Shape, ball, band, lathe, ramp, rgb, tube
from kit.sheet import Sprite, pivot_at, trim, write_sheet

SIDES = {'Blue': ('2f8cff', '8ce6ff'), 'Red': ('ff3d55', 'ffb08c')}  # the colour and its glow
SOCKET_HEIGHT = 42  # pixels above the foot


def crystal(colour):
    """Each facet is painted by hand, lighter toward the sun and the top, so that the gem seems lit from within."""
    gem = lathe([(.01, 0), (.48, .55), (.6, 1.5), (.01, 2.3)], colour + 'f', 6).put((0, 0, .7), (0, 0, 12))
    facets = [Shape(gem.verts[list(face)], [range(len(face))], colour + 'f') for face in gem.faces]
    for facet in facets:
        x, _, z = facet.verts.mean(0)
        light = np.clip((z - 1.75) * .45 + x * .95 - (facet.verts[:, 2:] - z) * .35 - .02, -.4, .85)
        facet.colours = np.where(light > 0,
                                 rgb(colour) + (1 - rgb(colour)) * light * (.75, 1.1, .8),
                                 rgb(colour) * (1 + light))
    return facets


def base(colour):
    """The claws stand beside and behind the crystal, which is always drawn over them."""
    claw = tube(GOLD, (.58, 0, .4, .15), (.98, 0, .72, .12), (.8, 0, 1.2, .02))
    step = ball((1.05, 0, .1), (.24, .33, .16), 'b9b8d4', box=.35)
    jewel = ball((.9, 0, .38), (.08, .12, .12), colour + 'g')
    return [
        *[step.put(turn=(0, 0, a)) for a in range(0, 360, 36)],
        lathe([(.95, 0), (.86, .42), (.8, .46)], 'd2d0e6'),
        band(.88, .06, GOLD).put((0, 0, .37)),
        lathe([(.7, .4), (.68, .5)], '4d4580'),
        band(.7, .05, colour + 'g').put((0, 0, .5)), *[jewel.put(turn=(0, 0, a)) for a in (-125, -90, -55)],
        *[claw.put(turn=(0, 0, a)) for a in (-22, 50, 130, 202)]
    ]


def portrait(shapes):
    studio()
    for shape in shapes:
        add(shape)
    return picture()


def glow(colour):
    """Light pooling in the socket and spilling over the base."""
    x, y = np.meshgrid(np.arange(FRAME[0]) - FOOT[0], np.arange(FRAME[1]) - FOOT[1] + SOCKET_HEIGHT)
    distance = np.hypot(x, y / .56)[..., None]
    light = rgb(colour) + (1 - rgb(colour)) * ramp(50, 0, distance)
    cover = np.maximum(ramp(85, 25, distance), .6 * ramp(150, 20, distance))
    return Image.fromarray((np.dstack([light, cover]) * 255).astype(np.uint8))


def silhouette(image):
    shadow = Image.new('RGBA', image.size, '#25142e')
    shadow.putalpha(image.getchannel('A').filter(ImageFilter.GaussianBlur(3)))
    return shadow


def main():
    pictures = {}
    for side, (colour, light) in SIDES.items():
        gem, stone, pool = portrait(crystal(colour)), portrait(base(colour)), glow(light)
        whole = Image.alpha_composite(Image.alpha_composite(stone, pool), gem)
        pictures |= {f'Crystal{side}': gem, f'Glow{side}': pool, f'Base{side}': stone, f'Nexus{side}': whole}
    pictures['BaseShadow'] = silhouette(pictures['BaseBlue'])
    sprites = [trim(Sprite(name, image, pivot_at(image, *FOOT))) for name, image in pictures.items()]
    write_sheet('textures/units/nexus/nexus.png', sprites, quantise=False)


if __name__ == '__main__':
    main()
