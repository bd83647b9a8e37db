"""The play HUD inside the world template: a screen-space canvas with the
HUD canvas component and its level-label element (a band across the
middle with two main lines and a sub line), and the label's two clips
under World/HUD/. make_world_content.py places it and writes the clips.

The canvas names no UI data: the world template must load without the
screen table, so the canvas binds the UI data the session gives the world.
Elements that show only in Game input mode go in HIDE_OUTSIDE_GAME."""

HUD_FOLDER = "World/HUD"
SINGLE_CLIP = "LabelSingle"
DOUBLE_CLIP = "LabelDouble"
WHITE = {"r": 1, "g": 1, "b": 1, "a": 1}

# Ids inside the world template ("$id"); the HUD keeps to 600 and up.
CANVAS, HUD, LABEL, ANIMATION, CONTAINER, LINE1, LINE2, SUB = 600, 601, 602, 603, 604, 605, 606, 607

# The objects and canvases the HUD shows only in Game input mode (local ids).
HIDE_OUTSIDE_GAME = []
HIDE_OUTSIDE_GAME_CANVAS = []


def rect(anchor_min, anchor_max, position, size, pivot=(0.5, 0.5)):
    return {"anchorMin": {"x": anchor_min[0], "y": anchor_min[1]},
            "anchorMax": {"x": anchor_max[0], "y": anchor_max[1]},
            "pivot": {"x": pivot[0], "y": pivot[1]},
            "anchoredPosition": {"x": position[0], "y": position[1]},
            "sizeDelta": {"x": size[0], "y": size[1]}}


FILL = rect((0, 0), (1, 1), (0, 0), (0, 0))


def text_line(name, binding_id, y, height, size, colour=WHITE):
    return {"name": name, "rectTransform": rect((0, 0.5), (1, 0.5), (0, y), (0, height)),
            "components": [
                {"$type": "Corvane.UI.SmartText", "raycastTarget": False, "color": colour,
                 "m_fontData": {"m_GlobalFont": "Default", "m_FontSize": size, "m_Alignment": "MiddleCenter"},
                 "m_text": ""},
                {"$type": "Vitrel.UI.VitrelLocaliseSmartText", "$id": binding_id, "m_key": ""}]}


def level_label():
    band = {"name": "Band", "rectTransform": rect((0, 0.5), (1, 0.5), (0, 0), (0, 230)),
            "components": [{"$type": "Image", "raycastTarget": False,
                            "color": {"r": 0.05, "g": 0.07, "b": 0.16, "a": 0.72}}]}
    sub_line = {"name": "SubLine", "rectTransform": rect((0, 0.5), (1, 0.5), (0, -88), (0, 40)),
                "children": [text_line("SubLabel", SUB, 0, 40, 24, {"r": 1, "g": 0.85, "b": 0.5, "a": 1})]}
    container = {"name": "Container", "$id": CONTAINER, "rectTransform": FILL,
                 "components": [{"$type": "CanvasGroup", "alpha": 0}],
                 "children": [band, text_line("MainLabel1", LINE1, 40, 80, 64),
                              text_line("MainLabel2", LINE2, -28, 56, 40), sub_line]}
    return {"name": "LevelLabel", "rectTransform": FILL,
            "components": [
                {"$type": "Animation", "$id": ANIMATION,
                 "clips": [{"$ref": f"{HUD_FOLDER}/{SINGLE_CLIP}"}, {"$ref": f"{HUD_FOLDER}/{DOUBLE_CLIP}"}]},
                {"$type": "Vitrel.UI.HUDLevelLabelUI", "$id": LABEL,
                 "m_container": {"$local": CONTAINER}, "m_animation": {"$local": ANIMATION},
                 "m_mainLabel1": {"$local": LINE1}, "m_mainLabel2": {"$local": LINE2},
                 "m_subLabel": {"$local": SUB},
                 "m_singleLabelAnimation": SINGLE_CLIP, "m_doubleLabelAnimation": DOUBLE_CLIP}],
            "children": [container]}


def hud():
    """The world template's "HUD" child; the world names component HUD."""
    return {"name": "HUD", "rectTransform": FILL,
            "components": [
                {"$type": "Canvas", "$id": CANVAS, "renderMode": "ScreenSpaceOverlay", "sortingOrder": 10},
                # Laid out as the main UI canvas is: 1280 x 720, width and height alike.
                {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                 "referenceResolution": {"x": 1280, "y": 720}, "matchWidthOrHeight": 0.5},
                {"$type": "Vitrel.UI.HUDMainCanvas", "$id": HUD,
                 "m_hudCanvas": {"$local": CANVAS}, "m_hudLevelLabel": {"$local": LABEL},
                 "m_hideOutsideGame": [{"$local": i} for i in HIDE_OUTSIDE_GAME],
                 "m_hideOutsideGameCanvas": [{"$local": i} for i in HIDE_OUTSIDE_GAME_CANVAS]}],
            "children": [level_label()]}


def label_clip(length, lines):
    """The band fades in, the lines slide in from the right and settle,
    and everything fades out at the end."""
    fade = {"path": "Container", "type": "CanvasGroup", "propertyName": "m_Alpha",
            "curve": {"keys": [{"time": t, "value": v, "interpolation": "Linear"}
                               for t, v in ((0, 0), (0.25, 1), (length - 0.3, 1), (length, 0))]}}
    curves = [fade]
    for i, line in enumerate(lines):
        start = 0.1 * i
        curves.append({"path": "Container/" + line, "type": "RectTransform", "propertyName": "m_AnchoredPosition.x",
                       "curve": {"keys": [{"time": t, "value": v, "interpolation": "Linear"}
                                          for t, v in ((start, 600), (start + 0.35, -12), (start + 0.5, 0))]}})
    return {"$type": "AnimationClip", "length": length, "curves": curves}


def clips():
    return {f"{HUD_FOLDER}/{SINGLE_CLIP}": label_clip(1.6, ["MainLabel1"]),
            f"{HUD_FOLDER}/{DOUBLE_CLIP}": label_clip(2.2, ["MainLabel1", "MainLabel2", "SubLine"])}
