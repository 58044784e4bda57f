"""A hunched, charcoal werewolf in torn breeches, all shoulders and claws."""
from figures.parts import eyes
from figures.poses import HERO, both_hands, smash, walk_with_two, wave
from kit.palette import BONE, IRON, MOUTH
from kit.shapes import ball, band, fuse, pair, put, tube


def build(rig):
    fur, dark, pale, cloth, rig.size, rig.plinth = '9078a0', '5a4478', 'ecdce0', 'e8743a', 1.06, .74
    rig.joint('hips', None, (0, 0, .5))
    shin = fuse(fur, tube(fur, (.24, -.04, .36, .1), (.26, .1, .2, .075), (.27, -.02, .08, .09)),
                ball((.27, -.1, .07), (.12, .17, .075), fur), melt=3)
    rig.limbs('leg', 'hips', (.18, 0, .52), shin, tube(cloth, (.17, 0, .54, .16), (.24, -.05, .36, .135)),
              *[tube(BONE, (.27 + x, -.22, .07, .035), (.27 + x * 1.3, -.32, .03, .008)) for x in (-.07, 0, .07)])
    hackles = [
        tube(fur, (x * .6, .08, z, .17), (x, .34, z + .06, .11), (x * 1.3, .56, z + .16, .01))
        for x, z in ((0, 1.2), (.22, 1.1), (-.22, 1.1), (0, .95), (.14, .8), (-.14, .8))
    ]
    trunk = fuse(fur, ball((0, -.04, 1), (.42, .33, .3), fur), ball((0, 0, .7), (.25, .22, .25), fur), *hackles, melt=5)
    trunk.paint(pale, (0, -.32, .88), (.22, .18, .27), .2).paint(dark, (0, .25, 1.1), (.3, .3, .45),
                                                                 .4).paint('c9455e', (0, .62, 1.15), (.5, .2, .5), .5)
    rig.joint('body', 'hips', (0, 0, .55), trunk, ball((0, 0, .56), (.28, .24, .12), cloth),
              band(.255, .035, 'f3e3c8').put((0, 0, .63)))
    rig.joint('cape', 'body', (0, .2, .58),
              tube(fur, (0, .2, .58, .05), (0, .48, .44, .13), (0, .78, .5, .012)).paint(pale, (0, .8, .5), .18))
    ear = tube(fur, (0, 0, 0, .11), (.02, 0, .18, .1), (.05, .03, .44, .01)).put((.2, -.14, 1.54), (-12, 22, 0),
                                                                                 (1, .6, 1))
    head = fuse(fur, ball((0, -.24, 1.38), (.33, .3, .28), fur), tube(fur, (0, -.42, 1.31, .15), (0, -.72, 1.3, .1)),
                *pair(ear, *[tube(fur, (.2, -.22, z, .13), (.52, -.08, z - .08, .01)) for z in (1.36, 1.24)]),
                grain=.012)
    head.paint(pale, (.1, -.55, 1.2), (.34, .4, .13)).paint(dark, (0, -.2, 1.68), (.14, .4, .22),
                                                            .3).paint('e8607a', (.28, -.2, 1.72), (.05, .07, .13), .2)
    rig.joint('head', 'body', (0, -.15, 1.2), head, *eyes(head, .155, 1.47, .088, 'ff2a2a', dark, .6, 'ffe95cf'),
              ball((0, -.81, 1.35), (.07, .05, .05), '2a2140g'),
              *pair(*[tube(BONE, (x, y, 1.24, .035), (x, y - .01, 1.1, .008)) for x, y in ((.07, -.7), (.11, -.56))]))
    rig.joint(
        'jaw', 'head', (0, -.3, 1.18),
        *put([tube(pale, (0, 0, 0, .12), (0, -.33, 0, .065)),
              ball((0, -.18, .055), (.085, .18, .04), MOUTH)], (0, -.32, 1.15), (14, 0, 0)))
    arm = fuse(fur, ball((.46, 0, 1.08), .19, fur),
               tube(fur, (.5, 0, 1.02, .12), (.68, .06, .78, .1), (.7, -.18, .62, .14)),
               tube(fur, (.66, .04, .8, .1), (.8, .28, .84, .01)), ball((.7, -.27, .58), .16, fur), melt=4)
    rig.limbs(
        'arm', 'body', (.44, 0, 1.06), arm.paint(dark, (.7, -.3, .56), .26, .4),
        band(.14, .04, IRON).put((.7, -.11, .67), (55, 0, 0)), *[
            tube(BONE, (.7 + x, -.38, .58, .045), (.7 + x * 1.4, -.56, .52, .035), (.7 + x * 1.5, -.6, .34, .008))
            for x in (-.09, 0, .09)
        ])
    return (lambda i: {**walk_with_two(i, .16), 'body': (14, 0, 8 * wave(i)), 'head':
                       (-20, 0, -6 * wave(i))}), smash, both_hands({**HERO, 'armR': (-50, 10, -16), 'jaw': (14, 0, 0)})
