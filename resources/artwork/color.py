# SPDX-License-Identifier: MIT
"""Colors as (red, green, blue) tuples on a scale of 0 to 255, fractions allowed until rgb()
rounds them for a pixel."""


def clamp(value, low=0.0, high=1.0):
    return max(low, min(high, value))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def stops_color(stops, t):
    """Color at t along a gradient given as (t, color) stops."""
    t = clamp(t)
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 0.0)
    return stops[-1][1]


def rgb(color):
    return tuple(int(round(clamp(c, 0, 255))) for c in color)

