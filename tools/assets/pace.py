"""The pace badge: under the status picture, which pace a game is played at.

The normal pace has no badge, so its screen stays as it always was. Each badge
is 260x18 at (520, 501), in the strip between the status card and the typing
area.
"""
from . import draw, style, text, widgets

SIZE = (260, 18)
CARD = (4, 0, 256, 17)
LABEL_SIZE = 9
NAME_SIZE = 10
NOTE_SIZE = 9
CENTRE_Y = 9
LABEL_X = 12
NAME_X = 46
NOTE_GAP = 8

BADGES = {
    "pace_gentle": ("GENTLE", style.CHECK, "slow and steady"),
    "pace_rising": ("RISING", style.GOLD, "faster as you go"),
    "pace_adaptive": ("ADAPTIVE", style.CYAN, "keeps up with you"),
}


def badge(name, colour, note):
    image = draw.canvas(*SIZE)
    widgets.card(image, CARD, radius=6)
    text.put(image, (LABEL_X, text.caps_baseline(CENTRE_Y, LABEL_SIZE)), "PACE", LABEL_SIZE,
             style.MUTED, anchor="ls")
    text.put(image, (NAME_X, text.caps_baseline(CENTRE_Y, NAME_SIZE)), name, NAME_SIZE, colour,
             anchor="ls")
    note_x = NAME_X + text.width(name, NAME_SIZE) + NOTE_GAP
    text.put(image, (note_x, text.caps_baseline(CENTRE_Y, NOTE_SIZE)), note, NOTE_SIZE,
             style.TEXT, bold=False, anchor="ls")
    return image


def pictures():
    return {file: badge(*spec) for file, spec in BADGES.items()}
