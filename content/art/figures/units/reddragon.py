"""A pot-bellied dragon on cupped wings."""
import numpy as np

from figures.parts import eyes
from figures.poses import breathe, fly
from kit.palette import BONE, MOUTH
from kit.shapes import ball, fuse, pair, plate, put, rgb, soften, symmetric, tube


def build(rig):
    hide, dark, belly, rig.plinth = 'f8452f', 'c4213f', 'ffe08f', .9
    fin = plate('ffb52eg', [(-.14, -.05), (-.04, .16), (.12, .27), (.14, -.05)], .06, bevel=.8).put(turn=(0, 0, 90))
    trunk = fuse(hide, ball((0, 0, .85), (.52, .52, .56), hide), tube(hide, (0, 0, 1.1, .38), (0, -.14, 1.7, .26)),
                 *pair(tube(hide, (.34, -.2, 1.25, .14), (.5, -.4, 1.05, .11), (.38, -.58, 1.12, .12))))
    trunk.paint(dark, (0, .55, 1.15), (.4, .4, .8), .5).paint(belly, (0, -.42, .92), (.32, .3, .72), .06)
    plates = (trunk.colours[:, 1] > .7) & (np.sin(trunk.verts[:, 2] * 36) > .75)
    trunk.colours[plates] = rgb('e8983f')
    rig.joint('body', None, (0, 0, 1), trunk,
              *[fin.put((0, y, z), (-65, 0, 0)) for y, z in ((.25, 1.5), (.39, 1.2), (.5, .92))],
              *pair(*[tube(BONE, (.38 + x, -.66, 1.13, .04), (.36 + x, -.75, 1.06, .008)) for x in (-.07, 0, .07)]))
    leg = fuse(hide, ball((.42, 0, .55), (.22, .28, .28), hide), tube(hide, (.46, .05, .4, .14), (.48, -.14, .17, .16)))
    rig.limbs('leg', 'body', (.4, 0, .6), leg,
              *[tube(BONE, (.48 + x, -.24, .14, .055), (.48 + x * 1.3, -.37, .05, .01)) for x in (-.09, 0, .09)])
    tail = tube(hide, (0, .25, .62, .32), (0, .8, .35, .22), (.1, 1.25, .45, .13), (.2, 1.4, .8, .06))
    spade = plate('ffb52eg', symmetric((0, .42), (.22, .04), (.06, 0), (0, -.08)), .07, bevel=.85)
    rig.joint('tail', 'body', (0, .3, .62), tail.paint(dark, (0, .9, .75), (.2, .8, .3), .5),
              spade.put((.2, 1.4, .8), (-12, 12, 30)), fin.put((0, .72, .66), (-25, 0, 0), .85),
              fin.put((.05, 1, .58), (0, 0, 0), .65))
    head = fuse(
        hide, ball((0, -.25, 1.98), (.5, .46, .42), hide), ball((0, -.72, 1.84), (.34, .38, .17), hide, box=.8),
        *pair(ball((.15, -.96, 1.97), .09, hide), ball((.34, -.3, 1.8), .2, hide),
              tube(hide, (.4, -.2, 1.95, .14), (.72, .02, 2.06, .012)),
              tube(hide, (.4, -.2, 1.8, .12), (.66, -.02, 1.76, .012))))
    head.paint('ff7d4a', (0, -1, 1.9), (.42, .4, .3), .6).paint(dark, (0, 0, 2.4), (.45, .5, .35), .6)
    horn = tube(BONE, (.25, -.18, 2.27, .12), (.42, -.02, 2.46, .11), (.46, .08, 2.68, .07), (.34, .02, 2.86, .012))
    rig.joint(
        'head', 'body', (0, -.15, 1.7), head.paint(MOUTH, (.16, -1.03, 2.01), .045, .2),
        *eyes(head, .24, 2.13, .13, '2fc46a', '8c1538', .45, 'fff7c4f'),
        *pair(horn.paint('d99a5b', (.25, -.18, 2.27), .3, .7),
              *[tube(BONE, (x, y, 1.74, .05), (x, y - .02, 1.6, .008)) for x, y in ((.2, -.98), (.29, -.78))]),
        *[fin.put((0, y, z), (a, 0, 0), .8) for y, z, a in ((-.36, 2.37, 15), (-.08, 2.35, -25), (.14, 2.17, -60))])
    rig.joint('jaw', 'head', (0, -.3, 1.7), ball((0, -.6, 1.62), (.3, .4, .12), belly, box=.85),
              ball((0, -.62, 1.69), (.24, .33, .07), MOUTH), ball((0, -.72, 1.73), (.12, .18, .045), 'ff7a8a'))
    wrist, tips = np.array((.62, .72)), np.array([(1.55, .62), (1.3, -.04), (.72, -.32), (0, -.25)])
    edge = [
        (0, 0), wrist
    ] + [p for a, b in zip(tips, tips[1:]) for p in soften([a, (a + b) * .33 + wrist * .34, b], 2)[:-1]] + [tips[-1]]
    web = plate('ff8a3a', edge, .018, hub=wrist - (0, .12)).paint('ffd45e', (1.2, 0, -.1), (.9, 1, .6), .6)
    bones = [
        tube(hide, (wrist[0], 0, wrist[1], .06), ((wrist[0] + x) / 2 + .06, 0, (wrist[1] + z) / 2 + .07, .05),
             (x, 0, z, .022)) for x, z in tips[:3]
    ]
    arm = fuse(hide, tube(hide, (0, 0, 0, .12), (.36, 0, .26, .08), (.62, 0, .72, .09)), *bones, melt=3)
    wing = [web, arm, tube(BONE, (.62, 0, .76, .06), (.56, 0, .98, .01))]
    for part in wing:  # cupped, so that no facing sees it as a mere line
        part.verts[:, 1] -= .5 * (part.verts[:, 0] - .7)**2 + .55 * (part.verts[:, 2] - .1)**2 - .25
    rig.limbs('wing', 'body', (.28, .26, 1.35), *put(wing, (.28, .26, 1.35)))
    return fly, breathe, {
        'body': (0, 0, 0, 0, 0, -.02), 'head': (2, 5, 0), 'jaw': (24, 0, 0), 'tail': (0, 0, 80), 'wingL':
        (-20, -28, 12), 'wingR': (-20, 28, -30)
    }
