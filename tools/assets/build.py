"""Writes the whole asset set: images/, sounds/, words.txt and the desktop icon."""
import pathlib

from . import (cursor, effects, explosion, furniture, icon, languages, menu, music, pace,
               pages, progress, scorebar, screens, sky, tga, tiles, words)

IMAGE_MAKERS = [tiles, explosion, cursor, sky, furniture, menu, pages, screens, scorebar,
                progress, pace]


def all_pictures():
    """{file name without extension: PIL image} of every picture the game loads."""
    out = {}
    for maker in IMAGE_MAKERS:
        for name, image in maker.pictures().items():
            if name in out:
                raise ValueError("two makers produce " + name)
            out[name] = image
    return out


def write_if_changed(path, data):
    """Writes data unless the file already holds exactly it; returns whether it wrote."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.exists() and path.read_bytes() == data:
        return False
    path.write_bytes(data)
    return True


def generate(asset_dir):
    asset_dir = pathlib.Path(asset_dir)
    written = []
    for name, image in sorted(all_pictures().items()):
        path = asset_dir / "images" / (name + ".tga")
        if write_if_changed(path, tga.encode(image)):
            written.append(path)
    for name, data in sorted(effects.sounds().items()):
        path = asset_dir / "sounds" / (name + ".wav")
        if write_if_changed(path, data):
            written.append(path)
    path = asset_dir / "sounds" / "background_music.mp3"
    if write_if_changed(path, music.mp3()):
        written.append(path)
    # The desktop icon is for the installed package's menu entry, not the game.
    for size, data in sorted(icon.pngs().items()):
        path = asset_dir / "icons" / "hicolor" / ("%dx%d" % (size, size)) / "apps" / "vortle.png"
        if write_if_changed(path, data):
            written.append(path)
    path = asset_dir / "words.txt"
    if write_if_changed(path, words.text().encode("ascii")):
        written.append(path)
    for name, data in sorted(languages.files().items()):
        path = asset_dir / name
        if write_if_changed(path, data):
            written.append(path)
    return written
