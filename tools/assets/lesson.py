"""The lesson's card, which takes the play area when a lesson of 20 words ends.

The game draws the lesson's speed and accuracy, the new letter, the focus key
and each learned key with a bar for how close it is to the target, at fixed
places on the card (card pixels below): the picture leaves those places flat.
"""
from PIL import Image

from . import draw, pages, progress, style, text
from .interface_text import ENGLISH, say

LEFT, RIGHT = progress.LEFT, progress.RIGHT
TITLE_BASELINE = progress.TITLE_BASELINE
NEXT_HINT = [("right", "lesson.next")]
HINT_CENTRE_Y = progress.HINT_CENTRE_Y

# The lesson: four columns of 110 pixels from x 20, the values in rows 80..104.
RESULT_BASELINE = 61
COLUMN_X = (20, 130, 240, 350)
COLUMN_W = 110
LABEL_BASELINE = 73
VALUE_ROWS = (80, 104)

# The learned keys: nine slots a row, four rows; a slot is a tile and under it
# the bar the game draws, as long as the key is close to the target.
KEYS_BASELINE = 136
SLOT_X = tuple(24 + i * 50 for i in range(9))
SLOT_ROWS = tuple(148 + i * 56 for i in range(4))
SLOT_W, SLOT_H = 44, 40  # tile at the top, the bar's row from 30 to 35
BAR_TRACK = (2, 31, 42, 35)  # inside a slot: where a full bar would lie

NOTE_BASELINE = 392
QUIET_BASELINE = 466

# "New letter:" stands on its own picture, which the game draws only when one came.
NEW_LETTER_W, NEW_LETTER_H = 110, 16


def _columns(image, language):
    progress._heading(image, RESULT_BASELINE, say("lesson.result", language))
    labels = ("progress.speed", "progress.accuracy", None, "lesson.focus")
    for x, text_id in zip(COLUMN_X, labels):
        centre = x + COLUMN_W // 2
        if text_id:
            label = say(text_id, language)
            assert text.width(label, progress.LABEL) <= COLUMN_W - 4, label + " is too wide"
            text.put(image, (centre, LABEL_BASELINE), label, progress.LABEL, style.MUTED,
                     anchor="ms")
        progress._rule(image, centre - 32, centre + 32, VALUE_ROWS[1] + 4)


def _keys(image, language):
    progress._heading(image, KEYS_BASELINE, say("lesson.keys", language))
    for y in SLOT_ROWS:
        for x in SLOT_X:
            progress._well(image, (x - 2, y - 2, x + SLOT_W + 2, y + SLOT_H + 2), radius=4)
    note = say("lesson.note", language)
    for line, baseline in zip(text.wrap(note, progress.QUIET, RIGHT - LEFT),
                              range(NOTE_BASELINE, QUIET_BASELINE, 16)):
        progress._line(image, baseline, line, progress.QUIET, style.MUTED)


def _title_band(image, language):
    title = say("lesson.title", language)
    pages.title(image, (LEFT, TITLE_BASELINE), title, anchor="ls")
    hint = pages.spelled_keys(NEXT_HINT, language)
    flow = pages.Flow(image, 0)
    flow.left, flow.right = RIGHT - pages.keys_row_width(hint), RIGHT
    assert LEFT + text.width(title, 24) + progress.RULE_AFTER_WORDS < flow.left, title
    pages.keys_row(image, flow, hint, centre=HINT_CENTRE_Y)
    progress._rule(image, LEFT, RIGHT, progress.BAND_RULE_Y)


def _free_areas():
    areas = [(x + 4, VALUE_ROWS[0], x + COLUMN_W - 5, VALUE_ROWS[1]) for x in COLUMN_X]
    areas += [(x, y, x + SLOT_W - 1, y + SLOT_H - 1) for x in SLOT_X for y in SLOT_ROWS]
    return areas


def card(language=ENGLISH):
    image = pages.page_ground()
    _title_band(image, language)
    _columns(image, language)
    _keys(image, language)
    for left, top, right, bottom in _free_areas():
        colours = image.crop((left, top, right + 1, bottom + 1)).getcolors()
        assert colours is not None and len(colours) == 1, "drawn where the game draws"
    return image.convert("RGB")


# Where the game draws the label on the card: the third column's label row.
NEW_LETTER_LEFT, NEW_LETTER_TOP = COLUMN_X[2], LABEL_BASELINE - 12


def new_letter_label(language=ENGLISH):
    # On the card's own pixels there, opaque: the label reads the same as the
    # card's other labels, and its words can be checked against what is behind.
    image = card(language).crop((NEW_LETTER_LEFT, NEW_LETTER_TOP, NEW_LETTER_LEFT + NEW_LETTER_W,
                                 NEW_LETTER_TOP + NEW_LETTER_H)).convert("RGBA")
    words = say("lesson.new", language)
    assert text.width(words, progress.LABEL) <= NEW_LETTER_W, words + " is too wide"
    text.put(image, (NEW_LETTER_W / 2, NEW_LETTER_H - 4), words, progress.LABEL, style.GOLD,
             anchor="ms")
    return image


def pictures():
    return {}


def word_pictures(language=ENGLISH):
    return {"lesson_card": card(language), "lesson_new_letter": new_letter_label(language),
            "lesson_progress_strip": progress_strip(language)}


# The progress page's foot: P for Practise my misses, and the lessons' stage.
# The game draws the learned letters as small tiles from STRIP_LETTERS_X, and
# the focus key's and the next letter's tiles in their wells.
STRIP_W, STRIP_H = 460, 44
STRIP_HINT_CENTRE_Y = 10
STRIP_ROW_Y = 24  # the stage's row: small tiles 12 x 13 from here down
STRIP_LETTERS_X = 64
STRIP_FOCUS_X, STRIP_NEXT_X = 400, 436  # each a well for one full tile


def progress_strip(language=ENGLISH):
    image = draw.canvas(STRIP_W, STRIP_H, progress.WELL_FILL + (255,))
    hint = pages.spelled_keys([("p", "lesson.practise")], language)
    flow = pages.Flow(image, 0)
    flow.left, flow.right = 4, STRIP_W - 4
    pages.keys_row(image, flow, hint, centre=STRIP_HINT_CENTRE_Y)
    label = say("lesson.stage", language)
    assert text.width(label, progress.LABEL) <= STRIP_LETTERS_X - 8, label + " is too wide"
    text.put(image, (4, STRIP_ROW_Y + 11), label, progress.LABEL, style.CYAN, anchor="ls")
    for x, words in ((STRIP_FOCUS_X, say("lesson.focus.short", language)),
                     (STRIP_NEXT_X, say("lesson.next.short", language))):
        width = text.width(words, 8, bold=False)
        assert width <= 34, words + " is too wide"
        text.put(image, (x + 11, STRIP_ROW_Y - 2), words, 8, style.MUTED, bold=False,
                 anchor="ms")
    return image
