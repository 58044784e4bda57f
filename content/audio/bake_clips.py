"""Bakes every clip. Each module of clips/ yields a clip's name, its loudness in dB and a function that makes it."""

import synth
from clips import abilities, deaths, impacts, interface, units
from kit.sheet import BAKED
from mastering import finished_clip, write_wav

SOUNDS = BAKED / "audios" / "sounds"


def main():
    for old in SOUNDS.glob("*.wav"):
        old.unlink()
    for module in (interface, units, impacts, abilities, deaths):
        for name, decibels, make in module.clips():
            synth.seed(name)
            write_wav(SOUNDS / f"{name}.wav", finished_clip(make(), synth.RATE, decibels), synth.RATE)


if __name__ == "__main__":
    main()
