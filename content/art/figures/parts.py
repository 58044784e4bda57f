"""Body parts that several figures share. Those of people fit one another: a head at 1.2, hands at HAND."""
from math import cos, pi, sin

import numpy as np

from kit.palette import GOLD, INK, LEATHER, MOUTH, WHITE
from kit.shapes import ball, band, fuse, lathe, mirror, pair, plate, put, surface, symmetric, tube

HAND, LEFT_HAND = (-.55, -.22, .6), (.55, -.22, .6)


def eyes(head, x, z, size, iris, brow, scowl=.4, white=WHITE):
    """Eyes and brows, stuck where a ray from the front meets the head."""
    at, normal = surface(head).ray_cast((x, -9, z), (0, 1, 0))[:2]
    layers = [
        ball((0, 0, 0), (1.12, .3, 1.24), INK),
        ball((0, -.1, 0), (.96, .3, 1.08), white),
        ball((-.17, -.27, -.05), (.64, .2, .8), iris + 'f'),
        ball((-.17, -.37, 0), (.42, .15, .56), INK),
        ball((-.36, -.5, .2), (.21, .08, .21), WHITE)
    ]
    for layer in layers:
        layer.verts[:, 2] = np.minimum(layer.verts[:, 2], .72 + scowl * layer.verts[:, 0])
    layers.append(tube(brow, (-1.05, -.25, .9 - scowl, .27), (0, -.35, 1, .36), (1.25, .05, .9 + scowl, .15)))
    return pair(*put(layers, at, (-np.degrees(normal.z) * .8, 0, np.degrees(normal.x) * .9), size))


def face(skin, iris, brow, scowl=.3, eye=.1, nose=.06):
    head = fuse(skin, ball((0, -.05, 1.2), (.39, .36, .35), skin), ball((0, -.08, 1.08), (.37, .33, .22), skin))
    head.paint('ff9480', (.27, -.33, 1.07), (.1, .12, .06), .6)
    return [
        head, *eyes(head, .165, 1.22, eye, iris, brow, scowl),
        ball((0, -.41, 1.12), (nose * 1.1, nose, nose * .9), skin)
    ]


def smile(colour=MOUTH, width=.08):
    return tube(colour + 'f', (-width, -.39, 1.03, .012), (0, -.41, .99, .022), (width, -.39, 1.03, .012))


def legs(rig, cloth, boot, cuff=None):
    rig.joint('hips', None, (0, 0, .4))
    rig.limbs('leg', 'hips', (.16, 0, .42), tube(cloth, (.16, 0, .42, .11), (.18, 0, .15, .1)),
              ball((.19, -.06, .1), (.135, .2, .115), boot, box=.8),
              band(.11, .045, cuff or boot).put((.18, 0, .22)))


def arms(rig, sleeve, hand, *extras, thick=.095):
    rig.limbs('arm', 'body', (.34, 0, .82),
              tube(sleeve, (.33, 0, .8, thick), (.5, 0, .6, thick), (.54, -.16, .6, thick * .9)),
              ball(LEFT_HAND, thick + .02, hand, box=.8), *extras)


def torso(top, skirt, belt=LEATHER, hem=GOLD, flare=.37, length=.33):
    return [
        ball((0, 0, .72), (.31, .27, .27), top, box=.85),
        lathe([(flare, length), (.33, .46), (.27, .57)], skirt),
        band(flare - .015, .03, hem).put((0, 0, length)),
        band(.28, .048, belt).put((0, 0, .54)),
        ball((0, -.315, .54), (.075, .04, .065), GOLD, box=.5)
    ]


def cape(rig, colour, trim, *emblem, width=.48):
    cloth = symmetric((.2, .98), (.34, .7), (width, .18), (.25, .16), (0, .1))
    rig.joint(
        'cape', 'body', (0, .25, .92),
        *put([
            plate(trim, cloth, .02, 2, bend=-.7),
            plate(colour, cloth, .035, 2, bend=-.7).put((0, .015, .07), size=.9), *put(emblem, (0, .05, .46))
        ], (0, .52, .05), (16, 0, 0)))


def hood(colour, peak=(0, .5, 1.52)):
    """The cowl, and the rim that frames the face."""
    cowl = fuse(colour, ball((0, .1, 1.24), (.47, .42, .44), colour), tube(colour, (0, .15, 1.42, .28), (*peak, .02)))
    rim = [(.41 * cos(a), -.17 - .1 * sin(a), 1.2 + .39 * sin(a), .075) for a in np.linspace(-.9, pi + .9, 12)]
    return cowl, rim


def star(colour, radius, points=5, waist=.45, thick=.04):
    angles = np.arange(points * 2) * pi / points
    return plate(colour, [(radius * (waist if i % 2 else 1) * sin(a), radius * (waist if i % 2 else 1) * cos(a))
                          for i, a in enumerate(angles)], thick, bevel=.8)


def feather(colour, tip, length=.5):
    return plate(colour, symmetric((0, length), (.11, length * .65), (.03, 0)), .035, 1,
                 .7).paint(tip, (0, 0, length), length * .35)


def hold(rig, shapes, turn=(0, 0, 0), both=False):
    """Puts something that is modelled upright around the origin into the right hand, or one in each."""
    held = put(shapes, HAND, turn)
    rig.joint('weapon', 'armR', HAND, *held)
    if both:
        rig.joint('offhand', 'armL', LEFT_HAND, *mirror(held))
