"""Shape and layer helpers on PIL RGBA images (straight alpha, as the game blends)."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter

# Shapes are drawn this many times larger and shrunk, which antialiases edges.
SUPERSAMPLE = 4


def canvas(width, height, colour=(0, 0, 0, 0)):
    if len(colour) == 3:
        colour = tuple(colour) + (255,)
    return Image.new("RGBA", (width, height), colour)


def solid(size, colour, mask):
    """A layer of one colour whose alpha is mask (an L image) times the colour's alpha."""
    layer = Image.new("RGBA", size, tuple(colour[:3]) + (0,))
    alpha = np.asarray(mask, dtype=np.float32)
    if len(colour) == 4:
        alpha = alpha * (colour[3] / 255.0)
    layer.putalpha(Image.fromarray(np.clip(alpha + 0.5, 0, 255).astype(np.uint8), "L"))
    return layer


def paint(image, colour, mask):
    """Paints colour through mask onto image in place."""
    image.alpha_composite(solid(image.size, colour, mask))


def smooth_mask(size, draw_shapes):
    """An antialiased L mask: draw_shapes(draw, scale) draws in white at scale times size."""
    width, height = size
    big = Image.new("L", (width * SUPERSAMPLE, height * SUPERSAMPLE), 0)
    draw_shapes(ImageDraw.Draw(big), SUPERSAMPLE)
    return big.resize(size, Image.Resampling.BOX)


def rounded_rect_mask(size, box, radius):
    """Mask of a rounded rectangle; box is (left, top, right, bottom), right/bottom exclusive."""
    left, top, right, bottom = box

    def shapes(draw, s):
        draw.rounded_rectangle((left * s, top * s, right * s - 1, bottom * s - 1),
                               radius=radius * s, fill=255)

    return smooth_mask(size, shapes)


def polygon_mask(size, points):
    def shapes(draw, s):
        draw.polygon([(x * s, y * s) for x, y in points], fill=255)

    return smooth_mask(size, shapes)


def line_mask(size, points, width):
    def shapes(draw, s):
        draw.line([(x * s, y * s) for x, y in points], fill=255, width=int(width * s),
                  joint="curve")
        r = width * s / 2
        for x, y in (points[0], points[-1]):
            draw.ellipse((x * s - r, y * s - r, x * s + r, y * s + r), fill=255)

    return smooth_mask(size, shapes)


def ring_mask(size, box, radius, thickness):
    """Mask of a rounded rectangle's outline, thickness pixels wide, inside box."""
    outer = np.asarray(rounded_rect_mask(size, box, radius), dtype=np.int16)
    left, top, right, bottom = box
    inner_box = (left + thickness, top + thickness, right - thickness, bottom - thickness)
    inner = np.asarray(rounded_rect_mask(size, inner_box, max(radius - thickness, 0)),
                       dtype=np.int16)
    return Image.fromarray(np.clip(outer - inner, 0, 255).astype(np.uint8), "L")


def gradient(size, top, bottom, mask=None, rows=None):
    """A layer fading from colour top to colour bottom, optionally cut out by mask.

    rows: (first, last) row of the fade; above and below it the end colours hold.
    """
    width, height = size
    first, last = rows if rows else (0, height - 1)
    y = np.arange(height, dtype=np.float32)
    t = np.clip((y - first) / max(last - first, 1), 0.0, 1.0)[:, None, None]
    a = np.array(top[:3], dtype=np.float32)
    b = np.array(bottom[:3], dtype=np.float32)
    rgb = np.broadcast_to(a + (b - a) * t, (height, width, 3))
    alpha = np.full((height, width, 1), 255.0, dtype=np.float32)
    if mask is not None:
        alpha[..., 0] = np.asarray(mask, dtype=np.float32)
    return from_float(np.concatenate([rgb, alpha], axis=2))


def shadow(mask, offset, blur, colour, opacity):
    """A soft shadow layer of mask, moved by offset and blurred by blur pixels."""
    dx, dy = offset
    moved = Image.new("L", mask.size, 0)
    moved.paste(mask, (dx, dy))
    if blur > 0:
        moved = moved.filter(ImageFilter.GaussianBlur(blur))
    return solid(mask.size, tuple(colour[:3]) + (int(255 * opacity),), moved)


def from_float(array):
    """An RGBA image from an H x W x 4 float array in 0..255."""
    return Image.fromarray(np.clip(array + 0.5, 0, 255).astype(np.uint8), "RGBA")


def from_float_rgb(array):
    """An RGB image from an H x W x 3 float array in 0..255."""
    return Image.fromarray(np.clip(array + 0.5, 0, 255).astype(np.uint8), "RGB")

