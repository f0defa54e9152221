#!/usr/bin/env python3
"""Writes the board's pictures as XPM files next to this script.

The empty place, the four card blanks and the crown are drawn from simple
shapes; the suit symbols are sampled 8 x 8 times per pixel so that their
edges blend into the card face. Each picture comes at two sizes: NAME.xpm
with one pixel per picture pixel, and NAME_2x.xpm for screens with two
device pixels per picture pixel, drawn from the same shapes at twice the
resolution (rims two pixels thick, finer curves). Shapes are given in
picture pixels; a device pixel at scale s covers [X/s, (X+1)/s). Run it
again after changing a shape:

    python3 assets/make_pictures.py
"""
import math
import os

GREEN = (0, 128, 0)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
SILVER = (192, 192, 192)
RED = (255, 0, 0)
YELLOW = (255, 255, 0)
# The four-colour pack keeps hearts red and spades black and gives clubs a
# bluish green and diamonds blue: check_suit_colours.py shows the four stay
# apart for red-blind, green-blind and blue-blind eyes as well.
CLUB_GREEN = (0, 158, 115)
DIAMOND_BLUE = (0, 0, 255)

CARD_W, CARD_H = 32, 54
SAMPLES = 8


def blank(w, h, colour):
    return [[colour] * w for _ in range(h)]


def blend(a, b, t):
    return tuple(round(a[i] * (1 - t) + b[i] * t) for i in range(3))


def coverage(inside, x, y, scale):
    """Share of device pixel (x, y) that the shape covers, in steps of 1/4."""
    hits = 0
    for i in range(SAMPLES):
        for j in range(SAMPLES):
            if inside((x + (i + 0.5) / SAMPLES) / scale, (y + (j + 0.5) / SAMPLES) / scale):
                hits += 1
    return round(4 * hits / (SAMPLES * SAMPLES)) / 4


def paint_shape(pic, inside, left, top, width, height, colour, scale):
    """Paints a shape given in box coordinates (0..width, 0..height)."""
    for y in range(height * scale):
        for x in range(width * scale):
            t = coverage(inside, x, y, scale)
            if t > 0:
                px, py = left * scale + x, top * scale + y
                pic[py][px] = blend(pic[py][px], colour, t)


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    def inside(x, y):
        s1, s2, s3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)

    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def stem(cx, top, bottom, half_top, half_bottom):
    # A foot that widens downwards, as under a club or a spade.
    def inside(x, y):
        if y < top or y > bottom:
            return False
        t = (y - top) / (bottom - top)
        half = half_top + (half_bottom - half_top) * t * t
        return abs(x - cx) <= half

    return inside


# The four suit symbols, each in its box of 15 x 15 (the diamond 13 x 15).
CLUB = union(circle(7.5, 4.0, 3.6), circle(3.7, 8.9, 3.6), circle(11.3, 8.9, 3.6),
             circle(7.5, 8.0, 2.0), stem(7.5, 8.0, 15.0, 0.9, 3.8))
SPADE = union(circle(4.4, 9.0, 3.6), circle(10.6, 9.0, 3.6),
              triangle((7.5, 0.2), (0.9, 9.6), (14.1, 9.6)), stem(7.5, 9.0, 15.0, 0.9, 3.8))
HEART = union(circle(4.1, 4.3, 3.9), circle(10.9, 4.3, 3.9),
              triangle((0.35, 5.5), (14.65, 5.5), (7.5, 14.9)), circle(7.5, 6.0, 2.0))
DIAMOND = lambda x, y: abs(x - 6.5) / 6.5 + abs(y - 7.5) / 7.5 <= 1.0


