"""Poses that several figures share: one dictionary a frame. Attacks wind up on frames 1-3 and land on frame 4."""
from math import pi, sin

import numpy as np

FRAMES = 8
WIND = (.1, .6, .95, 1, 0, 0, 0, 0)
BLOW = (0, 0, 0, 0, 1, 1.06, .65, .22)

HERO = {
    'body': (-4, 0, -6), 'head': (2, 4, -6), 'armR': (-20, 30, -20), 'weapon': (25, -44, 0), 'legL': (0, -9, 14),
    'legR': (0, 9, -14), 'cape': (18, 0, 0)
}
LUNGE = {'legL': (-26, 0, 0), 'legR': (32, 0, 0), 'cape': (26, 0, 0), 'hips': (0, 0, 0, 0, -.2, 0)}


def blend(rest, wind, blow, i):

    def at(pose, name):
        return np.array((*pose.get(name, rest.get(name, ())), 0, 0, 0, 0, 0, 0)[:6], float)

    pose = {
        n: at(rest, n) + WIND[i] * (at(wind, n) - at(rest, n)) + BLOW[i] * (at(blow, n) - at(rest, n))
        for n in {*rest, *wind, *blow}
    }
    return {**pose, 'squash': .06 * BLOW[i] - .05 * WIND[i]}


def wave(i, lag=0):
    return sin(2 * pi * (i - lag) / FRAMES)


def walk(i, stride):
    s, c, hop = wave(i), wave(i, -2), wave(2 * i, -2)
    return {
        'hips': (0, 0, 0, 0, 0, .03 + .035 * hop), 'body': (3, 4 * c, 8 * s), 'squash': -.02 * hop, 'head':
        (-9 + 2 * wave(2 * i), -3 * c, -6 * s), 'cape': (12 + 7 * wave(2 * i), 5 * s, 0), 'legL':
        (32 * s, 0, 0, 0, stride * s, stride * max(0, -c)), 'armL': (-10 * s, 0, 0), 'legR':
        (-32 * s, 0, 0, 0, -stride * s, stride * max(0, c)), 'armR': (8 + 18 * s, 6, -14), 'weapon':
        (-24 - 14 * wave(i, .7), -24, 0)
    }


def swing(i):
    return blend({'head': (-8, 0, 0), 'armR': (8, 6, -14), 'weapon': (-24, -24, 0)}, {
        'body': (-12, 0, -16), 'head': (0, 0, 12), 'armR': (-112, -12, -36, -.08, 0, .14), 'weapon': (88, 0, 0), 'armL':
        (-14, 0, 0), 'legL': (-22, 0, 0), 'hips': (0, 0, 0, 0, .08, .04)
    }, {
        'body': (15, 0, 22), 'head': (-20, 0, -18), 'armR': (-42, 0, -24), 'weapon': (120, 0, 0), 'armL':
        (12, 0, 10), 'legL': (-26, 0, 0), 'legR': (32, 0, 0), 'cape': (26, 0, 0), 'hips': (0, 0, 0, 0, -.2, 0)
    }, i)


def gallop(i):
    legs = {
        leg: (42 * wave(i, lag), 0, 0, 0, 0, .06 * max(0, wave(i, lag + 2)))
        for leg, lag in (('foreL', 0), ('foreR', .8), ('hindL', 4), ('hindR', 4.8))
    }
    return {
        **legs, 'body': (8 * wave(i, -1), 0, 0, 0, 0, .07 + .07 * wave(i, 4)), 'jaw': (14 + 6 * wave(i), 0, 0), 'head':
        (-8 - 6 * wave(i), 0, 0), 'tail': (14 * wave(i, 2) - 14, 20 * wave(i, 1), 0)
    }


def bite(i):

    def legs(fore, hind):
        return {k + s: (a, 0, 0) for k, a in (('fore', fore), ('hind', hind)) for s in 'LR'}

    return blend({'head': (-8, 0, 0), 'jaw': (8, 0, 0)}, {
        'body': (9, 0, 0, 0, .2, -.07), 'head': (-8, 0, 0), 'tail': (18, 0, 0), **legs(-38, -28)
    }, {'body': (-14, 0, 0, 0, -.38, .16), 'head': (-8, 0, 0), 'jaw': (48, 0, 0), 'tail': (-30, 0, 0), **legs(-55, 55)},
                 i)


def both_hands(pose):
    """The left arm and its weapon do as the right do."""

    def mirrored(name):
        return np.array((*pose.get(name, ()), 0, 0, 0, 0, 0, 0)[:6]) * (1, -1, -1, -1, 1, 1)

    return {**pose, 'armL': mirrored('armR'), 'offhand': mirrored('weapon')}


def walk_with_two(i, stride):
    return {**both_hands(walk(i + FRAMES // 2, stride)), **{k: v for k, v in walk(i, stride).items() if k != 'armL'}}


def smash(i):
    """Both arms come down together."""
    return both_hands(
        blend({'head': (-8, 0, 0), 'armR': (8, 6, -14), 'weapon': (-24, -24, 0)}, {
            'body': (-16, 0, 0), 'head': (4, 0, 0), 'armR': (-118, 0, -22, -.06, 0, .14), 'weapon': (80, 0, 0), 'jaw':
            (30, 0, 0), 'hips': (0, 0, 0, 0, .08, .12)
        }, {
            'body': (22, 0, 0), 'head': (-26, 0, 0), 'armR': (-48, 0, 8), 'weapon': (116, 0, 0), 'jaw':
            (24, 0, 0), **LUNGE
        }, i))


def march_with_staff(i, stride=.08):
    return {**walk(i, stride), 'armR': (-6 + 8 * wave(i), 6, -14), 'weapon': (6 - 6 * wave(i, .7), -14, 0)}


def cast(i):
    return blend({'head': (-8, 0, 0), 'armR': (-6, 6, -14), 'weapon': (6, -14, 0)}, {
        'body': (-12, 0, -10), 'head': (-6, 0, 8), 'armR': (-70, 0, -24, -.04, 0, .16), 'weapon': (56, -8, 0), 'armL':
        (-70, 0, 24), 'hips': (0, 0, 0, 0, .05, .08)
    }, {
        'body': (12, 0, 16), 'head': (-18, 0, -12), 'armR': (-44, 0, -10), 'weapon': (78, 0, 0), 'armL':
        (24, 0, 14), **LUNGE
    }, i)


def fly(i):
    return {
        'body': (14, 0, 0, 0, 0, -.09 * wave(i, 1)), 'head': (-16 + 3 * wave(i, 2), 0, 0), 'wingL':
        (-30, -30 * wave(i), 16 + 10 * wave(i, 2)), 'jaw': (9, 0, 0), 'wingR':
        (-30, 30 * wave(i), -16 - 10 * wave(i, 2)), 'tail': (8 * wave(i, 2), 0, 14 * wave(i, 3)), 'legL':
        (14 + 10 * wave(i, 2), 0, 0), 'legR': (14 + 10 * wave(i, 2.5), 0, 0)
    }


def breathe(i):
    return blend(fly(i), {'body': (-8, 0, 0, 0, .15, .15), 'head': (-26, 0, 0), 'jaw': (0, 0, 0)},
                 {'body': (28, 0, 0, 0, -.1, 0), 'head': (-34, 0, 0), 'jaw': (42, 0, 0)}, i)
