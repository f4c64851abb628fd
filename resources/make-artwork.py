#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Draws Flendrax's window background (background.jpg, and background@2x.jpg for screens scaled
by two) and icon (flendrax.ico, icons/hicolor/). The icon's master is the SVG; every PNG but the
16-pixel one is rasterised from it with rsvg-convert.

    /usr/bin/python3 resources/make-artwork.py          # draws the files afresh
    /usr/bin/python3 resources/make-artwork.py --check  # shows that the committed files are its own

Needs Debian's Pillow (python3-pil) and rsvg-convert (librsvg2-bin)."""

import argparse
import io
import math
import random
import struct
import subprocess
import sys
from pathlib import Path

from PIL import IcoImagePlugin, Image, ImageChops, ImageDraw, ImageFilter

HERE = Path(__file__).resolve().parent
SEED = 20240611

# The picture's size on a screen of ordinary density; it is drawn a second time at twice that.
# Each is drawn at twice its own size and scaled down, which smooths every edge.
WIDTH, HEIGHT = 640, 428
SCALES = (1, 2)
SS = 2
# Drawing-canvas pixels to a pixel of the picture at 1x; background() sets it for its scale.
unit = SS


def clamp(value, low=0.0, high=1.0):
    return max(low, min(high, value))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def stops_colour(stops, t):
    """Colour at t along a gradient given as (t, colour) stops."""
    t = clamp(t)
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 0.0)
    return stops[-1][1]


def rgb(colour):
    return tuple(int(round(clamp(c, 0, 255))) for c in colour)


def s(value):
    """A length in pixels of the picture at 1x, as a length on the drawing canvas."""
    return int(round(value * unit))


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


def column_image(width, height, colour_at):
    """An RGB image whose rows each have one colour, colour_at(row_fraction in [0, 1])."""
    column = Image.new("RGB", (1, height))
    column.putdata([rgb(colour_at((y + 0.5) / height)) for y in range(height)])
    return column.resize((width, height), Image.NEAREST)


def darken(image, mask, colour=(18, 20, 26)):
    image.paste(colour, (0, 0), mask)


def scaled_mask(mask, opacity):
    return mask.point(lambda v: int(round(v * opacity)))


# The window's background: rolls of sign vinyl on a cutting mat.


def wall(rng, width, height):
    def colour_at(t):
        top = (236, 232, 224)
        bottom = (205, 200, 190)
        return mix(top, bottom, t ** 1.3)

    image = column_image(width, height, colour_at)

    # A lamp up and left of the picture: the wall brightens towards it.
    glow = Image.radial_gradient("L").resize((width, height), Image.BICUBIC)
    glow = glow.transform((width, height), Image.AFFINE,
                          (1.4, 0, -0.12 * width, 0, 1.6, -0.35 * height), Image.BICUBIC,
                          fillcolor=255)
    darken(image, scaled_mask(glow, 0.13), (90, 80, 70))

    plaster = scaled_noise(smooth_noise(rng, width, height, s(40), s(14)), 0.07)
    image = add_noise(image, plaster)
    grain = scaled_noise(uniform_noise(rng, width, height).filter(ImageFilter.GaussianBlur(s(0.8))),
                         0.10)
    return add_noise(image, grain)


