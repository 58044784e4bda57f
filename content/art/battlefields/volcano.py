"""A table of ash and basalt in a lake of lava."""
from math import cos, pi, sin
from random import choice, uniform

import numpy as np
from scipy.spatial import cKDTree

from battlefields import props
from battlefields.ground import Ground, cracks, lower, noise
from battlefields.layout import arena, clear_of_road, road, spots
from battlefields.stage import Prop, Stage, turned
from kit.palette import GOLD, IRON
from kit.shapes import ball, band, fuse, lathe, ramp, tube

STONE = '5e5070', '8a7890', 'c4503c'
CHAR = '4a3850'


def lava(x, v):
    """A moat round the arena, widest behind the crystals."""
    half_width = .5 + .45 * ramp(7, 10, abs(v)) + .13 * np.sin(v * 1.3 + x * 1.1)
    return abs(arena(x, v) - .5 - half_width + .1 * np.sin(v * .8 - x)) - half_width


def basalt(height):
    """A cluster of six-sided columns, lit red from below."""

    def pillar(x, y, top):
        return (lathe([(.33, 0), (.33, top / 2), (.33, top - .06), (.27, top)], choice(('5a4c6c', '4c4060', '685878')),
                      6).paint('e0583a', (0, 0, -.2), (3, 3, .45), .9).paint('94829c', (0, 0, top), (3, 3, .04)).put(
                          (x, y, 0)))

    ring = [
        pillar(.58 * cos(a), .58 * sin(a), height * (.55 + .28 * sin(a) + uniform(-.15, .15)))
        for a in (np.arange(6) + .5) * pi / 3
    ]
    return [pillar(0, 0, height), *ring]


def vent():
    cone = lathe([(1.15, 0), (.7, .45), (.48, 1.1), (.36, 1.1), (.3, .9)], CHAR, 9)
    cone.verts += np.random.uniform(-.05, .05, cone.verts.shape)
    flows = [
        tube('ff7a22f', (.36, 0, 1.08, .1), (.52, 0, 1, .07), (.66, .05, .48, .07),
             (reach, 0, 1.13 - reach * .95, .09)).put(turn=(0, 0, turn))
        for turn, reach in ((-125, .85), (-70, 1.1), (-15, .8))
    ]
    return [
        fuse('5e5070', cone, grain=.03, melt=4).paint('c4503c', (0, 0, 1.2), .6, .6), *flows,
        ball((0, 0, 1.05), (.38, .38, .09), 'ffb62ef').paint('fff08a', (0, 0, 1.1), .22, .5)
    ]


def dead_tree():
    limbs = [
        tube(CHAR, (0, 0, 0, .2), (.1, 0, .6, .11), (-.1, 0, 1.1, .09), (.1, 0, 1.7, .02)),
        tube(CHAR, (.05, 0, .6, .09), (.5, 0, .8, .07), (.6, 0, 1.3, .02)),
        tube(CHAR, (0, 0, .9, .07), (-.45, 0, 1, .06), (-.6, 0, 1.45, .02)),
        tube(CHAR, (.45, 0, .82, .05), (.85, 0, .9, .02)),
        *[tube(CHAR, (0, 0, .2, .12), (.42 * cos(a), .42 * sin(a), 0, .04)) for a in (0, 2.4, 4.2)]
    ]
    return [fuse('5a4458', *limbs, melt=4).paint('ff7a3a', (.5, 0, 1.6), (.9, 1, .45), .6)]


def brazier():
    tongues = [
        tube('ff7a22', (x * .6, 0, .8, .17), (x * 1.3, 0, .85 + h * .4, .13), (x * .7, 0, .9 + h, .01))
        for x, h in ((0, .7), (-.16, .4), (.17, .48))
    ]
    return [
        lathe([(.3, 0), (.28, .12), (.14, .2), (.13, .5)], '6a5c7c', 6),
        lathe([(.12, .48), (.32, .62), (.36, .8)], IRON),
        band(.36, .04, GOLD).put((0, 0, .8)),
        fuse('ff7a22f', *tongues, melt=4).paint('ffe45c', (0, -.15, .9), (.17, .3, .32), .4)
    ]


