#!/usr/bin/python3
"""Colour checks on the generated pictures: every tile's letter stands at
least 4.5:1 against every block it is drawn on, and every picture with words
keeps its words readable under deuteranopia, protanopia and tritanopia.

Run as: colour_check.py ASSET_DIR STYLE_PY. Judges the committed TGAs, so a
picture edited by hand is judged too; from the generator it takes only the
palette (STYLE_PY, tools/assets/style.py), to know which colours are words.
"""
import importlib.util
import os
import sys

import numpy as np
from PIL import Image

# Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
SIMULATIONS = {
    "none": np.eye(3),
    "protanopia": np.array([[0.152, 1.053, -0.205], [0.115, 0.786, 0.099],
                            [-0.004, -0.048, 1.052]]),
    "deuteranopia": np.array([[0.367, 0.861, -0.228], [0.280, 0.673, 0.047],
                              [-0.012, 0.043, 0.969]]),
    "tritanopia": np.array([[1.256, -0.077, -0.179], [-0.078, 0.931, 0.148],
                            [0.005, 0.691, 0.304]]),
}
LETTERS = 4.5  # WCAG 2: letters against what is behind them
LARGE = 3.0    # large bold words and graphics

BLOCKS = ["red", "blue", "green", "yellow", "purple", "white", "orange"]
# The palette's names of the colours words are written in.
WORD_COLOURS = ["TEXT", "MUTED", "GOLD", "CYAN", "DANGER", "CHECK", "INK"]


def linear(rgb):
    c = np.asarray(rgb, dtype=np.float64) / 255.0
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def simulated(rgb, matrix):
    """Linear RGB of sRGB colours as a viewer of that kind sees them."""
    return np.clip(linear(rgb) @ matrix.T, 0.0, 1.0)


def luminance(lin):
    return lin @ np.array([0.2126, 0.7152, 0.0722])


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (np.maximum(la, lb) + 0.05) / (np.minimum(la, lb) + 0.05)


def rgba(path):
    return np.asarray(Image.open(path).convert("RGBA"), dtype=np.float64)


# Drawn under a letter's tile (a lit letter, a wrong one), so what stands
# behind the letter there is the mark over the block.
MARKS = ("lit_letter.tga", "wrong_letter.tga")


def glyph_files(images):
    """Every letter, digit and symbol tile: a TGA of tile size that is not a block."""
    out = []
    for name in sorted(os.listdir(images)):
        if (not name.endswith(".tga") or name.endswith("_block.tga") or name == "space.tga"
                or name in MARKS):
            continue
        path = os.path.join(images, name)
        with Image.open(path) as im:
            if im.size == (23, 25) and im.mode == "RGBA":
                out.append(path)
    return out


def tile_failures(images):
    """(tile, block, simulation, ratio) where a letter falls below 4.5:1."""
    failures = []
    blocks = {b: rgba(os.path.join(images, b + "_block.tga"))[:, :, :3].astype(float)
              for b in BLOCKS}
    # A block is stretched along its word, so behind a letter's face stands
    # any pixel of the block's rows the face covers; a mark is the tile's own
    # size, so behind the face stands the mark's pixel there, over those rows.
    marks = {m: rgba(os.path.join(images, m)).astype(float)
             for m in MARKS if os.path.exists(os.path.join(images, m))}
    glyphs = glyph_files(images)
    if len(glyphs) < 36:
        failures.append(("only %d glyph tiles found" % len(glyphs), "", "", 0.0))
    for path in glyphs:
        tile = rgba(path)
        # The letter's own face: opaque pixels in its full light colour, not
        # the soft edge where it meets its dark rim.
        face = (tile[:, :, 3] > 250) & (tile[:, :, :3].min(axis=2) > 250)
        if not face.any():
            failures.append((os.path.basename(path), "", "no letter face", 0.0))
            continue
        letter = tile[face][:, :3]
        face_rows = np.where(face)[0]
        backgrounds = {}
        for name, block in blocks.items():
            backgrounds[name] = block[np.unique(face_rows)].reshape(-1, 3)
            for mark_name, mark in marks.items():
                top = mark[face]  # (N, 4): the mark behind each face pixel
                alpha = top[:, None, 3:4] / 255.0
                behind = top[:, None, :3] * alpha + block[face_rows] * (1.0 - alpha)
                backgrounds[mark_name[:-4] + " over " + name] = behind.reshape(-1, 3)
        for name, behind in backgrounds.items():
            for sim, matrix in SIMULATIONS.items():
                ratio = contrast(simulated(letter, matrix)[:, None],
                                 simulated(behind, matrix)[None, :]).min()
                if ratio < LETTERS:
                    failures.append((os.path.basename(path), name, sim, ratio))
    return failures


