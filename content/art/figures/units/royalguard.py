"""A moustached veteran behind a tower shield."""
from math import cos, sin

import numpy as np

from figures.parts import eyes
from figures.poses import HERO, swing, walk
from kit.palette import BLUE, GOLD, LEATHER, RED, STEEL
from kit.shapes import ball, band, fuse, lathe, pair, plate, put, symmetric, tube


def build(rig):
    skin, hair, rig.size, rig.plinth = 'ffd2a6', '9c4c1c', .92, .62
    rig.joint('hips', None, (0, 0, .4))
    rig.limbs('leg', 'hips', (.16, 0, .42), tube('39407a', (.16, 0, .42, .11), (.18, 0, .15, .1)),
              ball((.19, -.06, .1), (.14, .2, .115), STEEL, box=.8), ball((.18, -.07, .26), .09, GOLD))
    rig.joint('body', 'hips', (0, 0, .45), ball((0, 0, .72), (.33, .28, .27), STEEL, box=.85),
              lathe([(.37, .33), (.34, .44), (.28, .56)], BLUE),
              band(.355, .03, GOLD).put((0, 0, .33)),
              band(.285, .05, LEATHER).put((0, 0, .53)), ball((0, -.32, .53), (.08, .04, .07), GOLD, box=.5))
    cape = symmetric((.2, .98), (.36, .7), (.5, .16), (.25, .14), (0, .08))
    crown = plate(GOLD, symmetric((0, .17), (.07, .01), (.19, .11), (.14, -.13)), .045, bevel=.6, hub=(0, -.06))
    rig.joint(
        'cape', 'body', (0, .25, .92),
        *put([
            plate(GOLD, cape, .02, 2, bend=-.7),
            plate(BLUE, cape, .035, 2, bend=-.7).put((0, .015, .07), size=.9),
            crown.put((0, .04, .44), size=.85)
        ], (0, .52, .05), (16, 0, 0)))
    face = fuse(skin, ball((0, -.05, 1.2), (.39, .36, .35), skin), ball((0, -.08, 1.08), (.38, .33, .22), skin))
    face.paint('ff9480', (.27, -.33, 1.06), (.1, .12, .07), .6)
    helmet = [
        lathe([(.44 * cos(a), .36 * sin(a)) for a in np.linspace(0, 1.55, 12)], STEEL),
        band(.43, .05, GOLD),
        tube(GOLD, (0, -.43, 0, .04), (0, -.38, .34, .04), (0, .38, .4, .04), (0, .43, 0, .04)),
        crown.put((0, -.46, .13), (-12, 0, 0), .95),
        ball((0, -.5, .08), .05, 'ff3355g')
    ]
    plume = fuse(
        RED, *[
            tube(RED, (0, 0, .34, .05), (x * .5, y * .1, .42 + z, .14), (x, y * .7, .38 + z, .13),
                 (x * 1.5, y, .1 + z * 1.6, .02))
            for x, y, z in ((0, .55, .15), (0, .72, .03), (.15, .56, 0), (-.15, .56, 0))
        ], melt=4)
    rig.joint(
        'head', 'body', (0, 0, .92), face, *eyes(face, .165, 1.22, .098, '2b8cff', hair, .28),
        ball((0, -.43, 1.12), (.07, .06, .058), 'ffa37f'), ball((0, .1, 1.2), (.44, .37, .31), STEEL, box=.85),
        *pair(tube(hair, (.03, -.42, 1.05, .04), (.14, -.43, .98, .075), (.27, -.37, 1.07, .012)),
              ball((.42, .03, 1.2), (.06, .13, .13), GOLD)),
        *put([*helmet, plume.paint('ff8a5c', (0, .1, .75), (.3, .5, .2), .7)], (0, .02, 1.4), (-17, 0, 0)))
    rig.limbs(
        'arm', 'body', (.34, 0, .82), tube(BLUE, (.36, 0, .8, .1), (.5, 0, .6, .095), (.54, -.16, .6, .09)),
        *put([ball(
            (0, 0, 0),
            (.19, .19, .14), STEEL), band(.175, .03, GOLD).put((0, 0, -.04))], (.41, 0, .84), (0, 32, 0)),
        ball((.55, -.22, .6), .12, STEEL, box=.8))
    blade = plate('dceeffg', symmetric((0, 1.15), (.16, .92), (.11, .14)), .11, bevel=.95)
    rig.joint(
        'weapon', 'armR', (-.55, -.22, .6),
        *put([
            blade,
            tube(GOLD, (-.2, 0, .2, .05), (0, 0, .1, .055), (.2, 0, .2, .05)),
            ball((0, 0, -.16), .06, GOLD),
            ball((0, -.03, .15), .055, 'ff3355g')
        ], (-.55, -.22, .6), (0, 0, -50)))
    tower = symmetric((0, .52), (.16, .45), (.32, .47), (.33, .4), (.31, -.3), (.29, -.38), (0, -.52))
    rig.joint(
        'shield', 'armL', (.55, -.22, .6),
        *put([
            plate(GOLD, tower, .05, 1, .08, .5),
            plate(BLUE + 'g', tower, .08, 1, .08, .6).put(size=.82),
            crown.put((0, -.07, .04), size=1.1),
            ball((0, -.06, -.22), .05, GOLD)
        ], (.52, -.47, .58), (-18, 0, 4), 1.05))
    return lambda i: walk(i, .09), swing, HERO