def bench(rng, image, top):
    """Light birch worktop from y=top to the bottom, grain running left to right."""
    width, height = image.size
    depth = height - top

    def colour_at(t):
        return mix((200, 170, 128), (178, 146, 104), t)

    wood = column_image(width, depth, colour_at)
    streaks = uniform_noise(rng, 24, depth // s(1)).resize((width, depth), Image.BICUBIC)
    streaks = scaled_noise(streaks.filter(ImageFilter.GaussianBlur(s(0.6))), 0.12)
    wood = add_noise(wood, streaks)
    image.paste(wood, (0, top))

    # The shadow where the worktop meets the wall, and the seam itself.
    shade = Image.new("L", (width, height), 0)
    ImageDraw.Draw(shade).rectangle((0, top - s(6), width, top + s(3)), fill=120)
    darken(image, shade.filter(ImageFilter.GaussianBlur(s(5))), (40, 32, 24))
    ImageDraw.Draw(image).line((0, top, width, top), fill=(120, 96, 70), width=s(1))


class Mat:
    """A green cutting mat on the worktop, seen from above at an angle."""

    def __init__(self, back, front, left, right, vanish_x, horizon):
        self.back, self.front = back, front
        self.left, self.right = left, right
        self.vanish_x, self.horizon = vanish_x, horizon

    def x_at(self, x_back, y):
        """Screen x, at screen row y, of a line that is at x_back on the mat's back edge."""
        factor = (y - self.horizon) / (self.back - self.horizon)
        return self.vanish_x + (x_back - self.vanish_x) * factor

    def outline(self):
        return [(self.left, self.back), (self.right, self.back),
                (self.x_at(self.right, self.front), self.front),
                (self.x_at(self.left, self.front), self.front)]

    def draw(self, rng, image):
        width, height = image.size
        shadow = Image.new("L", (width, height), 0)
        ImageDraw.Draw(shadow).polygon([(x + s(2), y + s(3)) for x, y in self.outline()], fill=110)
        darken(image, shadow.filter(ImageFilter.GaussianBlur(s(3))), (40, 30, 20))

        def colour_at(t):
            return mix((70, 140, 112), (52, 118, 94), t)

        mat = column_image(width, height, colour_at)
        mat = add_noise(mat, scaled_noise(smooth_noise(rng, width, height, s(10), s(4)), 0.05))
        mask = Image.new("L", (width, height), 0)
        ImageDraw.Draw(mask).polygon(self.outline(), fill=255)

        lines = Image.new("L", (width, height), 0)
        pen = ImageDraw.Draw(lines)
        # One square is an inch: about 20 px wide at the back, 21 px at the front.
        inch_back = s(19.5)
        count = int((self.right - self.left) / inch_back) + 1
        for i in range(1, count):
            x = self.left + i * inch_back
            strength = 150 if i % 5 == 0 else 95
            pen.line((x, self.back, self.x_at(x, self.front), self.front), fill=strength,
                     width=s(0.6 if i % 5 else 0.9))
            # Half-inch ticks along the back edge.
            half = x - inch_back / 2
            pen.line((half, self.back, self.x_at(half, self.back + s(4)), self.back + s(4)),
                     fill=110, width=s(0.5))
        row = 0
        y = self.back
        while y < self.front:
            row += 1
            # Rows further back are closer together on screen.
            y = self.back + row * inch_back * (1.0 + 0.06 * row) * 0.72
            strength = 150 if row % 5 == 0 else 95
            pen.line((self.x_at(self.left, y), y, self.x_at(self.right, y), y), fill=strength,
                     width=s(0.6 if row % 5 else 0.9))
        lines = lines.filter(ImageFilter.GaussianBlur(s(0.35)))
        mat.paste((196, 226, 208), (0, 0), lines)
        image.paste(mat, (0, 0), mask)

        # The mat's thickness catches the light along its back edge.
        ImageDraw.Draw(image).line((self.left, self.back, self.right, self.back),
                                   fill=(150, 196, 170), width=s(1))


def cylinder_shade(base, t, light, gloss=1.0, streak_at=-0.55):
    """Colour of a glossy cylinder's side at t (-1 at one edge, +1 at the other) for a light
    coming from the -1 side, in the plane across the axis; light = (across, towards viewer)."""
    normal = (t, math.sqrt(max(0.0, 1 - t * t)))
    length = math.hypot(*light)
    lx, lz = light[0] / length, light[1] / length
    diffuse = max(0.0, normal[0] * lx + normal[1] * lz)
    hx, hz = lx, lz + 1
    hl = math.hypot(hx, hz)
    nh = max(0.0, (normal[0] * hx + normal[1] * hz) / hl)
    specular = gloss * (0.55 * nh ** 70 + 0.12 * nh ** 8)
    streak = gloss * 0.55 * math.exp(-((t - streak_at) / 0.045) ** 2)
    bounce = 0.10 * clamp((t - 0.55) / 0.45) ** 2
    shade = 0.30 + 0.85 * diffuse + bounce
    colour = tuple(c * shade for c in base)
    highlight = clamp(specular + streak)
    return mix(colour, (255, 255, 255), highlight)


def roll_sprite(rng, length, radius, base, light, end_ratio=0.34, face_light=0.78,
                core=(200, 164, 112), seam_at=0.35, gloss=1.0):
    """A roll of vinyl lying along x, its right-hand end turned towards the viewer. Returns an
    RGBA image and the position of the left end's centre in it."""
    end = radius * end_ratio
    pad = s(4)
    width = int(length + 2 * end + 2 * pad)
    height = int(2 * radius + 2 * pad)
    left = (pad + end, pad + radius)
    right = (pad + end + length, pad + radius)

    body = column_image(width, height,
                        lambda f: cylinder_shade(base, (f * height - pad - radius) / radius,
                                                 light, gloss))
    # The sheet's loose edge runs along the roll.
    seam_y = pad + radius * (1 + seam_at)
    seam = ImageDraw.Draw(body)
    seam.line((0, seam_y, width, seam_y), fill=rgb(mix(base, (0, 0, 0), 0.45)), width=s(0.6))
    seam.line((0, seam_y - s(0.7), width, seam_y - s(0.7)),
              fill=rgb(mix(cylinder_shade(base, seam_at, light, 0.0), (255, 255, 255), 0.25)),
              width=s(0.5))

    alpha = Image.new("L", (width, height), 0)
    pen = ImageDraw.Draw(alpha)
    pen.ellipse((left[0] - end, left[1] - radius, left[0] + end, left[1] + radius), fill=255)
    pen.rectangle((left[0], left[1] - radius, right[0], right[1] + radius), fill=255)
    sprite = body.convert("RGBA")
    sprite.putalpha(alpha)

    # The end: the coloured edges of many turns of vinyl around a cardboard core.
    face = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    pen = ImageDraw.Draw(face)
    edge_colour = mix(base, (235, 232, 224), 0.30)

    def ellipse(fraction, **kwargs):
        rx, ry = end * fraction, radius * fraction
        pen.ellipse((right[0] - rx, right[1] - ry, right[0] + rx, right[1] + ry), **kwargs)

    ellipse(1.0, fill=rgb(mix(edge_colour, (0, 0, 0), 1 - face_light)))
    turns = 26
    for turn in range(turns):
        fraction = 0.98 - turn * (0.98 - 0.47) / turns + rng.uniform(-0.006, 0.006)
        light_turn = rng.random() < 0.5
        tint = (255, 255, 255) if light_turn else (0, 0, 0)
        colour = mix(mix(edge_colour, (0, 0, 0), 1 - face_light), tint, rng.uniform(0.05, 0.16))
        ellipse(fraction, outline=rgb(colour), width=s(0.5))
    ellipse(1.0, outline=rgb(mix(edge_colour, (255, 255, 255), 0.35)), width=s(0.6))
    ellipse(0.46, fill=rgb(mix(core, (0, 0, 0), 1 - face_light)))
    ellipse(0.46, outline=rgb(mix(core, (0, 0, 0), 0.45)), width=s(0.5))
    ellipse(0.36, fill=(52, 40, 30))
    # The far inside wall of the core tube shows on the hole's lit side.
    rx, ry = end * 0.36, radius * 0.36
    inner = Image.new("L", (width, height), 0)
    ImageDraw.Draw(inner).ellipse((right[0] - rx + s(1.5), right[1] - ry + s(1), right[0] + rx,
                                   right[1] + ry - s(2)), fill=200)
    cut = Image.new("L", (width, height), 0)
    ImageDraw.Draw(cut).ellipse((right[0] - rx - s(1), right[1] - ry - s(2), right[0] + rx - s(2.5),
                                 right[1] + ry - s(3)), fill=255)
    inner = ImageChops.subtract(inner, cut).filter(ImageFilter.GaussianBlur(s(0.4)))
    face.paste(rgb(mix(core, (0, 0, 0), 0.35)) + (255,), (0, 0), inner)
    sprite.alpha_composite(face)
    return sprite, left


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


def soft_shadow(image, alpha, offset, shift, blur, opacity, colour=(22, 22, 30)):
    mask = Image.new("L", image.size, 0)
    mask.paste(alpha, (offset[0] + int(shift[0]), offset[1] + int(shift[1])))
    darken(image, scaled_mask(mask.filter(ImageFilter.GaussianBlur(blur)), opacity), colour)


def lying_roll(rng, image, centre, length, radius, base, angle, seam_at=0.35):
    sprite, left = roll_sprite(rng, length, radius, base, light=(-0.75, 0.6), seam_at=seam_at)
    # The shadow is laid down first: a broad soft pool and a dark line where the roll touches.
    width, height = image.size
    pool = Image.new("L", (width, height), 0)
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    x0 = centre[0] - length / 2 * cos
    y0 = centre[1] + length / 2 * sin
    x1 = centre[0] + length / 2 * cos + radius * 0.3
    y1 = centre[1] - length / 2 * sin
    pen = ImageDraw.Draw(pool)
    pen.line((x0, y0 + radius * 0.92, x1, y1 + radius * 0.92), fill=255, width=int(radius * 0.55))
    darken(image, scaled_mask(pool.filter(ImageFilter.GaussianBlur(radius * 0.45)), 0.55))
    touch = Image.new("L", (width, height), 0)
    ImageDraw.Draw(touch).line((x0 + radius * 0.2, y0 + radius * 0.97, x1 - radius * 0.3,
                                y1 + radius * 0.97), fill=255, width=s(2))
    darken(image, scaled_mask(touch.filter(ImageFilter.GaussianBlur(s(1.4))), 0.75))
    anchor = (left[0] + length / 2, left[1])
    place(image, sprite, anchor, centre, angle)


def standing_roll(rng, image, bottom_centre, length, radius, base):
    """A roll stood on its end against the wall, its top end towards the viewer."""
    sprite, left = roll_sprite(rng, length, radius, base, light=(-0.55, 0.75), end_ratio=0.3,
                               face_light=0.95, seam_at=0.6)
    upright = sprite.rotate(90, Image.BICUBIC, expand=True)
    # After turning, the sprite's left end centre sits at the bottom.
    anchor = (left[1], upright.height - left[0])
    offset = (int(round(bottom_centre[0] - anchor[0])), int(round(bottom_centre[1] - anchor[1])))
    alpha = upright.getchannel("A")
    soft_shadow(image, alpha, offset, (s(12), s(4)), s(9), 0.42, colour=(60, 50, 40))
    foot = Image.new("L", image.size, 0)
    end = radius * 0.3
    ImageDraw.Draw(foot).ellipse((bottom_centre[0] - radius * 1.1, bottom_centre[1] - end * 0.8,
                                  bottom_centre[0] + radius * 1.3, bottom_centre[1] + end * 1.2),
                                 fill=255)
    darken(image, scaled_mask(foot.filter(ImageFilter.GaussianBlur(s(3))), 0.6))
    image.paste(upright, offset, upright)


def tail_sheet(image, roll_centre, length, radius, base, angle, front):
    """Vinyl pulled off the front of a roll, lying flat on the mat towards the viewer."""
    width, height = image.size
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    half = length / 2 - s(2)
    top_y = roll_centre[1] + radius * 0.5
    left_top = (roll_centre[0] - half * cos, top_y + half * sin)
    right_top = (roll_centre[0] + half * cos, top_y - half * sin)
    spread = s(10)
    outline = [left_top, right_top, (right_top[0] + spread, front),
               (left_top[0] - spread * 0.4, front)]

    def colour_at(t):
        # Flat gloss: the far part mirrors the bright wall, the near part the darker room.
        return mix(mix(base, (255, 255, 255), 0.22), mix(base, (0, 0, 0), 0.08), t ** 0.6)

    sheet = column_image(width, height, lambda f: colour_at(clamp((f * height - top_y) /
                                                                 (front - top_y))))
    mask = Image.new("L", (width, height), 0)
    ImageDraw.Draw(mask).polygon(outline, fill=255)
    shadow = Image.new("L", (width, height), 0)
    ImageDraw.Draw(shadow).polygon([(x + s(1.5), y + s(1)) for x, y in outline], fill=120)
    darken(image, shadow.filter(ImageFilter.GaussianBlur(s(1.5))))
    image.paste(sheet, (0, 0), mask)
    # A window's reflection lies across the sheet.
    glare = Image.new("L", (width, height), 0)
    gx = roll_centre[0] - half * 0.1
    ImageDraw.Draw(glare).polygon([(gx, top_y + s(20)), (gx + s(70), top_y + s(20)),
                                   (gx + s(86), front), (gx + s(6), front)], fill=70)
    glare = ImageChops.multiply(glare.filter(ImageFilter.GaussianBlur(s(10))), mask)
    image.paste((255, 255, 255), (0, 0), glare)
    # The sheet's cut sides catch a thin line of light.
    pen = ImageDraw.Draw(image)
    edge = rgb(mix(base, (255, 255, 255), 0.45))
    pen.line((left_top, outline[3]), fill=edge, width=s(0.6))
    pen.line((right_top, outline[2]), fill=edge, width=s(0.6))


def knife_sprite(length, thickness):
    """A craft knife lying along x, blade to the right."""
    pad = s(3)
    width, height = int(length + 2 * pad), int(thickness * 2 + 2 * pad)
    mid = height / 2
    sprite = Image.new("RGBA", (width, height), (0, 0, 0, 0))

    handle_end = pad + length * 0.74
    collet_end = pad + length * 0.86
    steel = (176, 180, 188)
    body = column_image(width, height,
                        lambda f: cylinder_shade(steel, (f * height - mid) / (thickness / 2),
                                                 (-0.8, 0.6), 1.2, -0.35))
    mask = Image.new("L", (width, height), 0)
    pen = ImageDraw.Draw(mask)
    r = thickness / 2
    pen.rounded_rectangle((pad, mid - r, handle_end, mid + r), radius=int(r * 0.6), fill=255)
    pen.polygon([(handle_end - s(1), mid - r * 0.92), (collet_end, mid - r * 0.55),
                 (collet_end, mid + r * 0.55), (handle_end - s(1), mid + r * 0.92)], fill=255)
    sprite.paste(body, (0, 0), mask)

    # A rubber grip with ribs on the front half of the handle.
    grip = column_image(width, height,
                        lambda f: cylinder_shade((46, 48, 54), (f * height - mid) / (r * 1.06),
                                                 (-0.8, 0.6), 0.5, -0.35))
    grip_mask = Image.new("L", (width, height), 0)
    ImageDraw.Draw(grip_mask).rounded_rectangle((pad + length * 0.40, mid - r * 1.06,
                                                 pad + length * 0.70, mid + r * 1.06),
                                                radius=int(r * 0.5), fill=255)
    sprite.paste(grip, (0, 0), grip_mask)
    pen = ImageDraw.Draw(sprite)
    x = pad + length * 0.42
    while x < pad + length * 0.68:
        pen.line((x, mid - r * 0.95, x, mid + r * 0.95), fill=(28, 29, 33, 255), width=s(0.6))
        x += s(2.4)
    pen.line((handle_end - s(1), mid - r * 0.9, handle_end - s(1), mid + r * 0.9),
             fill=(110, 112, 118, 255), width=s(0.6))

    # The blade: a bright steel point.
    blade = [(collet_end - s(1), mid - r * 0.42), (collet_end + length * 0.05, mid - r * 0.42),
             (pad + length, mid + r * 0.30), (collet_end - s(1), mid + r * 0.40)]
    pen.polygon(blade, fill=(214, 218, 224, 255))
    pen.line((blade[1], blade[2]), fill=(250, 250, 252, 255), width=s(0.6))
    pen.line((blade[2], blade[3]), fill=(120, 124, 132, 255), width=s(0.5))
    return sprite


def ruler_sprite(rng, length, width, inch):
    """A brushed steel rule lying along x, inch marks along its top edge."""
    pad = s(2)
    size = (int(length + 2 * pad), int(width + 2 * pad))
    steel = column_image(size[0], size[1], lambda f: stops_colour(
        [(0.0, (236, 238, 242)), (0.12, (206, 210, 216)), (0.55, (168, 172, 180)),
         (0.9, (140, 144, 152)), (1.0, (96, 100, 108))],
        (f * size[1] - pad) / width))
    brushed = uniform_noise(rng, size[0] // s(12), size[1] // s(1)).resize(size, Image.BICUBIC)
    steel = add_noise(steel, scaled_noise(brushed, 0.10))
    pen = ImageDraw.Draw(steel)
    tick = 0
    x = pad + s(6)
    while x < pad + length - s(3):
        depth = width * (0.45 if tick % 8 == 0 else 0.30 if tick % 4 == 0 else 0.18)
        pen.line((x, pad, x, pad + depth), fill=(58, 60, 66), width=s(0.5))
        tick += 1
        x += inch / 8
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((pad, pad, pad + length, pad + width), radius=s(1.5),
                                           fill=255)
    sprite = steel.convert("RGBA")
    sprite.putalpha(mask)
    return sprite


def offcut(image, corners, base):
    """A flat scrap of vinyl left on the mat after cutting."""
    shadow = Image.new("L", image.size, 0)
    ImageDraw.Draw(shadow).polygon([(x + s(1.5), y + s(2)) for x, y in corners], fill=130)
    darken(image, shadow.filter(ImageFilter.GaussianBlur(s(1.5))))
    pen = ImageDraw.Draw(image)
    pen.polygon(corners, fill=rgb(mix(base, (255, 255, 255), 0.08)))
    pen.line(corners[:2], fill=rgb(mix(base, (255, 255, 255), 0.5)), width=s(0.6))
    pen.line(corners[2:] + corners[:1], fill=rgb(mix(base, (0, 0, 0), 0.35)), width=s(0.6))


def background(scale):
    """The picture at scale times its size: the same scene, drawn afresh with finer detail."""
    global unit
    unit = SS * scale
    rng = random.Random(SEED)
    width, height = s(WIDTH), s(HEIGHT)
    image = wall(rng, width, height)
    bench_top = s(300)
    bench(rng, image, bench_top)

    # The wall and what stands against it are further away: slightly out of focus.
    standing_roll(rng, image, (s(30), s(306)), s(226), s(25), (236, 178, 24))
    standing_roll(rng, image, (s(-6), s(300)), s(196), s(23), (236, 236, 232))
    standing_roll(rng, image, (s(622), s(302)), s(204), s(24), (40, 150, 86))
    standing_roll(rng, image, (s(576), s(307)), s(238), s(26), (206, 34, 44))
    image = image.filter(ImageFilter.GaussianBlur(s(0.45)))

    mat = Mat(back=s(312), front=height + s(4), left=s(40), right=s(604), vanish_x=s(320),
              horizon=s(-900))
    mat.draw(rng, image)

    lying_roll(rng, image, (s(212), s(332)), s(236), s(27), (30, 86, 186), 3.0)
    lying_roll(rng, image, (s(446), s(335)), s(176), s(23), (250, 196, 30), -2.0)

    red = (204, 30, 42)
    tail_sheet(image, (s(330), s(378)), s(206), s(26), red, -1.0, height + s(4))
    lying_roll(rng, image, (s(330), s(378)), s(206), s(26), red, -1.0, seam_at=0.9)

    offcut(image, [(s(520), s(372)), (s(566), s(360)), (s(570), s(369)), (s(524), s(381))],
           (30, 86, 186))
    offcut(image, [(s(66), s(364)), (s(104), s(372)), (s(101), s(378)), (s(63), s(370))],
           (250, 196, 30))

    rule = ruler_sprite(rng, s(200), s(13), s(21))
    alpha, offset = place(image, rule, (0, 0), (s(462), s(400)), 4)
    soft_shadow(image, alpha, offset, (s(2), s(3)), s(2), 0.55)
    place(image, rule, (0, 0), (s(462), s(400)), 4)

    knife = knife_sprite(s(150), s(8))
    alpha, offset = place(image, knife, (knife.width / 2, knife.height / 2), (s(120), s(404)), 11)
    soft_shadow(image, alpha, offset, (s(3), s(4)), s(2.5), 0.5)
    place(image, knife, (knife.width / 2, knife.height / 2), (s(120), s(404)), 11)

    # A gentle vignette, then film-like grain so flat areas do not look drawn.
    vignette = Image.radial_gradient("L").resize((width, height), Image.BICUBIC)
    vignette = vignette.point(lambda v: int(clamp((v - 150) / 105) ** 1.6 * 70))
    darken(image, vignette, (30, 26, 22))
    size = (WIDTH * scale, HEIGHT * scale)
    image = image.resize(size, Image.LANCZOS)
    grain = uniform_noise(rng, *size).filter(ImageFilter.GaussianBlur(0.5 * scale))
    grain = scaled_noise(grain, 0.05)
    return add_noise(image, grain)


# Icon: a blue roll of vinyl with a strip pulled off it, and a gold coin with a dollar sign.
# Laid out on a 256-unit square and written as SVG, the master that rsvg-convert rasterises.

ICON_SCALE = 0.93  # leaves a margin round the drawing
ROLL_FACE, ROLL_RADIUS, ROLL_DEPTH = (112, 148), 74, (-30, -24)
SHEET_END = 246
CORE_RADIUS, HOLE_RADIUS = 30, 16.5
COIN, COIN_RADIUS, COIN_EDGE = (194, 88), 54, 9
# Outlines are as wide as at 256 pixels; the small sizes widen them to about a pixel.
LINE = 4.0

ROLL_OUTLINE = (14, 36, 92)
ROLL_FACE_STOPS = [(0.0, (110, 180, 250)), (1.0, (40, 112, 214))]
ROLL_SIDE_STOPS = [(0.0, (20, 62, 156)), (0.42, (38, 104, 210)), (0.62, (150, 204, 255)),
                   (0.74, (44, 114, 220)), (1.0, (24, 72, 170))]
TURNS = (20, 60, 150)
SHEET_STOPS = [(0.0, (60, 136, 232)), (1.0, (118, 186, 252))]
CORE, HOLE, TUBE_INSIDE = (244, 244, 240), (22, 30, 56), (70, 84, 120)
COIN_OUTLINE, COIN_SIDE, COIN_RING = (112, 64, 0), (206, 136, 8), (214, 146, 16)
COIN_STOPS = [(0.0, (255, 230, 120)), (1.0, (246, 176, 24))]
DOLLAR = (118, 66, 0)


class IconGeometry:
    """The shapes of the icon, shared by the raster drawing and the SVG."""

    def __init__(self, line):
        self.line = line
        self.back = (ROLL_FACE[0] + ROLL_DEPTH[0], ROLL_FACE[1] + ROLL_DEPTH[1])
        depth = math.hypot(*ROLL_DEPTH)
        self.across = (-ROLL_DEPTH[1] / depth, ROLL_DEPTH[0] / depth)
        front_y = ROLL_FACE[1] + ROLL_RADIUS
        dx, dy = ROLL_DEPTH
        self.sheet = [(ROLL_FACE[0], front_y), (SHEET_END, front_y),
                      (SHEET_END + dx, front_y + dy), (ROLL_FACE[0] + dx, front_y + dy)]
        self.sheet_gradient = ((0, front_y), (0, front_y + dy))
        ax, ay = self.across
        self.side_gradient = ((ROLL_FACE[0] - ax * ROLL_RADIUS, ROLL_FACE[1] - ay * ROLL_RADIUS),
                              (ROLL_FACE[0] + ax * ROLL_RADIUS, ROLL_FACE[1] + ay * ROLL_RADIUS))
        fx, fy = ROLL_FACE
        self.face_gradient = ((fx - 50, fy - 60), (fx + 50, fy + 60))
        cx, cy = COIN
        self.coin_gradient = ((cx - 30, cy - 40), (cx + 30, cy + 40))
        self.coin_edge = (cx, cy + COIN_EDGE)
        self.tube_shadow = (fx + 4, fy + 4)

    def band(self, grow):
        """The roll's side between its two ends, as a polygon."""
        (fx, fy), (bx, by) = ROLL_FACE, self.back
        r = ROLL_RADIUS + grow
        ax, ay = self.across[0] * r, self.across[1] * r
        return [(fx + ax, fy + ay), (bx + ax, by + ay), (bx - ax, by - ay), (fx - ax, fy - ay)]

    def turn_radii(self, count):
        return [CORE_RADIUS + 6 + (ROLL_RADIUS - CORE_RADIUS - 14) * (i + 0.6) / count
                for i in range(count)]

    def dollar(self):
        """The dollar sign: two arcs (centre, radius, start and end angle clockwise from
        three o'clock), their stroke width, and the bar as a rectangle."""
        cx, cy = COIN
        stroke = COIN_RADIUS * 0.16
        bend = COIN_RADIUS * 0.25
        arcs = [((cx, cy - bend), bend, 90, 330), ((cx, cy + bend), bend, 270, 150)]
        bar = stroke * 0.8
        return arcs, stroke, (cx - bar / 2, cy - COIN_RADIUS * 0.74,
                              cx + bar / 2, cy + COIN_RADIUS * 0.74)


# At 16 pixels a scaled-down drawing turns to mush, so that size is drawn pixel by pixel.
ICON_16 = [
    ".........YYYYY..",
    "........YGG$GyY.",
    ".......YGG$$$yyY",
    ".......YGG$yyyqY",
    "..OOOOOYGy$$$yqY",
    ".OmhhmdYyyyy$qqY",
    "OmmhOOOYyy$$$qqY",
    "OmmOFFFfYyq$qqY.",
    "OdOFFFfffYYYYY..",
    "OdOFFwwwffO.....",
    "OdOFfwkwfgO.....",
    ".OOffwwwggO.....",
    "..OffffgggOOOO..",
    "...OffgggOSSSSO.",
    "....OOOOOssssssO",
    ".......OOOOOOOOO",
]
ICON_16_COLOURS = {
    "O": ROLL_OUTLINE, "d": (22, 66, 162), "m": (38, 104, 210), "h": (130, 190, 255),
    "F": (104, 174, 248), "f": (64, 136, 230), "g": (40, 104, 206),
    "w": CORE, "k": HOLE, "S": (118, 186, 252), "s": (66, 142, 234),
    "Y": COIN_OUTLINE, "$": DOLLAR, "G": (255, 226, 112), "y": (250, 196, 48), "q": (226, 152, 16),
}


def icon_16():
    image = Image.new("RGBA", (16, 16))
    image.putdata([ICON_16_COLOURS[c] + (255,) if c != "." else (0, 0, 0, 0)
                   for row in ICON_16 for c in row])
    return image


def rasterise(svg, size):
    png = subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size)],
                         input=svg.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def icon(size):
    """The 16-pixel icon is drawn by hand; 32 and 48 pixels are the master tuned for their size,
    the larger sizes the master itself."""
    if size == 16:
        return icon_16()
    return rasterise(icon_svg(size if size < 64 else None), size)


