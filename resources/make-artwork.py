#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Draws Flendrax's art: the window's background and the icon.

The background is background.jpg, and background@2x.jpg for screens scaled by two; the icon is
icons/hicolor/, and flendrax.ico for Windows. The drawing code, in artwork/, is the master of
both: the icon's scalable SVG and its PNGs from 64 pixels up are one drawing, the 32- and
48-pixel PNGs are rasterised with rsvg-convert from versions of that SVG tuned for their size,
and the 16-pixel one is drawn pixel by pixel.

    /usr/bin/python3 resources/make-artwork.py          # draws the files afresh
    /usr/bin/python3 resources/make-artwork.py --check  # shows that the committed files are its own

Needs Debian's Pillow (python3-pil) and rsvg-convert (librsvg2-bin)."""

import argparse
import sys
from pathlib import Path

# The check runs as a test: it leaves no bytecode in the source tree.
sys.dont_write_bytecode = True

from artwork.check import check  # noqa: E402
from artwork.files import artwork  # noqa: E402

HERE = Path(__file__).resolve().parent


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare the committed files with what the script draws")
    check_only = parser.parse_args().check
    files = artwork()
    if check_only:
        return check(files, HERE)
    for name, data in files.items():
        (HERE / name).parent.mkdir(parents=True, exist_ok=True)
        (HERE / name).write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
