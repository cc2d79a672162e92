"""The challenge's card: with --seed, the challenge's name shown in the strip
of the pace badge, at (520, 501), 18 pixels high.

The game draws the name itself, in small letter tiles, from NAME_X of the
card. With the normal pace, which has no badge, the wide card fills the
strip and names itself; beside a pace badge, the narrow one covers the
badge's note from NARROW_X with a flag, and the pace's name stays in view.
"""
from . import pace, style, text, widgets, draw
from .interface_text import ENGLISH, say

WIDE = (260, 18)
NARROW = (130, 18)
NARROW_X = 130  # where the narrow card sits on the strip
LABEL_X = 12
LABEL_SIZE = 9
NAME_X = 80  # the name's first tile on the wide card
NARROW_NAME_X = 18  # and on the narrow one, after the flag
FLAG = "\u2691"


def wide(language=ENGLISH):
    image = draw.canvas(*WIDE)
    widgets.card(image, (4, 0, WIDE[0] - 4, 17), radius=6)
    label = say("challenge.label", language)
    assert LABEL_X + text.width(label, LABEL_SIZE) <= NAME_X - 6, label + " runs into the name"
    text.put(image, (LABEL_X, text.caps_baseline(pace.CENTRE_Y, LABEL_SIZE)), label, LABEL_SIZE,
             style.MUTED, anchor="ls")
    return image


def narrow():
    image = draw.canvas(*NARROW)
    widgets.card(image, (0, 0, NARROW[0] - 4, 17), radius=6)
    text.put(image, (5, text.caps_baseline(pace.CENTRE_Y, 10)), FLAG, 10, style.GOLD,
             bold=False, anchor="ls")
    assert 5 + text.width(FLAG, 10, bold=False) <= NARROW_NAME_X - 2, "the flag runs into the name"
    return image


def check_pace_names_clear_the_card(language):
    """Every pace's name on its badge ends before the narrow card begins."""
    for name, _, _ in pace.BADGES.values():
        label = say("pace.label", language)
        name_x = max(pace.NAME_X, pace.LABEL_X + text.width(label, pace.LABEL_SIZE) +
                     pace.LABEL_GAP)
        end = name_x + text.width(say(name, language), pace.NAME_SIZE)
        assert end <= NARROW_X - 4, say(name, language) + " runs under the challenge's card"


def pictures():
    return {"challenge_narrow": narrow()}


def word_pictures(language=ENGLISH):
    check_pace_names_clear_the_card(language)
    return {"challenge_wide": wide(language)}
