#!/usr/bin/env python3
"""Draws the placeholder button pictures and writes the glyph handler.

Every picture is a small RGBA icon drawn here from shapes (no text): the face
buttons, shoulders, triggers, menu buttons, stick and cross of two pad styles
(the "PlayStation" style for layouts whose name holds "Dual", the generic
"Gamepad" style for the rest), the mouse buttons and the arrow keys of the
keyboard. The glyph sets name them "Button_" + action (+ part) as the rich
text's image tags do; the handler content/Resources/InputSystem/
InputGlyphHandler.json maps device layout expressions to the sets and gives
each player an image-set group. Standard library only. Run from the
repository root:  python3 tools/ui/make_input_glyphs.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_inline_images import write_png  # noqa: E402

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Resources")
FOLDER = "InputSystem/Glyphs"
SIZE = 32
CLEAR = (0, 0, 0, 0)
DARK = (36, 38, 46, 255)
LIGHT = (235, 236, 242, 255)

# Pad control -> picture name; the pad sets key every action bound to it.
PAD_ACTIONS = {
    "buttonSouth": ["LaunchBall", "Submit"],
    "buttonEast": ["Cancel"],
    "buttonNorth": ["ShardStorm", "Detail"],
    "leftShoulder": ["Vortex", "TabLeft"],
    "rightShoulder": ["TabRight"],
    "leftTrigger": ["Shield", "PageUp"],
    "rightTrigger": ["Gust", "PageDown"],
    "start": ["Pause"],
    "select": ["Score"],
    "leftStick": ["Move"],
}
# The face buttons' colours per style.
FACE = {
    "PlayStation": {"buttonSouth": (90, 140, 235), "buttonEast": (235, 80, 90), "buttonNorth": (70, 200, 150)},
    "Gamepad": {"buttonSouth": (90, 190, 70), "buttonEast": (220, 60, 60), "buttonNorth": (240, 190, 40)},
}
# Keyboard keys whose key cap shows a picture instead of a name (the key's
# display name with underscores), and the mouse buttons.
ARROWS = {"Up_Arrow": 90, "Down_Arrow": 270, "Left_Arrow": 180, "Right_Arrow": 0}
MOUSE = {"Left Button": "left", "Right Button": "right"}


def blank():
    return [[CLEAR] * SIZE for _ in range(SIZE)]


def disc(img, cx, cy, r, colour, inner=0.0):
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if inner <= d <= r:
                img[y][x] = colour


def box(img, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(SIZE, y1)):
        for x in range(max(0, x0), min(SIZE, x1)):
            img[y][x] = colour


def face_button(style, control):
    """A dark round button with its style's mark: the PlayStation style draws
    a cross, a ring or a triangle, the generic style a filled dot."""
    img = blank()
    disc(img, 16, 16, 15, DARK)
    colour = FACE[style][control] + (255,)
    if style == "Gamepad":
        disc(img, 16, 16, 9, colour)
    elif control == "buttonSouth":
        for t in range(-8, 9):
            for w in (-1, 0, 1):
                img[16 + t][16 + t + w] = colour
                img[16 + t][16 - t + w] = colour
    elif control == "buttonEast":
        disc(img, 16, 16, 9, colour, inner=6.5)
    else:
        for y in range(9, 24):
            half = (24 - y) * 0.55
            for x in range(SIZE):
                if abs(x + 0.5 - 16) <= half and (abs(x + 0.5 - 16) >= half - 2.2 or y <= 10):
                    img[y][x] = colour
    return img


def shoulder(right, trigger):
    """A bumper (flat bar) or a trigger (taller block), lit on the left or the
    right so the two sides differ."""
    img = blank()
    top = 26 if trigger else 20
    box(img, 3, 8, 29, top, DARK)
    lit = (200, 200, 210, 255)
    if right:
        box(img, 19, 10, 27, top - 2, lit)
    else:
        box(img, 5, 10, 13, top - 2, lit)
    return img


def menu_button(three_lines):
    """Start (three short bars) or select (two squares) on a dark pill."""
    img = blank()
    box(img, 4, 10, 28, 22, DARK)
    if three_lines:
        for y in (12, 15, 18):
            box(img, 10, y, 22, y + 2, LIGHT)
    else:
        box(img, 9, 13, 15, 19, LIGHT)
        box(img, 17, 13, 23, 19, LIGHT)
    return img


def stick():
    img = blank()
    disc(img, 16, 16, 15, DARK)
    disc(img, 16, 16, 10, LIGHT, inner=8)
    disc(img, 16, 16, 4, LIGHT)
    return img


def arrow(angle):
    """A light arrow on a dark key cap, pointing at `angle` degrees."""
    img = blank()
    box(img, 1, 1, 31, 31, DARK)
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    for y in range(SIZE):
        for x in range(SIZE):
            px, py = x + 0.5 - 16, y + 0.5 - 16
            along = px * dx + py * dy
            across = abs(-px * dy + py * dx)
            if (-9 <= along <= 2 and across <= 2) or (2 <= along <= 10 and across <= (10 - along) * 0.9):
                img[y][x] = LIGHT
    return img


def mouse(side):
    """A mouse body with its left or right button lit."""
    img = blank()
    for y in range(SIZE):
        for x in range(SIZE):
            if ((x + 0.5 - 16) / 10) ** 2 + ((y + 0.5 - 15) / 14) ** 2 <= 1:
                img[y][x] = DARK
    lit = (230, 120, 40, 255)
    for y in range(17, 28):
        for x in range(SIZE):
            inside = ((x + 0.5 - 16) / 10) ** 2 + ((y + 0.5 - 15) / 14) ** 2 <= 0.85
            if inside and ((side == "left" and x < 15) or (side == "right" and x > 16)):
                img[y][x] = lit
    return img


def write_picture(name, img):
    folder = os.path.join(RESOURCES, FOLDER)
    write_png(os.path.join(folder, name + ".png"), img)
    sprite = {"$type": "Sprite", "texture": {"$ref": FOLDER + "/" + name}, "pivot": {"x": 0, "y": 0},
              "pixelsPerUnit": SIZE}
    write_json(os.path.join(folder, name + "Sprite.json"), sprite)
    return FOLDER + "/" + name + "Sprite"


def write_json(path, value):
    with open(path, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def entry(key, sprite):
    return {"Key": key, "Image": {"$ref": sprite}, "MatchingGlyphHeight": SIZE, "Pivot": {"x": 0, "y": 0.15},
            "AdvanceOffset": 2, "InheritColour": False}


def pad_picture(style, control):
    if control in FACE[style]:
        return face_button(style, control)
    if control in ("leftShoulder", "rightShoulder", "leftTrigger", "rightTrigger"):
        return shoulder(control.startswith("right"), control.endswith("Trigger"))
    if control in ("start", "select"):
        return menu_button(control == "start")
    return stick()


def pad_set(style):
    entries = []
    for control, actions in PAD_ACTIONS.items():
        sprite = write_picture(style + "_" + control, pad_picture(style, control))
        entries.extend(entry("Button_" + action, sprite) for action in actions)
    return {"$type": "Corvane.UI.InlineImageSet", "m_InlineImageList": entries}


def keyboard_set():
    """Mouse buttons and the arrow keys' pictures; keyboard glyphs are added
    to this set at run time."""
    entries = []
    for name, side in MOUSE.items():
        entries.append(entry("Button_" + name, write_picture("Mouse_" + side, mouse(side))))
    for name, angle in ARROWS.items():
        entries.append(entry(name, write_picture("Key_" + name, arrow(angle))))
    return {"$type": "Corvane.UI.DynamicInlineImageSet", "m_InlineImageList": entries}


def ref(name):
    return {"$ref": FOLDER + "/" + name}


def main():
    os.makedirs(os.path.join(RESOURCES, FOLDER), exist_ok=True)
    sets = {
        "PlayStationGlyphs": pad_set("PlayStation"),
        "GamepadGlyphs": pad_set("Gamepad"),
        "KeyboardGlyphs": keyboard_set(),
    }
    # Unknown devices show the generic pad's pictures.
    sets["FallbackGlyphs"] = dict(sets["GamepadGlyphs"], **{"$type": "Corvane.UI.InlineImageSet"})
    for name, value in sets.items():
        write_json(os.path.join(RESOURCES, FOLDER, name + ".json"), value)
    for player in ("PlayerOne", "PlayerTwo"):
        group = {"$type": "Corvane.UI.InlineImageSetGroup", "m_inlineImageSets": [ref("FallbackGlyphs")]}
        write_json(os.path.join(RESOURCES, FOLDER, player + "Glyphs.json"), group)
    handler = {
        "$type": "Vitrel.UI.InputGlyphHandler",
        # In priority order: an earlier expression wins.
        "m_deviceGlyphSets": [
            {"LayoutName": "Dual", "ImageSet": ref("PlayStationGlyphs")},
            {"LayoutName": "Gamepad|XInput|SwitchPro", "ImageSet": ref("GamepadGlyphs")},
            {"LayoutName": "^(Keyboard|Mouse)", "ImageSet": ref("KeyboardGlyphs")},
        ],
        "m_fallbackSpriteAtlasPath": "",
        "m_fallbackImageSet": ref("FallbackGlyphs"),
        "m_playerImageSet": [{"m_imageSetGroup": ref("PlayerOneGlyphs")},
                             {"m_imageSetGroup": ref("PlayerTwoGlyphs")}],
    }
    write_json(os.path.join(RESOURCES, "InputSystem", "InputGlyphHandler.json"), handler)


if __name__ == "__main__":
    main()
