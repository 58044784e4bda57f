"""A pyramid whose golden capstone floats."""
from effects.vector import box, disc, glow, group, line, oval, path, star
from themes.parts import FINE, GOLD, INK, INKED, WOOD, Layer, boulder, footing, glints, island, palm, shade

TURQUOISE, SANDSTONE = '#2fb9b0', '#f7d896'


def pyramid():
    face = 'M-140 0-36-150H24L92 14Z'
    courses = [
        line(f'M{-140 + 104 * k} {-150 * k}L{92 - 68 * k} {14 - 164 * k}L{150 - 108 * k} {-22 - 132 * k}', '#b9783c', 3)
        for k in (.17, .34, .51, .84)
    ]
    return group(path('M92 14 24-150 42-154 150-22Z', '#d9964e', **INKED),
                 path(face, SANDSTONE, **INKED),
                 courses,
                 line('M-96-2v-20M46 10v-24M-84-24v-22M30-18v-24M-62-50v-22M14-46v-22M60-16v-22', '#b9783c', 3),
                 group(star(8, 22, 14, GOLD, **FINE), disc(0, 0, 8, TURQUOISE, **FINE), at=(-10, -100)),
                 path('M-54 8-48-48H4L10 12Z', '#fbe9bc', **FINE),
                 path('M-38 9-35-32H-9L-6 11Z', '#4a2438', **FINE),
                 box(-56, -58, 68, 13, TURQUOISE, rx=3, **FINE))


def obelisk():
    return group(footing(24),
                 path('M-13-10-9-92H9L13-10Z', SANDSTONE, **FINE),
                 shade('M3-92H9L13-10H4Z', .16),
                 path('M-9-92 0-110 9-92Z', GOLD, **FINE),
                 box(-19, -12, 38, 13, '#d9964e', **FINE),
                 line('M-2-76v8m0 10v8m0 10v8', TURQUOISE, 5))


def cactus():
    limbs = 'M0-6V-84M0-30H-16Q-26-30-26-42V-58M0-44H16Q26-44 26-56V-70'
    return group(footing(24),
                 line(limbs, INK, 25),
                 line(limbs, '#46a85a', 17),
                 line('M-3-10V-84M-28-44V-58M24-58V-70', '#a4dc62', 4),
                 disc(3, -96, 7, '#ff6f91', **FINE))


def main_picture():
    return group(island('#f2ac58', '#f9c878', '#b8583c'),
                 path('M-42 70H2L30 138H-56Z', '#fbe2ac'),
                 line('M-44 92H8M-50 114H18', '#d9a860', 3),
                 group(palm(), at=(186, 70), size=(-.8, .8)),
                 group(pyramid(), at=(0, 60)),
                 oval(146, 100, 46, 15, '#3cc4e4', stroke='#8fc44a', stroke_width=7),
                 line('M128 98h20m6 6h12', '#fff', 3),
                 group(cactus(), at=(-190, 84)),
                 group(obelisk(), at=(-88, 116), size=.9),
                 group(obelisk(), at=(58, 122), size=.9),
                 group(boulder('#d9825a', '#f5b77c'), at=(-146, 108), size=.7))


def capstone():
    return group(glow(58, '#fff3a8'),
                 path('M-32 20 2-26 28 22Z', GOLD, **INKED),
                 path('M28 22 2-26 42 14Z', '#d9901e', **INKED),
                 path('M-22 15-1-14-6 16Z', '#fff3b8'))


def balloon():
    envelope = 'M-11 22C-52-14-30-52 0-52S52-14 11 22Z'
    return group(line('M-10 22-8 36M10 22 8 36', INK, 3),
                 path(envelope, '#f9594a'),
                 path('M-5 22C-24-14-16-52 0-52S24-14 5 22Z', '#fbf2df'),
                 path(envelope, 'none', **FINE),
                 box(-11, 35, 22, 15, WOOD, rx=4, **FINE))


def magic():
    return group(group(glow(46, '#7cfff0'), disc(0, 0, 7, '#eafff8'), at=(-10, -40)),
                 group(glow(40, '#ffe07a'), at=(-22, 52)),
                 glints(((96, -78, 11), (-76, -96, 9), (128, -34, 7)), '#fff3a8'))


LAYERS = {
    'Main': Layer((0, 0), main_picture()),
    '01': Layer((-2, 116), capstone()),
    '02': Layer((-140, 22), group(balloon(), size=.85)),
    '03': Layer((0, 0), magic()),
}
