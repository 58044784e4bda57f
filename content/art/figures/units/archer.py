"""A frost archer in a fur-rimmed hood, with a bow of ice."""
from figures.parts import LEFT_HAND, arms, cape, face, feather, hood, legs, smile, torso
from figures.poses import HERO, blend, walk
from kit.palette import GOLD, LEATHER, WOOD
from kit.shapes import ball, band, lathe, put, tube


def draw(i):
    aim = {'body': (-4, 0, -34), 'head': (-6, 0, 30), 'armL': (-66, 0, 6), 'bow': (66, 0, 20)}
    return blend({'head': (-8, 0, 0), 'armL': (-10, 0, 0), 'bow':
                  (20, 14, 0)}, {**aim, 'armR': (-70, 0, 34, 0, .08, 0), 'cape': (8, 0, 0)},
                 {**aim, 'armL': (-74, 0, 6), 'armR': (-20, 0, -50), 'cape': (28, 0, 0), 'hips':
                  (0, 0, 0, 0, .08, 0)}, i)


def build(rig):
    skin, cloth, fur, ice, hair, rig.size, rig.plinth = 'ffdcc0', '35c4e8', 'ffffff', 'b4f0ffg', 'ffe27a', .88, .6
    legs(rig, '3a4a9a', '5a68c8', fur)
    arrows = [
        shape for x in (-.07, .02, .1) for shape in (tube(WOOD, (x * .5, 0, .2, .02), (x, 0, .45, .02)),
                                                     feather(ice, fur, .26).put((x, 0, .38), (0, x * 160, 0)))
    ]
    quiver = put([lathe([(.09, -.25), (.13, .25)], LEATHER),
                  band(.13, .03, GOLD).put((0, 0, .22)), *arrows], (-.1, .52, .68), (8, -32, 0))
    rig.joint('body', 'hips', (0, 0, .45), *torso('3a4a9a', cloth, hem=fur),
              band(.25, .08, fur).put((0, 0, .9)), *quiver)
    cape(rig, cloth, fur, width=.42)
    cowl, rim = hood(cloth, (0, .62, 1.2))
    fringe = [
        tube(hair, (x * .3, -.28, 1.5, .09), (x, -.36, 1.42, .075), (x * 1.5, -.33, 1.3, .012)) for x in (-.2, .07, .22)
    ]
    braid = [ball((-.3 + .015 * k, -.27 - .02 * k, .98 - .11 * k), .085 - .01 * k, hair) for k in range(4)]
    rig.joint('head', 'body', (0, 0, .92), *face(skin, '2b8cff', 'd9a441', .16, .11, .04), smile(), *fringe, *braid,
              cowl.paint('2a8fd8', (0, .6, 1.1), .45, .6), tube(fur, *rim), ball((0, .68, 1.16), .11, fur))
    arms(rig, cloth, skin, band(.09, .045, fur).put((.54, -.1, .6), (80, 0, 0)), thick=.08)
    limb = tube(ice, (0, 0, 0, .06), (0, -.02, .3, .075), (0, .22, .6, .045), (0, .14, .76, .015))
    shard = tube(ice, (0, 0, .28, .06), (0, -.2, .46, .01))
    bow = [
        limb, shard, *put([limb, shard], size=(1, 1, -1)),
        tube(fur, (0, .21, -.6, .014), (0, .21, .6, .014)),
        ball((0, -.04, 0), .08, GOLD)
    ]
    rig.joint('bow', 'armL', LEFT_HAND, *put(bow, (.56, -.27, .62), (0, 0, 38)))
    return (lambda i: {**walk(i, .1), 'bow': (20, 14, 0)}), draw, {**HERO, 'armL': (-36, 0, 14), 'bow': (36, 10, 0)}
