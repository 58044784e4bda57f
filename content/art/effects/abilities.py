"""The frame sequences by which a watcher knows each ability. Those with a direction point along +x."""
from math import pi, sin

from effects import motifs as m
from effects.motifs import ease_out, phase, swell
from effects.vector import INK, cloud, disc, edged, glow, group, line, oval, path, polar, star


def smash(t):
    return group(m.ring(t, 105, m.FIRE, 24, 1), m.flash(phase(t, -.05, .8), 115, m.FIRE, 10),
                 m.debris(t, 140, m.gold_star(), 5, spin=160, size=1.1))


def thunder_clap(t):
    bolt = path('M0-6 42-20 38-4 84-18 76-3 120 0 62 14 68 0 24 16 28 2Z', '#fff', **edged(3.5, '#3a8cf0'))
    bolts = [
        group(group(bolt, at=(30 + 90 * ease_out(t), 0), size=(k, k * (-1) ** int(t * 10) * swell(phase(t, 0, .8)))),
              turn=angle) for angle, k in m.scattered(7)
    ]
    return group(group(m.fissures(190 * ease_out(phase(t, 0, .3))), opacity=.75 * (1 - phase(t, .6, 1))),
                 m.skirt(t, 215, m.DUST, 20), m.ring(t, 245, m.ICE, 36), group(bolts, size=(1, m.GROUND)),
                 m.debris(t, 200, m.pebble(), 9, size=1.3, fall=.8, spin=240), m.flash(phase(t, 0, .35), 110, m.ICE))


def heal(t):
    leaves = [
        group(m.leaf(), at=(x, y - 150 * t * k), turn=angle + 300 * t, size=swell(t)) for angle, k in m.scattered(6)
        for x, y in [polar(66, angle + 220 * t, .4)]
    ]
    return group(group(glow(95, m.LIFE[2], .6 * swell(t)), size=(1, m.GROUND)), m.ring(t, 88, m.LIFE, 16), leaves,
                 group(m.rising(t * .6, m.cross(), 44, 150, 3, size=1.25 * swell(t)), at=(0, -40)))


def frenzy(t):

    def tongue(i, x):
        beat = sin(2 * pi * (t + i * .37))
        return group(m.flame(m.RAGE, 12 * beat), at=(x, -abs(x) * .1), turn=x * .3,
                     size=(.62, .85 + .25 * beat - abs(x) / 300))

    return group(group(glow(90, m.RAGE[1], .5), at=(0, -50)), [tongue(i, x) for i, x in enumerate((-62, 62, -44, 44))],
                 m.rising(t, m.flame(m.RAGE), 55, 200, size=.3), opacity=.92)


def shield_block(t):
    outline = 'M0-58Q24-44 46-46C50 6 34 42 0 62C-34 42-50 6-46-46Q-24-44 0-58Z'
    shield = group(path(outline, m.GOLD[2], **edged(3.5)), group(path(outline, '#3a8cf0'), size=.8),
                   path('M0-46Q-19-35-37-37C-40 5-27 34 0 50Z', '#7cc8ff'), star(4, 26, 9, '#fff'))
    return group(m.ring(t, 92, m.ICE, 16, 1), m.rays(t, 110, m.GOLD, 7),
                 group(shield, size=.65 + .3 * swell(t, .2), opacity=1 - phase(t, .6, 1.05)))


def spear_thrust(t):
    tip, width = 70 + 170 * ease_out(t), 26 * swell(t, .2)
    tail = 200 * t * t

    def streak(w):
        return f'M{tail} 0L{tip - 55} {-w * .5}L{tip - 64} {-w}L{tip} 0L{tip - 64} {w}L{tip - 55} {w * .5}Z'

    waves = [
        group(m.ring(phase(t, i * .12, .8 + i * .1), 46 - 8 * i, m.GOLD, 14, 1), at=(75 + 55 * i, 0), size=(.4, 1))
        for i in range(2)
    ]
    return group(waves, path(streak(width), m.GOLD[2], **edged(3, m.GOLD[0])), path(streak(width * .45), '#fff'))


