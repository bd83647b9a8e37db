#!/usr/bin/env python3
"""Draws the placeholder art of the HUD's sliced bars.

Three nine-sliced RGBA capsules, written as PNGs with their sprite assets
under content/Resources/UI/Bars: the boss bar's fill (red to orange, with a
light rim along its top), the power bar's fill (teal to blue) and the dark
track both bars are drawn over. The round end caps lie inside the borders,
so they keep their shape at any bar length and any fill. Standard library
only. Run from the repository root:
    python3 tools/ui/make_bar_art.py
"""
import json
import math
import os

from make_inline_images import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Resources", "UI", "Bars")
WIDTH, HEIGHT = 64, 24
RADIUS = HEIGHT / 2
BORDER_X = 12  # the caps: left and right slices
BORDER_Y = 6   # the rims: bottom and top slices


def coverage(x, y):
    """How much of pixel (x, y) lies inside the capsule, 0..1."""
    cx = min(max(x, RADIUS), WIDTH - RADIUS)
    d = RADIUS - math.hypot(x - cx, y - RADIUS)
    return max(0.0, min(1.0, d + 0.5))


def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def capsule(bottom, top, rim):
    """Colours run from `bottom` to `top` over the height; rows are bottom-up."""
    img = [[(0, 0, 0, 0)] * WIDTH for _ in range(HEIGHT)]
    for y in range(HEIGHT):
        t = y / (HEIGHT - 1)
        colour = lerp(bottom, top, t)
        if rim and HEIGHT - 6 <= y < HEIGHT - 3:
            colour = lerp(colour, (255, 255, 255), 0.45)
        for x in range(WIDTH):
            a = coverage(x + 0.5, y + 0.5)
            if a > 0:
                img[y][x] = colour + (int(round(255 * a)),)
    return img


def main():
    os.makedirs(ROOT, exist_ok=True)
    art = (("BossBar", capsule((150, 20, 25), (240, 110, 40), True)),
           ("PowerBar", capsule((20, 110, 150), (70, 210, 235), True)),
           ("BarTrack", capsule((18, 20, 28), (48, 52, 66), False)))
    for name, img in art:
        write_png(os.path.join(ROOT, name + ".png"), img)
        sprite = {"$type": "Sprite",
                  "texture": {"$ref": "UI/Bars/" + name},
                  "pivot": {"x": 0.5, "y": 0.5},
                  "pixelsPerUnit": 100,
                  "border": {"x": BORDER_X, "y": BORDER_Y, "z": BORDER_X, "w": BORDER_Y}}
        with open(os.path.join(ROOT, name + "Sprite.json"), "w") as f:
            json.dump(sprite, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
