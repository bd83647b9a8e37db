#!/usr/bin/env python3
"""Draws the placeholder logos of the splash screen and their sprite sheets.

Each logo is a 256x128 RGBA image made here from shapes and a blocky 5x7
letter set: an emblem on the left and the name beside it. It is written with
its sprite sheet (the whole logo and the emblem alone) into the source folder
of its logo bundle, content/Bundles/logos.<name>; pack the bundles afterwards
(see content/Bundles/bundles.json). Standard library only. Run from the
repository root:  python3 tools/logos/make_placeholder_logos.py
"""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Bundles")
WIDTH, HEIGHT = 256, 128
EMBLEM = (8, 8, 112, 112)  # x, y, width, height: centred vertically, so the same from either edge

LETTERS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
}


def blank():
    return [[(0, 0, 0, 0)] * WIDTH for _ in range(HEIGHT)]


def disc(img, cx, cy, r_outer, r_inner, colour):
    for y in range(HEIGHT):
        for x in range(WIDTH):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r_inner <= d <= r_outer:
                img[y][x] = colour


def polygon(img, points, colour):
    for y in range(HEIGHT):
        for x in range(WIDTH):
            px, py, inside = x + 0.5, y + 0.5, False
            for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
                if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                    inside = not inside
            if inside:
                img[y][x] = colour


def text(img, word, left, top, scale, colour):
    for i, ch in enumerate(word):
        for row, bits in enumerate(LETTERS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            img[top + row * scale + dy][left + (i * 6 + col) * scale + dx] = colour


def lumora():
    img = blank()
    cx, cy = EMBLEM[0] + EMBLEM[2] / 2, EMBLEM[1] + EMBLEM[3] / 2
    disc(img, cx, cy, 54, 44, (255, 196, 64, 255))     # a golden ring
    disc(img, cx, cy, 30, 0, (120, 72, 220, 255))      # a violet core
    disc(img, cx + 10, cy - 10, 9, 0, (250, 240, 255, 255))  # its highlight
    text(img, "LUMORA", 124, 50, 3, (240, 232, 255, 255))
    return img


def corvane():
    img = blank()
    x, y, w, h = EMBLEM
    polygon(img, [(x + w / 2, y + 4), (x + w - 4, y + h / 2), (x + w / 2, y + h - 4), (x + 4, y + h / 2)],
            (32, 160, 150, 255))                       # a teal diamond
    polygon(img, [(x + w / 2, y + 26), (x + w - 26, y + h / 2), (x + w / 2, y + h - 26), (x + 26, y + h / 2)],
            (16, 40, 56, 255))                         # cut by a dark one
    disc(img, x + w / 2, y + h / 2, 12, 0, (255, 120, 72, 255))  # an orange eye
    text(img, "CORVANE", 124, 50, 3, (220, 248, 240, 255))
    return img


def write_png(path, img):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in img)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", len(img[0]), len(img), 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    for name, title, draw in (("lumora", "Lumora", lumora), ("corvane", "Corvane", corvane)):
        folder = os.path.join(ROOT, "logos." + name)
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, name + "_logo.png"), draw())
        sheet = {
            "$type": "SpriteSheet",
            "texture": {"$ref": name + "_logo"},
            "pixelsPerUnit": 100,
            "sprites": [
                {"name": title + "Logo", "rect": {"x": 0, "y": 0, "width": WIDTH, "height": HEIGHT}},
                {"name": title + "Mark", "rect": dict(zip(("x", "y", "width", "height"), EMBLEM))},
            ],
        }
        with open(os.path.join(folder, title + "Logo.json"), "w") as f:
            json.dump(sheet, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
