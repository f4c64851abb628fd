# SPDX-License-Identifier: MIT
"""The icon: a blue roll of vinyl with a strip pulled off it, and a gold coin with a dollar sign.

It is laid out on a 256-unit square and written as SVG. The scalable SVG and the PNGs from 64
pixels up are that drawing itself; the 32- and 48-pixel PNGs are rasterised from versions of it
tuned for their size, and the 16-pixel one is drawn pixel by pixel. No single SVG holds every
size, so this code is the icon's master."""

import io
import math
import subprocess

from PIL import Image

from .color import rgb

ICON_SCALE = 0.93  # leaves a margin round the drawing
ROLL_FACE, ROLL_RADIUS, ROLL_DEPTH = (112, 148), 74, (-30, -24)
SHEET_END = 246
CORE_RADIUS, HOLE_RADIUS = 30, 16.5
COIN, COIN_RADIUS, COIN_EDGE = (194, 88), 54, 9
# Outlines are as wide as at 256 pixels; the small sizes widen them to about a pixel.
LINE = 4.0

ROLL_OUTLINE = (14, 36, 92)
ROLL_FACE_STOPS = ((0.0, (110, 180, 250)), (1.0, (40, 112, 214)))
ROLL_SIDE_STOPS = ((0.0, (20, 62, 156)), (0.42, (38, 104, 210)), (0.62, (150, 204, 255)),
                   (0.74, (44, 114, 220)), (1.0, (24, 72, 170)))
TURNS = (20, 60, 150)
SHEET_STOPS = ((0.0, (60, 136, 232)), (1.0, (118, 186, 252)))
CORE, HOLE, TUBE_INSIDE = (244, 244, 240), (22, 30, 56), (70, 84, 120)
COIN_OUTLINE, COIN_SIDE, COIN_RING = (112, 64, 0), (206, 136, 8), (214, 146, 16)
COIN_STOPS = ((0.0, (255, 230, 120)), (1.0, (246, 176, 24)))
DOLLAR = (118, 66, 0)


class IconGeometry:
    """Where the icon's shapes lie on its 256-unit square, for outlines line units wide."""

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
ICON_16 = (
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
)
ICON_16_COLORS = {
    "O": ROLL_OUTLINE, "d": (22, 66, 162), "m": (38, 104, 210), "h": (130, 190, 255),
    "F": (104, 174, 248), "f": (64, 136, 230), "g": (40, 104, 206),
    "w": CORE, "k": HOLE, "S": (118, 186, 252), "s": (66, 142, 234),
    "Y": COIN_OUTLINE, "$": DOLLAR, "G": (255, 226, 112), "y": (250, 196, 48), "q": (226, 152, 16),
}


def icon_16():
    image = Image.new("RGBA", (16, 16))
    image.putdata([ICON_16_COLORS[c] + (255,) if c != "." else (0, 0, 0, 0)
                   for row in ICON_16 for c in row])
    return image


def rasterise(svg, size):
    png = subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size)],
                         input=svg.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def icon(size):
    """The icon at size pixels square: 16 pixels drawn by hand, 32 and 48 rasterised from the SVG
    tuned for their size, the larger sizes from the scalable SVG itself."""
    if size == 16:
        return icon_16()
    return rasterise(icon_svg(size if size < 64 else None), size)


def icon_svg(size=None):
    """The icon as SVG; for a small size, with outlines about a pixel wide and without the
    details that would only blur there (the turns of vinyl below 48 pixels, the coin's ring)."""
    small = size is not None
    shape = IconGeometry(max(LINE, 256 / size) if small else LINE)
    turns = 7 if not small else 4 if size >= 48 else 0

    def hexa(color):
        return "#%02x%02x%02x" % rgb(color)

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


# The 4-bit entries of the Windows icon: sixteen colors picked from the drawing; black first,
# as the color behind the mask.
PALETTE_16 = ((0, 0, 0), ROLL_OUTLINE, (22, 66, 162), (38, 104, 210), (130, 190, 255),
              (104, 174, 248), (64, 136, 230), CORE, HOLE, (78, 92, 128), COIN_OUTLINE,
              (255, 226, 112), (250, 196, 48), (226, 152, 16), COIN_SIDE, (172, 110, 10))

