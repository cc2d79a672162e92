"""The keyboard under the play picture: key caps coloured by the finger that
presses them, the lit cap of the next key, and the legend naming the fingers.

A letter key is a bare cap: the game draws its letter tile over it, so the
letters are the falling words' own. Each cap carries its finger's number in
its lower right corner as well as its colour, so a finger is told apart
without colour too. Left and right hands share colours finger by finger; the
hand is told by the side of the keyboard. The lit cap is near-black with a
gold frame: the white letter reads on it, and it stands apart from every
finger colour in lightness, not hue alone.
"""
from . import draw, style, text
from .interface_text import ENGLISH, say

UNIT = 34  # pixels from one key to the next along a row
ROW = 32  # pixels from one row to the next
CAP_W = UNIT - 2
CAP_H = ROW - 2
RADIUS = 4
MARK_SIZE = 9

# Fingers by their number, 1 the thumb to 5 the little finger, and their
# colours: the Okabe-Ito palette's blue, bluish green, orange and reddish
# purple and a slate grey, which stay apart under the red-green and the
# blue-yellow colour blindnesses (checked in tests/assets/).
FINGERS = [
    ("thumb", 1, (96, 96, 110)),
    ("index", 2, (204, 121, 167)),
    ("middle", 3, (230, 159, 0)),
    ("ring", 4, (0, 158, 115)),
    ("little", 5, (0, 114, 178)),
]
FINGER_COLOUR = {name: colour for name, _, colour in FINGERS}
FINGER_MARK = {name: number for name, number, _ in FINGERS}
LIT_FILL = style.INK
LIT_FRAME = style.GOLD
LIT_FRAME_WIDTH = 3

# The keys that do not type, each at the width it has on its layouts (in
# keys) with a symbol of its own: the left Shift is short where a European
# board has a key beside it and long on a US one, and so is Return, which is
# drawn on the home row alone.
SPECIAL_KEYS = {
    "shift": (2.75, "\u21e7", "little"),
    "shift_left": (2.25, "\u21e7", "little"),
    "shift_short": (1.25, "\u21e7", "little"),
    "altgr": (1.25, "AltGr", "thumb"),
    "space": (6.25, "", "thumb"),
    "backspace": (2.0, "\u232b", "little"),
    "return": (2.25, "\u21b5", "little"),
    "return_short": (1.25, "\u21b5", "little"),
}

LEGEND_SIZE = (236, 180)
LEGEND_ROW = 26
LEGEND_TEXT_SIZE = 11


def _width(units):
    return int(units * UNIT) - 2


def _cap(width, height, fill, frame=None, frame_width=1):
    image = draw.canvas(width, height)
    box = (0, 0, width, height)
    body = draw.rounded_rect_mask(image.size, box, RADIUS)
    top = tuple(min(255, int(c * 1.12 + 12)) for c in fill)
    bottom = tuple(int(c * 0.82) for c in fill)
    image.alpha_composite(draw.gradient(image.size, top, bottom, body))
    ring = frame or tuple(int(c * 0.55) for c in fill)
    draw.paint(image, ring, draw.ring_mask(image.size, box, RADIUS, frame_width))
    return image


def _mark(image, number, colour=style.INK):
    text.put(image, (image.size[0] - 3, image.size[1] - 2), str(number), MARK_SIZE, colour,
             anchor="rd")


def _mark_colour(fill):
    """Dark ink on the light caps, white on the dark ones, whichever reads better."""
    light = 0.2126 * fill[0] + 0.7152 * fill[1] + 0.0722 * fill[2]
    return style.INK if light > 110 else style.TEXT


def finger_cap(finger, width=CAP_W, height=CAP_H):
    cap = _cap(width, height, FINGER_COLOUR[finger])
    _mark(cap, FINGER_MARK[finger], _mark_colour(FINGER_COLOUR[finger]))
    return cap


def lit_cap(width=CAP_W, height=CAP_H):
    return _cap(width, height, LIT_FILL, LIT_FRAME, LIT_FRAME_WIDTH)


def _label(image, label, colour):
    if not label:
        return
    size = 9 if label.isalpha() else 15
    centre = (image.size[0] // 2 - 4, image.size[1] // 2)
    text.put(image, centre, label, size, colour, anchor="mm", outline=1 if colour ==
             style.TEXT else 0)


def special_cap(name, lit=False):
    units, label, finger = SPECIAL_KEYS[name]
    if lit:
        cap = lit_cap(_width(units))
        _label(cap, label, LIT_FRAME)
    else:
        cap = finger_cap(finger, _width(units))
        _label(cap, label, style.TEXT)
    return cap


def pictures():
    out = {"key_" + name: finger_cap(name) for name, _, _ in FINGERS}
    out["key_lit"] = lit_cap()
    for name in SPECIAL_KEYS:
        out["key_" + name] = special_cap(name)
        out["key_" + name + "_lit"] = special_cap(name, lit=True)
    return out


def legend(language=ENGLISH):
    """The fingers' colours and numbers with their names, and the lit cap's meaning."""
    image = draw.canvas(*LEGEND_SIZE)
    swatch_w, swatch_h = 24, 22
    rows = [(finger_cap(name, swatch_w, swatch_h), say("finger." + name, language))
            for name, _, _ in reversed(FINGERS)]
    rows.append((lit_cap(swatch_w, swatch_h), say("finger.next", language)))
    for i, (swatch, words) in enumerate(rows):
        top = 4 + i * LEGEND_ROW + (LEGEND_ROW - swatch_h) // 2
        image.alpha_composite(swatch, (4, top))
        x = 4 + swatch_w + 8
        assert x + text.width(words, LEGEND_TEXT_SIZE) <= LEGEND_SIZE[0] - 2, words
        text.put(image, (x, text.caps_baseline(top + swatch_h // 2, LEGEND_TEXT_SIZE)), words,
                 LEGEND_TEXT_SIZE, style.TEXT, anchor="ls")
    return image


def word_pictures(language=ENGLISH):
    return {"keyboard_legend": legend(language)}
