"""The game's icon: a word block falling onto a pile under the game's sky.

Drawn once large, in the logo's style, and shrunk to each size the hicolor
icon theme asks for, and to the two a web app's manifest names, so every size
shows the same picture.
"""
import io

from PIL import Image

from . import draw, style, text, tiles

SIZES = (48, 64, 128, 256)
# The web page's icon when it is installed as an app: a browser asks for 192
# and 512 pixels, for its launcher and its splash screen.
WEB_SIZES = (192, 512)
BIG = 512  # drawing size; every icon is shrunk from it


def _block(image, box, colour, radius, letter=None, letter_size=0):
    """A rounded block lit from above with a soft shadow, and a letter on it."""
    left, top, right, bottom = box
    body = draw.rounded_rect_mask(image.size, box, radius)
    image.alpha_composite(draw.shadow(body, (6, 6), 5, style.INK, 0.55))
    face = tiles.colour_block(colour).resize((right - left, bottom - top),
                                             Image.Resampling.BICUBIC)
    layer = draw.canvas(*image.size)
    layer.paste(face.convert("RGBA"), (left, top))
    layer.putalpha(body)
    image.alpha_composite(layer)
    if letter:
        text.put(image, ((left + right) / 2, top + (bottom - top) * 0.76), letter, letter_size,
                 (255, 255, 255), anchor="ms", outline=12, shadow=(5, 5, 4.0, 0.6))


def big_icon():
    image = draw.canvas(BIG, BIG)
    margin, radius = 24, 88
    frame = (margin, margin, BIG - margin, BIG - margin)
    # The play area's sky in a rounded square with the column's dark rim.
    image.alpha_composite(draw.shadow(draw.rounded_rect_mask(image.size, frame, radius),
                                      (0, 8), 10, style.INK, 0.5))
    draw.paint(image, style.NIGHT, draw.rounded_rect_mask(image.size, frame, radius))
    inner = (margin + 18, margin + 18, BIG - margin - 18, BIG - margin - 18)
    sky = draw.rounded_rect_mask(image.size, inner, radius - 18)
    image.alpha_composite(draw.gradient(image.size, style.SKY_TOP, style.SKY_BOTTOM, sky))
    # The pile: three blocks that have landed, a little jumbled.
    for i, name in enumerate(("green", "yellow", "blue")):
        left = 84 + i * 118
        top = 356 + (6 if i == 1 else 0)
        _block(image, (left, top, left + 108, top + 84), style.BLOCKS[name], 16)
    # The word still falling: the logo's red V, large enough to read at 48 pixels.
    _block(image, (150, 76, 362, 316), style.BLOCKS["red"], 30, "V", 200)
    return image


def pngs(sizes=SIZES):
    """{size: PNG bytes} of the icon. PIL writes no date, so the bytes repeat."""
    big = big_icon()
    out = {}
    for size in sizes:
        buffer = io.BytesIO()
        big.resize((size, size), Image.Resampling.LANCZOS).save(buffer, "PNG", optimize=True)
        out[size] = buffer.getvalue()
    return out
