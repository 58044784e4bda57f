"""A spit of white sand between a palm grove and a turquoise lagoon."""
from math import cos, radians, sin

import numpy as np

from battlefields import props
from battlefields.ground import Ground, inside, noise, tufts
from battlefields.layout import arena, clear_of_road, pool, road, spots
from battlefields.stage import Prop, Stage, turned
from kit.palette import GOLD, IRON, WOOD
from kit.shapes import Shape, ball, band, fuse, lathe, plate, put, ramp, tube

STONE = '9aa6bd', 'd5dde6', '5f7f9c'
ISLETS = ((5.9, 10.4), 1.25), ((6.1, -12), 1.5), ((-4.4, 12.6), 1.1)


def sea(x, v):
    """Laps the road on the right and at both ends; the grove on the left stays dry."""
    beach = .4 + 3 * ramp(-2.5, -7, x) + .16 * np.sin(v * 1.1 + x * .8)
    return np.minimum.reduce([arena(x, v) - beach, *[pool(x, v, *islet) for islet in ISLETS]]) * -1


def grove(x, v):
    return np.minimum(np.minimum(road(x, v) - .3, sea(x, v) - .7), -x - 3)


def starfish(colour):
    arm = tube(colour, (0, 0, .05, .1), (.3, 0, .04, .035))
    studs = [ball((.14, 0, .12), .022, 'fff3d6f').put(turn=(0, 0, a)) for a in range(0, 360, 72)]
    return put([fuse(colour, *[arm.put(turn=(0, 0, a)) for a in range(0, 360, 72)]), *studs], (0, 0, .1), (24, 0, 0))


def scallop(colour):
    rib = tube(colour, (0, -.14, .03, .03), (0, .04, .12, .05), (0, .2, .08, .055))
    return put([rib.put((0, .14, 0)).put(turn=(0, 0, a)) for a in range(-48, 49, 16)], turn=(28, 0, 15))


def coral(colour):
    arms = [
        tube(colour, (0, 0, 0, .1), (x * .8, y, z * .45, .08), (x, y, z, .075))
        for x, y, z in ((0, .1, .85), (-.3, 0, .62), (.32, 0, .7), (-.5, -.1, .32), (.52, -.1, .36), (.1, -.2, .42))
    ]
    return [fuse(colour, *arms).paint('fff0d8', (0, 0, 1), (.8, .8, .4), .9)]


def parasol():

    def gore(i):
        rim = [(r * cos(a), r * sin(a), 1.65 - .5 * r * r) for a in np.radians([36 * i, 36 * i + 36])
               for r in np.linspace(.01, .9, 6)]
        return Shape(rim, [(j, j + 1, j + 7, j + 6) for j in range(5)], ('ff5a4e', 'fff6e4')[i % 2])

    shade = [tube('fff0d6', (0, 0, 0, .04), (0, 0, 1.6, .04)), ball((0, 0, 1.7), .07, GOLD), *map(gore, range(10))]
    towel = [
        ball((.1, y, .02), (.42, .13, .02), ('31bcae', 'fff6e4')[i % 2], box=.2)
        for i, y in enumerate(np.linspace(-1.2, -.2, 5))
    ]
    return put(shade, turn=(-6, -8, 0)) + towel


def barrel():
    return [
        lathe([(.24, 0), (.31, .2), (.31, .42), (.24, .62), (.2, .62), (.2, .57)], 'c07f42', 12),
        *[band(.295, .03, IRON).put((0, 0, z)) for z in (.15, .47)]
    ]


def sailing_boat():
    hull = lathe([(.4, 0), (.85, .18), (1, .45), (.86, .45), (.7, .2)], 'd9584a').paint('d9984f', (0, 0, .4), .89, .03)
    hull = [hull, lathe([(.88, .43), (1.04, .42), (1.04, .5), (.88, .5), (.88, .43)], 'fff0d6')]
    hull[1].faces = hull[1].faces[:-2]
    seats = [ball((x, 0, .38), (.11, .42, .03), WOOD, box=.3) for x in (-.5, .1, .55)]
    sail = plate('fff6e4', [(0, .75), (-.95, .8), (-.55, 1.5), (0, 2.1)], .04, bend=.25)
    return [
        *put(hull, size=(1.1, .52, 1)), *seats,
        tube(WOOD, (.08, 0, .2, .05), (.08, 0, 2.3, .04)), sail,
        plate('31bcae', [(.1, 2.05), (.55, 2.17), (.1, 2.3)], .02)
    ]


def sandcastle():

    def tower(x, y, height):
        merlons = [
            ball((x + .15 * cos(radians(a)), y + .15 * sin(radians(a)), height + .04), .055, 'f0c878', box=.4)
            for a in range(0, 360, 60)
        ]
        return [lathe([(.23, 0), (.17, height - .1), (.21, height)], 'f0c878').put((x, y, 0)), *merlons]

    return [
        *tower(0, .2, .85), *tower(-.36, -.1, .5), *tower(.36, -.1, .5),
        ball((0, -.12, .15), (.3, .1, .2), 'e6b866', box=.3),
        ball((0, -.2, .05), (.09, .04, .17), '7a4526f'),
        tube(WOOD, (0, .2, .8, .015), (0, .2, 1.25, .015)),
        plate('ff5a4e', [(0, 1.05), (.28, 1.15), (0, 1.26)], .02).put((0, .2, 0))
    ]


