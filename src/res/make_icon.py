#!/usr/bin/env python3
"""Draws the program's icon: five tally marks on a rounded teal square.

Writes Tallo.ico with 16, 24, 32, 48 and 64 pixel images (32-bit colour with
alpha). Run it again after changing the drawing; the result is committed.
"""
import struct
import sys

BACKGROUND = (0x1F, 0x6F, 0x78)
MARK = (0xFF, 0xFF, 0xFF)
SIZES = (16, 24, 32, 48, 64)
SUPERSAMPLE = 4


def inside_rounded_square(x, y, radius):
    cx = min(max(x, radius), 1 - radius)
    cy = min(max(y, radius), 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def near_segment(x, y, a, b, half_width):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    px, py = ax + t * dx, ay + t * dy
    return (x - px) ** 2 + (y - py) ** 2 <= half_width ** 2


# Four upright strokes and one crossing them, in a unit square (y downwards).
STROKES = [((0.26 + 0.16 * i, 0.24), (0.26 + 0.16 * i, 0.76)) for i in range(4)] + [
    ((0.16, 0.70), (0.84, 0.30))
]


def sample(x, y):
    """Colour and coverage of one point of the unit square."""
    if not inside_rounded_square(x, y, 0.2):
        return None
    if any(near_segment(x, y, a, b, 0.045) for a, b in STROKES):
        return MARK
    return BACKGROUND


def render(size):
    """Rows of (r, g, b, a), top row first."""
    rows = []
    n = SUPERSAMPLE
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = covered = 0
            for sy in range(n):
                for sx in range(n):
                    colour = sample((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size)
                    if colour:
                        r, g, b, covered = r + colour[0], g + colour[1], b + colour[2], covered + 1
            if covered:
                row.append((r // covered, g // covered, b // covered, 255 * covered // (n * n)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def dib(size):
    """One icon image: header, bottom-up BGRA pixels, an all-zero AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(
        bytes((b, g, r, a)) for row in reversed(render(size)) for (r, g, b, a) in row
    )
    mask_row = ((size + 31) // 32) * 4
    return header + pixels + bytes(mask_row * size)


def ico(sizes):
    images = [dib(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for s, image in zip(sizes, images):
        out += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else "Tallo.ico"
    with open(target, "wb") as f:
        f.write(ico(SIZES))
