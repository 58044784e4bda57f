"""A masked cutthroat in a violet cowl and a long scarf, with two poisoned daggers."""
from figures.parts import arms, face, hold, hood, legs, torso
from figures.poses import HERO, LUNGE, blend, both_hands, walk_with_two, wave
from kit.palette import GOLD
from kit.shapes import ball, plate, symmetric, tube


def stab(i):
    return blend(
        both_hands({'body': (8, 0, 0), 'head': (-16, 0, 0), 'armR': (8, 6, -14), 'weapon': (10, -30, 0)}), {
            'body': (2, 0, -30), 'head': (-10, 0, 26), 'armR': (44, 0, -20), 'weapon': (40, 0, 30), 'hips':
            (0, 0, 0, 0, .12, -.04)
        }, {
            'body': (20, 0, 30), 'head': (-26, 0, -26), 'armR': (-76, 0, -10), 'weapon': (146, 0, 0), 'armL':
            (50, 0, 20), **LUNGE, 'hips': (0, 0, 0, 0, -.32, 0)
        }, i)


def build(rig):
    skin, cloth, dark, scarf, rig.size, rig.plinth = 'ffd2a6', '7a45d8', '3a2f66', 'b8f03a', .84, .6
    legs(rig, dark, '54408a')
    rig.joint('body', 'hips', (0, 0, .45), *torso(dark, cloth, hem=dark, length=.38),
              ball((.27, -.18, .46), (.09, .08, .1), 'c98443'))
    ends = [
        tube(scarf, (0, .28, .95, .08), (x * .6, .55, .84, .09), (x, .72, z + .2, .1), (x * 1.6, .95, z, .015))
        for x, z in ((.2, .66), (-.16, .46))
    ]
    rig.joint('cape', 'body', (0, .25, .92), *ends, ball((0, .34, .93), .11, scarf))
    cowl, rim = hood(cloth, (0, .42, 2))
    rig.joint('head', 'body', (0, 0, .92),
              *face(skin, 'f5a00c', dark, .55, .105, .03)[:-1], cowl.paint('a678f5', (0, .1, 1.75), .4, .7),
              tube(dark, *rim), ball((0, -.07, 1), (.41, .38, .135), scarf, box=.85),
              plate(scarf, symmetric((.26, 0), (0, -.26)), .04, 1).put((0, -.4, .99), (-8, 0, 0)))
    arms(rig, cloth, dark, thick=.082)
    blade = plate('dceeffg', [(-.07, .12), (-.13, .42), (.04, .78), (.1, .4), (.07, .12)], .08, bevel=.95)
    hold(rig, [
        blade.paint('a6ff5c', (0, 0, .8), .3, .5),
        tube(GOLD, (-.13, 0, .12, .04), (.13, 0, .12, .04)),
        ball((0, 0, -.14), .05, GOLD)
    ], (0, 0, -40), True)
    return (lambda i: {**walk_with_two(i, .13), 'body': (12, 0, 8 * wave(i)), 'head':
                       (-18, 0, -6 * wave(i))}), stab, both_hands(HERO)
