"""Status pictures of the right-hand column and the overlays over the play area.

The status picture (260x160 at 520, 340) says what state the game is in and
which keys do what. Overlays (400x200 at 60, 200) are opaque cards: the
instructions overlay is drawn over the new-best one, so it covers it whole.
"""
from . import draw, layout, style, text, widgets

KEYS = [("LEFT", "start / pause"), ("RIGHT", "new game"), ("ESC", "quit"),
        ("TAB", "progress")]
# Four key rows share the card under the rule, on caps small enough that
# each one's shadow clears the row below.
RULE_Y = 74
FIRST_KEY_Y = 88
KEY_STEP = 17
KEY_SIZE = 9

STATUS = {
    "startImg": ("Press LEFT to start", 17, style.GOLD, "Type the words as they fall"),
    "playing": ("PLAYING", 24, style.CHECK, "Type the falling words!"),
    "paused": ("PAUSED", 24, style.CYAN, "Press LEFT to resume"),
    "endGame": ("GAME OVER", 24, style.DANGER, "Press RIGHT for a new game"),
}

OVERLAYS = {
    "begin": ("Type the falling words!", 24, ["Press LEFT to begin"],
              "Spell them exactly; each letter scores a point."),
    "get_ready": ("Get ready...", 32, [], "The first word is on its way."),
    "new_high_score": ("New best score!", 28, ["Type your initials and press RETURN"],
                       "Up to three letters."),
    "end_game_instructions": ("Best score saved!", 26, ["Press RIGHT to play again"],
                              "Or press ESC to quit."),
}


def status(title, size, colour, message):
    _, _, width, height = layout.STATUS
    image = draw.canvas(width, height, style.NIGHT)
    widgets.card(image, (4, 6, width - 4, height - 6))
    text.put(image, (width / 2, 42), title, size, colour, anchor="ms", outline=1,
             shadow=(1, 2, 1.0, 0.8))
    text.put(image, (width / 2, 64), message, 12, style.TEXT, bold=False, anchor="ms")
    rule = draw.canvas(width, height)
    rule.paste(style.PANEL_LIGHT + (255,), (20, RULE_Y, width - 20, RULE_Y + 1))
    image.alpha_composite(rule)
    for i, (key, meaning) in enumerate(KEYS):
        row_y = FIRST_KEY_Y + i * KEY_STEP
        widgets.keycap(image, 40, row_y, key, size=KEY_SIZE)
        text.put(image, (100, text.caps_baseline(row_y, 11)), meaning, 11, style.MUTED,
                 bold=False, anchor="ls")
    return image.convert("RGB")


def overlay(title, size, lines, note):
    _, _, width, height = layout.OVERLAY
    image = draw.canvas(width, height)
    box = (10, 12, width - 10, height - 12)
    body = draw.rounded_rect_mask(image.size, box, 16)
    image.alpha_composite(draw.shadow(body, (0, 4), 4, style.INK, 0.7))
    image.alpha_composite(draw.gradient(image.size, style.PANEL, style.NIGHT, body,
                                        rows=(box[1], box[3])))
    draw.paint(image, style.GOLD, draw.ring_mask(image.size, box, 16, 2))
    # Title, the lines below it and a quiet note, spread evenly down the card.
    rows = [(title, size, style.GOLD, True)]
    rows += [(line, 17, style.TEXT, True) for line in lines]
    rows.append((note, 13, style.MUTED, False))
    spacing = (box[3] - box[1]) / (len(rows) + 1)
    for i, (words, font_size, colour, bold) in enumerate(rows):
        centre_y = box[1] + spacing * (i + 1)
        outline = 1 if i == 0 else 0
        text.put(image, (width / 2, text.caps_baseline(centre_y, font_size)), words, font_size,
                 colour, bold=bold, anchor="ms", outline=outline,
                 shadow=(1, 2, 1.0, 0.7) if i == 0 else None)
    return image


def pictures():
    out = {name: status(*spec) for name, spec in STATUS.items()}
    out.update({name: overlay(*spec) for name, spec in OVERLAYS.items()})
    return out
