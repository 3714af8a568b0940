#!/usr/bin/env python3
"""Renders the music and every sound effect into art/sounds/. Run: tools/sounds/render.py

Needs the Debian packages python3, fluidsynth, fluid-soundfont-gm and vorbis-tools.
"""

import math
import subprocess
import sys
import tempfile
from array import array
from itertools import accumulate
from pathlib import Path

sys.dont_write_bytecode = True

import effects
import music
from effects import RATE

HERE = Path(__file__).resolve().parent
SOUNDS = HERE.parents[1] / "art" / "sounds"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
HALL = {"room-size": 0.8, "damp": 0.4, "width": 0.9, "level": 0.7}

# RMS levels in dB below full scale. The game plays effects at 0.4 (-8 dB) and the music at 1.0,
# so the music is mastered quietly to lie beneath them.
EFFECT_LEVEL = -16  # of an effect's loudest twentieth of a second
MUSIC_LEVEL = -32  # of the whole piece


def loudest_power(samples, window):
    energy = list(accumulate((sample * sample for sample in samples), initial=0))
    return max(after - before for before, after in zip(energy, energy[window:])) / window


def write_ogg(name, samples, channels, level, window):
    """Encodes `samples` so that the loudest `window` of them has the RMS `level`."""
    gain = 32767 * 10 ** (level / 20) / math.sqrt(loudest_power(samples, window))
    pcm = array("h", (round(sample * gain) for sample in samples))  # raises rather than clips
    command = ["oggenc", "--quiet", "--quality=3", "--serial=1", "--raw", f"--raw-rate={RATE}"]
    command += [f"--raw-chan={channels}", f"--output={SOUNDS / name}.ogg", "-"]
    subprocess.run(command, input=pcm.tobytes(), check=True)


def perform(bars):
    """The piece and the hall's ringing after it, as interleaved stereo samples."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "music.mid"), Path(folder, "music.raw")
        midi.write_bytes(music.midi_file(bars))
        command = ["fluidsynth", "-niq", "--chorus=no", f"--sample-rate={RATE}"]
        for setting, value in HALL.items():
            command += ["-o", f"synth.reverb.{setting}={value}"]
        command += ["-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi]
        subprocess.run(command, check=True)
        return array("f", raw.read_bytes())


def fold(samples, length):
    """Lays what sounds past `length` over the start, so that the loop has no seam."""
    loop = samples[:length]
    for i, sample in enumerate(samples[length:]):
        loop[i] += sample
    return loop


def main():
    SOUNDS.mkdir(exist_ok=True)
    for name, samples in effects.all_effects().items():
        write_ogg(name, samples, 1, EFFECT_LEVEL, RATE // 20)
    bars = music.read_score((HERE / "score.txt").read_text())
    loop = fold(perform(bars), 2 * round(music.seconds_of(bars) * RATE))
    write_ogg("bgSound", loop, 2, MUSIC_LEVEL, len(loop))


if __name__ == "__main__":
    main()
