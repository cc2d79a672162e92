"""Uncompressed true-colour TGA files, bottom row first, no image ID.

The game's loader reads pixels from byte 18 and uploads rows in file order,
so this is the only layout it shows upright.
"""
import struct

from PIL import Image

TYPE_TRUE_COLOUR = 2
HEADER_SIZE = 18
ALPHA_BITS = 8  # descriptor bits 0-3 for 32-bit files; bit 5 (top origin) stays clear


def encode(image):
    """Bytes of a TGA file for a PIL image: RGB gives 24-bit, RGBA 32-bit."""
    if image.mode not in ("RGB", "RGBA"):
        raise ValueError("TGA pictures must be RGB or RGBA, not " + image.mode)
    has_alpha = image.mode == "RGBA"
    width, height = image.size
    header = struct.pack(
        "<BBBHHBHHHHBB",
        0,  # no image-ID field
        0,  # no colour map
        TYPE_TRUE_COLOUR,
        0, 0, 0,  # colour-map specification
        0, 0,  # x and y origin
        width,
        height,
        32 if has_alpha else 24,
        ALPHA_BITS if has_alpha else 0,
    )
    assert len(header) == HEADER_SIZE
    flipped = image.transpose(Image.Transpose.FLIP_TOP_BOTTOM)
    raw = flipped.tobytes("raw", "BGRA" if has_alpha else "BGR")
    return header + raw


def decode(data):
    """A PIL RGBA image from bytes that encode() wrote (used by the preview)."""
    (_, _, kind, _, _, _, _, _, width, height, depth, descriptor) = struct.unpack(
        "<BBBHHBHHHHBB", data[:HEADER_SIZE])
    if kind != TYPE_TRUE_COLOUR or depth not in (24, 32) or descriptor & 0x20:
        raise ValueError("not a bottom-up true-colour TGA")
    mode = "BGRA" if depth == 32 else "BGR"
    image = Image.frombytes("RGBA" if depth == 32 else "RGB", (width, height),
                            data[HEADER_SIZE:], "raw", mode)
    return image.transpose(Image.Transpose.FLIP_TOP_BOTTOM).convert("RGBA")
