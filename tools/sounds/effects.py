"""The sound effects, built from struck things and rubbed air. A sound is a list of samples.

The pitched ones keep to E, G, A, B and D, so that they agree with the music.
"""

import math
import random

RATE = 44100
LEAD_IN = 0.006  # seconds of silence, since the encoder smears an attack backwards

# How a material rings: (multiple of the pitch, strength, share of the ringing time).
WOOD = ((1, 1, 1), (2.57, 0.45, 0.5), (4.2, 0.2, 0.3), (6.3, 0.08, 0.2))
METAL = ((1, 1, 1), (1.51, 0.7, 0.8), (2.32, 0.5, 0.6), (3.17, 0.25, 0.4))
CHIME = ((1, 1, 1), (2, 0.18, 0.6), (4, 0.07, 0.25))


def times(seconds):
    return [i / RATE for i in range(round(seconds * RATE))]


def onset(t):
    """Rounds off the first two milliseconds, which would otherwise click."""
    return math.sin(min(t / 0.002, 1) * math.pi / 2) ** 2


def strike(material, hertz, seconds):
    """A struck thing that has died away, by 60 dB, after `seconds`."""

    def ring(t):
        return sum(
            strength * math.sin(math.tau * hertz * multiple * t) * 1000 ** (-t / (seconds * share))
            for multiple, strength, share in material
        )

    return [onset(t) * ring(t) for t in times(seconds)]


def droplet(from_hertz, to_hertz, seconds):
    """A round tone that bends quickly from one pitch to another."""
    samples, phase = [], 0
    for t in times(seconds):
        phase += math.tau * (to_hertz + (from_hertz - to_hertz) * math.exp(-t / 0.02)) / RATE
        samples.append(onset(t) * math.sin(phase) * 1000 ** (-t / seconds))
    return samples


def rub(from_hertz, to_hertz, seconds, grain=0.0):
    """A band of noise that swells and fades as it glides; `grain` makes it judder."""
    noise = random.Random(from_hertz)
    samples, low, band, smooth = [], 0, 0, 0
    for t in times(seconds):
        done = t / seconds
        step = 2 * math.sin(math.pi * from_hertz * (to_hertz / from_hertz) ** done / RATE)
        low += step * band
        band += step * (noise.uniform(-1, 1) - low - 0.4 * band)
        smooth += step * (band - smooth)
        judder = 1 + grain * math.sin(math.tau * (28 + 20 * done) * t)
        samples.append(smooth * judder * math.sin(math.pi * done) ** 1.5)
    return samples


def mix(*parts):
    """Adds up parts given as (start in seconds, gain, sound), and fades the very end."""
    total = []
    for start, gain, sound in parts:
        first = round((LEAD_IN + start) * RATE)
        total += [0] * (first + len(sound) - len(total))
        for i, sample in enumerate(sound, first):
            total[i] += gain * sample
    return [sample * onset((len(total) - 1 - i) / RATE / 10) for i, sample in enumerate(total)]


def all_effects():
    """Each sound id's samples."""
    return {
        # A find: four chimes going up.
        "itemcollect": mix(
            (0, 0.7, strike(CHIME, 784, 0.5)),
            (0.06, 0.75, strike(CHIME, 988, 0.5)),
            (0.12, 0.8, strike(CHIME, 1319, 0.6)),
            (0.19, 0.7, strike(CHIME, 1976, 0.8)),
        ),
        # To another scene: two soft steps on boards.
        "but": mix(
            (0, 1, strike(WOOD, 247, 0.16)),
            (0, 0.9, rub(900, 500, 0.06)),
            (0.11, 0.7, strike(WOOD, 196, 0.2)),
            (0.11, 0.6, rub(800, 450, 0.07)),
        ),
        # A page's button: a droplet.
        "but1": mix((0, 1, droplet(392, 659, 0.2)), (0, 0.15, strike(WOOD, 1319, 0.04))),
        # A puzzle's button: a small switch going down and coming back.
        "but2": mix(
            (0, 1, strike(WOOD, 880, 0.14)),
            (0, 0.6, strike(WOOD, 330, 0.16)),
            (0.05, 0.35, strike(METAL, 1760, 0.06)),
        ),
        # An item fits: a latch drops, and two chimes agree.
        "fit": mix(
            (0, 0.35, strike(METAL, 1480, 0.06)),
            (0.07, 1, strike(WOOD, 196, 0.22)),
            (0.07, 0.3, strike(METAL, 1175, 0.12)),
            (0.15, 0.45, strike(CHIME, 659, 0.8)),
            (0.15, 0.35, strike(CHIME, 988, 0.8)),
        ),
        # Leaning in to a close-up: a rising breath.
        "short": mix((0, 1, rub(450, 1700, 0.2)), (0.11, 0.12, strike(CHIME, 1175, 0.25))),
        # Putting a thing away: a falling breath, and a lid.
        "close": mix((0, 1, rub(1500, 400, 0.17)), (0.13, 0.6, strike(WOOD, 165, 0.2))),
        # A drawer runs out and meets its stop.
        "draw": mix(
            (0, 0.2, strike(WOOD, 220, 0.08)),
            (0, 1.4, rub(260, 420, 0.5, grain=0.6)),
            (0, 0.3, rub(1100, 1600, 0.5, grain=0.4)),
            (0.44, 0.55, strike(WOOD, 147, 0.22)),
            (0.46, 0.08, strike(METAL, 1319, 0.12)),
        ),
    }
