"""The pace badge: under the status picture, which pace a game is played at.

The normal pace has no badge, so its screen stays as it always was. Each badge
is 260x18 at (520, 501), in the strip between the status card and the typing
area.
"""
from . import draw, style, text, widgets
from .interface_text import ENGLISH, say

SIZE = (260, 18)
CARD = (4, 0, 256, 17)
LABEL_SIZE = 9
NAME_SIZE = 10
NOTE_SIZE = 9
CENTRE_Y = 9
LABEL_X = 12
NAME_X = 46
LABEL_GAP = 6  # the least space after the label, where a long one pushes the name on
NOTE_GAP = 8
NOTE_ROOM = 8  # the least space between the note and the card's right end

# Picture -> (the pace's name, its colour, a note on it).
BADGES = {
    "pace_gentle": ("pace.gentle", style.CHECK, "pace.gentle_note"),
    "pace_rising": ("pace.rising", style.GOLD, "pace.rising_note"),
    "pace_adaptive": ("pace.adaptive", style.CYAN, "pace.adaptive_note"),
}


def badge(name, colour, note, language=ENGLISH):
    image = draw.canvas(*SIZE)
    widgets.card(image, CARD, radius=6)
    label = say("pace.label", language)
    name, note = say(name, language), say(note, language)
    text.put(image, (LABEL_X, text.caps_baseline(CENTRE_Y, LABEL_SIZE)), label, LABEL_SIZE,
             style.MUTED, anchor="ls")
    name_x = max(NAME_X, LABEL_X + text.width(label, LABEL_SIZE) + LABEL_GAP)
    text.put(image, (name_x, text.caps_baseline(CENTRE_Y, NAME_SIZE)), name, NAME_SIZE, colour,
             anchor="ls")
    note_x = name_x + text.width(name, NAME_SIZE) + NOTE_GAP
    assert note_x + text.width(note, NOTE_SIZE, bold=False) <= CARD[2] - NOTE_ROOM, (
        note + " runs off the badge")
    text.put(image, (note_x, text.caps_baseline(CENTRE_Y, NOTE_SIZE)), note, NOTE_SIZE,
             style.TEXT, bold=False, anchor="ls")
    return image


def word_pictures(language=ENGLISH):
    return {file: badge(*spec, language=language) for file, spec in BADGES.items()}
