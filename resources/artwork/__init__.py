# SPDX-License-Identifier: MIT
"""Flendrax's art, drawn from code: the window's background (scene, with canvas and props), the
icon as SVG and PNGs (icon), the Windows icon file (ico), every file together (files) and the
check that the committed files are these (check)."""
