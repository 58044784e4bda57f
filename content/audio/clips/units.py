"""What each unit sounds like as it comes alive, strikes and moves."""

from functools import partial

from foley import (blade, blast, bubble, chimes, clack, clang, creak, drum, flame, flap, jingle, knock, puff, rustle,
                   shards, thud, twang, voice, whoosh, zap)
from synth import after, drive, mix, room, series, uniform


def hooves(count, gap):
    return series(gap, [knock(uniform(480, 700), 0.07) for _ in range(count)])


def crunch(seconds):
    return mix(rustle(seconds, 1700), 0.5 * puff(seconds, 600))


BIRTHS = {
    "ogre": lambda: mix(0.7 * thud(0.3, 60), voice(0.8, [70, 105, 92, 60], "uaao", 1.35, 0.8)),
    "tauren": lambda: mix(0.6 * puff(0.16, 900), after(0.1, voice(0.75, [85, 128, 132, 88], "uuoo", 1.25, 0.35))),
    "treant": lambda: mix(creak(0.7, [22, 70, 35], 260), 0.4 * rustle(0.6), 0.5 * voice(0.7, [58, 66, 52], "uo", 1.5)),
    "berserker": lambda: mix(voice(0.6, [150, 225, 215, 160], "raaa", 1, 0.6), 0.4 * clang(900)),
    "royalguard": lambda: mix(blade(1700), after(0.12, 0.8 * voice(0.24, [150, 172, 130], "ou")), 0.3 * jingle(0.2, 6)),
    "spartan": lambda: mix(series(0.14, [mix(clang(420, 0.2), thud(0.1, 130)) * 0.5] * 2),
                           after(0.26, voice(0.3, [140, 175, 135], "ao", 1.05, 0.25))),
    "knight": lambda: mix(0.6 * hooves(3, 0.08), 0.3 * jingle(0.3, 7), after(0.1, voice(
        0.6, [600, 1050, 880, 1000, 760, 880, 620, 740, 500, 580, 380], "iea", 0.95, 0.3))),
    "wolf": lambda: voice(0.75, [330, 520, 560, 545, 440], "auuu", 0.8, breath=0.05, peak=0.35),
    "werewolf": lambda: mix(0.7 * voice(0.35, [75, 95], "rr", 1.1, 1),
                            after(0.2, voice(0.65, [190, 340, 350, 260], "aouu", 1, 0.3))),
    "archer": lambda: mix(0.6 * creak(0.25, [50, 130], 700), after(0.15, voice(0.2, [330, 390, 320], "ae", 0.82)),
                          after(0.2, 0.3 * chimes("E6 B6", 0.05, 0.3))),
    "rifleman": lambda: mix(series(0.13, [mix(clack(pitch), 0.6 * clang(pitch * 1.5, 0.09)) for pitch in (900, 1300)]),
                            after(0.25, 0.8 * voice(0.2, [135, 150, 110], "uo"))),
    "huntress": lambda: mix(0.6 * blade(2500), after(0.08, voice(0.3, [290, 400, 340], "iaa", 0.85, 0.1))),
    "rogue": lambda: mix(0.7 * whoosh(0.25, 1200), after(0.1, blade(2900, 0.2)), after(0.22, 0.8 * blade(3300, 0.25))),
    "firemage": lambda: mix(flame(0.6, [300, 1400, 700], 0.4), after(0.15, 0.4 * chimes("D5 F5 A5", 0.06, 0.4))),
    "shaman": lambda: mix(series(0.16, [0.7 * drum(130, 0.2)] * 2), 0.4 * rustle(0.4, 6000),
                          after(0.1, 0.8 * voice(0.55, [110, 112, 147, 146], "oeao", 1.1, 0.2))),
    "reddragon": lambda: mix(0.7 * flap(300, 0.3), after(0.1, mix(voice(0.8, [130, 260, 220, 110], "reaa", 1.2, 1, 0.5),
                                                                  0.4 * flame(0.8, 500)))),
    "bat": lambda: mix(0.5 * series(0.09, [flap(900, 0.09)] * 4),
                       series(0.13, [voice(0.11, [1500, 2300, 1700], "ie", 0.5, 0.3) for _ in range(2)])),
    "snowman": lambda: mix(0.7 * crunch(0.2), 0.25 * shards(0.4, 8),
                           after(0.1, series(0.14, [voice(0.13, [pitch, pitch * 0.85], "ou", 0.8)
                                                    for pitch in (260, 330)]))),
}

