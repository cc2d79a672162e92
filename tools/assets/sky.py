"""The play area's background: a soft sky with pale clouds, 500x500.

Kept light and low in contrast so the coloured word blocks stand out, with a
faint dashed line at the height where the pile ends the game (between the red
markers).
"""
import numpy as np

from . import draw, noise, style

SIZE = 500
SEED = 7
DANGER_Y = 90  # window row at which a landed word ends the game
DANGER_X = (30, 490)  # between the two markers


def _sky():
    t = np.linspace(0.0, 1.0, SIZE, dtype=np.float32)[:, None, None]
    top = np.array(style.SKY_TOP, np.float32)
    bottom = np.array(style.SKY_BOTTOM, np.float32)
    # Eased so most of the change is high up, like a real sky.
    ease = 1.0 - (1.0 - t) ** 1.6
    return np.broadcast_to(top + (bottom - top) * ease, (SIZE, SIZE, 3)).copy()


def _clouds():
    """Cloud cover in 0..1: wide soft shapes, denser in two loose bands."""
    field = noise.fractal(SIZE, SIZE, SEED, base_cells=3, octaves=6, persistence=0.55, squash=2)
    y = np.linspace(0.0, 1.0, SIZE, dtype=np.float32)[:, None]
    bands = 0.55 * np.exp(-((y - 0.28) / 0.14) ** 2) + 0.45 * np.exp(-((y - 0.72) / 0.16) ** 2)
    cover = noise.smoothstep(0.48, 0.78, field * (0.75 + 0.45 * bands))
    return cover


def background():
    rgb = _sky()
    cover = _clouds()[..., None]
    # Cloud undersides a touch greyer than their tops.
    shade = np.clip(np.roll(cover, 3, axis=0) - cover, 0, 1) * 0.25
    cloud = np.array(style.CLOUD, np.float32) * (1.0 - shade)
    rgb = rgb * (1.0 - 0.7 * cover) + cloud * 0.7 * cover
    image = draw.from_float(np.concatenate([rgb, np.full((SIZE, SIZE, 1), 255.0)], axis=-1))
    dashes = draw.canvas(SIZE, SIZE)
    for x in range(DANGER_X[0], DANGER_X[1], 10):
        dashes.paste((255, 255, 255, 110), (x, DANGER_Y, x + 5, DANGER_Y + 1))
    image.alpha_composite(dashes)
    return image.convert("RGB")


def pictures():
    return {"cloud_background": background()}
