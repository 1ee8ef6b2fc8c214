#!/usr/bin/env python3
"""Writes the touch piano's three instrument samples (mono, 16-bit, 22050 Hz).

Every sample sounds middle C (261.63 Hz), so a key's pitch factor
2^(semitones / 12) transposes it. The tones are synthesised from decaying
partials; the output is the same bytes on every run.

Usage: make_piano_samples.py [OUTPUT_DIR]   (default: assets/piano/)
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
C4 = 261.63
NYQUIST = RATE / 2


def noise(seed):
    """Deterministic white noise in [-1, 1] from a linear congruential generator."""
    state = seed
    while True:
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        yield state / 0x3FFFFFFF - 1.0


def partial_sum(seconds, partials):
    """Sums sines; each partial is (frequency, amplitude, envelope(t)[, phase])."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for freq, amp, env, *phase in partials:
        if freq >= NYQUIST * 0.95:
            continue
        w = 2.0 * math.pi * freq / RATE
        ph = phase[0] if phase else 0.0
        for i in range(n):
            t = i / RATE
            out[i] += amp * env(t) * math.sin(w * i + ph)
    return out


def finish(samples, fade_in=0.002, fade_out=0.08, peak=0.8):
    """Short fades so the sample starts and ends on silence, then normalises."""
    n = len(samples)
    a = int(fade_in * RATE)
    r = int(fade_out * RATE)
    for i in range(a):
        samples[i] *= i / a
    for i in range(r):
        samples[n - 1 - i] *= i / r
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def plucked():
    """A plucked string: partials shaped by the pluck point, the higher ones dying faster."""
    pluck_at = 0.18
    partials = []
    for k in range(1, 15):
        amp = abs(math.sin(k * math.pi * pluck_at)) / k ** 1.2
        rate = 3.0 + 1.2 * (k - 1) ** 1.3
        freq = k * C4 * math.sqrt(1.0 + 0.0001 * k * k)
        partials.append((freq, amp, lambda t, r=rate: math.exp(-r * t)))
    return finish(partial_sum(2.0, partials))


def struck():
    """A struck string pair: slightly stiff, detuned strings (a slow beat), a fast
    and a slow decay stage per partial, and a short felt thump at the start."""
    stiffness = 0.0004
    partials = []
    for k in range(1, 21):
        amp = math.exp(-k / 9.0) / k ** 0.9
        fast = 3.0 + 0.8 * k
        slow = 0.6 + 0.25 * k
        env = lambda t, f=fast, s=slow: 0.7 * math.exp(-f * t) + 0.3 * math.exp(-s * t)
        base = k * C4 * math.sqrt(1.0 + stiffness * k * k)
        for detune in (-0.04, 0.04):  # Hz; the two strings beat slowly
            partials.append((base + detune * k, amp * 0.5, env))
    out = partial_sum(2.4, partials)
    thump_len = int(0.012 * RATE)
    rnd = noise(2024)
    smooth = 0.0
    for i in range(thump_len):
        smooth += 0.25 * (next(rnd) - smooth)  # one-pole low-pass: a dull knock
        out[i] += 0.25 * smooth * (1.0 - i / thump_len)
    return finish(out)


def pad():
    """A soft pad: few partials, three voices a few cents apart, a slow swell and
    a gentle fall."""
    attack = 0.25
    levels = [1.0, 0.35, 0.18, 0.08, 0.04, 0.02]

    def env(t):
        if t < attack:
            return 0.5 - 0.5 * math.cos(math.pi * t / attack)
        return math.exp(-1.2 * (t - attack))

    partials = []
    # Quieter side voices with their own phases keep the chorus a gentle shimmer
    # rather than a deep beat, and the centre voice carries the pitch.
    for cents, gain, phase in ((-3.0, 0.5, 0.9), (0.0, 1.0, 0.0), (3.0, 0.5, 2.4)):
        ratio = 2.0 ** (cents / 1200.0)
        for k, level in enumerate(levels, start=1):
            partials.append((k * C4 * ratio, level * gain, env, phase * k))
    return finish(partial_sum(2.2, partials), fade_out=0.4)


def write_wav(path, samples):
    frames = struct.pack("<%dh" % len(samples),
                         *(max(-32767, min(32767, round(s * 32767))) for s in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "piano")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in (("piano_plucked", plucked), ("piano_struck", struck), ("piano_pad", pad)):
        path = os.path.join(out_dir, name + ".wav")
        samples = make()
        write_wav(path, samples)
        print("wrote %s (%.2f s)" % (path, len(samples) / RATE))


if __name__ == "__main__":
    main()
