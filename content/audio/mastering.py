"""Brings sounds to a chosen loudness without clipping or clicks."""

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

CEILING = 10 ** (-1.5 / 20)


def power_over_time(sound, rate):
    """Mean power over a sliding tenth of a second, discounting the bass as the ear does."""
    heard = signal.sosfilt(signal.butter(1, 200, "highpass", fs=rate, output="sos"), sound)
    return ndimage.uniform_filter1d(heard**2, rate // 10, mode="constant")


def limited(sound, rate):
    """Turns the gain down smoothly round each peak above the ceiling. The ends count as joined, for loops."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    reach = rate // 125
    gain = ndimage.minimum_filter1d(CEILING / np.maximum(peaks, CEILING), 2 * reach + 1, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(gain, reach, mode="wrap")).T


def finished_clip(sound, rate, decibels):
    """Cut to what can be heard, silent at both ends, with its loudest moment at this level."""
    sound = signal.sosfilt(signal.butter(2, 45, "highpass", fs=rate, output="sos"), sound)
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() / 100)
    sound = sound[audible[0] : audible[-1]]
    sound = limited(sound * 10 ** (decibels / 20) / power_over_time(sound, rate).max() ** 0.5, rate)
    fade_in, fade_out = rate // 2000, len(sound) // 8
    return sound * np.interp(range(len(sound)), [0, fade_in, len(sound) - fade_out, len(sound) - 1], [0, 1, 1, 0])


def finished_loop(sound, rate, seconds, decibels):
    """A loop of this length and mean level: what rings on past the end sounds over the beginning."""
    length = round(seconds * rate)
    sound = np.pad(sound, ((0, -len(sound) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)
    return limited(sound * 10 ** (decibels / 20) / power_over_time(sound.mean(axis=1), rate).mean() ** 0.5, rate)


def write_wav(path, sound, rate):
    path.parent.mkdir(parents=True, exist_ok=True)
    wavfile.write(path, rate, np.round(sound * 32767).astype(np.int16))
