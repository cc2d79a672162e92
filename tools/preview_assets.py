#!/usr/bin/python3
"""Composes the committed pictures the way the game draws them, for a look.

/usr/bin/python3 tools/preview_assets.py [output folder]   (default /tmp)
writes preview_play.png, preview_options.png, preview_help.png and
preview_about.png: 800x600 frames in the game's drawing order.
"""
import pathlib
import sys

TOOLS = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(TOOLS))

from PIL import Image  # noqa: E402

from assets import layout, tga, tiles  # noqa: E402

IMAGES = TOOLS.parent / "assets" / "images"
SYMBOLS = {char: name for name, char in tiles.SYMBOL_FILES.items()}


class Frame:
    def __init__(self):
        self.image = Image.new("RGBA", (800, 600), (0, 0, 0, 255))
        self.cache = {}

    def picture(self, name):
        if name not in self.cache:
            self.cache[name] = tga.decode((IMAGES / (name + ".tga")).read_bytes())
        return self.cache[name]

    def draw(self, name, x, y, w=None, h=None):
        """Stretches the whole picture over the rectangle, nearest-neighbour like the game."""
        pic = self.picture(name)
        w = pic.width if w is None else w
        h = pic.height if h is None else h
        if (w, h) != pic.size:
            pic = pic.resize((w, h), Image.Resampling.NEAREST)
        layer = Image.new("RGBA", self.image.size, (0, 0, 0, 0))
        layer.paste(pic, (x, y))
        self.image.alpha_composite(layer)

    def glyphs(self, text, x, y):
        for i, char in enumerate(text):
            if char.isdigit():
                name = "num" + char
            elif char.isalpha():
                name = char.lower()
            else:
                name = SYMBOLS[char]
            self.draw(name, x + 23 * i, y, 23, 25)

    def word(self, text, colour, x, y):
        self.draw(colour + "_block", x, y, 23 * len(text), 25)
        self.glyphs(text, x, y)


def panel(frame, options=False, help_open=False, about=False, music=True, category=0):
    frame.draw("logo", 520, 20, 260, 55)
    if options:
        frame.draw("options_open", 520, 220, 260, 300)
    elif about:
        frame.draw("about_open", 520, 300, 260, 250)
        frame.draw("help", 520, 260, 260, 40)
        frame.draw("options", 520, 220, 260, 40)
    elif help_open:
        frame.draw("about", 520, 300, 260, 40)
        frame.draw("help_open", 520, 260, 260, 40)
        frame.draw("help_instructions", 20, 20, 480, 480)
        frame.draw("options", 520, 220, 260, 40)
    else:
        frame.draw("about", 520, 300, 260, 40)
        frame.draw("help", 520, 260, 260, 40)
        frame.draw("options", 520, 220, 260, 40)
    if not help_open:
        frame.draw("cloud_background", 0, 0, 500, 500)
    frame.draw("marker_left", 20, 80, 10, 17)
    frame.draw("marker_right", 490, 80, 10, 17)
    for x in (0, 500, 780):
        frame.draw("vertBorder", x, 0, 20, 800)
    frame.draw("horzBorder", 0, 0, 800, 20)
    frame.draw("horzBorder", 0, 500, 500, 20)
    frame.draw("horzBorder", 0, 580, 800, 20)
    frame.draw("textTypeArea", 20, 520, 760, 60)
    if options:
        left = layout.CHECK_BOX_X[0]
        if music:
            frame.draw("selected", left + 1, layout.MUSIC_ROW[1] + 2)
        frame.draw("selected", left + 1, layout.CATEGORY_ROWS[category][1] + 2)


def score_bar(frame, score, best, initials, words, typed):
    for name, y in zip(("score", "high_score", "num_words", "correct"), layout.SCORE_LABEL_Y):
        frame.draw(name, 520, y)
    frame.glyphs(str(score), 590, 82)
    frame.glyphs(str(best), 590, 114)
    frame.glyphs(initials, 700, 114)
    frame.glyphs(str(words), 660, 146)
    frame.glyphs(str(typed), 679, 178)
    frame.draw("hud_bottom", 520, 203)


def input_line(frame, text, cursor="cursor01"):
    frame.draw(cursor, 25 + 23 * len(text), 570, 18, 2)
    frame.glyphs(text, 25, 540)


def play_scene():
    frame = Frame()
    frame.draw("playing", 520, 340)
    panel(frame)
    score_bar(frame, 137, 1250, "ABC", 18, 14)
    input_line(frame, "ELEPH")
    pile = [("TRAIN", "blue", 40, 475), ("PIANO", "yellow", 160, 475),
            ("SAKURA", "white", 300, 475), ("KAWAII", "purple", 110, 450),
            ("HARBOR", "green", 255, 450), ("MOOSE", "red", 190, 425),
            ("K-POP", "orange", 330, 425), ("HOT AIR BALLOON", "white", 60, 400)]
    for text, colour, x, y in pile:
        frame.word(text, colour, x, y)
    frame.word("ELEPHANT", "orange", 150, 160)
    frame.word("ROCKET?", "green", 320, 60)
    frame.word("TOKYO", "red", 70, 260)
    frame.word("BANJO", "yellow", 300, 300)
    frame.draw("hit_02", 360, 210)
    frame.draw("hit_06", 60, 330)
    return frame


def options_scene():
    frame = Frame()
    frame.draw("startImg", 520, 340)
    panel(frame, options=True, category=4)
    frame.draw("begin", 60, 200)
    score_bar(frame, 0, 1250, "ABC", 0, 0)
    input_line(frame, "")
    return frame


def help_scene():
    frame = Frame()
    frame.draw("paused", 520, 340)
    panel(frame, help_open=True)
    score_bar(frame, 42, 1250, "ABC", 7, 5)
    input_line(frame, "VORT")
    return frame


def about_scene():
    frame = Frame()
    frame.draw("endGame", 520, 340)
    panel(frame, about=True)
    score_bar(frame, 1312, 1312, "", 61, 58)
    input_line(frame, "JO")
    columns = [("TUBA", "red", 24), ("OPERA", "blue", 120), ("SEOUL", "green", 240),
               ("OTTER", "white", 370)]
    for i, (text, colour, x) in enumerate(columns):
        for row in range(15 - 2 * i):
            frame.word(text, colour, x, 475 - row * 25)
    frame.draw("new_high_score", 60, 200)
    frame.draw("end_game_instructions", 60, 200)
    return frame


def main(argv):
    out = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path("/tmp")
    for name, scene in (("play", play_scene), ("options", options_scene), ("help", help_scene),
                        ("about", about_scene)):
        path = out / ("preview_%s.png" % name)
        scene().image.convert("RGB").save(path)
        print("wrote", path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
