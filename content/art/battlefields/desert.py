"""A buried temple court among red dunes, buttes and cacti, with an oasis at each end."""
from math import cos, pi, sin
from random import uniform

import numpy as np

from battlefields import props
from battlefields.ground import Ground, cracks, lower, noise, tufts
from battlefields.layout import clear_of_road, pool, road, spots
from battlefields.stage import Prop, Stage, turned
from kit.palette import BONE, GOLD
from kit.shapes import ball, band, fuse, lathe, pair, plate, put, ramp, symmetric, tube

STONE = 'd9825a', 'f5b77c', 'a8524a'
SANDSTONE, TURQUOISE, CACTUS = 'f3d7a0', '2fb9b0', '46a85a'
OASES = ((-4.3, 11.2), 2), ((4.4, -11.4), 2)


def oasis(x, v):
    return np.minimum(*[pool(x, v, *spring) for spring in OASES])


def butte(height):
    """Strata of red rock, each a little narrower than the one below."""
    outline = np.random.uniform(.85, 1.15, 8)
    strata = []
    for i, z in enumerate(np.arange(0, height, .42)):
        r = 1.12 - .11 * i + uniform(-.06, .06)
        layer = lathe([(r * .97, z), (r, z + .1), (r * .97, z + .38), (r * .86, z + .45)],
                      ('c4603f', 'e08550', 'd06f48', 'eda066')[i % 4], 8)
        layer.verts[:, :2] *= np.tile(outline + np.random.uniform(-.05, .05, 8), 4)[:, None]
        strata.append(layer)
    return strata


def saguaro():
    ribs = [
        tube(CACTUS, (.12 * cos(a), .12 * sin(a), 0, .1), (.13 * cos(a), .13 * sin(a), 1.5, .11))
        for a in np.arange(7) * 2 * pi / 7
    ]
    arms = [
        tube(CACTUS, (0, 0, z, .13), (x, 0, z - .05, .14), (x, 0, z + .55, .14)) for x, z in ((-.52, .55), (.52, .8))
    ]
    spines = [ball((uniform(-.15, .15), -.21, z), .018, 'fff3d6f') for z in np.linspace(.2, 1.45, 9)]
    return [
        fuse(CACTUS, *ribs, *arms, grain=.02, melt=3).paint('a4dc62', (0, 0, 1.7), .9, .8), *spines,
        ball((.04, 0, 1.64), (.11, .11, .07), 'ff6f91')
    ]


def barrel_cactus():
    one = [ball((0, 0, .2), (.27, .09, .25), '5cb85c', (0, 0, a)) for a in range(0, 180, 30)]
    one.append(ball((0, 0, .46), (.09, .09, .06), 'ffd54a'))
    return one + put(one, (.36, -.16, 0), size=.6)


def obelisk():
    shaft = [
        lathe([(.62, 0), (.62, .2), (.48, .22), (.48, .36)], 'dfb880', 4),
        lathe([(.38, .3), (.27, 2)], SANDSTONE, 4),
        lathe([(.3, 2), (.01, 2.4)], GOLD, 4)
    ]
    inlays = [
        plate(TURQUOISE, symmetric((0, .13), (.09, 0), (0, -.13)), .03).put((0, -.28 + .045 * z, z))
        for z in (.75, 1.15, 1.55)
    ]
    return put(shaft, turn=(0, 0, 45)) + inlays


def column(height):
    flutes = [
        tube(SANDSTONE, (.2 * cos(a), .2 * sin(a), .2, .085), (.19 * cos(a), .19 * sin(a), top, .085))
        for a in np.arange(10) * pi / 5 for top in [height + .14 * sin(a + 1) + uniform(-.05, .05)]
    ]
    return [
        ball((0, 0, .1), (.42, .42, .13), 'dfb880', box=.25),
        lathe([(.2, 0), (.2, height - .05)], 'dfb880'),
        band(.28, .06, TURQUOISE).put((0, 0, .3)), *flutes
    ]


def urns():
    urn = [
        lathe([(.13, 0), (.27, .25), (.24, .42), (.12, .52), (.17, .62), (.11, .62), (.1, .5)], 'd9663f'),
        band(.26, .03, TURQUOISE).put((0, 0, .32))
    ]
    return urn + put(urn, (.42, -.2, 0), size=.7)


