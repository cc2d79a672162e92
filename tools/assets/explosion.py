"""The twelve 64x64 explosion frames, played at eight frames a second.

A word's explosion is drawn at the word's top-left corner, so the blast is
centred a little above the picture's middle, over the 25-pixel-high word.
Frames 0-4 are an expanding fireball, 5-8 turn it to smoke, 9-11 let the
smoke thin out; alpha fades to nothing by the last frame.
"""
import numpy as np

from . import draw, noise

SIZE = 64
FRAMES = 12
FPS = 8.0
SCALE = 2  # rendered at twice the size and shrunk for smooth edges
CENTRE = (32.0, 26.0)
SEED = 4242

# Fire colour by temperature, from cool to hot.
FIRE_RAMP = [
    (0.00, (70, 24, 16)),
    (0.25, (196, 52, 22)),
    (0.50, (246, 128, 36)),
    (0.75, (255, 208, 84)),
    (1.00, (255, 250, 224)),
]


def _ramp(t):
    t = np.clip(t, 0.0, 1.0)
    out = np.zeros(t.shape + (3,), dtype=np.float32)
    for (t0, c0), (t1, c1) in zip(FIRE_RAMP, FIRE_RAMP[1:]):
        inside = (t >= t0) & (t <= t1)
        f = ((t - t0) / (t1 - t0))[..., None]
        mix = np.array(c0, np.float32) * (1 - f) + np.array(c1, np.float32) * f
        out = np.where(inside[..., None], mix, out)
    return out


def _sparks(rng, count=10):
    """(angle, speed, size) of the embers thrown out in the first frames."""
    return [(rng.uniform(0, 2 * np.pi), rng.uniform(32, 46), rng.uniform(1.3, 1.9))
            for _ in range(count)]


def _over(top_rgb, top_a, rgb, a):
    """Straight-alpha "over": the top layer laid on the bottom one."""
    out_a = top_a + a * (1.0 - top_a)
    weighted = top_rgb * top_a[..., None] + rgb * (a * (1.0 - top_a))[..., None]
    return weighted / np.maximum(out_a, 1e-4)[..., None], out_a


def _frame(index, turbulence, detail, sparks):
    n = SIZE * SCALE
    s = index / FPS  # seconds since the word was hit
    yy, xx = np.mgrid[0:n, 0:n].astype(np.float32) / SCALE
    cx, cy = CENTRE
    # Smoke rises as it cools.
    rise = 7.0 * s
    dx, dy = xx - cx, yy - (cy - rise)
    dist = np.sqrt(dx * dx + dy * dy)

    # Turbulence grows with the blast so its lumps move outward.
    zoom = 1.0 + 1.3 * s
    field = noise.sample(turbulence, 64 + dx / zoom * 2.0, 64 + dy / zoom * 2.0)
    fine = noise.sample(detail, 64 + dx / zoom * 2.0, 64 + dy / zoom * 2.0)

    radius = 9.0 + 18.0 * (1.0 - np.exp(-5.0 * s))
    heat = np.clip(1.0 - s / 0.8, 0.0, 1.0)
    lumpy = dist / radius - (field - 0.5) * 0.8
    # The fireball burns out from the rim inward and breaks into patches.
    burnt = 1.9 * max(s - 0.25, 0.0) - (fine - 0.5) * 0.6
    fire_alpha = noise.smoothstep(1.05, 0.78, lumpy) * noise.smoothstep(0.9, 0.5, lumpy + burnt)
    temperature = (1.05 - lumpy * 0.9) * (0.35 + 0.65 * heat) + (fine - 0.5) * 0.35
    fire_rgb = _ramp(temperature)

    smoke_radius = radius + 5.0 * s
    smoke_body = noise.smoothstep(1.1, 0.55, dist / smoke_radius - (field - 0.5) * 0.9)
    smoke_fade = noise.smoothstep(0.15, 0.5, s) * (1.0 - noise.smoothstep(0.7, 1.45, s))
    # Sooty near the fire, lighter grey as it thins; lit a little from above.
    pale = noise.smoothstep(0.3, 1.2, s)
    shade = np.clip(0.35 + 0.5 * fine + 0.35 * pale - 0.2 * dy / max(smoke_radius, 1.0), 0, 1)
    smoke_rgb = np.stack([46 + 120 * shade, 44 + 118 * shade, 48 + 124 * shade], axis=-1)
    smoke_alpha = smoke_body * smoke_fade * (0.95 - 0.2 * pale)

    rgb, alpha = _over(fire_rgb, fire_alpha, smoke_rgb, smoke_alpha)

    # A quick shock ring for the first frames.
    if index < 3:
        ring_r = 11.0 + 9.0 * index
        ring = np.exp(-((dist - ring_r) / 1.5) ** 2) * (0.6 - 0.2 * index)
        rgb, alpha = _over(np.broadcast_to(np.array([255, 244, 214], np.float32), rgb.shape),
                           ring, rgb, alpha)

    # Embers flying out, dimming as they go.
    if 1 <= index <= 6:
        glow = np.zeros_like(alpha)
        for angle, speed, size in sparks:
            px = cx + np.cos(angle) * speed * s
            py = cy + np.sin(angle) * speed * s + 20.0 * s * s
            d2 = (xx - px) ** 2 + (yy - py) ** 2
            glow = np.maximum(glow, np.exp(-d2 / (size * size)) * (1.0 - index / 7.0))
        rgb, alpha = _over(np.broadcast_to(np.array([255, 214, 120], np.float32), rgb.shape),
                           glow, rgb, alpha)

    # Shrink with alpha-weighted colour so edges do not darken.
    premultiplied = np.concatenate([rgb * alpha[..., None], alpha[..., None]], axis=-1)
    small = premultiplied.reshape(SIZE, SCALE, SIZE, SCALE, 4).mean(axis=(1, 3))
    a = small[..., 3]
    colour = np.where(a[..., None] > 1e-3, small[..., :3] / np.maximum(a, 1e-3)[..., None], 0.0)
    # Whisps too faint to see are dropped, which leaves a clean transparent ground.
    a = np.where(a < 4 / 255.0, 0.0, a)
    return draw.from_float(np.concatenate([colour, a[..., None] * 255.0], axis=-1))


def pictures():
    turbulence = noise.fractal(128, 128, SEED, base_cells=4, octaves=4)
    detail = noise.fractal(128, 128, SEED + 2, base_cells=10, octaves=3)
    sparks = _sparks(np.random.default_rng(SEED + 1))
    return {"hit_%02d" % i: _frame(i, turbulence, detail, sparks) for i in range(FRAMES)}
