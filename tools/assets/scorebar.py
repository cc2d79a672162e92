"""Labels of the score bar and the strip that closes it.

The game draws each value as letter tiles 7 pixels below the label's top,
from x 590 (score, best), 660 (words), 679 (typed) and 700 (initials), so a
label keeps its text left of x 585 and sets it on the same baseline as the
tiles. A dotted leader runs from the text to where the value starts.
"""
from . import draw, layout, style, text

LABELS = {
    "score": ("SCORE", "score"),
    "high_score": ("BEST", "best"),
    "num_words": ("WORDS", "words"),
    "correct": ("TYPED", "typed"),
}
LABEL_SIZE = 12
TEXT_X = 10
LABEL_LIMIT = 585  # window x the label text must stay left of


def _baseline():
    # Glyph tiles put their baseline on tile row TILE_BASELINE.
    return layout.VALUE_DROP + style.TILE_BASELINE


def label(caption, value_key):
    image = draw.canvas(layout.LABEL_W, layout.LABEL_H, style.NIGHT)
    baseline = _baseline()
    text.put(image, (TEXT_X, baseline), caption, LABEL_SIZE, style.GOLD, anchor="ls")
    end = TEXT_X + text.width(caption, LABEL_SIZE)
    assert layout.COLUMN_X + end < LABEL_LIMIT, caption + " runs into the value"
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
    out = {name: label(caption, key) for name, (caption, key) in LABELS.items()}
    out["hud_bottom"] = strip()
    return out
