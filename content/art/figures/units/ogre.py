"""A green giant with a spiked club."""
from math import cos, pi, sin

import numpy as np

from figures.parts import eyes
from figures.poses import HERO, swing, walk
from kit.palette import BONE, GOLD, IRON, LEATHER, MOUTH, RED, WOOD
from kit.shapes import ball, band, fuse, lathe, pair, put, ramp, surface, tube


def build(rig):
    skin, pale, dark, hair, rig.plinth = '86cc4e', 'e4f094', '4fa85a', 'ff6a26', 1.1
    rig.joint('hips', None, (0, 0, .7))
    leg = fuse(skin, tube(skin, (.36, 0, .7, .29), (.46, -.03, .2, .22)), ball((.48, -.12, .12), (.27, .33, .14), skin))
    rig.limbs('leg', 'hips', (.36, 0, .7), leg.paint(dark, (.5, 0, 0), .5, .6),
              *[ball((.48 + x, -.41 + abs(x) * .4, .09), (.07, .08, .065), BONE) for x in (-.15, 0, .15)])
    trunk = fuse(skin, ball((0, -.14, 1.12), (.72, .68, .58), skin), ball((0, .14, 1.7), (.8, .56, .55), skin),
                 *pair(ball((.3, -.26, 1.62), (.36, .26, .24), skin)), grain=.022)
    trunk.paint(pale, (0, -.7, 1.15), (.52, .5, .5), .2).paint(dark, (0, .7, 1.9), (.8, .5, .7), .6)
    pelt = [
        tube(LEATHER, (0, -.55, .8, .17), (0, -.68, .62, .2), (0, -.68, .38, .02)).put((0, -.05, 0), (0, 0, a))
        for a in range(0, 360, 30)
    ]
    hug = surface(trunk).ray_cast
    loop = [hug((0, 0, 1.58), (cos(a) * .75, sin(a), cos(a) * .66))[0] for a in np.arange(25) * pi / 12]
    strap = [
        tube(LEATHER, *[(*p, .09) for p in loop]), *[ball(p.lerp((0, 0, 1.58), -.12), .05, GOLD) for p in loop[::2]]
    ]
    rig.joint('body', 'hips', (0, 0, .8), trunk.paint(dark, (0, -.82, 1.1), .05, .4), *strap,
              fuse(LEATHER, *pelt, melt=4).paint('c98443', (0, 0, .2), (2, 2, .36), .4),
              band(.68, .085, '5c3226').put((0, -.09, .84)), ball((0, -.84, .83), (.19, .07, .15), GOLD, box=.6))
    head = fuse(skin, ball((0, -.3, 2.3), (.46, .44, .44), skin), ball((0, -.42, 2), (.55, .44, .27), skin, box=.8),
                *pair(tube(skin, (.42, -.25, 2.25, .13), (.62, -.2, 2.3, .14), (.82, -.12, 2.48, .02))))
    head.paint('bce56e', (0, -.8, 1.9), (.5, .35, .25), .5).paint('f09a7a', (.62, -.33, 2.31), (.11, .1, .07), .4)
    nose = fuse(skin, ball((0, -.76, 2.22), (.11, .11, .09), skin), *pair(ball((.1, -.73, 2.19), .07, skin)), melt=4)
    crest = [
        tube(hair, (0, y, z, .15), (0, y + .03, z + .2, .13), (0, y + .26, z + .36, .012))
        for y, z in ((-.42, 2.66), (-.22, 2.68), (-.02, 2.56), (.1, 2.38))
    ]
    rig.joint(
        'head', 'body', (0, -.2, 1.95), head, nose.paint('e89b6a', (0, -.86, 2.24), .15, .7),
        *eyes(head, .2, 2.39, .115, 'f58a0c', '2a6b48', .45, 'fff7c4f'),
        fuse(hair, *crest, melt=3).paint('ffc23a', (0, 0, 3.1), (1, 1, .3), .6),
        tube(MOUTH, (-.38, -.76, 2.07, .025), (-.2, -.86, 2.05, .06), (.2, -.86, 2.05, .06), (.38, -.76, 2.07, .025)),
        tube('a6dc5e', (-.42, -.72, 2, .05), (-.22, -.89, 1.96, .08), (.22, -.89, 1.96, .08), (.42, -.72, 2, .05)),
        *pair(tube(BONE, (.29, -.85, 2.02, .08), (.36, -.93, 2.14, .07), (.37, -.88, 2.32, .012)),
              ball((.08, -.91, 2.05), (.05, .03, .055), BONE, box=.6)))
    arm = fuse(skin, ball((.84, .06, 1.8), .36, skin), tube(skin, (.9, .05, 1.7, .26), (1.14, .1, 1.3, .22)),
               tube(skin, (1.14, .08, 1.32, .23), (1.18, -.22, 1.1, .27)), ball((1.18, -.46, 1), .27, skin, box=.75),
               *[ball((1.18, -.66, 1 + z), (.2, .11, .075), skin) for z in (-.15, 0, .15)], grain=.02, melt=5)
    arm.paint(dark, (1, .25, 1.9), .5, .7).paint('bce56e', (1.18, -.7, 1), .35, .7)
    cuff = lathe([(.27, -.12), (.31, -.1), (.31, .1), (.27, .12)], IRON).put((1.18, -.17, 1.13), (-55, 0, 0))
    rig.limbs('arm', 'body', (.8, .05, 1.8), arm, cuff)
    spike = tube(BONE, (0, 0, 0, .1), (0, 0, .26, .015))
    rig.joint(
        'pauldron', 'armL', (0, 0, 0),
        *put([
            ball((0, 0, 0), (.42, .42, .27), IRON),
            band(.4, .055, GOLD).put((0, 0, -.04)),
            spike.put((0, 0, .22), size=1.4), *[spike.put((0, y * .24, .18), (-40 * y, 0, 0)) for y in (-1, 1)]
        ], (.9, .06, 1.98), (0, 28, 0)))
    club = fuse(WOOD, tube(WOOD, (0, 0, -.35, .11), (0, 0, .4, .1), (0, 0, .9, .27), (0, 0, 1.35, .34)), melt=4)
    grain = ramp(.5, .9, np.sin(np.arctan2(*club.verts.T[:2]) * 9 + np.sin(club.verts[:, 2] * 6)))
    club.colours *= 1 - .22 * grain[:, None]
    rig.joint(
        'weapon', 'armR', (-1.18, -.5, 1),
        *put([
            club,
            lathe([(.29, 1.03), (.34, 1.05), (.37, 1.3), (.33, 1.33)], IRON),
            band(.2, .05, RED).put(
                (0, 0, .7)), *[spike.put((.33, 0, 1.18), (0, 88, 0)).put(turn=(0, 0, a)) for a in range(0, 360, 60)]
        ], (-1.18, -.5, 1)))
    return lambda i: walk(i, .15), swing, {**HERO, 'armR': (-55, 0, -4), 'weapon': (48, -6, 0), 'armL': (10, 8, 0)}
