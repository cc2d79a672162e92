"""Letter, digit and symbol tiles and the coloured blocks they sit on.

A falling word is one block stretched to 23 pixels per letter with one tile
per letter drawn over it; the input line and the score bar draw the same tiles
on their own dark backgrounds. So a tile is a white glyph with a dark rim on a
transparent ground, which reads on every block colour and on the dark panels.
"""
import numpy as np
from PIL import Image

from . import draw, style, text

# Glyph tiles by file name (without ".tga") and the character they show.
SYMBOL_FILES = {
    "dollarsign": "$",
    "exclamation": "!",
    "hashtag": "#",
    "minussign": "-",
    "plussign": "+",
    "percentsign": "%",
    "equal": "=",
    "question": "?",
    "space": " ",
    "period": ".",
}

# The capitals of French, German, Spanish and the other Latin-alphabet word
# lists, by file name (the X keysym's name) in the game's order of them.
ACCENTED_FILES = [
    ("agrave", "À"), ("aacute", "Á"), ("acircumflex", "Â"), ("atilde", "Ã"),
    ("adiaeresis", "Ä"), ("aring", "Å"), ("ae", "Æ"), ("ccedilla", "Ç"),
    ("egrave", "È"), ("eacute", "É"), ("ecircumflex", "Ê"), ("ediaeresis", "Ë"),
    ("igrave", "Ì"), ("iacute", "Í"), ("icircumflex", "Î"), ("idiaeresis", "Ï"),
    ("ntilde", "Ñ"), ("ograve", "Ò"), ("oacute", "Ó"), ("ocircumflex", "Ô"),
    ("otilde", "Õ"), ("odiaeresis", "Ö"), ("oslash", "Ø"), ("ugrave", "Ù"),
    ("uacute", "Ú"), ("ucircumflex", "Û"), ("udiaeresis", "Ü"), ("yacute", "Ý"),
    ("ydiaeresis", "Ÿ"), ("oe", "Œ"), ("ssharp", "ß"),
]

GLYPH_COLOUR = (255, 255, 255)
RIM_WIDTH = 1.5  # pixels of dark outline around each glyph
SHADOW = (1, 1, 0.6, 0.55)  # dx, dy, blur, opacity of the glyph's drop shadow
# Glyphs are drawn this much larger and shrunk so the rim can be 1.5 pixels.
GLYPH_SCALE = 4


def glyph_files():
    """(file name, character) of every glyph tile, in the texture table's order."""
    files = [("num%d" % d, str(d)) for d in range(10)]
    files += [(chr(c).lower(), chr(c)) for c in range(ord("A"), ord("Z") + 1)]
    files += list(SYMBOL_FILES.items())
    return files + ACCENTED_FILES


