"""The two marks drawn under typed letters, one 23x25 tile each.

lit_letter goes under each letter of a falling word that the typed text
matches: a dark cell with a gold bar along its foot, so the letters typed so
far stand out on every block colour. The gold stays below the letters: an
accent reaches the tile's top, and white on gold would not read there. wrong_letter goes under each letter of the input line from
the one that made the text the start of no word: red, and boxed and underlined
in white, so that it reads without telling red from the rest.
"""
from PIL import Image

from . import draw, style

LIT_FILL = style.INK + (190,)
LIT_FRAME = style.GOLD
WRONG_FILL = (196, 28, 40, 235)
WRONG_BOX = style.TEXT
LIT_BAR_ROWS = 3  # the gold bar's thickness, just above the tile's dark rim
UNDERLINE_ROWS = 3  # the underline's thickness, along the tile's bottom


def _frame_mask(outer, thickness):
    """Mask of a rectangle's border, thickness pixels wide, inside outer (exclusive right/bottom)."""
    left, top, right, bottom = outer
    full = Image.new("L", (style.TILE_W, style.TILE_H), 0)
    full.paste(255, (left, top, right, bottom))
    full.paste(0, (left + thickness, top + thickness, right - thickness, bottom - thickness))
    return full


def lit_letter():
    image = draw.canvas(style.TILE_W, style.TILE_H)
    draw.paint(image, LIT_FILL, _frame_mask((0, 0, style.TILE_W, style.TILE_H), style.TILE_H))
    draw.paint(image, style.INK, _frame_mask((0, 0, style.TILE_W, style.TILE_H), 1))
    bar = Image.new("L", (style.TILE_W, style.TILE_H), 0)
    bar.paste(255, (1, style.TILE_H - 1 - LIT_BAR_ROWS, style.TILE_W - 1, style.TILE_H - 1))
    draw.paint(image, LIT_FRAME, bar)
    return image


def wrong_letter():
    image = draw.canvas(style.TILE_W, style.TILE_H)
    draw.paint(image, WRONG_FILL, _frame_mask((0, 0, style.TILE_W, style.TILE_H), style.TILE_H))
    draw.paint(image, WRONG_BOX, _frame_mask((0, 0, style.TILE_W, style.TILE_H), 1))
    underline = Image.new("L", (style.TILE_W, style.TILE_H), 0)
    underline.paste(255, (0, style.TILE_H - UNDERLINE_ROWS, style.TILE_W, style.TILE_H))
    draw.paint(image, WRONG_BOX, underline)
    return image


def pictures():
    return {"lit_letter": lit_letter(), "wrong_letter": wrong_letter()}
