"""A great oak with a home in its trunk."""
from effects.vector import disc, glow, group, line, oval, path
from themes.parts import (FINE,
                          GOLD,
                          INK,
                          INKED,
                          MARBLE,
                          WOOD,
                          Layer,
                          arch,
                          blossoms,
                          boulder,
                          bush,
                          footing,
                          glints,
                          island,
                          pine,
                          shade,
                          sky_cloud)

LEAVES = '#23874a', '#46b84a', '#92dc56'
WINDOWS = (-20, -14), (22, -2)


def great_oak():
    crown = [(0, -152, 48), (-58, -136, 42), (58, -136, 42), (-102, -100, 38), (102, -100, 38), (0, -108, 46),
             (-56, -84, 38), (56, -84, 38), (-118, -66, 24), (118, -66, 24), (0, -68, 28)]
    apples = [
        disc(x, y, 7, '#f9594a', **FINE) for x, y in ((-84, -112), (-26, -140), (40, -116), (92, -82), (-38, -74))
    ]
    return group(
        oval(6, 76, 100, 22, INK, opacity=.2),
        path('M-66-70Q-24-20-44 44Q-52 66-82 76Q-56 86-36 76Q0 88 36 76Q58 88 84 76Q54 64 46 44Q26-20 66-70Z',
             '#b9773f',
             **INKED),
        shade('M66-70Q26-20 46 44Q54 64 84 76Q58 88 36 76Q14 0 36-70Z'),
        line('M-32 14Q-32 44-46 64M4-40V-14', '#7a4526', 3),
        group(arch(42, 58, '#31bcae'), line('M-7-54V-2M7-54V-2', '#1d7f80', 3), disc(12, -26, 3.5, GOLD), at=(0, 82)),
        [disc(x, y, 10, '#ffd45c', **FINE) for x, y in WINDOWS],
        bush(crown, *LEAVES),
        apples)


def toadstool():
    return group(footing(18),
                 path('M-7 0-5-20H5L7 0Q0 4-7 0Z', MARBLE, **FINE),
                 path('M-24-18Q-20-44 0-44T24-18Q0-12-24-18Z', '#f2483a', **FINE),
                 disc(-9, -28, 4.5, '#fff'),
                 disc(7, -34, 3.5, '#fff'),
                 disc(13, -23, 3, '#fff'))


def main_picture():
    return group(island('#7cc24c', '#98d45e', WOOD),
                 path('M-20 80H20L46 137Q0 141-46 137Z', '#f0d9a4'),
                 line('M-26 100H26M-34 120H34', '#cfae74', 3),
                 [
                     group(pine('#1f8a5e'), at=at, size=size)
                     for at, size in (((-146, 42), .9), ((150, 42), .95), ((-198, 78), .85), ((202, 74), .75))
                 ],
                 great_oak(),
                 oval(128, 102, 50, 16, '#5cc4f4', stroke=MARBLE, stroke_width=6),
                 line('M108 100h20m6 6h14', '#fff', 3),
                 bush([(-150, 92, 17), (-128, 96, 14), (-168, 98, 11)], *LEAVES),
                 group(toadstool(), at=(-88, 116)),
                 group(toadstool(), at=(-62, 126), size=.62),
                 group(boulder('#aab0c4', '#8fcf4f'), at=(186, 98), size=.6),
                 blossoms(((64, 124), (84, 128), (-116, 120), (102, 68)), '#fff'))


def butterfly(colour):
    wing = group(path('M0 0Q8-26 24-18Q28-4 10 2Q24 10 14 19Q2 18 0 0Z', colour, **FINE), disc(15, -11, 3.5, '#fff'))
    return group(wing, group(wing, size=(-1, 1)), line('M0-9V11', INK, 5))


LAYERS = {
    'Main':
    Layer((0, 0), main_picture()),
    '01':
    Layer((-92, -28), group(butterfly('#ffb12e'), turn=-20, size=.8)),
    '02':
    Layer((176, 46), group(sky_cloud(), size=.58)),
    '03':
    Layer((-196, 62), group(butterfly('#ff8ec0'), turn=18, size=.75)),
    '04':
    Layer((0, 0), group([group(glow(32, '#ffe07a'), disc(0, 0, 7, '#fffbe0'), at=at) for at in WINDOWS])),
    '05':
    Layer((0, 0),
          glints(((84, 6, 8), (108, -24, 6), (-66, 34, 6), (-122, -22, 7), (70, 52, 6), (164, 78, 6)), '#f0ff7a')),
}
