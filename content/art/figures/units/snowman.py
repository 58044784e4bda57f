"""A furious little snowman under a bucket, about to burst."""
from figures.parts import eyes, star
from figures.poses import blend, wave
from kit.palette import STEEL, WOOD
from kit.shapes import ball, band, fuse, lathe, put, tube


def hop(i):
    lift = abs(wave(i))
    return {
        'body': (6, 9 * wave(i, 2), 0, 0, 0, .16 * lift), 'head': (-12, -6 * wave(i, 2), 0), 'squash': .07 - .12 * lift,
        'cape': (20 * lift, 8 * wave(i), 0), 'armL': (0, -24 * wave(i), 0), 'armR': (0, -24 * wave(i), 0), 'hat':
        (0, 0, 0, 0, 0, .05 * lift)
    }


def burst(i):
    pose = blend({'head': (-8, 0, 0)}, {'head': (6, 0, 0, 0, 0, -.08), 'armL': (0, 40, 0), 'armR': (0, -40, 0)}, {
        'body': (0, 0, 0, 0, -.15, .2), 'head': (-20, 0, 0, 0, 0, .12), 'hat': (-20, 14, 0, 0, 0, .3), 'armL':
        (0, -40, 0), 'armR': (0, 40, 0)
    }, i)
    return {**pose, 'squash': -3.5 * pose['squash']}


def build(rig):
    snow, frost, scarf, coal, rig.size, rig.plinth = 'ffffff', 'c4e6ff', 'f23a4a', '3d2f4fg', .9, .56
    belly = fuse(snow, ball((0, 0, .4), (.48, .46, .41), snow)).paint(frost, (0, 0, 0), (.7, .7, .3), .6)
    rig.joint('body', None, (0, 0, .2), belly, ball((0, -.45, .5), .05, coal), ball((0, -.45, .33), .05, coal),
              band(.28, .1, scarf).put((0, 0, .76)),
              star('6cc8ffg', .2, 6, .35, .03).put((0, .46, .42)))
    ends = [
        tube(scarf, (.12, .28, .78, .08), (x, .52, .7, .085),
             (x * 1.3, .66, z, .07)).paint('fff0cf', (x * 1.3, .66, z - .06), .12) for x, z in ((.3, .5), (.42, .72))
    ]
    rig.joint('cape', 'body', (.12, .28, .78), *ends)
    head = fuse(snow, ball((0, -.03, 1.08), (.38, .36, .33), snow),
                grain=.012).paint('ffb8c4', (.26, -.29, 1), (.1, .1, .06), .6)
    rig.joint('head', 'body', (0, 0, .8), head, *eyes(head, .155, 1.15, .095, '2b8cff', '5c3226', .6),
              tube('ff7a1f', (0, -.36, 1.05, .075), (0, -.74, 1.06, .012)),
              *[ball((x, -.35 + abs(x) * .25, .94 - abs(x) * .2), .026, coal) for x in (-.13, -.045, .045, .13)])
    rig.joint(
        'hat', 'head', (0, 0, 1.3),
        *put([
            lathe([(.3, 0), (.22, .36), (.01, .36)], '35b8c8m'),
            band(.3, .035, STEEL),
            band(.25, .02, STEEL).put((0, 0, .24))
        ], (.05, .05, 1.32), (-16, 14, 0)))
    rig.limbs('arm', 'body', (.38, 0, .58), tube(WOOD, (.38, 0, .58, .045), (.62, -.06, .66, .04),
                                                 (.74, -.1, .8, .035)), ball((.77, -.11, .85), (.1, .075, .115), scarf))
    return hop, burst, {'head': (0, 6, -6), 'armL': (0, -20, 0), 'cape': (14, 0, 0)}
