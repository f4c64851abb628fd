# SPDX-License-Identifier: MIT
"""Every file of the art, as the script writes it."""

import io

from .ico import ico_file, palette_256
from .icon import PALETTE_16, icon, icon_svg
from .scene import SCALES, background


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
    colors = palette_256(small)
    files["flendrax.ico"] = ico_file([(image, 4, PALETTE_16) for image in small] +
                                     [(image, 8, colors) for image in small])
    return files

