"""The Options, Help and About buttons, their open panels and the check mark.

Each button is drawn exactly over the spot that takes its clicks, and the
open Options panel puts a box round every click area of its options, so the
check mark lands in the box beside its label. Every picture here but the
check mark holds words, so it is drawn once per language.
"""
from . import draw, layout, style, text, widgets
from .interface_text import ENGLISH, say

# Button name -> (y of its 260x40 picture, its click spot).
BUTTONS = {
    "options": (layout.OPTIONS_Y, layout.OPTIONS_SPOT),
    "help": (layout.HELP_Y, layout.HELP_SPOT),
    "about": (layout.ABOUT_Y, layout.ABOUT_SPOT),
}
PRESSED_TOP = (255, 214, 112)
PRESSED_BOTTOM = (232, 160, 44)
RADIO_RADIUS = 8  # a round box's, in pixels
DOT_RADIUS = 4.2
LABEL_ROOM = 6  # the least space between a button's label and its ends
LABEL_EDGE = 2  # and its top and bottom edges
HINT_ROOM = 6  # and between a hint and the picture's right edge

ABOUT_LINES = [
    ("about.game", style.TEXT),
    ("about.made_with", style.MUTED),
    ("about.tools", style.MUTED),
    ("about.lettering", style.MUTED),
]


def _button(image, origin, spot, label, hint, pressed):
    """Draws a button over spot (window coordinates) on image drawn at origin."""
    left, top, right, bottom = layout.local(spot, origin)
    box = (left, top, right + 1, bottom + 1)
    height = bottom + 1 - top
    body = draw.rounded_rect_mask(image.size, box, 5)
    image.alpha_composite(draw.shadow(body, (1, 2), 1.2, style.INK, 0.9))
    if pressed:
        colours, ink, hint_colour = (PRESSED_TOP, PRESSED_BOTTOM), style.INK, style.GOLD
    else:
        colours, ink, hint_colour = (style.PANEL_BRIGHT, style.PANEL), style.TEXT, style.MUTED
    image.alpha_composite(draw.gradient(image.size, *colours, body, rows=(top, bottom)))
    draw.paint(image, style.INK, draw.ring_mask(image.size, box, 5, 1))
    highlight = draw.canvas(*image.size)
    highlight.paste((255, 255, 255, 70), (left + 4, top + 1, right - 3, top + 2))
    image.alpha_composite(highlight)
    size = 15 if height >= 24 else 13
    centre_x, centre_y = (left + right + 1) / 2, (top + bottom + 1) / 2
    drawn = text.mask(image.size, (centre_x, text.caps_baseline(centre_y, size)), label, size,
                      anchor="ms").getbbox()
    # Accents and descenders count: the About button is only 18 pixels high.
    assert (drawn[0] - box[0] >= LABEL_ROOM and box[2] - drawn[2] >= LABEL_ROOM and
            drawn[1] - box[1] >= LABEL_EDGE and box[3] - drawn[3] >= LABEL_EDGE), (
        label + " fills its button")
    assert right + 12 + text.width(hint, 11, bold=False) <= image.width - HINT_ROOM, (
        hint + " runs off the picture")
    text.put(image, (centre_x, text.caps_baseline(centre_y, size)), label, size, ink, anchor="ms",
             shadow=None if pressed else (1, 1, 0.6, 0.8))
    text.put(image, (right + 12, text.caps_baseline(centre_y, 11)), hint, 11, hint_colour,
             bold=False, anchor="ls")


def button(name, language=ENGLISH, pressed=False):
    y, spot = BUTTONS[name]
    image = draw.canvas(layout.BUTTON_W, layout.BUTTON_H, style.NIGHT)
    hint = say("hint.close" if pressed else "hint." + name, language)
    _button(image, (layout.COLUMN_X, y), spot, say("button." + name, language), hint, pressed)
    return image.convert("RGB")


def _card(image, top, bottom):
    widgets.card(image, (4, top, image.width - 4, bottom))


def _heading(image, y, label):
    text.put(image, (16, y), label, 10, style.GOLD, anchor="ls")
    line_x = 20 + text.width(label, 10)
    image.alpha_composite(_rule(image.size, line_x, image.width - 16, y - 4))


def _rule(size, left, right, y):
    layer = draw.canvas(*size)
    layer.paste(style.PANEL_LIGHT + (255,), (int(left), y, int(right), y + 1))
    return layer


def _check_box(image, origin, top, bottom):
    left, right = layout.CHECK_BOX_X
    l, t, r, b = layout.local((left, top, right, bottom), origin)
    box = (l, t, r + 1, b + 1)
    draw.paint(image, style.INK, draw.rounded_rect_mask(image.size, box, 3))
    draw.paint(image, style.PANEL_BRIGHT, draw.ring_mask(image.size, box, 3, 1))


def _radio_box(image, origin, left, top, bottom):
    """A round box: one of a group of which exactly one is chosen. Its dot,
    drawn by the game at the box's CHECK_OFFSET, sits in its middle."""
    l, t, _, b = layout.local((left, top, left, bottom), origin)
    cx = l + layout.CHECK_OFFSET[0] + layout.CHECK_MARK[0] / 2
    cy = t + layout.CHECK_OFFSET[1] + layout.CHECK_MARK[1] / 2
    r = RADIO_RADIUS
    ring = (int(cx - r), int(cy - r), int(cx + r), int(cy + r))
    draw.paint(image, style.INK, draw.rounded_rect_mask(image.size, ring, r))
    draw.paint(image, style.PANEL_BRIGHT, draw.ring_mask(image.size, ring, r, 1))