def words_pictures(images):
    """The pictures that hold words, in every language: the ones a language
    folder translates, with the English ones beside them."""
    names = set()
    for language in ("fr", "de", "es"):
        folder = os.path.join(images, language)
        names.update(n for n in os.listdir(folder) if n.endswith(".tga"))
    out = [os.path.join(images, n) for n in sorted(names)]
    for language in ("fr", "de", "es"):
        out += [os.path.join(images, language, n) for n in sorted(names)
                if os.path.exists(os.path.join(images, language, n))]
    return out


def word_strokes(image, word_colours):
    """[(colour, ground pixels)] of a picture's words. Words are drawn in the
    palette's flat word colours with soft edges: a word's face is such a
    colour in thin strokes, never a filled area, and its ground is what lies
    three pixels off its strokes that is not the face."""
    rgb = image[:, :, :3].astype(np.int32)
    opaque = image[:, :, 3] > 250
    h, w = opaque.shape
    key = (rgb[:, :, 0] << 16) | (rgb[:, :, 1] << 8) | rgb[:, :, 2]
    key = np.where(opaque, key, -1)
    values, counts = np.unique(key[opaque], return_counts=True)
    out = []
    for value, count in zip(values, counts):
        if count < 12 or int(value) not in word_colours:
            continue
        mask = key == value
        # In a flat area: nine in a row across and down are all this colour.
        padded = np.pad(mask, 4)
        across = np.ones_like(mask)
        down = np.ones_like(mask)
        for d in range(-4, 5):
            across &= padded[4:4 + h, 4 + d:4 + d + w]
            down &= padded[4 + d:4 + d + h, 4:4 + w]
        flat = mask & (across | down)
        if flat.sum() > 0.2 * count:
            continue
        ys, xs = np.nonzero(mask & ~flat)
        ground = []
        for dy, dx in ((0, 3), (0, -3), (3, 0), (-3, 0)):
            yy, xx = ys + dy, xs + dx
            keep = (yy >= 0) & (yy < h) & (xx >= 0) & (xx < w)
            yy, xx = yy[keep], xx[keep]
            keep = opaque[yy, xx] & ~mask[yy, xx]
            ground.append(image[yy[keep], xx[keep], :3])
        ground = np.concatenate(ground)
        if len(ground) < 10:
            continue
        colour = np.array([(value >> 16) & 255, (value >> 8) & 255, value & 255], dtype=np.float64)
        out.append((colour, ground))
    return out


def word_contrast(strokes, matrix):
    """The weakest (ratio, colour) of a picture's words against their ground,
    seen through matrix. The ground is what most of the pixels off a stroke
    are: the half of them furthest from the face, the others being the
    stroke's own soft edge or its outline."""
    weakest = None
    for colour, ground in strokes:
        face = luminance(simulated(colour[None, :], matrix))[0]
        lum = luminance(simulated(ground, matrix))
        far = lum[np.argsort(np.abs(lum - face))[len(lum) // 2:]]
        g = np.median(far)
        ratio = (max(face, g) + 0.05) / (min(face, g) + 0.05)
        if weakest is None or ratio < weakest[0]:
            weakest = (ratio, tuple(int(c) for c in colour))
    return weakest


def picture_failures(images, word_colours):
    failures = []
    pictures = words_pictures(images)
    if len(pictures) < 20:
        failures.append(("only %d pictures with words" % len(pictures), "", 0.0))
    for path in pictures:
        strokes = word_strokes(rgba(path), word_colours)
        for sim, matrix in SIMULATIONS.items():
            found = word_contrast(strokes, matrix)
            if found is None:
                failures.append((path, sim + ": no words found", 0.0))
            elif found[0] < LARGE:
                failures.append((path, sim + " words in %s" % (found[1],), found[0]))
    return failures


def main(argv):
    if len(argv) != 3:
        print("usage: colour_check.py ASSET_DIR STYLE_PY", file=sys.stderr)
        return 2
    images = os.path.join(argv[1], "images")
    spec = importlib.util.spec_from_file_location("style", argv[2])
    style = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(style)
    word_colours = {(r << 16) | (g << 8) | b for r, g, b in
                    (getattr(style, name) for name in WORD_COLOURS)}
    failed = False
    for tile, block, sim, ratio in tile_failures(images):
        print("tile %s on %s block (%s): %.2f:1, below %.1f:1" % (tile, block, sim, ratio, LETTERS))
        failed = True
    for path, what, ratio in picture_failures(images, word_colours):
        print("%s: %s at %.2f:1, below %.1f:1" % (os.path.relpath(path, images), what, ratio, LARGE))
        failed = True
    if not failed:
        print("every tile letter and every picture's words read under every simulation")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
