"""A shaman behind a carved bird mask, with a fan of feathers and a drum on his back."""
from math import cos, sin

import numpy as np

from figures.parts import arms, eyes, feather, hold, legs, star
from figures.poses import HERO, cast, march_with_staff
from kit.palette import BONE, GOLD, WOOD
from kit.shapes import ball, band, fuse, lathe, pair, put, tube


def build(rig):
    skin, straw, teal, coral, rig.size, rig.plinth = 'b06f48', 'e8c95a', '1fc0b0', 'ff5a48', .95, .66
    legs(rig, skin, skin, straw)
    skirt = [
        tube(straw, (0, -.24, .56, .07), (0, -.36, .42, .075), (0, -.42, .24, .012)).put(turn=(0, 0, a))
        for a in range(0, 360, 24)
    ]
    drum = [
        lathe([(.22, -.12), (.29, 0), (.29, .12)], coral),
        lathe([(.3, .1), (.3, .15), (.01, .16)], 'fff0cf'),
        band(.3, .03, WOOD).put((0, 0, .12)),
        star(teal, .19, 6, .55, .02).put((0, 0, .16), (90, 0, 0))
    ]
    rig.joint('body', 'hips', (0, 0, .45), ball((0, 0, .7), (.31, .27, .27), skin), *skirt,
              band(.28, .05, coral).put((0, 0, .56)), *put(drum, (0, .38, .68), (-72, 0, 0)),
              *[ball((.2 * sin(a), -.26, .86 - .14 * cos(a)), .045, BONE) for a in np.linspace(-1.2, 1.2, 5)])
    mask = fuse(teal, ball((0, -.22, 1.25), (.42, .22, .46), teal, box=.85), grain=.012)
    mask.paint('fff0cf', (.18, -.42, 1.3), (.19, .3, .21),
               .06).paint(coral, (.26, -.38, 1.02), (.13, .3, .04), .1).paint(coral, (0, -.4, 1.6), (.07, .3, .14), .1)
    fan = [
        feather(*colours, .8).put((0, 0, .25)).put((0, .02, 1.3), (-14, a, 0))
        for a, colours in zip(range(-72, 73, 24), [(coral, 'ffe07a'), ('fff0cf', teal)] * 4)
    ]
    rig.joint('head', 'body', (0, 0, .92), fuse('3a2f4f', ball((0, .05, 1.22), (.38, .36, .35), skin)), mask, *fan,
              *eyes(mask, .18, 1.3, .105, 'f5a00c', '17605e', .4),
              tube('ffb52eg', (0, -.4, 1.18, .11), (0, -.6, 1.14, .08), (0, -.64, .94, .012)),
              *pair(ball((.43, -.1, 1.2), (.05, .1, .1), GOLD)))
    arms(rig, skin, skin, band(.09, .045, teal).put((.54, -.09, .6), (80, 0, 0)), thick=.085)
    hold(rig, [
        tube(WOOD, (0, 0, -.45, .04), (.03, 0, .4, .045), (0, 0, .85, .05)),
        ball((0, 0, 1.04), .15, '7dffd0g'), *pair(tube(BONE, (0, 0, .8, .055), (.26, 0, .95, .05),
                                                       (.16, 0, 1.28, .012))),
        feather(coral, 'ffe07a', .36).put((-.04, -.04, .8), (0, 200, 0))
    ])
    return march_with_staff, cast, {**HERO, 'armR': (-14, 10, -14), 'weapon': (14, -24, 0), 'armL': (-40, 0, 20)}
