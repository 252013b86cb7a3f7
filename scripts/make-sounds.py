#!/usr/bin/env python3
"""Makes the program's own notification sounds (short mono WAV files) in
resources/Sounds, which the build copies beside the program. Run it again
after changing a sound; the results are committed."""
import math
import os
import struct
import wave

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Sounds")
RATE = 16000


def tone(frequencies, seconds, decay, volume=0.5):
    """A sum of sine partials with an exponential fade and a 5 ms attack."""
    samples = []
    count = int(RATE * seconds)
    attack = int(RATE * 0.005)
    for i in range(count):
        t = i / RATE
        value = sum(math.sin(2 * math.pi * f * t) * w for f, w in frequencies)
        envelope = math.exp(-decay * t) * min(1.0, i / attack if attack else 1.0)
        samples.append(value * envelope * volume)
    return samples


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak) * 32767
    with wave.open(os.path.join(FOLDER, name), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(round(s * scale))) for s in samples))


def main():
    os.makedirs(FOLDER, exist_ok=True)
    # Two falling strokes, as a door chime.
    chime = tone([(660, 1.0), (1320, 0.3)], 0.6, 5) + tone([(523, 1.0), (1046, 0.3)], 0.9, 4)
    write("Chime.wav", chime)
    # Three short high beeps.
    beep = tone([(1760, 1.0)], 0.12, 2)
    write("Alarm.wav", beep + silence(0.08) + beep + silence(0.08) + beep)
    # One deep stroke with inharmonic partials.
    write("Gong.wav", tone([(196, 1.0), (294, 0.5), (523, 0.25), (741, 0.12)], 1.4, 3))


if __name__ == "__main__":
    main()