def _option_row(image, origin, label, top, bottom, hint=None, round_box=False):
    if round_box:
        _radio_box(image, origin, layout.CHECK_BOX_X[0], top, bottom)
    else:
        _check_box(image, origin, top, bottom)
    centre_y = (top + bottom + 1) / 2 - origin[1]
    end = 18 + text.width(label, 13)
    if hint:
        end += 6 + text.width(hint, 11, bold=False)
    assert origin[0] + end < layout.CHECK_BOX_X[0] - 8, label + " runs into its check box"
    text.put(image, (18, text.caps_baseline(centre_y, 13)), label, 13, style.TEXT, anchor="ls")
    if hint:
        text.put(image, (24 + text.width(label, 13), text.caps_baseline(centre_y, 13)), hint, 11,
                 style.MUTED, bold=False, anchor="ls")


def _pressed(image, origin, spot, name, language):
    _button(image, origin, spot, say("button." + name, language), say("hint.close", language),
            True)


def options_open(language=ENGLISH):
    x, y, width, height = layout.OPTIONS_PANEL
    image = draw.canvas(width, height, style.NIGHT)
    _card(image, 36, height - 3)
    _pressed(image, (x, y), layout.OPTIONS_SPOT, "options", language)
    first_top = layout.CATEGORY_ROWS[0][1] - y
    _heading(image, first_top - 6, say("options.words", language))
    for category, top, bottom in layout.CATEGORY_ROWS:
        _option_row(image, (x, y), say("category." + category, language), top, bottom,
                    round_box=True)
    _, top, bottom = layout.MUSIC_ROW
    _heading(image, top - y - 7, say("options.sound", language))
    _option_row(image, (x, y), say("options.music", language), top, bottom,
                hint=say("options.on_off", language))
    return image.convert("RGB")


def about_open(language=ENGLISH):
    x, y, width, height = layout.ABOUT_PANEL
    image = draw.canvas(width, height, style.NIGHT)
    # The typing area covers the panel's last rows, so the card stops above it.
    visible = layout.TYPE_AREA[1] - y
    _card(image, 36, visible - 6)
    _pressed(image, (x, y), layout.ABOUT_SPOT, "about", language)
    text.put(image, (width / 2, 70), "VORTLE", 24, style.GOLD, anchor="ms", outline=1,
             shadow=(1, 2, 1.0, 0.8))
    line_y = 90
    for text_id, colour in ABOUT_LINES:
        for line in text.wrap(say(text_id, language), 12, width - 36):
            text.put(image, (width / 2, line_y), line, 12, colour, bold=False, anchor="ms")
            line_y += 15
        line_y += 5
    assert line_y - 20 < visible - 12, "about text runs under the typing area"
    return image.convert("RGB")


def check_mark():
    width, height = layout.CHECK_MARK
    image = draw.canvas(width, height)
    points = [(4, 7.5), (8.5, 11.5), (16.5, 3)]
    draw.paint(image, style.INK, draw.line_mask(image.size, points, 5.0))
    draw.paint(image, style.CHECK, draw.line_mask(image.size, points, 2.6))
    return image


def radio_dot():
    """The dot in the chosen round box: the category's, the pace's, the language's."""
    width, height = layout.CHECK_MARK
    image = draw.canvas(width, height)
    cx, cy, r = width / 2, height / 2, DOT_RADIUS
    dot = draw.smooth_mask(image.size, lambda d, s: d.ellipse(
        ((cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s), fill=255))
    image.alpha_composite(draw.shadow(dot, (0, 1), 0.8, style.INK, 0.8))
    draw.paint(image, style.CHECK, dot)
    return image


# The choices' labels: the paces in the player's language, each language in its own.
PACE_CHOICES = ("gentle", "normal", "rising", "adaptive", "lessons")
LANGUAGE_CHOICES = (("en", "English"), ("fr", "Français"), ("de", "Deutsch"), ("es", "Español"))
CHOICE_LABEL = 13
PACE_LABEL = 10  # five to the row


def _choice_row(image, origin, labels, row, cells=layout.CHOICE_CELLS_X,
                cell_w=layout.CHOICE_CELL_W, size=CHOICE_LABEL):
    top, bottom = row
    for left, label in zip(cells, labels):
        _radio_box(image, origin, left, top, bottom)
        l, t, _, _ = layout.local((left, top, left, bottom), origin)
        label_x = l + layout.CHECK_BOX_W + 4
        assert label_x + text.width(label, size) <= l + cell_w, (
            label + " runs out of its choice")
        centre_y = t + (bottom - top + 1) / 2
        text.put(image, (label_x, text.caps_baseline(centre_y, size)), label, size,
                 style.TEXT, anchor="ls")


def options_choices(language=ENGLISH):
    """The pace and language card shown with the Options panel."""
    x, y, width, height = layout.CHOICES_CARD
    image = draw.canvas(width, height, (0, 0, 0, 0))
    widgets.card(image, (0, 0, width, height))
    image = image.convert("RGB")
    image = image.convert("RGBA")
    _heading(image, layout.PACE_ROW[0] - y - 8, say("options.pace", language))
    _choice_row(image, (x, y), [say("choice." + name, language) for name in PACE_CHOICES],
                layout.PACE_ROW, layout.PACE_CELLS_X, layout.PACE_CELL_W, PACE_LABEL)
    _heading(image, layout.LANGUAGE_ROW[0] - y - 8, say("options.language", language))
    _choice_row(image, (x, y), [label for _, label in LANGUAGE_CHOICES], layout.LANGUAGE_ROW)
    return image.convert("RGB")


def pictures():
    return {"selected": check_mark(), "radio_dot": radio_dot()}


def word_pictures(language=ENGLISH):
    return {
        "options": button("options", language),
        "help": button("help", language),
        "help_open": button("help", language, pressed=True),
        "about": button("about", language),
        "options_open": options_open(language),
        "options_choices": options_choices(language),
        "about_open": about_open(language),
    }
