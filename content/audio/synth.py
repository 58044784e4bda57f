"""Signal building blocks. A sound is an array of samples; every generator's peak is 1, so gains read as a balance."""

import zlib

import numpy as np
from scipy import signal

RATE = 32000

_chance = np.random.default_rng()


def seed(name):
    """Makes what follows depend on this name alone, so that changing one clip leaves the others as they were."""
    global _chance
    _chance = np.random.default_rng(zlib.crc32(name.encode()))


def uniform(low, high):
    return _chance.uniform(low, high)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def normalised(sound):
    return sound / np.abs(sound).max()


def glide(seconds, points):
    """A positive value that moves through evenly spaced points at a steady ratio, or stays at a single one."""
    points = np.atleast_1d(points)
    return np.exp(np.interp(times(seconds), np.linspace(0, seconds, len(points)), np.log(points)))


def decay(seconds, attack=0.002):
    """The envelope of something struck: a quick rise, then a fall that reaches silence at the end."""
    t = times(seconds)
    return np.minimum(t / attack, 1) * np.exp(-5 * t / seconds) * (1 - (t / seconds) ** 4)


def swell(seconds, peak=0.5):
    """An envelope that rises from silence and returns to it, loudest at this fraction of its length."""
    return np.sin(np.interp(times(seconds), [0, peak * seconds, seconds], [0, np.pi / 2, np.pi])) ** 2


def wander(seconds, rate):
    """A smooth random movement within -1..1 that turns about `rate` times a second."""
    points = _chance.uniform(-1, 1, int(seconds * rate) + 2)
    return np.interp(times(seconds), np.linspace(0, seconds, len(points)), points)


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def tone(seconds, pitch, harmonics=(1,)):
    angle = phase(glide(seconds, pitch))
    return normalised(sum(gain * np.sin(angle * number) for number, gain in enumerate(harmonics, 1)))


def noise(seconds, centre, octaves=1.5):
    """A band of noise, whose centre may glide."""
    size = len(times(seconds))
    frequencies, moments, spectrum = signal.stft(_chance.standard_normal(size + 512), RATE, nperseg=512)
    centres = np.interp(moments, times(seconds), glide(seconds, centre))
    distance = np.log2(np.maximum(frequencies, 20)[:, None] / centres) / octaves
    return normalised(signal.istft(spectrum * np.exp(-2 * distance**2), RATE)[1][:size])


def ring(seconds, pitch, partials):
    """A struck body. Each partial is a frequency ratio and a gain; the higher ones die sooner."""
    def partial(ratio, gain):
        length = seconds / ratio**0.5
        return gain * tone(length, pitch * ratio) * decay(length, 0.0007)

    return normalised(mix(*(partial(ratio, gain) for ratio, gain in partials if pitch * ratio < RATE * 0.45)))


def mix(*sounds):
    total = np.zeros(max(map(len, sounds)))
    for sound in sounds:
        total[: len(sound)] += sound
    return total


def after(seconds, sound):
    return np.concatenate([np.zeros(round(seconds * RATE)), sound])


def series(gap, sounds):
    return mix(*(after(gap * index, sound) for index, sound in enumerate(sounds)))


def scatter(seconds, count, grain):
    """Many small sounds, thinning and fading as time passes. `grain` makes a new one on each call."""
    moments = [uniform(0, 1) ** 1.6 for _ in range(count)]
    return normalised(mix(*(after(at * seconds, grain() * uniform(0.4, 1) * (1 - 0.8 * at)) for at in moments)))


def drive(sound, amount):
    """Saturates, which also gives a deep sound the overtones that a small speaker needs."""
    return normalised(np.tanh(normalised(sound) * amount))


def room(sound, seconds=0.3, wet=0.2):
    echoes = after(0.012, noise(seconds, [2200, 700], 3) * decay(seconds, 0.01))
    return mix(sound, wet * signal.fftconvolve(sound, echoes / np.linalg.norm(echoes)))
