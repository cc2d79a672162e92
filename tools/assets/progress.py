"""The progress page (Tab) and the small pieces the game draws its numbers with.

The page takes the Help page's place over the play area. The game draws the
numbers, the chart's bars, the missed keys and the lost words itself, at fixed
places on the page (page pixels below), so the picture leaves those places to
the background: a flat fill, or the chart's faint grid.
"""
import numpy as np
from PIL import Image

from . import draw, pages, style, text, tiles
from .interface_text import ENGLISH, say

LABEL = 9
QUIET = 11
RULE_AFTER_WORDS = 8  # a heading's rule starts this far after its words

TITLE_BASELINE = 33
CLOSE_HINT = [("tab", "progress.close")]
HINT_CENTRE_Y = 24
BAND_RULE_Y = 44
LEFT, RIGHT = 20, 460  # the content's edges
INNER = (8, 471)  # first and last column inside the page's frame

# Latest game: the game centres a value in each 73-pixel column, rows 80..99,
# under its label. The last column runs to the page's edge, so the values get
# a short faint line under them rather than a box. The two speeds come first:
# while typing a word, and over the whole game, waits for words included.
LATEST_BASELINE = 61
COLUMN_X = (20, 93, 166, 239, 312, 385)
COLUMN_W = 73
COLUMN_LABELS = ("progress.typing", "progress.speed", "progress.accuracy", "progress.typed",
                 "progress.landed", "progress.time")
COLUMN_LABEL = 8
COLUMN_ROOM = 4  # the least space between a column's label and the next one's
FRAME_ROOM = 8  # and between the last one and the page's frame
LABEL_BASELINE = 73
VALUE_ROWS = (80, 99)
VALUE_RULE_Y, VALUE_RULE_HALF = 103, 28

# Speed chart: 30 bars from x 40, 12 wide with 2 between, up from row 279,
# each with its accuracy band's mark under the floor, rows 283..291, and the
# game's typing speed as a mark across its column.
CHART_BASELINE = 118
BANDS_BASELINE = 136  # the second legend row: what the colours and marks say
CHART = (40, 144, 459, 279)  # inclusive
CHART_FLOOR_Y = 280
CHART_H = CHART_FLOOR_Y - CHART[1]
BAR_W, BAR_GAP, BAR_H = 12, 2, 140
CHART_GAMES = 30
GAMES_PER_GRID = 5
GRID_STEPS = 4  # horizontal lines at each quarter of the chart's height
SCALE_NUMBERS = ((144, 163), (262, 279))  # rows of the top number and of "0", x 0..38
SCALE_RIGHT = 38
BAND_MARK_ROWS = (283, 291)
BAND_MARK_W, BAND_MARK_H = 12, 9
TYPING_MARK_W, TYPING_MARK_H = 14, 5
# The bands' words are figures, but for the last.
LEGEND = (("bar_95", "95%+"), ("bar_85", "85%+"), ("bar_70", "70%+"), ("bar_low", None))
SWATCH, SWATCH_TO_WORDS, LEGEND_GAP = 9, 4, 10
# Each band's mark, drawn in light ink so that it reads without its colour.
BAND_MARKS = {"bar_95": "star", "bar_85": "circle", "bar_70": "triangle", "bar_low": "cross"}
MARK_INK = style.TEXT
TYPING_MARK = style.GOLD

# Keys missed most: a tile at (x, 310) and its count from x + 28, rows 312..331.
KEYS_BASELINE = 302
SLOT_X = tuple(30 + i * 88 for i in range(5))
SLOT_ROWS = (310, 335)
SLOT_W = 76  # tile, gap and three digits
SLOT_WELL = (308, 338)

# Words that got away: three rows of tiles.
WORDS_BASELINE = 356
WORD_ROWS = (366, 394, 422)
WORDS_WELL = (14, 362, 466, 450)
QUIET_BASELINE = 466

# The page with no games yet.
EMPTY_HEADING_SIZE = 20
EMPTY_ITEMS = ("empty.speed", "empty.chart", "empty.keys", "empty.lost")
GHOST_HEIGHTS = (0.35, 0.5, 0.42, 0.62, 0.55, 0.7, 0.66, 0.8, 0.74, 0.9, 0.84, 1.0)
GHOST_BANDS = ("bar_70", "bar_85", "bar_low", "bar_85", "bar_70", "bar_85", "bar_95", "bar_85",
               "bar_95", "bar_85", "bar_95", "bar_95")
