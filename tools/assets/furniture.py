"""The window's fixed pieces: logo, borders, typing area and danger markers."""
import numpy as np
from PIL import Image

from . import draw, layout, style, text, tiles

LOGO_LETTERS = [("V", "red"), ("O", "orange"), ("R", "yellow"),
                ("T", "green"), ("L", "blue"), ("E", "purple")]
BORDER = 20


def logo():
    _, _, width, height = layout.LOGO
    image = draw.canvas(width, height, style.NIGHT)
    block_w, block_h, gap = 36, 40, 5
    left = (width - (block_w * 6 + gap * 5)) // 2
    for i, (letter, colour) in enumerate(LOGO_LETTERS):
        x = left + i * (block_w + gap)
        y = 7 + (2 if i % 2 else -1)  # a little jumble, like words landing
        box = (x, y, x + block_w, y + block_h)
        body = draw.rounded_rect_mask(image.size, box, 6)
        image.alpha_composite(draw.shadow(body, (2, 2), 1.5, style.INK, 0.8))
        face = tiles.colour_block(style.BLOCKS[colour]).resize((block_w, block_h),
                                                                Image.Resampling.BICUBIC)
        layer = draw.canvas(width, height)
        layer.paste(face.convert("RGBA"), (x, y))
        layer.putalpha(body)
        image.alpha_composite(layer)
        text.put(image, (x + block_w / 2, y + 29), letter, 27, (255, 255, 255), anchor="ms",
                 outline=2, shadow=(1, 1, 1.0, 0.6))
    return image.convert("RGB")


def _bar_profile():
    """Colours across a border bar, outside edge to outside edge."""
    rows = []
    for i in range(BORDER):
        if i in (0, BORDER - 1):
            rows.append(style.INK)
        elif i == 1:
            rows.append(style.PANEL_BRIGHT)
        elif i == BORDER - 2:
            rows.append(style.NIGHT)
        else:
            t = (i - 2) / (BORDER - 5)
            light = np.array(style.PANEL_LIGHT, np.float32)
            dark = np.array(style.PANEL, np.float32)
            rows.append(tuple(light + (dark - light) * t))
    return np.array(rows, dtype=np.float32)


def borders():
    # Only the profile across the bar varies: the game stretches and crops
    # these along their length.
    profile = _bar_profile()
    vert = np.broadcast_to(profile[None, :, :], (800, BORDER, 3))
    horz = np.broadcast_to(profile[:, None, :], (BORDER, 800, 3))
    return {"vertBorder": draw.from_float_rgb(vert), "horzBorder": draw.from_float_rgb(horz)}


def type_area():
    _, _, width, height = layout.TYPE_AREA
    image = draw.canvas(width, height, style.PANEL)
    box = (2, 2, width - 2, height - 2)
    well = draw.rounded_rect_mask(image.size, box, 8)
    image.alpha_composite(draw.gradient(image.size, (8, 11, 22), (16, 21, 38), well))
    # Inner shadow along the top: the field looks sunk into the frame.
    top_shade = draw.canvas(width, height)
    for row in range(6):
        top_shade.paste((0, 0, 0, int(90 * (1 - row / 6))), (6, 3 + row, width - 6, 4 + row))
    image.alpha_composite(top_shade)
    draw.paint(image, style.PANEL_LIGHT, draw.ring_mask(image.size, box, 8, 1))
    # A faint writing line just above the cursor.
    line_y = layout.CURSOR_Y - layout.TYPE_AREA[1] - 2
    image.paste(style.PANEL, (12, line_y, width - 12, line_y + 1))
    return image.convert("RGB")


def markers():
    """Red arrows at each side of the play area, pointing at the height where
    the pile ends the game."""
    w, h = layout.MARKER_W, layout.MARKER_H
    mid = h / 2
    rim = [(0, 0), (w, mid), (0, h)]
    body = [(1.2, 2.2), (w - 2.2, mid), (1.2, h - 2.2)]
    mirrored = lambda points: [(w - x, y) for x, y in points]  # noqa: E731
    out = {}
    for name, (outline, inside) in (("marker_left", (rim, body)),
                                    ("marker_right", (mirrored(rim), mirrored(body)))):
        image = draw.canvas(w, h)
        draw.paint(image, style.INK, draw.polygon_mask((w, h), outline))
        draw.paint(image, style.DANGER, draw.polygon_mask((w, h), inside))
        out[name] = image
    return out


def pictures():
    out = {"logo": logo(), "textTypeArea": type_area()}
    out.update(borders())
    out.update(markers())
    return out
