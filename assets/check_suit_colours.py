#!/usr/bin/env python3
"""Checks that the four-colour pack's suit colours stay apart for the common
forms of colour blindness.

Each colour is passed through the simulation of Machado, Oliveira and
Fernandes (2009) at full severity for protanopia (red-blind), deuteranopia
(green-blind) and tritanopia (blue-blind), and the smallest CIE76 colour
difference between two suits is printed per form. Exits 1 when a pair comes
closer than MIN_DIFFERENCE (about twice what a glance needs on white).

    python3 assets/check_suit_colours.py
"""
import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_pictures import BLACK, CLUB_GREEN, DIAMOND_BLUE, RED  # noqa: E402

MIN_DIFFERENCE = 30.0
SUITS = {"Kreuz": CLUB_GREEN, "Pik": BLACK, "Herz": RED, "Karo": DIAMOND_BLUE}
FORMS = {
    "normal": [[1, 0, 0], [0, 1, 0], [0, 0, 1]],
    "protanopia": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
    "tritanopia": [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602],
                   [0.004733, 0.691367, 0.303900]],
}


def linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def lab(rgb):
    r, g, b = rgb
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116

    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def seen(colour, matrix):
    rgb = [linear(c) for c in colour]
    return [min(1.0, max(0.0, sum(matrix[i][j] * rgb[j] for j in range(3)))) for i in range(3)]


def main():
    worst = float("inf")
    for form, matrix in FORMS.items():
        pairs = []
        for (a, ca), (b, cb) in itertools.combinations(SUITS.items(), 2):
            la, lb = lab(seen(ca, matrix)), lab(seen(cb, matrix))
            pairs.append((sum((p - q) ** 2 for p, q in zip(la, lb)) ** 0.5, a, b))
        difference, a, b = min(pairs)
        worst = min(worst, difference)
        print(f"{form:13} closest pair {a}/{b}: {difference:5.1f}")
    return 0 if worst >= MIN_DIFFERENCE else 1


if __name__ == "__main__":
    sys.exit(main())
