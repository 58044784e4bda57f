"""Bakes one looping piece: bake_music.py Home"""

import subprocess
import sys

import score
from kit.sheet import BAKED, SCRATCH
from mastering import finished_loop, write_wav

RATE = 44100
DECIBELS = -21


def main(title):
    tune = score.tunes(f"{title.lower()}.abc")[title]
    wav = SCRATCH / f"Music{title}.wav"
    write_wav(wav, finished_loop(score.play(tune, RATE), RATE, score.seconds_of(tune), DECIBELS), RATE)
    ogg = BAKED / "audios" / "sounds" / f"Music{title}.ogg"
    ogg.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--quality=4.5", "--serial=1", f"--output={ogg}", wav], check=True)


if __name__ == "__main__":
    main(sys.argv[1])
