#!/usr/bin/env python3
"""Draws the tutorial overlay's placeholder art and writes the overlay and
the game's tutorial manager into the first scene.

Art under content/Resources/UI/Tutorial: an arrow pointing down (the other
three directions are the same sprite turned) and a thumb-tip disc with a
rim, each a PNG with its sprite asset. The scene content/Scenes/Entry.json
gets (or has replaced) two root objects: "VitrelTutorialManager" and
"TutorialOverlay" (its own canvas over the screens: the dim with its three
holes, the arrow template, four thumb tips and the text panel). Standard
library only. Run from the repository root:
    python3 tools/ui/make_tutorial_overlay.py
"""
import json
import math
import os

from make_inline_images import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "..", "content")
ART = os.path.join(CONTENT, "Resources", "UI", "Tutorial")
SCENE = os.path.join(CONTENT, "Scenes", "Entry.json")


def arrow():
    """A white arrow pointing down, 48 x 64; rows run bottom-up."""
    w, h = 48, 64
    img = [[(0, 0, 0, 0)] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            px, py = x + 0.5, y + 0.5
            if py < 30:  # the head: a triangle with its point at the bottom
                inside = abs(px - w / 2) <= (py / 30) * (w / 2)
            else:  # the shaft
                inside = abs(px - w / 2) <= 8
            if inside:
                img[y][x] = (255, 255, 255, 255)
    return img


def thumb():
    """A white disc with a darker rim, 96 x 96, for tinting."""
    s = 96
    img = [[(0, 0, 0, 0)] * s for _ in range(s)]
    for y in range(s):
        for x in range(s):
            d = math.hypot(x + 0.5 - s / 2, y + 0.5 - s / 2)
            if d <= s / 2 - 1:
                shade = 150 if d > s / 2 - 8 else 255
                alpha = 235 if d > s / 2 - 8 else 150
                img[y][x] = (shade, shade, shade, alpha)
    return img


def write_art():
    os.makedirs(ART, exist_ok=True)
    for name, img in (("TutorialArrow", arrow()), ("TutorialThumb", thumb())):
        write_png(os.path.join(ART, name + ".png"), img)
        sprite = {"$type": "Sprite", "texture": {"$ref": "UI/Tutorial/" + name},
                  "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100}
        with open(os.path.join(ART, name + "Sprite.json"), "w") as f:
            json.dump(sprite, f, indent=2)
            f.write("\n")


def v(x, y):
    return {"x": x, "y": y}


def rgba(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


# Every rectangle of the overlay is laid out from the canvas's bottom-left
# corner, as the views place them in canvas units.
def corner(position=(0, 0), size=(0, 0), pivot=(0, 0)):
    return {"anchorMin": v(0, 0), "anchorMax": v(0, 0), "pivot": v(*pivot),
            "anchoredPosition": v(*position), "sizeDelta": v(*size)}


FULL = {"anchorMin": v(0, 0), "anchorMax": v(1, 1), "sizeDelta": v(0, 0)}


def arrow_child(name, anchor, pivot, position, rotation):
    return {"name": name, "active": False,
            "rectTransform": {"anchorMin": v(*anchor), "anchorMax": v(*anchor), "pivot": v(*pivot),
                              "anchoredPosition": v(*position), "sizeDelta": v(48, 64),
                              "localEulerAngles": {"x": 0, "y": 0, "z": rotation}},
            "components": [{"$type": "Image", "sprite": {"$ref": "UI/Tutorial/TutorialArrowSprite"},
                            "color": rgba(1.0, 0.84, 0.2), "raycastTarget": False}]}


def thumb_tip(name, ident, colour):
    return {"name": name, "active": False, "rectTransform": corner((-1000, -1000), (96, 96), (0.5, 0.5)),
            "components": [
                {"$type": "CanvasGroup", "$id": ident + 1, "alpha": 0, "blocksRaycasts": False},
                {"$type": "Image", "sprite": {"$ref": "UI/Tutorial/TutorialThumbSprite"}, "color": colour,
                 "raycastTarget": False},
                {"$type": "Vitrel.Tutorial.TutorialPoint", "$id": ident, "m_bounds": {"$local": 901},
                 "m_canvasGroup": {"$local": ident + 1}}]}


def label(name, ident, size, position, font_size):
    return {"name": name,
            "rectTransform": {"anchorMin": v(0, 0), "anchorMax": v(1, 0), "pivot": v(0.5, 0),
                              "anchoredPosition": v(0, position), "sizeDelta": v(-40, size)},
            "components": [
                {"$type": "Corvane.UI.SmartText", "raycastTarget": False,
                 "m_fontData": {"m_GlobalFont": "Default", "m_FontSize": font_size, "m_Alignment": "MiddleCenter"},
                 "m_text": ""},
                {"$type": "Vitrel.UI.VitrelLocaliseSmartText", "$id": ident}]}


def overlay():
    hole = lambda name, ident, circle: {
        "name": name, "$id": ident, "active": False, "rectTransform": corner(),
        "components": [{"$type": "Corvane.Tutorial.TutorialDimHole", "m_circle": circle}]}
    darkenator = {
        "name": "Darkenator", "rectTransform": dict(FULL, **{"$id": 901}),
        "components": [
            {"$type": "CanvasGroup", "$id": 911, "alpha": 0, "blocksRaycasts": False},
            {"$type": "Corvane.Tutorial.TutorialDimGraphic", "color": rgba(0, 0, 0, 0.72), "raycastTarget": False},
            {"$type": "Corvane.Tutorial.TutorialDarkenator", "$id": 910, "m_bounds": {"$local": 901},
             "m_borderPadding": 50, "m_darkenatorBoxHole": {"$local": 921},
             "m_darkenatorCircleHole": {"$local": 922}, "m_darkenatorBoxHole2": {"$local": 923},
             "m_colourGroup": {"$local": 911}}],
        "children": [hole("BoxHole", 921, False), hole("CircleHole", 922, True), hole("BoxHole2", 923, False)]}
    arrows = {
        "name": "Arrows", "rectTransform": dict(FULL),
        "components": [{"$type": "Corvane.Tutorial.TutorialArrowController", "$id": 930,
                        "m_highlightTemplate": {"$local": 931}}],
        "children": [{
            "name": "Arrow", "rectTransform": dict(corner((-1000, -1000)), **{"$id": 932}),
            "components": [{"$type": "Corvane.Tutorial.TutorialArrow", "$id": 931, "m_bounds": {"$local": 901},
                            "m_rect": {"$local": 932}, "m_upArrow": {"$local": 933},
                            "m_downArrow": {"$local": 934}, "m_leftArrow": {"$local": 935},
                            "m_rightArrow": {"$local": 936}}],
            # Each child stands off the target's frame and points at it.
            "children": [
                dict(arrow_child("UpArrow", (0.5, 0), (0.5, 1), (0, -12), 180), **{"$id": 933}),
                dict(arrow_child("DownArrow", (0.5, 1), (0.5, 0), (0, 12), 0), **{"$id": 934}),
                dict(arrow_child("LeftArrow", (0, 0.5), (0.5, 0.5), (-44, 0), 90), **{"$id": 935}),
                dict(arrow_child("RightArrow", (1, 0.5), (0.5, 0.5), (44, 0), -90), **{"$id": 936})]}]}
    tips = [thumb_tip("MovementTip", 940, rgba(0.35, 0.7, 1.0)), thumb_tip("GustTip", 942, rgba(0.4, 1.0, 0.85)),
            thumb_tip("VortexTip", 944, rgba(0.8, 0.5, 1.0)), thumb_tip("ThumbTapTip", 946, rgba(1, 1, 1))]
    text = {
        "name": "TextTips", "active": False,
        "rectTransform": {"anchorMin": v(0.5, 0), "anchorMax": v(0.5, 0), "pivot": v(0.5, 0),
                          "anchoredPosition": v(0, 36), "sizeDelta": v(760, 150)},
        "components": [
            {"$type": "CanvasGroup", "$id": 951, "alpha": 0, "blocksRaycasts": False},
            {"$type": "Image", "color": rgba(0.08, 0.1, 0.22, 0.92), "raycastTarget": False},
            {"$type": "Vitrel.Tutorial.TutorialTextTips", "$id": 950, "m_canvasGroup": {"$local": 951},
             "m_title": {"$local": 952}, "m_text": {"$local": 953}}],
        "children": [label("Title", 952, 44, 96, 30), label("Body", 953, 80, 12, 22)]}
    return {
        "name": "TutorialOverlay",
        "rectTransform": {},
        "components": [
            {"$type": "Canvas", "$id": 900, "renderMode": "ScreenSpaceOverlay", "sortingOrder": 50},
            {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": v(1280, 720),
             "screenMatchMode": "MatchWidthOrHeight", "matchWidthOrHeight": 0.5},
            {"$type": "Vitrel.Tutorial.VitrelTutorialViewController", "m_canvas": {"$local": 900},
             "m_darkenator": {"$local": 910}, "m_arrows": {"$local": 930},
             "m_movementAxisControllerTips": {"$local": 940}, "m_gustAxisControllerTips": {"$local": 942},
             "m_vortexAxisControllerTips": {"$local": 944}, "m_thumbTapTips": {"$local": 946},
             "m_tutorialTextTips": {"$local": 950}}],
        "children": [darkenator, arrows] + tips + [text]}


def manager():
    # The first-play tutorial's own entries come with its tutorials.
    return {"name": "VitrelTutorialManager",
            "components": [{"$type": "Vitrel.Tutorial.VitrelTutorialManager", "m_isEnabled": True,
                            "m_interventionInputInitStates": []}]}


def object_text(obj):
    """One root object as the scene file lays it out: two levels in."""
    return "\n".join("    " + line for line in json.dumps(obj, indent=2).split("\n"))


def write_scene():
    """Splices the two objects in as text, so the rest of the hand-kept
    scene file keeps its layout: they replace an earlier copy of themselves,
    else go in front of the splash (the overlay draws above the screens'
    canvas and below the splash)."""
    with open(SCENE) as f:
        text = f.read()
    names = [o.get("name") for o in json.loads(text)["objects"]]
    block = object_text(manager()) + ",\n" + object_text(overlay()) + ",\n"
    if "VitrelTutorialManager" in names:
        start = text.index('    {\n      "name": "VitrelTutorialManager"')
        end = text.index('    {\n      "name": "' + names[names.index("TutorialOverlay") + 1] + '"')
    else:
        start = end = text.index('    {\n      "name": "Splash"')
    text = text[:start] + block + text[end:]
    json.loads(text)  # still one valid scene
    with open(SCENE, "w") as f:
        f.write(text)


if __name__ == "__main__":
    write_art()
    write_scene()
