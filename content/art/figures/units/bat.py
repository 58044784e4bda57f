"""A round plum of a bat with enormous ears."""
import numpy as np

from figures.parts import eyes
from figures.poses import blend, fly, wave
from kit.palette import BONE, MOUTH
from kit.shapes import ball, fuse, pair, plate, put, soften, tube


def nip(i):
    return blend(fly(i), {'body': (-16, 0, 0, 0, .2, .14)}, {'body': (26, 0, 0, 0, -.36, -.16)}, i)


def build(rig):
    fur, dark, web, rig.size, rig.plinth = '9a4ae0', '54289a', 'f55aa8', .92, .55
    ear = tube(fur, (0, 0, 0, .13), (.02, 0, .2, .17), (.04, 0, .52, .012)).put((.18, 0, .74), (0, 22, 0), (1, .5, 1))
    body = fuse(fur, ball((0, 0, .52), (.38, .35, .36), fur), *pair(ear),
                tube(fur, (0, -.1, .84, .08), (0, .02, 1.02, .01)), grain=.012)
    body.paint('dcb0ff', (0, -.3, .3), (.24, .2, .16), .2).paint('ff9fc4', (.28, -.08, .98), (.085, .07, .17),
                                                                 .2).paint(dark, (0, .36, .6), (.2, .2, .36), .4)
    body.paint(MOUTH, (0, -.34, .42), (.13, .1, .05), .15)
    rig.joint('body', None, (0, 0, .5), body, *eyes(body, .155, .61, .1, 'ff2a4a', dark, .4, 'fff7c4f'),
              ball((0, -.36, .52), (.045, .03, .03), 'ff9fc4'),
              *pair(tube(BONE, (.075, -.35, .45, .033), (.075, -.36, .32, .008))))
    rig.limbs('leg', 'body', (.12, .04, .22), tube(dark, (.12, .04, .24, .05), (.14, .02, .06, .045)))
    wrist, tips = np.array((.32, .36)), np.array([(.86, .26), (.66, -.12), (.34, -.22), (0, -.14)])
    edge = [
        (0, .06), wrist
    ] + [p for a, b in zip(tips, tips[1:]) for p in soften([a, (a + b) * .33 + wrist * .34, b], 2)[:-1]] + [tips[-1]]
    wing = [
        plate(web, edge, .016, hub=wrist - (0, .08)).paint('ff9fc4', (.6, 0, -.1), (.5, 1, .3), .6),
        tube(dark, (0, 0, .04, .06), (wrist[0], 0, wrist[1], .05)),
        *[tube(dark, (wrist[0], 0, wrist[1], .04), (x, 0, z, .018)) for x, z in tips[:3]]
    ]
    for part in wing:  # cupped, so that no facing sees it as a mere line
        part.verts[:, 1] -= .9 * (part.verts[:, 0] - .4)**2 + .9 * part.verts[:, 2]**2 - .14
    rig.limbs('wing', 'body', (.3, .08, .55), *put(wing, (.3, .08, .55)))
    return (lambda i: {**fly(i), 'body':
                       (-4, 0, 0, 0, 0, -.08 * wave(i, 1))}), nip, {'wingL': (-10, -34, 10), 'wingR': (-10, 34, -24)}
