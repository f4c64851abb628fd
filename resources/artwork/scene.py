# SPDX-License-Identifier: MIT
"""The window's background: rolls of sign vinyl on a cutting mat."""

import random

from PIL import Image, ImageDraw, ImageFilter

from .canvas import (Canvas, add_noise, column_image, darken, place, scaled_mask, scaled_noise,
                     smooth_noise, soft_shadow, uniform_noise)
from .color import clamp, mix
from .props import knife_sprite, lying_roll, offcut, ruler_sprite, standing_roll, tail_sheet

SEED = 20240611

# The picture's size on a screen of ordinary density; it is drawn a second time at twice that.
# Each is drawn at twice its own size and scaled down, which smooths every edge.
WIDTH, HEIGHT = 640, 428
SCALES = (1, 2)
SS = 2


def wall(canvas, width, height):
    s = canvas.s

    def color_at(t):
        top = (236, 232, 224)
        bottom = (205, 200, 190)
        return mix(top, bottom, t ** 1.3)

    image = column_image(width, height, color_at)

    # A lamp up and left of the picture: the wall brightens towards it.
    glow = Image.radial_gradient("L").resize((width, height), Image.BICUBIC)
    glow = glow.transform((width, height), Image.AFFINE,
                          (1.4, 0, -0.12 * width, 0, 1.6, -0.35 * height), Image.BICUBIC,
                          fillcolor=255)
    darken(image, scaled_mask(glow, 0.13), (90, 80, 70))

    plaster = scaled_noise(smooth_noise(canvas.rng, width, height, s(40), s(14)), 0.07)
    image = add_noise(image, plaster)
    grain = scaled_noise(
        uniform_noise(canvas.rng, width, height).filter(ImageFilter.GaussianBlur(s(0.8))), 0.10)
    return add_noise(image, grain)


def bench(canvas, image, top):
    """Light birch worktop from y=top to the bottom, grain running left to right."""
    s = canvas.s
    width, height = image.size
    depth = height - top

    def color_at(t):
        return mix((200, 170, 128), (178, 146, 104), t)

    wood = column_image(width, depth, color_at)
    streaks = uniform_noise(canvas.rng, 24, depth // s(1)).resize((width, depth), Image.BICUBIC)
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

    def draw(self, canvas, image):
        s = canvas.s
        width, height = image.size
        shadow = Image.new("L", (width, height), 0)
        ImageDraw.Draw(shadow).polygon([(x + s(2), y + s(3)) for x, y in self.outline()], fill=110)
        darken(image, shadow.filter(ImageFilter.GaussianBlur(s(3))), (40, 30, 20))

        def color_at(t):
            return mix((70, 140, 112), (52, 118, 94), t)

        mat = column_image(width, height, color_at)
        blotches = smooth_noise(canvas.rng, width, height, s(10), s(4))
        mat = add_noise(mat, scaled_noise(blotches, 0.05))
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


def background(scale):
    """The picture at scale times its size: the same scene, drawn afresh with finer detail."""
    canvas = Canvas(random.Random(SEED), SS * scale)
    s = canvas.s
    width, height = s(WIDTH), s(HEIGHT)
    image = wall(canvas, width, height)
    bench_top = s(300)
    bench(canvas, image, bench_top)

    # The wall and what stands against it are further away: slightly out of focus.
    standing_roll(canvas, image, (s(30), s(306)), s(226), s(25), (236, 178, 24))
    standing_roll(canvas, image, (s(-6), s(300)), s(196), s(23), (236, 236, 232))
    standing_roll(canvas, image, (s(622), s(302)), s(204), s(24), (40, 150, 86))
    standing_roll(canvas, image, (s(576), s(307)), s(238), s(26), (206, 34, 44))
    image = image.filter(ImageFilter.GaussianBlur(s(0.45)))

    mat = Mat(back=s(312), front=height + s(4), left=s(40), right=s(604), vanish_x=s(320),
              horizon=s(-900))
    mat.draw(canvas, image)

    lying_roll(canvas, image, (s(212), s(332)), s(236), s(27), (30, 86, 186), 3.0)
    lying_roll(canvas, image, (s(446), s(335)), s(176), s(23), (250, 196, 30), -2.0)

    red = (204, 30, 42)
    tail_sheet(canvas, image, (s(330), s(378)), s(206), s(26), red, -1.0, height + s(4))
    lying_roll(canvas, image, (s(330), s(378)), s(206), s(26), red, -1.0, seam_at=0.9)

    offcut(canvas, image, [(s(520), s(372)), (s(566), s(360)), (s(570), s(369)), (s(524), s(381))],
           (30, 86, 186))
    offcut(canvas, image, [(s(66), s(364)), (s(104), s(372)), (s(101), s(378)), (s(63), s(370))],
           (250, 196, 30))

    rule = ruler_sprite(canvas, s(200), s(13), s(21))
    alpha, offset = place(image, rule, (0, 0), (s(462), s(400)), 4)
    soft_shadow(image, alpha, offset, (s(2), s(3)), s(2), 0.55)
    place(image, rule, (0, 0), (s(462), s(400)), 4)

    knife = knife_sprite(canvas, s(150), s(8))
    alpha, offset = place(image, knife, (knife.width / 2, knife.height / 2), (s(120), s(404)), 11)
    soft_shadow(image, alpha, offset, (s(3), s(4)), s(2.5), 0.5)
    place(image, knife, (knife.width / 2, knife.height / 2), (s(120), s(404)), 11)

    # A gentle vignette, then film-like grain so flat areas do not look drawn.
    vignette = Image.radial_gradient("L").resize((width, height), Image.BICUBIC)
    vignette = vignette.point(lambda v: int(clamp((v - 150) / 105) ** 1.6 * 70))
    darken(image, vignette, (30, 26, 22))
    size = (WIDTH * scale, HEIGHT * scale)
    image = image.resize(size, Image.LANCZOS)
    grain = uniform_noise(canvas.rng, *size).filter(ImageFilter.GaussianBlur(0.5 * scale))
    grain = scaled_noise(grain, 0.05)
    return add_noise(image, grain)

