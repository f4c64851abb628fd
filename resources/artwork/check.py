# SPDX-License-Identifier: MIT
"""Whether the committed art is what the script draws."""

import io
import sys

from PIL import IcoImagePlugin, Image, ImageChops


def images_in(name, data):
    """The pixels a file holds, one RGBA image for each image in it."""
    if name.endswith(".ico"):
        ico = IcoImagePlugin.IcoFile(io.BytesIO(data))
        return [ico.frame(index).convert("RGBA") for index in range(len(ico.entry))]
    return [Image.open(io.BytesIO(data)).convert("RGBA")]


def looks_the_same(name, made, committed):
    """Byte for byte, or, where another version of libjpeg, zlib or librsvg may encode or round
    differently, pixel for pixel: no channel more than 2 apart, save one in a thousand."""
    if made == committed:
        return True
    if name.endswith(".svg"):
        return False
    ours, theirs = images_in(name, made), images_in(name, committed)
    if [image.size for image in ours] != [image.size for image in theirs]:
        return False
    for a, b in zip(ours, theirs):
        histogram = ImageChops.difference(a, b).histogram()
        channels = a.width * a.height * 4
        apart = sum(sum(histogram[band * 256 + 3:band * 256 + 256]) for band in range(4))
        if apart > channels / 1000:
            return False
    return True


def check(files, folder):
    """Names each file under folder that is missing or differs from its drawing in files; 1 if
    any does, else 0."""
    stale = [name for name, data in files.items()
             if not (folder / name).is_file()
             or not looks_the_same(name, data, (folder / name).read_bytes())]
    for name in stale:
        print(f"resources/{name} is not what make-artwork.py draws", file=sys.stderr)
    return 1 if stale else 0

