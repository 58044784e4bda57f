"""Frame sequences that belong to no one ability: each is drawn as a function of its progress."""
from effects import motifs as m
from effects.motifs import phase, swell
from effects.vector import disc, edged, glow, group, oval, path


def pillar_of_light(t, tones):
    width, height = 62 * swell(t, .2), 150 + 150 * m.ease_out(t)
    return group([
        path(f'M{-w} 0Q{-w} {-h * .6} 0 {-h}Q{w} {-h * .6} {w} 0A{w} {w * .5} 0 0 1 {-w} 0Z', colour, opacity=cover)
        for colour, cover, k in ((tones[2], .4, 1), (tones[3], .55, .65), ('#fff', .85, .3))
        for w, h in [(width * k, height * (1.2 - .3 * k))]
    ])


def birth(t):
    return group(m.ring(t, 105, m.GOLD), m.skirt(t, 80, m.SMOKE, 10), pillar_of_light(t, m.GOLD),
                 m.rising(t * .6, m.twinkle(), 60, 220, size=swell(t)))


def hit(t):
    return m.rays(t, 84, m.GOLD, 6) + m.flash(phase(t, -.1, 1), 62, m.FIRE[:2] + m.GOLD[2:], 7)


def death(t):
    return m.billow(t, 100, m.SMOKE) + m.debris(t, 125, m.pebble(), 7, spin=200) + m.flash(phase(t, 0, .3), 80, m.WHITE)


def nexus_blast(t):
    return group(
        m.ring(t, 330, m.GOLD, 40),
        group(m.billow(phase(t, .1, 1), 240, m.SMOKE, 11), m.billow(phase(t, 0, .7), 190, m.GOLD, 9, 2),
              m.debris(t, 310, m.shard(m.WHITE), 13, size=1.7), m.rays(phase(t, 0, .6), 290, m.GOLD, 12),
              m.flash(phase(t, 0, .35), 230, m.GOLD, 11), at=(0, -70)))


def burst(t):
    return group(glow(130, m.GOLD[2],
                      swell(t) * .8), m.ring(t, 125, m.GOLD, 26, 1), m.rays(t, 175, m.GOLD, 12),
                 m.debris(t, 165, m.twinkle(), 8, fall=0), m.flash(phase(t, 0, .45), 90, m.GOLD))


def stun(t):
    stars = sorted((m.polar(48, 120 * (i + t), .36) for i in range(3)), key=lambda place: place[1])
    return group(oval(0, 0, 48, 17, 'none', stroke=m.GOLD[3], stroke_width=4, opacity=.7),
                 [group(m.gold_star(), at=place, turn=72 * t, size=.75 + place[1] / 90) for place in stars])


def spirit_hit(t):
    mote = disc(0, 0, 7, m.SPIRIT[3], **edged(3, m.SPIRIT[1]))
    return m.ring(t, 62, m.SPIRIT, 16, 1) + m.flash(phase(t, -.1, .7), 58, m.SPIRIT, 6) + m.debris(t, 85, mote, 6)


# Name: (drawing, number of frames).
SEQUENCES = {
    'Birth': (birth, 10),
    'Hit': (hit, 5),
    'Death': (death, 10),
    'NexusBlast': (nexus_blast, 12),
    'Burst': (burst, 10),
    'Stun': (stun, 8),
    'SpiritHit': (spirit_hit, 6),
}
