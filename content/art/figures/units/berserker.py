"""A bare-chested brawler in a bear's pelt, with a flaming beard and two axes."""
from figures.parts import arms, face, hold, legs, torso
from figures.poses import HERO, both_hands, smash, walk_with_two
from kit.palette import BONE, GOLD, INK, IRON, MOUTH, STEEL, WOOD
from kit.shapes import ball, band, fuse, pair, plate, tube


def build(rig):
    skin, hair, pelt, rig.size, rig.plinth = 'ffc08f', 'ff7a1f', '7a4a35', .98, .68
    legs(rig, '2f8f86', pelt, 'f3e3c8')
    chest = fuse(skin, ball((0, 0, .72), (.36, .29, .28), skin), *pair(ball((.15, -.16, .78), (.17, .14, .13), skin)),
                 melt=5)
    rig.joint('body', 'hips', (0, 0, .45), chest, *torso(skin, '2f8f86', hem='f3e3c8')[1:])
    tatters = [
        tube(pelt, (x * .5, .24, 1, .16), (x, .4, .62, .15), (x * 1.25, .44, z, .02))
        for x, z in ((-.22, .34), (0, .24), (.22, .34))
    ]
    rig.joint('cape', 'body', (0, .25, .92),
              fuse(pelt, *tatters, melt=4).paint('b9825a', (0, .5, .25), (.6, .4, .25), .5))
    beard = fuse(
        hair, *[
            tube(hair, (x, -.3 + abs(x) * .4, 1.02, .13), (x * .9, -.42 + abs(x) * .3, .86, .12),
                 (x * .7, -.45, z, .015)) for x, z in ((0, .55), (.16, .66), (-.16, .66), (.29, .8), (-.29, .8))
        ], melt=4)
    bear = fuse(pelt, ball((0, .08, 1.36), (.46, .42, .36), pelt), ball((0, -.32, 1.56), (.19, .2, .12), pelt),
                ball((0, .2, 1.12), (.4, .28, .25), pelt), *pair(ball((.33, .02, 1.68), (.13, .07, .13), pelt)))
    bear.paint('d9a877', (0, -.45, 1.55), (.2, .17, .16)).paint('d9a877', (.33, -.05, 1.69), .08, .3)
    rig.joint('head', 'body', (0, 0, .92), *face(skin, '2fa8e0', hair, .5, nose=.07), bear,
              beard.paint('ffc23a', (0, -.45, .55), (.6, .4, .25), .6), ball((0, -.45, .99), (.1, .04, .055), MOUTH),
              ball((0, -.52, 1.6), (.065, .045, .045), '2a2140g'),
              *pair(tube(BONE, (.12, -.41, 1.48, .035), (.12, -.42, 1.38, .008)), ball((.19, -.25, 1.63), .035, INK)))
    arms(rig, skin, skin, ball((.41, 0, .8), .16, skin),
         band(.115, .045, GOLD).put((.53, -.08, .6), (80, 0, 0)), thick=.115)
    bit = plate(STEEL, [(0, .5), (-.18, .46), (-.3, .26), (-.46, .56), (-.34, .88), (-.18, .7), (0, .68)], .06, 1, .7,
                hub=(-.26, .58))
    hold(rig,
         [tube(WOOD, (0, 0, -.16, .045), (0, 0, .76, .045)), bit,
          ball((0, 0, .59), (.08, .08, .13), IRON, box=.6)], (0, 0, 35), True)
    return lambda i: walk_with_two(i, .1), smash, both_hands({**HERO, 'armR': (-40, 10, -20), 'weapon': (40, -14, 0)})
