"""A monocled marksman in a feathered hat, with a brass gun longer than he is."""
from math import cos, pi, sin

import numpy as np

from figures.parts import arms, face, feather, hold, legs, torso
from figures.poses import HERO, blend, march_with_staff, wave
from kit.palette import BONE, GOLD, IRON, LEATHER, WOOD
from kit.shapes import ball, band, lathe, pair, put, tube


def fire(i):
    aim = {'head': (-4, 8, 0), 'armR': (-34, 0, 14), 'armL': (-56, 0, -46), 'legL': (-16, 0, 0), 'legR': (16, 0, 0)}
    return blend({'head': (-8, 0, 0), 'armR': (-6, 6, -14), 'weapon': (20, -14, 0)},
                 {**aim, 'body': (4, 0, -4), 'weapon': (114, 0, 0)}, {
                     **aim, 'body': (-14, 0, -4), 'weapon': (112, 0, 0), 'hat': (-14, 0, 0, 0, .04, .12), 'cape':
                     (24, 0, 0), 'hips': (0, 0, 0, 0, .18, 0)
                 }, i)


def build(rig):
    skin, coat, hair, rig.size, rig.plinth = 'ffcfa6', '2f9e58', 'f2efff', .88, .62
    legs(rig, 'f3e3c8', '3d2f4f')
    horn = tube(BONE, (-.14, .4, .62, .08), (.05, .44, .55, .06), (.2, .4, .64, .015))
    rig.joint('body', 'hips', (0, 0, .45), *torso(coat, coat, flare=.39, length=.28),
              *[ball((0, -.27, z), .035, GOLD) for z in (.66, .76)],
              ball((0, .32, .78), (.24, .14, .17), LEATHER, box=.5),
              tube('ffc94a', (-.26, .36, .98, .09), (.26, .36, .98, .09)), horn)
    rig.joint(
        'head', 'body', (0, 0, .92), *face(skin, '4a8f3c', hair, .25, nose=.08),
        ball((0, .1, 1.18), (.41, .33, .25), hair),
        tube(GOLD,
             *[(.175 + .14 * cos(a), -.42 + .05 * cos(a), 1.22 + .14 * sin(a), .022) for a in np.arange(14) * pi / 6]),
        *pair(
            tube(hair, (.03, -.43, 1.04, .045), (.16, -.43, .99, .07), (.36, -.34, 1.04, .035),
                 (.38, -.32, 1.16, .012))))
    brim = lathe([(.3, -.01), (.62, 0), (.64, .03), (.3, .05)], '2f9e58')
    brim.verts[:, 2] += .75 * np.maximum(abs(brim.verts[:, 0]) - .25, 0)**1.5
    rig.joint(
        'hat', 'head', (0, 0, 1.4),
        *put([
            brim,
            lathe([(.38, 0), (.33, .3), (.25, .36), (.01, .35)], '3cb868'),
            band(.37, .05, 'ffc94a').put((0, 0, .1)),
            feather('ff5a3c', 'ffe07a', .7).put((.3, .05, .1), (-32, 22, 50))
        ], (0, .04, 1.44), (-22, 0, 0)))
    arms(rig, coat, skin,
         band(.095, .045, 'ffc94a').put((.54, -.1, .6), (80, 0, 0)),
         ball((.38, 0, .88), (.13, .12, .05), GOLD, (0, 25, 0)))
    hold(rig, [
        tube(WOOD, (0, .1, -.36, .11), (0, 0, 0, .065), (0, -.03, .6, .07)),
        tube(IRON, (0, .06, .1, .06), (0, .06, 1.2, .058)),
        lathe([(.06, 1.1), (.08, 1.26), (.15, 1.4), (.1, 1.4), (.03, 1.3)], GOLD).put(
            (0, .06, 0)), *[band(.085, .03, GOLD).put((0, .03, z)) for z in (.25, .6)],
        tube(GOLD, (0, .17, .15, .04), (0, .17, .5, .05))
    ])
    return (lambda i: {**march_with_staff(i), 'weapon':
                       (20 - 5 * wave(i), -14, 0)}), fire, {**HERO, 'armR': (-14, 10, -14), 'weapon': (14, -18, 0)}