def icon_svg(size=None):
    """The icon as SVG; for a small size, with outlines about a pixel wide and without the
    details that would only blur there (the turns of vinyl below 48 pixels, the coin's ring)."""
    small = size is not None
    shape = IconGeometry(max(LINE, 256 / size) if small else LINE)
    turns = 7 if not small else 4 if size >= 48 else 0

    def hexa(colour):
        return "#%02x%02x%02x" % rgb(colour)

    def num(value):
        return f"{value:.2f}".rstrip("0").rstrip(".")

    def points(corners):
        return " ".join(f"{num(x)},{num(y)}" for x, y in corners)

    def gradient(name, ends, stops):
        (x1, y1), (x2, y2) = ends
        parts = [f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="{num(x1)}" '
                 f'y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">']
        parts += [f'<stop offset="{num(t)}" stop-color="{hexa(c)}"/>' for t, c in stops]
        return "".join(parts) + "</linearGradient>"

    def circle(centre, radius, paint, extra=""):
        return (f'<circle cx="{num(centre[0])}" cy="{num(centre[1])}" r="{num(radius)}" '
                f'fill="{paint}"{extra}/>')

    def arc(centre, radius, start, end):
        def at(angle):
            a = math.radians(angle)
            x, y = centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)
            return f"{num(x)},{num(y)}"
        sweep = (end - start) % 360
        return (f'M{at(start)} A{num(radius)},{num(radius)} 0 {1 if sweep > 180 else 0} 1 '
                f'{at(end)}')

    line = shape.line
    outline, coin_outline = hexa(ROLL_OUTLINE), hexa(COIN_OUTLINE)
    offset = 128 * (1 - ICON_SCALE)
    body = []
    body.append(f'<polygon points="{points(shape.sheet)}" fill="{outline}" stroke="{outline}" '
                f'stroke-width="{num(line)}" stroke-linejoin="miter"/>')
    body.append(f'<polygon points="{points(shape.sheet)}" fill="url(#sheet)"/>')
    for grow, paint in ((line, outline), (0, "url(#side)")):
        body.append(circle(shape.back, ROLL_RADIUS + grow, paint))
        body.append(f'<polygon points="{points(shape.band(grow))}" fill="{paint}"/>')
        body.append(circle(ROLL_FACE, ROLL_RADIUS + grow, paint))
    body.append(circle(ROLL_FACE, ROLL_RADIUS + line / 2, outline))
    body.append(circle(ROLL_FACE, ROLL_RADIUS - line / 2, "url(#face)"))
    for radius in shape.turn_radii(turns) if turns else []:
        body.append(circle(ROLL_FACE, radius, "none",
                           f' stroke="{hexa(TURNS)}" stroke-opacity="0.35" '
                           f'stroke-width="{num(line * 0.45)}"'))
    body.append(circle(ROLL_FACE, CORE_RADIUS + line / 2, outline))
    body.append(circle(ROLL_FACE, CORE_RADIUS - line / 2, hexa(CORE)))
    body.append(circle(ROLL_FACE, HOLE_RADIUS + line / 2, outline))
    body.append(circle(ROLL_FACE, HOLE_RADIUS - line / 2, hexa(TUBE_INSIDE)))
    body.append(circle(shape.tube_shadow, HOLE_RADIUS - line / 2, hexa(HOLE),
                       ' clip-path="url(#hole)"'))
    for centre in (COIN, shape.coin_edge):
        body.append(circle(centre, COIN_RADIUS + line, coin_outline))
    body.append(circle(shape.coin_edge, COIN_RADIUS, hexa(COIN_SIDE)))
    body.append(f'<rect x="{num(COIN[0] - COIN_RADIUS)}" y="{num(COIN[1])}" '
                f'width="{num(2 * COIN_RADIUS)}" height="{num(COIN_EDGE)}" '
                f'fill="{hexa(COIN_SIDE)}"/>')
    body.append(circle(COIN, COIN_RADIUS, "url(#coin)"))
    if not small or size >= 48:
        body.append(circle(COIN, COIN_RADIUS * 0.82 - line * 0.3, "none",
                           f' stroke="{hexa(COIN_RING)}" stroke-width="{num(line * 0.6)}"'))
    arcs, stroke, bar = shape.dollar()
    path = " ".join(arc(*a) for a in arcs)
    body.append(f'<path d="{path}" fill="none" stroke="{hexa(DOLLAR)}" '
                f'stroke-width="{num(stroke)}"/>')
    body.append(f'<rect x="{num(bar[0])}" y="{num(bar[1])}" width="{num(bar[2] - bar[0])}" '
                f'height="{num(bar[3] - bar[1])}" fill="{hexa(DOLLAR)}"/>')

    defs = [gradient("sheet", shape.sheet_gradient, SHEET_STOPS),
            gradient("side", shape.side_gradient, ROLL_SIDE_STOPS),
            gradient("face", shape.face_gradient, ROLL_FACE_STOPS),
            gradient("coin", shape.coin_gradient, COIN_STOPS),
            f'<clipPath id="hole">{circle(ROLL_FACE, HOLE_RADIUS - line / 2, "#000")}</clipPath>']
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
            'viewBox="0 0 256 256">\n'
            '<defs>\n' + "\n".join(defs) + "\n</defs>\n"
            f'<g transform="translate({num(offset)} {num(offset)}) scale({ICON_SCALE})">\n'
            + "\n".join(body) + "\n</g>\n</svg>\n")


