"""What the theme pictures share. The origin is the picture's centre, y points down, lengths are canvas units."""
from collections import namedtuple

from effects import vector
from effects.motifs import scattered
from effects.vector import box, disc, group, line, oval, path, polar, sparkle

INK = '#1d1a30'
INKED = {'stroke': INK, 'stroke_width': 5}
FINE = {'stroke': INK, 'stroke_width': 3.5}
GOLD, MARBLE, WOOD = '#fbc546', '#fbf2df', '#a5602f'

# `at` is where the layer's centre starts, with y up as in the interface.
Layer = namedtuple('Layer', 'at drawing')


def shade(outline, opacity=.22):
    return path(outline, INK, opacity=opacity)


def island(top, patch, rock):
    """A floating marble-rimmed disc whose ground is centred on (0, 72)."""
    joints = [
        line(f'M{x:.1f} {y + 72:.1f}v25', '#a88a68', 3) for a in range(15, 180, 15) for x, y in [polar(250, a, .32)]
    ]
    return group(
        path('M-232 104-204 160-146 172-108 204-30 200 0 218 50 200 118 200 152 168 206 158 232 104Z', rock, **INKED),
        shade('M50 150V200H118L152 168 206 158 228 112Z'),
        line('M-146 170-152 146M-108 202-96 170M118 198 126 166', INK, 3, opacity=.4),
        path('M-250 72V98a250 80 0 0 0 500 0V72Z', '#ecdcbc', **INKED),
        shade('M250 72V98A250 80 0 0 1 125 167V140Z', .14),
        joints,
        oval(0, 72, 250, 80, MARBLE, **INKED),
        oval(0, 70, 232, 69, top, stroke=INK, stroke_width=3),
        [oval(x, y, w, w * .26, patch) for x, y, w in ((-130, 92, 58), (120, 60, 70), (30, 116, 50), (-60, 40, 60))])


def footing(width):
    return oval(4, 0, width, width * .28, INK, opacity=.2)


def boulder(body, light):
    return group(footing(30),
                 path('M-26 0-22-20-4-32 18-26 28-4 14 5-12 6Z', body, **FINE),
                 path('M-19-19-3-29 16-24 4-14Z', light),
                 shade('M18-26 28-4 14 5 4-14Z'))


def bush(puffs, shadow, body, light):
    return vector.cloud(puffs, (INK, shadow, body, light), 4)


def sky_cloud():
    return group(path('M-58 18a22 22 0 0 1 6-42 32 32 0 0 1 58-8 24 24 0 0 1 36 14 18 18 0 0 1 14 36Z', '#fff', **FINE),
                 path('M-66 8Q-30 14-10 6Q24 14 62 6Q60 16 52 16H-56Z', '#cfe6f6'))


def palm():
    frond = group(path('M0 0Q36-38 78 8L60 0 58 12 42-2 36 10 22-2Z', '#3fae48', **FINE),
                  path('M6-4Q36-32 68 0Q38-18 6-4Z', '#9fe04e'))
    fan = [group(frond, turn=turn, size=size) for turn, size in ((-52, .8), (32, .85), (-10, 1))]
    return group(
        footing(26),
        path('M-11 0Q-12-70 12-128H25Q6-66 11 0Q0 5-11 0Z', '#c48a4c', **FINE),
        line('M-9-22H9M-7-46H9M-3-70H11M3-94H15', '#7a4526', 3),
        group(fan,
              group(fan, size=(-1, 1)),
              disc(-7, 6, 8, '#7a4526', **FINE),
              disc(7, 8, 8, '#7a4526', **FINE),
              at=(18, -128)))


def pine(body, snow=None):

    def tier(y, size):
        cap = path('M0-58 27-24Q16-14 9-24Q0-10-9-24Q-16-14-27-24Z', snow, **FINE) if snow else path(
            'M0-52-32-6Q-14-8-6-20Z', '#6ad078')
        return group(path('M0-58 44-2Q30 6 20 0Q0 12-20 0Q-30 6-44-2Z', body, **FINE),
                     shade('M0-58 44-2Q30 6 20 0Q10 6 4 6Z'),
                     cap,
                     at=(0, y),
                     size=size)

    return group(footing(34), box(-7, -22, 14, 24, WOOD, **FINE), tier(-20, 1), tier(-52, .82), tier(-82, .62))


def crystal(dark, body, light):
    return group(path('M0-34 17-14 14 16 0 32-14 16-17-14Z', body, **FINE),
                 path('M0-31-14-13-11 15 0 28-4-10Z', light),
                 path('M15-13 12 15 0 28 6-10Z', dark))


def arch(width, height, fill):
    r = width / 2
    return path(f'M{-r} 0V{r - height}a{r} {r} 0 0 1 {width} 0V0Z', fill, **FINE)


def pennant(colour):
    return group(path('M0-40Q12-45 19-38T38-35Q28-24 18-25T0-23Z', colour, **FINE), line('M0 0V-42', INK, 4))


def glints(places, colour):
    return group([group(vector.glow(size * 1.9, colour), sparkle(size, '#fff'), at=(x, y)) for x, y, size in places])


def blossoms(places, colour):
    return group([
        group([disc(*polar(5, angle), 3.6, colour) for angle, _ in scattered(5)], disc(0, 0, 3, GOLD), at=place)
        for place in places
    ])
