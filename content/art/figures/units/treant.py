"""A walking cherry tree in blossom, with a mossy beard and knotted fists."""
from math import cos, pi, sin

import numpy as np

from figures.parts import eyes, feather, star
from figures.poses import HERO, both_hands, smash, walk_with_two, wave
from kit.palette import INK, MOUTH, RED
from kit.shapes import ball, fuse, lathe, pair, put, ramp, rgb, tube

BARK, DARK, MOSS = 'b98352', '7a4c3a', '6cc04a'


def barked(shape, around=(0, 0), lines=11):
    x, y, z = shape.verts.T
    groove = ramp(.55, .9, np.sin(np.arctan2(y - around[1], x - around[0]) * lines + 1.3 * np.sin(z * 5)))[:, None]
    shape.colours = shape.colours * (1 - groove) + rgb(DARK) * groove
    return shape


def blossom(at, radius):
    puffs = [
        ball((radius * .62 * cos(a), radius * .62 * sin(a), radius * .16 * sin(a * 3)), radius * .52, BARK)
        for a in np.arange(7) * 2 * pi / 7
    ]
    cloud = fuse('ff8fbd', ball((0, 0, radius * .2), radius * .75, BARK), *puffs, grain=.025, melt=3)
    cloud.paint('ffd3e4', (0, 0, radius), radius * .75, .5).paint('d9529a', (0, 0, -radius * .7),
                                                                  (radius * 2, radius * 2, radius * .55), .5)
    flowers = [
        star('fffaf0', .09, 5, .6, .02).put((0, -radius * 1.06, radius * .3),
                                            (-25, 0, 0)).put(turn=(0, 0, a + 90 * at[0])) for a in (20, 140, 250)
    ]
    return put([cloud, *flowers], at)


def build(rig):
    rig.plinth = 1.1
    rig.joint('hips', None, (0, 0, .7))
    roots = [
        tube(BARK, (.42, 0, .3, .2), (.44 + x * .6, y * .6, .1, .13), (.44 + x, y, .04, .04))
        for x, y in ((0, -.48), (.34, -.2), (-.2, -.36), (.15, .34))
    ]
    rig.limbs(
        'leg', 'hips', (.32, 0, .7),
        barked(fuse(BARK, tube(BARK, (.3, 0, .8, .28), (.42, 0, .25, .22)), *roots, grain=.02, melt=4), (.42, 0), 6))
    trunk = fuse(BARK, tube(BARK, (0, 0, 1.05, .54), (0, 0, 1.5, .56), (0, -.04, 1.95, .62)),
                 tube(BARK, (0, -.58, 1.72, .11), (0, -.8, 1.6, .1)),
                 *pair(tube(BARK, (.3, 0, 2.2, .25), (.62, .05, 2.6, .14))), grain=.018, melt=6)
    barked(trunk).paint('c9955f', (0, -.65, 1.75), (.46, .3, .42),
                        .3).paint(MOUTH, (0, -.58, 1.4), (.22, .2, .06), .2).paint(INK, (0, .58, 1.35), (.15, .2, .21),
                                                                                   .1)
    beard = fuse(
        MOSS, *[
            tube(MOSS, (x, -.5 + abs(x) * .35, 1.22, .13), (x, -.6 + abs(x) * .3, 1.02, .12), (x * .8, -.6, z, .015))
            for x, z in ((0, .62), (.18, .74), (-.18, .76), (.34, .92), (-.34, .9))
        ], melt=4)
    toadstool = [
        tube('fff0cf', (0, 0, 0, .05), (0, 0, .14, .045)),
        lathe([(.16, .12), (.12, .2), (.01, .24)], RED + 'g')
    ]
    rig.joint('body', 'hips', (0, 0, .8), trunk, beard.paint('c4e860', (0, -.6, .7), .35, .6),
              *eyes(trunk, .25, 1.88, .125, '3fbf4a', MOSS, .3, 'fff7c4f'), *put(toadstool, (.3, .45, 1), (-50, 20, 0)),
              *put(toadstool, (-.28, .5, 1.7), (-55, -20, 0), .8), *pair(ball((.055, .55, 1.38), .035, 'ffe95cf')))
    rig.joint('crown', 'body', (0, 0, 2.2), *blossom((0, .2, 2.92), .62), *blossom((.68, .14, 2.62), .48),
              *blossom((-.68, .14, 2.66), .5), *blossom((0, .6, 2.42), .44))
    fingers = [
        tube(BARK, (1.14, -.3, .98, .17), (1.14 + x, -.6, .92, .11), (1.14 + x * 1.1, -.62, .66, .04))
        for x in (-.18, 0, .18)
    ]
    arm = fuse(BARK, tube(BARK, (.5, 0, 1.7, .25), (1, .1, 1.55, .18), (1.14, -.26, 1.02, .26)),
               tube(BARK, (.96, .08, 1.56, .1), (1.2, .14, 1.94, .04)), *fingers, grain=.02, melt=4)
    rig.limbs('arm', 'body', (.55, 0, 1.7),
              barked(arm, (1.1, -.1), 5).paint(MOSS, (.8, .05, 1.9), (.3, .3, .2), .2),
              *[feather(MOSS, 'c4e860', .36).put((1.2, .14, 1.9), (0, a, 0), (1.4, 1, 1)) for a in (-10, 60)])
    return (lambda i: {
        **walk_with_two(i, .14), 'body': (-3, 4 * wave(i, -2), 6 * wave(i)), 'crown':
        (3 * wave(2 * i, 1), 4 * wave(i), 0)
    }), smash, both_hands({**HERO, 'armR': (-24, 10, -6)})
