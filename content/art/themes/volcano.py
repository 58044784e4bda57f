"""A smoking cone above a pool of lava."""
from effects import motifs
from effects.vector import glow, group, line, oval, path, star
from themes.parts import FINE, INK, INKED, Layer, boulder, bush, crystal, glints, island, shade

ROCK, LAVA, HEAT = '#6a5478', '#ff6a22', '#ffd84a'
EMBER = '#c8301e', '#ff6a3a', '#ffd45c'
FLOW = 'M-4-72Q-16-30 2-4T-6 50Q-10 70 4 92'


def cone():
    return group(path('M-156 62-112 12-96 8-62-44-46-88H46L66-40 92-8 110 0 158 62Q90 92 0 90T-156 62Z', ROCK, **INKED),
                 shade('M46-88 66-40 92-8 110 0 158 62Q120 80 70 86L56 30 36 4 30-50Z', .28),
                 path('M-50-66-60-40-92 12-108 16-136 54-92 36-76 40-58-6Z', '#8e7a9c'),
                 line('M-44 20-56 56M84 30 100 62', INK, 3, opacity=.45),
                 line(FLOW, INK, 27),
                 line(FLOW, LAVA, 20),
                 path('M-47-88Q-58-58-48-54T-34-62Q-30-38-20-46T10-60Q22-22 32-36T36-62Q58-48 47-88Z', LAVA, **FINE),
                 line(FLOW, LAVA, 19),
                 line(FLOW, HEAT, 6),
                 oval(0, -88, 47, 13, HEAT, **INKED),
                 oval(0, -87, 28, 6, '#fff6c0'))


def spire():
    return group(path('M-22 0-14-50-2-84 10-56 24 0Q0 8-22 0Z', '#54425e', **FINE),
                 path('M-17-3-11-49-3-74-2-2Z', '#806a84'))


def main_picture():
    return group(island('#54425e', '#66526e', '#4a3850'),
                 line('M-196 88l30 6 14 14 30 2M120 116l26-10 20 2 26-14', LAVA, 4),
                 [
                     group(spire(), at=at, size=size)
                     for at, size in (((-168, 48), 1.1), ((-204, 74), .75), ((176, 50), 1), ((208, 76), .62))
                 ],
                 cone(),
                 path('M-12 84Q-80 90-76 108T0 130 84 110 20 84Z', LAVA, **FINE),
                 line('M2 76 4 94', LAVA, 19),
                 oval(4, 106, 48, 11, '#ffa82a'),
                 line('M0 70 4 100M-22 108h24m12-3h16', HEAT, 6),
                 group(crystal(*EMBER), at=(-124, 88), turn=-14, size=.75),
                 group(crystal(*EMBER), at=(-102, 100), turn=18, size=.5),
                 group(boulder('#6a5478', '#a08cac'), at=(124, 102), size=.8))


def floating_rock():
    return group(path('M-32-10-18 16-4 34 14 18 32-10Z', ROCK, **FINE),
                 shade('M32-10 14 18-4 34 6-8Z'),
                 line('M-14-2-6 10-8 20', LAVA, 4),
                 oval(0, -10, 32, 10, '#8e7a9c', **FINE),
                 group(motifs.flame(motifs.FIRE, 6), at=(0, -8), size=.42))


def fire_wheel():
    return group(glow(112, '#ffb03a'),
                 star(12, 108, 62, LAVA, opacity=.75),
                 group(star(12, 86, 54, HEAT, opacity=.9), turn=15))


LAYERS = {
    '05':
    Layer((0, 92), fire_wheel()),
    '01':
    Layer((0, 84),
          bush([(-27, -2, 16), (27, -4, 17), (-10, -12, 20), (12, -10, 19), (0, 8, 16)],
               '#5c4c68',
               '#86748e',
               '#b4a4b8')),
    'Main':
    Layer((0, 0), main_picture()),
    '02':
    Layer((-152, 92), floating_rock()),
    '03':
    Layer((158, 76), group(floating_rock(), size=(-.8, .8))),
    '04':
    Layer((0, 0),
          group(group(glow(62, HEAT, .9), at=(0, -88), size=(1.2, .7)),
                group(glow(84, HEAT, .8), at=(4, 106), size=(1.1, .4)),
                line(FLOW, '#fff6c0', 6),
                glints(((-66, -120, 7), (72, -132, 8), (92, -70, 6), (-94, -52, 6)), '#ffa82a'))),
}