# Windows icon file, written by hand: Pillow writes only 32-bit entries.

# Sixteen colours picked from the drawing; black first, as the colour behind the mask.
PALETTE_16 = [(0, 0, 0), ROLL_OUTLINE, (22, 66, 162), (38, 104, 210), (130, 190, 255),
              (104, 174, 248), (64, 136, 230), CORE, HOLE, (78, 92, 128), COIN_OUTLINE,
              (255, 226, 112), (250, 196, 48), (226, 152, 16), COIN_SIDE, (172, 110, 10)]


def nearest(colour, palette, cache):
    if colour not in cache:
        r, g, b = colour

        def distance(entry):
            # Weighted for the eye: green counts most, blue least.
            mean = (r + entry[0]) / 2
            dr, dg, db = r - entry[0], g - entry[1], b - entry[2]
            return (2 + mean / 256) * dr * dr + 4 * dg * dg + (3 - mean / 256) * db * db

        cache[colour] = min(range(len(palette)), key=lambda i: distance(palette[i]))
    return cache[colour]


def palette_256(images):
    """One palette of black and 255 colours for all the 8-bit entries."""
    opaque = []
    for image in images:
        opaque += [p[:3] for p in image.getdata() if p[3] >= 128]
    sample = Image.new("RGB", (len(opaque), 1))
    sample.putdata(opaque)
    reduced = sample.quantize(255, Image.MEDIANCUT, dither=Image.NONE).getpalette()[:255 * 3]
    colours = [tuple(reduced[i:i + 3]) for i in range(0, len(reduced), 3)]
    return [(0, 0, 0)] + colours + [(0, 0, 0)] * (255 - len(colours))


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
    """An ICO image: BITMAPINFOHEADER, palette, colour pixels and the transparency mask."""
    width, height = image.size
    cache = {}
    pixels = list(image.getdata())
    indices, mask = [], []
    for y in range(height):
        row = pixels[y * width:(y + 1) * width]
        indices.append([nearest(p[:3], palette, cache) if p[3] >= 128 else 0 for p in row])
        mask.append([0 if p[3] >= 128 else 1 for p in row])
    colours = packed_rows(indices, bits)
    transparency = packed_rows(mask, 1)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, bits, 0,
                         len(colours) + len(transparency), 0, 0, 0, 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    table += b"\0" * (4 * (1 << bits) - len(table))
    return header + table + colours + transparency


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


