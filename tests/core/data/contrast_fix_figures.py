#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the expected colours of the table in tests/core/contrast_fix_test.cpp,
# worked out without the program's code: WCAG luminance and ratio, OKLab
# (Ottosson), the hue line walked in thousandths and halved to the point
# that reaches the target, the chroma cut back to the sRGB gamut by halving,
# and the 8-bit colour stepped on until it reaches the target too; in
# web-safe mode every one of the 216 colours is tried.
# Run by hand: /usr/bin/python3 tests/core/data/contrast_fix_figures.py
import math

from srgb_curve import decode, encode


def luminance_of_linear(r, g, b):
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def luminance(rgb):
    return luminance_of_linear(*(decode(v) for v in rgb))


def ratio(y1, y2):
    return (max(y1, y2) + 0.05) / (min(y1, y2) + 0.05)


def cbrt(x):
    return math.copysign(abs(x) ** (1 / 3), x)


def oklab(rgb):
    r, g, b = (decode(v) for v in rgb)
    l = cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b)
    m = cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b)
    s = cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b)
    return (0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s)


def linear_of(L, a, b):
    l = (L + 0.3963377774 * a + 0.2158037573 * b) ** 3
    m = (L - 0.1055613458 * a - 0.0638541728 * b) ** 3
    s = (L - 0.0894841775 * a - 1.2914855480 * b) ** 3
    return (4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)


def on_line(L, C, h):
    def shown(c):
        return all(-1e-9 <= v <= 1 + 1e-9 for v in linear_of(L, c * math.cos(h), c * math.sin(h)))
    if not shown(C):
        lo, hi = 0.0, C
        for _ in range(60):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if shown(mid) else (lo, mid)
        C = lo
    return (L, C * math.cos(h), C * math.sin(h))


def distance(p, q):
    return math.sqrt(sum((x - y) ** 2 for x, y in zip(p, q)))


def raise_contrast(rgb, other, target, web_safe):
    yo = luminance(other)
    if ratio(luminance(rgb), yo) >= target:
        return 'already reached'
    if ratio(0, yo) < target and ratio(1, yo) < target:
        return 'unreachable'
    origin = oklab(rgb)
    found = []
    if web_safe:
        for c in ((r, g, b) for r in range(0, 256, 51) for g in range(0, 256, 51)
                  for b in range(0, 256, 51)):
            if ratio(luminance(c), yo) >= target:
                found.append((distance(oklab(c), origin), c))
        return '0x%02X%02X%02X' % min(found)[1]
    L0, C0, h = origin[0], math.hypot(origin[1], origin[2]), math.atan2(origin[2], origin[1])

    def passes(L):
        return ratio(luminance_of_linear(*linear_of(*on_line(L, C0, h))), yo) >= target

    for end in (0.0, 1.0):
        if ratio(end, yo) < target:
            continue
        before = L0
        for i in range(1, 1001):
            after = L0 + (end - L0) * i / 1000
            if passes(after):
                break
            before = after
        for _ in range(80):
            mid = (before + after) / 2
            before, after = (before, mid) if passes(mid) else (mid, after)
        L = after
        while True:
            c = tuple(encode(v) for v in linear_of(*on_line(L, C0, h)))
            if ratio(luminance(c), yo) >= target:
                break
            L = min(1.0, L + 1 / 4096) if end else max(0.0, L - 1 / 4096)
        found.append((distance(oklab(c), origin), c))
    return '0x%02X%02X%02X' % min(found)[1]


CASES = [
    ('777777', 'FFFFFF', 4.5), ('777777', 'FFFFFF', 7.0), ('999999', 'FFFFFF', 4.5),
    ('888888', 'CCCCCC', 4.5), ('808080', '808080', 4.5), ('808080', '404040', 7.0),
    ('CCCCCC', '0000FF', 7.0), ('FF0000', 'FFFFFF', 4.5), ('FF0000', 'CCCCCC', 4.5),
    ('FF0000', '000000', 7.0), ('0000FF', '000000', 4.5), ('00FF00', 'FFFFFF', 4.5),
    ('FF00FF', 'CCCCCC', 7.0), ('990099', '333333', 4.5), ('FFFF00', 'FFFFFF', 7.0),
    ('3366CC', '000080', 4.5), ('FF0000', '767676', 4.5), ('0000FF', '767676', 4.5),
    ('707070', '767676', 4.5), ('7A7A7A', '767676', 4.5), ('999999', '000000', 7.0),
    ('CCCCCC', '000000', 7.0), ('777777', '777777', 7.0),
]

for colour, other, target in CASES:
    rgb, against = (tuple(int(w[i:i + 2], 16) for i in (0, 2, 4)) for w in (colour, other))
    print('0x%s on 0x%s to %.1f: %s, web-safe %s' % (colour, other, target,
          raise_contrast(rgb, against, target, False), raise_contrast(rgb, against, target, True)))
