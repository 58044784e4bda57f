"""A trodden pass between snow-laden pines, with a frozen river behind each nexus."""
import numpy as np

from battlefields import props
from battlefields.ground import Ground, cracks, lower, noise, slab, stencil
from battlefields.layout import clear_of_road, river, road, spots
from battlefields.stage import Prop, Stage, turned
from kit.palette import WOOD
from kit.shapes import ball, fuse, lathe, pair, plate, ramp, tube

SNOW, LAMPLIGHT = 'f6fbff', 'ffd45cf'
STONE = '8590b4', SNOW, '5f6a98'
CABINS = (-3.7, 11.75), (4, -13.3)
LANTERNS = (-5.65, -.9), (5.65, .9), (-5.5, 6), (5.5, -6.2), (-1.7, 9.45), (1.7, 9.45)


def cabin():
    logs = [
        tube(('b5733c', 'a06234')[i % 2], (-half, -.7, z, .11), (half, -.7, z, .11))
        for i, z in enumerate(np.arange(.1, 1.6, .19)) for half in [min(1, (1.72 - z) * 1.3)]
    ]
    roof = fuse(SNOW, *pair(ball((.6, 0, 1.42), (.88, 1, .15), SNOW, (0, 36, 0), .45)), grain=.03)
    return [
        ball((0, .1, .5), (.95, .75, .55), '8a4a2b', box=.2), *logs, roof,
        ball((-.38, -.8, .34), (.22, .06, .42), '5a2c30', box=.4),
        ball((.42, -.8, .58), (.22, .05, .2), LAMPLIGHT, box=.3),
        tube(WOOD, (.42, -.86, .4, .02), (.42, -.86, .76, .02)),
        tube(WOOD, (.22, -.86, .58, .02), (.62, -.86, .58, .02)),
        ball((.6, .2, 1.75), (.16, .16, .35), '8590b4', box=.3),
        ball((.6, .2, 2.1), (.21, .21, .09), SNOW)
    ]


def lantern():
    return [
        tube('4a4468', (0, 0, 0, .07), (0, 0, .9, .045)),
        lathe([(.12, .9), (.18, 1.24)], LAMPLIGHT, 6),
        lathe([(.08, .82), (.15, .91)], '4a4468', 6),
        lathe([(.26, 1.24), (.05, 1.42)], '4a4468', 6),
        ball((0, 0, 1.4), (.17, .17, .1), SNOW),
        ball((0, 0, 0), (.24, .24, .12), SNOW)
    ]


def holly():
    lumps = (0, 0, .28, .36), (-.3, -.08, .18, .26), (.32, -.05, .2, .27)
    berries = [ball(at, .05, 'ff3d55g') for at in ((-.3, -.33, .2), (0, -.36, .24), (.1, -.35, .17), (.36, -.31, .2))]
    return [
        fuse('2a8a6e', *[ball(lump[:3], lump[3], SNOW) for lump in lumps], grain=.025),
        fuse(SNOW, *[ball((x, y, z + r * .55), (r * .92, r * .92, r * .6), SNOW) for x, y, z, r in lumps], grain=.025),
        *berries
    ]


def signpost():
    arrow = plate('d9984f', [(-.35, .55), (.25, .55), (.45, .7), (.25, .85), (-.35, .85)], .04)
    return [
        tube(WOOD, (0, .06, 0, .06), (0, .06, .95, .06)), arrow,
        tube(SNOW, (-.32, 0, .88, .06), (.22, 0, .88, .07))
    ]


def footprints(side):
    return [
        slab(side * (3 + 1.3 * np.sin(v * .45 + side)) + .11 * (-1) ** i, v, .055, .085)
        for i, v in enumerate(np.arange(-6, 6, .3))
    ]


def paint_ground():
    ground = Ground('b9cbe6', 'cddcf0', 'a8bbdc', '94a8d2')
    x, v = ground.x, ground.v
    ground.wash('90a4ce', stencil(footprints(-1) + footprints(1)) * .55)
    ground.pebbles(260, 'e6f0fc', 'ffffff', '8a9cc8')
    ground.pave(('b4bedc', 'a8b4d6', 'c0c8e2'), 'eef5ff', '7c8abc', (.7, .48))
    verge = ground.verge() + .12 * noise(.35) - .06
    drifts = ramp(.04, .06, verge)
    ground.wash('7488c0', lower(drifts, .24) * .35)
    ground.relief(drifts, 'f0f7ff', 'ffffff', 'b4ccf0', .13)
    swell = noise(1.1, 1.8)
    ground.wash('cfe0f8', drifts * ramp(.02, .05, swell - lower(swell, -.12)) * .75)
    ground.wash('bcd2f4', drifts * ramp(.8, 2.6, ground.edge) * .55)
    ground.wash('ffffff', stencil(slab(a, b, .022, .022) for a, b in spots(1400)) * .9)
    ice = ground.channel(river(x, v), 'ffffff', '8fb0e0', 'a8ecf8', '5cc0ec', 'f0ffff')
    ground.wash('ffffff', ice * ramp(.75, .8, np.sin((x + v) * 3) * np.sin((x + v) * 7.3)) * .45)
    ground.wash('f0ffff', ice * cracks(spots(1500, lambda a, b: river(a, b) < -.3, 1.3), .2, .025))
    for a, b in LANTERNS:
        ground.wash('ffe2a0', ramp(1.3, 0, np.hypot(x - a, (v - b) / .65)) * .6)
    return ground


def paint():

    def land(near, far):
        return lambda x, v: near < road(x, v) < far and river(x, v) > .25

    def wood(x, v):
        hides_river = abs(x) < 5.6 and min(river(x, v + up) for up in (1, 2)) < .1
        return clear_of_road(x, v, 1.1) and river(x, v) > .2 and not hides_river

    stage = Stage(paint_ground())
    stage.plant([Prop(props.bridge(('a87a58', '9a6c4e'), rail=SNOW))], props.BRIDGES)
    stage.plant([Prop(cabin(), 14)], CABINS)
    stage.plant([Prop(lantern())], LANTERNS)
    stage.plant([Prop(signpost())], [(-1.9, -9.8)])
    stage.plant(turned(props.fence(SNOW), -7, 6), props.FENCES)
    props.raise_banners(stage, props.rock(*STONE))
    pines = [Prop(props.pine(leaf, tips, SNOW)) for leaf, tips in (('17605e', '2f9a7e'), ('1f5478', '3f92a8'))]
    clear_of_cabins = lambda x, v: all(np.hypot(x - a, v - b + .5) > 1.7 for a, b in CABINS)
    stage.plant(pines, spots(5000, lambda x, v: wood(x, v) and clear_of_cabins(x, v), 1.35), .72, 1.1)
    stage.scatter(turned(props.crystals('58c4f4', 'e8ffff'), 0, 160), spots(900, land(.3, 1.6), 2.3), .65, 1)
    stage.scatter([*props.rocks(*STONE), *turned(holly(), -15, 20)], spots(1400, land(.2, 3), 1.2), .6, 1.05)
    return stage.picture(shadow='b4c0ec', dusk='98acdc')
