# SPDX-License-Identifier: GPL-3.0-or-later
# The sRGB transfer curve, shared by the figure scripts beside this file.


def decode(v):
    """8-bit sRGB channel to linear light."""
    c = v / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def encode(linear):
    """Linear light to the nearest 8-bit sRGB channel, clamped."""
    linear = min(1.0, max(0.0, linear))
    c = 12.92 * linear if linear <= 0.0031308 else 1.055 * linear ** (1 / 2.4) - 0.055
    return int(c * 255 + 0.5)
