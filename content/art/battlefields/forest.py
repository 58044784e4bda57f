"""A clearing among oaks and pines, with a brook behind each nexus."""
from math import cos, sin
from random import uniform

import numpy as np

from battlefields import props
from battlefields.ground import Ground, tufts
from battlefields.layout import clear_of_road, river, road, spots
from battlefields.stage import Prop, Stage, turned
from kit.palette import WOOD
from kit.shapes import ball, fuse, put, ramp, tube

STONE = 'aab0c4', '8fcf4f', '7a83a8'


def oak(leaf, light):
    """A few big masses, shingled with leaves that hang like scales, then the trunk."""
    masses = [(0, 0, 2.05, .8), (-.55, -.1, 1.5, .62), (.58, 0, 1.55, .62), (0, -.5, 1.42, .58), (0, .5, 1.5, .6)]
    blade = ball((0, 0, 0), (.2, .14, .055), leaf)
    leaves = [
        blade.put((r, 0, 0), (0, 62, 0), uniform(.85, 1.2)).put(
            (x, y, z), (0, -np.degrees(np.arcsin(1 - i / 42)), i * 137.5)) for x, y, z, r in masses
        for i in range(1, 62)
    ]
    crown = fuse(leaf, *[ball(m[:3], m[3], leaf) for m in masses], *leaves, grain=.026, melt=2)
    root = tube(WOOD, (0, 0, 1.2, .18), (.04, 0, .2, .2), (.45, 0, 0, .08))
    return [
        crown.paint(light, (0, 0, 2.9), 1.15, .7).paint('1f7a58', (0, 0, .6), (2, 2, .7), .6),
        fuse('b9773f', *[root.put(turn=(0, 0, a)) for a in range(0, 360, 72)], grain=.03)
    ]


def toadstools():
    one = [
        tube('fff0d6', (0, 0, 0, .07), (0, 0, .2, .055)),
        ball((0, 0, .24), (.2, .2, .12), 'f2483ag'),
        *[ball((.12 * cos(a), .12 * sin(a), .325), (.04, .04, .02), 'fffffff') for a in range(6)]
    ]
    return one + put(one, (.25, -.14, 0), (0, 14, 0), .62)


def paint_ground():
    ground = Ground('e6bd7c', 'f1d194', 'd7a568', 'c98f56')
    ground.pebbles(300, 'e3cba0', 'fff0cc', 'b07f50')
    ground.pave(('e9d2a4', 'e2c799', 'dcc6a2'), 'faebc4', 'b8895a')
    ground.relief(tufts(spots(700, lambda x, v: road(x, v) > -uniform(0, 1.4) ** 3), .12), '7cc543', 'a9de58', '3f8a3c',
                  .04)
    grass = ground.turf(ground.verge(), '7cc543', 'a9de58', '3f8a3c')
    ground.wash('9ad64c', grass * ramp(.53, .55, ground.patches) * .7)
    ground.wash('3f9c4c', grass * ramp(.3, 2.2, ground.edge + ground.patches - .5) * .85)
    for colour in '4a9f3e', 'b2e366':
        ground.wash(colour, tufts(spots(1500, lambda x, v: road(x, v) > .25), .09) * .6)
    ground.channel(river(ground.x, ground.v), '3f8a3c', '96613f', '5fdde6', '2aa5e0', 'e6ffff')
    return ground


def paint():

    def land(near, far):
        return lambda x, v: near < road(x, v) < far and river(x, v) > .25

    def wood(x, v):
        hides_brook = abs(x) < 5.6 and min(river(x, v + up) for up in (1, 2)) < .1
        return clear_of_road(x, v, 1.2) and river(x, v) > .2 and not hides_brook

    stage = Stage(paint_ground())
    stage.plant([Prop(props.bridge())], props.BRIDGES)
    stage.plant(turned(props.fence(), -7, 6), props.FENCES)
    props.raise_banners(stage, props.rock(*STONE))
    oaks = [oak('3fae48', 'b6e64e'), oak('2f9e55', '8fdb55')]
    green = [Prop(kind, 40) for kind in oaks]
    trees = [*green, *green, Prop(oak('e8862e', 'ffd54a')), *[Prop(props.pine('17705e', '52c06a'))] * 2]
    stage.plant(trees, spots(5000, wood, 1.5), .8, 1.1)
    stage.scatter([Prop(put(kind[:1], (0, 0, -.5), size=.48)) for kind in oaks], spots(900, land(.55, 2.5), 1.3), .7, 1)
    in_brook = spots(420, lambda x, v: abs(river(x, v)) < .1 < abs(x) - 1.8, 1.4)
    stage.scatter(props.rocks(*STONE), spots(520, land(.1, 1), 2) + in_brook, .5, 1.05)
    stage.scatter([Prop(toadstools())], spots(620, land(.1, .8), 2.4), .9, 1.2, .5)
    stage.scatter([Prop(props.flowers(colour)) for colour in ('ffffff', 'ffe45c', 'ff9ec9')],
                  spots(1500, land(.15, 2), .8), .8, 1.1, .5)
    return stage.picture(shadow='a8a4c8', dusk='7ca8c4')
