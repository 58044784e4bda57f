"""An old mage whose crooked hat glows like a coal, with a brazier on his staff."""
import numpy as np

from figures.parts import arms, cape, face, hold, legs, star, torso
from figures.poses import HERO, cast, march_with_staff
from kit.palette import GOLD, RED
from kit.shapes import ball, band, fuse, lathe, pair, put, tube


def build(rig):
    skin, robe, dark, hair, rig.size, rig.plinth = 'ffd2b0', 'f5562a', '8c1f45', 'fffaf0', .94, .64
    legs(rig, dark, dark)
    rig.joint('body', 'hips', (0, 0, .45), *torso(robe, robe, dark, flare=.44, length=.27))
    cape(rig, dark, GOLD, star('ffb52eg', .2, 8, .55), width=.52)
    beard = fuse(hair, tube(hair, (0, -.27, 1, .21), (0, -.42, .78, .17), (.05, -.46, .5, .015)),
                 ball((0, .1, 1.12), (.42, .33, .24), hair),
                 *pair(tube(hair, (.33, -.12, 1.12, .09), (.2, -.32, .92, .13))), melt=5)
    rig.joint('head', 'body', (0, 0, .92), *face(skin, 'f5600c', hair, .4, nose=.075), beard,
              *pair(tube(hair, (.03, -.45, 1.05, .04), (.14, -.47, 1.01, .06), (.28, -.42, .92, .012))))
    cone = fuse(robe, tube(robe, (0, 0, .04, .3), (0, .02, .4, .22), (.05, .1, .74, .11), (.34, .2, .8, .025)),
                lathe([(.4, 0), (.24, .36)], robe), grain=.014)
    cone.verts[:, 2] = np.maximum(cone.verts[:, 2], 0)
    rig.joint(
        'hat', 'head', (0, 0, 1.4),
        *put([
            lathe([(.3, -.01), (.66, -.03), (.68, .01), (.3, .07)], robe),
            cone.paint('ffd23a', (.2, .2, .85), .42, .7),
            band(.36, .06, dark).put((0, 0, .11)),
            star(GOLD, .13, 4).put((0, -.42, .14))
        ], (0, .05, 1.45), (-24, 0, 0)))
    arms(rig, robe, skin, lathe([(.09, -.1), (.16, .06)], robe).put((.54, -.1, .59), (90, 0, 0)))
    flame = fuse(
        'ff6a1ff', *[
            tube(RED, (0, 0, 1.2, .15), (x, 0, 1.36, r), (x * 1.3 + .04, 0, z, .012))
            for x, r, z in ((0, .17, 1.8), (.14, .1, 1.58), (-.15, .1, 1.62))
        ], melt=4)
    hold(rig, [
        tube('5c3226', (0, 0, -.5, .04), (0, 0, 1, .05)),
        lathe([(.05, .95), (.2, 1.08), (.23, 1.2), (.17, 1.19)], GOLD),
        flame.paint('ffd23a', (0, 0, 1.25), (.3, .3, .26), .2)
    ])
    return lambda i: march_with_staff(i, .05), cast, {
        **HERO, 'armR': (-14, 10, -14), 'weapon': (14, -18, 0), 'armL': (-40, 0, 20)
    }
