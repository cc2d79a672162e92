"""The Help page: a 480x480 picture that takes the play area's place.

The progress page takes the same place, so it builds on the ground, the
flowing text and the key rows drawn here.
"""
from PIL import Image

from . import draw, layout, style, text, tiles, widgets
from .interface_text import ENGLISH, key_name, say

MARGIN = 26
BODY = 13
LINE = 17
HEADING = 13

# Key caps of the Help page: (key, what it does).
GAME_KEYS = [("left", "help.key_left"), ("right", "help.key_right"), ("esc", "help.key_esc")]
PROGRESS_KEY = [("tab", "help.key_tab")]
KEY_ROW_STEP = 22  # a second key row sits this much below the first


def spelled_keys(keys, language):
    """(cap, meaning) pairs in language for rows of (key, text id)."""
    return [(key_name(name, language), say(text_id, language)) for name, text_id in keys]


class Flow:
    """Writes paragraphs down a page, keeping track of the next free row."""

    def __init__(self, image, top):
        self.image = image
        self.y = top
        self.left = MARGIN
        self.right = image.width - MARGIN

    def heading(self, words):
        assert text.width(words, HEADING) <= self.right - self.left, words + " is too wide"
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


def _keyboard_key(image, flow, language):
    """F2 and what it shows, on the Keys heading's line at the right margin:
    the page has no row to spare."""
    words = say("help.key_f2", language)
    words_width = int(text.width(words, BODY, bold=False))
    cap_width = widgets.keycap_width(key_name("f2", language), KEY_SIZE)
    x = flow.right - words_width - KEY_TO_WORDS - cap_width
    heading_width = text.width(say("help.keys_heading", language), HEADING)
    assert x >= flow.left + heading_width + WORDS_TO_KEY, "F2 runs into the Keys heading"
    centre = flow.y - 8
    x += widgets.keycap(image, x, centre, key_name("f2", language), size=KEY_SIZE) + KEY_TO_WORDS
    text.put(image, (x, text.caps_baseline(centre, BODY)), words, BODY, style.TEXT, bold=False,
             anchor="ls")


def _word_in_tiles(image, x, y, word, colour):
    """The word drawn as the game draws a falling word: a block with tiles on it."""
    block = tiles.colour_block(style.BLOCKS[colour]).resize((style.TILE_W * len(word),
                                                              style.TILE_H), Image.NEAREST)
    image.paste(block, (x, y))
    for i, char in enumerate(word):
        image.alpha_composite(tiles.glyph_tile(char), (x + i * style.TILE_W, y))
    return style.TILE_W * len(word)


def _special_word(image, flow, language):
    """VORTLE as the game would show it, with its explanation beside it."""
    top = flow.y + 8
    width = _word_in_tiles(image, flow.left, top, "VORTLE", "purple")
    flow.y = top - 4
    flow.paragraph(say("help.special", language), left=flow.left + width + 12)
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


# Between the Help page's sections: room enough to tell them apart, and for
# every section in every language above the footer.
SECTION_GAP = 6
LESSONS_SIZE = 11


def help_page(language=ENGLISH):
    image = page_ground()
    width, height = image.size
    title(image, (width / 2, 46), say("help.title", language))
    flow = Flow(image, 52)
    flow.heading(say("help.typing_heading", language))
    flow.paragraph(say("help.typing", language))
    flow.paragraph(say("help.marks", language))
    flow.gap(SECTION_GAP)
    flow.heading(say("help.keys_heading", language))
    _keyboard_key(image, flow, language)
    first = keys_row(image, flow, spelled_keys(GAME_KEYS, language))
    keys_row(image, flow, spelled_keys(PROGRESS_KEY, language), centre=first + KEY_ROW_STEP)
    flow.gap(SECTION_GAP)
    flow.heading(say("help.scoring_heading", language))
    flow.paragraph(say("help.scoring", language))
    _special_word(image, flow, language)
    flow.gap(SECTION_GAP)
    flow.heading(say("help.pile_heading", language))
    flow.paragraph(say("help.pile", language))
    flow.gap(SECTION_GAP)
    flow.heading(say("help.best_heading", language))
    # Lessons and Practise my misses, in the room the heading leaves on its row.
    lessons = say("help.lessons", language)
    heading_right = flow.left + text.width(say("help.best_heading", language), HEADING)
    assert heading_right + 12 + text.width(lessons, LESSONS_SIZE, bold=False) <= flow.right, (
        lessons + " meets its heading")
    text.put(image, (flow.right, flow.y - 4), lessons, LESSONS_SIZE, style.CYAN, bold=False,
             anchor="rs")
    flow.paragraph(say("help.best", language))
    assert flow.y < height - 40, "help text runs into the footer"
    footer = say("help.footer", language)
    assert text.width(footer, 11, bold=False) <= flow.right - flow.left, "footer too long"
    text.put(image, (width / 2, height - 22), footer, 11, style.MUTED, bold=False, anchor="ms")
    return image.convert("RGB")


def word_pictures(language=ENGLISH):
    return {"help_instructions": help_page(language)}
