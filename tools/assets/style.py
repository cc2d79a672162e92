"""The one palette, font and tile geometry every picture shares."""

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONT_REGULAR = FONT_DIR + "/DejaVuSans.ttf"
FONT_BOLD = FONT_DIR + "/DejaVuSans-Bold.ttf"

# Dark interface colours: the right-hand column sits on the window's black
# clear colour, so its pictures use near-black navy that blends with it.
INK = (12, 16, 30)  # outlines and shadows
NIGHT = (18, 24, 43)  # column background
PANEL = (30, 39, 68)  # cards and buttons
PANEL_LIGHT = (50, 64, 108)  # frames and dividers
PANEL_BRIGHT = (78, 98, 156)  # button highlight
TEXT = (242, 245, 252)
MUTED = (158, 172, 204)
GOLD = (255, 201, 76)
CYAN = (96, 202, 255)
DANGER = (255, 94, 94)
CHECK = (118, 226, 120)

# Play-area sky: soft, light and low in contrast so tiles stay readable.
SKY_TOP = (112, 156, 214)
SKY_BOTTOM = (184, 214, 240)
CLOUD = (246, 249, 253)

# Block colours of the falling words. The white letters must stand at least
# 4.5:1 against every block, lit face included, for every viewer: so each
# block is deep, and "white" and "yellow" are a slate and an ochre.
BLOCKS = {
    "red": (180, 48, 44),
    "blue": (34, 92, 178),
    "green": (32, 112, 52),
    "yellow": (126, 98, 0),
    "purple": (128, 72, 184),
    "white": (92, 102, 118),
    "orange": (160, 74, 6),
}

# Letter tiles: the game steps 23 pixels per character and draws tiles 25 high.
TILE_W = 23
TILE_H = 25
# Cap height and baseline inside a tile. The score bar draws its tiles 7 pixels
# below the top of a 25-pixel label, so glyphs sit a little high in the tile:
# they end on the label's last row there and look centred on a block face.
TILE_FONT_SIZE = 19
TILE_BASELINE = 17