GHOST_OPACITY = 0.35
GHOST_FLOOR_Y, GHOST_HEIGHT = 214, 120
EMPTY_HEADING_BASELINE = 264
EMPTY_LEAD_BASELINE = 296
EMPTY_ITEMS_BASELINE, EMPTY_ITEM_STEP = 322, 21
BULLET, BULLET_TO_WORDS = 7, 7
EMPTY_HINT_BASELINE = 438

WELL_FILL = (14, 19, 35)  # a shade under the page, so the game's numbers stand out
WELL_RIM = style.PANEL
GRID = (28, 36, 62)

# Bars: one colour per accuracy band, cool for good, warm for poor.
BANDS = {
    "bar_95": style.CHECK,
    "bar_85": style.CYAN,
    "bar_70": style.BLOCKS["orange"],
    "bar_low": style.DANGER,
}

# Shading of a bar: tiles.shade factors of its top edge and of its body from
# under the top down to the foot; its sides darkened to BAR_SIDE; the column
# beside the left side lightened by BAR_GLINT of the way to white.
BAR_TOP_LIGHT = 1.4
BAR_LIGHT, BAR_FOOT = 1.12, 0.78
BAR_SIDE = 0.62
BAR_GLINT = 0.12

# The numbers: small white digits with the tiles' dark rim.
DIGIT_W, DIGIT_H, DOT_W = 14, 20, 8
DIGIT_FONT = 18
DIGIT_BASELINE = 16
DIGIT_RIM = 1.2
DIGIT_SCALE = 4  # drawn this much larger and shrunk, for a rim finer than a pixel

BEST_LINE_W, BEST_LINE_H = 420, 3
DASH, DASH_GAP = 8, 4
BEST_LINE_ROWS = ((255, 226, 150), style.GOLD, (206, 150, 40))
BEST_LABEL_W, BEST_LABEL_H = 40, 14
BEST_LABEL_SIZE = 10


def _rule(image, left, right, y, colour=style.PANEL_LIGHT):
    draw.paint(image, colour, _box_mask(image.size, (left, y, right, y + 1)))


def _box_mask(size, box):
    mask = Image.new("L", size, 0)
    mask.paste(255, box)
    return mask


def _well(image, box, radius=5):
    """A flat sunken field the game draws into."""
    draw.paint(image, WELL_FILL, draw.rounded_rect_mask(image.size, box, radius))
    draw.paint(image, WELL_RIM, draw.ring_mask(image.size, box, radius, 1))


def _title_band(image, language):
    title = say("progress.title", language)
    pages.title(image, (LEFT, TITLE_BASELINE), title, anchor="ls")
    hint = pages.spelled_keys(CLOSE_HINT, language)
    flow = pages.Flow(image, 0)
    flow.left, flow.right = RIGHT - pages.keys_row_width(hint), RIGHT
    assert LEFT + text.width(title, 24) + RULE_AFTER_WORDS < flow.left, title + " meets its hint"
    pages.keys_row(image, flow, hint, centre=HINT_CENTRE_Y)
    _rule(image, LEFT, RIGHT, BAND_RULE_Y)


def _heading(image, baseline, words, right=RIGHT):
    """A section heading with a faint rule running on to right."""
    text.put(image, (LEFT, baseline), words, pages.HEADING, style.CYAN, anchor="ls")
    start = LEFT + int(text.width(words, pages.HEADING)) + RULE_AFTER_WORDS
    assert start < right, words + " runs past its room"
    # At the height of the lower case's middle.
    _rule(image, start, right, baseline - 4, style.PANEL)


def _line(image, baseline, words, size, colour, bold=False, **options):
    """A line of words centred on the page, which must fit between its edges."""
    assert text.width(words, size, bold) <= RIGHT - LEFT, words + " is wider than the page"
    text.put(image, (image.width / 2, baseline), words, size, colour, bold=bold, anchor="ms",
             **options)


