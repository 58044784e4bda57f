"""Props that stand on more than one battlefield. Each is a list of shapes on the origin, facing -Y."""
from math import cos, sin
from random import choice, uniform

import numpy as np

from battlefields.stage import Prop
from kit.palette import GOLD, WOOD
from kit.shapes import ball, fuse, lathe, plate, put, symmetric, tube

BRIDGES = (0, 10.75), (0, -11.05)
FENCES = (-5.65, 2.6), (5.65, -2.2), (5.6, 4.4), (-5.6, -4.4)


def rock(colour, cap, foot):
    stone = lathe([(.5, -.1), (.56, .2), (.42, .52), (.22, .64)], colour, 6)
    stone.verts += np.random.uniform(-.08, .08, stone.verts.shape)
    boulder = fuse(colour, stone, stone.put((.48, -.3, 0), (0, 0, 40), .5), grain=.02, melt=5)
    return [boulder.paint(cap, (.1, .1, .68), (.38, .36, .27), .12).paint(foot, (0, 0, -.1), (2, 2, .25), .8)]


def rocks(colour, cap, foot):
    return [Prop(rock(colour, cap, foot), turn) for turn in (0, 110, 230)]


def pine(leaf, tips, snow=None):
    parts = [tube('7d4a2c', (0, 0, 0, .2), (0, 0, .8, .14))]
    for z, r in (.5, 1), (1.08, .8), (1.62, .6), (2.12, .38):
        bough = tube(leaf, (0, 0, z + .85, .03), (r * .5, 0, z + .26, r * .32), (r, 0, z, .05))
        tier = fuse(tips, *[bough.put(turn=(0, 0, a + z * 90)) for a in range(0, 360, 36)], grain=.025, melt=3)
        parts.append(tier.paint(leaf, (0, 0, z + .5), (r * .7, r * .7, 1), .45))
        if snow:
            drift = tube(snow, (0, 0, z + .9, .05), (r * .42, 0, z + .44, r * .3), (r * .76, 0, z + .28, r * .13))
            parts.append(fuse(snow, *[drift.put(turn=(0, 0, a + z * 90)) for a in range(0, 360, 45)], grain=.03))
    return parts


def frond(colour, length):
    """A drooping leaf with a notched edge, growing along +X."""
    leaflets = [
        ball((t * length, side * .13 * width, length * (.55 * t - .8 * t * t) - .04), (.12, .22 * width, .04), colour,
             (-side * 22, 80 * t - 28, -side * 32)) for t in np.linspace(.15, 1, 8)
        for width in [.45 + .75 * sin(t * 2.8)] for side in (-1, 1)
    ]
    return fuse(colour, *leaflets, grain=.022, melt=2)


def palm(leaf, light):
    trunk = [
        lathe([(.15 - .03 * t, 0), (.22 - .06 * t, .3), (.1, .34)], choice(('c48a4c', 'b5793f')), 14).put(
            (.5 * t * t, 0, 2 * t), (0, 26 * t, 0)) for t in np.linspace(0, .9, 8)
    ]
    blade = frond(light, 1.35).paint(leaf, (0, 0, 0), .95, .6)
    crown = [blade.put(turn=(0, -4, a)) for a in range(10, 360, 60)]
    crown += [blade.put(turn=(0, -36, a), size=.72) for a in range(40, 360, 90)]
    nuts = [ball((.2 * cos(a), .2 * sin(a), -.16), .15, '7a4526g') for a in (3.6, 4.7, 5.8)]
    return trunk + put(crown + nuts, (.52, 0, 2.15))


def fern(leaf, light):
    blade = frond(light, .9).paint(leaf, (0, 0, 0), .6, .6)
    return [blade.put((0, 0, .08), (0, -30 - a % 120 / 3, a), .8) for a in range(15, 375, 60)]


def flowers(colour):
    petals = [ball((.065, 0, .14), (.05, .04, .02), colour + 'f').put(turn=(0, 0, a)) for a in range(0, 360, 72)]
    bloom = [ball((0, 0, .16), .035, 'ffb81ff'), *petals]
    return [s for at in ((0, 0, 0), (.24, .14, 0), (-.08, .32, 0)) for s in put(bloom, at, (30, 0, 0))]


def crystals(colour, tip):
    shard = lathe([(.13, 0), (.2, .8), (.01, 1.15)], colour + 'g', 5).paint(tip, (0, 0, 1.15), .7, .8)
    return [
        shard.put(at, turn, size)
        for at, turn, size in (((0, .1, 0), (0, 4, 0), 1.15), ((-.2, 0, 0), (0, -28, 20), .8),
                               ((.22, -.05, 0), (8, 32, 0), .7), ((0, -.2, 0), (28, -6, 0), .5))
    ]


def fence(cap=None):
    posts = [ball((0, y, .26), (.09, .1, .36), WOOD, (uniform(-5, 5), uniform(-5, 5), 0), .5) for y in (-1, 0, 1)]
    caps = [ball((0, y, .63), (.14, .15, .09), cap) for y in (-1, 0, 1) if cap]
    return posts + caps + [ball((0, 0, z), (.04, 1.2, .06), 'd9984f', box=.4) for z in (.2, .44)]


def bridge(planks=('cf8f4c', 'c07f42'), post=WOOD, rail='d9984f'):
    deck = [
        ball((uniform(-.05, .05), y, .3 - .08 * y * y), (1.08, .18, .06), choice(planks), (-9 * y, 0, uniform(-2, 2)),
             .25) for y in np.linspace(-1.65, 1.65, 10)
    ]
    posts = [ball((x, y, .4), (.12, .12, .42), post, box=.5) for x in (-1.1, 1.1) for y in (-1.55, 0, 1.55)]
    rails = [tube(rail, (x, -1.55, .62, .06), (x, 0, .8, .06), (x, 1.55, .62, .06)) for x in (-1.1, 1.1)]
    return deck + posts + rails


def banner(colour, footing):
    cloth = symmetric((.34, 1.75), (.36, .6), (0, .85))
    return [
        tube(WOOD, (0, 0, 0, .07), (0, 0, 1.95, .05)),
        tube(GOLD, (-.42, -.1, 1.76, .05), (.42, -.1, 1.76, .05)),
        ball((0, 0, 2), .11, GOLD),
        plate(colour, cloth, .02).put((0, -.1, 0)), *put(footing, size=.5),
        plate(GOLD, symmetric((0, 1.55), (.16, 1.3), (0, 1.05)), .04, bevel=.9).put((0, -.12, 0))
    ]


def raise_banners(stage, footing):
    """Marks each end of the field with its side's colour."""
    for v, colour in (-9.25, '2f8cff'), (8.75, 'ff3d55'):
        stage.plant([Prop(banner(colour, footing))], [(-4.2, v), (4.2, v)])