def charge_trail(t):
    puffs = [(-35 - 170 * age, side * (14 + 22 * age), 27 * swell(age, .3)) for side in (-1, 1) for i in range(4)
             for age in [(i + t + side * .25) / 4 % 1]]
    streaks = [
        line(f'M{-20 - 130 * age} {y}h{-70 * sin(pi * age)}', '#fff', 5, opacity=sin(pi * age))
        for i, y in enumerate((-52, -20, 4, 28, 54)) for age in [(t + i * .4) % 1]
    ]
    bow = path('M20-66Q128 0 20 66Q92 0 20-66Z', m.GOLD[3], opacity=.75 + .2 * sin(2 * pi * t), **edged(2.5, m.GOLD[1]))
    return group(cloud(puffs, m.DUST), streaks, bow)


def howl(t):

    def wave(age):
        r = 34 + 80 * age
        arc = f'M{r * .77} {-r * .64}A{r} {r} 0 0 1 {r * .77} {r * .64}'
        return group(line(arc, m.ICE[0], 14 * swell(age)), line(arc, m.ICE[2], 8 * swell(age)))

    waves = group([wave(phase(t, i * .17, .66 + i * .17)) for i in range(3)])
    paw = group(
        path('M0-4C10-4 22 12 17 19S6 21 0 21-12 26-17 19-10-4 0-4Z', '#fff', **edged(3, m.ICE[0])),
        [oval(x, y, 6, 8.5, '#fff', **edged(3, m.ICE[0])) for x, y in ((-23, -6), (-9, -20), (9, -20), (23, -6))])
    return group(group(waves, turn=-20), group(group(waves, size=(-1, 1)), turn=20),
                 group(paw, at=(0, -14 * t), size=1.15 * swell(t)))


def bite(t):
    gap = 34 * (1 - ease_out(phase(t, 0, .45)))
    jaw = path('M-46-8Q0-50 46-8L36 14 26-12 14 2 0-16-14 2-26-12-36 14Z', '#fff', **edged(3, m.ICE[0]))
    return group(m.rays(phase(t, .35, 1), 85, m.ICE, 6),
                 group(group(jaw, at=(0, -gap - 8)), group(jaw, at=(0, gap + 8), size=(.86, -.86)),
                       opacity=1 - phase(t, .65, 1.1)))


def ambush_smoke(t):
    eye = path('M10 4 40-12Q38 12 10 4Z', '#ffe45c', **edged(2, m.SHADOW[0]))
    return group(m.billow(t, 130, m.SHADOW, 9),
                 group(eye, group(eye, size=(-1, 1)), at=(0, -20), size=(1, swell(phase(t, .1, .7), .4))))


def frost(t):
    spikes = [
        group(m.shard(m.ICE), at=(x, y - 12), turn=-90 + x * .55, size=k) for angle, k in m.scattered(9)
        for x, y in [polar(56, angle, .55)] if y > -14
    ]
    return group(group(glow(85, m.ICE[2], .75), size=(1, .6)), spikes, m.rising(t, m.snowflake(), 52, 140, 4, size=.7))


def ice_hit(t):
    return m.flash(phase(t, -.1, .7), 62, m.ICE, 6) + m.debris(t, 88, m.shard(m.ICE), 7, size=.8)


def muzzle_flash(t):
    return group(group(m.billow(t, 44, m.SMOKE, 6), at=(35 + 45 * t, 0)),
                 group(m.flash(phase(t, -.15, .6), 50, m.GOLD, 7), at=(46, 0), size=(1.45, .75)))


def ricochet(t):
    return group(m.ring(t, 58, m.SHADOW[1:] + ('#fff', ), 14, 1), m.rays(t, 95, m.SPIRIT, 7),
                 group(m.twinkle(m.SPIRIT), turn=90 * t, size=2.7 * swell(t)))


