"""The Help page: a 480x480 picture that takes the play area's place.

The progress page takes the same place, so it builds on the ground, the
flowing text and the key rows drawn here.
"""
from PIL import Image

from . import draw, layout, style, text, tiles, widgets

MARGIN = 26
BODY = 13
LINE = 17
HEADING = 13

TYPING = ("Words fall from the sky. Type one exactly as written: your letters show in "
          "the line at the bottom, and the word explodes when they match. BACKSPACE "
          "erases a letter, RETURN clears the line.")
GAME_KEYS = [("LEFT", "start, pause, resume"), ("RIGHT", "new game"), ("ESC", "quit")]
PROGRESS_KEY = [("TAB", "shows your progress: speed, accuracy, the keys you miss.")]
KEY_ROW_STEP = 22  # a second key row sits this much below the first
SCORING = "Every word you type scores one point per letter."
SPECIAL = ("blows up the oldest falling word, but costs half of that word's length in "
           "points.")
PILE = ("A word that reaches the ground or lands on another word stays there. When the "
        "pile reaches the red markers near the top, the game is over.")
BEST = ("Beat the best score, then type up to three initials and press RETURN to keep "
        "them.")
FOOTER = "Options: pick a word category or switch the music off.   Click Help to close."


class Flow:
    """Writes paragraphs down a page, keeping track of the next free row."""

    def __init__(self, image, top):
        self.image = image
        self.y = top
        self.left = MARGIN
        self.right = image.width - MARGIN

    def heading(self, words):
        self.y += HEADING + 2
        text.put(self.image, (self.left, self.y), words, HEADING, style.CYAN, anchor="ls")
        self.y += 4

    def paragraph(self, words, left=None, colour=style.TEXT):
        left = self.left if left is None else left
        for line in text.wrap(words, BODY, self.right - left):
            self.y += LINE
            text.put(self.image, (left, self.y), line, BODY, colour, bold=False, anchor="ls")

    def gap(self, pixels=10):
        self.y += pixels


KEY_SIZE = 11
KEY_TO_WORDS, WORDS_TO_KEY = 6, 18


def keys_row_width(keys):
    width = sum(widgets.keycap_width(key, KEY_SIZE) + KEY_TO_WORDS +
                int(text.width(meaning, BODY, bold=False)) for key, meaning in keys)
    return width + WORDS_TO_KEY * (len(keys) - 1)


def keys_row(image, flow, keys, centre=None):
    """Key caps, each followed by what it does, along one row; returns the row's centre."""
    assert flow.left + keys_row_width(keys) <= flow.right, "key row runs past the margin"
    centre = flow.y + 14 if centre is None else centre
    x = flow.left
    for key, meaning in keys:
        x += widgets.keycap(image, x, centre, key, size=KEY_SIZE) + KEY_TO_WORDS
        text.put(image, (x, text.caps_baseline(centre, BODY)), meaning, BODY, style.TEXT,
                 bold=False, anchor="ls")
        x += int(text.width(meaning, BODY, bold=False)) + WORDS_TO_KEY
    flow.y = centre + 12
    return centre


def _word_in_tiles(image, x, y, word, colour):
    """The word drawn as the game draws a falling word: a block with tiles on it."""
    block = tiles.colour_block(style.BLOCKS[colour]).resize((style.TILE_W * len(word),
                                                              style.TILE_H), Image.NEAREST)
    image.paste(block, (x, y))
    for i, char in enumerate(word):
        image.alpha_composite(tiles.glyph_tile(char), (x + i * style.TILE_W, y))
    return style.TILE_W * len(word)


def _special_word(image, flow):
    """VORTLE as the game would show it, with its explanation beside it."""
    top = flow.y + 8
    width = _word_in_tiles(image, flow.left, top, "VORTLE", "purple")
    flow.y = top - 4
    flow.paragraph(SPECIAL, left=flow.left + width + 12)
    flow.y = max(flow.y, top + style.TILE_H) + 2


def page_ground():
    """The dark card a page over the play area is drawn on, as an RGBA image."""
    _, _, width, height = layout.HELP_PAGE
    image = draw.gradient((width, height), style.PANEL, style.NIGHT)
    widgets.card(image, (6, 6, width - 6, height - 6), radius=12, fill=style.NIGHT,
                 rim=style.PANEL_LIGHT, rim_width=2)
    return image


def title(image, xy, words, anchor="ms", size=24):
    text.put(image, xy, words, size, style.GOLD, anchor=anchor, outline=1,
             shadow=(1, 2, 1.0, 0.8))


def help_page():
    image = page_ground()
    width, height = image.size
    title(image, (width / 2, 46), "HOW TO PLAY")
    flow = Flow(image, 52)
    flow.heading("Type the falling words")
    flow.paragraph(TYPING)
    flow.gap()
    flow.heading("Keys")
    first = keys_row(image, flow, GAME_KEYS)
    keys_row(image, flow, PROGRESS_KEY, centre=first + KEY_ROW_STEP)
    flow.gap()
    flow.heading("Scoring")
    flow.paragraph(SCORING)
    _special_word(image, flow)
    flow.gap()
    flow.heading("The pile")
    flow.paragraph(PILE)
    flow.gap()
    flow.heading("A new best score")
    flow.paragraph(BEST)
    assert flow.y < height - 40, "help text runs into the footer"
    text.put(image, (width / 2, height - 22), FOOTER, 11, style.MUTED, bold=False, anchor="ms")
    return image.convert("RGB")


def pictures():
    return {"help_instructions": help_page()}
