#!/usr/bin/env python3
"""Synthesises the table sounds into assets/files/sound/. Needs `lame`.

Every sound is mixed from four voices: a card sliding, a chip landing, a knuckle on wood and a bell.
The noise is seeded by the file's name, so a run always gives the same files.
"""

import math
import random
import struct
import subprocess
import tempfile
import wave
from pathlib import Path

RATE = 44100
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "files" / "sound"


def times(seconds):
    return (n / RATE for n in range(int(seconds * RATE)))


def band_noise(seconds, start_hz, end_hz, damping=0.9):
    """White noise through a band-pass filter whose centre glides from one pitch to the other."""
    low = band = 0.0
    samples = []
    for t in times(seconds):
        centre = start_hz + (end_hz - start_hz) * t / seconds
        tuning = 2 * math.sin(math.pi * centre / RATE)
        low += tuning * band
        band += tuning * (random.uniform(-1, 1) - low - damping * band)
        samples.append(band)
    return samples


def ring(seconds, partials):
    """Decaying sine partials, each (hertz, level, seconds to fall to a third)."""
    return [
        min(1, t / 0.001) * sum(level * math.exp(-t / decay) * math.sin(2 * math.pi * hz * t)
                                for hz, level, decay in partials)
        for t in times(seconds)
    ]


def mix(*layers):
    """Sums layers, each (start in seconds, level, samples)."""
    out = [0.0] * max(int(start * RATE) + len(samples) for start, _, samples in layers)
    for start, level, samples in layers:
        for n, sample in enumerate(samples, int(start * RATE)):
            out[n] += level * sample
    return out


def slide(seconds, start_hz, end_hz):
    noise = band_noise(seconds, start_hz, end_hz)
    return [s * math.sin(math.pi * (n / len(noise)) ** 0.6) ** 2 for n, s in enumerate(noise)]


def snap(hz):
    return [s * math.exp(-n / RATE / 0.005) for n, s in enumerate(band_noise(0.04, hz, hz))]


def chip():
    hz = random.uniform(2500, 3400)
    body = ring(0.09, [(hz, 1, 0.011), (hz * 1.58, 0.6, 0.008), (hz * 2.31, 0.3, 0.005)])
    return mix((0, 0.6, body), (0, 0.7, snap(4200)))


def chips(count, seconds):
    """A handful of chips landing one after another."""
    return mix(*((seconds * (n + random.uniform(0, 0.6)) / count, random.uniform(0.5, 1), chip())
                 for n in range(count)))


def knock(hz):
    return mix((0, 1, ring(0.16, [(hz, 1, 0.028), (hz * 2.2, 0.5, 0.015), (hz * 4.1, 0.2, 0.008)])),
               (0, 0.6, snap(1100)))


def bell(hz, decay):
    return ring(decay * 6, [(hz, 1, decay), (hz * 2, 0.25, decay / 2), (hz * 3, 0.08, decay / 4)])


def melody(pitches, step, decay):
    return mix(*((n * step, 1, bell(hz, decay)) for n, hz in enumerate(pitches)))


def riffle():
    flicks = ((0.52 * (n / 30) ** 0.85, random.uniform(0.5, 1), snap(random.uniform(2000, 3600))) for n in range(30))
    return mix(*flicks, (0.56, 0.5, slide(0.22, 1500, 2800)), (0.78, 0.25, knock(260)))


def flip(hz, seconds):
    return mix((0, 0.5, slide(seconds, hz * 0.6, hz)), (seconds * 0.85, 1.6, snap(hz)))


# File name: (peak level, voice). The three reminders are loud because the client plays them at a tenth.
SOUNDS = {
    "shuffle": (0.45, riffle),
    "fold": (0.35, lambda: mix((0, 1, slide(0.26, 2400, 600)), (0.2, 0.12, knock(150)))),
    "chips_on_table": (0.45, lambda: chips(3, 0.15)),
    "check_fast": (0.6, lambda: mix((0, 1, knock(190)), (0.13, 0.85, knock(175)))),
    "raise": (0.5, lambda: mix((0, 0.4, slide(0.14, 700, 1700)), (0.08, 1, chips(8, 0.32)))),
    "chips_winner": (0.5, lambda: mix((0, 1, chips(20, 0.8)), (0.05, 0.3, melody([523, 659, 784, 1047], 0.1, 0.14)))),
    "players_turn": (0.9, lambda: melody([659, 988], 0.13, 0.12)),
    "players_turn_2": (0.9, lambda: melody([784, 784], 0.22, 0.08)),
    "hurry_up": (0.9, lambda: melody([1175, 1397, 1175, 1397, 1175], 0.1, 0.04)),
    "card_deal_2": (0.3, lambda: slide(0.11, 4200, 2200)),
    "card_deal_3": (0.4, lambda: flip(1700, 0.12)),
    "card_deal_4": (0.4, lambda: flip(2600, 0.09)),
    "card_deal_5": (0.4, lambda: flip(3700, 0.06)),
}


def write(name, peak, samples):
    gain = 32767 * peak / max(map(abs, samples))
    pcm = struct.pack(f"<{len(samples)}h", *(round(s * gain) for s in samples))
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as wav:
            wav.setparams((1, 2, RATE, len(samples), "NONE", ""))
            wav.writeframes(pcm)
        subprocess.run(["lame", "--quiet", "-b", "96", source.name, FOLDER / f"{name}.mp3"], check=True)


def main():
    for name, (peak, voice) in SOUNDS.items():
        random.seed(name)
        write(name, peak, voice())


if __name__ == "__main__":
    main()
