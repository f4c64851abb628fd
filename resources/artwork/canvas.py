# SPDX-License-Identifier: MIT
"""The canvas the scene is drawn on, and the noise, masks and pasting its parts share."""

import math
import random
from dataclasses import dataclass

from PIL import Image, ImageChops, ImageFilter

from .color import rgb


@dataclass(frozen=True)
class Canvas:
    """What the scene is drawn with at one scale: the random numbers, which every part takes in
    the order the parts are drawn, and how many canvas pixels make a pixel of the picture at 1x."""

    rng: random.Random
    unit: int

    def s(self, value):
        """A length in pixels of the picture at 1x, as a length on the drawing canvas."""
        return int(round(value * self.unit))


def uniform_noise(rng, width, height):
    """Noise from a generator of its own, seeded from rng: whatever its size, it takes the same
    from rng, so everything drawn after it comes out the same at every scale."""
    own = random.Random(rng.getrandbits(64))
    return Image.frombytes("L", (width, height), own.randbytes(width * height))


def smooth_noise(rng, width, height, cell, blur):
    """Soft, blotchy noise: random cells scaled up and blurred."""
    small = uniform_noise(rng, max(2, width // cell), max(2, height // cell))
    big = small.resize((width, height), Image.BICUBIC)
    return big.filter(ImageFilter.GaussianBlur(blur)) if blur else big


def scaled_noise(noise, amount):
    """Noise centred on 128, its spread scaled by amount (1.0 keeps it as it is)."""
    return noise.point(lambda v: int(round(128 + (v - 128) * amount)))


def add_noise(image, noise):
    """Adds a grey noise image (centred on 128) to every channel of an RGB image."""
    grey = Image.merge("RGB", (noise, noise, noise))
    return ImageChops.add(image, grey, 1.0, -128)


def column_image(width, height, color_at):
    """An RGB image whose rows each have one color, color_at(row_fraction in [0, 1])."""
    column = Image.new("RGB", (1, height))
    column.putdata([rgb(color_at((y + 0.5) / height)) for y in range(height)])
    return column.resize((width, height), Image.NEAREST)


def darken(image, mask, color=(18, 20, 26)):
    image.paste(color, (0, 0), mask)


def scaled_mask(mask, opacity):
    return mask.point(lambda v: int(round(v * opacity)))


def place(image, sprite, anchor, at, angle):
    """Pastes sprite rotated by angle degrees (anticlockwise) so that its point anchor lands on
    at; returns the rotated sprite's alpha and its offset, for shadows."""
    cx, cy = sprite.width / 2, sprite.height / 2
    rotated = sprite.rotate(angle, Image.BICUBIC, expand=True)
    rad = math.radians(angle)
    dx, dy = anchor[0] - cx, anchor[1] - cy
    # Image y runs down, so an anticlockwise turn on screen is clockwise in these coordinates.
    rx = dx * math.cos(rad) + dy * math.sin(rad)
    ry = -dx * math.sin(rad) + dy * math.cos(rad)
    offset = (int(round(at[0] - rotated.width / 2 - rx)),
              int(round(at[1] - rotated.height / 2 - ry)))
    image.paste(rotated, offset, rotated)
    return rotated.getchannel("A"), offset


def soft_shadow(image, alpha, offset, shift, blur, opacity, color=(22, 22, 30)):
    mask = Image.new("L", image.size, 0)
    mask.paste(alpha, (offset[0] + int(shift[0]), offset[1] + int(shift[1])))
    darken(image, scaled_mask(mask.filter(ImageFilter.GaussianBlur(blur)), opacity), color)

