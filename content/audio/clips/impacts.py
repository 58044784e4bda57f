"""A hit is the weapon's own sound together with the answer of what it strikes."""

from functools import partial

from foley import bubble, clack, clang, flame, knock, puff, rubble, rustle, shards, thud, zap
from synth import after, drive, mix, normalised, room, series

# Each weapon's sound, and how high it makes the armour ring.
WEAPONS = {
    "body": (lambda: thud(0.14, 115), 0.75),
    "wood": (lambda: mix(knock(310), 0.7 * thud(0.13, 120)), 0.85),
    "claw": (lambda: series(0.025, [puff(0.07, [4200, 1800], 0.8) for _ in range(3)]), 1.25),
    "metal": (lambda: mix(puff(0.08, [5500, 2200], 1), 0.5 * clang(1850, 0.14)), 1.1),
    "stone": (lambda: mix(thud(0.2, 80), 0.8 * clack(430, 0.1)), 0.65),
    "element": (lambda: mix(flame(0.2, [1800, 600], 0.08), 0.3 * zap(0.1, [1200, 400])), 1),
}

ARMOURS = {
    "cloth": lambda p: mix(puff(0.11, 650 * p), 0.7 * thud(0.1, 160 * p), 0.3 * rustle(0.07, 2200)),
    "wood": lambda p: mix(knock(400 * p, 0.17), after(0.015, 0.35 * rustle(0.08, 2400))),
    "leather": lambda p: mix(puff(0.05, 1500 * p), thud(0.14, 135 * p)),
    "metal": lambda p: mix(clang(820 * p, 0.32), 0.4 * thud(0.08, 170)),
    "stone": lambda p: mix(clack(800 * p, 0.1), after(0.02, 0.4 * rubble(0.13, 6, 1500))),
    "element": lambda p: mix(puff(0.16, [2600 * p, 900]), 0.5 * bubble(260 * p), 0.4 * shards(0.08, 4)),
}


def impact(weapon, armour):
    strike, pitch = WEAPONS[weapon]
    return room(drive(mix(0.7 * normalised(strike()), normalised(ARMOURS[armour](pitch))), 1.8), 0.12, 0.15)


def clips():
    for weapon in WEAPONS:
        for armour in ARMOURS:
            yield f"Impact_{weapon}_{armour}", -21, partial(impact, weapon, armour)