# Each is made twice, at two pitches `p`, so that a rank of one kind does not strike in unison.
ATTACKS = {
    "ogre": lambda p: mix(whoosh(0.38, 420 * p), 0.7 * voice(0.28, [95 * p, 70 * p], "uo", 1.35, 0.7)),
    "tauren": lambda p: mix(whoosh(0.36, 520 * p), 0.7 * voice(0.26, [115 * p, 85 * p], "ou", 1.25, 0.4, 0.6)),
    "treant": lambda p: mix(0.7 * creak(0.2, [40, 90], 300 * p), whoosh(0.36, 480 * p), 0.3 * rustle(0.3)),
    "berserker": lambda p: mix(whoosh(0.22, 1100 * p), 0.6 * voice(0.18, [200 * p, 160 * p], "aa", 1, 0.5)),
    "royalguard": lambda p: mix(whoosh(0.22, 1500 * p), 0.25 * blade(1900 * p, 0.2)),
    "spartan": lambda p: mix(whoosh(0.16, 1800 * p, 0.75), 0.4 * voice(0.12, [165 * p, 135 * p], "au", breath=0.5)),
    "knight": lambda p: mix(whoosh(0.26, 950 * p, 0.7), 0.35 * jingle(0.18, 6)),
    "wolf": lambda p: mix(voice(0.16, [240 * p, 330 * p, 190 * p], "rau", 0.85, 0.8), after(0.13, 0.6 * clack(1500))),
    "werewolf": lambda p: mix(0.8 * voice(0.26, [110 * p, 150 * p, 95 * p], "rar", 1.05, 1), whoosh(0.22, 2200 * p)),
    "archer": lambda p: mix(twang(175 * p, 0.2), 0.6 * whoosh(0.2, 3200 * p, 0.25)),
    "rifleman": lambda p: room(drive(mix(puff(0.2, [3200 * p, 500], 2.2), 0.6 * thud(0.14, 130 * p)), 3), 0.3, 0.3),
    "huntress": lambda p: series(0.06, [whoosh(0.1, 2300 * p) * gain for gain in (1, 0.8, 0.55, 0.3)]),
    "rogue": lambda p: mix(whoosh(0.11, 3000 * p), after(0.07, 0.8 * whoosh(0.11, 3800 * p))),
    "firemage": lambda p: mix(flame(0.38, [400 * p, 1500 * p, 900]), 0.4 * thud(0.12, 150)),
    "shaman": lambda p: room(mix(0.6 * zap(0.22, [500 * p, 1300 * p]), 0.7 * bubble(300 * p, 0.2)), 0.15),
    "reddragon": lambda p: mix(flame(0.45, [900 * p, 500, 300]), 0.5 * voice(0.3, [150 * p, 100], "ao", 1.2, 1, 0.8)),
    "bat": lambda p: mix(voice(0.12, [1900 * p, 1300 * p], "ie", 0.5, 0.5), 0.6 * flap(1100, 0.1)),
    "snowman": lambda p: mix(whoosh(0.2, 900 * p), 0.6 * crunch(0.14)),
}

STEPS = {
    "giant": lambda: mix(0.8 * blast(0.22, 55), thud(0.24, 62)),
    "roots": lambda: mix(thud(0.2, 75), 0.5 * knock(190), 0.25 * rustle(0.16)),
    "armour": lambda: mix(thud(0.08, 140), 0.45 * jingle(0.08, 4)),
    "boot": lambda: mix(thud(0.07, 150), 0.5 * rustle(0.05, 1800)),
    "hoof": lambda: mix(hooves(2, 0.07), 0.5 * thud(0.08, 140)),
    "paw": lambda: series(0.05, [mix(puff(0.05, 450), 0.25 * puff(0.02, 3000)) * gain for gain in (1, 0.6)]),
    "snow": lambda: crunch(0.11),
    "wing_big": lambda: flap(320, 0.3),
    "wing_small": lambda: flap(950, 0.11),
}


def clips():
    for unit, make in BIRTHS.items():
        yield f"Born_{unit}", -19, lambda make=make: room(make(), 0.25, 0.18)
    for unit, make in ATTACKS.items():
        for take, pitch in enumerate((1, 1.14), 1):
            yield f"Attack_{unit}{take}", -22, partial(make, pitch)
    yield from ((f"Step_{kind}", -30, make) for kind, make in STEPS.items())