def skeleton():
    ribs = [
        tube(BONE, (.42 * k, y, 0, .055), (.5 * k, y, .5 * k, .055), (.1, y, .75 * k, .03))
        for y, k in ((.1, .85), (.45, 1), (.8, .9), (1.15, .7))
    ]
    skull = fuse(BONE, ball((0, -.5, .2), (.25, .22, .2), BONE), ball((0, -.78, .11), (.14, .24, .1), BONE))
    return [
        skull, *pair(*ribs, tube(BONE, (.2, -.5, .28, .07), (.52, -.5, .3, .06),
                                 (.52, -.55, .62, .015)), ball((.12, -.68, .27), .065, '4a2438f'))
    ]


def paint_ground():
    ground = Ground('ecc088', 'f5d4a0', 'e0ab72', 'd89860')
    x, v = ground.x, ground.v
    ground.wash('bd8250', cracks(spots(60, gap=2), .24, .022) * .6)
    ground.pebbles(240, 'e8b584', 'ffe4bc', 'b0744a')
    ground.pave(('f3d9a8', 'ecca96', 'f0d2a4', 'f3d9a8', 'ecca96', 'f0d2a4', 'a8d0b4'), 'fdeec8', 'bd8552', (.72, .58))
    dunes = ramp(.04, .06, ground.verge())
    ground.wash('b8683f', lower(dunes, .14) * .4)
    ground.relief(dunes, 'f2a24e', 'ffd084', 'cc7440', .05)
    slope = (v * .55 + .3 * np.sin(x * 1.2 + v * .4) + noise(2.4) * .55) % 1
    ground.wash('d4733e', dunes * ramp(.45, 1, slope) * ramp(1, .985, slope) * .75)
    ground.wash('ffcb7c', dunes * ramp(.22, 0, slope) * .8)
    ground.wash('d9803f', dunes * ramp(.7, .95, np.sin(slope * 14 * pi)) * ramp(.35, .7, noise(1)) * .45)
    ground.wash('9a8438', tufts(spots(420, lambda a, b: road(a, b) > -.3), .13) * .9)
    water = oasis(x, v)
    ground.turf(.55 - water + (ground.patches - .5), '8fc44a', 'c2e266', '5a8a3c')
    ground.channel(water, '5a8a3c', 'a86a44', '6fe8dc', '22aed0', 'e6ffff')
    return ground


def paint():

    def sand(near, far):
        return lambda x, v: near < road(x, v) < far and oasis(x, v) > .6

    def badlands(x, v):
        return clear_of_road(x, v, 1.5, 1.6) and min(oasis(x, v), oasis(x, v + 1.5)) > 1.1

    stage = Stage(paint_ground())
    props.raise_banners(stage, props.rock(*STONE))
    stage.plant([Prop(obelisk(), 8)], [(x, v) for x in (-1.75, 1.75) for v in (9.7, -11.6)])
    stage.plant([Prop(column(height)) for height in (.6, 1, 1.4)],
                [(x, v) for x in (-5.8, 5.8) for v in (-5.6, -1.9, 1.8, 5.5)])
    stage.plant([Prop(skeleton(), -50)], [(3.6, 11.1), (-3.6, -11.2)], 1.15, 1.15)
    stage.plant([Prop(urns())], [(2.45, 9.55), (-5.7, 1.1), (5.6, -6.3), (-2.6, -9.7)], .85, 1)
    stage.plant(turned(props.palm('2a9450', 'b4dc4a'), 0, 190), [(-6.5, 10.6), (-5.6, 12.3), (-2.7, 12.2), (6.6, -11),
                                                                 (6, -13.2), (2.7, -13.3), (5.9, -9.9)], .8, 1)
    stage.plant([Prop(props.fern('2a9450', 'b4dc4a'))],
                spots(1500, lambda x, v: .15 < oasis(x, v) < .5 and road(x, v) > .4, 1.3), .55, .8)
    stage.scatter([Prop(butte(height)) for height in (1.2, 1.6, 2, 1.6)], spots(2500, badlands, 1.9), .75, 1.15, 1.1)
    stage.scatter(turned(saguaro(), 12, -25),
                  spots(1500, lambda x, v: sand(.5, 4)(x, v) and clear_of_road(x, v, .5), 1.9), .7, 1, .95)
    stage.scatter([*props.rocks(*STONE), *turned(barrel_cactus(), 0, 200)], spots(1500, sand(.1, 4), 1.15), .55, 1)
    return stage.picture(shadow='c09cb8', dusk='c898a4')
