#!/usr/bin/python3
"""Rebuilds every picture, sound and word list of Vortle into assets/.

Run from anywhere: /usr/bin/python3 tools/generate_assets.py [asset folder]
The output depends on nothing but this code, fixed seeds and the Debian
packages python3-pil, python3-numpy, fonts-dejavu-core and lame, so running it
twice gives the same bytes.
"""
import pathlib
import sys

TOOLS = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(TOOLS))

from assets import build  # noqa: E402


def main(argv):
    target = pathlib.Path(argv[1]) if len(argv) > 1 else TOOLS.parent / "assets"
    written = build.generate(target)
    for path in written:
        print("wrote", path)
    print("%d file(s) changed in %s" % (len(written), target))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
