"""A shaggy highland bull of a giant, who swings the drum of a marble column."""
from math import cos, pi, sin

import numpy as np

from figures.parts import eyes
from figures.poses import HERO, swing, walk
from kit.palette import BONE, GOLD, MOUTH, WOOD
from kit.shapes import ball, band, fuse, lathe, loft, pair, put, rgb, tube


def build(rig):
    fur, dark, shag, muzzle, cloth, rig.plinth = 'b8602f', '7a3524', 'f0a04a', 'f5c4a8', '2f7fe0', 1.1
    hand = (-1.14, -.46, 1.04)
    rig.joint('hips', None, (0, 0, .7))
    rig.limbs('leg', 'hips', (.34, 0, .7), tube(fur, (.34, 0, .74, .28), (.44, .02, .26, .2)),
              lathe([(.27, 0), (.22, .2)], '3d2f4fg').put((.45, -.03, 0)),
              band(.22, .07, shag).put((.44, 0, .24)))
    hump = [
        tube(shag, (x * .6, .1, z, .32), (x, .55, z - .1, .2), (x * 1.15, .72, z - .5, .015))
        for x, z in ((0, 2.1), (.4, 2), (-.4, 2))
    ]
    trunk = fuse(fur, ball((0, -.04, 1.1), (.56, .5, .48), fur), ball((0, .04, 1.66), (.82, .58, .54), fur),
                 *pair(ball((.3, -.34, 1.58), (.36, .26, .26), fur)), grain=.024)
    kilt = fuse(cloth, lathe([(.7, .48), (.64, .7), (.55, .94)], cloth), grain=.018, melt=2)
    x, y, z = kilt.verts.T
    kilt.colours[(np.sin(np.arctan2(y, x) * 10) > .8) | (abs(z - .62) < .03)] = rgb('bfe4ff')
    rig.joint('body', 'hips', (0, 0, .8), trunk.paint('dd9160', (0, -.55, 1.3), (.42, .3, .45), .3), kilt,
              band(.55, .085, '5c3226').put((0, -.02, .95)),
              fuse(shag, *hump, grain=.022, melt=4).paint(dark, (0, .8, 1.4), (1, .5, .4), .6),
              ball((0, -.64, .95), (.17, .07, .17), GOLD))
    rig.joint('cape', 'body', (0, .6, .9), tube(fur, (0, .55, .9, .06), (0, .85, .8, .05), (0, .92, .55, .05)),
              tube(shag, (0, .92, .56, .1), (0, .98, .28, .012)))
    head = fuse(fur, ball((0, -.42, 2.22), (.47, .44, .44), fur), ball((0, -.78, 1.98), (.39, .3, .26), fur, box=.8),
                *pair(tube(fur, (.4, -.36, 2.2, .08), (.62, -.36, 2.12, .13), (.8, -.36, 2.04, .02))))
    head.paint(muzzle, (0, -1, 1.94), (.46, .3, .3), .08).paint(MOUTH, (.15, -1.06, 2.05), (.07, .08, .05),
                                                                .2).paint(MOUTH, (0, -1, 1.84), (.26, .2, .018), .3)
    horn = tube(BONE, (.34, -.36, 2.46, .15), (.8, -.38, 2.44, .14), (1.04, -.46, 2.7, .09), (.94, -.5, 3.02, .012))
    forelock = fuse(
        shag,
        *[tube(shag, (0, -.36, 2.62, .16), (x * .7, -.68, 2.66, .12), (x, -.84, 2.5, .012)) for x in (-.24, 0, .24)],
        melt=3)
    rig.joint(
        'head', 'body', (0, -.3, 1.95), head, *eyes(head, .22, 2.32, .11, 'e02a2a', dark, .5), forelock,
        band(.12, .03, GOLD).put((0, -1.1, 1.9), (80, 0, 0)),
        *pair(horn.paint('54408a', (.94, -.5, 3.05), .28, .5),
              band(.15, .035, GOLD).put((.6, -.37, 2.45), (0, 90, 0))))
    arm = fuse(fur, ball((.84, .04, 1.78), .35, fur),
               tube(fur, (.9, .05, 1.7, .25), (1.12, .08, 1.3, .21), (1.14, -.22, 1.12, .25)),
               ball((1.14, -.44, 1.04), .26, fur, box=.75), grain=.022, melt=5)
    rig.limbs('arm', 'body', (.8, .05, 1.8),
              arm.paint(dark, (1.14, -.55, 1.02), .33, .4).paint('bfe4ff', (1.1, .02, 1.72), (.3, .5, .04), .15),
              lathe([(.26, -.11), (.3, -.09), (.3, .09), (.26, .11)], GOLD).put((1.14, -.15, 1.16), (-55, 0, 0)))
    flutes = loft([[((.34 + .025 * cos(a * 10)) * cos(a), (.34 + .025 * cos(a * 10)) * sin(a), z)
                    for a in np.arange(60) * pi / 30] for z in (-.42, .42)], 'e6e2f5')
    drum = [
        flutes, *[ball((0, 0, z), (.43, .43, .1), 'fbf2df', box=.35) for z in (-.46, .46)],
        band(.365, .05, cloth + 'g')
    ]
    rig.joint('weapon', 'armR', hand,
              *put([tube(WOOD, (0, 0, -.4, .09), (0, 0, 1.1, .1)), *put(drum, (0, 0, 1.15), (90, 0, 48))], hand))
    return lambda i: walk(i, .15), swing, {**HERO, 'armR': (-62, 0, -12), 'weapon': (56, -10, 30), 'armL': (10, 8, 0)}
