"""A silver knight with a striped lance, on a stout white pony in yellow barding."""
import numpy as np

from figures.parts import eyes, star
from figures.poses import blend, gallop, wave
from kit.palette import GOLD, INK, LEATHER, MOUTH, STEEL, WHITE, WOOD
from kit.shapes import ball, band, fuse, lathe, pair, plate, put, rgb, symmetric, tube


def ride(i):
    return {**gallop(i), 'rider': (4 * wave(i, 1) + 2, 0, 0), 'lance': (34 + 3 * wave(i), -8, 0)}


def tilt(i):

    def legs_at(fore, hind):
        return {leg + side: (a, 0, 0) for leg, a in (('fore', fore), ('hind', hind)) for side in 'LR'}

    return blend({'lance': (30, -8, 0)}, {
        'body': (-22, 0, 0, 0, .14, .16), 'rider': (8, 0, -14), 'lance': (84, 0, 10, 0, .25, .05), 'head':
        (-8, 0, 0), **legs_at(-55, 22)
    }, {
        'body': (8, 0, 0, 0, -.3, .02), 'rider': (12, 0, 12), 'lance': (70, 0, -4, 0, -.25, 0), 'head':
        (10, 0, 0), **legs_at(-24, 34)
    }, i)


def pony(rig, cloth, trim):
    coat, mane = 'fff4e6', '7a4ad8'
    barding = lathe([(.45, .42), (.43, .62), (.36, .86), (.2, .98), (.01, 1)], cloth, 48)
    barding = fuse(cloth, barding.put((0, .1, 0), size=(.92, 1.55, 1)), melt=3)
    x, y, z = barding.verts.T
    barding.colours[z < .54 + .06 * abs(np.sin(np.arctan2(y - .1, x * 1.6) * 6))] = rgb(trim)
    rig.joint('body', None, (0, .1, .7), barding, ball((0, .14, .98), (.27, .3, .09), LEATHER),
              *pair(star(trim, .14).put((.39, .38, .72), (-14, 0, 96))))
    for name, y in ('fore', -.26), ('hind', .46):
        rig.limbs(name, 'body', (.2, y, .55), tube(coat, (.2, y, .55, .12), (.21, y, .14, .1)),
                  lathe([(.135, 0), (.11, .13)], '54408a').put((.21, y - .01, 0)))
    rig.joint('tail', 'body', (0, .72, .82),
              tube(mane, (0, .7, .82, .06), (0, 1, .92, .16), (0, 1.1, .55, .12), (0, 1.22, .36, .012)))
    head = fuse(coat, tube(coat, (0, -.36, .82, .22), (0, -.55, 1.14, .19)), ball((0, -.64, 1.22), (.25, .27, .24),
                                                                                  coat),
                ball((0, -.92, 1.08), (.2, .22, .17), coat, box=.85),
                *pair(tube(coat, (.14, -.52, 1.38, .07), (.2, -.5, 1.6, .012))))
    head.paint('f5b8b0', (0, -1.1, 1.04), (.3, .17, .22), .2).paint(MOUTH, (.08, -1.12, 1.12), .035, .2)
    rig.joint('head', 'body', (0, -.4, .85), head, *eyes(head, .16, 1.29, .075, '7a4a1f', mane, .3),
              band(.2, .028, trim).put((0, -.88, 1.1), (100, 0, 0)),
              tube(mane, (0, -.8, 1.42, .02), (0, -.62, 1.48, .1), (0, -.36, 1.3, .1), (0, -.24, 1, .06)))


def build(rig):
    cloth, trim, rig.size, rig.plinth = 'ffd23a', '7a4ad8', 1.05, .95
    pony(rig, cloth, trim)
    helm = [
        ball((0, 0, 0), (.33, .33, .32), STEEL, box=.75),
        ball((0, -.2, .01), (.26, .16, .065), INK, box=.6),
        band(.335, .035, GOLD).put((0, 0, .13)),
        plate(GOLD, symmetric((.04, .14), (.03, -.26)), .03).put((0, -.36, 0)),
        *pair(ball((.12, -.355, .01), (.05, .015, .035), WHITE)), *[
            tube(trim, (0, 0, .3, .05), (x * .4, .06, .62, .13), (x, .42, .56, .11), (x * 1.5, .56, .28, .012))
            for x in (-.1, 0, .1)
        ]
    ]
    shield = symmetric((.24, .26), (.24, -.04), (0, -.34))
    rig.joint(
        'rider', 'body', (0, .14, 1), ball((0, .14, 1.22), (.26, .22, .25), STEEL, box=.85),
        band(.24, .04, trim).put((0, .14, 1.08)), *put(helm, (0, .12, 1.7), (-10, 0, 0)),
        *pair(tube(STEEL, (.18, .1, 1.04, .1), (.38, -.02, .92, .09), (.42, .02, .72, .09)),
              ball((.31, .14, 1.36), (.15, .15, .12), GOLD), tube(STEEL, (.32, .14, 1.3, .08), (.46, -.04, 1.18, .08))),
        *put([
            plate(GOLD, shield, .04, 1, .1),
            plate(trim + 'g', shield, .06, 1, .1).put(size=.8),
            star(cloth, .13).put((0, -.06, .02))
        ], (.52, -.08, 1.18), (-10, 0, 50)))
    lance = lathe([(.125 - .115 * t, .2 + 1.55 * t) for t in np.linspace(0, 1, 70)], 'fffaf0g', 24)
    x, y, z = lance.verts.T
    lance.colours[np.sin(z * 15 + np.arctan2(y, x)) > 0] = rgb(trim)
    rig.joint(
        'lance', 'rider', (-.48, -.06, 1.18),
        *put([
            lance,
            lathe([(.22, .1), (.12, .26)], GOLD),
            tube(WOOD, (0, 0, -.3, .05), (0, 0, .15, .05)),
            ball((0, 0, 0), .1, STEEL)
        ], (-.48, -.06, 1.18)))
    return ride, tilt, {
        'body': (-12, 0, 16, 0, 0, .08), 'foreL': (-55, 0, 0), 'foreR': (-20, 0, 0), 'hindL': (12, 0, 0), 'hindR':
        (12, 0, 0), 'rider': (8, 0, -14), 'head': (12, 0, 8), 'lance': (8, -14, 0)
    }