def _latest_game(image, language):
    _heading(image, LATEST_BASELINE, say("progress.latest", language))
    for x, text_id in zip(COLUMN_X, COLUMN_LABELS):
        label = say(text_id, language)
        centre = x + COLUMN_W // 2
        width = text.width(label, COLUMN_LABEL)
        assert width <= COLUMN_W - COLUMN_ROOM, label + " is too wide"
        assert centre + width / 2 <= INNER[1] - FRAME_ROOM, label + " runs into the frame"
        text.put(image, (centre, LABEL_BASELINE), label, COLUMN_LABEL, style.MUTED, anchor="ms")
        _rule(image, centre - VALUE_RULE_HALF, centre + VALUE_RULE_HALF, VALUE_RULE_Y)


def _legend_items(image, baseline, items, right):
    """(picture, words) pairs in a row ending at right; returns where it starts."""
    widths = [picture.width + SWATCH_TO_WORDS + int(text.width(words, LABEL, bold=False))
              for picture, words in items]
    start = right - sum(widths) - LEGEND_GAP * (len(widths) - 1)
    x = start
    for (picture, words), width in zip(items, widths):
        image.alpha_composite(picture, (x, baseline - picture.height))
        text.put(image, (x + picture.width + SWATCH_TO_WORDS, baseline), words, LABEL,
                 style.MUTED, bold=False, anchor="ls")
        x += width + LEGEND_GAP
    return start


