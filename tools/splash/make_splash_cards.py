#!/usr/bin/env python3
"""Draws the placeholder art of the splash screen and writes its cards.

The first scene shows four cards: a plain opening card, the platform's logo,
the maker's logo (whose showing starts the start-up) and the game's title.
Each logo is drawn with the logo script's shapes and letters; the
backgrounds are soft gradients of their own size (16:9, so that a BestFit
card overflows a screen of another shape) and the spinner is a broken ring.
Everything goes to content/Resources/Splash. Standard library only. Run from
the repository root:  python3 tools/splash/make_splash_cards.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "logos"))
import make_placeholder_logos as logos  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Resources", "Splash")

logos.LETTERS.update({
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
})


def vitrel():
    img = logos.blank()
    x, y, w, h = logos.EMBLEM
    # a pane of glass: a pale frame with a cyan ball breaking its corner
    logos.polygon(img, [(x + 6, y + 6), (x + w - 6, y + 6), (x + w - 6, y + h - 6), (x + 6, y + h - 6)],
                  (200, 230, 255, 255))
    logos.polygon(img, [(x + 16, y + 16), (x + w - 16, y + 16), (x + w - 16, y + h - 16), (x + 16, y + h - 16)],
                  (24, 36, 72, 255))
    logos.disc(img, x + w - 30, y + 30, 16, 0, (64, 220, 255, 255))
    logos.text(img, "VITREL", 124, 50, 3, (230, 244, 255, 255))
    return img


def gradient(width, height, top, bottom, glow):
    """A vertical gradient from `top` to `bottom` with a soft round glow of colour `glow` in the middle."""
    img = []
    for row in range(height):
        t = row / (height - 1)
        line = []
        for col in range(width):
            d = math.hypot((col + 0.5) / width - 0.5, ((row + 0.5) / height - 0.5) * height / width) * 2.2
            g = max(0.0, 1.0 - d) ** 2
            px = tuple(int(round((a + (b - a) * t) * (1 - g) + c * g)) for a, b, c in zip(top, bottom, glow))
            line.append(px + (255,))
        img.append(line)
    return img


def spinner(size=32):
    img = [[(0, 0, 0, 0)] * size for _ in range(size)]
    c = size / 2
    for row in range(size):
        for col in range(size):
            dx, dy = col + 0.5 - c, row + 0.5 - c
            d = math.hypot(dx, dy)
            angle = (math.degrees(math.atan2(dy, dx)) + 360) % 360
            if size * 0.3 <= d <= size * 0.46 and angle < 300:
                img[row][col] = (255, 255, 255, int(80 + 175 * angle / 300))
    return img


def sprite(path, name):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump({"$type": "Sprite", "texture": {"$ref": "Splash/" + path}, "pixelsPerUnit": 100}, f, indent=2)
        f.write("\n")


def card(name, logo, background, colour, size_mode, visible, fade):
    info = {"$type": "Vitrel.SplashItemInfo"}
    if logo:
        info["_image"] = {"$ref": "Splash/" + logo}
    info["m_backgroundImage"] = {"$ref": "Splash/" + background}
    info["m_backgroundColour"] = dict(zip("rgba", colour))
    info["m_backgroundSizeMode"] = size_mode
    info["m_visibleDuration"] = visible
    info["m_fadeDuration"] = fade
    info["m_enabledPlatformFlags"] = -1
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(info, f, indent=2)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in (("lumora", logos.lumora), ("corvane", logos.corvane), ("vitrel", vitrel)):
        logos.write_png(os.path.join(OUT, name + "_logo.png"), draw())
        sprite(name + "_logo", name.capitalize() + "Logo")
    backgrounds = {
        "intro": ((6, 8, 16), (18, 22, 40), (30, 34, 60)),
        "lumora": ((40, 16, 72), (12, 6, 28), (140, 90, 220)),
        "corvane": ((8, 40, 44), (4, 14, 20), (40, 150, 140)),
        "vitrel": ((10, 20, 48), (2, 4, 12), (60, 140, 220)),
    }
    for name, (top, bottom, glow) in backgrounds.items():
        logos.write_png(os.path.join(OUT, name + "_background.png"), gradient(192, 108, top, bottom, glow))
        sprite(name + "_background", name.capitalize() + "Background")
    logos.write_png(os.path.join(OUT, "spinner.png"), spinner())
    sprite("spinner", "Spinner")
    card("SplashItemIntro", None, "IntroBackground", (1, 1, 1, 1), "Stretch", 0.5, 0.5)
    card("SplashItemLumora", "LumoraLogo", "LumoraBackground", (1, 1, 1, 1), "BestFit", 1.0, 0.5)
    card("SplashItemCorvane", "CorvaneLogo", "CorvaneBackground", (1, 1, 1, 1), "Stretch", 1.0, 0.5)
    card("SplashItemVitrel", "VitrelLogo", "VitrelBackground", (1, 1, 1, 1), "BestFit", 1.0, 0.5)


if __name__ == "__main__":
    main()
