"""The four sound effects, each in its own frequency band so they never mask
one another (and can be told apart in a recording):

- score_sound:   rising chime, C6-E6-G6-C7, 1.0-2.1 kHz
- explode:       filtered noise burst with a low thump, 40-400 Hz
- lost_points:   falling "wah" tone, 390-530 Hz fundamentals
- option_select: short blip gliding 2.4-3.0 kHz
"""
import numpy as np

from . import audio

SEED = 99
FADE_IN = 0.003
FADE_OUT = 0.012


def score_sound():
    """Four bell notes climbing a C major arpeggio, each ringing into the next."""
    length = 0.62
    out = np.zeros(int(round(length * audio.RATE)))
    for i, note in enumerate((84, 88, 91, 96)):  # C6 E6 G6 C7
        start = int(round(i * 0.065 * audio.RATE))
        dur = length - i * 0.065
        bell = audio.tone(audio.midi_hz(note), dur, partials=((1, 1.0), (2, 0.18), (3, 0.05)))
        out[start:start + len(bell)] += bell * audio.decay(dur, 0.004, 0.16) * (0.8 + 0.1 * i)
    return audio.fade_ends(audio.normalise(out, 0.8), FADE_IN, 0.06)


def explode():
    """A boom: low-passed noise over a sine thump that sinks in pitch, opened by
    a brief crack so it cuts through on small speakers."""
    length = 0.7
    n = int(round(length * audio.RATE))
    rng = np.random.default_rng(SEED)
    noise = audio.spectral_filter(rng.standard_normal(n),
                                  lambda f: audio.lowpass(320, 2)(f) * audio.highpass(40, 2)(f))
    noise = audio.normalise(noise, 1.0) * audio.decay(length, 0.004, 0.14)
    crack = audio.spectral_filter(rng.standard_normal(n), audio.lowpass(1500, 2))
    crack = audio.normalise(crack, 1.0) * audio.decay(length, 0.001, 0.012)
    thump = audio.tone(audio.glide(110, 42, length, curve=0.5), length)
    thump *= audio.decay(length, 0.006, 0.16)
    mix = noise + 0.8 * thump + 0.3 * crack
    return audio.fade_ends(audio.normalise(mix, 0.85), FADE_IN, 0.1)


def lost_points():
    """"Wah-wah-waaah": three notes stepping down, the last one sliding lower.
    Each note opens and closes its brightness, which gives the wah."""
    plan = [(0.00, 0.22, 523.3, 493.9), (0.24, 0.22, 493.9, 466.2), (0.48, 0.40, 466.2, 392.0)]
    length = 0.9
    out = np.zeros(int(round(length * audio.RATE)))
    for start, dur, f0, f1 in plan:
        t = np.linspace(0.0, 1.0, int(round(dur * audio.RATE)))
        freq = audio.glide(f0, f1, dur, curve=2.0) * (1 + 0.006 * np.sin(2 * np.pi * 6 * t * dur))
        bright = np.sin(np.pi * np.clip(t * 1.15, 0, 1)) ** 2  # the filter opening and closing
        note = audio.tone(freq, dur, partials=((1, 1.0),))
        for k, amp in ((2, 0.45), (3, 0.22), (4, 0.1)):
            note += amp * bright * audio.tone(freq, dur, partials=((k, 1.0),))
        env = np.minimum(1.0, t * dur / 0.015) * np.minimum(1.0, (1 - t) * dur / 0.04)
        begin = int(round(start * audio.RATE))
        out[begin:begin + len(note)] += note * env
    return audio.fade_ends(audio.normalise(out, 0.55), FADE_IN, FADE_OUT)


def option_select():
    """A short bright blip, like a soft key click."""
    length = 0.075
    blip = audio.tone(audio.glide(2400, 3000, length, curve=0.4), length,
                      partials=((1, 1.0), (2, 0.08)))
    return audio.fade_ends(audio.normalise(blip * audio.decay(length, 0.002, 0.022), 0.6),
                           0.002, FADE_OUT)


def sounds():
    """{file name without extension: WAV bytes} of every effect."""
    makers = {"score_sound": score_sound, "explode": explode, "lost_points": lost_points,
              "option_select": option_select}
    return {name: audio.wav_bytes(make()) for name, make in makers.items()}