def hexagon(x, v):
    corners = [(x + .47 * sin(a) + uniform(-.02, .02), v + .33 * cos(a)) for a in np.arange(6) * pi / 3]
    return np.repeat(corners, 2, 0)  # doubled corners stay sharp when the outline is softened


def seams(ground, gap):
    """Distance to the nearest joint between plates about `gap` across."""
    places = np.dstack([ground.x + .2 * noise(.5), (ground.v + .2 * noise(.5)) * 1.5])
    distances, _ = cKDTree(np.array(spots(6000, gap=gap)) * (1, 1.5)).query(places, 2)
    return (distances[..., 1] - distances[..., 0]).astype('f')


def paint_ground():
    ground = Ground('8c7684', '9c8690', '7c6878', '665268')
    x, v = ground.x, ground.v
    ground.pebbles(320, '7a687c', 'b09ca8', '4e3e56')
    ground.pave(('94849a', '887890', '9e8c9c'), 'bcaab8', '54425c', (.88, .54), hexagon)
    ground.wash('5a465c', cracks(spots(40, gap=2.5), .22, .022) * .6)
    crust = ramp(.04, .06, ground.verge())
    ground.wash('3a2a44', lower(crust, .12) * .4)
    ground.relief(crust, '54425e', '806a84', '33243e', .05)
    joints = seams(ground, .6)
    ground.wash('33243e', crust * ramp(.08, .05, joints))
    heat = crust * ramp(.35, .7, noise(1.4))
    ground.wash('f0482a', heat * ramp(.22, 0, joints) * .5)
    ground.wash('ffb03a', heat * ramp(.045, .02, joints))
    shore = lava(x, v)
    ground.wash('ff6a30', ramp(1.1, -.2, shore) * .42)
    molten = ground.channel(shore, '3a2438', '8a2c30', 'ffa82a', 'f4581e', 'ffe878', .26)
    ground.wash('c8301e', molten * ramp(.2, .24, joints) * ramp(-.3, -.36, shore) * .7)
    ground.wash('ffd84a', molten * ramp(.07, .03, joints) * .85)
    return ground


def paint():

    def ledge(x, v):
        return road(x, v) > .05 and lava(x, v) > .15

    def crags(x, v):
        hides_lava = abs(x) < 5.5 and lava(x, v + 1.2) < 0
        return lava(x, v) > .2 and arena(x, v) > 1.4 and clear_of_road(x, v, 1) and not hides_lava

    stage = Stage(paint_ground())
    stage.plant([Prop(props.bridge(('8a7a94', '7a6a86'), '54465e', IRON))], [(0, 10.75), (0, -10.95)], 1.15, 1.15)
    props.raise_banners(stage, props.rock(*STONE))
    stage.plant([Prop(brazier())], [(x, v) for x in (-5.6, 5.6) for v in (-4.4, 0, 4.4)] + [(-1.9, 9.4), (1.9, 9.4)])
    stage.plant(turned(vent(), 0, -35), [(-4.1, 11.7), (4.6, 11.6), (3.9, -13.1), (-5.6, -12.3), (7.3, 2), (-7.3, -3)],
                .95, 1.15)
    stage.scatter([Prop(basalt(height), turn) for height, turn in ((1.1, 0), (1.6, 12), (2, -15))],
                  spots(5000, crags, 1.45), .7, 1.05, 1.4)
    stage.scatter(turned(dead_tree(), 0, 170), spots(1500, lambda x, v: ledge(x, v) and clear_of_road(x, v, .3), 3), .7,
                  1, 1)
    stage.scatter(turned(props.crystals('e8342e', 'ffd45c'), 0, 160), spots(900, ledge, 2.2), .5, .85)
    stage.scatter(props.rocks(*STONE), spots(900, lambda x, v: road(x, v) > .1 and abs(x) > 1.7, 1.5), .45, .9)
    return stage.picture(shadow='a890b8', dusk='b48ca0')
