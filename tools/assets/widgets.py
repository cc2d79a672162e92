"""Small pieces several pictures share: cards and key caps."""
from . import draw, style, text


def card(image, box, radius=8, fill=style.PANEL, rim=style.PANEL_LIGHT, rim_width=1):
    """A rounded panel with a thin frame; box is (left, top, right, bottom), exclusive end."""
    draw.paint(image, fill, draw.rounded_rect_mask(image.size, box, radius))
    draw.paint(image, rim, draw.ring_mask(image.size, box, radius, rim_width))


KEYCAP_PAD = 5
# A key named by one symbol, such as an arrow, is a small glyph at the size of
# capitals: it is drawn larger, on a cap no narrower than it is high.
SYMBOL_SCALE = 1.5


def _is_symbol(label):
    return len(label) == 1 and not label.isalnum()


def _label_size(label, size):
    return int(round(size * SYMBOL_SCALE)) if _is_symbol(label) else size


def keycap_width(label, size=10):
    width = int(round(text.width(label, _label_size(label, size)))) + 2 * KEYCAP_PAD
    if _is_symbol(label):
        width = max(width, int(round(size * 1.6)))
    return width


def keycap(image, x, centre_y, label, size=10):
    """A key cap with label, its left edge at x, centred on centre_y; returns its width."""
    width = keycap_width(label, size)
    height = int(round(size * 1.6))
    top = int(round(centre_y - height / 2))
    box = (x, top, x + width, top + height)
    body = draw.rounded_rect_mask(image.size, box, 3)
    image.alpha_composite(draw.shadow(body, (0, 2), 0, style.INK, 1.0))
    image.alpha_composite(draw.gradient(image.size, (236, 240, 248), (184, 194, 216), body,
                                        rows=(box[1], box[3])))
    if _is_symbol(label):
        # Centred on its own ink, which sits nowhere near the capitals' middle.
        label_size = _label_size(label, size)
        _, ink_top, _, ink_bottom = text.font(label_size).getbbox(label, anchor="ls")
        baseline = centre_y - (ink_top + ink_bottom) / 2
        text.put(image, (x + width / 2, baseline), label, label_size, style.INK, anchor="ms")
    else:
        text.put(image, (x + width / 2, text.caps_baseline(centre_y, size)), label, size,
                 style.INK, anchor="ms")
    return width