def card_blank(symbol, left, top, width, height, colour, scale):
    """White face in a black rim with rounded corners; the bottom edge is two
    pixels thick and the lower right corner wider, like a small shadow; the
    last pixel row and the cut corners are board green."""
    pic = blank(CARD_W * scale, CARD_H * scale, GREEN)
    right, bottom = 31, 51  # the card's own rim, before the shadow

    # The corners are cut by about two pixels: a circle of radius 2 about the
    # middles of pixels (2, 2) and so on, widened by the half pixel that the
    # finer pixels reach beyond those middles, so the straight edges stay.
    radius = 2 + 0.5 - 0.5 / scale

    def in_card(u, v):
        # (u, v): a point in picture pixels; pixel x spans [x, x + 1).
        if u < 0 or u >= right + 1 or v < 0 or v >= bottom + 1:
            return False
        x, y = u - 0.5, v - 0.5  # counted from the middle of pixel 0
        cx = min(max(x, 2), right - 2)
        cy = min(max(y, 2), bottom - 2)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + 1e-9

    for y in range((CARD_H - 1) * scale):
        for x in range(CARD_W * scale):
            u, v = (x + 0.5) / scale, (y + 0.5) / scale  # the device pixel's middle
            x0, y0 = x / scale, y / scale  # and its top-left corner
            if in_card(u, v):
                edge = not all(in_card(u + du, v + dv) for du, dv in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                corner = x0 >= right - 3 and y0 >= bottom - 3 and not in_card(u + 1, v + 1)
                pic[y][x] = BLACK if edge or corner else WHITE
            elif in_card(u, v - 1) or in_card(u - 1, v - 1) and bottom + 1 <= y0 < bottom + 2:
                pic[y][x] = BLACK  # the second row of the bottom edge, reaching round the corner
    if symbol is not None:
        paint_shape(pic, symbol, left, top, width, height, colour, scale)
    return pic


def empty_place(scale):
    """Green ground with a silver disc, 17 pixels across, in a black rim."""
    pic = blank(CARD_W * scale, CARD_H * scale, GREEN)
    cx, cy, r = 16.5, 25.5, 8.5  # fills x 8..24, y 17..33
    for y in range(CARD_H * scale):
        for x in range(CARD_W * scale):
            u, v = (x + 0.5) / scale, (y + 0.5) / scale
            d = math.hypot(u - cx, v - cy)
            if d <= r:
                if d > r - 1.2:
                    pic[y][x] = BLACK
                elif math.hypot(u - (cx - 2.5), v - (cy - 2.5)) <= 2.2:
                    pic[y][x] = (232, 232, 232)  # a soft gleam up left
                else:
                    pic[y][x] = SILVER
    return pic


CROWN_ROWS = [  # x 0..12, y 1..11; # outline, Y gold, R stone
    "#.....#.....#",
    "##...#Y#...##",
    "#Y#.#YYY#.#Y#",
    "#YY#YYYYY#YY#",
    "#YYYYYYYYYYY#",
    "#YYYYYYYYYYY#",
    "#############",
    "#YRYYYRYYYRY#",
    "#RRRYRRRYRRR#",
    "#YRYYYRYYYRY#",
    "#############",
]


def crown_rows():
    pic = blank(16, 13, WHITE)
    colours = {"#": BLACK, "Y": YELLOW, "R": RED, ".": WHITE}
    for j, row in enumerate(CROWN_ROWS):
        for i, ch in enumerate(row):
            pic[1 + j][i] = colours[ch]
    return pic


# The crown of CROWN_ROWS as shapes, in picture pixels: three points over a
# band, outlined one pixel wide, a line across above three stones.
CROWN_BODY = [(0, 1), (1, 1), (3.5, 4.6), (6, 1), (7, 1), (9.5, 4.6), (12, 1), (13, 1),
              (13, 12), (0, 12)]
CROWN_STONES = [(2.5, 9.5), (6.5, 9.5), (10.5, 9.5)]


def in_polygon(points, u, v):
    inside = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > v) != (y2 > v) and u < x1 + (v - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def crown(scale):
    """At one pixel per picture pixel the crown is CROWN_ROWS, pixel by
    pixel; larger, the same crown is drawn from its shapes."""
    if scale == 1:
        return crown_rows()
    pic = blank(16 * scale, 13 * scale, WHITE)
    around = [(math.cos(a * math.pi / 8), math.sin(a * math.pi / 8)) for a in range(16)]
    for y in range(13 * scale):
        for x in range(16 * scale):
            u, v = (x + 0.5) / scale, (y + 0.5) / scale
            if not in_polygon(CROWN_BODY, u, v):
                continue
            if any(not in_polygon(CROWN_BODY, u + du, v + dv) for du, dv in around) or 7 <= v < 8:
                pic[y][x] = BLACK
            elif any(math.hypot(u - cx, v - cy) <= 1.45 for cx, cy in CROWN_STONES):
                pic[y][x] = RED
            else:
                pic[y][x] = YELLOW
    return pic


def write_xpm(path, name, pic):
    palette = sorted({c for row in pic for c in row})
    chars = "".join(chr(c) for c in range(ord("a"), ord("z") + 1)) + \
        "".join(chr(c) for c in range(ord("A"), ord("Z") + 1)) + "0123456789"
    assert len(palette) <= len(chars), f"{name}: too many colours"
    key = {colour: chars[i] for i, colour in enumerate(palette)}
    lines = [f'"{len(pic[0])} {len(pic)} {len(palette)} 1"']
    lines += [f'"{key[c]} c #{c[0]:02X}{c[1]:02X}{c[2]:02X}"' for c in palette]
    lines += ['"' + "".join(key[c] for c in row) + '"' for row in pic]
    with open(path, "w") as out:
        out.write("/* XPM */\n")
        out.write("// Written by make_pictures.py; change the script, not this file.\n")
        out.write(f"static const char* const {name}[] = {{\n")
        out.write(",\n".join(lines))
        out.write("};\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for scale, suffix in ((1, ""), (2, "_2x")):
        pictures = {
            "empty_place": empty_place(scale),
            "blank_clubs": card_blank(CLUB, 4, 4, 15, 15, BLACK, scale),
            "blank_spades": card_blank(SPADE, 5, 4, 15, 15, BLACK, scale),
            "blank_hearts": card_blank(HEART, 4, 5, 15, 15, RED, scale),
            "blank_diamonds": card_blank(DIAMOND, 5, 4, 13, 15, RED, scale),
            "crown": crown(scale),
            "four_colour_clubs": card_blank(CLUB, 4, 4, 15, 15, CLUB_GREEN, scale),
            "four_colour_diamonds": card_blank(DIAMOND, 5, 4, 13, 15, DIAMOND_BLUE, scale),
        }
        for name, pic in pictures.items():
            write_xpm(os.path.join(here, name + suffix + ".xpm"), name + suffix + "_xpm", pic)


if __name__ == "__main__":
    main()
