# SPDX-License-Identifier: MIT
"""A Windows icon file with 4- and 8-bit palette entries, written by hand: Pillow writes only
32-bit ones."""

import struct

from PIL import Image


def nearest(color, palette, cache):
    if color not in cache:
        r, g, b = color

        def distance(entry):
            # Weighted for the eye: green counts most, blue least.
            mean = (r + entry[0]) / 2
            dr, dg, db = r - entry[0], g - entry[1], b - entry[2]
            return (2 + mean / 256) * dr * dr + 4 * dg * dg + (3 - mean / 256) * db * db

        cache[color] = min(range(len(palette)), key=lambda i: distance(palette[i]))
    return cache[color]


def palette_256(images):
    """One palette of black and 255 colors for all the 8-bit entries."""
    opaque = []
    for image in images:
        opaque += [p[:3] for p in image.getdata() if p[3] >= 128]
    sample = Image.new("RGB", (len(opaque), 1))
    sample.putdata(opaque)
    reduced = sample.quantize(255, Image.MEDIANCUT, dither=Image.NONE).getpalette()[:255 * 3]
    colors = [tuple(reduced[i:i + 3]) for i in range(0, len(reduced), 3)]
    return [(0, 0, 0)] + colors + [(0, 0, 0)] * (255 - len(colors))


def packed_rows(rows, bits):
    """Bottom-up rows of bits-per-pixel values, each padded to four bytes."""
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        per_byte = 8 // bits
        for i in range(0, len(row), per_byte):
            byte = 0
            for j, value in enumerate(row[i:i + per_byte]):
                byte |= value << (8 - bits * (j + 1))
            line.append(byte)
        line += b"\0" * (-len(line) % 4)
        data += line
    return bytes(data)


def icon_entry(image, palette, bits):
    """An ICO image: BITMAPINFOHEADER, palette, color pixels and the transparency mask."""
    width, height = image.size
    cache = {}
    pixels = list(image.getdata())
    indices, mask = [], []
    for y in range(height):
        row = pixels[y * width:(y + 1) * width]
        indices.append([nearest(p[:3], palette, cache) if p[3] >= 128 else 0 for p in row])
        mask.append([0 if p[3] >= 128 else 1 for p in row])
    colors = packed_rows(indices, bits)
    transparency = packed_rows(mask, 1)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, bits, 0,
                         len(colors) + len(transparency), 0, 0, 0, 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    table += b"\0" * (4 * (1 << bits) - len(table))
    return header + table + colors + transparency


def ico_file(images):
    """images: (RGBA image, bits per pixel, palette) in the order to store them."""
    entries = [(image.size, bits, icon_entry(image, palette, bits))
               for image, bits, palette in images]
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = len(directory) + 16 * len(entries)
    data = b""
    for (width, height), bits, entry in entries:
        directory += struct.pack("<BBBBHHII", width % 256, height % 256,
                                 (1 << bits) if bits < 8 else 0, 0, 1, bits, len(entry), offset)
        offset += len(entry)
        data += entry
    return directory + data

