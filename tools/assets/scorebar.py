"""Labels of the score bar and the strip that closes it.

The game draws each value as letter tiles 7 pixels below the label's top,
from x 590 (score, best), 660 (words), 679 (typed) and 700 (initials), so a
label keeps its text VALUE_GAP pixels left of its value (x 585 for the score
and the best) and sets it on the same baseline as the tiles. A dotted leader
runs from the text to where the value starts.
"""
from . import draw, layout, style, text
from .interface_text import ENGLISH, say

# Picture -> (its words, the value it labels).
LABELS = {
    "score": ("score.score", "score"),
    "high_score": ("score.best", "best"),
    "num_words": ("score.words", "words"),
    "correct": ("score.typed", "typed"),
}
LABEL_SIZE = 12
TEXT_X = 10
VALUE_GAP = 5  # the least space between a label's text and its value


def _baseline():
    # Glyph tiles put their baseline on tile row TILE_BASELINE.
    return layout.VALUE_DROP + style.TILE_BASELINE


def _room(value_key):
    """How wide a label's text may be, to stay clear of its value."""
    return layout.VALUE_X[value_key] - VALUE_GAP - layout.COLUMN_X - TEXT_X - 1


def label_size(language=ENGLISH):
    """One size for all four labels of a language, so the column reads as one:
    the largest at which each stays clear of its value."""
    return min(text.fitting_size(say(caption, language), LABEL_SIZE, _room(key))
               for caption, key in LABELS.values())


def label(caption, value_key, size=LABEL_SIZE):
    image = draw.canvas(layout.LABEL_W, layout.LABEL_H, style.NIGHT)
    baseline = _baseline()
    text.put(image, (TEXT_X, baseline), caption, size, style.GOLD, anchor="ls")
    end = TEXT_X + text.width(caption, size)
    assert end - TEXT_X <= _room(value_key), caption + " runs into the value"
    value_x = layout.VALUE_X[value_key] - layout.COLUMN_X
    dots = draw.canvas(*image.size)
    for x in range(int(end) + 5, value_x - 4, 4):
        dots.paste(style.PANEL_LIGHT + (255,), (x, baseline - 2, x + 2, baseline))
    image.alpha_composite(dots)
    return image.convert("RGB")


def strip():
    _, _, width, height = layout.STRIP
    image = draw.canvas(width, height, style.NIGHT)
    line = draw.canvas(width, height)
    for x in range(10, width - 10):
        # Fades out towards both ends.
        edge = min(x - 10, width - 10 - x) / 40.0
        alpha = int(255 * min(1.0, edge))
        line.putpixel((x, 8), style.PANEL_LIGHT + (alpha,))
    image.alpha_composite(line)
    return image.convert("RGB")


def pictures():
    return {"hud_bottom": strip()}


def word_pictures(language=ENGLISH):
    size = label_size(language)
    return {name: label(say(caption, language), key, size)
            for name, (caption, key) in LABELS.items()}
