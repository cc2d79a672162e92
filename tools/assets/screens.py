"""Status pictures of the right-hand column and the overlays over the play area.

The status picture (260x160 at 520, 340) says what state the game is in and
which keys do what. Overlays (400x200 at 60, 200) are opaque cards: the
instructions overlay is drawn over the new-best one, so it covers it whole.
"""
from . import draw, layout, style, text, widgets
from .interface_text import ENGLISH, key_name, say

KEYS = [("left", "legend.left"), ("right", "legend.right"), ("esc", "legend.esc"),
        ("tab", "legend.tab")]
# Four key rows share the card under the rule, on caps small enough that
# each one's shadow clears the row below.
RULE_Y = 74
FIRST_KEY_Y = 88
KEY_STEP = 17
KEY_SIZE = 9
KEY_X, MEANING_X = 40, 100
CARD_ROOM = 16  # the least space between a line of words and the status card's sides
OVERLAY_ROOM = 12  # and the overlay card's, whose lines are longer
TITLE_ROOM = 24  # a title of the overlay card needs more to stand out

# Picture -> (title, its size, its colour, the line under it).
STATUS = {
    "startImg": ("status.start", 17, style.GOLD, "status.start_note"),
    "playing": ("status.playing", 24, style.CHECK, "status.playing_note"),
    "paused": ("status.paused", 24, style.CYAN, "status.paused_note"),
    "endGame": ("status.over", 24, style.DANGER, "status.over_note"),
    # A game ended by the screen holding the most words it can, far below the
    # markers: the child is told why.
    "endGame_full": ("status.over", 24, style.DANGER, "status.full_note"),
}

# Picture -> (title, its size, the lines below it, a quiet note).
OVERLAYS = {
    "begin": ("begin.title", 24, ["begin.line"], "begin.note"),
    "get_ready": ("ready.title", 32, [], "ready.note"),
    "new_high_score": ("best.title", 28, ["best.line"], "best.note"),
    "end_game_instructions": ("saved.title", 26, ["saved.line"], "saved.note"),
    "paused_away": ("away.title", 24, ["away.line"], "away.note"),
}


def status(title, size, colour, message, language=ENGLISH):
    _, _, width, height = layout.STATUS
    image = draw.canvas(width, height, style.NIGHT)
    widgets.card(image, (4, 6, width - 4, height - 6))
    room = width - 2 * CARD_ROOM
    title, message = say(title, language), say(message, language)
    size = text.fitting_size(title, size, room)
    text.put(image, (width / 2, 42), title, size, colour, anchor="ms", outline=1,
             shadow=(1, 2, 1.0, 0.8))
    text.put(image, (width / 2, 64), message, text.fitting_size(message, 12, room, bold=False),
             style.TEXT, bold=False, anchor="ms")
    rule = draw.canvas(width, height)
    rule.paste(style.PANEL_LIGHT + (255,), (20, RULE_Y, width - 20, RULE_Y + 1))
    image.alpha_composite(rule)
    for i, (name, text_id) in enumerate(KEYS):
        row_y = FIRST_KEY_Y + i * KEY_STEP
        cap = widgets.keycap(image, KEY_X, row_y, key_name(name, language), size=KEY_SIZE)
        assert KEY_X + cap < MEANING_X - 4, "key cap runs into its meaning"
        meaning = say(text_id, language)
        assert MEANING_X + text.width(meaning, 11, bold=False) <= width - CARD_ROOM, meaning
        text.put(image, (MEANING_X, text.caps_baseline(row_y, 11)), meaning, 11, style.MUTED,
                 bold=False, anchor="ls")
    return image.convert("RGB")


def overlay(title, size, lines, note, language=ENGLISH):
    _, _, width, height = layout.OVERLAY
    image = draw.canvas(width, height)
    box = (10, 12, width - 10, height - 12)
    body = draw.rounded_rect_mask(image.size, box, 16)
    image.alpha_composite(draw.shadow(body, (0, 4), 4, style.INK, 0.7))
    image.alpha_composite(draw.gradient(image.size, style.PANEL, style.NIGHT, body,
                                        rows=(box[1], box[3])))
    draw.paint(image, style.GOLD, draw.ring_mask(image.size, box, 16, 2))
    # Title, the lines below it and a quiet note, spread evenly down the card.
    rows = [(say(title, language), size, style.GOLD, True)]
    rows += [(say(line, language), 17, style.TEXT, True) for line in lines]
    rows.append((say(note, language), 13, style.MUTED, False))
    spacing = (box[3] - box[1]) / (len(rows) + 1)
    for i, (words, font_size, colour, bold) in enumerate(rows):
        room = box[2] - box[0] - 2 * (TITLE_ROOM if i == 0 else OVERLAY_ROOM)
        font_size = text.fitting_size(words, font_size, room, bold)
        centre_y = box[1] + spacing * (i + 1)
        outline = 1 if i == 0 else 0
        text.put(image, (width / 2, text.caps_baseline(centre_y, font_size)), words, font_size,
                 colour, bold=bold, anchor="ms", outline=outline,
                 shadow=(1, 2, 1.0, 0.7) if i == 0 else None)
    return image


def word_pictures(language=ENGLISH):
    out = {name: status(*spec, language=language) for name, spec in STATUS.items()}
    out.update({name: overlay(*spec, language=language) for name, spec in OVERLAYS.items()})
    return out