def encoded(image, form, **options):
    out = io.BytesIO()
    image.save(out, form, **options)
    return out.getvalue()


def artwork():
    """Every file the script makes: its path under resources/ and its bytes."""
    files = {}
    for scale in SCALES:
        name = "background.jpg" if scale == 1 else f"background@{scale}x.jpg"
        files[name] = encoded(background(scale), "JPEG", quality=85, optimize=True,
                              progressive=False)

    icons = {size: icon(size) for size in (16, 32, 48, 64, 128, 256)}
    for size, image in icons.items():
        files[f"icons/hicolor/{size}x{size}/apps/org.flendrax.Flendrax.png"] = encoded(
            image, "PNG", optimize=True)
    files["icons/hicolor/scalable/apps/org.flendrax.Flendrax.svg"] = icon_svg().encode()

    small = [icons[size] for size in (16, 32, 48)]
    colours = palette_256(small)
    files["flendrax.ico"] = ico_file([(image, 4, PALETTE_16) for image in small] +
                                     [(image, 8, colours) for image in small])
    return files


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


def check(files):
    stale = [name for name, data in files.items()
             if not (HERE / name).is_file() or not looks_the_same(name, data,
                                                                    (HERE / name).read_bytes())]
    for name in stale:
        print(f"resources/{name} is not what make-artwork.py draws", file=sys.stderr)
    return 1 if stale else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare the committed files with what the script draws")
    files = artwork()
    if parser.parse_args().check:
        return check(files)
    for name, data in files.items():
        (HERE / name).parent.mkdir(parents=True, exist_ok=True)
        (HERE / name).write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
