"""Abilities as they take effect, and missiles as they burst."""

from foley import (blade, blast, bubble, chimes, clang, drum, flame, knock, puff, rubble, rustle, shards, thud, voice,
                   whoosh, zap)
from synth import after, decay, mix, noise, room, series, swell, tone

# These come with nearly every blow, so they are short and stay in the background.
FREQUENT = {
    "Abil_Pavise": lambda: mix(clang(560, 0.25), after(0.02, 0.4 * tone(0.2, [3200, 1900]) * decay(0.2))),
    "Abil_Spearman": lambda: mix(puff(0.1, [6000, 1500], 0.8), thud(0.22, 95), 0.4 * clang(1300, 0.2)),
    "Abil_WolfPack": lambda: series(0.1, [voice(0.13, [pitch, pitch * 1.4, pitch], "rau", 0.85, 0.6)
                                          for pitch in (260, 320)]),
    "Abil_IceArrow": lambda: mix(shards(0.2, 10), 0.6 * puff(0.3, [7000, 3500], 0.7), 0.4 * chimes("B6 E6", 0.04, 0.3)),
    "Abil_Ricochet": lambda: mix(clang(2100, 0.16), 0.5 * tone(0.24, [2900, 1500], (1, 0.2)) * decay(0.24)),
    "Abil_SuckBlood": lambda: mix(series(0.05, map(bubble, (380, 300, 240, 340))),
                                  0.4 * noise(0.25, [700, 2400], 0.5) * swell(0.25)),
    "Blast_spirit": lambda: mix(zap(0.2, [1400, 300]), 0.6 * thud(0.12, 150)),
}

RARE = {
    "Abil_ThunderClap": lambda: mix(blast(0.8, 52), 0.5 * zap(0.25, [2200, 300]), after(0.08, 0.35 * rubble(0.5, 18))),
    "Abil_Nourish": lambda: mix(chimes("D5 F#5 A5 D6 E6", 0.065), 0.2 * rustle(0.4),
                                0.25 * tone(0.7, 293.7, (1, 0.4, 0.3)) * swell(0.7, 0.3)),
    "Abil_Frenzy": lambda: mix(voice(0.45, [140, 220, 240], "rra", 1, 0.9, peak=0.6), 0.5 * flame(0.5, [300, 1200]),
                               series(0.16, [0.7 * thud(0.14, 75)] * 2)),
    "Abil_Charge": lambda: mix(blast(0.45, 75), 0.7 * clang(480, 0.4), 0.6 * knock(260),
                               after(0.05, 0.4 * whoosh(0.4, 1300, 0.3))),
    "Abil_Ambush": lambda: mix(0.7 * whoosh(0.15, 2400, 0.8), after(0.1, mix(
        0.8 * voice(0.35, [170, 120, 85], "aar", 1.05, 1), thud(0.2, 90),
        series(0.035, [puff(0.1, [4500, 1600], 0.7)] * 3)))),
    "Abil_Critical": lambda: mix(blade(2600, 0.3), after(0.08, mix(thud(0.18, 105), puff(0.08, 3500)))),
    "Abil_Bloodlust": lambda: mix(series(0.12, [drum(pitch, 0.28) for pitch in (120, 120, 88)]),
                                  0.3 * rustle(0.4, 6000), after(0.24, 0.6 * voice(0.3, [147, 165], "ea", 1.1, 0.3))),
    "Abil_SnowCrash": lambda: mix(blast(0.45, 85), 0.7 * shards(0.5, 28), 0.5 * puff(0.7, [6000, 2000], 1)),
    "Blast_meteor": lambda: mix(blast(0.6, 62), after(0.05, 0.4 * rubble(0.35, 12)), 0.35 * flame(0.55, 900)),
    "Blast_dragonfire": lambda: mix(0.7 * blast(0.4, 74), flame(0.65, [1500, 600, 350], 0.1)),
}


def clips():
    yield from ((name, -23, lambda make=make: room(make(), 0.15)) for name, make in FREQUENT.items())
    yield from ((name, -17, lambda make=make: room(make())) for name, make in RARE.items())
