"""Things in flight. Each points along +x and turns about its head."""
from effects import motifs as m
from effects.vector import INK, disc, edged, glow, group, line, oval, path, polar, polygon


def comet(radius, tones):
    tail = 'M0-30A30 30 0 0 1 0 30Q-34 32-78 22L-54 13Q-84 12-118-2Q-80-8-58-14L-84-27Q-36-34 0-30Z'
    return group(glow(56, tones[2], .55), path(tail, tones[1], **edged(90 / radius, tones[0])),
                 group(path(tail, tones[2]), at=(4, 0), size=.74), group(path(tail, tones[3]), at=(8, 0), size=.44),
                 size=radius / 30)


def ice_arrow():
    return group(path('M0-12-125 0 0 12Z', m.ICE[2], opacity=.55), line('M-72 0H0', m.ICE[0], 10),
                 line('M-72 0H0', '#fff', 4.5),
                 path('M-54 0-66-12H-84L-74 0-84 12H-66Z', m.ICE[1], **edged(2.5, m.ICE[0])),
                 group(m.shard(m.ICE), size=(.85, 1.15)))


def bullet():
    return group(path('M0-10-105 0 0 10Z', m.GOLD[1], opacity=.7), path('M0-5-70 0 0 5Z', m.GOLD[3]),
                 path('M-10-8H4Q20-5 20 0T4 8H-10Z', m.GOLD[2], **edged(3)), line('M-5-3H7', '#fff', 3))


def glaive():
    blade = group(path('M-8-10C-6-36 16-52 44-44Q18-34 14-4Z', '#9fb4e0', **edged(3)),
                  path('M-8-10C-6-36 16-52 44-44Q6-42 1-8Z', '#fff'))
    return group(glow(60, m.SPIRIT[2], .5), [group(blade, turn=a) for a in (0, 120, 240)],
                 disc(0, 0, 15, m.GOLD[2], **edged(3)), disc(0, 0, 8, m.SHADOW[2]), size=.85)


def meteor():
    rock = [polar(40 + 8 * k, angle) for angle, k in m.scattered(9)]
    return group(comet(60, m.FIRE), polygon(rock, m.SOOT[1], **edged(3)),
                 group(polygon(rock, m.SOOT[2]), at=(5, -6), size=.75),
                 line('M-34-12-10-6 2-28M-10-6 4 12 32 8M4 12-6 34', m.FIRE[2], 5), oval(22, -16, 8, 6, m.SOOT[1]))


def spirit_bolt():
    return comet(21, m.SPIRIT) + line('M10 0-14-12-26 10-46-10-58 7-80-3', '#fff', 4)


def fire_bomb():
    return group(comet(38, m.RAGE), disc(0, 0, 28, m.FIRE[1], **edged(3, INK)), disc(3, -3, 22, m.FIRE[2]),
                 disc(7, -7, 12, m.FIRE[3]))


PROJECTILES = {
    'IceArrow': ice_arrow(),
    'Bullet': bullet(),
    'Glaive': glaive(),
    'Meteor': meteor(),
    'SpiritBolt': spirit_bolt(),
    'FireBomb': fire_bomb(),
}