def _glyph_masks(char):
    """(body, rim) L masks of char at tile size, centred on its ink, on the shared baseline."""
    s = GLYPH_SCALE
    size = (style.TILE_W * s * 2, style.TILE_H * s)
    origin = (size[0] // 2, style.TILE_BASELINE * s)
    stroke = int(round(RIM_WIDTH * s))
    body = text.mask(size, origin, char, style.TILE_FONT_SIZE * s, anchor="ms")
    rim = text.mask(size, origin, char, style.TILE_FONT_SIZE * s, anchor="ms", stroke=stroke)
    box = rim.getbbox()
    if box is None:
        empty = Image.new("L", (style.TILE_W, style.TILE_H), 0)
        return empty, empty
    # Centre the ink (rim included) in the 23-pixel cell; squeeze the few glyphs
    # that would not fit, keeping their height.
    ink_w = box[2] - box[0]
    room = (style.TILE_W - 1) * s
    squeeze = min(1.0, room / ink_w)
    out = []
    for m in (body, rim):
        strip = m.crop((box[0], 0, box[2], size[1]))
        new_w = max(1, int(round(ink_w * squeeze)))
        strip = strip.resize((new_w, size[1]), Image.Resampling.LANCZOS)
        cell = Image.new("L", (style.TILE_W * s, size[1]), 0)
        cell.paste(strip, ((style.TILE_W * s - new_w) // 2, 0))
        out.append(cell.resize((style.TILE_W, style.TILE_H), Image.Resampling.BOX))
    return out[0], out[1]


def _tall_glyph_masks(char):
    """(body, rim) like _glyph_masks, for a capital whose accent rises above
    the tile: drawn with room above, then shrunk evenly about its baseline
    until the accent fits, so it keeps the other letters' baseline and stroke."""
    s = GLYPH_SCALE
    above = style.TILE_H * s  # room for the accent over the tile's top
    size = (style.TILE_W * s * 2, style.TILE_H * s + above)
    baseline = style.TILE_BASELINE * s + above
    origin = (size[0] // 2, baseline)
    stroke = int(round(RIM_WIDTH * s))
    body = text.mask(size, origin, char, style.TILE_FONT_SIZE * s, anchor="ms")
    rim = text.mask(size, origin, char, style.TILE_FONT_SIZE * s, anchor="ms", stroke=stroke)
    box = rim.getbbox()
    # Ink from its top down to the baseline must fit above the tile's baseline.
    shrink = min(1.0, style.TILE_BASELINE * s / (baseline - box[1]))
    ink_w = box[2] - box[0]
    room = (style.TILE_W - 1) * s
    squeeze = min(shrink, room / ink_w)
    out = []
    for m in (body, rim):
        strip = m.crop((box[0], box[1], box[2], size[1]))
        new_w = max(1, int(round(ink_w * squeeze)))
        new_h = max(1, int(round((size[1] - box[1]) * shrink)))
        strip = strip.resize((new_w, new_h), Image.Resampling.LANCZOS)
        cell = Image.new("L", (style.TILE_W * s, style.TILE_H * s), 0)
        top = style.TILE_BASELINE * s - int(round((baseline - box[1]) * shrink))
        cell.paste(strip, ((style.TILE_W * s - new_w) // 2, top))
        out.append(cell.resize((style.TILE_W, style.TILE_H), Image.Resampling.BOX))
    return out[0], out[1]


def glyph_tile(char):
    tile = draw.canvas(style.TILE_W, style.TILE_H)
    if char in dict((c, f) for f, c in ACCENTED_FILES):
        body, rim = _tall_glyph_masks(char)
    else:
        body, rim = _glyph_masks(char)
    dx, dy, blur, opacity = SHADOW
    tile.alpha_composite(draw.shadow(rim, (dx, dy), blur, style.INK, opacity))
    draw.paint(tile, style.INK, rim)
    draw.paint(tile, GLYPH_COLOUR, body)
    return tile


def shade(colour, factor):
    """colour lightened (factor > 1, towards white) or darkened (factor < 1)."""
    c = np.array(colour, dtype=np.float32)
    if factor >= 1.0:
        return c + (255.0 - c) * (factor - 1.0)
    return c * factor


def colour_block(colour):
    """A 23x25 block lit from above. It only varies down its height, because the
    game stretches it sideways to the word's length."""
    rows = []
    for y in range(style.TILE_H):
        if y == 0:
            factor = 1.45
        elif y == 1:
            factor = 1.2
        elif y <= 20:
            factor = 1.08 - 0.16 * (y - 2) / 18.0
        elif y <= 22:
            factor = 0.78
        elif y == 23:
            factor = 0.66
        else:
            factor = 0.5
        rows.append(shade(colour, factor))
    column = np.stack(rows)[:, None, :]
    return draw.from_float_rgb(np.broadcast_to(column, (style.TILE_H, style.TILE_W, 3)))


def pictures():
    """{file name: image} of every block and glyph tile."""
    out = {name + "_block": colour_block(colour) for name, colour in style.BLOCKS.items()}
    for name, char in glyph_files():
        out[name] = glyph_tile(char)
    return out