def paint_ground():
    ground = Ground('f5dfa8', 'fcedc2', 'ebcc8e', 'e8c484')
    x, v = ground.x, ground.v
    ripples = np.sin(v * 13 + x * 3 + noise(1.2) * 9)
    ground.wash('e0bb7c', ramp(.7, .9, ripples) * ramp(.5, .8, noise(2)) * .55)
    ground.pebbles(260, 'fff4e0', 'ffffff', 'cfa56c')
    ground.pave(('f8ead0', 'f0dcbc'), 'fffaea', 'cfa870', (1, .66), sparseness=(.45, .9))
    grass = ground.turf(grove(x, v) + ground.patches - .5, '8fd24a', 'c2ea66', '4a9a44')
    ground.wash('3fae62', grass * ramp(.5, 2.2, ground.edge + ground.patches - .5) * .8)
    ground.wash('4a9f3e', tufts(spots(1800, lambda a, b: grove(a, b) > -.3), .1) * .7)
    shore = sea(x, v)
    swell = shore + .22 * noise(.7) - .11
    ground.wash('d9b378', inside(swell - .26) * .7)
    water = inside(shore)
    for colour, depth in ('8cf0dc', 0), ('45d8d8', .45), ('22b6dc', 1.05), ('1c92d6', 1.9):
        ground.wash(colour, water * ramp(.12 - depth, -depth, swell if depth else shore - .1))
    ground.wash('d8fffa', water * ramp(.035, .01, abs(noise(.55, 1.7) - .5)) * ramp(-2.4, -.2, shore) * .4)
    ground.wash('ffffff', inside(shore - .03) * ramp(-.15, -.13, shore + .14 * noise(.22) - .07))
    for depth in .5, 1.2:
        ground.wash('ffffff', inside(abs(swell + depth) - .11 * noise(.8) + .04) * .85)
    ground.wash('c8f6ff', ramp(-1.3, -1.6, shore) * ramp(.88, .92, noise(.45, 6)) * .7)
    return ground


def paint():

    def strand(x, v):
        return road(x, v) > -.25 and sea(x, v) > .12 and grove(x, v) < 0

    stage = Stage(paint_ground())
    stage.plant([Prop(props.bridge(('d8ab72', 'c8975e'), rail='f3e0b4'))],
                [(0, v) for v in (10.3, 12.2, 14.1, -10.6, -12.5, -14.4)])
    props.raise_banners(stage, props.rock(*STONE))
    boats = turned(sailing_boat(), 18, 150)
    stage.plant(boats[:1], [(2.8, 10.9), (-2.9, -12.3)])
    stage.plant(boats[1:], [(6.9, -1.6)], .85, .85)
    stage.plant([Prop(parasol())], [(-5.6, 3.2), (5.45, 6.3)], .9, .9)
    stage.plant([Prop(sandcastle())], [(5.5, -5.2), (-5.55, -2.2), (-2.6, 9.4)])
    stage.plant([Prop(barrel())], [(1.75, 9.4), (2.3, 9.25), (-1.8, -9.7), (-5.6, 6.4)], .85, 1)
    palms = turned(props.palm('1f9a58', '9fe04e'), 10, 170, 250)
    stage.plant(palms, [(5.9, 10.3), (6.6, -11.9), (5.4, -12.3), (-4.5, 12.4)], .9, 1.05)
    stage.scatter(palms, spots(5000, lambda x, v: grove(x, v) > .1 and clear_of_road(x, v, 1.25), 1.45), .8, 1.1)
    stage.scatter(turned(props.fern('1f8a58', '7fd84e'), 0, 30), spots(2500, lambda x, v: grove(x, v) > .2, .9), .7,
                  1.1, .5)
    shallows = lambda x, v: -1.5 < sea(x, v) < -.15 and abs(x) > 1.8
    stage.scatter(props.rocks(*STONE), spots(500, shallows, 2.2), .55, 1.2, 1.2)
    stage.scatter([Prop(coral(colour)) for colour in ('ff6f91', 'ff9a4a', 'b878f0')], spots(700, shallows, 1.7), .6,
                  .95, .9)
    shells = [starfish('ff6a4a'), starfish('ffa53a'), scallop('ffc4d0'), scallop('fff6e8')]
    stage.scatter([Prop(shell) for shell in shells], spots(1100, strand, 1.2), .75, 1.05)
    stage.scatter([Prop(props.flowers('ff6f91'))], spots(900, lambda x, v: grove(x, v) > 0, 1.2), 1, 1.2, .45)
    return stage.picture(shadow='b0b4d4', dusk='d0d4dc')