def _band_swatch(chart_bars, name):
    """A bar's colour with its band's mark on it, as the legend shows it."""
    swatch = chart_bars[name].resize((BAND_MARK_W, BAND_MARK_W), Image.Resampling.BOX)
    mark = band_mark(name)
    swatch.alpha_composite(mark, (0, (BAND_MARK_W - BAND_MARK_H) // 2))
    return swatch


def _legend(image, chart_bars, language):
    """What the chart's two speeds and its four colours and marks mean, in two
    rows flush with the right edge; returns where the first row starts."""
    bar_swatch = chart_bars["bar_85"].resize((SWATCH, SWATCH), Image.Resampling.BOX)
    speeds = [(typing_mark(), say("progress.typing_mark", language)),
              (bar_swatch, say("progress.game_bar", language))]
    start = _legend_items(image, CHART_BASELINE, speeds, RIGHT)
    bands = [(_band_swatch(chart_bars, name), words or say("progress.less", language))
             for name, words in LEGEND]
    bands_left = _legend_items(image, BANDS_BASELINE, bands, RIGHT)
    title = say("progress.accuracy_legend", language)
    title_right = bands_left - SWATCH_TO_WORDS
    assert title_right - text.width(title, LABEL) >= CHART[0], title + " runs past the chart"
    text.put(image, (title_right, BANDS_BASELINE), title, LABEL, style.MUTED, anchor="rs")
    return start


def _chart(image, chart_bars, language):
    left, top, right, bottom = CHART
    legend_left = _legend(image, chart_bars, language)
    _heading(image, CHART_BASELINE, say("progress.chart", language),
             right=legend_left - LEGEND_GAP)
    draw.paint(image, WELL_FILL, _box_mask(image.size, (left, top, right + 1, bottom + 1)))
    for step in range(1, GRID_STEPS + 1):
        y = CHART_FLOOR_Y - CHART_H * step // GRID_STEPS
        _rule(image, left, right + 1, y, GRID)
    for game in range(GAMES_PER_GRID, CHART_GAMES, GAMES_PER_GRID):
        # In the gap before the bar, so no bar ever covers it.
        x = left + game * (BAR_W + BAR_GAP) - 1
        draw.paint(image, GRID, _box_mask(image.size, (x, top, x + 1, bottom + 1)))
    frame = (left - 1, top - 1, right + 2, CHART_FLOOR_Y)
    draw.paint(image, style.PANEL, _box_mask(image.size, (frame[0], frame[1], frame[2], top)))
    for x in (frame[0], frame[2] - 1):
        draw.paint(image, style.PANEL, _box_mask(image.size, (x, top, x + 1, CHART_FLOOR_Y)))
    _rule(image, left - 1, right + 2, CHART_FLOOR_Y, style.PANEL_BRIGHT)
    _axis_label(image, (top + bottom) / 2, say("progress.axis", language))


def _axis_label(image, centre_y, words):
    """The speed's unit up the chart's left side, between the two scale numbers."""
    size = (int(text.width(words, LABEL)) + 4, LABEL + 4)
    label = draw.canvas(*size)
    text.put(label, (size[0] / 2, size[1] / 2), words, LABEL, style.MUTED, anchor="mm")
    label = label.rotate(90, expand=True)
    x = SCALE_RIGHT // 2 - label.width // 2 + 4
    image.alpha_composite(label, (x, int(round(centre_y - label.height / 2))))


def _missed_keys(image, language):
    _heading(image, KEYS_BASELINE, say("progress.keys", language))
    for x in SLOT_X:
        _well(image, (x - 4, SLOT_WELL[0], x + SLOT_W + 4, SLOT_WELL[1]))


def _lost_words(image, language):
    _heading(image, WORDS_BASELINE, say("progress.lost", language))
    _well(image, WORDS_WELL, radius=7)
    for above, below in zip(WORD_ROWS, WORD_ROWS[1:]):
        # In the three rows between two rows of tiles.
        y = (above + style.TILE_H + below) // 2
        _rule(image, WORDS_WELL[0] + 8, WORDS_WELL[2] - 8, y, GRID)
    _line(image, QUIET_BASELINE, say("progress.more", language), QUIET, style.MUTED)


def _free_areas():
    """(left, top, right, bottom) inclusive: where the game draws, so must be flat."""
    areas = [(x, VALUE_ROWS[0], x + COLUMN_W - 1, VALUE_ROWS[1]) for x in COLUMN_X]
    areas += [(0, rows[0], SCALE_RIGHT, rows[1]) for rows in SCALE_NUMBERS]
    areas += [(CHART[0], BAND_MARK_ROWS[0], CHART[2], BAND_MARK_ROWS[1])]
    areas += [(x, SLOT_ROWS[0], x + SLOT_W, SLOT_ROWS[1]) for x in SLOT_X]
    areas += [(LEFT, y, CHART[2], y + style.TILE_H - 1) for y in WORD_ROWS]
    # The page's own frame is no part of them.
    return [(max(left, INNER[0]), top, min(right, INNER[1]), bottom)
            for left, top, right, bottom in areas]


def _check_free(image):
    for left, top, right, bottom in _free_areas():
        colours = image.crop((left, top, right + 1, bottom + 1)).getcolors()
        assert colours is not None and len(colours) == 1, (
            "something drawn where the game draws, in %r" % ((left, top, right, bottom),))


def page(chart_bars, language=ENGLISH):
    image = pages.page_ground()
    _title_band(image, language)
    _latest_game(image, language)
    _chart(image, chart_bars, language)
    _missed_keys(image, language)
    _lost_words(image, language)
    _check_free(image)
    return image.convert("RGB")


def _ghost_chart(image, chart_bars, floor_y, height):
    """A faded chart, a hint of what the page turns into."""
    count = len(GHOST_HEIGHTS)
    left = (image.width - count * (BAR_W + BAR_GAP) + BAR_GAP) // 2
    layer = draw.canvas(*image.size)
    for i, (share, band) in enumerate(zip(GHOST_HEIGHTS, GHOST_BANDS)):
        bar_h = int(round(height * share))
        stretched = chart_bars[band].resize((BAR_W, bar_h), Image.Resampling.NEAREST)
        layer.alpha_composite(stretched, (left + i * (BAR_W + BAR_GAP), floor_y - bar_h))
    width = count * (BAR_W + BAR_GAP) - BAR_GAP
    layer.alpha_composite(best_line().crop((0, 0, width + 8, BEST_LINE_H)),
                          (left - 4, floor_y - height - 1))
    alpha = layer.getchannel("A").point(lambda a: int(a * GHOST_OPACITY))
    layer.putalpha(alpha)
    image.alpha_composite(layer)
    _rule(image, left - 8, left + width + 8, floor_y, style.PANEL_LIGHT)


def _promises(image, chart_bars, centre, language):
    """What the page will show, as a list centred on the page, a bar colour for a bullet."""
    _line(image, EMPTY_LEAD_BASELINE, say("empty.lead", language), pages.BODY, style.TEXT)
    items = [say(item, language) for item in EMPTY_ITEMS]
    widest = max(text.width(item, pages.BODY, bold=False) for item in items)
    assert widest + BULLET + BULLET_TO_WORDS <= RIGHT - LEFT, "a promise is wider than the page"
    left = int(centre - (widest + BULLET + BULLET_TO_WORDS) / 2)
    y = EMPTY_ITEMS_BASELINE
    for item, band in zip(items, BANDS):
        bullet = chart_bars[band].resize((BULLET, BULLET), Image.Resampling.BOX)
        image.alpha_composite(bullet, (left, y - BULLET - 1))
        text.put(image, (left + BULLET + BULLET_TO_WORDS, y), item, pages.BODY, style.TEXT,
                 bold=False, anchor="ls")
        y += EMPTY_ITEM_STEP


def empty_page(chart_bars, language=ENGLISH):
    image = pages.page_ground()
    _title_band(image, language)
    centre = image.width / 2
    _ghost_chart(image, chart_bars, GHOST_FLOOR_Y, GHOST_HEIGHT)
    _line(image, EMPTY_HEADING_BASELINE, say("empty.heading", language), EMPTY_HEADING_SIZE,
          style.CYAN, bold=True, shadow=(1, 2, 1.0, 0.8))
    _promises(image, chart_bars, centre, language)
    _line(image, EMPTY_HINT_BASELINE, say("empty.hint", language), QUIET, style.MUTED)
    return image.convert("RGB")


def _glyph(char, width):
    """A digit or the point: light, with a fine dark rim, on a transparent ground."""
    s = DIGIT_SCALE
    size = (width * s * 2, DIGIT_H * s)
    origin = (size[0] // 2, DIGIT_BASELINE * s)
    body = text.mask(size, origin, char, DIGIT_FONT * s, anchor="ms")
    rim = text.mask(size, origin, char, DIGIT_FONT * s, anchor="ms",
                    stroke=int(round(DIGIT_RIM * s)))
    # Centre the ink in the cell, so every digit sits alike whatever its advance.
    box = rim.getbbox()
    shift = (width * s - (box[2] - box[0])) // 2 - box[0]
    out = []
    for mask in (body, rim):
        cell = Image.new("L", (width * s, DIGIT_H * s), 0)
        cell.paste(mask, (shift, 0))
        out.append(cell.resize((width, DIGIT_H), Image.Resampling.BOX))
    body, rim = out
    image = draw.canvas(width, DIGIT_H)
    image.alpha_composite(draw.shadow(rim, (1, 1), 0.6, style.INK, 0.5))
    draw.paint(image, style.INK, rim)
    draw.paint(image, style.TEXT, body)
    return image


def digits():
    out = {"progress_digit_%d" % d: _glyph(str(d), DIGIT_W) for d in range(10)}
    out["progress_digit_dot"] = _glyph(".", DOT_W)
    return out


def bar(colour):
    """A chart bar, lit at the top and darker towards its foot, with darker sides.

    The game stretches it to each bar's height, so it only has shading that
    still reads squeezed or drawn out."""
    rows = [tiles.shade(colour, BAR_TOP_LIGHT)]
    for y in range(1, BAR_H):
        fall = (y - 1) / (BAR_H - 2)
        rows.append(tiles.shade(colour, BAR_LIGHT + (BAR_FOOT - BAR_LIGHT) * fall))
    column = np.stack(rows)[:, None, :]
    rgb = np.repeat(column, BAR_W, axis=1)
    rgb[:, 0] *= BAR_SIDE
    rgb[:, BAR_W - 1] *= BAR_SIDE
    # The glint rounds the bar a little, so bars side by side stay apart.
    rgb[1:, 1] += (255.0 - rgb[1:, 1]) * BAR_GLINT
    alpha = np.full((BAR_H, BAR_W, 1), 255.0, dtype=np.float32)
    return draw.from_float(np.concatenate([rgb, alpha], axis=2))


def bars():
    return {name: bar(colour) for name, colour in BANDS.items()}


def _mark_points(shape):
    """The outline of a band's mark in a 12 x 9 cell, or None for the round one."""
    import math
    cx, cy = BAND_MARK_W / 2, BAND_MARK_H / 2
    if shape == "star":
        points = []
        for i in range(10):
            r = 4.7 if i % 2 == 0 else 2.0
            a = -math.pi / 2 + i * math.pi / 5
            points.append((cx + r * math.cos(a), cy + 0.4 + r * math.sin(a)))
        return points
    if shape == "triangle":
        return [(cx, 0.3), (cx + 4.6, BAND_MARK_H - 0.5), (cx - 4.6, BAND_MARK_H - 0.5)]
    return None


def band_mark(name):
    """The light mark under a bar that tells its accuracy band without its colour:
    a star, a ring, a triangle or a cross."""
    size = (BAND_MARK_W, BAND_MARK_H)
    image = draw.canvas(*size)
    shape = BAND_MARKS[name]
    cx, cy = BAND_MARK_W / 2, BAND_MARK_H / 2
    if shape == "circle":
        mask = draw.ring_mask(size, (int(cx) - 4, 0, int(cx) + 5, BAND_MARK_H), 4, 2)
    elif shape == "cross":
        a = draw.line_mask(size, [(cx - 3, cy - 3), (cx + 3, cy + 3)], 1.8)
        b = draw.line_mask(size, [(cx - 3, cy + 3), (cx + 3, cy - 3)], 1.8)
        mask = Image.fromarray(np.maximum(np.asarray(a), np.asarray(b)), "L")
    else:
        mask = draw.polygon_mask(size, _mark_points(shape))
    image.alpha_composite(draw.shadow(mask, (0, 0), 0.8, style.INK, 0.9))
    draw.paint(image, MARK_INK, mask)
    return image


def band_marks():
    return {"progress_mark_" + name[len("bar_"):]: band_mark(name) for name in BANDS}


def typing_mark():
    """The typing speed's mark across a bar's column: a gold bar with a dark rim."""
    image = draw.canvas(TYPING_MARK_W, TYPING_MARK_H, style.INK)
    image.paste(tuple(TYPING_MARK) + (255,), (1, 1, TYPING_MARK_W - 1, TYPING_MARK_H - 1))
    return image


def best_line():
    image = draw.canvas(BEST_LINE_W, BEST_LINE_H)
    for x in range(0, BEST_LINE_W, DASH + DASH_GAP):
        for y, colour in enumerate(BEST_LINE_ROWS):
            image.paste(tuple(colour) + (255,), (x, y, min(x + DASH, BEST_LINE_W), y + 1))
    return image


def best_label(language=ENGLISH):
    image = draw.canvas(BEST_LABEL_W, BEST_LABEL_H)
    words = say("progress.best", language)
    # Right-aligned on the line's end, with room for the rim on the left.
    assert text.width(words, BEST_LABEL_SIZE) + 2 <= BEST_LABEL_W - 2, words + " is too wide"
    text.put(image, (BEST_LABEL_W - 2, BEST_LABEL_H - 3), words, BEST_LABEL_SIZE, style.GOLD,
             anchor="rs", outline=1)
    return image


# A missed Space has no letter to show: its slot shows the key's name on a
# key of the missed keys' red, a little wider than a tile.
SPACE_KEY_W = 44
SPACE_KEY_SIZE = 8


def space_key(language=ENGLISH):
    image = draw.canvas(SPACE_KEY_W, style.TILE_H)
    box = (0, 0, SPACE_KEY_W, style.TILE_H)
    draw.paint(image, style.BLOCKS["red"], draw.rounded_rect_mask(image.size, box, 4))
    draw.paint(image, style.INK, draw.ring_mask(image.size, box, 4, 1))
    words = say("progress.space_key", language)
    assert text.width(words, SPACE_KEY_SIZE) <= SPACE_KEY_W - 4, words + " is too wide"
    text.put(image, (SPACE_KEY_W / 2, style.TILE_BASELINE - 1), words, SPACE_KEY_SIZE,
             style.TEXT, anchor="ms", outline=1)
    return image


def pictures():
    out = digits()
    out.update({"progress_" + name: image for name, image in bars().items()})
    out["progress_best_line"] = best_line()
    out.update(band_marks())
    out["progress_typing_mark"] = typing_mark()
    return out


def word_pictures(language=ENGLISH):
    chart_bars = bars()  # the page's legend and the empty page's bullets show them
    return {"progress": page(chart_bars, language),
            "progress_empty": empty_page(chart_bars, language),
            "progress_best_label": best_label(language),
            "progress_key_space": space_key(language)}
