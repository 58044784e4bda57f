"""A palace of ice under the northern lights."""
from effects.motifs import snowflake
from effects.vector import box, group, line, oval, path
from themes.parts import (FINE, INK, INKED, Layer, arch, boulder, crystal, glints, island, pennant, pine,
                          shade, sky_cloud)

WALL, ROOF, SNOW, LAMPLIGHT = '#bfe6fa', '#5a6ee0', '#ffffff', '#ffd45c'
ICE = '#3a9ce4', '#6ccaf8', '#e0faff'


def tower(radius, height):
    r = radius
    cap = path('M0-58 19-26Q11-17 6-26Q0-14-7-26Q-12-17-19-26Z', SNOW, **FINE)
    cone = path('M-35 0 0-58 35 0Q0 12-35 0Z', ROOF, **INKED)
    roof = group(cone, shade('M0-58 35 0 10 5Z'), cap, at=(0, -height), size=(r + 9) / 35)
    return group(path(f'M{-r} 0V{-height}H{r}V0Q0 12 {-r} 0Z', WALL, **INKED),
                 path(f'M{r * .4} 3V{-height}H{r - 2}V-1Z', '#84bcec'),
                 line(f'M{-r + 8} -12V{-height + 18}', SNOW, 4),
                 group(arch(15, 26, LAMPLIGHT), at=(0, 44 - height)),
                 roof)


def palace():
    battlements = 'M-76 0V-76h18v10h16v-10h18v10h16v-10h16v10h16v-10h18v10h16v-10h18V0Z'
    return group(group(pennant('#f9594a'), at=(0, -214), size=.8),
                 group(tower(34, 138), at=(0, -10)),
                 path(battlements, WALL, **INKED),
                 line('M-56-44h20m-12 22h16M34-44h20m-22 22h16', '#84bcec', 3),
                 arch(50, 56, '#e8f8ff'),
                 arch(34, 46, '#39408a'), [group(tower(25, 96), at=(x, 4)) for x in (-86, 86)],
                 box(-34, 0, 68, 10, '#e8f8ff', rx=3, **INKED))


def main_picture():
    icicles = [
        path(f'M{x - 9} {y}l9 {length} 9-{length - 3}Z', ICE[2], stroke=INK, stroke_width=3)
        for x, y, length in ((-226, 122, 38), (-180, 150, 44), (182, 148, 44), (228, 120, 36))
    ]
    return group(icicles,
                 island('#f2f8ff', '#d6e6fa', '#6f7cb0'),
                 path('M-26 80H26L48 137Q0 141-48 137Z', '#b9cbe6'),
                 [
                     group(pine('#1f7a78', SNOW), at=at, size=size)
                     for at, size in (((-148, 46), 1), ((152, 46), 1.05), ((-198, 82), .85), ((204, 78), .75))
                 ],
                 oval(0, 76, 126, 18, '#b4ccf0'),
                 group(palace(), at=(0, 70)),
                 oval(124, 108, 48, 14, '#8cdcf8', stroke=SNOW, stroke_width=5),
                 line('M108 112l14-9m4 11 14-9', SNOW, 3),
                 group(boulder('#8590b4', SNOW), at=(-130, 112), size=.85),
                 group(crystal(*ICE), at=(-84, 108), size=.6, turn=12))


def aurora():

    def curtain(colour, y):
        return [
            line(f'M-196 {y + 44}C-130 {y - 50}-70 {y + 10} 0 {y - 26}S130 {y - 30} 196 {y + 40}',
                 colour,
                 width,
                 opacity=.26) for width in (38, 24, 10)
        ]

    return group(curtain('#c88cff', -14),
                 curtain('#6cffb8', 16),
                 glints(((-84, -50, 8), (76, -58, 10), (150, 44, 7)), '#e0faff'))


LAYERS = {
    '05': Layer((0, 126), aurora()),
    'Main': Layer((0, 0), main_picture()),
    '01': Layer((-124, 94), group(sky_cloud(), size=.62)),
    '02': Layer((128, 116), group(crystal(*ICE), size=.85)),
    '03': Layer((-208, 64), group(crystal(*ICE), size=.6)),
    '04': Layer((0, 250), group(snowflake(), size=.45)),
}
