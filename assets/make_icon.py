#!/usr/bin/env python3
"""Writes the program's icon into assets/icon/: zeilade.svg and its PNGs.

Three rows of cards on the green board, each row in one suit (hearts,
spades, diamonds); the middle row has a gap, and the spade that belongs
there flies into it. The SVG is the source; the PNGs in the sizes the
desktop asks for are rendered from it with rsvg-convert (Debian package
librsvg2-bin), which only this script needs. Run it again after a change:

    python3 assets/make_icon.py
"""
import os
import subprocess

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

GREEN = "#008000"
DARK_GREEN = "#005a00"
RED = "#d40000"
BLACK = "#1a1a1a"

CARD_W, CARD_H = 44, 60
COLUMNS = (20, 74, 128, 182)
ROWS = (26, 98, 170)
GAP = (2, 1)  # column and row index of the empty place

# Suit shapes in a 20 x 20 box.
SUITS = {
    "heart": (RED, "M10 19 C4 14 0 10 0 6 C0 2 3 0 5.5 0 C7.5 0 9 1 10 3"
                   " C11 1 12.5 0 14.5 0 C17 0 20 2 20 6 C20 10 16 14 10 19 Z"),
    "diamond": (RED, "M10 0 L18 10 L10 20 L2 10 Z"),
    "spade": (BLACK, "M10 0 C16 6 20 9 20 12.5 C20 15.5 17.5 17 15 17 C13.2 17 11.8 16.2 11 15"
                     " L12.5 20 L7.5 20 L9 15 C8.2 16.2 6.8 17 5 17 C2.5 17 0 15.5 0 12.5"
                     " C0 9 4 6 10 0 Z"),
}
ROW_SUITS = ("heart", "spade", "diamond")


def card(x, y, suit, extra=""):
    colour, path = SUITS[suit]
    pip = 1.4  # the suit fills most of the card's width
    px = x + (CARD_W - 20 * pip) / 2
    py = y + (CARD_H - 20 * pip) / 2
    return (f'<g{extra}>'
            f'<rect x="{x}" y="{y}" width="{CARD_W}" height="{CARD_H}" rx="5" fill="#ffffff"'
            f' stroke="#404040" stroke-width="1.5"/>'
            f'<path d="{path}" fill="{colour}"'
            f' transform="translate({px:g} {py:g}) scale({pip})"/></g>')


def icon_svg():
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
        '<rect x="4" y="4" width="248" height="248" rx="36" fill="%s" stroke="%s" stroke-width="6"/>'
        % (GREEN, DARK_GREEN),
    ]
    for row, y in enumerate(ROWS):
        for col, x in enumerate(COLUMNS):
            if (col, row) == GAP:
                parts.append(f'<rect x="{x}" y="{y}" width="{CARD_W}" height="{CARD_H}" rx="5"'
                             f' fill="{DARK_GREEN}" stroke="#80c080" stroke-width="2"'
                             ' stroke-dasharray="6 4"/>')
            else:
                parts.append(card(x, y, ROW_SUITS[row]))
    # The flying card: above and left of its gap, turned a little, with a shadow.
    gx, gy = COLUMNS[GAP[0]] - 22, ROWS[GAP[1]] - 30
    turn = f' transform="rotate(-14 {gx + CARD_W / 2} {gy + CARD_H / 2})"'
    parts.append(f'<rect x="{gx + 6}" y="{gy + 8}" width="{CARD_W}" height="{CARD_H}" rx="5"'
                 f' fill="#000000" fill-opacity="0.35"{turn}/>')
    parts.append(card(gx, gy, "spade", turn))
    parts.append('</svg>')
    return "\n".join(parts) + "\n"


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icon")
    os.makedirs(folder, exist_ok=True)
    svg = os.path.join(folder, "zeilade.svg")
    with open(svg, "w", encoding="ascii") as out:
        out.write(icon_svg())
    for size in SIZES:
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        os.path.join(folder, f"zeilade_{size}.png"), svg], check=True)


if __name__ == "__main__":
    main()
