#!/usr/bin/python3
"""Synthesises the program's sounds into assets/baked/sounds/*.wav (16-bit mono, 44.1 kHz),
which the sound module compiles in. Nothing is recorded or sampled: every sound is made here
from sine tones and seeded noise, so running the script again gives the same bytes.

Needs numpy (Debian: python3-numpy).

    /usr/bin/python3 assets/sounds.py           write every sound
    /usr/bin/python3 assets/sounds.py --report  print each sound's length and levels
    /usr/bin/python3 assets/sounds.py --check   fail unless the committed files are what this
                                                script makes now

Every sound is shorter than 400 ms, rises from and falls back to silence through short
raised-cosine ramps (no click at either end), and is scaled so that the loudest 50 ms of
each sit at the same level, so that none stands out against the others.
"""
import os
import sys
import wave

import numpy as np

RATE = 44100
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "baked", "sounds")

TARGET_DBFS = -20.0  # the loudest 50 ms of every sound, as RMS against full scale
PEAK_LIMIT_DBFS = -3.0
EDGE_SECONDS = 0.006  # the ramp at each end


def seconds(length):
    return np.arange(int(round(length * RATE))) / RATE


def decay(t, time_constant):
    return np.exp(-t / time_constant)


def attack(t, rise):
    """0 to 1 over `rise` seconds along half a cosine, then 1."""
    return np.where(t < rise, 0.5 - 0.5 * np.cos(np.pi * np.minimum(t / rise, 1.0)), 1.0)


def glide(t, start_hz, end_hz, time_constant):
    """A sine whose pitch slides from start_hz towards end_hz."""
    freq = end_hz + (start_hz - end_hz) * np.exp(-t / time_constant)
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    return np.sin(phase)


def note(t, hz, time_constant, rise=0.004, overtone=0.25):
    """A soft bell-like note: a sine with a little of its octave, struck and dying away."""
    tone = np.sin(2 * np.pi * hz * t) + overtone * np.sin(4 * np.pi * hz * t) * decay(t, time_constant / 3)
    return tone * attack(t, rise) * decay(t, time_constant) * release(t, 0.03)


def release(t, fall):
    """1, then down to 0 along half a cosine over the last `fall` seconds of `t`."""
    left = t[-1] - t
    return np.where(left < fall, 0.5 - 0.5 * np.cos(np.pi * np.clip(left / fall, 0.0, 1.0)), 1.0)


def place(length, parts):
    """Mixes (start seconds, samples) parts into a buffer of `length` seconds."""
    out = np.zeros(int(round(length * RATE)))
    for start, samples in parts:
        first = int(round(start * RATE))
        end = min(len(out), first + len(samples))
        out[first:end] += samples[: end - first]
    return out


def one_pole_lowpass(x, cutoff_hz):
    a = np.exp(-2 * np.pi * cutoff_hz / RATE)
    y = np.empty_like(x)
    state = 0.0
    for i, v in enumerate(x):
        state = (1 - a) * v + a * state
        y[i] = state
    return y


def swept_band(noise, low_hz, high_hz, width):
    """Noise through a band-pass filter whose centre moves from low_hz up to high_hz and back."""
    n = len(noise)
    position = np.sin(np.pi * np.arange(n) / n)  # 0 -> 1 -> 0
    centre = low_hz * (high_hz / low_hz) ** position
    out = np.empty(n)
    y1 = y2 = 0.0
    for i in range(n):
        # a two-pole resonator at the current centre, its gain kept about level
        r = np.exp(-np.pi * width / RATE)
        c = 2 * r * np.cos(2 * np.pi * centre[i] / RATE)
        y = (1 - r) * noise[i] + c * y1 - r * r * y2
        y2, y1 = y1, y
        out[i] = y
    return out


# --- the sounds ---------------------------------------------------------------------


def put_on():
    """A light "pop": a quick downward pitch slide, over almost at once."""
    t = seconds(0.14)
    body = glide(t, 1150, 420, 0.018) * attack(t, 0.002) * decay(t, 0.03)
    ring = 0.3 * np.sin(2 * np.pi * 1700 * t) * decay(t, 0.008)
    return body + ring


