# SPDX-License-Identifier: MIT
"""What lies in the scene: rolls of vinyl, a sheet pulled off one, a knife, a steel rule and
offcuts. Lengths are given on the drawing canvas; canvas.s() turns those written for the
picture at 1x into them."""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from .canvas import (add_noise, column_image, darken, place, scaled_mask, scaled_noise,
                     soft_shadow, uniform_noise)
from .color import clamp, mix, rgb, stops_color


def cylinder_shade(base, t, light, gloss=1.0, streak_at=-0.55):
    """Color of a glossy cylinder's side at t (-1 at one edge, +1 at the other) for a light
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
    color = tuple(c * shade for c in base)
    highlight = clamp(specular + streak)
    return mix(color, (255, 255, 255), highlight)


def roll_sprite(canvas, length, radius, base, light, end_ratio=0.34, face_light=0.78,
                core=(200, 164, 112), seam_at=0.35, gloss=1.0):
    """A roll of vinyl lying along x, its right-hand end turned towards the viewer. Returns an
    RGBA image and the position of the left end's centre in it."""
    s, rng = canvas.s, canvas.rng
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

    # The end: the colored edges of many turns of vinyl around a cardboard core.
    face = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    pen = ImageDraw.Draw(face)
    edge_color = mix(base, (235, 232, 224), 0.30)

    def ellipse(fraction, **kwargs):
        rx, ry = end * fraction, radius * fraction
        pen.ellipse((right[0] - rx, right[1] - ry, right[0] + rx, right[1] + ry), **kwargs)

    ellipse(1.0, fill=rgb(mix(edge_color, (0, 0, 0), 1 - face_light)))
    turns = 26
    for turn in range(turns):
        fraction = 0.98 - turn * (0.98 - 0.47) / turns + rng.uniform(-0.006, 0.006)
        light_turn = rng.random() < 0.5
        tint = (255, 255, 255) if light_turn else (0, 0, 0)
        color = mix(mix(edge_color, (0, 0, 0), 1 - face_light), tint, rng.uniform(0.05, 0.16))
        ellipse(fraction, outline=rgb(color), width=s(0.5))
    ellipse(1.0, outline=rgb(mix(edge_color, (255, 255, 255), 0.35)), width=s(0.6))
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



def lying_roll(canvas, image, centre, length, radius, base, angle, seam_at=0.35):
    s = canvas.s
    sprite, left = roll_sprite(canvas, length, radius, base, light=(-0.75, 0.6), seam_at=seam_at)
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


def standing_roll(canvas, image, bottom_centre, length, radius, base):
    """A roll stood on its end against the wall, its top end towards the viewer."""
    s = canvas.s
    sprite, left = roll_sprite(canvas, length, radius, base, light=(-0.55, 0.75), end_ratio=0.3,
                               face_light=0.95, seam_at=0.6)
    upright = sprite.rotate(90, Image.BICUBIC, expand=True)
    # After turning, the sprite's left end centre sits at the bottom.
    anchor = (left[1], upright.height - left[0])
    offset = (int(round(bottom_centre[0] - anchor[0])), int(round(bottom_centre[1] - anchor[1])))
    alpha = upright.getchannel("A")
    soft_shadow(image, alpha, offset, (s(12), s(4)), s(9), 0.42, color=(60, 50, 40))
    foot = Image.new("L", image.size, 0)
    end = radius * 0.3
    ImageDraw.Draw(foot).ellipse((bottom_centre[0] - radius * 1.1, bottom_centre[1] - end * 0.8,
                                  bottom_centre[0] + radius * 1.3, bottom_centre[1] + end * 1.2),
                                 fill=255)
    darken(image, scaled_mask(foot.filter(ImageFilter.GaussianBlur(s(3))), 0.6))
    image.paste(upright, offset, upright)


def tail_sheet(canvas, image, roll_centre, length, radius, base, angle, front):
    """Vinyl pulled off the front of a roll, lying flat on the mat towards the viewer."""
    s = canvas.s
    width, height = image.size
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    half = length / 2 - s(2)
    top_y = roll_centre[1] + radius * 0.5
    left_top = (roll_centre[0] - half * cos, top_y + half * sin)
    right_top = (roll_centre[0] + half * cos, top_y - half * sin)
    spread = s(10)
    outline = [left_top, right_top, (right_top[0] + spread, front),
               (left_top[0] - spread * 0.4, front)]

    def color_at(t):
        # Flat gloss: the far part mirrors the bright wall, the near part the darker room.
        return mix(mix(base, (255, 255, 255), 0.22), mix(base, (0, 0, 0), 0.08), t ** 0.6)

    sheet = column_image(width, height, lambda f: color_at(clamp((f * height - top_y) /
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


def knife_sprite(canvas, length, thickness):
    """A craft knife lying along x, blade to the right."""
    s = canvas.s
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


def ruler_sprite(canvas, length, width, inch):
    """A brushed steel rule lying along x, inch marks along its top edge."""
    s = canvas.s
    pad = s(2)
    size = (int(length + 2 * pad), int(width + 2 * pad))
    steel = column_image(size[0], size[1], lambda f: stops_color(
        [(0.0, (236, 238, 242)), (0.12, (206, 210, 216)), (0.55, (168, 172, 180)),
         (0.9, (140, 144, 152)), (1.0, (96, 100, 108))],
        (f * size[1] - pad) / width))
    brushed = uniform_noise(canvas.rng, size[0] // s(12), size[1] // s(1))
    brushed = brushed.resize(size, Image.BICUBIC)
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


def offcut(canvas, image, corners, base):
    """A flat scrap of vinyl left on the mat after cutting."""
    s = canvas.s
    shadow = Image.new("L", image.size, 0)
    ImageDraw.Draw(shadow).polygon([(x + s(1.5), y + s(2)) for x, y in corners], fill=130)
    darken(image, shadow.filter(ImageFilter.GaussianBlur(s(1.5))))
    pen = ImageDraw.Draw(image)
    pen.polygon(corners, fill=rgb(mix(base, (255, 255, 255), 0.08)))
    pen.line(corners[:2], fill=rgb(mix(base, (255, 255, 255), 0.5)), width=s(0.6))
    pen.line(corners[2:] + corners[:1], fill=rgb(mix(base, (0, 0, 0), 0.35)), width=s(0.6))

