"""Performs score.txt: turns it into a MIDI file."""

import random
import re
import struct
from dataclasses import dataclass
from itertools import groupby

QUAVER = 240  # ticks
BAR = 6 * QUAVER
CROTCHET_SECONDS = 0.75
RING_OUT = 3 * BAR  # left after the last bar for the hall to fall silent
DYNAMICS = {"pp": 54, "p": 61, "mp": 67, "mf": 73}
HARP_ACCENTS = (6, -6, -2, -5, 0, -8)


@dataclass(frozen=True)
class Player:
    channel: int
    program: int  # General MIDI, from 0
    volume: int
    pan: int


HARP = Player(0, 46, 100, 46)
STRINGS = Player(1, 49, 54, 72)
CELLO = Player(2, 42, 54, 78)
CLARINET = Player(3, 71, 84, 70)
FLUTE = Player(4, 73, 84, 56)
CELESTA = Player(5, 8, 127, 82)
SOLOISTS = (CLARINET, FLUTE, CELESTA)  # in the order of the score's columns
PLAYERS = (HARP, STRINGS, CELLO, *SOLOISTS)


@dataclass
class Bar:
    velocity: int
    harp: list
    strings: list
    solos: list


def key_of(pitch):
    letter, sharp, octave = re.fullmatch(r"([A-G])(#?)(\d)", pitch).groups()
    return 12 * (int(octave) + 1) + "C D EF G A B".index(letter) + len(sharp)


def read_solo(text):
    """One bar of a solo part, as (key or None for a rest, ticks)."""
    words = (word.split(":") for word in text.split())
    notes = [(None if pitch == "r" else key_of(pitch), int(n) * QUAVER) for pitch, n in words]
    if notes and sum(ticks for _, ticks in notes) != BAR:
        raise ValueError(f"not a whole bar: {text.strip()}")
    return notes


def read_score(text):
    chords, bars = {}, []
    for line in text.splitlines():
        if not line or line.startswith("#"):
            continue
        head, *columns = line.split("|")
        kind, name = head.split()
        if kind == "chord":
            chords[name] = [[key_of(pitch) for pitch in column.split()] for column in columns]
        else:
            harp, strings = chords[columns[0].strip()]
            bars.append(Bar(DYNAMICS[name], harp, strings, [read_solo(c) for c in columns[1:]]))
    return bars


def held_notes(player, bars, keys_in):
    """Long notes, tied for as long as the next chord keeps them."""
    for key in sorted({key for bar in bars for key in keys_in(bar)}):
        start = 0
        for sounds, group in groupby(bars, lambda bar: key in keys_in(bar)):
            run = list(group)
            if sounds:
                yield player, start, len(run) * BAR, key, run[0].velocity
            start += len(run) * BAR


def notes_of(bars):
    """Every note, as (player, start, ticks, key, velocity)."""
    yield from held_notes(STRINGS, bars, lambda bar: bar.strings)
    yield from held_notes(CELLO, bars, lambda bar: bar.harp[:1])
    for number, bar in enumerate(bars):
        for beat, key in enumerate(bar.harp):
            # A string rings until it is plucked again or the bar ends.
            ticks = (bar.harp + [key]).index(key, beat + 1) * QUAVER - beat * QUAVER
            yield HARP, number * BAR + beat * QUAVER, ticks, key, bar.velocity + HARP_ACCENTS[beat]
        for player, solo in zip(SOLOISTS, bar.solos):
            start = number * BAR
            for key, ticks in solo:
                if key is not None:
                    yield player, start, ticks, key, bar.velocity + 2 * ticks // QUAVER
                start += ticks


def events_of(bars):
    """The MIDI messages, as (tick, bytes), in the order of playing."""
    touch = random.Random(1)  # no player is exact
    events = [(0, b"\xff\x51\x03" + round(CROTCHET_SECONDS * 1e6).to_bytes(3, "big"))]
    for player in PLAYERS:
        events.append((0, bytes([0xC0 | player.channel, player.program])))
        for control, value in ((7, player.volume), (10, player.pan), (91, 90)):  # 91: reverb
            events.append((0, bytes([0xB0 | player.channel, control, value])))
    for player, start, ticks, key, velocity in notes_of(bars):
        velocity += touch.randint(-3, 3)
        events.append((start + touch.randint(1, 10), bytes([0x90 | player.channel, key, velocity])))
        events.append((start + ticks, bytes([0x80 | player.channel, key, 0])))
    events.append((len(bars) * BAR + RING_OUT, b"\xff\x2f\x00"))
    return sorted(events, key=lambda event: event[0])


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def midi_file(bars):
    track, now = b"", 0
    for tick, message in events_of(bars):
        track += variable_length(tick - now) + message
        now = tick
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, 2 * QUAVER)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def seconds_of(bars):
    return len(bars) * 3 * CROTCHET_SECONDS
