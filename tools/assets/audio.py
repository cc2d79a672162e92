"""Sample-level helpers shared by the effects and the music: tones, envelopes,
filters and 16-bit PCM WAV files."""
import struct

import numpy as np

RATE = 44100


def seconds(n):
    return np.arange(int(round(n * RATE)), dtype=np.float64) / RATE


def tone(freq, duration, partials=((1, 1.0),)):
    """A tone whose frequency may glide (freq is a number or an array per sample).

    partials: (multiple, amplitude) pairs added on top of each other.
    """
    n = int(round(duration * RATE))
    f = np.broadcast_to(np.asarray(freq, dtype=np.float64), (n,))
    phase = 2 * np.pi * np.cumsum(f) / RATE
    return sum(amp * np.sin(mult * phase) for mult, amp in partials)


def glide(start, end, duration, curve=1.0):
    """Per-sample frequency moving from start to end (curve > 1 keeps it near start longer)."""
    t = np.linspace(0.0, 1.0, int(round(duration * RATE)))
    return start + (end - start) * t ** curve


def decay(duration, attack, tau):
    """Envelope: a short linear rise, then an exponential fall with time constant tau."""
    t = seconds(duration)
    rise = np.clip(t / max(attack, 1e-6), 0.0, 1.0)
    return rise * np.exp(-np.maximum(t - attack, 0.0) / tau)


def fade_ends(samples, fade_in, fade_out):
    """Raised-cosine fades at both ends, so playback starts and stops without a click."""
    out = np.array(samples, dtype=np.float64)
    n_in = int(round(fade_in * RATE))
    n_out = int(round(fade_out * RATE))
    if n_in:
        ramp = 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, n_in))
        out[:n_in] *= ramp if out.ndim == 1 else ramp[:, None]
    if n_out:
        ramp = 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, n_out))
        out[-n_out:] *= ramp if out.ndim == 1 else ramp[:, None]
    return out


def spectral_filter(samples, gain_of_freq):
    """Filters samples (along axis 0) by a gain curve over frequency in Hz, circularly."""
    spectrum = np.fft.rfft(samples, axis=0)
    freqs = np.fft.rfftfreq(samples.shape[0], 1.0 / RATE)
    gain = gain_of_freq(freqs)
    if samples.ndim == 2:
        gain = gain[:, None]
    return np.fft.irfft(spectrum * gain, n=samples.shape[0], axis=0)


def lowpass(cutoff, order=4):
    return lambda f: 1.0 / np.sqrt(1.0 + (f / cutoff) ** (2 * order))


def highpass(cutoff, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order))


def normalise(samples, peak):
    return samples * (peak / max(np.max(np.abs(samples)), 1e-9))


def wav_bytes(samples):
    """A 16-bit PCM WAV file (mono for 1-D samples, stereo for N x 2) at RATE."""
    data = np.clip(np.round(np.asarray(samples) * 32767.0), -32768, 32767).astype("<i2")
    channels = 1 if data.ndim == 1 else data.shape[1]
    payload = data.tobytes()
    block = channels * 2
    fmt = struct.pack("<HHIIHH", 1, channels, RATE, RATE * block, block, 16)
    return (b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(payload)) + b"WAVE" +
            b"fmt " + struct.pack("<I", len(fmt)) + fmt +
            b"data" + struct.pack("<I", len(payload)) + payload)


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)
