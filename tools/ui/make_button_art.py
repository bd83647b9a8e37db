#!/usr/bin/env python3
"""Draws the placeholder art of the menu buttons.

Two nine-sliced RGBA shapes, written as PNGs with their sprite assets under
content/Resources/UI/Buttons: a white rounded fill that button visuals tint
by type, and a rounded outline used for the highlight frame and the
call-to-action rim. Standard library only. Run from the repository root:
    python3 tools/ui/make_button_art.py
"""
import json
import math
import os

from make_inline_images import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Resources", "UI", "Buttons")
SIZE = 64
RADIUS = 18
BORDER = 22  # the nine-slice border: the corners stay unscaled


def inside(x, y):
    """Signed distance from the rounded square's edge (positive inside)."""
    cx = min(max(x, RADIUS), SIZE - RADIUS)
    cy = min(max(y, RADIUS), SIZE - RADIUS)
    return RADIUS - math.hypot(x - cx, y - cy)


def shape(alpha_of):
    img = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            a = alpha_of(inside(x + 0.5, y + 0.5))
            if a > 0:
                img[y][x] = (255, 255, 255, int(round(255 * min(a, 1.0))))
    return img


def fill():
    """A white rounded square, a little darker towards the bottom edge."""
    img = shape(lambda d: d + 0.5)
    for y in range(SIZE):
        shade = 205 + int(50 * min(1.0, y / (SIZE * 0.5)))  # rows run bottom-up
        for x in range(SIZE):
            r, g, b, a = img[y][x]
            if a:
                img[y][x] = (shade, shade, shade, a)
    return img


def frame():
    """A 5-pixel rounded outline."""
    return shape(lambda d: min(d + 0.5, 5.5 - d))


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, img in (("ButtonFill", fill()), ("ButtonFrame", frame())):
        write_png(os.path.join(ROOT, name + ".png"), img)
        sprite = {"$type": "Sprite",
                  "texture": {"$ref": "UI/Buttons/" + name},
                  "pivot": {"x": 0.5, "y": 0.5},
                  "pixelsPerUnit": 100,
                  "border": {"x": BORDER, "y": BORDER, "z": BORDER, "w": BORDER}}
        with open(os.path.join(ROOT, name + "Sprite.json"), "w") as f:
            json.dump(sprite, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
