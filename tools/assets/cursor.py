"""The six 18x2 frames of the typing cursor: a bar that glows and dims."""
import numpy as np
from PIL import Image

from . import style

WIDTH, HEIGHT = 18, 2
GLOW = [1.0, 0.86, 0.62, 0.42, 0.62, 0.86]  # brightness of each frame in turn


def _frame(level):
    colour = np.array(style.CYAN, dtype=np.float32)
    rgb = colour * (0.55 + 0.45 * level)
    alpha = np.full((HEIGHT, WIDTH), 255.0 * (0.35 + 0.65 * level), dtype=np.float32)
    alpha[:, 0] *= 0.5  # softened ends
    alpha[:, -1] *= 0.5
    pixels = np.concatenate([np.broadcast_to(rgb, (HEIGHT, WIDTH, 3)), alpha[..., None]], axis=-1)
    return Image.fromarray(np.clip(pixels + 0.5, 0, 255).astype(np.uint8), "RGBA")


def pictures():
    return {"cursor%02d" % (i + 1): _frame(level) for i, level in enumerate(GLOW)}
