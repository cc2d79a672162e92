"""Seeded fractal value noise for clouds, fire and smoke."""
import numpy as np
from PIL import Image


def value_noise(width, height, cells_x, cells_y, rng):
    """Smooth noise in 0..1: a random grid of cells_x by cells_y, upsampled bicubically."""
    grid = rng.random((cells_y + 3, cells_x + 3)).astype(np.float32)
    image = Image.fromarray(grid, "F")
    # Crop the padding so the smooth interpolation has neighbours at the edges.
    step_x = width / cells_x
    step_y = height / cells_y
    big = image.resize((int((cells_x + 3) * step_x), int((cells_y + 3) * step_y)),
                       Image.Resampling.BICUBIC)
    ox, oy = int(step_x), int(step_y)
    return np.asarray(big, dtype=np.float32)[oy:oy + height, ox:ox + width]


def fractal(width, height, seed, base_cells=4, octaves=5, persistence=0.5, squash=1):
    """Sum of octaves of value noise, normalised to 0..1; squash > 1 makes lumps wider than tall."""
    rng = np.random.default_rng(seed)
    total = np.zeros((height, width), dtype=np.float32)
    amplitude, norm, cells = 1.0, 0.0, base_cells
    for _ in range(octaves):
        total += amplitude * value_noise(width, height, cells, cells * squash, rng)
        norm += amplitude
        amplitude *= persistence
        cells *= 2
    total /= norm
    low, high = float(total.min()), float(total.max())
    return (total - low) / max(high - low, 1e-6)


def sample(field, x, y):
    """Bilinear lookup of field at float coordinates (arrays), clamped at the edges."""
    h, w = field.shape
    x = np.clip(x, 0, w - 1.001)
    y = np.clip(y, 0, h - 1.001)
    x0 = np.floor(x).astype(np.int32)
    y0 = np.floor(y).astype(np.int32)
    fx = x - x0
    fy = y - y0
    top = field[y0, x0] * (1 - fx) + field[y0, x0 + 1] * fx
    bottom = field[y0 + 1, x0] * (1 - fx) + field[y0 + 1, x0 + 1] * fx
    return top * (1 - fy) + bottom * fy


def smoothstep(edge0, edge1, x):
    t = np.clip((x - edge0) / (edge1 - edge0), 0.0, 1.0)
    return t * t * (3 - 2 * t)
