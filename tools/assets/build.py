"""Writes the whole asset set: images/, sounds/, words.txt and the icon (the
desktop's and the web app's).

A picture that holds words is drawn in English into images/ and once more in
each translation into images/<language>/, under the same name and at the same
size; the game takes it from its language's folder and falls back to the
English one. Pictures without words exist once, in images/.
"""
import pathlib

from . import (challenge, cursor, effects, explosion, furniture, icon, interface_text, keyboard,
               languages, lesson, menu, music, pace, pages, progress, scorebar, screens, sky, tga, tiles,
               typing_marks, words)

# Makers of the pictures that look alike in every language.
IMAGE_MAKERS = [tiles, explosion, cursor, sky, furniture, menu, scorebar, progress, keyboard,
                challenge, typing_marks]
# Makers of the pictures that hold words: word_pictures(language).
WORD_MAKERS = [menu, pages, screens, scorebar, progress, pace, keyboard, challenge, lesson]


def _gather(groups):
    out = {}
    for group in groups:
        for name, image in group.items():
            if name in out:
                raise ValueError("two makers produce " + name)
            out[name] = image
    return out


def word_pictures(language=interface_text.ENGLISH):
    """{file name without extension: PIL image} of the pictures with words, in language."""
    return _gather(maker.word_pictures(language) for maker in WORD_MAKERS)


def all_pictures():
    """{file name without extension: PIL image} of every picture the game loads, in English."""
    return _gather([_gather(maker.pictures() for maker in IMAGE_MAKERS), word_pictures()])


def translated_pictures(english):
    """{language: {name: PIL image}} of every translation, checked against english."""
    out = {}
    for language in interface_text.TRANSLATIONS:
        out[language] = word_pictures(language)
        for name, image in out[language].items():
            # The game draws a translation in its English picture's place.
            if image.size != english[name].size or image.mode != english[name].mode:
                raise ValueError("%s/%s is not drawn like its English picture" % (language, name))
            if image.tobytes() == english[name].tobytes():
                raise ValueError("%s/%s is the English picture: a translation is missing"
                                 % (language, name))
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
    english = all_pictures()
    for name, image in sorted(english.items()):
        path = asset_dir / "images" / (name + ".tga")
        if write_if_changed(path, tga.encode(image)):
            written.append(path)
    for language, pictures in sorted(translated_pictures(english).items()):
        for name, image in sorted(pictures.items()):
            path = asset_dir / "images" / language / (name + ".tga")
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
    # The same icon for the web page installed as an app (its manifest): apart
    # from icons/, which the package installs whole into the desktop's theme.
    for size, data in sorted(icon.pngs(icon.WEB_SIZES).items()):
        path = asset_dir / "web" / ("vortle-%d.png" % size)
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
