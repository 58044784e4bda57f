"""A lighthouse on a sandbank."""
from effects.vector import box, disc, glow, group, line, oval, path, star
from themes.parts import FINE, GOLD, INKED, MARBLE, WOOD, Layer, arch, boulder, island, palm, shade, sky_cloud

RED = '#f9594a'


def lighthouse():
    tower = 'M-48 0-30-150H30L48 0Q0 16-48 0Z'
    return group(path(tower, MARBLE),
                 path('M-44-34-40-66Q0-54 40-66L44-34Q0-20-44-34ZM-36-98-33-126Q0-116 33-126L36-98Q0-86-36-98Z', RED),
                 shade('M14-150H30L48 0Q34 5 22 6Z', .18),
                 path(tower, 'none', **INKED),
                 group(arch(24, 34, WOOD), at=(0, 7)),
                 group(arch(14, 22, '#45aef5'), at=(0, -66)),
                 box(-23, -192, 46, 40, '#ffe07a', **INKED),
                 line('M-8-190v36M8-190v36', '#c98a1e', 3),
                 box(-41, -158, 82, 13, '#31bcae', rx=4, **INKED),
                 path('M-34-190Q-22-214 0-222Q22-214 34-190Z', RED, **INKED),
                 disc(0, -226, 7, GOLD, **FINE))


def boat():
    return group(oval(0, 12, 48, 9, '#c8f6ff'),
                 path('M2-8V-78Q34-46 38-14Z', '#fff', **FINE),
                 path('M-5-12V-62L-32-12Z', GOLD, **FINE),
                 path('M-42-6H44Q36 14 20 14H-22Q-38 12-42-6Z', RED, **FINE),
                 line('M-34 1H36', MARBLE, 3))


def main_picture():
    lagoon = path('M30 138Q10 112 62 98T118 62 196 34A232 69 0 0 1 30 138Z', '#2fc0e4', stroke='#fff', stroke_width=6)
    return group(
        island('#f7dc98', '#fdedbe', '#b5794a'),
        lagoon,
        line('M78 120h26M184 62h24M116 112h14', '#c8f6ff', 4),
        group(palm(), at=(104, 30), size=(-.8, .8)),
        group(palm(), at=(-118, 40), size=(-.85, .85)),
        oval(0, 58, 74, 22, '#9aa6bd', **INKED),
        group(lighthouse(), at=(0, 48)),
        group(palm(), at=(-186, 84), size=.95),
        [group(boulder('#9aa6bd', '#d5dde6'), at=at, size=size) for at, size in (((-58, 80), .85), ((60, 76), .7))],
        group(boat(), at=(164, 84), size=.9),
        group(star(5, 17, 8, '#ff8a4a', **FINE), at=(-30, 114), size=(1, .7), turn=8))


def gull():
    return group(path('M-38-4Q-18-24 0-2Q18-24 38-4Q18-10 6 8Q0 13-6 8Q-18-10-38-4Z', '#fff', **FINE),
                 path('M-4 4H4L0 12Z', GOLD))


def beach_ball():
    return group(disc(0, 0, 19, '#fff'),
                 path('M0-19A19 19 0 0 0 0 19Q-16 0 0-19Z', RED),
                 path('M0-19A19 19 0 0 1 0 19Q16 0 0-19Z', '#45aef5'),
                 disc(0, 0, 19, 'none', **FINE))


def beams():
    beam = group([
        path(f'M24-8 {reach} {-reach * .19}Q{reach + 12} 0 {reach} {reach * .19}L24 8Z', '#fff3a8', opacity=.3)
        for reach in (90, 130, 170)
    ])
    return group(beam, group(beam, size=(-1, 1)), glow(52, '#fffbe0'))


LAYERS = {
    '01': Layer((-132, 92), group(sky_cloud(), size=.7)),
    'Main': Layer((0, 0), main_picture()),
    '02': Layer((140, 112), group(gull(), group(gull(), at=(44, 30), size=.65))),
    '03': Layer((-112, -92), beach_ball()),
    '04': Layer((0, 124), beams()),
}
