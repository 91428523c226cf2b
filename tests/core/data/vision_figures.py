#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the rows of the table in tests/core/vision_test.cpp, worked out
# from the published formulas without the program's code: the sRGB curve,
# the severity 1.0 matrices of Machado, Oliveira and Fernandes (2009) on
# linear light, and the grey of the same WCAG relative luminance.
# Run by hand: /usr/bin/python3 tests/core/data/vision_figures.py
from srgb_curve import decode, encode


MATRICES = [
    [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
     [-0.003882, -0.048116, 1.051998]],  # protanopia
    [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
     [-0.011820, 0.042940, 0.968881]],  # deuteranopia
    [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602],
     [0.004733, 0.691367, 0.303900]],  # tritanopia
]


def luminance(rgb):
    r, g, b = (decode(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def dichromat(rgb, m):
    linear = [decode(v) for v in rgb]
    return tuple(encode(sum(m[i][j] * linear[j] for j in range(3))) for i in range(3))


def achromat(rgb):
    level = encode(luminance(rgb))
    return (level, level, level)


COLOURS = ['000000', 'FFFFFF', 'CCCCCC', '0000FF', '990099', 'FF0000', '00FF00', 'FFFF00',
           '00FFFF', 'FF00FF', '336699', 'FF8000', '2E8B57', '010203']

for written in COLOURS:
    rgb = tuple(int(written[i:i + 2], 16) for i in (0, 2, 4))
    seen = [dichromat(rgb, m) for m in MATRICES] + [achromat(rgb)]
    print('0x' + written, ', '.join('0x%02X%02X%02X' % s for s in seen))
