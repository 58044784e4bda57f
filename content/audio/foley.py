"""The things that clips are layered from: blows, materials, air, fire and throats."""

import numpy as np
from synth import (RATE, after, decay, drive, glide, mix, noise, normalised, phase, ring, scatter, series, swell, times,
                   tone, uniform, wander)

WOOD = [(1, 1), (1.58, 0.6), (2.57, 0.5), (4.2, 0.25)]
PLATE = [(1, 0.8), (1.47, 1), (2.09, 0.7), (2.56, 0.8), (3.43, 0.5), (4.61, 0.4), (5.87, 0.3), (7.3, 0.2)]
STONE = [(1, 1), (1.31, 0.8), (1.93, 0.7), (2.71, 0.5), (3.6, 0.4)]
BELL = [(1, 1), (1.004, 0.5), (2, 0.35), (2.76, 0.25), (5.4, 0.1)]

# The first three resonances of each vowel, in an adult man's throat.
VOWELS = {"a": (730, 1090, 2440), "e": (530, 1840, 2480), "i": (300, 2200, 3000), "o": (500, 840, 2410),
          "u": (320, 800, 2240), "r": (490, 1350, 1690)}


def note(name):
    """The frequency of a note such as "F#5"."""
    step = "C D EF G A B".index(name[0]) + name.count("#")
    return 440 * 2 ** (int(name[-1]) - 4 + (step - 9) / 12)


def puff(seconds, centre, octaves=1.5):
    return noise(seconds, centre, octaves) * decay(seconds, 0.001)


def whoosh(seconds, centre, peak=0.55):
    path = [centre * 0.45, centre, centre * 0.5]
    return normalised(mix(noise(seconds, path, 0.5), 0.6 * noise(seconds, path, 1.6)) * swell(seconds, peak) ** 1.5)


def thud(seconds, pitch):
    body = tone(seconds, [pitch * 2, pitch, pitch * 0.8, pitch * 0.7, pitch * 0.6]) * decay(seconds)
    return drive(mix(body, 0.6 * puff(seconds * 0.6, pitch * 4)), 2)


def knock(pitch, seconds=0.12):
    return normalised(mix(ring(seconds, pitch, WOOD), 0.6 * puff(0.025, pitch * 4)))


def clang(pitch, seconds=0.35):
    return normalised(mix(ring(seconds, pitch, PLATE), 0.6 * puff(0.03, 5000)))


def clack(pitch, seconds=0.07):
    return normalised(mix(ring(seconds, pitch, STONE), puff(seconds, pitch * 2, 2)))


def chime(name, seconds=0.5):
    return ring(seconds, note(name), BELL)


def chimes(names, gap, seconds=0.5):
    return normalised(series(gap, [chime(name, seconds) for name in names.split()]))


def drum(pitch, seconds=0.35):
    skin = ring(seconds, pitch * 1.6, [(1, 1), (1.34, 0.7), (1.66, 0.5), (2.2, 0.4)])
    return normalised(mix(thud(seconds, pitch), 0.6 * skin, 0.4 * puff(0.04, 1600)))


def bubble(pitch, seconds=0.08):
    return tone(seconds, [pitch, pitch * 2.2], (1, 0.15)) * decay(seconds, 0.004)


def twang(pitch, seconds=0.25):
    string = ring(seconds, pitch, [(number, number**-0.8) for number in range(1, 14)])
    return normalised(mix(string, 0.5 * knock(pitch * 3, 0.05)))


def blade(pitch, seconds=0.35):
    """Steel drawn along steel."""
    return normalised(mix(0.7 * noise(seconds * 0.5, [3000, 7000], 0.7) * swell(seconds * 0.5, 0.7),
                          after(seconds * 0.3, ring(seconds, pitch, PLATE))))


def rubble(seconds, count, pitch=900):
    return scatter(seconds, count, lambda: clack(pitch * uniform(0.5, 1.8), uniform(0.03, 0.07)))


def shards(seconds, count):
    return scatter(seconds, count, lambda: ring(uniform(0.06, 0.18), uniform(2000, 5200), STONE))


def jingle(seconds, count):
    """Mail and buckles."""
    return scatter(seconds, count, lambda: clang(uniform(1600, 3400), 0.06))


def rustle(seconds, centre=3500):
    return scatter(seconds, int(seconds * 160), lambda: puff(0.02, centre * uniform(0.6, 1.5)))


def creak(seconds, rate, pitch):
    """Wood under strain: a train of tiny knocks, `rate` a second."""
    turns = phase(glide(seconds, rate) * (1 + 0.25 * wander(seconds, 30))) // (2 * np.pi)
    slips = np.diff(turns, prepend=0) * swell(seconds, 0.4)
    return normalised(np.convolve(slips, knock(pitch, 0.04)))


def flame(seconds, centre, peak=0.25):
    roar = noise(seconds, centre, 1.6) * (1 + 0.6 * wander(seconds, 45)) * swell(seconds, peak)
    crackle = scatter(seconds * 0.9, int(seconds * 30), lambda: puff(0.008, uniform(2000, 6000)))
    return normalised(mix(drive(roar, 2), 0.4 * crackle))


def blast(seconds, pitch):
    rumble = puff(seconds, [pitch * 24, pitch * 6, pitch * 3, pitch * 2], 2) * (1 + 0.4 * wander(seconds, 35))
    return drive(mix(0.7 * thud(seconds * 0.7, pitch), rumble, 0.5 * puff(0.05, 3000, 2)), 2.2)


def zap(seconds, pitch):
    spark = np.sin(phase(glide(seconds, pitch) * (1 + 0.3 * wander(seconds, 260))))
    return normalised(mix(drive(spark, 3) * decay(seconds), 0.7 * puff(seconds, [6000, 2500])))


def flap(pitch, seconds=0.16):
    return normalised(mix(whoosh(seconds, pitch, 0.4), after(seconds * 0.35, 0.6 * puff(seconds / 2, pitch * 0.6))))


def voice(seconds, pitch, vowels, size=1.0, growl=0.0, breath=0.15, peak=0.2):
    """A cry that passes through the vowels. A larger `size` is a deeper throat; `growl` (0..1) makes it rasp."""
    t = times(seconds)
    fundamental = glide(seconds, pitch) * (1 + 0.012 * np.sin(2 * np.pi * 6 * t) + 0.01 * wander(seconds, 70)
                                           + 0.09 * growl * wander(seconds, 190))
    paths = [[VOWELS[vowel][index] / size for vowel in vowels] for index in range(3)]
    formants = [(glide(seconds, path), gain, width / size)
                for path, gain, width in zip(paths, (1, 0.7, 0.35), (90, 120, 170))]

    angle = phase(fundamental)
    cords = np.zeros_like(t)
    for number in range(1, int(min(6000 / size, RATE * 0.45) / fundamental.max()) + 1):
        gain = sum(gain / (1 + ((fundamental * number - centre) / width) ** 2) for centre, gain, width in formants)
        cords += (gain + 0.12 / number) * np.sin(angle * number + uniform(0, 1.5)) / number**0.4
    rasp = 1 + growl * (0.5 * np.sin(angle / 2) + 0.6 * wander(seconds, 75))
    air = mix(*(gain * noise(seconds, path, 0.4) for path, gain in zip(paths, (1, 0.8, 0.5))))
    return drive((normalised(cords) + breath * air) * rasp, 1 + 2 * growl) * swell(seconds, peak) ** 0.6
