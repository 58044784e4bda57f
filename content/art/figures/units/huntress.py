"""A huntress in a spotted pelt, with a long magenta tail of hair and a four-bladed glaive."""
import numpy as np

from figures.parts import arms, face, hold, legs, smile, star, torso
from figures.poses import HERO, swing, walk
from kit.palette import GOLD
from kit.shapes import ball, band, fuse, pair, plate, put, rgb, tube


def throw(i):
    return {**swing(i), 'hide': ('weapon', ) if i in (4, 5, 6) else ()}


def build(rig):
    skin, hair, pelt, teal, rig.size, rig.plinth = 'c98858', 'e83a9c', 'ffc545', '1fb5a0', .98, .62
    legs(rig, skin, teal, GOLD)
    hide = fuse(pelt, *torso(pelt, pelt)[:2], melt=3)
    x, y, z = hide.verts.T
    hide.colours[np.sin(np.arctan2(y, x) * 8) * np.sin(z * 26) > .62] = rgb('7a4020')
    rig.joint('body', 'hips', (0, 0, .45), hide,
              *torso(pelt, pelt, teal, teal)[2:],
              band(.2, .05, GOLD).put((0, -.03, .9)))
    locks = [
        tube(hair, (0, -.27, 1.52, .1), (s * .24, -.31, 1.44, .1), (s * .4, -.18, 1.2, .07), (s * .38, -.2, .98, .012))
        for s in (-1, 1)
    ]
    scalp = fuse(hair, ball((0, .07, 1.27), (.42, .38, .36), hair), *locks, melt=5)
    rig.joint(
        'head', 'body', (0, 0, .92), *face(skin, '2fc46a', '8c1558', .34, .108, .04), smile('a8204a'),
        scalp.paint('ff86c4', (0, -.05, 1.65), (.5, .4, .2), .7),
        star(GOLD, .12, 4).put((0, -.39, 1.46), (-25, 0, 0)),
        band(.11, .055, GOLD).put((0, .17, 1.66), (-25, 0, 0)),
        *pair(
            band(.07, .02, GOLD).put((.41, -.03, 1.02), (0, 90, 30)),
            tube('fffffff', (.22, -.36, 1.09, .014), (.31, -.29, 1.1, .014))))
    tail = fuse(
        hair, *[
            tube(hair, (0, .15, 1.62, .08), (x * .4, .3, 2.02, .17), (x, .72, 1.7, .17), (x * 1.3, .6, z + .3, .11),
                 (x * 2, .74, z, .012)) for x, z in ((0, .72), (.1, .95), (-.1, .9))
        ], melt=4)
    rig.joint('cape', 'head', (0, .17, 1.66),
              tail.paint('ff86c4', (0, .3, 2.1), .35, .7).paint('8c2fc0', (0, .7, .8), .4, .7))
    arms(rig, skin, skin,
         band(.09, .05, teal).put((.54, -.09, .6), (80, 0, 0)), ball((.38, 0, .86), (.14, .14, .09), GOLD, (0, 32, 0)),
         thick=.08)
    blade = plate('dceeffg', [(-.09, .14), (-.1, .36), (.16, .56), (.08, .32), (.1, .14)], .06, bevel=.9, hub=(0, .3))
    glaive = [
        *[blade.put(turn=(0, a, 0)) for a in range(0, 360, 90)],
        band(.16, .05, GOLD).put(turn=(90, 0, 0)),
        ball((0, 0, 0), (.13, .08, .13), teal + 'g')
    ]
    hold(rig, put(glaive, (-.14, -.08, .2)), (0, 0, -24))
    return lambda i: walk(i, .11), throw, HERO
