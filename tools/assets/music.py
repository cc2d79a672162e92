"""The background music: a calm 40-second loop in A minor, rendered in numpy
and encoded to MP3 with lame.

Pads, a plucked arpeggio and a soft bass play the progression
Am F C G Am F Dm E (two bars each, 96 beats a minute); a bell melody joins for
the second half. Every note, and the reverb, is rendered circularly: what
rings past the end of the loop is added to its start, so the loop is exactly
periodic and its joint needs only a short fade for the encoder's padding.
Everything sits between 55 Hz and about 1.2 kHz, below the chime and the blip.
"""
import pathlib
import subprocess
import tempfile

import numpy as np

from . import audio

BPM = 96
BEAT = 60.0 / BPM
BARS = 16
LENGTH = BARS * 4 * BEAT  # 40 seconds
SEED = 2024
BITRATE_KBPS = 96
JOINT_FADE = 0.03

# (bass note, pad voicing, arpeggio notes), one chord every two bars.
CHORDS = [
    (45, (57, 60, 64), (69, 72, 76, 81)),  # Am
    (41, (53, 57, 60), (65, 69, 72, 77)),  # F
    (48, (55, 60, 64), (67, 72, 76, 79)),  # C
    (43, (55, 59, 62), (67, 71, 74, 79)),  # G
    (45, (57, 60, 64), (69, 72, 76, 81)),  # Am
    (41, (53, 57, 60), (65, 69, 72, 77)),  # F
    (38, (53, 57, 62), (62, 65, 69, 74)),  # Dm
    (40, (56, 59, 64), (64, 68, 71, 76)),  # E
]
ARP_PATTERN = [0, 1, 2, 3, 2, 1, 2, 1]  # one bar of eighth notes

# (beat, length in beats, note) of the melody, from beat 32 (the second half).
MELODY = [
    (0, 1.5, 76), (1.5, 0.5, 74), (2, 2, 72), (4, 4, 69),
    (8, 1, 69), (9, 1, 72), (10, 2, 77), (12, 2, 76), (14, 2, 72),
    (16, 1.5, 74), (17.5, 0.5, 76), (18, 2, 77), (20, 2, 81), (22, 2, 77),
    (24, 2, 76), (26, 1, 74), (27, 1, 71), (28, 4, 68),
]
MELODY_START = 32


class Loop:
    """A stereo buffer that notes are added to with wrap-around at its end."""

    def __init__(self, seconds_long):
        self.samples = np.zeros((int(round(seconds_long * audio.RATE)), 2))

    def add(self, start_seconds, mono, pan=0.0):
        """Adds mono at start_seconds, panned from -1 (left) to 1 (right)."""
        n = len(self.samples)
        begin = int(round(start_seconds * audio.RATE)) % n
        index = (begin + np.arange(len(mono))) % n
        left = np.cos((pan + 1) * np.pi / 4)
        right = np.sin((pan + 1) * np.pi / 4)
        np.add.at(self.samples[:, 0], index, mono * left)
        np.add.at(self.samples[:, 1], index, mono * right)


def _pad_voice(note, hold):
    """A warm sustained note: three slightly detuned voices with an eased swell."""
    release = 1.6
    dur = hold + release
    t = audio.seconds(dur)
    env = np.clip(t / 0.9, 0, 1) ** 2 * np.where(t < hold, 1.0,
                                                 np.exp(-(t - hold) / (release / 4)))
    voices = []
    for cents, pan in ((-6, -0.5), (0, 0.0), (6, 0.5)):
        freq = audio.midi_hz(note) * 2 ** (cents / 1200.0)
        tone = audio.tone(freq, dur, partials=((1, 1.0), (2, 0.28), (3, 0.1), (4, 0.04)))
        voices.append((tone * env, pan))
    return voices


def _pluck(note, tau=0.24):
    dur = tau * 5
    return audio.tone(audio.midi_hz(note), dur, partials=((1, 1.0), (2, 0.35), (3, 0.08))) * \
        audio.decay(dur, 0.005, tau)


def _bass(note):
    dur = 2 * BEAT
    return audio.tone(audio.midi_hz(note), dur, partials=((1, 1.0), (2, 0.3))) * \
        audio.decay(dur, 0.012, 0.7) * np.clip((dur - audio.seconds(dur)) / 0.08, 0, 1)


def _bell(note, beats):
    dur = beats * BEAT + 1.2
    return audio.tone(audio.midi_hz(note), dur, partials=((1, 1.0), (2, 0.12), (3, 0.04))) * \
        audio.decay(dur, 0.02, 0.55 + 0.25 * beats)


def _reverb(dry, rng):
    """A soft hall: each side convolved (circularly) with decaying filtered noise."""
    ir_len = int(2.2 * audio.RATE)
    t = np.arange(ir_len) / audio.RATE
    wet = np.zeros_like(dry)
    for side in range(2):
        ir = rng.standard_normal(ir_len) * np.exp(-t / 0.45)
        ir[: int(0.02 * audio.RATE)] = 0.0  # pre-delay
        ir = audio.spectral_filter(ir, audio.lowpass(2500, 2))
        ir /= np.sqrt(np.sum(ir ** 2))
        padded = np.zeros(len(dry))
        padded[:ir_len] = ir
        wet[:, side] = np.fft.irfft(np.fft.rfft(dry[:, side]) * np.fft.rfft(padded), n=len(dry))
    return wet


def render():
    loop = Loop(LENGTH)
    chord_len = 8 * BEAT
    for i, (bass, pad, arp) in enumerate(CHORDS):
        start = i * chord_len
        for note in pad:
            for voice, pan in _pad_voice(note, chord_len):
                loop.add(start, voice * 0.055, pan)
        for half in range(4):  # a bass note every two beats
            loop.add(start + half * 2 * BEAT, _bass(bass) * 0.26)
        for step in range(16):  # two bars of eighth notes
            note = arp[ARP_PATTERN[step % 8]]
            accent = 1.0 if step % 2 == 0 else 0.75
            loop.add(start + step * BEAT / 2, _pluck(note) * 0.11 * accent,
                     pan=0.35 if step % 2 else -0.35)
    for beat, beats, note in MELODY:
        loop.add((MELODY_START + beat) * BEAT, _bell(note, beats) * 0.2, pan=0.1)

    dry = loop.samples
    mix = dry + 0.32 * _reverb(dry, np.random.default_rng(SEED))
    mix = audio.spectral_filter(mix, lambda f: audio.lowpass(1300, 2)(f) * audio.highpass(35)(f))
    mix = audio.normalise(mix, 0.6)
    return audio.fade_ends(mix, JOINT_FADE, JOINT_FADE)


def mp3():
    """MP3 bytes of the loop. lame writes no dates, so equal input gives equal bytes."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = pathlib.Path(tmp) / "music.wav"
        out = pathlib.Path(tmp) / "music.mp3"
        wav.write_bytes(audio.wav_bytes(render()))
        subprocess.run(["lame", "--quiet", "--noreplaygain", "--resample", "44.1", "-q", "2",
                        "-m", "j", "-b", str(BITRATE_KBPS), str(wav), str(out)], check=True)
        return out.read_bytes()
