"""Antialiased DejaVu Sans text with optional outline and drop shadow."""
from functools import lru_cache

from PIL import Image, ImageDraw, ImageFont

from . import draw, style


@lru_cache(maxsize=None)
def font(size, bold=True):
    # The basic layout engine needs no shaping library, so the pictures come
    # out the same on every machine with the same FreeType and font files.
    path = style.FONT_BOLD if bold else style.FONT_REGULAR
    return ImageFont.truetype(path, size, layout_engine=ImageFont.Layout.BASIC)


def width(text, size, bold=True):
    return font(size, bold).getlength(text)


def mask(image_size, xy, text, size, bold=True, anchor="la", stroke=0):
    """L mask of text at xy (anchored as PIL anchors), grown by stroke pixels."""
    out = Image.new("L", image_size, 0)
    ImageDraw.Draw(out).text(xy, text, font=font(size, bold), fill=255, anchor=anchor,
                             stroke_width=stroke, stroke_fill=255)
    return out


def put(image, xy, text, size, colour, bold=True, anchor="la", outline=0,
        outline_colour=style.INK, shadow=None):
    """Draws text onto image in place.

    outline: width in pixels of a dark rim around the letters.
    shadow: (dx, dy, blur, opacity) of a soft dark shadow under everything.
    """
    rim = mask(image.size, xy, text, size, bold, anchor, outline) if outline else None
    body = mask(image.size, xy, text, size, bold, anchor)
    if shadow:
        dx, dy, blur, opacity = shadow
        image.alpha_composite(draw.shadow(rim or body, (dx, dy), blur, style.INK, opacity))
    if rim is not None:
        draw.paint(image, outline_colour, rim)
    draw.paint(image, colour, body)


def fitting_size(text, size, max_width, bold=True, smallest=None):
    """The largest whole size from size down at which text is at most max_width wide.

    A translation a little longer than its English shrinks rather than run out
    of its box; one that would need to shrink further must be worded shorter.
    """
    smallest = int(size * 0.8) if smallest is None else smallest
    for candidate in range(size, smallest - 1, -1):
        if width(text, candidate, bold) <= max_width:
            return candidate
    raise ValueError("%r does not fit in %d pixels" % (text, max_width))


def wrap(text, size, max_width, bold=False):
    """Splits text into lines no wider than max_width pixels."""
    lines, line = [], ""
    # Only plain spaces break: a no-break space keeps French ! and : on their word.
    for word in filter(None, text.split(" ")):
        candidate = word if not line else line + " " + word
        if width(candidate, size, bold) <= max_width or not line:
            line = candidate
        else:
            lines.append(line)
            line = word
    if line:
        lines.append(line)
    return lines


def caps_baseline(centre_y, size):
    """Baseline that centres capital letters of size on centre_y."""
    return centre_y + 0.365 * size