def critical_slash(t):
    return group(m.rays(phase(t, .2, 1), 130, m.GOLD), group(m.slash(phase(t, 0, .85), 125, m.RAGE), turn=42),
                 group(group(m.slash(phase(t, .15, 1), 125, m.RAGE), size=(-1, 1)), turn=-42))


def explosion(t, radius):
    return group(
        m.ring(t, radius * 1.15, m.FIRE, 30),
        group(m.billow(phase(t, .12, 1), radius * .95, m.SOOT, 9, 7, .5),
              m.billow(phase(t, 0, .8), radius * .88, m.FIRE, 9), m.flash(phase(t, 0, .35), radius, m.GOLD, 11),
              at=(0, -radius * .15)))


def meteor_blast(t):
    return explosion(t, 200) + m.debris(t, 250, m.pebble(2), 9, size=1.6, fall=.7, spin=260)


def fire_blast(t):
    places = sorted((polar(150 * ease_out(t), angle, m.GROUND) + (k, ) for angle, k in m.scattered(11)),
                    key=lambda p: p[1])
    flames = [(y, group(m.flame(m.FIRE, 14 * sin(t * 14 + x)), at=(x, y + 14), size=k * swell(t, .4)))
              for x, y, k in places]
    return group([flame for y, flame in flames if y < 0], explosion(t, 135), [flame for y, flame in flames if y >= 0])


def bloodlust(t):
    """Golden and open in the middle: a red ring would pass for the red side's."""
    tooth = path('M80-15 112 0 80 15Q85 0 80-15Z', m.GOLD[2], **edged(3, m.GOLD[0]))
    return group(group([group(tooth, turn=36 * (i + t)) for i in range(10)], size=(1, m.GROUND)),
                 m.rising(t, m.chevron(m.GOLD), 72, 190, 2, size=1.15))


def blood_drain(t):
    drops = [
        group(m.drop(), at=polar(100 * k * (1 - t ** 1.5), angle + 70 * t), turn=angle + 70 * t + 160,
              size=1.15 * k * swell(t)) for angle, k in m.scattered(7)
    ]
    fangs = [path(f'M{x - 11}-30Q{x}-38 {x + 11}-30L{x * .85} 10Z', '#fff', **edged(3, INK)) for x in (-20, 20)]
    return group(glow(70, m.BLOOD[2], .7 * swell(t, .6)), drops,
                 group(fangs, at=(0, -24 + 34 * ease_out(phase(t, 0, .4))), size=swell(phase(t, 0, .8))))


def snow_burst(t):
    return group(m.ring(t, 225, m.ICE, 30), m.skirt(t, 190, m.SNOW, 18), m.debris(t, 215, m.shard(m.ICE), 10, size=1.4),
                 group(m.billow(t, 140, m.SNOW), at=(0, -25)), m.debris(t, 185, m.snowflake(), 7, 5, 1.3, .6, 150))


# Name: (drawing, number of frames).
SEQUENCES = {
    'Smash': (smash, 8),
    'ThunderClap': (thunder_clap, 10),
    'Heal': (heal, 10),
    'Frenzy': (frenzy, 8),
    'ShieldBlock': (shield_block, 8),
    'SpearThrust': (spear_thrust, 6),
    'ChargeTrail': (charge_trail, 8),
    'Howl': (howl, 10),
    'Bite': (bite, 6),
    'AmbushSmoke': (ambush_smoke, 10),
    'Frost': (frost, 8),
    'IceHit': (ice_hit, 6),
    'MuzzleFlash': (muzzle_flash, 6),
    'Ricochet': (ricochet, 6),
    'CriticalSlash': (critical_slash, 8),
    'MeteorBlast': (meteor_blast, 10),
    'Bloodlust': (bloodlust, 8),
    'FireBlast': (fire_blast, 10),
    'BloodDrain': (blood_drain, 8),
    'SnowBurst': (snow_burst, 10),
}
