"""Single sprites for emitters and ground marks. The white ones are meant to be tinted."""
from effects import motifs as m
from effects.vector import INK, cloud, disc, edged, glow, group, oval, path, polar, polygon, sparkle

CONFETTI_COLOURS = '#ffd94a', '#f9694a', '#45aef5', '#72cf45', '#ff8ec0', '#ffffff'


def confetti(colour):
    return path('M-12-7Q0-11 12-7V7Q0 3-12 7Z', colour)


def puff(seed, tones):
    return cloud([(*polar(15, angle, .75), 18 * k) for angle, k in m.scattered(5, seed)], tones, 2.5)


def stain(seed):
    blobs = [disc(*polar(11, angle), 14 * k, m.BLOOD[1]) for angle, k in m.scattered(5, seed)]
    specks = [disc(*polar(36 * k, angle), 4 * k, m.BLOOD[1]) for angle, k in m.scattered(4, seed + 1)]
    return group(blobs, specks, disc(3, -3, 11, m.BLOOD[2]), size=(1, .7), opacity=.85)


def side_ring():
    return group(disc(0, 0, 50, '#fff', opacity=.34), disc(0, 0, 50, 'none', stroke='#555', stroke_width=11,
                                                           opacity=.55),
                 disc(0, 0, 50, 'none', stroke='#fff', stroke_width=7), size=(2, 2 * m.GROUND))


def scorch():
    soot = [group(polygon([(0, -26), (120 * k, 0), (0, 26)], INK), turn=angle) for angle, k in m.scattered(13)]
    return group(glow(125, INK), group(soot, opacity=.45), size=(1, m.GROUND), opacity=.75)


def variants(name, draw):
    return {f'{name}_{i}': draw(i + 1) for i in range(3)}


PARTICLES = {
    'Dot': disc(0, 0, 10, '#fff'),
    'Glow': glow(64, '#ffffff'),
    'Sparkle': sparkle(32, '#fff'),
    'BlinkCore': glow(26, '#ffffff'),
    'BlinkInnerCross': group(sparkle(26, '#fff'), turn=45),
    'BlinkOuterCross': sparkle(48, '#fff'),
    'BlueBlink': glow(30, m.ICE[1], .7) + m.twinkle(m.ICE),
    'Twinkle': glow(30, m.GOLD[2], .7) + m.twinkle(),
    'Spark': glow(20, m.FIRE[2], .8) + disc(0, 0, 6, m.GOLD[3], **edged(2.5, m.GOLD[1])),
    'Ember': group(m.flame(m.FIRE, 6), at=(0, 16), size=.42),
    'Star': m.gold_star(),
    **{f'Confetti_{i}': confetti(colour) for i, colour in enumerate(CONFETTI_COLOURS)},
    'HealCross': m.cross(),
    'Snowflake': m.snowflake(),
    'IceShard': m.shard(m.ICE),
    'CrystalShard': m.shard(m.WHITE),
    'BloodBall': disc(0, 0, 9, m.BLOOD[2], **edged(2.5, m.BLOOD[0])) + oval(3, -3, 3.5, 2.5, m.BLOOD[3]),
    **variants('BloodStain', stain),
    **variants('Dust', lambda seed: puff(seed, m.DUST)),
    **variants('Smoke', lambda seed: puff(seed + 3, m.WHITE)),
    **variants('Pebble', m.pebble),
    **variants('Leaf', lambda seed: group(m.leaf(), turn=seed * 50, size=.7 + .15 * seed)),
    'SideRing': side_ring(),
    'SoftShadow': group(glow(64, INK), size=(1, .6)),
    'Cracks': group(m.fissures(170), opacity=.7),
    'Scorch': scorch(),
}
