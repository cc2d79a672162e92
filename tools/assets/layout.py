"""Where the game draws each picture and where it takes clicks, in window pixels.

The pictures must line up with the click areas and value positions the game
uses, so every window coordinate the generator relies on is named here once.
Rectangles are (left, top, right, bottom) with every edge inside.
"""

COLUMN_X = 520  # left edge of the right-hand column
COLUMN_W = 260

LOGO = (520, 20, 260, 55)  # x, y, width, height
BUTTON_W, BUTTON_H = 260, 40
OPTIONS_Y, HELP_Y, ABOUT_Y = 220, 260, 300

# The spots that open and close the panels.
OPTIONS_SPOT = (527, 226, 675, 251)
HELP_SPOT = (530, 269, 613, 288)
ABOUT_SPOT = (530, 312, 622, 329)

OPTIONS_PANEL = (520, 220, 260, 300)
ABOUT_PANEL = (520, 300, 260, 250)
TYPE_AREA = (20, 520, 760, 60)  # drawn over the bottom of the open About panel
HELP_PAGE = (20, 20, 480, 480)

# Category check boxes of the Options panel, in list order, then the music box;
# each row is named as its label's row in interface_text.
CHECK_BOX_X = (745, 767)
CATEGORY_ROWS = [
    ("all", 286, 303),
    ("animals", 312, 329),
    ("places", 339, 356),
    ("things", 364, 381),
    ("transportation", 390, 407),
    ("music", 416, 433),
    ("anime", 440, 457),
]
MUSIC_ROW = ("music", 490, 507)
CHECK_MARK = (20, 15)  # drawn at (left + 1, top + 2) of its box
CHECK_OFFSET = (1, 2)

# The pace and the language, chosen while Options is open, on a card over the
# play area's foot: one row of four choices each, every choice a round box
# (CHECK_BOX_W wide, as the categories') and its label, clicked anywhere on
# its cell. The dot of the one chosen is drawn at CHECK_OFFSET of its box.
CHOICES_CARD = (20, 360, 480, 140)  # x, y, width, height
CHOICE_CELLS_X = (30, 145, 260, 375)  # each cell's left edge, its round box first
CHOICE_CELL_W = 112
# The pace's row has a fifth choice, lessons: five narrower cells.
PACE_CELLS_X = (28, 120, 212, 304, 396)
PACE_CELL_W = 90
CHECK_BOX_W = 23
PACE_ROW = (390, 407)
LANGUAGE_ROW = (452, 469)

# Score bar: labels at x 520, 32 pixels apart; values 7 pixels below each label's top.
SCORE_LABEL_Y = [75, 107, 139, 171]
LABEL_W, LABEL_H = 260, 25
VALUE_DROP = 7
VALUE_X = {"score": 590, "best": 590, "initials": 700, "words": 660, "typed": 679}
STRIP = (520, 203, 260, 18)

STATUS = (520, 340, 260, 160)
OVERLAY = (60, 200, 400, 200)

MARKERS = {"marker_left": (20, 80), "marker_right": (490, 80)}
MARKER_W, MARKER_H = 10, 17

# The input line: letters from x 25 at y 540, cursor at y 570.
INPUT_X, INPUT_Y, CURSOR_Y = 25, 540, 570


def local(rect, origin):
    """A window rectangle moved into the picture drawn at origin (x, y)."""
    left, top, right, bottom = rect
    ox, oy = origin
    return (left - ox, top - oy, right - ox, bottom - oy)
