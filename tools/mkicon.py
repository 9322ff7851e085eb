#!/usr/bin/env python3
"""Draws zephLoom's application icon and writes it as res/zephLoom.ico.

The mark is a small woven square: three light warp threads and three amber weft threads
crossing over and under each other on a teal desktop tile. Every size (16, 32, 48 pixels) is
drawn on its own pixel grid (one unit = size / 16 pixels), so the threads sit on whole pixels
and stay crisp instead of being scaled down from a large picture. Only the tile's rounded
corners are anti-aliased.

The file is a plain ICO: one 32-bit BGRA DIB per size with its 1-bit AND mask, as Windows
has read them since XP. Usage: tools/mkicon.py [output.ico]  (default: res/zephLoom.ico)
"""

import os
import struct
import sys

SIZES = (16, 32, 48)

TILE_TOP = (0x2A, 0x8C, 0xA8)      # teal, lighter at the top
TILE_BOTTOM = (0x15, 0x4E, 0x68)
TILE_EDGE = (0x0C, 0x33, 0x47)
WARP = (0xF4, 0xF6, 0xF8)          # vertical threads
WEFT = (0xF5, 0xA6, 0x23)          # horizontal threads
SHADOW = (0x0B, 0x2C, 0x3C)        # the gap that shows which thread lies underneath

# Threads, in units of size/16: each spans [start, start + 2) across and [3, 13) along.
THREAD_STARTS = (4, 7, 10)
THREAD_FROM, THREAD_TO = 3, 13


def tile_coverage(size, x, y, inset=0.0):
    """Share (0..1) of pixel (x, y) inside the rounded tile (shrunk by inset), by 4x4 supersampling."""
    u = size // 16
    lo = u // 2 + inset
    hi = size - u // 2 - inset
    r = 2.5 * u - inset
    inside = 0
    for sy in range(4):
        for sx in range(4):
            px, py = x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0
            if not (lo <= px <= hi and lo <= py <= hi):
                continue
            cx = min(max(px, lo + r), hi - r)
            cy = min(max(py, lo + r), hi - r)
            if (px - cx) ** 2 + (py - cy) ** 2 <= r * r:
                inside += 1
    return inside / 16.0


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def threads_at(size, x, y):
    """(warp index or None, weft index or None) of the threads over pixel (x, y)."""
    u = size // 16
    ux, uy = x / u, y / u
    warp = weft = None
    for i, s in enumerate(THREAD_STARTS):
        if s <= ux < s + 2 and THREAD_FROM <= uy < THREAD_TO:
            warp = i
        if s <= uy < s + 2 and THREAD_FROM <= ux < THREAD_TO:
            weft = i
    return warp, weft


def render(size):
    """Rows of (r, g, b, a), top row first."""
    u = size // 16
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            cov = tile_coverage(size, x, y)
            if cov == 0.0:
                row.append((0, 0, 0, 0))
                continue
            # The tile, lighter at the top, with a darker one-pixel rim that keeps it readable
            # on light and dark backgrounds alike.
            colour = mix(TILE_EDGE, mix(TILE_TOP, TILE_BOTTOM, y / (size - 1)),
                         tile_coverage(size, x, y, inset=1.0))
            warp, weft = threads_at(size, x, y)
            if warp is not None and weft is not None:
                # A checkerboard of crossings: the warp lies on top where the indexes add up even.
                colour = WARP if (warp + weft) % 2 == 0 else WEFT
            elif warp is not None or weft is not None:
                colour = WARP if warp is not None else WEFT
                # From 32 pixels on, a thread darkens where it dives under a crossing, so the
                # weave reads as over and under rather than as a grid.
                if u >= 2:
                    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                        w2, f2 = threads_at(size, x + dx, y + dy)
                        if w2 is not None and f2 is not None:
                            warp_on_top = (w2 + f2) % 2 == 0
                            if (warp is not None) != warp_on_top:
                                colour = mix(colour, SHADOW, 0.6)
            row.append((*colour, round(255 * cov)))
        rows.append(row)
    return rows


def dib(size, rows):
    """BITMAPINFOHEADER + bottom-up BGRA pixels + bottom-up AND mask (1 = transparent)."""
    mask_stride = ((size + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (r, g, b, a) in enumerate(row):
            xor += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask),
                         0, 0, 0, 0)
    return header + bytes(xor) + bytes(mask)


def ico(images):
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, data in images:
        out += data
    return bytes(out)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "res", "zephLoom.ico")
    images = [(s, dib(s, render(s))) for s in SIZES]
    with open(target, "wb") as f:
        f.write(ico(images))
    print(f"wrote {target} ({', '.join(str(s) for s in SIZES)} px)")


if __name__ == "__main__":
    main()
