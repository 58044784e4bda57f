"""A fallen fighter turns back to stone and crumbles."""

from foley import blast, chimes, clack, clang, creak, flap, jingle, puff, rubble, rustle, shards, thud, voice
from synth import after, mix, room


def crumble(seconds, pitch):
    return mix(thud(seconds / 2, pitch), 0.8 * clack(pitch * 5, 0.1), 0.3 * puff(seconds, 1200, 2),
               0.7 * rubble(seconds, int(seconds * 50), pitch * 8))


def fall(cry, seconds=0.3, pitch=125):
    return mix(cry, after(0.12, 0.8 * crumble(seconds, pitch)))


DEATHS = {
    "man": lambda: fall(voice(0.28, [175, 150, 95], "aou", 1, 0.3)),
    "woman": lambda: fall(voice(0.26, [380, 330, 230], "aao", 0.84)),
    "armour": lambda: fall(mix(0.7 * voice(0.22, [150, 100], "ou"), after(0.1, clang(520)), 0.4 * jingle(0.4, 10))),
    "beast": lambda: fall(voice(0.26, [620, 820, 380], "iau", 0.8, 0.15)),
    "giant": lambda: fall(voice(0.55, [105, 85, 48], "aou", 1.35, 0.7), 0.6, 62),
    "tree": lambda: fall(mix(creak(0.5, [80, 18], 240), 0.4 * rustle(0.6)), 0.55, 70),
    "dragon": lambda: fall(voice(0.6, [280, 200, 80], "eaou", 1.2, 0.9, 0.4), 0.55, 68),
    "bat": lambda: fall(mix(voice(0.18, [2200, 900], "ie", 0.5, 0.3), 0.5 * flap(900)), 0.2, 190),
    "snow": lambda: mix(thud(0.16, 120), rustle(0.3, 1600), 0.3 * shards(0.25, 6)),
}


def nexus():
    return room(mix(blast(1.3, 48), 0.8 * shards(1, 70), after(0.15, 0.5 * rubble(0.9, 36, 600)),
                    0.4 * chimes("A6 F6 D6 A5 F5 D5", 0.08, 0.7)), 0.6, 0.3)


def clips():
    yield from ((f"Die_{kind}", -20, lambda make=make: room(make(), 0.2)) for kind, make in DEATHS.items())
    yield "Die_nexus", -13, nexus
