"""A bronze hoplite with a tall crest, a round shield and a long spear."""
from math import cos, sin

import numpy as np

from figures.parts import LEFT_HAND, arms, cape, face, hold, legs, star, torso
from figures.poses import HERO, LUNGE, blend, march_with_staff
from kit.palette import GOLD, LEATHER, MOUTH, WOOD
from kit.shapes import ball, band, lathe, pair, plate, put, ramp, symmetric, tube


def thrust(i):
    return blend({'head': (-8, 0, 0), 'armR': (-6, 6, -14), 'weapon': (10, -12, 0)}, {
        'body': (-8, 0, -28), 'head': (-4, 0, 24), 'armR': (30, 0, -10, 0, .05, .16), 'weapon': (56, 0, 34), 'armL':
        (-14, 0, 0), 'hips': (0, 0, 0, 0, .1, 0)
    }, {
        'body': (12, 0, 20), 'head': (-18, 0, -18), 'armR': (-50, 0, -8), 'weapon': (124, 0, -8), 'armL':
        (14, 0, 14), **LUNGE
    }, i)


def build(rig):
    skin, bronze, crimson, rig.size, rig.plinth = 'ffd6b4', 'e0922fm', 'd92645', .92, .64
    legs(rig, skin, LEATHER, bronze)
    rig.joint('body', 'hips', (0, 0, .45), *torso(bronze, 'fff3e0', hem=crimson))
    cape(rig, crimson, 'fff3e0', star(GOLD, .17, 8, .5))
    cheek = plate(bronze, [(0, .2), (.2, .2), (.17, -.12), (-.06, -.24), (-.08, -.06)], .04, 1, .4).put((.3, -.29, 1.1),
                                                                                                        (0, 0, 52))
    brush = [(.8 * cos(a), .72 * sin(a)) for a in np.linspace(-.55, 2.25, 14)] + [(-.25, .3), (.05, .1), (.42, -.15)]
    crest = plate(crimson, brush, .1, 0, .12, hub=(.15, .35))
    crest.colours *= 1 - .2 * ramp(.3, .8, np.sin(np.arctan2(crest.verts[:, 2], crest.verts[:, 0]) * 18))[:, None]
    rig.joint(
        'head', 'body', (0, 0, .92), *face(skin, '7a4a1f', '3a2418', .5),
        tube(MOUTH + 'f', (-.06, -.4, 1, .014), (.06, -.4, 1, .014)),
        ball((0, .1, 1.2), (.44, .37, .32), bronze, box=.85), *pair(cheek),
        *put([
            lathe([(.44 * cos(a), .35 * sin(a)) for a in np.linspace(0, 1.55, 12)], bronze),
            band(.43, .04, GOLD),
            plate(bronze, symmetric((.08, .05), (.035, -.2), (0, -.26)), .03).put((0, -.46, 0), (14, 0, 0)),
            crest.put((0, 0, 0), (0, 0, 90))
        ], (0, .02, 1.39), (-14, 0, 0)))
    arms(rig, skin, skin, ball((.39, 0, .85), (.15, .16, .1), bronze, (0, 32, 0)))
    hold(rig, [
        tube(WOOD, (0, 0, -.5, .042), (0, 0, 1.4, .042)),
        band(.05, .04, crimson).put((0, 0, 1.3)),
        plate('dceeffg', symmetric((0, 1.92), (.14, 1.56), (.04, 1.36)), .09, bevel=.95)
    ], (0, 0, -40))
    disc = [
        lathe([(.43, 0), (.43, .04), (.36, .06)], bronze),
        lathe([(.36, .05), (.26, .11), (.01, .14)], crimson + 'g')
    ]
    rig.joint(
        'shield', 'armL', LEFT_HAND,
        *put([*put(disc, turn=(90, 0, 0)), star(GOLD, .25, 8, .45).put((0, -.13, 0))], (.5, -.38, .6), (-16, 0, 14)))
    return lambda i: march_with_staff(i, .1), thrust, {**HERO, 'armR': (-10, 10, -14), 'weapon': (10, -14, 0)}
