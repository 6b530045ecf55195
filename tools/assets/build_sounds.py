#!/usr/bin/env python3
"""Plays the scores in assets/scores on a small synthesiser and writes assets/sound/<name>.ogg.

Give names to render only those sounds. assets/README.md describes the notation. Needs sox.
"""

import functools
import math
import random
import re
import subprocess
import sys
from array import array
from dataclasses import dataclass, field
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
RATE = 44100
# Levels in dB below full scale: a whole piece of music, and the loudest moment of an effect.
MUSIC_LEVEL = -21
EFFECT_LEVEL = -15
PEAK_LIMIT = -3
MOMENT = RATE // 10
SILENCE = 0.002
# The room: each echo's delay in seconds and its strength.
ECHOES = ((0.043, 0.14), (0.097, 0.10), (0.163, 0.07), (0.251, 0.04))
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


@dataclass(frozen=True)
class Instrument:
    """Sine partials, each (frequency ratio, strength, seconds to decay), or else filtered noise."""

    partials: tuple = ()
    attack: float = 0.003
    release: float = 0.15
    vibrato: float = 0
    # Octaves a second by which the pitch slides.
    glide: float = 0


INSTRUMENTS = {
    "marimba": Instrument(((1, 1, 0.28), (4, 0.25, 0.05), (9.2, 0.04, 0.02)), release=0.3),
    "music_box": Instrument(((1, 1, 0.5), (2, 0.22, 0.3), (4.02, 0.08, 0.12)), release=0.6),
    "chime": Instrument(((1, 1, 0.14), (2.76, 0.2, 0.06), (5.4, 0.05, 0.03)), release=0.3),
    "guitar": Instrument(((1, 1, 0.45), (2, 0.45, 0.25), (3, 0.22, 0.14), (4, 0.1, 0.08)), 0.005),
    "bass": Instrument(((1, 1, 0.6), (2, 0.5, 0.35), (3, 0.22, 0.2)), 0.008, 0.08),
    "flute": Instrument(((1, 1, 3), (2, 0.2, 2), (3, 0.07, 1)), 0.04, 0.09, vibrato=0.004),
    "reed": Instrument(((1, 1, 2), (3, 0.4, 1), (5, 0.16, 0.6), (7, 0.05, 0.3)), 0.02, 0.06, 0.003),
    "bubble": Instrument(((1, 1, 0.035), (2, 0.15, 0.02)), release=0.05, glide=9),
    "whistle": Instrument(((1, 1, 1), (2, 0.1, 1)), 0.02, 0.06, 0.015, glide=3.5),
    "block": Instrument(((1, 1, 0.022), (2.4, 0.35, 0.012)), 0.001, 0.05),
    "shaker": Instrument(attack=0.008, release=0.05),
    "air": Instrument(attack=0.12, release=0.4),
}


@dataclass
class Score:
    name: str
    tempo: float = 120
    # Beats in a bar. Only music has bars; it loops.
    bar: float = 0
    # Decibels above or below the common level.
    trim: float = 0
    # The notes of each (instrument, strength, pan).
    parts: dict = field(default_factory=dict)


def read_scores(file):
    scores = []
    for line in file.read_text().splitlines():
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "sound":
            settings = {key: float(value) for key, value in zip(words[2::2], words[3::2])}
            scores.append(Score(words[1], **settings))
        elif words[0] in INSTRUMENTS:
            part = (words[0], float(words[1]), float(words[2]))
            notes = scores[-1].parts.setdefault(part, [])
        else:
            notes.extend(words)
    return scores


def frequency(pitch):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch).groups()
    semitone = SEMITONES[letter] + ACCIDENTALS[accidental] + 12 * int(octave)
    return 440 * 2 ** ((semitone - 57) / 12)


def tone(instrument, hertz, length):
    partials = [partial for partial in instrument.partials if partial[0] * hertz < RATE / 3]
    phase = 0
    for index in range(length):
        time = index / RATE
        wobble = 1 + instrument.vibrato * math.sin(math.tau * 5.2 * time)
        phase += math.tau * hertz * wobble * 2 ** (instrument.glide * time) / RATE
        yield sum(
            strength * math.exp(-time / decay) * math.sin(phase * ratio)
            for ratio, strength, decay in partials
        )


