#!/usr/bin/env python3
"""Writes the rhythm guitar's song: its chart (song.txt) and its audio
(song.wav, mono, 16-bit, 11025 Hz), made from one note list so that they
agree. The play's hit zone meets a note charted at beat b one beat early (the
zone's middle is one beat of neck ahead of the note's due point), so the note
sounds the string's tone at beat b - 1, clip time
(b - 1 + AUDIO_START_BEAT_OFFSET) * 60 / BPM; held notes ring for their
length. A soft tick marks every beat. The output is the same on every run.

Usage: make_guitar_song.py [OUTPUT_DIR]   (default: assets/guitar/)
"""

import math
import os
import struct
import sys
import wave

RATE = 11025
BPM = 120.0
AUDIO_START_BEAT_OFFSET = 2.0  # the chart scrolls in for two beats before the clip starts
BEATS = 64                     # song length in beats after the clip's start
STRING_HZ = [196.00, 246.94, 293.66, 392.00, 493.88]  # G3 B3 D4 G4 B4


def chart():
    """(beat, string, length) in ascending beat order."""
    notes = []
    # Four-bar phrases: a walk up and down, then pairs, then holds.
    walk = [0, 1, 2, 3, 4, 3, 2, 1]
    for bar in range(2):
        for i, s in enumerate(walk):
            notes.append((2 + bar * 8 + i, s, 0.0))
    for bar in range(2):
        base = 18 + bar * 8
        for i in range(4):
            notes.append((base + i * 2, i % 5, 0.0))
            notes.append((base + i * 2 + 1, (i + 2) % 5, 0.0))
    for i, s in enumerate([0, 2, 4, 1, 3, 0]):
        notes.append((34 + i * 2, s, 1.0 if i % 2 == 0 else 0.0))
    for i, s in enumerate([4, 3, 2, 1, 0, 1, 2, 3, 4, 2, 0, 2]):
        notes.append((46 + i, s, 0.0))
    notes.append((58, 2, 2.0))
    notes.append((61, 0, 0.0))
    notes.append((61, 4, 0.0))
    notes.sort(key=lambda n: n[0])
    return notes


HIT_LEAD_BEATS = 1.0


def seconds_of(beat):
    """Clip time of a chart beat."""
    return (beat + AUDIO_START_BEAT_OFFSET) * 60.0 / BPM


def render(notes):
    length = seconds_of(BEATS) + 1.0
    samples = [0.0] * int(length * RATE)

    def add(start, seconds, fn):
        first = int(start * RATE)
        for i in range(int(seconds * RATE)):
            j = first + i
            if j >= len(samples):
                break
            samples[j] += fn(i / RATE)

    for beat in range(int(-AUDIO_START_BEAT_OFFSET), BEATS):
        accent = 0.10 if beat % 4 == 0 else 0.05
        add(seconds_of(beat), 0.05, lambda t, a=accent: a * math.sin(2 * math.pi * 1200 * t) * (1 - t / 0.05))
    for beat, string, hold in notes:
        hz = STRING_HZ[string]
        ring = 0.45 + hold * 60.0 / BPM
        decay = 7.0 if hold == 0 else 1.2

        def pluck(t, hz=hz, decay=decay, ring=ring):
            env = math.exp(-t * decay) * min(1.0, (ring - t) / 0.05)
            return 0.28 * env * (math.sin(2 * math.pi * hz * t) + 0.4 * math.sin(4 * math.pi * hz * t))

        add(seconds_of(beat - HIT_LEAD_BEATS), ring, pluck)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    return [max(-1.0, min(1.0, s * scale)) for s in samples]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "guitar")
    os.makedirs(out, exist_ok=True)
    notes = chart()
    with open(os.path.join(out, "song.txt"), "w") as f:
        f.write("# The rhythm guitar's song. Header lines are a key and its value; after\n")
        f.write("# \"Notes\" each line is a note: beat, string (0-4), hold length in beats\n")
        f.write("# (0 for a tap). Notes stand in ascending beat order.\n")
        f.write("Name First Light\n")
        f.write("Band The Placeholders\n")
        f.write("BeatsPerMinute %g\n" % BPM)
        f.write("AudioStartBeatOffset %g\n" % AUDIO_START_BEAT_OFFSET)
        f.write("BackgroundTrack guitar/song\n")
        f.write("Notes\n")
        for beat, string, hold in notes:
            f.write("%g %d %g\n" % (beat, string, hold))
    with wave.open(os.path.join(out, "song.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in render(notes)))


if __name__ == "__main__":
    main()