def take_off():
    """A soft "whoosh": breathy noise swelling and fading while its colour sweeps up and back."""
    t = seconds(0.32)
    noise = np.random.default_rng(24).standard_normal(len(t))
    swell = np.sin(np.pi * t / t[-1]) ** 2
    return swept_band(noise, 500, 2600, 900) * swell


def menu_button():
    """A round wooden "tock" for a picture button of the menu."""
    t = seconds(0.12)
    return (np.sin(2 * np.pi * 620 * t) + 0.35 * np.sin(2 * np.pi * 1550 * t) * decay(t, 0.01)) * attack(t, 0.002) * decay(t, 0.025)


def print_accepted():
    """Two bright notes going up: the page is on its way."""
    t = seconds(0.3)
    return place(0.36, [(0.0, note(t, 784.0, 0.07)), (0.09, note(t, 1175.0, 0.08))])


def printer_message():
    """Two low, slow notes going down: something to tell, nothing alarming."""
    t = seconds(0.3)
    return place(0.38, [(0.0, note(t, 523.0, 0.09, rise=0.02, overtone=0.1)),
                        (0.14, note(t, 392.0, 0.09, rise=0.02, overtone=0.1))])


def goodbye():
    """Three notes falling to rest, for the way out."""
    t = seconds(0.26)
    return place(0.39, [(0.0, note(t, 1047.0, 0.05)), (0.08, note(t, 784.0, 0.055)),
                        (0.16, note(t, 523.0, 0.07))])


SOUNDS = {
    "put-on": put_on,
    "take-off": take_off,
    "menu-button": menu_button,
    "print-accepted": print_accepted,
    "printer-message": printer_message,
    "goodbye": goodbye,
}

# --- finishing ------------------------------------------------------------------------


def loudest_window_rms(x, window=0.05):
    n = int(window * RATE)
    power = np.convolve(x * x, np.ones(n) / n, mode="valid") if len(x) >= n else np.array([np.mean(x * x)])
    return float(np.sqrt(power.max()))


def dbfs(value):
    return 20 * np.log10(max(value, 1e-12))


def finish(x):
    """Ramps at both ends, then the level: the loudest 50 ms at TARGET_DBFS."""
    x = np.asarray(x, dtype=float)
    edge = int(EDGE_SECONDS * RATE)
    ramp = 0.5 - 0.5 * np.cos(np.pi * np.arange(edge) / edge)
    x[:edge] *= ramp
    x[-edge:] *= ramp[::-1]
    x[0] = x[-1] = 0.0
    x *= 10 ** (TARGET_DBFS / 20) / loudest_window_rms(x)
    peak = np.abs(x).max()
    if dbfs(peak) > PEAK_LIMIT_DBFS:
        raise SystemExit(f"a sound peaks at {dbfs(peak):.1f} dBFS, above {PEAK_LIMIT_DBFS} dBFS")
    return np.round(x * 32767).astype("<i2")


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(samples.tobytes())


def committed(name):
    with wave.open(os.path.join(OUT, name + ".wav"), "rb") as file:
        if (file.getnchannels(), file.getsampwidth(), file.getframerate()) != (1, 2, RATE):
            return None
        return np.frombuffer(file.readframes(file.getnframes()), "<i2")


def main(argv):
    report = "--report" in argv
    stale = []
    for name, make in SOUNDS.items():
        samples = finish(make())
        if len(samples) >= 0.4 * RATE:
            raise SystemExit(f"{name} lasts {len(samples) / RATE * 1000:.0f} ms, 400 ms or more")
        if "--check" in argv:
            kept = committed(name)
            # One step either way is allowed: numpy's sines may round differently on
            # another processor.
            if kept is None or len(kept) != len(samples) or np.abs(kept.astype(int) - samples).max() > 1:
                stale.append(name)
            continue
        write(name, samples)
        if report:
            x = samples / 32768.0
            print(f"{name:16} {len(x) / RATE * 1000:4.0f} ms  loudest 50 ms {dbfs(loudest_window_rms(x)):6.1f} dBFS"
                  f"  peak {dbfs(np.abs(x).max()):6.1f} dBFS  ends {samples[0]} {samples[-1]}")
    if stale:
        raise SystemExit("not what assets/sounds.py makes (run it again): " + ", ".join(stale))


if __name__ == "__main__":
    main(sys.argv[1:])