def noise(hertz, length):
    """A band of noise around the pitch, the same on every run."""
    source = random.Random(0)
    tuning = 2 * math.sin(math.pi * hertz / RATE)
    low = band = 0
    for _ in range(length):
        low += tuning * band
        band += tuning * (source.uniform(-1, 1) - low - 0.7 * band)
        yield band


@functools.cache
def play_note(name, pitch, seconds):
    instrument = INSTRUMENTS[name]
    length = round((seconds + instrument.release) * RATE)
    hertz = frequency(pitch)
    wave = tone(instrument, hertz, length) if instrument.partials else noise(hertz, length)
    return [
        sample
        * min(1, index / RATE / instrument.attack)
        * min(1, (length - index) / RATE / instrument.release) ** 2
        for index, sample in enumerate(wave)
    ]


def mix(track, samples, start, strength):
    end = start + len(samples)
    track.extend([0] * (end - len(track)))
    track[start:end] = [old + new * strength for old, new in zip(track[start:end], samples)]


def play_part(score, instrument, words):
    """Returns the part's samples and its length in beats."""
    track = []
    beat, beats = 0, 1
    beat_seconds = 60 / score.tempo
    for word in words:
        if word == "|":
            if beat % score.bar:
                sys.exit(f"{score.name}: {instrument} has a bar line at beat {beat:g}")
            continue
        chord, _, length = word.partition(":")
        beats = float(length) if length else beats
        if chord != "-":
            for pitch in chord.split("+"):
                note = play_note(instrument, pitch, beats * beat_seconds)
                mix(track, note, round(beat * beat_seconds * RATE), 1)
        beat += beats
    return track, beat


def add_room(track, size):
    dry = list(track)
    for delay, strength in ECHOES:
        mix(track, dry, round(delay * size * RATE), strength)


def mean_square(samples):
    return sum(sample * sample for sample in samples) / len(samples)


def levelled(samples, power, decibels):
    peak = max(map(abs, samples))
    gain = min(10 ** (decibels / 20) / math.sqrt(power), 10 ** (PEAK_LIMIT / 20) / peak)
    return [sample * gain for sample in samples]


def render_music(score):
    """Stereo. A short part repeats, and what rings past the end is heard at the start."""
    played = {part: play_part(score, part[0], words) for part, words in score.parts.items()}
    total = max(beats for _, beats in played.values())
    beat_samples = 60 / score.tempo * RATE
    length = round(total * beat_samples)
    channels = []
    for side, room_size in ((-1, 1), (1, 1.17)):
        track = [0] * length
        for (_, strength, pan), (samples, beats) in played.items():
            for repeat in range(int(total // beats)):
                start = round(repeat * beats * beat_samples)
                mix(track, samples, start, strength * (1 + side * pan))
        add_room(track, room_size)
        mix(track, track[length:], 0, 1)
        channels.append(track[:length])
    samples = [sample for frame in zip(*channels) for sample in frame]
    return levelled(samples, mean_square(samples), MUSIC_LEVEL + score.trim)


def render_effect(score):
    """Mono, and cut where it has died away."""
    track = [0] * MOMENT
    for (instrument, strength, _), words in score.parts.items():
        mix(track, play_part(score, instrument, words)[0], 0, strength)
    add_room(track, 0.35)
    power = max(mean_square(track[at : at + MOMENT]) for at in range(0, len(track), MOMENT // 4))
    samples = levelled(track, power, EFFECT_LEVEL + score.trim)
    while abs(samples[-1]) < SILENCE:
        samples.pop()
    return samples


def write_sound(score):
    samples, channels = (render_music(score), "2") if score.bar else (render_effect(score), "1")
    source = ["-t", "f32", "-r", str(RATE), "-c", channels, "-"]
    target = ["-C", "4", "--comment", "", ASSETS / "sound" / f"{score.name}.ogg"]
    subprocess.run(["sox", "-R", *source, *target], input=array("f", samples).tobytes(), check=True)


def main(names):
    scores = [score for file in sorted(ASSETS.glob("scores/*.txt")) for score in read_scores(file)]
    if unknown := set(names) - {score.name for score in scores}:
        sys.exit(f"there is no score for {', '.join(sorted(unknown))}")
    for score in scores:
        if not names or score.name in names:
            write_sound(score)


if __name__ == "__main__":
    main(sys.argv[1:])
