"""A blue-grey wolf with a cream ruff."""
from figures.parts import eyes
from figures.poses import bite, gallop
from kit.palette import BONE
from kit.shapes import ball, fuse, pair, tube


def build(rig):
    fur, dark, cream, rig.plinth = '93a9da', '5a68ad', 'fffaf0', .78
    ruff = [
        tube(fur, (0, -.3, .12, .17), (0, -.14, .33, .16), (0, .17, .43, .01)).put((0, -.06, .64), (0, a, 0))
        for a in range(0, 360, 40)
    ]
    trunk = fuse(fur, tube(fur, (0, -.2, .6, .3), (0, .15, .6, .22), (0, .42, .58, .24)))
    mane = fuse(cream, *ruff, tube(fur, (0, -.4, .6, .2), (0, -.5, .45, .16), (0, -.42, .24, .01)), melt=4)
    rig.joint('body', None, (0, 0, .6), trunk.paint(dark, (0, .2, .9), (.24, .65, .28), .2),
              mane.paint('b9cbf0', (0, -.35, .95), (.5, .25, .35), .5))
    for name, y, knee, thigh in (('fore', -.22, 0, .125), ('hind', .44, .12, .18)):
        leg = fuse(fur, tube(fur, (.19, y, .52, thigh), (.21, y + knee, .26, .08), (.21, y, .1, .085)),
                   *[ball((.21 + x, y - .07, .07), (.055, .12, .07), fur) for x in (-.07, 0, .07)], melt=3)
        rig.limbs(name, 'body', (.19, y, .52), leg.paint(cream, (.2, y, 0), (.4, .4, .22)))
    tail = fuse(fur, tube(fur, (0, .58, .68, .06), (0, .86, .76, .2), (0, .98, 1, .17), (0, 1.04, 1.24, .01)),
                *pair(tube(fur, (0, .8, .76, .12), (.13, 1, .82, .1), (.17, 1.18, .98, .01))), melt=4)
    rig.joint('tail', 'body', (0, .58, .68), tail.paint(dark, (0, .7, .85), .3, .5).paint(cream, (0, 1.12, 1.2), .3))
    ear = tube(fur, (0, 0, 0, .15), (.02, 0, .17, .14), (.03, 0, .4, .012)).put((.23, -.42, 1.2), (0, 16, 0),
                                                                                (1, .6, 1))
    cheeks = [
        tube(fur, (.2, -.52, z, .15), (.38, -.46, z - .02, .11), (x, -.36, z - .05, .01))
        for x, z in ((.57, .99), (.5, .85))
    ]
    head = fuse(fur, ball((0, -.52, 1.02), (.38, .34, .32), fur), *pair(ear, *cheeks),
                tube(fur, (0, -.72, .94, .17), (0, -1.02, .92, .11)).put(size=(1.15, 1, 1)),
                tube(fur, (0, -.6, 1.25, .1), (0, -.5, 1.38, .07), (0, -.34, 1.42, .01)), grain=.012)
    head.paint(dark, (0, -.5, 1.36), (.15, .42, .3), .25).paint(dark, (.35, -.42, 1.6), .22, .4)
    head.paint(cream, (.2, -.78, .8), (.46, .45, .2)).paint('ff9fae', (.29, -.53, 1.38), (.07, .07, .13), .2)
    rig.joint('head', 'body', (0, -.35, .85), head, *eyes(head, .18, 1.11, .1, 'ffb400', '343a70', .5),
              ball((0, -1.11, .98), (.085, .06, .06), '2a2140g'),
              *pair(tube(BONE, (.1, -.98, .86, .035), (.1, -.99, .74, .008))))
    rig.joint('jaw', 'head', (0, -.6, .82), tube(cream, (0, -.62, .78, .13), (0, -.96, .77, .07)),
              ball((0, -.8, .84), (.1, .2, .045), 'f2587a'),
              *pair(tube(BONE, (.05, -.98, .8, .025), (.05, -1, .88, .006))))
    return gallop, bite, {
        'body': (-10, 0, 14, 0, 0, .07), 'head': (6, 6, -12), 'jaw': (26, 0, 0), 'tail': (0, 20, 0), 'foreL':
        (-50, 0, 0), 'foreR': (6, 0, 0, 0, 0, -.1), 'hindL': (14, 0, 0), 'hindR': (14, 0, 0)
    }
