#!/usr/bin/env python3
"""Converts the board's XPM pictures (drawn by assets/make_pictures.py) into
PNG files for the browser, so the page shows the very pictures the window
shows. Standard library only: the PNG is written by hand with zlib."""

import pathlib
import re
import struct
import sys
import zlib


def read_xpm(path):
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', path.read_text())
    width, height, count, per_pixel = (int(v) for v in strings[0].split()[:4])
    colours = {}
    for line in strings[1:1 + count]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        value = rest[rest.index("c") + 1]
        if not value.startswith("#") or len(value) != 7:
            raise ValueError(f"{path}: colour {value!r} is not #RRGGBB")
        colours[key] = bytes.fromhex(value[1:])
    rows = strings[1 + count:1 + count + height]
    if len(rows) != height or any(len(r) != width * per_pixel for r in rows):
        raise ValueError(f"{path}: rows do not match {width} x {height}")
    pixels = [
        b"".join(colours[r[i:i + per_pixel]] for i in range(0, len(r), per_pixel))
        for r in rows
    ]
    return width, height, pixels


def png_bytes(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    assets, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for xpm in sorted(assets.glob("*.xpm")):
        width, height, rows = read_xpm(xpm)
        (out / (xpm.stem + ".png")).write_bytes(png_bytes(width, height, rows))


if __name__ == "__main__":
    main()
