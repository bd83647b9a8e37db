#!/usr/bin/env python3
"""Draws the placeholder images that rich text shows inside a line.

Each image is a small RGBA icon made here from shapes, written as a PNG with
its sprite asset under content/Resources/UI/InlineImages. The image set
content/Resources/UI/InlineImages.json names them by key. Standard library
only. Run from the repository root:  python3 tools/ui/make_inline_images.py
"""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Resources", "UI",
                    "InlineImages")
SIZE = 32


def write_png(path, img):
    """Writes rows of RGBA tuples, bottom row first, as an 8-bit RGBA PNG."""
    height, width = len(img), len(img[0])
    raw = b"".join(b"\x00" + b"".join(bytes(px) for px in row) for row in reversed(img))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def timer():
    """A white clock face with a dark rim and two hands; rows run bottom-up."""
    img = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    c = SIZE / 2
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            if d <= 15:
                img[y][x] = (40, 40, 48, 255) if d > 12.5 else (255, 255, 255, 255)
    for y in range(int(c), int(c) + 10):  # minute hand, up
        img[y][15] = img[y][16] = (40, 40, 48, 255)
    for x in range(int(c), int(c) + 7):  # hour hand, right
        img[15][x] = img[16][x] = (200, 40, 40, 255)
    return img


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, draw in (("Timer", timer),):
        write_png(os.path.join(ROOT, name + ".png"), draw())
        sprite = {"$type": "Sprite", "texture": {"$ref": "UI/InlineImages/" + name}, "pivot": {"x": 0, "y": 0},
                  "pixelsPerUnit": SIZE}
        with open(os.path.join(ROOT, name + "Sprite.json"), "w") as f:
            json.dump(sprite, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
