"""Plays the ABC scores of scores/ on a General MIDI sound font.

Every voice is rendered alone and set to the loudness in its "% level" line (dB, while it plays), so the balance does
not depend on how loud each of the sound font's instruments happens to be.
"""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from mastering import power_over_time

SCORES = Path(__file__).parent / "scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def tunes(file):
    """The text of each tune in a file, by title."""
    texts = re.split(r"(?m)^(?=X:)", (SCORES / file).read_text())[1:]
    return {re.search(r"(?m)^T:(.*)", text)[1]: text for text in texts}


def seconds_of(tune):
    """The written length of a tune in 4/4, without the ringing of its last notes."""
    _, voices = _parts(tune)
    bars = {voice.count("|") for voice in voices}
    if len(bars) != 1:
        raise ValueError(f"the voices differ in length: {sorted(bars)} bars")
    return bars.pop() * 4 * 60 / int(re.search(r"(?m)^Q:1/4=(\d+)", tune)[1])


def play(tune, rate):
    """The tune as rows of left and right samples."""
    header, voices = _parts(tune)
    stems = []
    for voice in voices:
        stem = _synthesise(header + re.sub(r"^V:.*", "V:1", voice), rate)
        power = power_over_time(stem.mean(axis=1), rate)
        playing = power[power > power.max() / 30].mean()
        stems.append(stem / playing**0.5 * 10 ** (float(re.search(r"% level (\S+)", voice)[1]) / 20))
    length = max(map(len, stems))
    return sum(np.pad(stem, ((0, length - len(stem)), (0, 0))) for stem in stems)


def _parts(tune):
    header, *voices = re.split(r"(?m)^(?=V:)", tune)
    return header, voices


def _synthesise(abc, rate):
    with tempfile.TemporaryDirectory() as folder:
        text, midi, samples = (Path(folder) / name for name in ("voice.abc", "voice.mid", "voice.raw"))
        text.write_text(abc)
        # The converter reports a bar of the wrong length and carries on.
        report = subprocess.run(["abc2midi", text, "-o", midi], capture_output=True, text=True, check=True).stdout
        if re.search("Error|Warning", report):
            raise ValueError(report + abc)
        reverb = [f"-osynth.reverb.{setting}" for setting in ("room-size=0.65", "damp=0.4", "width=1", "level=0.7")]
        subprocess.run(["fluidsynth", "-niq", "--chorus=0", *reverb, f"--sample-rate={rate}", "--audio-file-type=raw",
                        "--audio-file-format=float", f"--fast-render={samples}", SOUND_FONT, midi], check=True)
        return np.fromfile(samples, np.float32).reshape(-1, 2).astype(float)
